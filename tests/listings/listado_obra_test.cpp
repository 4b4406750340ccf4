// The project listing without its window: which files are fragments, the
// mappings between file names and list texts, the list order, and the
// merge of fragments with the dropping of repeated type titles.
#include "listings/ListadoObra.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/rtf/MRtf.h"
#include "support/platform_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace listings;

struct ListadoObra : ::testing::Test {
    ListadoObra()
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::Msg.set(883, QStringLiteral("Descripción de la obra"));
        core::Msg.set(179, QStringLiteral("Datos generales"));
        core::RtfIni(0);
        core::TablaElementos();
    }
    ~ListadoObra() override
    {
        core::Tabla.reset();
        core::Msg.reset();
        core::mRtf.reset();
    }
};

TEST_F(ListadoObra, OnlyATitleWithLAndAnElementCodeIsAFragment)
{
    struct Case {
        const char* name;
        bool fragment;
    } cases[] = {
        {"V-1.lHJ", true},      {"Datos.lCE", true},  {"viga.lhj", true},    {"VIGA.LHJ", true},
        {"x.lZA", true},        {".lHJ", false},      {"a.l", false},        {"notas.log", false},
        {"x.lista", false},     {"x.lH", false},      {"x.lH1", false},      {"x.~HJ", false},
        {"listado.rtf", false}, {"V-1.lHJ.bak", false}, {"V-1.l-J", false},  {"lHJ", false},
        // The shape alone is not enough: the code must be an element type's.
        {"notas.LOG", false},   {"x.lXX", false},     {"Anejos.lDP", true},  {"Terreno.lcs", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EsFragmento(QString::fromLatin1(c.name)), c.fragment) << c.name;
}

TEST_F(ListadoObra, FolderListingKeepsFragmentFilesOnly)
{
    QTemporaryDir dir;
    for (const char* name : {"V-1.lHJ", "notas.log", "a.l", "x.lista", "Z-1.lZA", "V-1.~HJ", "listado.rtf"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(QStringLiteral("carpeta.lHJ"));
    EXPECT_EQ(FragmentosDeCarpeta(dir.path()), (QStringList{"V-1.lHJ", "Z-1.lZA"}));
}

TEST_F(ListadoObra, NamesMapToListTextsAndBack)
{
    struct Case {
        QString file, list, back, data, picture;
    } cases[] = {
        {"V-1.lHJ", "HJ: V-1", "V-1.lHJ", "V-1.~HJ", "V-1.bmp"},
        {"viga 2.lhj", "HJ: viga 2", "viga 2.lHJ", "viga 2.~HJ", "viga 2.bmp"},
        {"Descripcion.lCE", "CE: Descripción de la obra", "Descripcion.lCE", "Descripción de la obra.~CE",
         "Descripción de la obra.bmp"},
        {"Datos.lCE", "CE: Datos generales", "Datos.lCE", "Datos generales.~CE", "Datos generales.bmp"},
        // Only the exact titles are replaced.
        {"datos.lCE", "CE: datos", "datos.lCE", "datos.~CE", "datos.bmp"},
        {"Datos .lCE", "CE: Datos ", "Datos .lCE", "Datos .~CE", "Datos .bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(disk2lista(c.file), c.list);
        EXPECT_EQ(lista2disk(c.list), c.back);
        EXPECT_EQ(lista2diskC(c.list), c.data);
        EXPECT_EQ(lista2diskB(c.list), c.picture);
    }
}

TEST_F(ListadoObra, ListOrderIgnoresCaseAndIsTheSameEveryRun)
{
    QStringList l{"HJ: v-2", "CE: M179", "HJ: V-1", "HJ: v-1", "ZA: A", "CK: Acciones"};
    std::sort(l.begin(), l.end(), AntesEnLista);
    EXPECT_EQ(l, (QStringList{"CE: M179", "CK: Acciones", "HJ: V-1", "HJ: v-1", "HJ: v-2", "ZA: A"}));
}

TEST_F(ListadoObra, ProjectDataFilesAreRecognisedInAnyCase)
{
    EXPECT_TRUE(EsArchivoDeObra(QStringLiteral("DATOS.~CE")));
    EXPECT_TRUE(EsArchivoDeObra(QStringLiteral("descr.~ce")));
    EXPECT_FALSE(EsArchivoDeObra(QStringLiteral("Datos generales.~CE")));
    EXPECT_FALSE(EsArchivoDeObra(QStringLiteral("V-1.~HJ")));
}

TEST_F(ListadoObra, DateIsDayMonthYearFromTheClock)
{
    SetReloj([] { return QDate(2024, 3, 7); });
    EXPECT_EQ(FechaListado(), QStringLiteral("07-03-2024"));
    SetReloj({});
    EXPECT_EQ(FechaListado(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
}

// A fragment: header, type title, one body line naming it, and the end.
Fragmento frag(const char* code, const char* body)
{
    return {QString::fromLatin1(code),
            {QStringLiteral("{\\rtf1 header"), QStringLiteral("TITLE ") + QString::fromLatin1(code),
             QString::fromLatin1(body), QStringLiteral("}")}};
}

// The merged lines between the eight opening and the four closing lines.
QStringList body(const ComposicionListado& c)
{
    const QStringList all = c.termina();
    return all.mid(8, all.size() - 12);
}

TEST_F(ListadoObra, RepeatedTypeTitlesAreDroppedOnlyAfterTheSameCode)
{
    const QString p3 = QStringLiteral("\\par\\par\\par");
    struct Case {
        const char* what;
        std::vector<Fragmento> merged;
        QStringList expected;
    } cases[] = {
        {"two beams", {frag("HJ", "a"), frag("HJ", "b")}, {"TITLE HJ", "a", p3, "b", p3}},
        {"another code between", {frag("HJ", "a"), frag("ZA", "z"), frag("HJ", "b")},
         {"TITLE HJ", "a", p3, "TITLE ZA", "z", p3, "TITLE HJ", "b", p3}},
        {"first always titled", {frag("CE", "d")}, {"TITLE CE", "d", p3}},
        {"codes compared exactly", {frag("HJ", "a"), frag("hj", "b")}, {"TITLE HJ", "a", p3, "TITLE hj", "b", p3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComposicionListado listado(QStringLiteral("01-02-2003"));
        for (const Fragmento& f : c.merged)
            listado.anade(f);
        EXPECT_EQ(body(listado), c.expected);
    }
}

TEST_F(ListadoObra, OnlyALineThatIsExactlyABraceIsLeftOut)
{
    ComposicionListado listado(QStringLiteral("01-02-2003"));
    listado.anade({QStringLiteral("HJ"),
                   {QStringLiteral("{\\rtf1"), QStringLiteral("T"), QStringLiteral("} "), QStringLiteral("}"),
                    QStringLiteral(" }"), QStringLiteral("x}"), QStringLiteral("}")}});
    EXPECT_EQ(body(listado), (QStringList{"T", "} ", " }", "x}", "\\par\\par\\par"}));
}

TEST_F(ListadoObra, NothingMergedGivesTheOpeningAndClosingLinesOnly)
{
    const QStringList lines = ComposicionListado(QStringLiteral("31-12-2024")).termina();
    const QString rights = core::LineaRtf(QStringLiteral("Tit1"), QStringLiteral("Vericasta 3.50   ") + QChar(0x00A9)
                                                                        + QStringLiteral(" Todos los derechos reservados"),
                                          {});
    EXPECT_EQ(lines, (QStringList{
                         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 "
                         "Arial;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}{\\colortbl ;\\red0\\green0\\blue255;\\red0"
                         "\\green128\\blue0;\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700",
                         "\\f0\\b\\cf1\\fs28 Vericasta 3.50   \\'a9 Todos los derechos reservados\\par\\par",
                         "\\f0\\b\\cf3\\fs20 M239\\par",
                         "\\f0\\b\\cf2\\fs24 M240\\par",
                         "\\f0\\b\\cf3\\fs20 M241\\par",
                         "\\f0\\b\\cf3\\fs20 M242\\par",
                         "\\f0\\b\\cf3\\fs20 M243 31-12-2024\\par",
                         "\\par\\par\\par",
                         "\\f0\\b0\\cf3\\fs20 \\tab M244 31-12-2024\\tab \\par",
                         "\\par\\par\\par",
                         "\\f0\\b0\\cf3\\fs20 \\tab M245\\tab \\par",
                         "\\par\\par\\par}",
                     }));
    EXPECT_EQ(lines[1], rights);
}

TEST_F(ListadoObra, AFragmentNeedsAnRtfHeader)
{
    EXPECT_TRUE(FragmentoValido({QStringLiteral("{\\rtf1\\ansi"), QStringLiteral("x")}));
    EXPECT_FALSE(FragmentoValido({}));
    EXPECT_FALSE(FragmentoValido({QStringLiteral("notas sueltas")}));
    EXPECT_FALSE(FragmentoValido({QString()}));
}

} // namespace
