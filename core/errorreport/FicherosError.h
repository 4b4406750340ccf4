#pragma once
// The saved error report: "Error.txt" (the report between two lines of 57
// dashes) and "Error.bmp" (the screenshot) in the program folder, each
// replacing an older one.
#include <QImage>
#include <QString>

namespace core {

// The text of Error.txt for a report.
QString TextoErrorTxt(const QString& informe);

struct ResultadoGuardaError {
    bool ok = false;
    // For the user: the success text, or what could not be saved and why.
    QString mensaje;
};

// Writes both files into `carpeta` (a folder path with or without a final
// "/"). Each file is tried even when the other fails; a failure is never
// reported as success.
ResultadoGuardaError GuardaFicherosError(const QString& carpeta, const QString& informe, const QImage& pantalla);

// The message shown after both files were saved.
QString MensajeErrorGuardado();

} // namespace core
