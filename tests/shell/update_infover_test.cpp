#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "shell/update/Infover.h"
#include "shell/update/UpdateAddress.h"
#include "support/readers_Fixtures.h"

using namespace shell;

namespace {

struct InfoverCase {
    const char* name;
    QByteArray file;
    Veredicto veredicto;
    const char* versionWeb;
    const char* direccion;
};

TEST(Infover, JudgesThePublishedVersion)
{
    const InfoverCase cases[] = {
        {"newer", "Producto Vericasta\nMayor 3\nMenor 51\nURL https://a.b/Setup.exe\n", Veredicto::Nueva, "3.51",
         "https://a.b/Setup.exe"},
        {"equal", "Producto Vericasta\nMayor 3\nMenor 50\nURL https://a.b/x\n", Veredicto::SinNovedad, "3.50",
         "https://a.b/x"},
        {"older", "Producto Vericasta\nMayor 3\nMenor 49\n", Veredicto::SinNovedad, "3.49", ""},
        {"another major", "Producto Vericasta\nMayor 4\nMenor 51\n", Veredicto::OtroPrograma, "", ""},
        {"product in lower case", "Producto vericasta\nMayor 3\nMenor 51\n", Veredicto::OtroPrograma, "", ""},
        {"another product", "Producto Otro\nMayor 3\nMenor 51\n", Veredicto::OtroPrograma, "", ""},
        {"an error page", "<html><body>Not found</body></html>", Veredicto::OtroPrograma, "", ""},
        {"empty", "", Veredicto::OtroPrograma, "", ""},
        {"CR LF", "Producto Vericasta\r\nMayor 3\r\nMenor 51\r\nURL https://a.b/x\r\n", Veredicto::Nueva, "3.51",
         "https://a.b/x"},
        // A blank CR LF line counts as a line and shifts the rest.
        {"blank CR LF line", "Producto Vericasta\r\n\r\nMayor 3\r\nMenor 51\r\n", Veredicto::OtroPrograma, "", "51"},
        {"runs of LF", "\n\nProducto Vericasta\n\n\nMayor 3\n\nMenor 51\n\n\nURL https://a.b/x", Veredicto::Nueva,
         "3.51", "https://a.b/x"},
        {"blanks and extra words", "  Producto   Vericasta  sobra\nMayor  3\nMenor 52 x\n", Veredicto::Nueva, "3.52",
         ""},
        {"decimal comma", "Producto Vericasta\nMayor 3,0\nMenor 51,0\n", Veredicto::Nueva, "3.51", ""},
        {"minor missing", "Producto Vericasta\nMayor 3\n", Veredicto::SinNovedad, "3.00", ""},
        {"minor not a number", "Producto Vericasta\nMayor 3\nMenor x51\n", Veredicto::SinNovedad, "3.00", ""},
        {"label only", "Producto\nMayor 3\nMenor 51\n", Veredicto::OtroPrograma, "", ""},
        {"fifth line ignored", "P Vericasta\nM 3\nm 60\nU https://a.b/x\nZ https://c.d/y\n", Veredicto::Nueva, "3.60",
         "https://a.b/x"},
    };
    for (const InfoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Infover info = LeeInfover(c.file);
        const Comparacion cmp = ComparaVersion(info);
        EXPECT_EQ(cmp.veredicto, c.veredicto);
        EXPECT_EQ(cmp.versionWeb, QString::fromLatin1(c.versionWeb));
        EXPECT_EQ(info.direccion, QString::fromLatin1(c.direccion));
    }
}

TEST(Infover, VersionsThatAreNoPlainNumbersReadAsZero)
{
    const struct {
        const char* file;
        Veredicto veredicto;
        const char* versionWeb;
    } cases[] = {
        {"newer.txt", Veredicto::Nueva, "3.51"},
        {"menor-1e400.txt", Veredicto::SinNovedad, "3.00"},   // neither an error report nor a download
        {"menor-1e30.txt", Veredicto::SinNovedad, "3.00"},    // no 29-digit version offered
        {"mayor-1e400.txt", Veredicto::OtroPrograma, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Comparacion cmp =
            ComparaVersion(LeeInfover(readers_fixtures::bytes(QStringLiteral("infover"), QString::fromLatin1(c.file))));
        EXPECT_EQ(cmp.veredicto, c.veredicto);
        EXPECT_EQ(cmp.versionWeb, QString::fromLatin1(c.versionWeb));
    }
}

TEST(Infover, LimpiaCh13RemovesOneCarriageReturnAtEachEnd)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"\r", ""}, {"\r\r", ""}, {"\rA B\r", "A B"}, {"\r\rA\r\r", "\rA\r"}, {"A\rB", "A\rB"},
    };
    for (const auto& [in, out] : cases) {
        QString text = QString::fromLatin1(in);
        LimpiaCh13(text);
        EXPECT_EQ(text, QString::fromLatin1(out)) << in;
    }
}

TEST(Infover, ProgramVersion) { EXPECT_EQ(VersionPrograma(), QStringLiteral("3.50")); }

TEST(UpdateAddress, OnlyHttpsAddressesAreAllowed)
{
    struct Row {
        const char* address;
        bool normally;
        bool withLoopbackSwitch;
    };
    const Row rows[] = {
        {"https://descargas.example.com/vericasta/Infover.txt", true, true},
        {"HTTPS://descargas.example.com/x.exe", true, true},
        {"http://descargas.example.com/x.exe", false, false},
        {"http://127.0.0.1:8080/x.exe", false, true},
        {"http://[::1]:8080/x.exe", false, true},
        {"http://localhost/x.exe", false, false},
        {"http://192.0.2.1/x.exe", false, false},
        {"ftp://127.0.0.1/x.exe", false, false},
        {"file:///etc/passwd", false, false},
        {"https://", false, false},
        {"https:///x.exe", false, false},
        {"x.exe", false, false},
        {"", false, false},
        {"https://a b/x", false, false},
    };
    for (const Row& r : rows) {
        allowLoopbackHttpForTests(false);
        EXPECT_EQ(isAllowedAddress(QString::fromLatin1(r.address)), r.normally) << r.address;
        allowLoopbackHttpForTests(true);
        EXPECT_EQ(isAllowedAddress(QString::fromLatin1(r.address)), r.withLoopbackSwitch) << r.address;
    }
    allowLoopbackHttpForTests(false);
}

TEST(UpdateAddress, InformationFileLiesInTheConfiguredFolder)
{
    using platform::setting::ServidorActualizaciones;
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"  ", ""},
        {"https://descargas.example.com/vericasta", "https://descargas.example.com/vericasta/Infover.txt"},
        {"https://descargas.example.com/vericasta/", "https://descargas.example.com/vericasta/Infover.txt"},
    };
    for (const auto& [setting, address] : cases) {
        platform::writeSetting(ServidorActualizaciones, QString::fromLatin1(setting));
        EXPECT_EQ(infoverAddress(), QString::fromLatin1(address)) << setting;
    }
    platform::writeSetting(ServidorActualizaciones, QString());
}

} // namespace
