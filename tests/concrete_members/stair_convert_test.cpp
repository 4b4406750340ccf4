// The stair and ramp window's elements: a version-3 file listed, picked and
// converted to the tab layout with every stored value kept, and a damaged
// file that converts nothing.
#include "stair_fixture.h"
#include "stored_rows.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace stair_test;
using namespace stored_rows;

namespace {

QString quoted(const QString& t) { return u'"' + t + u'"'; }

// A version-3 ramp with every stored control away from its default.
std::vector<Row> elementRows(const QString& title)
{
    const std::vector<Stored> order = expand(kOrdenHZ);
    // The option chosen in each group (Rampa; "Colgado" at the two-flight right end).
    const QHash<QString, int> chosen{{"OptLosa", 2},        {"OptH1izq", 2},   {"OptH1der", 1},
                                     {"OptH2izqS", 1},      {"OptH2izqI", 2},  {"OptH2der", 2},
                                     {"OptRampaApoIzq", 1}, {"OptRampaApoDer", 2}, {"OptDApoIzq", 2},
                                     {"OptDApoDer", 1}};
    const QHash<QString, QString> texts{
        {"TxtCanto(0)", "0.25"}, {"txtAncho(0)", "1,30"}, {"TxtCanto(1)", "0.22"}, {"txtAncho(1)", "1.25"},
        {"TxtCanto(2)", "0.24"}, {"txtAncho(2)", "3.05"},   // not 2 x 1.30 + 0.10: kept as saved
        {"txtSobrUso", "500"},   {"txtSolado", "150"},    {"TxtRes1(0)", "1.10"}, {"TxtRes1(1)", "0.95"},
        {"txtTitulo", title}};
    const QHash<QString, int> combos{{"CmbHorm", 1},  {"CmbAcero", 2},   {"cmbControl", 3},
                                     {"CmbRecub", 10}, {"CmbAmbGral", 2}, {"CmbAmbEspec", 3}};
    std::vector<Row> rows;
    int n = 0;
    for (const Stored& s : order) {
        const QString bare = bareName(s.name);
        const int index = s.name.section(u'(', 1).chopped(1).toInt();
        ++n;
        switch (s.kind.toLatin1()) {
        case 'O': {
            const bool on = chosen.value(bare) == index;
            rows.push_back({s, {on ? "#TRUE#" : "#FALSE#"}, {on ? "True" : "False"}});
            break;
        }
        case 'D': {
            const QString count = QString::number(1 + n % 12), diameter = n % 2 ? "16" : "8";
            rows.push_back({s, {quoted(count), quoted(diameter + u' ')}, {count, diameter}});
            break;
        }
        case 'C': {
            const int v = combos.value(s.name);
            rows.push_back({s, {QString::number(v)}, {QString::number(s.name == "CmbHorm" ? v + 3 : v)}});
            break;
        }
        default: {
            const QString t = texts.value(s.name, QStringLiteral("%1.%2").arg(n % 7).arg(n, 2, 10, QChar(u'0')));
            rows.push_back({s, {quoted(t)}, {t}});
        }
        }
    }
    return rows;
}

const QByteArray kListing = "{\\rtf1\\ansi Escalera\\par}";

} // namespace

struct StairElements : StairWindow {
    QString path(const QString& file) { return project.path() + u'/' + file; }
    void addElement(const QString& title)
    {
        writeFile(path(title + QStringLiteral(".~HZ")), recordFile(elementRows(title)));
        writeFile(path(title + QStringLiteral(".lHZ")), kListing);
    }
};

TEST_F(StairElements, VersionThreeElementConvertsWithEveryStoredValueAndCaption)
{
    addElement(QStringLiteral("Rampa R-1"));
    frmEscHorm& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);

    f.List1->setListIndex(0);
    ASSERT_TRUE(f.lastLoadComplete());
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_TRUE(f.OptLosa(2)->value());
    EXPECT_TRUE(f.PictRampa->visible());
    EXPECT_FALSE(f.PictH2->visible());
    EXPECT_FALSE(f.TxtCanto(1)->visible());
    EXPECT_EQ(f.txtAncho(2)->text(), "3.05");
    EXPECT_EQ(f.CmbRecub->text(), "65");
    EXPECT_EQ(f.CmbHorm->text(), "HA-25");
    EXPECT_EQ(f.txtSobrUso->text(), "500");
    EXPECT_EQ(f.OptH2der(2)->caption(), "Colgado");
    EXPECT_TRUE(f.OptH2der(2)->value());
    EXPECT_TRUE(f.LnColgado->visible());
    EXPECT_TRUE(f.ImgRampaApoIzq(1)->visible());
    EXPECT_FALSE(f.ImgRampaApoIzq(0)->visible());
    EXPECT_EQ(f.LbCanto(3)->caption(), "0.24");

    // A loaded element, for a look.
    f.show();
    QApplication::processEvents();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(testsupport::lookFile(QStringLiteral("frmEscHorm-elemento.png")));

    EXPECT_TRUE(f.ConvertElement(0));
    const QStringList expected = tabLines(elementRows(QStringLiteral("Rampa R-1")));
    ASSERT_EQ(expected.size(), 1 + 64 + 2 * 26);
    EXPECT_EQ(lines(readFile(path(QStringLiteral("Rampa R-1.~HZ")))), expected);
    EXPECT_EQ(f.TipoLosaCalculo, 3);
    EXPECT_EQ(readFile(path(QStringLiteral("Rampa R-1.lHZ"))), kListing);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(StairElements, DamagedFileIsReportedAndLeftAsItWas)
{
    addElement(QStringLiteral("Rota"));
    QByteArray bytes = recordFile(elementRows(QStringLiteral("Rota")));
    bytes.truncate(bytes.indexOf("\"TxCotaRampa\""));
    writeFile(path(QStringLiteral("Rota.~HZ")), bytes);
    frmEscHorm& f = window();
    // The first read reports the fault; a file not read completely is not
    // read a second time.
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_EQ(readFile(path(QStringLiteral("Rota.~HZ"))), bytes);
}
