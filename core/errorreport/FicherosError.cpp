/*
 * Saves an error report as a text file and a bitmap and sums up the outcome in one result. Each
 * step that fails adds a line to a common list, and the result is a success only if that list
 * stays empty. The screenshot is first copied into the pixel buffer that the bitmap writer takes.
 */
#include "core/errorreport/FicherosError.h"

#include "core/Subrut.h"
#include "imaging/bmp/SaveBMP.h"
#include "platform/RunError.h"
#include "platform/text/TextFile.h"

#include <QFile>

namespace core {
namespace {

// A null image gives an empty buffer, which the caller treats as a screenshot that could not be
// taken.
imaging::PixelBuffer pixeles(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    imaging::PixelBuffer pic(rgba.width(), rgba.height());
    // Four bytes a pixel, so 1920 pixels make 7680 bytes. Copying row by row keeps the result
    // independent of the line stride QImage uses.
    const qsizetype row = qsizetype(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y)
        std::copy_n(rgba.constScanLine(y), row, pic.pixel(0, y));
    return pic;
}

QString fallo(const QString& file, const QString& carpeta, const QString& why)
{
    return QStringLiteral("No se ha podido guardar '") + file + QStringLiteral("' en la carpeta del programa (")
        + carpeta + QStringLiteral("): ") + why;
}

} // namespace

QString TextoErrorTxt(const QString& informe)
{
    const QString dashes(57, u'-');
    const QString nl = QStringLiteral("\r\n");
    return dashes + nl + informe + nl + dashes + nl;
}

QString MensajeErrorGuardado()
{
    return QStringLiteral("Se han almacenado los ficheros 'Error.txt' y 'Error.bmp' ") + QStringLiteral("\r\n")
        + QStringLiteral("en la  carpeta del programa. Si desea comunicarnos este error ") + QStringLiteral("\r\n")
        + QStringLiteral("comprimalos y envíelos por e-mail, para poder estudiarlo.");
}

ResultadoGuardaError GuardaFicherosError(const QString& carpeta, const QString& informe, const QImage& pantalla)
{
    const QString folder = ConBarra(carpeta);
    QStringList failures;

    const imaging::PixelBuffer pic = pixeles(pantalla);
    if (pic.empty()) {
        failures << fallo(QStringLiteral("Error.bmp"), folder, QStringLiteral("no se obtuvo la imagen de la pantalla"));
    } else {
        const QString bmp = folder + QStringLiteral("Error.bmp");
        const imaging::WriteResult written = imaging::SaveBMP(pic, QFile::encodeName(bmp).toStdString());
        if (!written.ok()) {
            // The detail text is preferred, then the general message, then a fixed text, so the
            // user's line never ends without a cause.
            const std::string& why = written.detail.empty() ? written.message : written.detail;
            failures << fallo(QStringLiteral("Error.bmp"), folder,
                              why.empty() ? QStringLiteral("error de escritura") : QString::fromStdString(why));
        }
    }

    // A RunError from the text file becomes one more line of the message, so an earlier bitmap
    // failure is still reported with it.
    try {
        platform::writeTextFile(folder + QStringLiteral("Error.txt"), TextoErrorTxt(informe));
    } catch (const platform::RunError& e) {
        failures << fallo(QStringLiteral("Error.txt"), folder, e.description);
    }

    if (failures.isEmpty())
        return {true, MensajeErrorGuardado()};
    return {false, failures.join(QStringLiteral("\r\n"))};
}

} // namespace core
