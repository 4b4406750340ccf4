// The slab catalogue files: record layout, reading the names and one
// record, replacing, appending and removing a record, and the rewrite of
// the file on disk.
#include "floors_fixture.h"

#include "concrete_floors/SlabCatalogue.h"

#include "platform/files/AtomicFile.h"
#include "platform/text/Cp1252.h"
#include "support/language_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace concrete_floors;
using floors_test::readFile;

namespace {

QByteArray cp(const QString& text) { return platform::encodeCp1252(text); }

building::FichaVigueta joist(const QString& name, int modulus)
{
    return {name, QString::number(modulus), "3.75", "19.61", "8701", "5373", "8.59",
            "9.33", "11.79", "18.68", "13.19", "26.39", "137.26"};
}

FichaForjado slab(const QString& name, int rows, int seed = 1)
{
    FichaForjado f;
    f.nombre = name;
    f.dimensiones = {"10", "60", "25", "5"};
    for (int r = 1; r <= rows; ++r)
        f.viguetas.push_back(joist(QStringLiteral("V%1").arg(r), 1000 * seed + r));
    return f;
}

const QByteArray kPreamble = "Catalogo de ejemplo\r\n";
const QByteArray r1 = LineasForjado(slab("Uno", 1, 1));
const QByteArray r2 = LineasForjado(slab(QStringLiteral("Forjado dos ñ"), 2, 2));
const QByteArray r3 = LineasForjado(slab("Tres", 3, 3));
const QByteArray rNew = LineasForjado(slab("Nuevo", 2, 9));

} // namespace

TEST(SlabCatalogue, RecordLayoutBytes)
{
    FichaForjado f;
    f.nombre = QStringLiteral(" Forjado 25+5 ");
    f.dimensiones = {"12,4", "-60", "25.6", "0"};
    building::FichaVigueta row = joist(QStringLiteral(" A 12 "), 1075502);
    row[4] = "0";   // E·Ih: a zero in a column without decimals
    f.viguetas = {row, joist(QStringLiteral("Nombre largo"), 5)};
    const QByteArray bytes = LineasForjado(f);
    const QByteArray expected =
        QByteArray("~\xB7~\xB7~\xB7~\xB7~\xB7~\r\n")
        + " Forjado 25+5 \r\n"
        + "    12   60   26   0\r\n"
        + " 2 \r\n"
        + "    A_12      1075502   3.75   19.61      0   5373    8.59    9.33   11.79   18.68   13.19   26.39   137.26\r\n"
        + "    Nombre_         5   3.75   19.61   8701   5373    8.59    9.33   11.79   18.68   13.19   26.39   137.26\r\n";
    EXPECT_EQ(bytes, expected);
    // Read back, every value stands in its own field.
    const auto back = LeeForjado(bytes, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ficha.nombre, " Forjado 25+5 ");
    EXPECT_EQ(back->ficha.dimensiones, (std::array<QString, 4>{"12", "60", "26", "0"}));
    EXPECT_EQ(back->filas, 2);
    EXPECT_EQ(back->ficha.viguetas[0][4], "0");
    EXPECT_EQ(back->ficha.viguetas[0][12], "137.26");
    EXPECT_EQ(back->ficha.viguetas[1][0], "Nombre_");
}

TEST(SlabCatalogue, Windows1252NameRoundTrips)
{
    const QString name = QStringLiteral("Forjado ñ 20€ «prueba»");
    const QByteArray bytes = LineasForjado(slab(name, 1));
    EXPECT_TRUE(bytes.contains("Forjado \xF1 20\x80 \xABprueba\xBB\r\n"));
    EXPECT_EQ(ListaForjados(bytes), QStringList{name});
    EXPECT_EQ(LeeForjado(bytes, 1)->ficha.nombre, name);
}

TEST(SlabCatalogue, ReplaceAppendRemoveKeepTheOtherRecords)
{
    const QByteArray three = kPreamble + r1 + r2 + r3;
    struct Case {
        const char* what;
        QByteArray file;
        int k;
        std::optional<QByteArray> record;
        QByteArray expected;
    } cases[] = {
        {"replace the second of three", three, 2, rNew, kPreamble + r1 + rNew + r3},
        {"replace the first", three, 1, rNew, kPreamble + rNew + r2 + r3},
        {"append past the last", three, 4, rNew, kPreamble + r1 + r2 + r3 + rNew},
        {"append far past the last", three, 9, rNew, kPreamble + r1 + r2 + r3 + rNew},
        {"remove the last", three, 3, std::nullopt, kPreamble + r1 + r2},
        {"remove the first, preamble kept", three, 1, std::nullopt, kPreamble + r2 + r3},
        {"remove the only record", r1, 1, std::nullopt, {}},
        {"remove past the last changes nothing", three, 4, std::nullopt, three},
        {"save into an empty file", {}, 1, rNew, rNew},
        {"no record number changes nothing", three, 0, rNew, three},
        {"last line without its line end", kPreamble + r1 + r2.chopped(2), 1, rNew, kPreamble + rNew + r2},
        {"last line ended by a bare CR", "Preamble\r", 1, rNew, "Preamble\r\n" + rNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray renewed = RenuevaCatalogo(c.file, c.k, c.record);
        EXPECT_EQ(renewed, c.expected);
        EXPECT_EQ(ListaForjados(renewed).size(), renewed.count(cp(SeparadorForjados)));
    }
    EXPECT_TRUE(ListaForjados({}).isEmpty());
    EXPECT_EQ(ListaForjados(three), (QStringList{"Uno", QStringLiteral("Forjado dos ñ"), "Tres"}));
}

TEST(SlabCatalogue, SavingOneRecordLeavesEveryOtherByteIdentical)
{
    std::mt19937 random(20261217);
    std::vector<QByteArray> records;
    for (int n = 1; n <= 12; ++n)
        records.push_back(LineasForjado(slab(QStringLiteral("Forjado %1").arg(n), 1 + n % 7, n)));
    QByteArray file = kPreamble;
    for (const QByteArray& r : records)
        file += r;
    for (int round = 0; round < 40; ++round) {
        const int k = std::uniform_int_distribution<int>(1, int(records.size()))(random);
        const QByteArray record = LineasForjado(slab(QStringLiteral("Cambio %1").arg(round), 1 + round % 5, round));
        const QByteArray renewed = RenuevaCatalogo(file, k, record);
        records[std::size_t(k - 1)] = record;
        QByteArray expected = kPreamble;
        for (const QByteArray& r : records)
            expected += r;
        ASSERT_EQ(renewed, expected) << "record " << k;
        file = renewed;
    }
}

TEST(SlabCatalogue, DamagedRecordsReadWithoutFault)
{
    const QByteArray sep = cp(SeparadorForjados) + "\r\n";
    // A count far too large is cut, and the lines the file lacks read empty.
    auto huge = LeeForjado(sep + "Grande\r\n   10   60   25   5\r\n 1000000 \r\n" + r1.right(109), 1);
    ASSERT_TRUE(huge);
    EXPECT_TRUE(huge->recortada);
    EXPECT_EQ(huge->filas, MaxFilasForjado);
    ASSERT_EQ(huge->ficha.viguetas.size(), std::size_t(MaxFilasForjado));
    EXPECT_EQ(huge->ficha.viguetas[0][0], "V1");
    EXPECT_EQ(huge->ficha.viguetas[998][0], "");
    EXPECT_EQ(LeeForjado(sep + "x\r\n1\r\n 1E300 \r\n", 1)->filas, MaxFilasForjado);

    // Fewer joist lines than the count; a short dimension line.
    auto shortFile = LeeForjado(sep + "Corto\r\n   10   60\r\n 4 \r\n    V1   5   3\r\n", 1);
    ASSERT_TRUE(shortFile);
    EXPECT_FALSE(shortFile->recortada);
    EXPECT_EQ(shortFile->ficha.dimensiones, (std::array<QString, 4>{"10", "60", "", ""}));
    ASSERT_EQ(shortFile->ficha.viguetas.size(), 4u);
    EXPECT_EQ(shortFile->ficha.viguetas[0][2], "3");
    EXPECT_EQ(shortFile->ficha.viguetas[0][3], "");
    EXPECT_EQ(shortFile->ficha.viguetas[3][0], "");

    // Counts that are no number or below one give no joist line here (the editor shows one).
    EXPECT_EQ(LeeForjado(sep + "a\r\n1 2 3 4\r\n abc \r\n", 1)->filas, 0);
    EXPECT_EQ(LeeForjado(sep + "a\r\n1 2 3 4\r\n -5 \r\n", 1)->ficha.viguetas.size(), 0u);
    // A separator as the last line: a record with an empty name; nothing past the end.
    EXPECT_EQ(ListaForjados(r1 + sep), (QStringList{"Uno", ""}));
    EXPECT_EQ(LeeForjado(r1 + sep, 2)->ficha.nombre, "");
    EXPECT_FALSE(LeeForjado(r1, 2));
    EXPECT_FALSE(LeeForjado(r1, 0));
    // Line feeds alone are lines too; a leading blank does not make a field.
    EXPECT_EQ(ListaForjados(QByteArray(r1).replace("\r\n", "\n")), QStringList{"Uno"});
    EXPECT_EQ(LeeForjado(QByteArray(r1).replace("\r\n", "\n"), 1)->ficha.dimensiones[0], "10");
}

TEST(SlabCatalogue, EmptyJoistNameIsFound)
{
    FichaForjado f = slab("A", 3);
    EXPECT_EQ(FilaSinNombre(f), 0);
    f.viguetas[1][0] = "  ";
    EXPECT_EQ(FilaSinNombre(f), 2);
}

TEST(SlabCatalogue, RewriteOnDiskIsSafe)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ForjPret.txt");
    // No file yet: a save creates it, a second save keeps the first slab.
    EXPECT_EQ(GuardaCatalogo(path, 1, r1), building::GuardadoViguetas::Hecho);
    EXPECT_EQ(readFile(path), r1);
    EXPECT_EQ(GuardaCatalogo(path, 2, r2), building::GuardadoViguetas::Hecho);
    EXPECT_EQ(readFile(path), r1 + r2);
    EXPECT_EQ(readFile(path + "_00"), r1);   // the content it replaced

    // A failed write leaves the file as it was and says so.
    platform::setWriteFailureHook([](const QString&) { return true; });
    EXPECT_EQ(GuardaCatalogo(path, 1, std::nullopt), building::GuardadoViguetas::FalloEscritura);
    platform::setWriteFailureHook({});
    EXPECT_EQ(readFile(path), r1 + r2);
    // The backup alone failing: the catalogue is written, the failure told.
    platform::setWriteFailureHook([](const QString& p) { return p.endsWith("_00"); });
    EXPECT_EQ(GuardaCatalogo(path, 1, std::nullopt), building::GuardadoViguetas::FalloCopia);
    platform::setWriteFailureHook({});
    EXPECT_EQ(readFile(path), r2);

    // Removing from a missing catalogue leaves an empty one.
    const QString other = dir.filePath("ForjAlve.txt");
    EXPECT_EQ(GuardaCatalogo(other, 1, std::nullopt), building::GuardadoViguetas::Hecho);
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(readFile(other).isEmpty());
    // A folder where the catalogue should be is not written over.
    const QString folder = dir.filePath("ForjArma.txt");
    QDir().mkpath(folder);
    EXPECT_EQ(GuardaCatalogo(folder, 1, r1), building::GuardadoViguetas::FalloEscritura);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(FicheroCatalogo(0), "ForjArma.txt");
    EXPECT_EQ(FicheroCatalogo(2), "ForjAlve.txt");
    EXPECT_EQ(FicheroCatalogo(3), "");
}

TEST(SlabCatalogue, ExampleCataloguesReadAndRewriteUnchanged)
{
    for (int kind = 0; kind < 3; ++kind) {
        const QString path =
            language_support::sourceRoot() + QStringLiteral("/examples/Catalogos-ejemplo/") + FicheroCatalogo(kind);
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = readFile(path);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.startsWith("EJEMPLO"));   // marked as an example, in lines no reader takes
        const QStringList names = ListaForjados(bytes);
        ASSERT_FALSE(names.isEmpty());
        QByteArray rewritten = bytes;
        for (int n = 1; n <= names.size(); ++n) {
            const auto record = LeeForjado(bytes, n);
            ASSERT_TRUE(record);
            EXPECT_TRUE(names[n - 1].startsWith("Ejemplo"));
            EXPECT_EQ(record->filas, int(record->ficha.viguetas.size()));
            for (const building::FichaVigueta& row : record->ficha.viguetas)
                EXPECT_TRUE(row[0].startsWith("Ej") && !row[12].isEmpty());
            rewritten = RenuevaCatalogo(rewritten, n, LineasForjado(record->ficha));
        }
        EXPECT_EQ(rewritten, bytes);
    }
}
