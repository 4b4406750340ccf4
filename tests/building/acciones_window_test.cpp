// The actions window driven as a user would: a new project's defaults, the
// main button's files, snow and wind with their failures, another title,
// the storey masses panel, and every result following the boxes it is
// computed from.
#include "AccionesFixture.h"

#include "building/actions/ZonasMapa.h"
#include "core/elementfiles/ElementMessages.h"
#include "platform/RunError.h"
#include "platform/rtf/RichTextEdit.h"
#include "support/element_TypedFresh.h"
#include "support/language_support.h"

#include <QTextCursor>

namespace acciones_test {
namespace {

using platform::MsgStyle::Exclamation;

// Expected lines are built with core::LineaRtf, so the comparisons pin which code and texts reach
// the listing, not the RTF that LineaRtf makes of them.
QString L(const char* code, const QString& text = {}, const QString& text2 = {})
{
    return core::LineaRtf(QString::fromLatin1(code), text, text2);
}

TEST_F(AccionesTest, ProjectWithoutActionsOpensWithTheDefaultsAndSavesThem)
{
    // Set before window() because the combo takes its opening entry from this shared value; the
    // list index expected below is the same 2.
    building::Acciones.ZonaNieve = 2;   // left by an earlier snow-zone pick
    frmAccio& f = window();
    EXPECT_EQ(f.caption(), "Acciones");
    EXPECT_FALSE(f.cargaCompleta());
    EXPECT_EQ(f.txtTitulo->text(), "Acciones");
    EXPECT_EQ(f.txtAlt->text(), "6.20");   // the storeys above ground of the building data
    EXPECT_EQ(f.txtNieve->text(), "200");
    EXPECT_EQ(f.cmbNieve->listIndex(), 2);
    EXPECT_EQ(f.cmbZonEol->text(), " A");
    EXPECT_EQ(f.cmbEntorno->text(), "IV  Zona urbana");
    EXPECT_EQ(f.TextAb->text(), "0.04");
    for (platform::TextBox* box : {f.txtSismoC.get(), f.txtRo.get(), f.txtSismoK.get()})
        EXPECT_EQ(box->text(), "1.00") << box->name().toStdString();
    for (platform::CheckBox* c : {f.ChNieve.get(), f.ChViento.get(), f.ChSismo.get()})
        EXPECT_EQ(c->value(), 0);
    // The casts give the braced list a single element type; without them the loop would not
    // compile if the frames differ in class.
    for (platform::Control* frame : {static_cast<platform::Control*>(f.UCNieve), static_cast<platform::Control*>(f.UCviento),
                                     static_cast<platform::Control*>(f.UCSismo)})
        EXPECT_FALSE(frame->enabled());
    EXPECT_EQ(f.txtSobrNieve->text(), "");
    EXPECT_EQ(f.RichTextBox2->text(), "");
    EXPECT_EQ(f.RichTextBox3->text(), "");
    EXPECT_FALSE(f.UCplantas->visible());
    EXPECT_TRUE(f.CmdCalcular->enabled());
    // The defaults must already be in the shared building::Acciones before anything is calculated.
    // 0.04 has no exact float form, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(building::Acciones.AbG, 0.04f);
    EXPECT_FLOAT_EQ(building::Acciones.AltitudNieve, 200);
    EXPECT_FLOAT_EQ(building::Acciones.Entorno, 4);

    f.CmdCalcular->click();
    EXPECT_TRUE(f.grabado());
    // With the three actions off the listing is only the general lines, the M29 heading with its
    // text, and the end. The M29 heading stands at index 5 here; sections of active actions go in
    // just before it.
    const QStringList listing{L("Cabe"),           L("Tit2", "M48: Acciones"), L("Tit3", "M48"),
                              L("Tex1", "M256", "2"), L("Tex1", "M257", "1"),  L("Tit3", "M29"),
                              L("Tex1", "M84"),    L("FinD")};
    EXPECT_EQ(lines(readBytes(inProject("Acciones.lCK"))), listing);
    const QStringList data = lines(readBytes(inProject("Acciones.~CK")));
    // An ASSERT, since the indexing below would run past a shorter list. With the tag line at
    // index 0, data[n] is the nth stored control, from ChNieve at 1 to txtTitulo at 60.
    ASSERT_EQ(data.size(), 61);   // the tag line and the 60 stored controls
    EXPECT_EQ(data.first(), "Vericasta 3\t3.50");
    EXPECT_EQ(data[1], "ChNieve [CheckBox]\t.Value\t0");
    EXPECT_EQ(data[9], "txtAlt [TextBox]\t.Text\t6.20");
    EXPECT_EQ(data.last(), "txtTitulo [TextBox]\t.Text\tAcciones");
    // Reloaded from the new files: a complete load now.
    EXPECT_EQ(f.txtAlt->text(), "6.20");
    // The same project opened with no files gave an incomplete load at the start of this test; the
    // files just saved are what makes it complete.
    f.unload();
    EXPECT_TRUE(window().cargaCompleta());
}

TEST_F(AccionesTest, SnowAndWindOnRefreshTheirResultsAndOnlyTheirSectionsAreListed)
{
    // One cell is replaced: row 3, column 5, the one read further down for altitude 450 and list
    // index 4 (column = index + 1). Its "100" stands for no load and shows as M1303.
    putSnowTable(snowTable({{{3, 5}, "100"}}));
    frmAccio& f = window();
    f.ChNieve->setValue(1);
    f.ChViento->setValue(1);
    EXPECT_TRUE(f.UCNieve->enabled());
    EXPECT_TRUE(f.UCCargaViento->enabled());
    EXPECT_FALSE(f.UCSismo->enabled());

    // The altitude bands as the window reads the table.
    const std::pair<const char*, const char*> bands[] = {{"199", "1.1"}, {"200", "2.1"}, {"1999", "13.1"},
                                                         {"2000", "14.1"}, {"abc", "1.1"}};
    // Each expected load reads as row.column, so the text tells which cell was used: 199 is still
    // row 1 and 200 already row 2, 1999 is row 13 and 2000 row 14. Text that is no number ends in
    // the first row, like 199.
    for (const auto& [altitude, load] : bands) {
        f.txtNieve->setText(QString::fromLatin1(altitude));
        f.CalNieve();
        EXPECT_EQ(f.txtSobrNieve->text(), load) << altitude;
    }

    f.cmbNieve->setListIndex(4);
    f.txtNieve->setText("450");
    f.txtAnch->setText("12");
    f.txtLong->setText("30");
    // The height divided by each plan dimension gives the two slendernesses checked below: 6.2 /
    // 12 = 0.517, shown 0.52, and 6.2 / 30 = 0.207, shown 0.21.
    f.txtAlt->setText("6.2");
    f.CmdCalcular_Click();
    EXPECT_EQ(f.txtSobrNieve->text(), "M1303");
    EXPECT_EQ(f.txtEsb->text(), "0.52");
    EXPECT_EQ(f.txtPres->text(), ".71");
    EXPECT_EQ(f.txtSuc->text(), "-.4");
    EXPECT_EQ(f.txtEsby->text(), "0.21");
    EXPECT_EQ(f.txtPresy->text(), ".7");
    EXPECT_EQ(f.txtSucy->text(), "-.3");
    const QString table = f.RichTextBox2->text();
    EXPECT_TRUE(table.startsWith("M1140 x-x'\r\n"));
    EXPECT_TRUE(table.contains("     2\t6.20\t"));
    // The table is shown in red.
    QTextCursor cursor(f.RichTextBox2->edit()->document());
    // charFormat() describes the character just before the cursor, so position 3 tests the third
    // character of the heading; position 0 would have none before it.
    cursor.setPosition(3);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));

    const QStringList listing = lines(readBytes(inProject("Acciones.lCK")));
    // The eight lines of a listing without actions plus 19: four for snow at indices 5 to 8 and
    // fifteen for wind at 9 to 23. The indices below hold only while both sections keep these
    // lengths.
    ASSERT_EQ(listing.size(), 27);
    EXPECT_EQ(listing[5], L("Tit3", "M1046"));
    // The listed zone counts from 1, so list index 4 is written as 5.
    EXPECT_EQ(listing[6], L("Tex1", "M1047", "5 "));
    EXPECT_EQ(listing[7], L("Tex1", "M1048", "450M57"));
    EXPECT_EQ(listing[8], L("Tex1", "M1049", "M1303"));   // no load: listed as shown, without a unit
    EXPECT_EQ(listing[9], L("Tit3", "M1050"));
    EXPECT_EQ(listing[10], L("Tex1", "M1051", " A"));
    // The listing formats the number instead of copying the box: "12" is listed with two decimals
    // and the unit code M57. In the same way the pressure shown as .71 is listed as 0.71.
    EXPECT_EQ(listing[13], L("Tex1", "M1054", "12.00M57"));
    EXPECT_EQ(listing[16], L("Tex1", "M1056", "0.71"));
    EXPECT_EQ(listing[22], L("Tit3", "M1058"));
    // The whole wind table is one element of the listing: its line breaks have become \par and its
    // tabs \tab, so it adds one line however many rows it has.
    EXPECT_TRUE(listing[23].contains("M1140 x-x'\\par M990\\tab M991"));
    EXPECT_EQ(listing[24], L("Tit3", "M29"));
    // Joined so that the code is searched for in the whole listing, inside longer lines too. The
    // seismic action is off in this test.
    EXPECT_FALSE(listing.join("").contains("M1115"));

    // Snow off again: its result is emptied at the next run.
    f.ChNieve->setValue(0);
    f.CmdCalcular_Click();
    EXPECT_EQ(f.txtSobrNieve->text(), "");
}

// The shipped table read at the capitals' own altitudes (the capital list)
// and winter zones (the snow map): never below the building code's value
// for that capital, as each band takes the row at its upper altitude.
TEST_F(AccionesTest, ShippedSnowTableIsNeverBelowTheCodeAtTheCapitals)
{
    // This test reads the real data file from the source tree, so a change to the shipped table
    // can fail it with no change in the code.
    putSnowTable(readBytes(language_support::sourceRoot() + QStringLiteral("/data/Nieve")));
    frmAccio& f = window();
    const QStringList capitals = building::acciones::LineasCapitales();
    // Returns the altitude of the first capital line that starts with the name. A name that is not
    // found gives an empty string, which the ASSERT in the loop reports together with the capital.
    auto altitude = [&](const char* name) {
        for (const QString& line : capitals)
            if (line.startsWith(QString::fromLatin1(name)))
                return building::acciones::AltitudDeLinea(line).trimmed();
        return QString();
    };
    struct Case {
        const char* capital;
        const char* altitude;
        int zone;
        double code;       // the code's value at the capital
        const char* shown;
    };
    // Zones are numbered from 1 here and the combo from 0, so Cuenca in zone 5 is list index 4.
    // Its 1010 m shows 1.3 where the code asks for 1.0.
    const Case cases[] = {
        {"Avila", "1130", 3, 1.0, "1.1"},   {"Soria", "1090", 3, 0.9, "1.1"},
        {"Madrid", "660", 4, 0.6, ".6"},   {"Cuenca", "1010", 5, 1.0, "1.3"},
        {"Bilbao", "0", 1, 0.3, ".5"},     {"Segovia", "1000", 3, 0.7, "1.1"},
    };
    for (const Case& c : cases) {
        // Guards the case table itself: if the capital list gives another altitude, the test stops
        // here and does not compare loads for the wrong height.
        ASSERT_EQ(altitude(c.capital), c.altitude) << c.capital;
        f.txtNieve->setText(QString::fromLatin1(c.altitude));
        f.cmbNieve->setListIndex(c.zone - 1);
        f.CalNieve();
        EXPECT_EQ(f.txtSobrNieve->text(), c.shown) << c.capital;
        // Compared as numbers, since the box drops the leading zero (".6"). Equality has to pass:
        // Madrid shows exactly the code's 0.6.
        EXPECT_GE(f.txtSobrNieve->text().toDouble(), c.code) << c.capital;
    }
    // Where the row above a band has no value the band has none either,
    // even when the row below has one.
    const std::pair<const char*, const char*> high[] = {{"1700", "M1303"}, {"1799", "M1303"}, {"1599", "4.3"},
                                                        {"1900", "M1303"}, {"2500", "M1303"}};
    f.cmbNieve->setListIndex(0);
    for (const auto& [alt, shown] : high) {
        f.txtNieve->setText(QString::fromLatin1(alt));
        f.CalNieve();
        EXPECT_EQ(f.txtSobrNieve->text(), shown) << alt;
    }
    // The same 1900 m that has no value in the first zone has 8 in the second, so a gap belongs to
    // one zone's column and not to the whole row.
    f.cmbNieve->setListIndex(1);
    f.txtNieve->setText("1900");
    f.CalNieve();
    EXPECT_EQ(f.txtSobrNieve->text(), "8");
}

TEST_F(AccionesTest, MissingOrDamagedSnowTableGivesAMessageAndAnEmptyResult)
{
    frmAccio& f = window();
    f.ChNieve->setValue(1);
    f.ChViento->setValue(1);
    // Four faults: no file at all, a first row cut short, an empty cell in the last row and
    // column, and a word where a number belongs. The third shows that the whole table is checked,
    // because the altitude box opens at 200, which reads row 2 and never row 14.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\"a\",\"b\",1,2,3\r\n"), snowTable({{{14, 7}, ""}}),
                                    snowTable({{{2, 3}, "mucha"}})}) {
        // The empty byte array stands for the missing file, not for an empty one.
        if (bytes.isEmpty())
            QFile::remove(snowPath());
        else
            putSnowTable(bytes);
        // The expectation has to be set before the run that raises the message. Verifying inside
        // the loop ties one message to each fault, so a missing one cannot be made up for by the
        // next pass.
        ui.expectMsg("M1933", Exclamation).title("M1046");
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_EQ(f.txtSobrNieve->text(), "");
        // A snow failure does not stop the save: the run still counts as recorded, with the snow
        // result left blank.
        EXPECT_TRUE(f.grabado());
        EXPECT_FALSE(f.RichTextBox2->text().isEmpty());   // the other actions go on
    }
}

TEST_F(AccionesTest, NoZoneGivesAMessageAndNoResult)
{
    frmAccio& f = window();
    f.ChNieve->setValue(1);
    f.ChViento->setValue(1);
    // A first run with valid zones fills the results, and the ASSERT proves it. Without that, the
    // empty boxes at the end could simply never have been filled.
    f.CmdCalcular_Click();
    ASSERT_FALSE(f.RichTextBox2->text().isEmpty());
    f.cmbNieve->setListIndex(-1);
    f.cmbZonEol->setListIndex(-1);
    // Snow is reported before wind, each under its own title, so a missing snow zone does not end
    // the run before wind is looked at.
    ui.expectMsg("M1934", Exclamation).title("M1046");
    ui.expectMsg("M1934", Exclamation).title("M1050");
    f.CmdCalcular_Click();
    EXPECT_EQ(f.txtSobrNieve->text(), "");
    EXPECT_EQ(f.RichTextBox2->text(), "");
    EXPECT_EQ(f.txtEsb->text(), "");
    EXPECT_EQ(f.txtSucy->text(), "");
}

TEST_F(AccionesTest, WidthOfZeroClearsThatDirectionsResults)
{
    frmAccio& f = window();
    f.ChViento->setValue(1);
    f.CmdCalcular_Click();
    // Baseline for the loop: both directions start at 0.52, so the box that stays at 0.52 shows
    // that only the width's direction was cleared.
    ASSERT_EQ(f.txtEsb->text(), "0.52");
    // Zero, blank and negative widths count alike as no width, so none of them reaches the
    // division of height by width.
    for (const char* width : {"0", "", "-4"}) {
        f.txtAnch->setText(QString::fromLatin1(width));
        f.CmdCalcular_Click();
        EXPECT_EQ(f.txtEsb->text(), "") << width;
        EXPECT_EQ(f.txtPres->text(), "");
        EXPECT_EQ(f.txtSuc->text(), "");
        EXPECT_EQ(f.txtEsby->text(), "0.52");
        const QStringList table = f.RichTextBox2->text().split("\r\n");
        // Needed before table[4] is read. The fifth line carries the message code M1935 where the
        // results of this direction would be.
        ASSERT_GE(table.size(), 5);
        EXPECT_EQ(table[4], "M1935");
        const QStringList listing = lines(readBytes(inProject("Acciones.lCK")));
        // Snow is off, so its four lines are missing and the wind section starts at index 5, not
        // 9. M1055 keeps its line, with an empty text.
        EXPECT_EQ(listing[11], L("Tex1", "M1055", ""));
    }
}

TEST_F(AccionesTest, AnotherTitleWritesItsOwnFilesThenActionsIsLoadedAgain)
{
    frmAccio& f = window();
    f.txtAnch->setText("15");
    f.CmdCalcular_Click();
    // Both files are kept as bytes so that saving under another title can be shown to leave them
    // exactly as they were.
    const QByteArray data = readBytes(inProject("Acciones.~CK"));
    const QByteArray listing = readBytes(inProject("Acciones.lCK"));

    f.txtTitulo->setText("Otro");
    f.txtAnch->setText("20");
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.grabado());
    EXPECT_TRUE(lines(readBytes(inProject("Otro.~CK"))).contains("txtAnch [TextBox]\t.Text\t20"));
    EXPECT_TRUE(lines(readBytes(inProject("Otro.lCK"))).contains(L("Tit2", "M48: Otro")));
    EXPECT_EQ(readBytes(inProject("Acciones.~CK")), data);
    EXPECT_EQ(readBytes(inProject("Acciones.lCK")), listing);
    EXPECT_EQ(f.txtTitulo->text(), "Acciones");
    // The 20 typed for "Otro" is gone and the 15 is back: after saving under another title the
    // window shows the stored values of "Acciones" again.
    EXPECT_EQ(f.txtAnch->text(), "15");

    // A title that names no file writes nothing.
    for (const char* title : {"a/b", "..", " "}) {
        f.txtTitulo->setText(QString::fromLatin1(title));
        ui.expectMsg(core::Msg(core::MsgTituloNoValido), Exclamation);
        f.CmdCalcular_Click();
        ui.verify();
        // The earlier run left this true, so a refused title has to reset it.
        EXPECT_FALSE(f.grabado());
    }
    // Two files for each of the two titles saved. A refused title that still wrote something would
    // raise the count.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files).size(), 4);
}

// Text the files cannot hold is told before the listing is written: both
// files stay as they were, and so does what was typed.
TEST_F(AccionesTest, TextTheFilesCannotHoldIsToldBeforeEitherFileIsWritten)
{
    frmAccio& f = window();
    f.txtAnch->setText("15");
    f.CmdCalcular_Click();
    ASSERT_TRUE(f.grabado());
    const QByteArray data = readBytes(inProject("Acciones.~CK"));
    // A listing unlike any this window writes, so that a rewrite shows.
    const QByteArray listing = "{\\rtf1\\ansi Acciones de antes\\par}";
    writeBytes(inProject("Acciones.lCK"), listing);

    f.txtAnch->setText(QStringLiteral(u"20 Ω"));
    // The message names the character that cannot be stored on its second line, so the user can
    // find it in what was typed.
    ui.expectMsg(QStringLiteral(u"M1918\r\nΩ"), Exclamation);
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_FALSE(f.grabado());
    EXPECT_EQ(readBytes(inProject("Acciones.lCK")), listing);
    EXPECT_EQ(readBytes(inProject("Acciones.~CK")), data);
    // The reload that follows a successful save must not happen here, or the stored 15 would
    // replace the text the user has to correct.
    EXPECT_EQ(f.txtAnch->text(), QStringLiteral(u"20 Ω"));
}

TEST_F(AccionesTest, AListingThatCannotBeWrittenIsAMessageAndTheEntriesStay)
{
    // A folder where the listing should go: its write cannot succeed.
    ASSERT_TRUE(QDir(project.path()).mkdir(QStringLiteral("Acciones.lCK")));
    frmAccio& f = window();
    f.txtAnch->setText("20");
    // The full text is the message code with the path, then on a new line the description of run
    // error 75 followed by the particular cause.
    ui.expectMsg(QStringLiteral("M1913 ") + inProject("Acciones.lCK") + QStringLiteral("\r\n")
                     + platform::errorDescription(75) + QStringLiteral(": en su lugar hay una carpeta"),
                 Exclamation);
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_FALSE(f.grabado());
    // This depends on the order of writing: the listing goes first and the data file only after it
    // succeeds. The other order would leave data here.
    EXPECT_FALSE(QFile::exists(inProject("Acciones.~CK"))) << "no data without their listing";
    EXPECT_EQ(f.txtAnch->text(), "20");
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(AccionesTest, MassesPanelOfOneStorey)
{
    // The storey counts are set before the window is opened and the panel shown, as its rows,
    // height and captions depend on them.
    core::Storeys.NumPlantas = 1;
    core::Storeys.NumSotanos = 0;
    frmAccio& f = window();
    EXPECT_FALSE(f.UCplantas->visible());
    f.ChSismo->setValue(1);   // ticked by hand: the panel opens
    EXPECT_TRUE(f.UCplantas->visible());
    // The height is 1110 plus 330 for each storey and 2.5 rows more: 1110 + 330 * 3.5 = 2265 for
    // one storey.
    EXPECT_DOUBLE_EQ(f.UCplantas->height(), 2265);
    EXPECT_FALSE(f.Frm1->enabled());
    EXPECT_FALSE(f.Picture1->enabled());
    // While the panel is open the rest of the window is locked, the main button included; closing
    // it with UCOK unlocks it again.
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_EQ(f.LbCu->caption(), "Cubierta");
    EXPECT_EQ(f.lblPlanta(0)->caption(), "M2");
    EXPECT_TRUE(f.lblPlanta(0)->visible());
    EXPECT_FALSE(f.lblPlanta(1)->visible());
    // The copy buttons fill the rows below the first of their group, and here there are no such
    // rows.
    EXPECT_FALSE(f.AsignaC(0)->visible());
    EXPECT_FALSE(f.AsignaC(1)->visible());
    EXPECT_TRUE(f.TxtSupeP(1)->visible());
    EXPECT_FALSE(f.TxtSupeS(0)->visible());
    // Row r of this group stands at 1110 + 330 * r, so row 1 is at 1440.
    EXPECT_DOUBLE_EQ(f.TxtSupeP(1)->top(), 1440);
    EXPECT_EQ(f.TxtSupeP(0)->text(), "250");
    EXPECT_EQ(f.TxtSingP(0)->text(), "100");

    f.UCOK->click();
    EXPECT_FALSE(f.UCplantas->visible());
    EXPECT_TRUE(f.Frm1->enabled());
    EXPECT_TRUE(f.CmdCalcular->enabled());
}

TEST_F(AccionesTest, MassesPanelOfThreeStoreysAndTwoBasementsCopiesRowsDown)
{
    core::Storeys.NumPlantas = 3;
    core::Storeys.NumSotanos = 2;
    frmAccio& f = window();
    // The panel is opened by its own button this time, without ticking the seismic action.
    f.CmdMasas_Click();
    // Three storeys and two basements make five rows, plus the fixed 2.5.
    EXPECT_DOUBLE_EQ(f.UCplantas->height(), 1110 + 330 * 7.5);
    const char* captions[] = {"M1 2", "M1 1", "M2", "M3 1", "M3 2"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(f.lblPlanta(k)->caption(), captions[k]) << k;
    EXPECT_FALSE(f.lblPlanta(5)->visible());
    EXPECT_TRUE(f.AsignaC(0)->visible());
    EXPECT_TRUE(f.AsignaC(1)->visible());
    // The second copy button is level with the first basement row, the one it copies from: 1110 +
    // 330 * (3 + 1).
    EXPECT_DOUBLE_EQ(f.AsignaC(1)->top(), 1110 + 330 * 4);
    for (int r : {2, 3}) {
        EXPECT_EQ(f.TxtSupeP(r)->text(), "300");
        EXPECT_EQ(f.TxtLongP(r)->text(), "75");
        EXPECT_EQ(f.TxtSingP(r)->text(), "0");
    }
    for (int j : {1, 2}) {
        EXPECT_EQ(f.TxtSupeS(j)->text(), "300");
        EXPECT_EQ(f.TxtLongS(j)->text(), "0");
        EXPECT_EQ(f.TxtSingS(j)->text(), "0");
        EXPECT_DOUBLE_EQ(f.TxtSupeS(j)->top(), 1110 + 330 * (3 + j));
    }
    // Each row gets its own value, so after the copy the 20s can only have come from row 1.
    const char* values[] = {"10", "20", "30", "40"};
    for (int r = 0; r <= 3; ++r) {
        f.TxtSupeP(r)->setText(values[r]);
        f.TxtLongP(r)->setText(values[r]);
        f.TxtSingP(r)->setText(values[r]);
    }
    f.TxtSupeS(1)->setText("55");
    f.AsignaC(0)->raise("Click");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(f.TxtSupeP(r)->text(), "20") << r;
        EXPECT_EQ(f.TxtLongP(r)->text(), "20");
        EXPECT_EQ(f.TxtSingP(r)->text(), "20");
    }
    // Row 0 lies above the copied row and keeps its own value; the basement rows answer only to
    // the second button.
    EXPECT_EQ(f.TxtSupeP(0)->text(), "10");
    EXPECT_EQ(f.TxtSupeS(2)->text(), "300");
    f.AsignaC(1)->raise("Click");
    EXPECT_EQ(f.TxtSupeS(2)->text(), "55");
    EXPECT_EQ(f.TxtSupeS(0)->text(), "300");
}

TEST_F(AccionesTest, LoadingAnElementWithTheSeismicActionOnDoesNotOpenThePanel)
{
    {
        frmAccio& f = window();
        f.ChSismo->setValue(1);
        // The tick opened the masses panel, so it is closed before saving; otherwise the check
        // after the save would find it open for the wrong reason.
        f.UCOK_Click();
        f.CmdCalcular_Click();
        EXPECT_FALSE(f.UCplantas->visible());   // the reload after saving opens nothing
        f.unload();
    }
    frmAccio& f = window();
    EXPECT_EQ(f.ChSismo->value(), 1);
    // Loading the tick still has to enable the seismic frame; only the opening of the panel is
    // left to a tick made by hand.
    EXPECT_TRUE(f.UCSismo->enabled());
    EXPECT_FALSE(f.UCplantas->visible());
    EXPECT_TRUE(f.Frm1->enabled());
}


// ---- Results follow their inputs -------------------------------------------

// Every input of the window, in the order a user types them: a combo before
// the boxes its handler sets (the structure type before the wall
// dimension, the soil before its strata).
QStringList typedInputs()
{
    QStringList inputs{"ChNieve", "ChViento", "ChSismo", "cmbNieve", "txtNieve", "cmbZonEol", "cmbEntorno",
                       "txtAlt", "txtAnch", "txtLong", "TextAb", "txtSismoK", "cmbImportSismo", "cmbEstruct",
                       "txtPant1", "cmbSueloSismo", "cmbCompart", "cmbDuct"};
    // Builds the names of the indexed boxes: column "Supe" and r = 1 give TxtSupeP(1). The first
    // arg fills %1 and the next fills %2.
    for (const char* column : {"Supe", "Long", "Sing"}) {
        for (int r = 0; r <= 2; ++r)
            inputs << QStringLiteral("Txt%1P(%2)").arg(QLatin1String(column)).arg(r);
        for (int j = 0; j <= 1; ++j)
            inputs << QStringLiteral("Txt%1S(%2)").arg(QLatin1String(column)).arg(j);
    }
    inputs << "txtEstratos";
    // In each stratum the soil comes before the thickness, and the number of strata comes before
    // them all.
    for (int i = 0; i <= 4; ++i)
        inputs << QStringLiteral("cmbSuelo(%1)").arg(i) << QStringLiteral("txtEspesor(%1)").arg(i);
    return inputs << "txtTitulo";
}

// An unchecked cast: it is valid because the forms passed to it come from window(), which returns
// a frmAccio.
frmAccio& acc(platform::Form& f) { return static_cast<frmAccio&>(f); }

// The masses panel the seismic tick opened is closed, as a user closes it.
void closeMasses(platform::Form& f)
{
    // Only an open panel is closed, so this can be called after edits that never opened it.
    if (acc(f).UCplantas->visible())
        acc(f).UCOK_Click();
}

TEST_F(AccionesTest, AnEditedElementShowsAndStoresWhatTheSameElementTypedFreshGives)
{
    // The stored element, typed and saved: all three actions on, a
    // structure with shear walls, 10 m of soil I over 20 m of soil IV.
    core::Datos.CerrPeso[7] = 0.25f;   // the enclosure wall shows " 250" kg/m2
    QByteArray data, listing;
    {
        frmAccio& f = window();
        f.ChNieve->setValue(1);
        f.ChViento->setValue(1);
        f.ChSismo->setValue(1);
        f.UCOK_Click();
        f.cmbNieve->setListIndex(2);
        f.txtNieve->setText("650");
        f.cmbZonEol->setListIndex(1);
        f.cmbEntorno->setListIndex(2);
        f.txtAnch->setText("10");
        f.txtLong->setText("25");
        f.TextAb->setText("0.16");
        f.txtSismoK->setText("1.10");
        f.cmbImportSismo->setListIndex(1);
        f.cmbEstruct->setListIndex(3);
        f.txtPant1->setText("4");
        f.cmbCompart->setListIndex(1);
        f.cmbDuct->setListIndex(1);
        const char* masses[3][3] = {{"240", "60", "90"}, {"310", "80", "5"}, {"320", "85", "7"}};
        for (int r = 0; r <= 2; ++r) {
            f.TxtSupeP(r)->setText(masses[r][0]);
            f.TxtLongP(r)->setText(masses[r][1]);
            f.TxtSingP(r)->setText(masses[r][2]);
        }
        // Index 4 is the non-uniform soil, the entry that takes its coefficient from the strata
        // filled in next.
        f.cmbSueloSismo->setListIndex(4);
        f.cmbSuelo(0)->setListIndex(0);
        f.txtEspesor(0)->setText("10");
        f.cmbSuelo(1)->setListIndex(3);
        f.txtEspesor(1)->setText("20");
        f.UCOK2_Click();
        f.UCOK1_Click();
        f.CmdCalcular_Click();
        ASSERT_TRUE(f.grabado());
        ASSERT_EQ(f.txtSismoC->text(), "1.67");
        // The comparisons below would also pass between two empty tables, so the stored element
        // must have both filled.
        ASSERT_FALSE(f.RichTextBox2->text().isEmpty());
        ASSERT_FALSE(f.RichTextBox3->text().isEmpty());
        // Kept in memory because the runs that press the main button overwrite the files; each
        // comparison must start from the same stored element.
        data = readBytes(inProject("Acciones.~CK"));
        listing = readBytes(inProject("Acciones.lCK"));
    }
    auto stored = [&]() -> platform::Form& {
        // The open forms are dropped first, so that window() loads the files written here and does
        // not return a form with the previous edit. References from an earlier call must not be
        // used afterwards.
        platform::Forms::reset();
        writeBytes(inProject("Acciones.~CK"), data);
        writeBytes(inProject("Acciones.lCK"), listing);
        return window();
    };
    auto fresh = [&]() -> platform::Form& {
        platform::Forms::reset();
        // With both files gone the window opens with its defaults, so nothing of the stored
        // element can leak into the typed one.
        QFile::remove(inProject("Acciones.~CK"));
        QFile::remove(inProject("Acciones.lCK"));
        return window();
    };
    auto tables = [](platform::Form& f) {
        return QStringList{acc(f).RichTextBox2->text(), acc(f).RichTextBox3->text()};
    };
    // What the window shows right after the edit, and what it shows, lists
    // and stores after "CONVERTIR".
    const testsupport::TypedFresh shownAfterTheEdit{stored, fresh, typedInputs(), closeMasses, tables};
    const testsupport::TypedFresh savedByTheMainButton{
        stored, fresh, typedInputs(),
        [](platform::Form& f) {
            // Typing the seismic tick opens the panel, and it is closed before the main handler
            // runs, as a user would have to do.
            closeMasses(f);
            acc(f).CmdCalcular_Click();
        },
        [&](platform::Form& f) { return tables(f) + lines(readBytes(inProject("Acciones.lCK"))); }};

    auto text = [](const char* box, const char* value) {
        // Captured by value because the returned function runs after text() has ended. The two
        // pointers stay valid as the rows pass string literals.
        return [=](platform::Form& f) {
            static_cast<platform::TextBox&>(f.control(QString::fromLatin1(box))).setText(QString::fromLatin1(value));
        };
    };
    auto pick = [](const char* combo, int index) {
        return [=](platform::Form& f) {
            static_cast<platform::ComboBox&>(f.control(QString::fromLatin1(combo))).setListIndex(index);
        };
    };
    const testsupport::FollowRow rows[] = {
        {"snow zone", pick("cmbNieve", 4)},
        {"altitude", text("txtNieve", "1250")},
        {"wind zone", pick("cmbZonEol", 2)},
        {"roughness", pick("cmbEntorno", 0)},
        {"height box", text("txtAlt", "9.50")},
        {"width", text("txtAnch", "4")},
        {"width of a masonry building",
         [](platform::Form& f) {
             // The structure is picked before the width here, while typedInputs() types the width
             // first; the results must agree in either order.
             acc(f).cmbEstruct->setListIndex(2);
             acc(f).txtAnch->setText("4");
         }},
        {"length", text("txtLong", "8")},
        {"ab/g", text("TextAb", "0.30")},
        {"K", text("txtSismoK", "1.30")},
        {"importance", pick("cmbImportSismo", 0)},
        {"structure", pick("cmbEstruct", 2)},
        {"wall dimension", text("txtPant1", "9")},
        {"partitioning", pick("cmbCompart", 0)},
        {"ductility", pick("cmbDuct", 3)},
        {"a storey's surface", [](platform::Form& f) { acc(f).TxtSupeP(1)->setText("500"); }},
        {"an enclosure length", [](platform::Form& f) { acc(f).TxtLongP(0)->setText("20"); }},
        {"concentrated loads", [](platform::Form& f) { acc(f).TxtSingP(1)->setText("60"); }},
        {"a stratum's thickness", [](platform::Form& f) { acc(f).txtEspesor(0)->setText("4"); }},
        {"a stratum's soil", [](platform::Form& f) { acc(f).cmbSuelo(0)->setListIndex(2); }},
        {"a third stratum",
         [](platform::Form& f) {
             frmAccio& a = acc(f);
             // The count is raised first and then the new stratum filled. The depths still add up
             // to 30 m: 10 + 8 + 12.
             a.txtEstratos->setText("3");
             a.txtEspesor(1)->setText("8");
             a.cmbSuelo(2)->setListIndex(1);
             a.txtEspesor(2)->setText("12");
         }},
        {"strata closed with Aceptar",
         [](platform::Form& f) {
             // The soil and thickness are changed without leaving the panel, and then accepted
             // through the button's own click. The depth falls to 15 m.
             frmAccio& a = acc(f);
             a.cmbSuelo(1)->setListIndex(2);
             a.txtEspesor(1)->setText("5");
             a.UCOK1->click();
         }},
        {"a uniform soil", pick("cmbSueloSismo", 2)},
        {"a uniform soil, then the strata accepted",
         [](platform::Form& f) {
             acc(f).cmbSueloSismo->setListIndex(0);
             acc(f).UCOK1->click();
         }},
        {"leaving No uniforme and coming back",
         [](platform::Form& f) {
             // The soil ends on the entry it started from, so what passing through a uniform soil
             // leaves in the strata is what gets compared.
             acc(f).cmbSueloSismo->setListIndex(1);
             acc(f).cmbSueloSismo->setListIndex(4);
         }},
    };
    // Each edit is tried twice, since a result can be right once saved and reloaded and yet be
    // stale on screen just after the edit.
    for (const testsupport::FollowRow& row : rows) {
        testsupport::expectFollowsLikeTypedFresh(shownAfterTheEdit, row);
        testsupport::expectFollowsLikeTypedFresh(savedByTheMainButton, row);
    }
    // The edits gave no message: each is told once, by the main button.
    EXPECT_TRUE(ui.prompts().empty());
}

} // namespace
} // namespace acciones_test
