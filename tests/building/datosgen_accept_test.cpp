// Accepting the building data: DATOS.~CE and the listing Datos.lCE, the
// converter's path through a hidden window, stored values the window cannot
// show, failed writes and the capture after saving.
#include "DatosGenFixture.h"

#include "core/Subrut.h"
#include "core/elementfiles/ElementOps.h"
#include "platform/files/ReadFile.h"
#include "platform/text/TextFile.h"


namespace datosgen_test {
namespace {

// One expected line of the listing: a line code and up to two texts, the three arguments that
// core::LineaRtf takes.
struct Linea {
    const char* codigo;
    QString texto, texto2;
};

// Renders the expected entries with core::LineaRtf, so the tests compare finished RTF lines with
// those of the file. An error inside LineaRtf itself would therefore not show up here.
QStringList lineas(const std::vector<Linea>& l)
{
    QStringList out;
    for (const Linea& x : l)
        out << core::LineaRtf(QString::fromLatin1(x.codigo), x.texto, x.texto2);
    return out;
}

TEST_F(DatosGenTest, AcceptWritesTheBuildingDataAndTheirListing)
{
    DatosGen& w = window();
    // Loads are typed per square metre in the project's units and stored a thousand times smaller:
    // the 250 typed here must reach the file as 0.25.
    w.TxtSobrP(1)->setText(QStringLiteral("250"));
    w.Aceptar_Click();

    EXPECT_TRUE(w.Grabado);
    EXPECT_FALSE(w.isLoaded());
    const QStringList datos = platform::readTextLines(inProject(QStringLiteral("DATOS.~CE")));
    ASSERT_FALSE(datos.isEmpty());
    EXPECT_EQ(datos.first(), QStringLiteral("\"Vericasta 3\",3.5"));
    // The expectation is the fixture's building with only the edited load changed, so a field that
    // another box alters on its way through the window makes the comparison of the records fail.
    DatosObra esperado = edificio();
    esperado.datos.SobrUsoP[1] = 0.25f;
    EXPECT_FLOAT_EQ(written().datos.VersionDatos, 3.5f);
    EXPECT_EQ(registros(written()), registros(esperado));

    // The unit labels are read from mRtf only after RtfIni has been called for the unit system in
    // question; the next test does the same with system 0.
    core::RtfIni(1);
    const QString U = core::mRtf.RtfUnidCargaSup;
    const QString T = core::mRtf.RtfUnidTension;
    // The whole listing in its exact order. The edited load is the third figure of "M260 1". The
    // M887 total is the sum of the six layers before it, 100 + 10 + 5 + 70 + 15 + 0 = 200, and the
    // unnamed sixth layer is still listed. Braces in a layer name must arrive escaped, since a
    // bare brace opens or closes a group in RTF. "M89030" is message 890 followed directly by the
    // 30 days.
    const QStringList esperadas = lineas({
        {"Cabe", {}, {}},
        {"Tit1", "M145", {}},
        {"Tit2", "M252", {}},
        {"Tit3", "M48", {}},
        {"Tex1", "M253", "M254"},
        {"Tex1", "M256", "2"},
        {"Tex1", "M257", "1"},
        {"Tit3", "M258", {}},
        {"Tex1", "M259", "250 / 100 / 100 / 80  " + U + " / G"},
        {"Tex1", "M260 1", "300 / 150 / 250 / 100  " + U + " / A /  3.20 m."},
        {"Tex1", "M261", "300 / 150 / 300 / 100  " + U + " / C /  3.00 m."},
        {"Tex1", "M3-1", "350 / 200 / 400 / 0  " + U + " / E /  2.80 m."},
        {"Tit3", "M886", {}},
        {"Tex1", "Ladrillo \\{macizo\\}", "100  " + U},
        {"Tex1", QString::fromUtf8("Cámara"), "10  " + U},
        {"Tex1", "Aislante", "5  " + U},
        {"Tex1", QString::fromUtf8("Tabicón"), "70  " + U},
        {"Tex1", "Yeso", "15  " + U},
        {"Tex1", "", "0  " + U},
        {"Tex1", "M887", "200  " + U},
        {"Tit3", "M888", {}},
        {"Tex1", "M889", "M89030"},
        {"Tex1", "M891", "M89090"},
        {"Tex1", "M892", "M890180"},
        {"Tex1", "M893", "M890365"},
        {"Tit3", "M894", {}},
        {"Tex1", "M895", "80 %"},
        {"Tex1", "M896", "40 %"},
        {"Tit3", "M262", {}},
        {"Tex1", "M263", "2.50 " + T},
        {"Tit3", "M264", {}},
        {"Tex1", "M265", "HA-25"},
        {"Tex1", "M266", "B-500-S"},
        {"Tex1", "M267", "Normal"},
        {"Tit3", "M268", {}},
        {"Tex1", "M266", "S 275"},
        {"Tex1", "M269", "1.33"},
        {"Tex1", "M270", "1.50"},
        {"Tit3", "M271", {}},
        {"Tex1", "M274", "40 " + T},
        {"Tex1", "M1089", "2.50"},
        {"Tex1", "M884", "1800 kg/m3"},
        {"Tex1", "M1269", "II"},
        {"Tex1", "M1270", " C"},
        {"FinD", {}, {}},
    });
    EXPECT_EQ(platform::readTextLines(inProject(QStringLiteral("Datos.lCE"))), esperadas);
}

TEST_F(DatosGenTest, ListingFollowsTheProjectUnitsAndNamesOneStorey)
{
    // The units and the storey counts are set before the window is created, so that it loads with
    // them.
    core::Units.SistUnidades = 0;
    core::Storeys.NumPlantas = 1;
    core::Storeys.NumSotanos = 0;
    DatosGen& w = window();
    w.Aceptar_Click();
    ASSERT_TRUE(w.Grabado);
    const QStringList l = platform::readTextLines(inProject(QStringLiteral("Datos.lCE")));
    core::RtfIni(0);
    const QString U = core::mRtf.RtfUnidCargaSup;
    // The same stored loads in the other unit system: a roof load listed as 250 under system 1
    // reads 2.50 here, a factor of 100. The ground pressure goes from 2.50 to 0.25, a factor of
    // 10.
    EXPECT_TRUE(l.contains(core::LineaRtf("Tex1", "M259", "2.50 / 1.00 / 1.00 / 0.80  " + U + " / G")));
    EXPECT_TRUE(l.contains(core::LineaRtf("Tex1", "M261", "3.00 / 1.50 / 2.00 / 1.00  " + U + " / A /  3.20 m.")));
    EXPECT_TRUE(l.contains(core::LineaRtf("Tex1", "M263", "0.25 " + core::mRtf.RtfUnidTension)));
    // With a single storey there are only the roof slab (M259) and the ground slab (M261), so no
    // intermediate slab line may appear.
    EXPECT_FALSE(l.join(QString()).contains(QStringLiteral("M260")));
    EXPECT_EQ(l.first(), core::LineaRtf("Cabe", {}, {}));
    EXPECT_EQ(l.last(), QStringLiteral("}"));

    // Listing again replaces the file.
    window().Aceptar_Click();
    // The data are unchanged, so the number of lines must be too; appending to the old file would
    // double it.
    EXPECT_EQ(platform::readTextLines(inProject(QStringLiteral("Datos.lCE"))).size(), l.size());
}

TEST_F(DatosGenTest, HiddenWindowTakesTheNewProjectsDataAfterASwitch)
{
    // An element window reads a use letter by name: the window loads hidden.
    platform::Form* f = platform::Forms::instance(QStringLiteral("DATOSGEN"));
    ASSERT_NE(f, nullptr);
    // Looking up a control by name is enough to load the window, and it must do so without showing
    // it.
    EXPECT_EQ(f->control(QStringLiteral("TxtCUsoP"), 2).get(QStringLiteral("Text")), QStringLiteral("C"));
    EXPECT_FALSE(f->isVisible());

    // The user opens project B.
    QTemporaryDir otra;
    core::Obra.RutaObra = otra.path();
    // Project B differs from the first one in its storey counts, loads, use, height and ground
    // pressure, so values left over in the boxes from the first project would be noticed in B's
    // file.
    DatosObra b = edificio();
    b.NumPlantas = 3;
    b.NumSotanos = 0;
    b.datos.PesoPropP[3] = 0.45f;
    b.datos.CatUsoP[3] = QStringLiteral("D");
    b.datos.AltPlanta[2] = 4.5f;
    b.datos.TensAdmTerreno = 30;
    b.comparte();

    // The converter's call on the hidden instance writes B's data into B.
    platform::Forms::instance<DatosGen>().Aceptar_Click();
    DatosObra d;
    ASSERT_TRUE(core::LeeDatos(platform::readFileBytes(QDir(otra.path()).filePath(QStringLiteral("DATOS.~CE"))), d));
    EXPECT_EQ(registros(d), registros(b));
    // The first project's folder must stay without a data file: the accept has to follow the
    // current project path, not the one in force when the window was loaded.
    EXPECT_FALSE(QFile::exists(inProject(QStringLiteral("DATOS.~CE"))));

    // Shown from the menu after a reader loaded it hidden: the data of the
    // moment, not those of the reader's project.
    EXPECT_EQ(f->control(QStringLiteral("TxtCUsoP"), 3).get(QStringLiteral("Text")), QStringLiteral("D"));
    // The shared data change while the window is already loaded but hidden, so show() has to fill
    // the boxes again for "F" to appear.
    core::Datos.CatUsoP[3] = QStringLiteral("F");
    f->show();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->control(QStringLiteral("TxtCUsoP"), 3).get(QStringLiteral("Text")), QStringLiteral("F"));
    f->hide();

    // Readers that go through DatosGenAlDia see the data of the moment too.
    core::Obra.RutaObra = project.path();
    edificio().comparte();
    // The storey list starts at one storey, so index 1 stands for the building's two storeys.
    EXPECT_EQ(building::DatosGenAlDia().cmbGeom(0)->listIndex(), 1);
    EXPECT_EQ(building::DatosGenAlDia().TxtCUsoP(2)->text(), QStringLiteral("C"));
}

TEST_F(DatosGenTest, StoredValuesTheWindowCannotShowSurviveAnAccept)
{
    // More storeys and basements than the lists offer. Weights and heights differ from index to
    // index, so a value written back to the wrong storey is caught.
    DatosObra obraRara = edificio();
    obraRara.NumPlantas = 18;
    obraRara.NumSotanos = 5;
    BuildingData& raro = obraRara.datos;
    for (int i = 0; i <= 18; ++i) {
        raro.PesoPropP[i] = float((200 + 10 * i) / 1000.0);
        raro.CatUsoP[i] = QStringLiteral("B");
    }
    for (int j = 1; j <= 5; ++j)
        raro.SobrUsoS[j] = float((500 + 100 * j) / 1000.0);
    // 18 storeys and 5 basements take 23 height bands, 0 to 22.
    for (int b = 0; b <= 22; ++b)
        raro.AltPlanta[b] = float((300 + 5 * b) / 100.0);
    raro.TipoAceroLam = 6;    // "S 450": not in this window's list
    raro.ClaseResMadera = 25;
    raro.ClaseServMadera = 0;  // none chosen
    raro.CatEjecFab = 7;
    raro.NivelControl = -3;
    platform::writeFileAtomically(inProject(QStringLiteral("DATOS.~CE")), core::BytesDatos(obraRara));
    QString fichero = QStringLiteral("datos.~ce"), modo = QStringLiteral("L"), texto;
    core::LeeGrabaObra(fichero, modo, texto);
    // A text of "No" means the file was not read; the test stops there, because the window would
    // otherwise be checked against other data.
    ASSERT_NE(texto, QStringLiteral("No"));

    DatosGen& w = window();
    // The lists stop at their last entries, index 15 for 16 storeys and index 4 for 4 basements,
    // while the stored counts remain 18 and 5.
    EXPECT_EQ(w.cmbGeom(0)->listIndex(), 15);
    EXPECT_EQ(w.cmbGeom(1)->listIndex(), 4);
    EXPECT_EQ(w.CmbAcP->listIndex(), -1);
    // The window shows 16 storeys, so box 16 is the first basement, but its height comes from band
    // 18 of the data: (300 + 5 * 18) / 100 = 3.90.
    EXPECT_EQ(w.TxCot(16)->text(), QStringLiteral("3.90"));   // the first basement band is band 18
    w.Aceptar_Click();
    ASSERT_TRUE(w.Grabado);
    DatosObra d = written();
    EXPECT_EQ(registros(d), registros(obraRara));

    // Counts chosen by the user are taken as they are.
    DatosGen& w2 = window();
    // A count the user picks replaces the stored one, index 3 giving 4 storeys. The steel type,
    // which nobody touched, must still come through as 6.
    w2.cmbGeom(0)->setListIndex(3);
    w2.cmbGeom(1)->setListIndex(0);
    w2.Aceptar_Click();
    d = written();
    EXPECT_EQ(d.NumPlantas, 4);
    EXPECT_EQ(d.NumSotanos, 0);
    EXPECT_EQ(d.datos.TipoAceroLam, 6);
}

TEST_F(DatosGenTest, AConcreteGradeOutOfRangeIsReportedAndKept)
{
    core::Datos.TipoHormigon = 9;
    // The message is announced before the window is created, so one raised while the boxes are
    // being filled is already expected.
    ui.expectMsg(QStringLiteral("M166"), platform::MsgStyle::Critical).title(QStringLiteral("M165"));
    DatosGen& w = window();
    EXPECT_EQ(w.CmbHorm->listIndex(), -1);
    EXPECT_FLOAT_EQ(building::CalcHorm.Fck, 0.0f);
    w.Aceptar_Click();
    EXPECT_EQ(written().datos.TipoHormigon, 9);
}

// Index 0 is a real choice and must not be confused with -1, where nothing is selected and the
// stored value stays. The two timber classes are stored counting from 1, the other lists from 0.
TEST_F(DatosGenTest, TheFirstEntryOfEachListIsStoredOverAnotherValue)
{
    DatosGen& w = window();
    struct Case {
        platform::ComboBox* list;
        std::int16_t BuildingData::*field;
        int stored;   // what entry 0 stores
    };
    const Case cases[] = {
        {w.CmbHorm.get(), &BuildingData::TipoHormigon, 0},   {w.CmbAcero.get(), &BuildingData::TipoArmadura, 0},
        {w.cmbControl.get(), &BuildingData::NivelControl, 0}, {w.CmbAcP.get(), &BuildingData::TipoAceroLam, 0},
        {w.CmbResis.get(), &BuildingData::ClaseResMadera, 1}, {w.CmbServi.get(), &BuildingData::ClaseServMadera, 1},
        {w.cmbCatControl.get(), &BuildingData::CatControlFab, 0}, {w.CmbCatEjec.get(), &BuildingData::CatEjecFab, 0},
    };
    for (const Case& c : cases) {
        // The fixture's value has to differ from what entry 0 stores; otherwise the test would
        // pass even if the choice were never written.
        ASSERT_NE(edificio().datos.*c.field, c.stored) << c.list->name().toStdString();
        c.list->setListIndex(0);
    }
    w.Aceptar_Click();
    ASSERT_TRUE(w.Grabado);
    const DatosObra now = written();
    for (const Case& c : cases)
        EXPECT_EQ(now.datos.*c.field, c.stored) << c.list->name().toStdString();
}

TEST_F(DatosGenTest, AFailedWriteKeepsTheWindowOpenWithTheEntries)
{
    platform::writeFileAtomically(inProject(QStringLiteral("DATOS.~CE")), QByteArrayLiteral("old"));
    // The hook makes only the data file fail. It stays in force until it is replaced, which is why
    // the test clears it before the last attempt.
    platform::setWriteFailureHook([](const QString& path) { return path.endsWith(QLatin1String("DATOS.~CE")); });
    ui.expectMsgMatching([](const QString& t) { return t.startsWith(QStringLiteral("M160\rM161\r")); })
        .style(platform::MsgStyle::Critical)
        .title(QStringLiteral("M34"));
    DatosGen& w = window();
    w.show();
    w.TxtPProP(1)->setText(QStringLiteral("333"));
    w.Aceptar->click();
    ui.verify();
    EXPECT_FALSE(w.Grabado);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.TxtPProP(1)->text(), QStringLiteral("333"));
    // The failed write must leave the previous file whole, and the listing, which comes after the
    // data, must not be written at all.
    EXPECT_EQ(platform::readFileBytes(inProject(QStringLiteral("DATOS.~CE"))), QByteArrayLiteral("old"));
    EXPECT_FALSE(QFile::exists(inProject(QStringLiteral("Datos.lCE"))));

    // The listing fails after the data were saved: reported, window kept.
    platform::setWriteFailureHook([](const QString& path) { return path.endsWith(QLatin1String("Datos.lCE")); });
    // Now the data file goes through and only the listing fails. The window stays open with
    // Grabado false, although the 333 typed is already on disk as 0.333.
    ui.expectMsgMatching([](const QString& t) { return t.startsWith(QStringLiteral("M160\rM161\r\rM32")); })
        .style(platform::MsgStyle::Critical)
        .title(QStringLiteral("M34"));
    w.Aceptar->click();
    ui.verify();
    EXPECT_FALSE(w.Grabado);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FLOAT_EQ(written().datos.PesoPropP[1], 0.333f);

    platform::setWriteFailureHook({});
    w.Aceptar->click();
    EXPECT_TRUE(w.Grabado);
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(DatosGenTest, CaptureAfterSavingWhenAskedFor)
{
    QStringList capturas;
    // The hook refers to local variables of this test, so it has to be removed before they go out
    // of scope.
    core::SetCaptureHook([&](const QString& base, platform::Form& form) {
        // The data are saved and the window still open when it is captured.
        EXPECT_TRUE(QFile::exists(inProject(QStringLiteral("Datos.lCE"))));
        EXPECT_TRUE(form.isLoaded());
        capturas << base + QLatin1Char(' ') + form.name();
    });
    // Without the setting, an accept must not capture anything.
    window().Aceptar_Click();
    EXPECT_TRUE(capturas.isEmpty());

    platform::writeSetting(platform::setting::CapturaPantallas, QStringLiteral("Si"));
    DatosGen& w = window();
    w.Aceptar_Click();
    EXPECT_TRUE(w.Grabado);
    // The hook receives the project path followed by "datos" as its base; the space and the form's
    // name are added by the lambda above.
    EXPECT_EQ(capturas, QStringList{core::ConBarra(project.path()) + QStringLiteral("datos DatosGen")});
    core::SetCaptureHook({});
}

} // namespace
} // namespace datosgen_test
