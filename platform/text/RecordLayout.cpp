#include "platform/text/RecordLayout.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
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

RecordReader::RecordReader(const QString& content) : in(content) {}

RecordReader RecordReader::fromBytes(const QByteArray& bytes) { return RecordReader(decodeCp1252(bytes)); }

RecordReader RecordReader::fromFile(const QString& path) { return fromBytes(readFileBytes(path)); }

bool RecordReader::atEnd() const { return pos >= in.size(); }

QString RecordReader::field()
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
    if (in[pos] == u'"') {
        ++pos;
        while (pos < in.size()) {
            if (in[pos] == u'"') {
                if (pos + 1 < in.size() && in[pos + 1] == u'"') {
                    value += u'"';
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            value += in[pos++];
        }
        while (pos < in.size() && in[pos] != u',' && in[pos] != u'\r' && in[pos] != u'\n')
            ++pos;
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

double RecordReader::number() { return valText(field()); }

std::int16_t RecordReader::integer16() { return toInteger16(number()); }

bool RecordReader::boolean()
{
    const QString value = field().trimmed();
    if (value.compare(u"#TRUE#", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"#FALSE#", Qt::CaseInsensitive) == 0)
        return false;
    return valText(value) != 0.0;
}

} // namespace platform
