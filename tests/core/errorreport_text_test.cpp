// The report's text: details, system summary, kilobyte figures, and the
// system facts read from this computer.
#include "core/errorreport_support.h"

#include "platform/RunError.h"

#include <QDir>
#include <QTemporaryDir>

using namespace errorreport_test;

namespace {

class ReportText : public SpanishReport {};

TEST_F(ReportText, DetailsLinesExactly)
{
    // The arguments come out in the report as Número, Causa, Origen and Línea. A line number of 0
    // is still printed.
    const platform::RunError error(53, QStringLiteral("No se encontró el archivo"), QStringLiteral("Subrut"), 0);
    EXPECT_EQ(core::DetallesError(error, QStringLiteral("Subrut_FormLeeFile"), fixedTime()),
              QStringLiteral("Vericasta 3 v.3,500  Se produjo un error el 17/12/25 10:15:02\r\n"
                             "Número: 53\r\n"
                             "Causa: No se encontró el archivo\r\n"
                             "Origen: Subrut\r\n"
                             "Línea: 0\r\n"
                             "Subrut_FormLeeFile"));

    // The routine is the last thing in the text, directly after the line number, with nothing
    // following it.
    const platform::RunError numbered(6, QStringLiteral("Desbordamiento"), QString(), 120);
    EXPECT_TRUE(core::DetallesError(numbered, QStringLiteral("x"), fixedTime()).contains(QStringLiteral("\r\nLínea: 120\r\nx")));
}

TEST_F(ReportText, VersionAndDateFollowTheRegionalSettings)
{
    // Replaces the Spanish default that SetUp() chose. TearDown() restores the locale from before
    // the test, so nothing has to be put back here.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(core::VersionInforme(), QStringLiteral("3.500"));
    EXPECT_EQ(core::FechaHoraCorta(fixedTime()), QStringLiteral("17 Dec 2025 10:15:02"));
}

TEST_F(ReportText, SummaryOfTheGivenFactsExactly)
{
    // Without an argument the facts come from the source set by the fixture. The overload taking a
    // DatosSistema, used further down, formats the facts it is given.
    EXPECT_EQ(core::InfoSistema(), fixedSummary());
}

TEST_F(ReportText, KilobytesWithThousandsSeparatorAndFourDigits)
{
    // Each row holds the expected text for both locales. 1023 bytes are 0.999 Kb, which rounds to
    // 1, is padded to 0001 and grouped as 0.001. The value -5 rounds to zero and must show no
    // minus sign.
    const struct {
        double bytes;
        const char* spanish;
        const char* c;
    } cases[] = {
        {0, "0.000", "0,000"},
        {1023, "0.001", "0,001"},         // rounded to whole kilobytes
        {512 * 1024.0, "0.512", "0,512"},
        {9999 * 1024.0, "9.999", "9,999"},
        {10000 * 1024.0, "10.000", "10,000"},
        {1234567890.0 * 1024, "1.234.567.890", "1,234,567,890"},
        {-5, "0.000", "0,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::FormatoKb(c.bytes), QString::fromLatin1(c.spanish)) << c.bytes;
    // Switching the locale between the two loops also proves that FormatoKb() looks at the default
    // locale on each call and keeps no separator from an earlier one.
    QLocale::setDefault(QLocale::c());
    for (const auto& c : cases)
        EXPECT_EQ(core::FormatoKb(c.bytes), QString::fromLatin1(c.c)) << c.bytes;
}

TEST(SystemFacts, MemoryFromMeminfo)
{
    core::DatosSistema d;
    // Free memory is taken from MemAvailable and not from MemFree. The virtual figures add swap to
    // physical memory: 16000000 + 2000000 = 18000000 in total and 8000000 + 1500000 = 9500000
    // free. The line that is no key and value is passed over.
    core::LeeMemInfo("MemTotal:       16000000 kB\n"
                     "MemFree:         1000000 kB\n"
                     "MemAvailable:    8000000 kB\n"
                     "SwapTotal:       2000000 kB\n"
                     "SwapFree:        1500000 kB\n"
                     "garbage line\n",
                     d);
    EXPECT_EQ(d.MemFisicaTotal, 16000000.0 * 1024);
    EXPECT_EQ(d.MemFisicaLibre, 8000000.0 * 1024);
    EXPECT_EQ(d.MemVirtualTotal, 18000000.0 * 1024);
    EXPECT_EQ(d.MemVirtualLibre, 9500000.0 * 1024);

    // Text without the known keys leaves the figures at zero.
    core::DatosSistema none;
    core::LeeMemInfo("not meminfo at all", none);
    EXPECT_EQ(none.MemFisicaTotal, 0);
    EXPECT_EQ(none.MemVirtualLibre, 0);
}

TEST(SystemFacts, DriveTypeByFileSystem)
{
    // The last row repeats ext4 with an invalid volume: validity outranks the file system name and
    // gives an empty text.
    const struct {
        const char* type;
        bool valid;
        const char* text;
    } cases[] = {
        {"ext4", true, "Disco duro"},   {"btrfs", true, "Disco duro"},     {"nfs4", true, "Disco de red"},
        {"cifs", true, "Disco de red"}, {"fuse.sshfs", true, "Disco de red"}, {"iso9660", true, "CD-ROM"},
        {"udf", true, "CD-ROM"},        {"tmpfs", true, "Disco RAM"},       {"ext4", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::TipoUnidadDe(c.type, c.valid), QString::fromLatin1(c.text)) << c.type;
}

TEST(SystemFacts, ReadFromThisComputerWithoutFailing)
{
    QTemporaryDir dir;
    // Real values differ between computers, so only what must hold on each of them is checked:
    // names present, at least one processor, some memory.
    const core::DatosSistema here = core::LeeDatosSistema(dir.path());
    EXPECT_FALSE(here.Nombre.isEmpty());
    EXPECT_FALSE(here.TipoCPU.isEmpty());
    EXPECT_GE(here.NumCPUs, 1);
    EXPECT_GT(here.MemFisicaTotal, 0);
    EXPECT_FALSE(here.TipoUnidad.isEmpty());

    // A folder that does not exist: no volume, blank values, no failure.
    const core::DatosSistema gone = core::LeeDatosSistema(dir.path() + QStringLiteral("/no/such/folder"));
    EXPECT_TRUE(gone.TipoUnidad.isEmpty());
    EXPECT_EQ(gone.Libre, 0);
    EXPECT_TRUE(gone.Etiqueta.isEmpty());
    const QString summary = core::InfoSistema(gone);
    // The labels stay even when their values are blank. The first "Tipo" is the kind of drive, the
    // second the file system. The expected text stops at the first 0 because this test sets no
    // locale, and the separator after it depends on the one in force.
    EXPECT_TRUE(summary.contains(QStringLiteral("------------\r\nTipo: \r\nNumero serie: 0\r\nEtiqueta: \r\nTipo: \r\nLibre: 0")));
}

} // namespace
