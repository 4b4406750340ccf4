// The lintel window's elements: a version-3 masonry lintel listed, picked
// and converted to the tab layout with every stored value kept; the total
// load recomputed by the main button; a damaged file converting nothing.
#include "lintel_fixture.h"
#include "stored_rows.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace lintel_test;
using namespace stored_rows;

namespace {

Row row(const char* name, char kind, QStringList v3, QStringList tab)
{
    return {{QString::fromLatin1(name), QChar(kind)}, std::move(v3), std::move(tab)};
}

Row text(const char* name, const QString& value)
{
    return row(name, 'T', {u'"' + value + u'"'}, {value});
}

// A version-3 masonry lintel without slab, every stored control away from
// its default; `total` is the stored total load.
std::vector<Row> elementRows(const QString& title, const QString& total = QStringLiteral("1.08"))
{
    return {
        row("CmbDintel", 'C', {"3"}, {"3"}),
        row("CmbHorm", 'C', {"2"}, {"5"}),          // older grade coding: HA-30
        row("CmbAcero", 'C', {"2"}, {"2"}),
        row("cmbControl", 'C', {"3"}, {"3"}),
        row("CmbRecub", 'C', {"11"}, {"11"}),       // "70", kept
        row("CmbAmbGral", 'C', {"3"}, {"3"}),       // IIIa would select cover "45"
        row("CmbAmbEspec", 'C', {"2"}, {"2"}),
        row("cmbAceroPerfil", 'C', {"4"}, {"4"}),
        row("CmbServi", 'C', {"2"}, {"2"}),
        row("CmbResis", 'C', {"7"}, {"7"}),
        text("TxtQ(0)", "45"),
        text("TxCoefMin", "2.5"),
        text("txtEspesor", "30"),
        text("TxtDensidad", "1600"),
        text("TxtQ(2)", "0,8"),
        text("TxtQ(3)", "0.5"),
        row("chkForjado", 'K', {"0"}, {"0"}),
        text("TxtCota(0)", "3.50"),
        text("TxtCota(1)", "0.25"),
        text("TxtCota(2)", "1.50"),
        text("TxtCota(3)", "2.60"),
        text("TextDviga(0)", "20"),
        text("TextDviga(1)", "35"),
        row("UCArVig(0)", 'D', {"\"3\"", "\"10 \""}, {"3", "10"}),
        row("UCArVig(1)", 'D', {"\"4\"", "\"16 \""}, {"4", "16"}),
        row("UCArVig(2)", 'D', {"\"2\"", "\"20 \""}, {"2", "20"}),
        row("UCArVig(3)", 'D', {"\"3\"", "\"8 \""}, {"3", "8"}),
        row("UCArVig(4)", 'D', {"\"5\"", "\"6 \""}, {"5", "6"}),
        row("UCArCer(0)", 'S', {"\"2\"", "\"10 \"", "\"15\""}, {"2", "10", "15"}),
        row("UCArCer(1)", 'S', {"\"1\"", "\"6 \"", "\"25\""}, {"1", "6", "25"}),
        row("UCArCer(2)", 'S', {"\"3\"", "\"12 \"", "\"10\""}, {"3", "12", "10"}),
        row("ChArV(1)", 'K', {"1"}, {"1"}),
        row("ChArV(2)", 'K', {"0"}, {"0"}),
        row("ChArV(3)", 'K', {"1"}, {"1"}),
        row("UCPerfil1", 'P', {"\"2\"", "\"UPN\"", "\"200\"", "\"30,0\""}, {"2", "UPN", "30", "200"}),
        text("txtCort(0)", ""),
        text("txtCort(1)", "Cortante"),
        text("TxtQ(1)", total),
        text("txtEF", "90"),
        row("CmbUso", 'C', {"1"}, {"1"}),
        text("txtResF1", "1.2"),
        text("txtResF2", "0.8"),
        text("TxtRes1(0)", "1.1"),
        text("TxtRes1(1)", "1.2"),
        text("TxtRes1(2)", "1.3"),
        text("txtTitulo", title),
    };
}

const QByteArray kListing = "{\\rtf1\\ansi Dintel\\par}";

} // namespace

struct LintelElements : LintelWindow {
    QString path(const QString& file) { return project.path() + u'/' + file; }
    void addElement(const QString& title, const QString& total = QStringLiteral("1.08"))
    {
        writeFile(path(title + QStringLiteral(".~MI")), recordFile(elementRows(title, total)));
        writeFile(path(title + QStringLiteral(".lMI")), kListing);
    }
};

TEST_F(LintelElements, VersionThreeElementConvertsWithEveryStoredValue)
{
    addElement(QStringLiteral("Dintel D-1"));
    std::vector<Stored> written;
    for (const Row& r : elementRows(QStringLiteral("Dintel D-1")))
        written.push_back(r.control);
    ASSERT_EQ(names(written), names(expand(kOrdenMI)));
    frmMDint& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);

    f.List1->setListIndex(0);
    ASSERT_TRUE(f.lastLoadComplete());
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_EQ(f.CmbDintel->text(), "Fábrica");
    EXPECT_EQ(f.CmbRecub->text(), "70");
    EXPECT_EQ(f.CmbHorm->text(), "HA-30");
    EXPECT_FALSE(f.CmbHorm->visible());
    EXPECT_FALSE(f.UCframeF->visible());
    EXPECT_FALSE(f.TxtCota(2)->visible());
    EXPECT_TRUE(f.UCArVig(4)->visible());
    EXPECT_EQ(f.UCPerfil1->Perfil(), "UPN");
    EXPECT_EQ(f.TxtQ(1)->text(), "1.08");

    // A loaded element, for a look.
    f.show();
    QApplication::processEvents();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(testsupport::lookFile(QStringLiteral("frmMDint-elemento.png")));

    EXPECT_TRUE(f.ConvertElement(0));
    const QStringList expected = tabLines(elementRows(QStringLiteral("Dintel D-1")));
    ASSERT_EQ(expected.size(), 1 + 37 + 2 * 5 + 3 * 3 + 4);
    EXPECT_EQ(lines(readFile(path(QStringLiteral("Dintel D-1.~MI")))), expected);
    EXPECT_EQ(readFile(path(QStringLiteral("Dintel D-1.lMI"))), kListing);
    // The masonry lintel's main routine shows the height up to the slab.
    EXPECT_TRUE(f.TxtCota(2)->visible());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(LintelElements, PickKeepsTheStoredTotalAndTheMainButtonRecomputesIt)
{
    addElement(QStringLiteral("Dintel D-2"), QStringLiteral("7.77"));
    frmMDint& f = window();
    f.List1->setListIndex(0);
    EXPECT_EQ(f.TxtQ(1)->text(), "7.77");
    EXPECT_NEAR(controls::Calc.CargaPerm, 1.08, 1e-6);
    f.CmdCalcular_Click();
    EXPECT_EQ(lines(readFile(path(QStringLiteral("Dintel D-2.~MI")))),
              tabLines(elementRows(QStringLiteral("Dintel D-2"), QStringLiteral("1.08"))));
}

TEST_F(LintelElements, DamagedFileIsReportedAndLeftAsItWas)
{
    addElement(QStringLiteral("Roto"));
    QByteArray bytes = recordFile(elementRows(QStringLiteral("Roto")));
    bytes.truncate(bytes.indexOf("\"UCArVig\""));
    writeFile(path(QStringLiteral("Roto.~MI")), bytes);
    frmMDint& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(readFile(path(QStringLiteral("Roto.~MI"))), bytes);
}
