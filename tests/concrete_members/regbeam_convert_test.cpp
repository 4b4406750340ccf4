// The regular-frame beam window's elements: a version-3 file listed, picked
// and converted to the tab layout with every stored value kept (the cover
// and partitions too, and no load recomputed); a damaged file.
#include "regbeam_fixture.h"

#include "platform/text/Cp1252.h"
#include "platform/text/RecordLayout.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QFile>
#include <QHash>

using namespace regbeam_test;

namespace {

// How a control is stored: text, combo index, check value, option, bars
// (count, diameter), stirrups (count, diameter, spacing).
enum Kind { Txt, Cmb, Chk, Opt, Bar, Est };

struct Row {
    const char* name;
    Kind kind;
    QStringList file;   // the version-3 record's values
    QStringList tab;    // the values the tab layout must carry
};

// One row per stored control, in the window's control order, none of them
// the window's default.
const std::vector<Row>& rows()
{
    static const std::vector<Row> r = {
        {"CmbAmbEspec", Cmb, {"2"}, {"2"}},
        {"cmbPart", Cmb, {"1"}, {"1"}},          // "Muros" on a storey: kept
        {"CmbHorm", Cmb, {"2"}, {"5"}},          // older grade coding: HA-30
        {"CmbAcero", Cmb, {"1"}, {"1"}},
        {"cmbControl", Cmb, {"3"}, {"3"}},
        {"CmbRecub", Cmb, {"6"}, {"6"}},         // "45" before the exposure: kept
        {"CmbPlanta", Cmb, {"2"}, {"2"}},
        {"CmbAmbGral", Cmb, {"1"}, {"1"}},       // IIa would select "35"
        {"TxtRes4", Txt, {"1.4"}, {"1.4"}},
        {"TxtRes1", Txt, {"1.1"}, {"1.1"}},
        {"TxtRes2", Txt, {"1.2"}, {"1.2"}},
        {"TxtRes3", Txt, {"1.3"}, {"1.3"}},
        {"txtCotHz(5)", Txt, {"0.80"}, {"0.80"}},
        {"optViga(8)", Opt, {"F"}, {"False"}},
        {"optViga(7)", Opt, {"F"}, {"False"}},
        {"optViga(6)", Opt, {"F"}, {"False"}},
        {"optViga(5)", Opt, {"T"}, {"True"}},
        {"optViga(4)", Opt, {"F"}, {"False"}},
        {"optViga(3)", Opt, {"F"}, {"False"}},
        {"optViga(2)", Opt, {"F"}, {"False"}},
        {"optViga(1)", Opt, {"F"}, {"False"}},
        {"txtCotVert(0)", Txt, {"1.20"}, {"1.20"}},
        {"txtCotHz(0)", Txt, {"0.90"}, {"0.90"}},
        {"txtCotVert(1)", Txt, {"4.50"}, {"4.50"}},
        {"txtCotVert(2)", Txt, {"5,50"}, {"5,50"}},
        {"txtCotVert(3)", Txt, {"6.00"}, {"6.00"}},
        {"txtCotHz(1)", Txt, {"5.00"}, {"5.00"}},
        {"txtCotHz(2)", Txt, {"5.50"}, {"5.50"}},
        {"txtCotHz(3)", Txt, {"6.50"}, {"6.50"}},
        {"optViga(0)", Opt, {"F"}, {"False"}},
        {"txtCotHz(4)", Txt, {"7.00"}, {"7.00"}},
        {"TxRedistr", Txt, {"20"}, {"20"}},
        {"TxtQ(7)", Txt, {"900"}, {"900"}},      // not the storey's 750: kept
        {"cmbTrPort", Cmb, {"1"}, {"1"}},
        {"cmbTrForj", Cmb, {"1"}, {"1"}},
        {"txtTitulo", Txt, {"Viga K"}, {"Viga K"}},
        {"UCArCer(1)", Est, {"2", "10 ", "25"}, {"2", "10", "25"}},
        {"UCArCer(0)", Est, {"1", "10 ", "12"}, {"1", "10", "12"}},
        {"UCArCer(2)", Est, {"1", "10 ", "13"}, {"1", "10", "13"}},
        {"UCArVig(7)", Bar, {"3", "16 "}, {"3", "16"}},
        {"UCArVig(8)", Bar, {"2", "16 "}, {"2", "16"}},
        {"txtPil(0)", Txt, {"35"}, {"35"}},
        {"txtPil(1)", Txt, {"40"}, {"40"}},
        {"txtPil(2)", Txt, {"45"}, {"45"}},
        {"txtPil(3)", Txt, {"50"}, {"50"}},
        {"txtMom(0)", Txt, {"1"}, {"1"}},
        {"txtMom(1)", Txt, {"2"}, {"2"}},
        {"txtMom(2)", Txt, {"3"}, {"3"}},
        {"txtCor(0)", Txt, {"4"}, {"4"}},
        {"txtCor(1)", Txt, {"5"}, {"5"}},
        {"txtGiro(0)", Txt, {"6"}, {"6"}},
        {"txtGiro(1)", Txt, {"7"}, {"7"}},
        {"ChVigDer", Chk, {"2"}, {"2"}},
        {"TxLv(8)", Txt, {"1.5"}, {"1.5"}},
        {"txtCort(1)", Txt, {""}, {""}},
        {"txtCort(0)", Txt, {""}, {""}},
        {"TxCota(4)", Txt, {"0.80"}, {"0.80"}},
        {"TxCota(0)", Txt, {"0.90"}, {"0.90"}},
        {"TxtQ(6)", Txt, {"3"}, {"3"}},
        {"TxtQ(5)", Txt, {"5"}, {"5"}},
        {"CmTramos", Cmb, {"2"}, {"2"}},
        {"TxtQ(4)", Txt, {"1.5"}, {"1.5"}},
        {"TxtQ(0)", Txt, {"2,5"}, {"2,5"}},
        {"TxtQ(3)", Txt, {"2.8"}, {"2.8"}},
        {"TxCota(3)", Txt, {"2.00"}, {"2.00"}},
        {"TxtQ(2)", Txt, {"3.1"}, {"3.1"}},
        {"TxCota(2)", Txt, {"1.50"}, {"1.50"}},
        {"UCArVig(6)", Bar, {"2", "10 "}, {"2", "10"}},
        {"UCArVig(5)", Bar, {"2", "16 "}, {"2", "16"}},
        {"UCArVig(3)", Bar, {"2", "20 "}, {"2", "20"}},
        {"UCArVig(2)", Bar, {"3", "16 "}, {"3", "16"}},
        {"ChPilDer", Chk, {"1"}, {"1"}},
        {"ChPilIzq", Chk, {"0"}, {"0"}},
        {"ChVigIzq", Chk, {"1"}, {"1"}},
        {"TxLv(7)", Txt, {"0.7"}, {"0.7"}},
        {"ChArV(8)", Chk, {"1"}, {"1"}},
        {"ChArV(6)", Chk, {"0"}, {"0"}},
        {"ChArV(5)", Chk, {"1"}, {"1"}},
        {"ChArV(4)", Chk, {"1"}, {"1"}},
        {"ChArV(3)", Chk, {"0"}, {"0"}},
        {"ChArV(2)", Chk, {"1"}, {"1"}},
        {"ChArV(1)", Chk, {"1"}, {"1"}},
        {"TxLv(6)", Txt, {"0.6"}, {"0.6"}},
        {"TxLv(3)", Txt, {"0.3"}, {"0.3"}},
        {"UCArVig(1)", Bar, {"2", "20 "}, {"2", "20"}},
        {"UCArVig(4)", Bar, {"3", "12 "}, {"3", "12"}},
        {"UCArVig(0)", Bar, {"2", "16 "}, {"2", "16"}},
        {"TxLv(5)", Txt, {"0.5"}, {"0.5"}},
        {"TxLv(4)", Txt, {"0.4"}, {"0.4"}},
        {"TxLv(2)", Txt, {"0.2"}, {"0.2"}},
        {"TxLv(1)", Txt, {"0.1"}, {"0.1"}},
        {"TextDviga(1)", Txt, {"50"}, {"50"}},
        {"TextDviga(0)", Txt, {"35"}, {"35"}},
        {"TxCota(1)", Txt, {"6.25"}, {"6.25"}},  // not the plan's 6.50: kept
        {"TxtQ(1)", Txt, {"3.25"}, {"3.25"}},    // not the plan's load: kept
        {"txtPil(5)", Txt, {"25"}, {"25"}},
        {"txtPil(4)", Txt, {"20"}, {"20"}},
        {"txtPil(7)", Txt, {"35"}, {"35"}},
        {"txtPil(6)", Txt, {"40"}, {"40"}},
        {"UCArVig(9)", Bar, {"2", "10 "}, {"2", "10"}},
        {"UCArVig(10)", Bar, {"3", "10 "}, {"3", "10"}},
        {"TxCota(5)", Txt, {"4.4"}, {"4.4"}},    // not the plan's slab spans: kept
        {"TxCota(6)", Txt, {"6.6"}, {"6.6"}},
        {"ChTrans", Chk, {"1"}, {"1"}},          // kept although the section cannot study it
    };
    return r;
}

// The version-3 file of the rows, with some values replaced.
QByteArray recordFile(const QString& title, const QHash<QString, QString>& replaced = {})
{
    platform::RecordWriter w;
    for (const Row& r : rows()) {
        const QString name = QString::fromLatin1(r.name);
        w.text(name.section(u'(', 0, 0));
        if (name == QLatin1String("txtTitulo")) {
            w.text(title);
        } else {
            const QStringList values = replaced.contains(name) ? QStringList{replaced.value(name)} : r.file;
            for (const QString& v : values) {
                switch (r.kind) {
                case Cmb:
                case Chk: w.integer(v.toInt()); break;
                case Opt: w.boolean(v == QLatin1String("T")); break;
                default: w.text(v); break;
                }
            }
        }
        w.endRecord();
    }
    return w.bytes();
}

QStringList tabLines(const QString& title)
{
    static const char* const type[] = {"TextBox", "ComboBox", "CheckBox", "OptionButton", "UCNumDiam", "UCNumDiamSep"};
    static const char* const props[][3] = {{".Text"}, {".ListIndex"}, {".Value"}, {".Value"},
                                           {".NumBarras", ".Diametro"}, {".NumBarras", ".Diametro", ".Separacion"}};
    QStringList out{QStringLiteral("Vericasta 3\t3.50")};
    for (const Row& r : rows()) {
        const QString name = QString::fromLatin1(r.name);
        const QStringList values = name == QLatin1String("txtTitulo") ? QStringList{title} : r.tab;
        for (int i = 0; i < values.size(); ++i) {
            const QString head = i == 0 ? name + QStringLiteral(" [%1]").arg(QLatin1String(type[r.kind])) : QString();
            out << head + u'\t' + QLatin1String(props[r.kind][i]) + u'\t' + values[i];
        }
    }
    return out;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringList out = platform::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

} // namespace

struct RegBeamElements : RegBeamWindow {
    QString path(const QString& file) const { return project.path() + u'/' + file; }
    void addElement(const QString& title, const QByteArray& data)
    {
        put(path(title + QStringLiteral(".~HK")), data);
        put(path(title + QStringLiteral(".lHK")), "{\\rtf1\\ansi Viga\\par}");
    }
};

TEST_F(RegBeamElements, VersionThreeElementConvertsWithEveryStoredValueAndNoLoadRecomputed)
{
    addElement(QStringLiteral("Viga K"), recordFile(QStringLiteral("Viga K")));
    frmVigRegHorm& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);

    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    EXPECT_EQ(f.CmbRecub->text(), "45");
    EXPECT_EQ(f.cmbPart->text(), "Muros");
    EXPECT_EQ(f.TxtQ(7)->text(), "900");
    EXPECT_EQ(f.TxtQ(1)->text(), "3.25");
    EXPECT_EQ(f.TxtQ(6)->text(), "3");
    EXPECT_EQ(f.TxCota(1)->text(), "6.25");
    EXPECT_TRUE(f.optViga(5)->value());
    EXPECT_FALSE(core::Run.LeyendoElem);

    // The sketches follow what was read: three frame spans, two slab spans,
    // the third-column beam of the second frame, a cantilever on the right.
    EXPECT_EQ(f.Picture2->left(), 3405);
    EXPECT_EQ(f.Picture3->top(), 2145);
    EXPECT_EQ(f.ColorBoton(5), platform::RGB(255, 255, 192));
    EXPECT_EQ(f.ColorBoton(0), platform::RGB(163, 185, 155));
    EXPECT_TRUE(f.TxCota(4)->visible());
    EXPECT_TRUE(f.UCArVig(10)->visible());
    EXPECT_TRUE(f.TxCota(2)->visible() && f.TxCota(3)->visible());

    const QStringList expected = tabLines(QStringLiteral("Viga K"));
    ASSERT_EQ(expected.size(), 122);
    EXPECT_EQ(linesOf(bytesOf(path(QStringLiteral("Viga K.~HK")))), expected);
}

// The read element's slab spans are not its plan's: they stay through an
// edit of another beam of the row or of the left cantilever; a new strip
// beside the beam replaces the span it gives.
TEST_F(RegBeamElements, StoredSlabSpansStayUntilTheirOwnStripOrRowChanges)
{
    addElement(QStringLiteral("Viga K"), recordFile(QStringLiteral("Viga K")));
    frmVigRegHorm& f = window();
    f.List1->setListIndex(0);
    ASSERT_TRUE(f.optViga(5)->value());
    f.optViga(4)->setValue(true);
    f.txtCotHz(0)->setText(QStringLiteral("1.50"));
    EXPECT_EQ(f.TxCota(5)->text(), "4.4");
    EXPECT_EQ(f.TxCota(6)->text(), "6.6");
    f.txtCotVert(2)->setText(QStringLiteral("5.00"));
    EXPECT_EQ(f.TxCota(5)->text(), "4.4");
    EXPECT_EQ(f.TxCota(6)->text(), "5");
}

TEST_F(RegBeamElements, APlanTheCountsDoNotFitIsKeptAsStored)
{
    // The third frame's beam with one slab span: the window would move it up
    // a row, but an element being read keeps its stored choice.
    addElement(QStringLiteral("Viga K"),
               recordFile(QStringLiteral("Viga K"), {{"optViga(5)", "F"}, {"optViga(8)", "T"}, {"cmbTrForj", "2"}}));
    frmVigRegHorm& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_TRUE(f.optViga(8)->value());
    EXPECT_FALSE(f.optViga(5)->value());
    EXPECT_EQ(f.TxCota(5)->text(), "4.4");
    const QStringList lines = linesOf(bytesOf(path(QStringLiteral("Viga K.~HK"))));
    ASSERT_EQ(lines.size(), 122);
    EXPECT_EQ(lines[14], "optViga(8) [OptionButton]\t.Value\tTrue");
    EXPECT_EQ(lines[17], "optViga(5) [OptionButton]\t.Value\tFalse");
}

TEST_F(RegBeamElements, PictureOfALoadedElementForALook)
{
    addElement(QStringLiteral("Viga K"), recordFile(QStringLiteral("Viga K")));
    frmVigRegHorm& f = window();
    f.List1->setListIndex(0);
    f.show();
    QApplication::processEvents();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(testsupport::lookFile(QStringLiteral("frmVigRegHorm.png")));
    const QImage plan = f.H->widget()->grab().toImage();
    plan.scaled(plan.size() * 3).save(testsupport::lookFile(QStringLiteral("frmVigRegHorm_planta.png")));
}

TEST_F(RegBeamElements, ADamagedFileIsReportedAndLeftAsItWas)
{
    QByteArray data = recordFile(QStringLiteral("Corta"));
    data.truncate(data.indexOf("\"TxtQ\""));
    addElement(QStringLiteral("Corta"), data);
    frmVigRegHorm& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(bytesOf(path(QStringLiteral("Corta.~HK"))), data);
    EXPECT_FALSE(core::Run.LeyendoElem);
}
