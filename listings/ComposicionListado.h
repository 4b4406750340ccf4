#pragma once
// Composes listado.rtf as a stream of Windows-1252 bytes: the opening lines
// with the date, each fragment from its line 2 (from line 3 when its code is
// the code of the fragment before it), leaving out the lines that are
// exactly "}" and followed by three paragraph marks, then the closing lines.
//
// Fragments are read and the listing handed on a piece at a time: the
// composer holds one piece read and one piece to write, whatever the number
// and the size of the fragments, so a project of many large fragments
// composes in the same memory as a small one.
//
// A fragment's lines are split as the program's text files are: at LF, one
// CR before it dropped, a UTF-8 byte-order mark at its start skipped, and a
// last line without its LF still a line. Every line written ends in CR LF;
// the bytes of a line are copied as they are.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace listings {

// Hands over the next bytes of a fragment: at most `max` of them into
// `into`, how many it gave, 0 at the end. Raises on a failure.
using LecturaFragmento = std::function<qsizetype(char* into, qsizetype max)>;
// Takes the next bytes of the listing. Raises on a failure.
using EscrituraListado = std::function<void(QByteArrayView bytes)>;

class ComposicionListado {
public:
    // Bytes read from a fragment at a time, and handed on at a time.
    static constexpr qsizetype TrozoNormal = 64 * 1024;

    ComposicionListado(const QString& fecha, EscrituraListado escribe, qsizetype trozo = TrozoNormal);

    // Reads a fragment to its end and adds it. A fragment whose first line
    // is no RTF header is not a listing: false, and nothing of it is
    // written. A failure to read or write goes out as it came, leaving the
    // listing incomplete.
    bool anade(const QString& codigo, const LecturaFragmento& lee);
    // The closing lines; then everything has been handed on.
    void termina();

private:
    void lineaFija(const QString& linea);
    void pon(char c)
    {
        salida_[usados_++] = c;
        if (usados_ == salida_.size())
            vacia();
    }
    void vacia();
    void byteDeFragmento(char c);
    // What was held back of the line is part of it after all.
    void sueltaRetenidos();
    void finDeLinea();

    EscrituraListado escribe_;
    QString fecha_;
    QString codigoPrevio_;
    QByteArray entrada_;
    QByteArray salida_;
    qsizetype usados_ = 0;

    // The fragment line being copied.
    qsizetype linea_ = 0;          // from 1
    qsizetype primeraCopiada_ = 0; // the lines before it are left out
    qsizetype largo_ = 0;          // bytes of the line so far
    bool llaveRetenida_ = false;   // its first byte, a "}" that may be the whole line
    bool crRetenido_ = false;      // its last byte, a CR that may precede the LF
};

} // namespace listings
