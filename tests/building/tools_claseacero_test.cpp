// The steel section class tool as a window, opened as a steel window's class
// button does: the table of a series for two grades, the project's grade,
// the sizes of each series, an unsupported series and no grade at all.
#include "DatosGenFixture.h"

#include "building/tools/frmClaseAcero.h"
#include "platform/forms/DoEvents.h"
#include "support/run_Scratch.h"

namespace datosgen_test {
namespace {

using building::tools::AbreClaseAcero;
using building::tools::frmClaseAcero;
using platform::Forms;

class ClaseAceroTest : public DatosGenTest {
protected:
    // Opens the tool as a steel window does and returns the rows of its
    // table (heading lines excluded) as it was shown.
    QStringList abre(int acero, const QString& perfil)
    {
        QStringList filas;
        ui.expectModal(QStringLiteral("frmClaseAcero"), [&filas](platform::Form& form) {
            filas = static_cast<frmClaseAcero&>(form).RichTextBox1->text().split(QStringLiteral("\r\n"));
            form.unload();
        });
        EXPECT_TRUE(AbreClaseAcero(acero, perfil));
        ui.verify();
        return filas.mid(3);
    }
    static QString fila(const QStringList& filas, const QString& etiqueta)
    {
        for (const QString& f : filas)
            if (f.startsWith(etiqueta + QLatin1Char('\t')))
                return f;
        return {};
    }
};

TEST_F(ClaseAceroTest, TableOfASeriesForTwoGrades)
{
    platform::ResetDoEventsCount();
    const QStringList s235 = abre(4, QStringLiteral("IPE"));
    ASSERT_EQ(s235.size(), 18);
    EXPECT_GE(platform::DoEventsCount(), 18);   // the window repaints once per size
    EXPECT_EQ(s235.first(), QStringLiteral("IPE- 80\t80\t46\t3.8\t5.2\tClase  1\tClase  1"));
    EXPECT_EQ(s235.last(), QStringLiteral("IPE- 600\t600\t220\t12.0\t19.0\tClase  1\tClase  4"));
    EXPECT_EQ(fila(s235, QStringLiteral("IPE- 200")), QStringLiteral("IPE- 200\t200\t100\t5.6\t8.5\tClase  1\tClase  1"));

    // S 355: the limits shrink by 0.8165, lambda 29.6 passes 26.94 but not 31.03.
    const QStringList s355 = abre(6, QStringLiteral("IPE"));
    ASSERT_EQ(s355.size(), 18);
    EXPECT_EQ(fila(s355, QStringLiteral("IPE- 200")), QStringLiteral("IPE- 200\t200\t100\t5.6\t8.5\tClase  1\tClase  2"));
    EXPECT_EQ(s355.last(), s235.last());
    // A52 has the same yield strength as S 355.
    EXPECT_EQ(abre(3, QStringLiteral("IPE")), s355);
}

TEST_F(ClaseAceroTest, HeadingAndTheProjectGrade)
{
    QString tabla;
    ui.expectModal(QStringLiteral("frmClaseAcero"), [&tabla](platform::Form& form) {
        tabla = static_cast<frmClaseAcero&>(form).RichTextBox1->text();
        form.unload();
    });
    core::Datos.TipoAceroLam = 5;   // S 355
    AbreClaseAcero(0, QStringLiteral("IPE"));
    ui.verify();
    const QStringList lineas = tabla.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lineas[0], QStringLiteral("M1274\tM1275\tM1276\tM1277\tM1277\tM1278\tM1278"));
    EXPECT_EQ(lineas[1], QStringLiteral("      \t (mm) \t (mm) \tM1279\tM1280\tM1281\tM1282"));
    EXPECT_EQ(lineas[2], QString(112, u'-'));
    EXPECT_EQ(lineas.mid(3), abre(6, QStringLiteral("IPE")));

    core::Datos.TipoAceroLam = 3;   // S 235, the next time the tool computes
    EXPECT_EQ(abre(0, QStringLiteral("IPE")), abre(4, QStringLiteral("IPE")));
}

TEST_F(ClaseAceroTest, EverySizeOfEverySeries)
{
    const QStringList series = {"UPN", "IPN", "IPE", "HEA", "HEB", "HEM"};
    const QStringList tamanos[] = {
        QString("80 100 120 140 160 180 200 220 240 260 280 300 320 350 380 400").split(' '),
        QString("80 100 120 140 160 180 200 220 240 260 280 300 320 340 360 380 400 450 500 550 600").split(' '),
        QString("80 100 120 140 160 180 200 220 240 270 300 330 360 400 450 500 550 600").split(' '),
        QString("100 120 140 160 180 200 220 240 260 280 300 320 340 360 400 450 500 550 600 650 700 800 900 1000")
            .split(' '),
    };
    frmClaseAcero& f = Forms::get<frmClaseAcero>();
    for (int i = 0; i < 6; ++i) {
        QStringList lista;
        for (int k = 0; k < f.CmbTam(i)->listCount(); ++k)
            lista << f.CmbTam(i)->list(k);
        EXPECT_EQ(lista, tamanos[std::min(i, 3)]) << series[i].toStdString();
        EXPECT_FALSE(f.CmbTam(i)->visible());
    }
    f.CmbAcero->setListIndex(5);
    const int filas[] = {16, 21, 18, 24, 24, 24};
    for (int i = 0; i < 6; ++i) {
        f.CmbPerfil->setListIndex(i);   // recomputes the whole table for that series
        const QStringList t = f.RichTextBox1->text().split(QStringLiteral("\r\n")).mid(3);
        ASSERT_EQ(t.size(), filas[i]) << series[i].toStdString();
        EXPECT_TRUE(t.first().startsWith(series[i] + QStringLiteral("- ")));
        EXPECT_EQ(f.UCPerfil1->Tamano(), tamanos[std::min(i, 3)].last());   // left at the last size
    }
    // The label carries the section's real depth.
    EXPECT_EQ(fila(f.RichTextBox1->text().split(QStringLiteral("\r\n")), QStringLiteral("HEM- 220")).left(12),
              QStringLiteral("HEM- 220\t220"));
}

TEST_F(ClaseAceroTest, UnsupportedSeriesAndNoGrade)
{
    ui.expectMsg(QStringLiteral("Sección no soportada"), platform::MsgStyle::OkOnly);
    EXPECT_FALSE(AbreClaseAcero(4, QStringLiteral("otro")));
    ui.verify();   // no modal window: the tool was not shown
    EXPECT_FALSE(Forms::instance<frmClaseAcero>().isLoaded());

    // The table is of the selector's series: another size keeps it, another
    // series picked in the selector leaves none until it is computed again,
    // and a typed section cannot be computed.
    frmClaseAcero& f = Forms::get<frmClaseAcero>();
    f.CmbAcero->setListIndex(1);
    const QString tabla = f.RichTextBox1->text();
    ASSERT_FALSE(tabla.isEmpty());
    f.UCPerfil1->setTamano(QStringLiteral("200"));
    EXPECT_EQ(f.RichTextBox1->text(), tabla);
    ASSERT_EQ(f.UCPerfil1->Perfil(), "IPE");
    f.UCPerfil1->setPerfil(QStringLiteral("HEA"));
    EXPECT_EQ(f.RichTextBox1->text(), QString());
    f.CmdCalcular->click();
    EXPECT_EQ(f.RichTextBox1->text().count(QStringLiteral("HEA-")), 24);
    f.UCPerfil1->setPerfil(QStringLiteral("otro"));
    EXPECT_EQ(f.RichTextBox1->text(), QString());
    ui.expectMsg(QStringLiteral("Sección no soportada"), platform::MsgStyle::OkOnly);
    f.CmdCalcular->click();
    ui.verify();
    EXPECT_EQ(f.RichTextBox1->text(), QString());

    // No grade, or a project grade without a yield strength: an empty table.
    f.CmbPerfil->setListIndex(4);
    f.CmbAcero->setListIndex(-1);
    EXPECT_EQ(f.RichTextBox1->text(), QString());
    core::Datos.TipoAceroLam = 9;
    f.CmbAcero->setListIndex(0);
    EXPECT_EQ(f.RichTextBox1->text(), QString());
    EXPECT_EQ(ui.prompts().size(), 2u);   // the two scripted ones only
}

TEST_F(ClaseAceroTest, LooksRight)
{
    ui.expectModal(QStringLiteral("frmClaseAcero"), [](platform::Form& form) {
        const QImage picture = form.window()->grab().toImage();
        EXPECT_LE(picture.width(), 1024);
        EXPECT_LE(picture.height(), 768);
        EXPECT_TRUE(picture.save(testsupport::lookFile(QStringLiteral("frmClaseAcero.png"))));
        form.unload();
    });
    AbreClaseAcero(6, QStringLiteral("HEB"));
}

} // namespace
} // namespace datosgen_test
