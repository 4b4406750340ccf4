#include "platform/text/RecordLayout.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"

namespace platform {

void RecordWriter::separate()
{
    if (fieldOpen)
        out += u',';
    fieldOpen = true;
}

RecordWriter& RecordWriter::text(const QString& value)
{
    separate();
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    out += u'"' + quoted + u'"';
    return *this;
}

RecordWriter& RecordWriter::number(double value, Precision precision)
{
    separate();
    const QString form = invariantNumber(value, precision);
    if (form.isEmpty())
        throw RunError(6);   // a value that is not finite has no text
    out += form;
    return *this;
}

RecordWriter& RecordWriter::integer(std::int64_t value)
{
    separate();
    out += QString::number(value);
    return *this;
}

RecordWriter& RecordWriter::boolean(bool value)
{
    separate();
    out += value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    return *this;
}

void RecordWriter::endRecord()
{
    out += QStringLiteral("\r\n");
    fieldOpen = false;
}

QByteArray RecordWriter::bytes() const { return encodeCp1252(out); }

void RecordWriter::save(const QString& path) const { writeFileAtomically(path, bytes()); }

RecordReader::RecordReader(const QString& content, FieldKinds kinds) : in(content), kinds(kinds) {}

RecordReader RecordReader::fromBytes(const QByteArray& bytes, FieldKinds kinds)
{
    return RecordReader(decodeTextFile(bytes), kinds);
}

RecordReader RecordReader::fromFile(const QString& path) { return fromBytes(readFileBytes(path)); }

bool RecordReader::atEnd() const { return pos >= in.size(); }

QString RecordReader::next(bool* quoted)
{
    while (pos < in.size() && (in[pos] == u' ' || in[pos] == u'\t'))
        ++pos;
    if (pos >= in.size())
        throw RunError(62);

    auto skipDelimiter = [this] {
        if (pos >= in.size())
            return;
        if (in[pos] == u',' || in[pos] == u'\n') {
            ++pos;
        } else if (in[pos] == u'\r') {
            ++pos;
            if (pos < in.size() && in[pos] == u'\n')
                ++pos;
        }
    };

    QString value;
    *quoted = in[pos] == u'"';
    if (*quoted) {
        ++pos;
        bool closed = false;
        while (pos < in.size()) {
            if (in[pos] == u'"') {
                if (pos + 1 < in.size() && in[pos + 1] == u'"') {
                    value += u'"';
                    pos += 2;
                    continue;
                }
                ++pos;
                closed = true;
                break;
            }
            value += in[pos++];
        }
        if (!closed)
            throw RunError(62);   // the file ends inside the text
        while (pos < in.size() && in[pos] != u',' && in[pos] != u'\r' && in[pos] != u'\n') {
            if (kinds == FieldKinds::Checked && in[pos] != u' ' && in[pos] != u'\t')
                throw RunError(13);   // more after the closing quote
            ++pos;
        }
        skipDelimiter();
        return value;
    }
    const qsizetype start = pos;
    while (pos < in.size() && in[pos] != u',' && in[pos] != u'\r' && in[pos] != u'\n')
        ++pos;
    value = in.mid(start, pos - start);
    while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
        value.chop(1);
    skipDelimiter();
    return value;
}

QString RecordReader::field()
{
    bool quoted = false;
    QString value = next(&quoted);
    if (kinds == FieldKinds::Checked && !quoted)
        throw RunError(13);
    return value;
}

QString RecordReader::bare()
{
    bool quoted = false;
    QString value = next(&quoted);
    if (kinds == FieldKinds::Checked && quoted)
        throw RunError(13);
    return value;
}

double RecordReader::number()
{
    bool quoted = false;
    const QString value = next(&quoted);
    if (kinds == FieldKinds::Lenient)
        return valFinite(value);
    if (quoted)
        throw RunError(13);
    return textToNumber(value);
}

std::int16_t RecordReader::integer16() { return toInteger16(number()); }

bool RecordReader::boolean()
{
    bool quoted = false;
    const QString value = next(&quoted).trimmed();
    if (quoted && kinds == FieldKinds::Checked)
        throw RunError(13);
    if (value.compare(u"#TRUE#", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"#FALSE#", Qt::CaseInsensitive) == 0)
        return false;
    if (kinds == FieldKinds::Lenient)
        return valFinite(value) != 0.0;
    return textToNumber(value) != 0.0;
}

} // namespace platform
