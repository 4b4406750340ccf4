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
// trailing blanks trimmed. Reading past the end raises RunError 62, and so
// does a quoted field whose closing quote never comes (a file cut off inside
// a text: its value would be shortened).
//
// Field kinds: a lenient reader reads any field as the kind asked for (a
// field without a number reads as 0, one that is no truth value as false),
// but a number field naming a value that is no finite number ("nan", "inf")
// raises RunError 13, and one too large for a double RunError 6;
// a checked reader raises RunError 13 when a field is not of that kind: a
// text must be quoted; a number unquoted and a number as a whole; a truth
// value #TRUE#, #FALSE# or an unquoted number.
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

enum class FieldKinds { Lenient, Checked };

class RecordReader {
public:
    explicit RecordReader(const QString& content, FieldKinds kinds = FieldKinds::Lenient);
    // Windows-1252, less a UTF-8 byte-order mark at the start.
    static RecordReader fromBytes(const QByteArray& bytes, FieldKinds kinds = FieldKinds::Lenient);
    static RecordReader fromFile(const QString& path);        // RunError 53 when missing

    bool atEnd() const;
    // The next field as text (quotes removed). Error 62 past the end.
    QString field();
    QString text() { return field(); }
    // An unquoted field as it stands, for the caller to judge (checked: error
    // 13 when quoted).
    QString bare();
    // The number at the start of the field (0 when none; lenient: error 13
    // for "nan" or "inf", 6 for a number too large).
    double number();
    // A 16-bit field: the number rounded half to even; error 6 out of range.
    std::int16_t integer16();
    // #TRUE#/#FALSE#; a number is true when not zero; anything else is false.
    bool boolean();

private:
    QString next(bool* quoted);
    QString in;
    qsizetype pos = 0;
    FieldKinds kinds;
};

} // namespace platform
