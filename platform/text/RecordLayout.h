#pragma once
// The record layout of the program's older files: comma-separated records,
// one per line ended by CR LF; texts in double quotes (a quote inside a text
// is doubled), truth values as #TRUE#/#FALSE#, numbers in the invariant plain
// form (".35", "1.234568E+07").
//
// The reader sees the file as a stream of fields: a line end delimits a field
// just as a comma does, so a record may span lines. Blanks and tabs before a
// field are skipped; a quoted field runs to its closing quote ("" inside it
// reads as one quote, line ends inside it belong to the text) and then to the
// next delimiter; an unquoted field runs to the next comma or line end, with
// trailing blanks trimmed. Reading past the end raises RunError 62.
#include "platform/numbers/NumberText.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

class RecordWriter {
public:
    RecordWriter& text(const QString& value);
    RecordWriter& number(double value, Precision precision = Precision::Double);
    RecordWriter& integer(std::int64_t value);
    RecordWriter& boolean(bool value);
    void endRecord();   // CR LF

    const QString& content() const { return out; }
    QByteArray bytes() const;   // Windows-1252
    void save(const QString& path) const;   // atomic

private:
    void separate();
    QString out;
    bool fieldOpen = false;
};

class RecordReader {
public:
    explicit RecordReader(const QString& content);
    static RecordReader fromBytes(const QByteArray& bytes);   // Windows-1252
    static RecordReader fromFile(const QString& path);        // RunError 53 when missing

    bool atEnd() const;
    // The next field as text (quotes removed). Error 62 past the end.
    QString field();
    QString text() { return field(); }
    // The number at the start of the field (0 when none; error 6 on overflow).
    double number();
    // A 16-bit field: the number rounded half to even; error 6 out of range.
    std::int16_t integer16();
    // #TRUE#/#FALSE#; a number is true when not zero; anything else is false.
    bool boolean();

private:
    QString in;
    qsizetype pos = 0;
};

} // namespace platform
