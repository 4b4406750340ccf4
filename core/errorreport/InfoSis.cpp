/*
 * Collects facts about the computer in a DatosSistema and writes them out as lines of text. Small
 * readers each fill their own fields from Qt or /proc/meminfo and leave the defaults where a
 * source gives nothing. The formatter works from the structure alone, so an installed source can
 * replace the whole reading step.
 */
#include "core/errorreport/InfoSis.h"

#include "platform/files/ProgramFolder.h"
#include "platform/numbers/NumberText.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

#include <cmath>

namespace core {
namespace {

FuenteDatosSistema& fuente()
{
    static FuenteDatosSistema f;
    return f;
}

// The decimal separator comes from the platform and the group separator from the locale, so the
// two may coincide. In that case, or when there is no group separator, a decimal "," gives "." and
// any other gives ",".
QString separadorMiles()
{
    const QString decimal = platform::decimalSeparator();
    QString group = QLocale().groupSeparator();
    if (group.isEmpty() || group == decimal)
        group = decimal == u"," ? QStringLiteral(".") : QStringLiteral(",");
    return group;
}

void leeNucleo(DatosSistema& d)
{
    d.CSDVersion = QSysInfo::kernelVersion();
    // "6.8.0-45-generic" gives 6, 8 and 0. A missing part is captured empty and converts to 0, and
    // a text that does not start with a digit leaves all three numbers at zero but keeps the
    // release text.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const auto m = numbers.match(d.CSDVersion);
    if (!m.hasMatch())
        return;
    d.VersionMayor = m.captured(1).toInt();
    d.VersionMenor = m.captured(2).toInt();
    d.Build = m.captured(3).toDouble();
}

void leeMemoria(DatosSistema& d)
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (f.open(QIODevice::ReadOnly))
        LeeMemInfo(f.readAll(), d);
}

void leeVolumen(const QString& folder, DatosSistema& d)
{
    const QStorageInfo volume(folder);
    const bool valid = volume.isValid() && volume.isReady();
    d.TipoUnidad = TipoUnidadDe(volume.fileSystemType(), valid);
    if (!valid)
        return;
    d.Etiqueta = volume.name();
    d.SistemaArchivos = QString::fromLatin1(volume.fileSystemType());
    // Qt returns -1 when the free space is unknown, which is stored as zero.
    d.Libre = double(std::max<qint64>(volume.bytesFree(), 0));
}

} // namespace

void LeeMemInfo(const QByteArray& meminfo, DatosSistema& d)
{
    double total = 0, available = 0, swapTotal = 0, swapFree = 0;
    for (const QByteArray& line : meminfo.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        // "MemTotal:   16384 kB" is reduced to "16384" and "kB", and the first becomes 16777216
        // bytes. Lines without a colon or a leading number are skipped.
        const QList<QByteArray> rest = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const double kb = rest.value(0).toDouble(&ok);
        if (!ok)
            continue;
        const double bytes = kb * 1024.0;
        if (key == "MemTotal")
            total = bytes;
        else if (key == "MemAvailable")
            available = bytes;
        else if (key == "SwapTotal")
            swapTotal = bytes;
        else if (key == "SwapFree")
            swapFree = bytes;
    }
    // All four figures are assigned on every call, so values from an earlier reading do not
    // survive a text that lacks them.
    d.MemFisicaTotal = total;
    d.MemFisicaLibre = available;
    d.MemVirtualTotal = total + swapTotal;
    d.MemVirtualLibre = available + swapFree;
}

QString TipoUnidadDe(const QByteArray& type, bool valid)
{
    if (!valid)
        return {};
    const QByteArray t = type.toLower();
    // The prefixes also catch variants such as "nfs4" and "smb3", and the sshfs test looks inside
    // the name because it can appear as "fuse.sshfs".
    if (t.startsWith("nfs") || t.startsWith("cifs") || t.startsWith("smb") || t.contains("sshfs")
        || t == "9p" || t == "afs")
        return QStringLiteral("Disco de red");
    if (t == "iso9660" || t == "udf")
        return QStringLiteral("CD-ROM");
    if (t == "tmpfs" || t == "ramfs")
        return QStringLiteral("Disco RAM");
    // Any other type on a valid volume counts as a hard disk, even an unfamiliar one.
    return QStringLiteral("Disco duro");
}

DatosSistema LeeDatosSistema(const QString& programFolder)
{
    DatosSistema d;
    d.Nombre = QSysInfo::prettyProductName();
    leeNucleo(d);
    d.TipoCPU = QSysInfo::currentCpuArchitecture();
    d.NumCPUs = QThread::idealThreadCount();
    leeMemoria(d);
    leeVolumen(programFolder, d);
    return d;
}

void SetFuenteDatosSistema(FuenteDatosSistema source) { fuente() = std::move(source); }

QString FormatoKb(double bytes)
{
    // Rounds to the nearest whole kilobyte, halves upwards: 1536 bytes give 2. Negative and
    // non-finite values become 0 before the conversion to an integer, which could not represent
    // the latter.
    double kb = std::round(bytes / 1024.0);
    if (!std::isfinite(kb) || kb < 0)
        kb = 0;
    QString digits = QString::number(qint64(kb));
    // The padding gives short numbers a thousands group too: 12 becomes "0012" and then "0.012"
    // with a point as separator.
    if (digits.size() < 4)
        digits = digits.rightJustified(4, u'0');
    const QString sep = separadorMiles();
    // Working from right to left keeps the remaining positions valid after each insertion:
    // "1234567" becomes "1234.567" and then "1.234.567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, sep);
    return digits;
}

QString InfoSistema(const DatosSistema& d)
{
    using platform::plainNumber;
    const QString nl = QStringLiteral("\r\n");
    const QString dashes = QStringLiteral("------------");
    // The text opens with a line break because it is appended to the error details, which end
    // without one. Its own last line has none either, and TextoErrorTxt adds it.
    QString s = nl;
    s += dashes + nl;
    s += d.Nombre + QStringLiteral("  v") + QString::number(d.VersionMayor) + u'.' + QString::number(d.VersionMenor) + nl;
    s += QStringLiteral("Build: ") + plainNumber(d.Build) + nl;
    s += QStringLiteral("CSDver: ") + d.CSDVersion + nl;
    s += dashes + nl;
    s += QStringLiteral("Tipo CPU: ") + d.TipoCPU + nl;
    s += QStringLiteral("Nº de CPUs: ") + plainNumber(d.NumCPUs) + nl;
    s += dashes + nl;
    s += QStringLiteral("Mem.Física Total : ") + FormatoKb(d.MemFisicaTotal) + QStringLiteral(" Kb") + nl;
    s += QStringLiteral("Mem.Física Libre : ") + FormatoKb(d.MemFisicaLibre) + QStringLiteral(" Kb") + nl;
    s += QStringLiteral("Mem.Virtual Total: ") + FormatoKb(d.MemVirtualTotal) + QStringLiteral(" Kb") + nl;
    s += QStringLiteral("Mem.Virtual Libre: ") + FormatoKb(d.MemVirtualLibre) + QStringLiteral(" Kb") + nl;
    s += dashes + nl;
    s += QStringLiteral("Tipo: ") + d.TipoUnidad + nl;
    s += QStringLiteral("Numero serie: ") + QString::number(d.NumeroSerie) + nl;
    s += QStringLiteral("Etiqueta: ") + d.Etiqueta + nl;
    s += QStringLiteral("Tipo: ") + d.SistemaArchivos + nl;
    s += QStringLiteral("Libre: ") + FormatoKb(d.Libre) + QStringLiteral(" Kb");
    return s;
}

QString InfoSistema()
{
    if (fuente())
        return InfoSistema(fuente()());
    return InfoSistema(LeeDatosSistema(platform::programFolder()));
}

} // namespace core
