// The actions window driven as a user would: a new project's defaults, the
// main button's files, snow and wind with their failures, another title,
// and the storey masses panel.
#include "AccionesFixture.h"

#include "building/actions/ZonasMapa.h"
#include "core/elementfiles/ElementMessages.h"
#include "platform/RunError.h"
#include "platform/rtf/RichTextEdit.h"
#include "support/language_support.h"

#include <QTextCursor>

namespace acciones_test {
namespace {

using platform::MsgStyle::Exclamation;

QString L(const char* code, const QString& text = {}, const QString& text2 = {})
{
    return core::LineaRtf(QString::fromLatin1(code), text, text2);
}

TEST_F(AccionesTest, ProjectWithoutActionsOpensWithTheDefaultsAndSavesThem)
{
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
    for (platform::Control* frame : {static_cast<platform::Control*>(f.UCNieve), static_cast<platform::Control*>(f.UCviento),
                                     static_cast<platform::Control*>(f.UCSismo)})
        EXPECT_FALSE(frame->enabled());
    EXPECT_EQ(f.txtSobrNieve->text(), "");
    EXPECT_EQ(f.RichTextBox2->text(), "");
    EXPECT_EQ(f.RichTextBox3->text(), "");
    EXPECT_FALSE(f.UCplantas->visible());
    EXPECT_TRUE(f.CmdCalcular->enabled());
    EXPECT_FLOAT_EQ(building::Acciones.AbG, 0.04f);
    EXPECT_FLOAT_EQ(building::Acciones.AltitudNieve, 200);
    EXPECT_FLOAT_EQ(building::Acciones.Entorno, 4);

    f.CmdCalcular->click();
    EXPECT_TRUE(f.grabado());
    const QStringList listing{L("Cabe"),           L("Tit2", "M48: Acciones"), L("Tit3", "M48"),
                              L("Tex1", "M256", "2"), L("Tex1", "M257", "1"),  L("Tit3", "M29"),
                              L("Tex1", "M84"),    L("FinD")};
    EXPECT_EQ(lines(readBytes(inProject("Acciones.lCK"))), listing);
    const QStringList data = lines(readBytes(inProject("Acciones.~CK")));
    ASSERT_EQ(data.size(), 61);   // the tag line and the 60 stored controls
    EXPECT_EQ(data.first(), "Vericasta 3\t3.50");
    EXPECT_EQ(data[1], "ChNieve [CheckBox]\t.Value\t0");
    EXPECT_EQ(data[9], "txtAlt [TextBox]\t.Text\t6.20");
    EXPECT_EQ(data.last(), "txtTitulo [TextBox]\t.Text\tAcciones");
    // Reloaded from the new files: a complete load now.
    EXPECT_EQ(f.txtAlt->text(), "6.20");
    f.unload();
    EXPECT_TRUE(window().cargaCompleta());
}

TEST_F(AccionesTest, SnowAndWindOnRefreshTheirResultsAndOnlyTheirSectionsAreListed)
{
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
    for (const auto& [altitude, load] : bands) {
        f.txtNieve->setText(QString::fromLatin1(altitude));
        f.CalNieve();
        EXPECT_EQ(f.txtSobrNieve->text(), load) << altitude;
    }

    f.cmbNieve->setListIndex(4);
    f.txtNieve->setText("450");
    f.txtAnch->setText("12");
    f.txtLong->setText("30");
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
    cursor.setPosition(3);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));

    const QStringList listing = lines(readBytes(inProject("Acciones.lCK")));
    ASSERT_EQ(listing.size(), 27);
    EXPECT_EQ(listing[5], L("Tit3", "M1046"));
    EXPECT_EQ(listing[6], L("Tex1", "M1047", "5 "));
    EXPECT_EQ(listing[7], L("Tex1", "M1048", "450M57"));
    EXPECT_EQ(listing[8], L("Tex1", "M1049", "M1303"));   // no load: listed as shown, without a unit
    EXPECT_EQ(listing[9], L("Tit3", "M1050"));
    EXPECT_EQ(listing[10], L("Tex1", "M1051", " A"));
    EXPECT_EQ(listing[13], L("Tex1", "M1054", "12.00M57"));
    EXPECT_EQ(listing[16], L("Tex1", "M1056", "0.71"));
    EXPECT_EQ(listing[22], L("Tit3", "M1058"));
    EXPECT_TRUE(listing[23].contains("M1140 x-x'\\par M990\\tab M991"));
    EXPECT_EQ(listing[24], L("Tit3", "M29"));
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
    putSnowTable(readBytes(language_support::sourceRoot() + QStringLiteral("/data/Nieve")));
    frmAccio& f = window();
    const QStringList capitals = building::acciones::LineasCapitales();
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
    const Case cases[] = {
        {"Avila", "1130", 3, 1.0, "1.1"},   {"Soria", "1090", 3, 0.9, "1.1"},
        {"Madrid", "660", 4, 0.6, ".6"},   {"Cuenca", "1010", 5, 1.0, "1.3"},
        {"Bilbao", "0", 1, 0.3, ".5"},     {"Segovia", "1000", 3, 0.7, "1.1"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(altitude(c.capital), c.altitude) << c.capital;
        f.txtNieve->setText(QString::fromLatin1(c.altitude));
        f.cmbNieve->setListIndex(c.zone - 1);
        f.CalNieve();
        EXPECT_EQ(f.txtSobrNieve->text(), c.shown) << c.capital;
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
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\"a\",\"b\",1,2,3\r\n"), snowTable({{{14, 7}, ""}}),
                                    snowTable({{{2, 3}, "mucha"}})}) {
        if (bytes.isEmpty())
            QFile::remove(snowPath());
        else
            putSnowTable(bytes);
        ui.expectMsg("M1933", Exclamation).title("M1046");
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_EQ(f.txtSobrNieve->text(), "");
        EXPECT_TRUE(f.grabado());
        EXPECT_FALSE(f.RichTextBox2->text().isEmpty());   // the other actions go on
    }
}

TEST_F(AccionesTest, NoZoneGivesAMessageAndNoResult)
{
    frmAccio& f = window();
    f.ChNieve->setValue(1);
    f.ChViento->setValue(1);
    f.CmdCalcular_Click();
    ASSERT_FALSE(f.RichTextBox2->text().isEmpty());
    f.cmbNieve->setListIndex(-1);
    f.cmbZonEol->setListIndex(-1);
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
    ASSERT_EQ(f.txtEsb->text(), "0.52");
    for (const char* width : {"0", "", "-4"}) {
        f.txtAnch->setText(QString::fromLatin1(width));
        f.CmdCalcular_Click();
        EXPECT_EQ(f.txtEsb->text(), "") << width;
        EXPECT_EQ(f.txtPres->text(), "");
        EXPECT_EQ(f.txtSuc->text(), "");
        EXPECT_EQ(f.txtEsby->text(), "0.52");
        const QStringList table = f.RichTextBox2->text().split("\r\n");
        ASSERT_GE(table.size(), 5);
        EXPECT_EQ(table[4], "M1935");
        const QStringList listing = lines(readBytes(inProject("Acciones.lCK")));
        EXPECT_EQ(listing[11], L("Tex1", "M1055", ""));
    }
}

TEST_F(AccionesTest, AnotherTitleWritesItsOwnFilesThenActionsIsLoadedAgain)
{
    frmAccio& f = window();
    f.txtAnch->setText("15");
    f.CmdCalcular_Click();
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
    EXPECT_EQ(f.txtAnch->text(), "15");

    // A title that names no file writes nothing.
    for (const char* title : {"a/b", "..", " "}) {
        f.txtTitulo->setText(QString::fromLatin1(title));
        ui.expectMsg(core::Msg(core::MsgTituloNoValido), Exclamation);
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_FALSE(f.grabado());
    }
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
    ui.expectMsg(QStringLiteral(u"M1918\r\nΩ"), Exclamation);
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_FALSE(f.grabado());
    EXPECT_EQ(readBytes(inProject("Acciones.lCK")), listing);
    EXPECT_EQ(readBytes(inProject("Acciones.~CK")), data);
    EXPECT_EQ(f.txtAnch->text(), QStringLiteral(u"20 Ω"));
}

TEST_F(AccionesTest, AListingThatCannotBeWrittenIsAMessageAndTheEntriesStay)
{
    // A folder where the listing should go: its write cannot succeed.
    ASSERT_TRUE(QDir(project.path()).mkdir(QStringLiteral("Acciones.lCK")));
    frmAccio& f = window();
    f.txtAnch->setText("20");
    ui.expectMsg(QStringLiteral("M1913 ") + inProject("Acciones.lCK") + QStringLiteral("\r\n")
                     + platform::errorDescription(75) + QStringLiteral(": en su lugar hay una carpeta"),
                 Exclamation);
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_FALSE(f.grabado());
    EXPECT_FALSE(QFile::exists(inProject("Acciones.~CK"))) << "no data without their listing";
    EXPECT_EQ(f.txtAnch->text(), "20");
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(AccionesTest, MassesPanelOfOneStorey)
{
    core::Storeys.NumPlantas = 1;
    core::Storeys.NumSotanos = 0;
    frmAccio& f = window();
    EXPECT_FALSE(f.UCplantas->visible());
    f.ChSismo->setValue(1);   // ticked by hand: the panel opens
    EXPECT_TRUE(f.UCplantas->visible());
    EXPECT_DOUBLE_EQ(f.UCplantas->height(), 2265);
    EXPECT_FALSE(f.Frm1->enabled());
    EXPECT_FALSE(f.Picture1->enabled());
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_EQ(f.LbCu->caption(), "Cubierta");
    EXPECT_EQ(f.lblPlanta(0)->caption(), "M2");
    EXPECT_TRUE(f.lblPlanta(0)->visible());
    EXPECT_FALSE(f.lblPlanta(1)->visible());
    EXPECT_FALSE(f.AsignaC(0)->visible());
    EXPECT_FALSE(f.AsignaC(1)->visible());
    EXPECT_TRUE(f.TxtSupeP(1)->visible());
    EXPECT_FALSE(f.TxtSupeS(0)->visible());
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
    f.CmdMasas_Click();
    EXPECT_DOUBLE_EQ(f.UCplantas->height(), 1110 + 330 * 7.5);
    const char* captions[] = {"M1 2", "M1 1", "M2", "M3 1", "M3 2"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(f.lblPlanta(k)->caption(), captions[k]) << k;
    EXPECT_FALSE(f.lblPlanta(5)->visible());
    EXPECT_TRUE(f.AsignaC(0)->visible());
    EXPECT_TRUE(f.AsignaC(1)->visible());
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
        f.UCOK_Click();
        f.CmdCalcular_Click();
        EXPECT_FALSE(f.UCplantas->visible());   // the reload after saving opens nothing
        f.unload();
    }
    frmAccio& f = window();
    EXPECT_EQ(f.ChSismo->value(), 1);
    EXPECT_TRUE(f.UCSismo->enabled());
    EXPECT_FALSE(f.UCplantas->visible());
    EXPECT_TRUE(f.Frm1->enabled());
}

} // namespace
} // namespace acciones_test
