// Deep beams and short corbels of version 3: listed, picked and converted
// through the real window with every stored value kept; damaged files
// that are reported and left as they were; a look at each window.
#include "special_fixture.h"

#include "concrete_members/RegisterWindows.h"
#include "core/Messages.h"
#include "core/elementfiles/ElementMessages.h"
#include "support/run_Scratch.h"

#include <QApplication>

using namespace special_test;

namespace {

// A deep beam with a value of its own in every stored control: two load
// segments of different loads, a mesh without spacing, a grade in the
// older coding.
Rows deepBeamRows(const QString& title)
{
    // Each row holds the name, the kind, the values as the version 3 file writes them and the
    // values expected after conversion. The second value of a bar row loses its trailing space
    // ("25 " becomes 25), while texts are kept to the letter, as the decimal comma in "3,5". Rows
    // must stand in the order of OrdenControles().
    return {
        {"TxCota(0)", Text, {"\"3.80\""}, {"3.80"}},
        {"TxCota(1)", Text, {"\"4.20\""}, {"4.20"}},
        {"TxCota(2)", Text, {"\"1.60\""}, {"1.60"}},
        {"TxCota(3)", Text, {"\"0\""}, {"0"}},
        {"TxCota(4)", Text, {"\"5.10\""}, {"5.10"}},
        {"TextDviga(0)", Text, {"\"25\""}, {"25"}},
        {"TextDviga(1)", Text, {"\"180\""}, {"180"}},
        {"txtPil(0)", Text, {"\"35\""}, {"35"}},
        {"txtPil(1)", Text, {"\"40\""}, {"40"}},
        {"txtDat2", Text, {"\"750\""}, {"750"}},
        {"TxtQ(1)", Text, {"\"3,5\""}, {"3,5"}},
        {"TxtQ(2)", Text, {"\"2.8\""}, {"2.8"}},     // not the first load: kept
        {"TxtQ(0)", Text, {"\"12\""}, {"12"}},
        {"TxtQ(3)", Text, {"\"0\""}, {"0"}},
        {"TxtQ(4)", Text, {"\"2\""}, {"2"}},
        {"ChkPuntual", Check, {"1"}, {"1"}},
        {"CmTramos", Combo, {"1"}, {"1"}},
        {"Check1", Check, {"1"}, {"1"}},
        {"ChPilIzq", Check, {"0"}, {"0"}},
        {"ChPilDer", Check, {"1"}, {"1"}},
        {"ChVigIzq", Check, {"0"}, {"0"}},
        {"ChVigDer", Check, {"1"}, {"1"}},
        {"UCArVigCen", Bars, {"\"4\"", "\"25 \""}, {"4", "25"}},
        {"UCArVigIzq", Bars, {"\"3\"", "\"12 \""}, {"3", "12"}},
        {"UCArVigder", Bars, {"\"2\"", "\"20 \""}, {"2", "20"}},
        {"UCMallazo1", Mesh, {"\"6\"", "\"20\""}, {"6", "20"}},
        {"UCMallazo2", Mesh, {"\"4.5\"", "\"0\""}, {"4.5", "0"}},
        {"CmbHorm", Combo, {"1"}, {"4"}},            // older grade coding: HA-25
        {"CmbAcero", Combo, {"2"}, {"2"}},
        {"cmbControl", Combo, {"3"}, {"3"}},
        {"CmbRecub", Combo, {"6"}, {"6"}},
        {"CmbPlanta", Combo, {"4"}, {"4"}},          // the first basement
        {"TxtRes1", Text, {"\"1.2\""}, {"1.2"}},
        {"TxtRes2", Text, {"\"\""}, {""}},
        {"TxtRes3", Text, {"\"ok\""}, {"ok"}},
        {"txtTitulo", Text, {u'"' + title + u'"'}, {title}},
    };
}

// A beam framed into a corbel with the stored lengths 70 and 20 (the
// typology's own are 80 and 30), an outer depth above the depth at the
// support, forces and cot theta not those the window would compute, and
// the second grade of its seven-entry list.
Rows corbelRows(const QString& title)
{
    // One option alone is true, and #TRUE# is to come out as True. The leading space in " 7"
    // belongs to the text and must survive. Unlike the deep beam's, this CmbHorm index stays the
    // same on both sides.
    return {
        {"OpTipo(0)", Option, {"#FALSE#"}, {"False"}},
        {"OpTipo(1)", Option, {"#TRUE#"}, {"True"}},
        {"OpTipo(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpTipo(3)", Option, {"#FALSE#"}, {"False"}},
        {"Hormig", Combo, {"2"}, {"2"}},
        {"TextCtg", Text, {"\"0.7\""}, {"0.7"}},
        {"TxCota(0)", Text, {"\"50\""}, {"50"}},
        {"TxCota(1)", Text, {"\"70\""}, {"70"}},
        {"TxCota(2)", Text, {"\"70\""}, {"70"}},
        {"TxCota(3)", Text, {"\"20\""}, {"20"}},
        {"TxCota(4)", Text, {"\"45\""}, {"45"}},
        {"TxCota(5)", Text, {"\"55\""}, {"55"}},
        {"TxCota(6)", Text, {"\"620\""}, {"620"}},
        {"TxtQ(0)", Text, {"\"35,5\""}, {"35,5"}},
        {"TxtQ(1)", Text, {"\"4\""}, {"4"}},
        {"TxtQ(2)", Text, {"\"1.5\""}, {"1.5"}},
        {"TxtQ(3)", Text, {"\"2\""}, {"2"}},
        {"txtMom", Text, {"\"9.99\""}, {"9.99"}},
        {"txtCort", Text, {"\" 7\""}, {" 7"}},
        {"UCArmPrinc", Bars, {"\"5\"", "\"20 \""}, {"5", "20"}},
        {"UCArmCercos", Bars, {"\"3\"", "\"10 \""}, {"3", "10"}},
        {"UCArmColgar", Bars, {"\"2\"", "\"16 \""}, {"2", "16"}},
        {"TxArmado", Text, {"\"a\""}, {"a"}},
        {"TxCercos", Text, {"\"b\""}, {"b"}},
        {"txCuelgue", Text, {"\"c\""}, {"c"}},
        {"TxtRes1(0)", Text, {"\"1\""}, {"1"}},
        {"TxtRes1(1)", Text, {"\"2\""}, {"2"}},
        {"TxtRes1(2)", Text, {"\"3\""}, {"3"}},
        {"TxtRes1(3)", Text, {"\"4\""}, {"4"}},
        {"CmbHorm", Combo, {"2"}, {"2"}},            // "HA-30" of its own list: not re-coded
        {"CmbAcero", Combo, {"1"}, {"1"}},
        {"cmbControl", Combo, {"2"}, {"2"}},
        {"CmbRecub", Combo, {"11"}, {"11"}},         // "70"
        {"txtTitulo", Text, {u'"' + title + u'"'}, {title}},
    };
}

// Returns a reference into the list, so callers change the row in place; it does not survive a
// resize of the list. An unknown name throws, which fails the test instead of quietly changing
// nothing.
Stored& row(Rows& rows, const char* name)
{
    for (Stored& r : rows)
        if (qstrcmp(r.name, name) == 0)
            return r;
    throw std::out_of_range(name);
}

} // namespace

struct SpecialElements : SpecialWindow {
    void addElement(const QString& title, const char* code, const Rows& rows)
    {
        // The stem ends in the dot, so element VP-1 of code HY becomes VP-1.~HY for the record and
        // VP-1.lHY for the listing.
        const QString stem = path(title) + QStringLiteral(".");
        writeFile(stem + QStringLiteral("~") + QString::fromLatin1(code), recordFile(rows));
        writeFile(stem + QStringLiteral("l") + QString::fromLatin1(code), kListing);
    }
    // Path of the record file. Conversion writes to the same path it reads from, so tests that
    // need the old content must read it beforehand.
    QString data(const QString& title, const char* code)
    {
        return path(title) + QStringLiteral(".~") + QString::fromLatin1(code);
    }
};

TEST_F(SpecialElements, WindowsAreReachedByTheirFormNamesAndElementCodes)
{
    // Registration comes before the lookups, which go by form name. The second name is in capitals
    // to show that case does not matter.
    concrete_members::registerConcreteMemberWindows();
    for (const auto& [name, code] : {std::pair{"frmVigPared", "HY"}, std::pair{"FRMMENSCORTA", "HW"}}) {
        platform::Form* f = platform::Forms::instance(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        auto* element = dynamic_cast<controls::ElementForm*>(f);
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(element->List1->listCount(), 0);    // reading the list loads the window
        EXPECT_EQ(element->elementCode(), code);
    }
}

TEST_F(SpecialElements, VersionThreeDeepBeamConvertsWithEveryStoredValue)
{
    const QString title = QStringLiteral("VP-1");
    const Rows rows = deepBeamRows(title);
    // If the rows did not match the window's own order, values would be read into the wrong
    // controls, so the test stops here.
    ASSERT_EQ(rowNames(rows), frmVigPared::OrdenControles());
    addElement(title, "HY", rows);
    frmVigPared& f = beam();
    ASSERT_EQ(f.List1->listCount(), 1);

    f.List1->setListIndex(0);
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    EXPECT_TRUE(f.lastLoadComplete());
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_EQ(f.CmbHorm->text(), "HA-25");
    EXPECT_EQ(f.TxtQ(2)->text(), "2.8");       // the redraw after the pick copies no load
    // CmTramos 1 brings up the second segment's box and marker. On the left, where beam and column
    // are both unticked, the covering shapes show and the bars are hidden; the ticked right column
    // has its shape hidden.
    EXPECT_TRUE(f.TxCota(2)->visible());
    EXPECT_TRUE(f.PtP(2)->visible());
    EXPECT_TRUE(f.ShVigIzq->visible());
    EXPECT_FALSE(f.UCArVigIzq->visible());
    EXPECT_TRUE(f.ShpilIzq->visible());
    EXPECT_FALSE(f.ShPilDer->visible());

    EXPECT_TRUE(f.ConvertElement(0));          // a mesh without spacing does not stop it
    EXPECT_TRUE(ui.prompts().empty());
    const QStringList expected = expectedTabLines(rows);
    // One heading line, 36 controls, and a second line for each control with two values: three bar
    // rows and two meshes.
    ASSERT_EQ(expected.size(), 1 + 36 + 3 + 2);
    EXPECT_EQ(fileLines(data(title, "HY")), expected);
    // The left bars are stored as 3 of 12 and stay so in the file, yet the calculation gets 0
    // because ChVigIzq is clear. The mesh with spacing 0 likewise counts as 0.
    EXPECT_EQ(controls::Calc.ArmSupIzq, 0);     // no adjacent beam on the left
    EXPECT_EQ(controls::Calc.ArmReparto[1], 0);
}

TEST_F(SpecialElements, DeepBeamOnTheRoofKeepsItsStoredColumns)
{
    const QString title = QStringLiteral("Cubierta");
    Rows rows = deepBeamRows(title);
    // Whole rows are replaced so that the old-format value and the expected one change together.
    row(rows, "CmbPlanta") = {"CmbPlanta", Combo, {"0"}, {"0"}};
    row(rows, "ChPilIzq") = {"ChPilIzq", Check, {"1"}, {"1"}};
    addElement(title, "HY", rows);
    frmVigPared& f = beam();
    // Leaves the window in a state unlike the file's before the conversion reads it, so a result
    // carried over from the window can be told from a stored one.
    f.CmbPlanta->setListIndex(3);              // ticks both columns
    EXPECT_TRUE(f.ConvertElement(0));
    EXPECT_FALSE(f.ChPilIzq->visible());       // the roof hides them ...
    EXPECT_EQ(f.ChPilIzq->value(), 1);          // ... and keeps what was stored
    EXPECT_EQ(f.ChPilDer->value(), 1);
    EXPECT_EQ(fileLines(data(title, "HY")), expectedTabLines(rows));
}

TEST_F(SpecialElements, VersionThreeCorbelConvertsWithEveryStoredValue)
{
    // The accented title is used both as the file name and as the stored txtTitulo, so both have
    // to keep the letter.
    const QString title = QStringLiteral("Ménsula M-1");
    const Rows rows = corbelRows(title);
    ASSERT_EQ(rowNames(rows), frmMensCorta::OrdenControles());
    addElement(title, "HW", rows);
    frmMensCorta& f = corbel();
    ASSERT_EQ(f.List1->listCount(), 1);

    f.List1->setListIndex(0);
    EXPECT_TRUE(f.lastLoadComplete());
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    EXPECT_EQ(f.CmbHorm->text(), "HA-30");
    // The type comes from the single true option, OpTipo(1); for it the window shows the hanging
    // bars.
    EXPECT_EQ(f.Tipo(), 1);
    EXPECT_TRUE(f.UCArmColgar->visible());
    // The stored lengths, not the typology's 80 and 30; the depths as stored.
    EXPECT_EQ(f.TxCota(2)->text(), "70");
    EXPECT_EQ(f.TxCota(3)->text(), "20");
    EXPECT_EQ(f.TxCota(0)->text(), "50");
    EXPECT_TRUE(f.ImageM(5)->visible());       // no taper: 50 - 70 < 5
    EXPECT_EQ(f.CmbRecub->text(), "70");

    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_FLOAT_EQ(controls::Calc.Fck, 3000);
    const QStringList expected = expectedTabLines(rows);
    // One heading line, 34 controls and a second line for each of the three bar rows.
    ASSERT_EQ(expected.size(), 1 + 34 + 3);
    EXPECT_EQ(fileLines(data(title, "HW")), expected);
}

TEST_F(SpecialElements, DamagedCorbelFilesAreReportedAndLeftAsTheyWere)
{
    // A grade beyond the seven-entry list, and a file cut short.
    Rows badGrade = corbelRows(QStringLiteral("Grado"));
    // Seven entries give the indexes 0 to 6, so 8 cannot be selected. The expected values are
    // empty because nothing is to be written.
    row(badGrade, "CmbHorm") = {"CmbHorm", Combo, {"8"}, {}};
    addElement(QStringLiteral("Grado"), "HW", badGrade);
    Rows shortRows = corbelRows(QStringLiteral("Corta"));
    // Keeps the first 12 of 34 rows, so the file ends while controls still wait for their values.
    shortRows.resize(12);
    addElement(QStringLiteral("Corta"), "HW", shortRows);
    const QByteArray grade = readFile(data(QStringLiteral("Grado"), "HW"));
    const QByteArray cut = readFile(data(QStringLiteral("Corta"), "HW"));

    frmMensCorta& f = corbel();
    ASSERT_EQ(f.List1->listCount(), 2);
    // A grade the list does not offer is told plainly, naming the element;
    // a file cut short goes to the error report. Either is read once.
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    ui.expectMsg(core::Msg(core::MsgFueraDeOtraLista) + QStringLiteral(" CmbHorm\r\nGrado"),
                 platform::MsgStyle::Exclamation);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(f.ConvertElement(i)) << i;
        // The flag must come down after a failed read as well; the second element is converted in
        // the same window right after the first.
        EXPECT_FALSE(core::Run.LeyendoElem);
    }
    // Confirms that the announced prompts did appear; the byte comparisons that follow show that
    // neither file was rewritten.
    ui.verify();
    EXPECT_EQ(readFile(data(QStringLiteral("Grado"), "HW")), grade);
    EXPECT_EQ(readFile(data(QStringLiteral("Corta"), "HW")), cut);
}

TEST_F(SpecialElements, ShortDeepBeamFileIsReportedAndLeftAsItWas)
{
    Rows rows = deepBeamRows(QStringLiteral("Corta"));
    // Leaves 20 of the 36 rows, the same kind of cut as the short corbel file, now read by the
    // other window.
    rows.resize(20);
    addElement(QStringLiteral("Corta"), "HY", rows);
    const QByteArray before = readFile(data(QStringLiteral("Corta"), "HY"));
    frmVigPared& f = beam();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(f.ConvertElement(0));
    EXPECT_EQ(readFile(data(QStringLiteral("Corta"), "HY")), before);
}

TEST_F(SpecialElements, NegativeZeroAndEmptyInputsAreSavedAsTheyStand)
{
    frmVigPared& beamWindow = beam();
    // Just TxCota(1) gets a number, and a negative one; the other four boxes are emptied. The
    // conversion must still save and must store "-3" unchanged.
    for (int i = 0; i <= 4; ++i)
        beamWindow.TxCota(i)->setText(i == 1 ? QStringLiteral("-3") : QString());
    beamWindow.TextDviga(0)->setText(QStringLiteral("0"));
    beamWindow.TxtQ(1)->setText(QString());
    // setText does not fire the leaving rule, so it is called by hand to run it on an empty load.
    beamWindow.TxtQ_LostFocus(1);
    beamWindow.CmdCalcular_Click();
    EXPECT_TRUE(beamWindow.lastSaveDone());
    // No element was picked and no title typed, so the file takes its name from the title the
    // window itself provides.
    EXPECT_TRUE(fileLines(data(QStringLiteral("Viga Pared. Pilar 01-02"), "HY")).contains("TxCota(1) [TextBox]\t.Text\t-3"));

    frmMensCorta& corbelWindow = corbel();
    corbelWindow.OpTipo(3)->setValue(true);
    for (auto* box : corbelWindow.TxCota.members())
        box->setText(QString());
    corbelWindow.TxtQ(3)->setText(QStringLiteral("-2"));
    // With the lengths empty, both computed forces come out as zero, written with a leading space.
    EXPECT_EQ(corbelWindow.txtMom->text(), " 0");
    EXPECT_EQ(corbelWindow.txtCort->text(), " 0");
    corbelWindow.CmdCalcular_Click();
    EXPECT_TRUE(corbelWindow.lastSaveDone());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SpecialElements, PicturesOfLoadedElementsForALook)
{
    addElement(QStringLiteral("VP-1"), "HY", deepBeamRows(QStringLiteral("VP-1")));
    Rows rows = corbelRows(QStringLiteral("M-1"));
    // The options exclude each other, so one is cleared as the other is set. Changing v3 alone is
    // enough, because these files are loaded here and not converted.
    row(rows, "OpTipo(1)").v3 = {"#FALSE#"};
    row(rows, "OpTipo(3)").v3 = {"#TRUE#"};
    // 90 - 70 = 20 is above the 5 that the taper needs, so this corbel is drawn tapered, unlike
    // the one with a depth of 50.
    row(rows, "TxCota(0)").v3 = {"\"90\""};
    addElement(QStringLiteral("M-1"), "HW", rows);
    struct Shot {
        controls::ElementForm* form;
        const char* file;
    };
    for (const Shot& s : {Shot{&beam(), "frmVigPared.png"}, Shot{&corbel(), "frmMensCorta.png"}}) {
        s.form->List1->setListIndex(0);
        s.form->show();
        // Lets the pending show and paint events run before the window is grabbed.
        QApplication::processEvents();
        const QImage shot = s.form->window()->grab().toImage();
        // The automatic check is on size alone: each window has to fit a screen of 1024 x 768. The
        // saved pictures are for a person to look at.
        EXPECT_LE(shot.width(), 1024) << s.file;
        EXPECT_LE(shot.height(), 768) << s.file;
        shot.save(testsupport::lookFile(QString::fromLatin1(s.file)));
    }
}
