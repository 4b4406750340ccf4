// The audit annex sheets as data: the state file's order against the
// sheet-by-sheet table (counts and spot entries), the arrays it covers, the
// sheet plans against the boxes and captions, the design texts and flags,
// and the sums and totals on plain texts.
#include "listings/AnejosHojas.h"

#include <QSet>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace listings;

RefAnejo R(const char* nombre, int indice = -1) { return {QString::fromLatin1(nombre), indice}; }

QString key(const RefAnejo& r) { return r.nombre + u'(' + QString::number(r.indice) + u')'; }

TEST(AnejosOrden, EachSheetHoldsItsBoxesAndTheFileRunsFromTheLastSheet)
{
    const int porHoja[NumHojas] = {62, 11, 56, 54, 210, 47, 28, 17, 40, 36, 34, 3, 3};
    for (int h = 0; h < NumHojas; ++h)
        EXPECT_EQ(int(CajasHoja(h).size()), porHoja[h]) << "sheet " << h + 1;
    const std::vector<RefAnejo>& orden = OrdenCajasAnejo();
    ASSERT_EQ(int(orden.size()), NumCajasAnejo);
    QSet<QString> vistas;
    for (const RefAnejo& r : orden)
        vistas.insert(key(r));
    EXPECT_EQ(vistas.size(), NumCajasAnejo);   // no box twice

    // Positions in the whole file.
    const std::pair<int, RefAnejo> spots[] = {
        {0, R("Text4", 3)},        {2, R("Text4", 5)},        {3, R("Text4", 0)},       {5, R("Text4", 2)},
        // Sheet 11.
        {6, R("Text322", 45)},     {7, R("Text322", 61)},     {8, R("Text322b", 61)},   {38, R("Text322b", 46)},
        {39, R("Text322b", 45)},
        // Sheet 10.
        {40, R("Text322", 42)},    {41, R("Text322b", 44)},   {45, R("Text322b", 42)},  {46, R("Text322", 41)},
        {75, R("Text322b", 27)},
        // Sheet 9.
        {76, R("Text322b", 26)},   {77, R("Text322", 26)},    {115, R("Text322", 7)},
        // Sheet 8.
        {116, R("Text321", 2)},    {118, R("Text321", 0)},    {119, R("Text322", 0)},   {132, R("Text322b", 6)},
        // Sheet 7.
        {133, R("Text321b", 54)},  {134, R("Text321c", 54)},  {135, R("Text321b", 47)}, {148, R("Text321c", 53)},
        {149, R("Text321b", 55)},  {159, R("Text314a")},      {160, R("Text314b")},
        // Sheet 6.
        {161, R("Text321c", 38)},  {162, R("Text321b", 32)},  {163, R("Text321a", 38)}, {181, R("Text321a", 32)},
        {182, R("Text3127")},      {183, R("Text321c", 39)},  {185, R("Text321a", 39)}, {186, R("Text321c", 46)},
        {187, R("Text321b", 40)},  {188, R("Text321a", 46)},  {189, R("Text321c", 40)}, {206, R("Text321a", 40)},
        {207, R("Text313")},
        // Sheet 5.
        {208, R("Text3125c", 3)},  {210, R("Text3125", 3)},   {219, R("Text3125", 0)},  {220, R("Text3125", 16)},
        {221, R("Text3125a", 3)},  {224, R("Text3125a", 0)},  {225, R("Text3125f", 0)}, {233, R("Text3125j", 0)},
        {234, R("Text3125f", 1)},  {261, R("Text3125c", 4)},  {263, R("Text3125", 4)},  {264, R("Text3125a", 4)},
        {265, R("Text3125f", 4)},  {274, R("Text3125c", 6)},  {300, R("Text3125c", 8)}, {313, R("Text3125c", 5)},
        {326, R("Text3125c", 9)},  {416, R("Text3125j", 15)}, {417, R("Text3126")},
        // Sheet 4.
        {418, R("Text321a", 14)},  {420, R("Text321c", 14)},  {471, R("Text321c", 31)},
        // Sheet 3.
        {472, R("Text321c", 13)},  {474, R("Text321a", 13)},  {513, R("Text321a", 0)},  {514, R("Text31a", 0)},
        {515, R("Text31a", 1)},    {516, R("Text31b", 0)},    {517, R("Text31b", 1)},   {518, R("Text31a", 2)},
        {527, R("Text31b", 6)},
        // Sheet 2.
        {528, R("Text4b", 3)},     {529, R("Text4a", 3)},     {535, R("Text4a", 0)},    {536, R("Text3a", 1)},
        {537, R("Text3a", 2)},     {538, R("Text3a", 0)},
        // Sheet 1.
        {539, R("Text1a", 0)},     {540, R("Text1a", 1)},     {541, R("Text1b", 0)},    {542, R("Text1b", 1)},
        {543, R("Text1a", 2)},     {562, R("Text1b", 11)},    {563, R("TextNotas1")},   {564, R("Text2", 11)},
        {575, R("Text2", 0)},      {576, R("TextNotas2")},    {577, R("Text2b", 0)},    {578, R("Text2a", 0)},
        {600, R("Text2a", 11)},
    };
    for (const auto& [pos, ref] : spots)
        EXPECT_EQ(key(orden[std::size_t(pos)]), key(ref)) << "position " << pos;
}

TEST(AnejosOrden, EveryArrayIsCoveredWithoutGaps)
{
    struct Array {
        const char* nombre;
        int desde, hasta;
    };
    const Array arrays[] = {
        {"Text1a", 0, 11},    {"Text1b", 0, 11},    {"Text2", 0, 11},     {"Text2a", 0, 11},  {"Text2b", 0, 11},
        {"Text3a", 0, 2},     {"Text4a", 0, 3},     {"Text4b", 0, 3},     {"Text31a", 0, 6},  {"Text31b", 0, 6},
        {"Text321a", 0, 46},  {"Text321b", 0, 59},  {"Text321c", 0, 59},  {"Text3125", 0, 16}, {"Text321", 0, 2},
        {"Text322", 0, 61},   {"Text322b", 0, 61},  {"Text4", 0, 5},
    };
    std::map<QString, QList<int>> vistos;
    int total = 0;
    for (const RefAnejo& r : OrdenCajasAnejo())
        vistos[r.nombre] << r.indice;
    for (const QString& col : ColumnasForjado())
        EXPECT_EQ(vistos[col].size(), 16) << col.toStdString();
    for (const Array& a : arrays) {
        QList<int> indices = vistos[QString::fromLatin1(a.nombre)];
        std::sort(indices.begin(), indices.end());
        QList<int> esperados;
        for (int i = a.desde; i <= a.hasta; ++i)
            esperados << i;
        EXPECT_EQ(indices, esperados) << a.nombre;
        total += int(esperados.size());
    }
    for (const char* single : {"TextNotas1", "TextNotas2", "Text3126", "Text3127", "Text313", "Text314a", "Text314b"})
        EXPECT_EQ(vistos[QString::fromLatin1(single)], QList<int>{-1}) << single;
    // 594 boxes in arrays, 7 single.
    EXPECT_EQ(total + 12 * 16, 594);
}

TEST(AnejosPlanes, EachSheetPlacesExactlyItsOwnBoxesAndCaptionedLabels)
{
    QSet<QString> rotulos;
    for (const RotuloEnHoja& r : RotulosAnejo())
        rotulos.insert(key(r.rotulo.ref));
    for (int h = 0; h < NumHojas; ++h) {
        QSet<QString> cajas;
        for (const RefAnejo& r : CajasHoja(h))
            cajas.insert(key(r));
        QSet<QString> enPlan;
        for (const MarcoPlan& m : PlanHojas()[std::size_t(h)].marcos) {
            EXPECT_TRUE(rotulos.contains(key(m.marco))) << key(m.marco).toStdString();
            for (const BloquePlan& b : m.bloques) {
                std::vector<RefAnejo> refs;
                if (b.tipo == BloquePlan::Tipo::Tabla) {
                    for (const auto& fila : b.filas) {
                        int columnas = 0;
                        for (const CeldaPlan& c : fila) {
                            refs.push_back(c.ref);
                            columnas += c.columnas;
                        }
                        EXPECT_LE(columnas, int(b.anchos.size()));
                    }
                } else {
                    refs.push_back(b.ref);
                }
                for (const RefAnejo& r : refs) {
                    if (r.nombre.isEmpty())
                        continue;
                    if (cajas.contains(key(r))) {
                        EXPECT_FALSE(enPlan.contains(key(r))) << "placed twice: " << key(r).toStdString();
                        enPlan.insert(key(r));
                    } else {
                        EXPECT_TRUE(rotulos.contains(key(r))) << "sheet " << h + 1 << ": " << key(r).toStdString();
                    }
                }
            }
        }
        EXPECT_EQ(enPlan, cajas) << "sheet " << h + 1;
    }
    // Section titles, column titles and the floor-load headings: 0 .. 123 and 4400.
    for (int i = 0; i <= 123; ++i)
        EXPECT_TRUE(rotulos.contains(key(R("LabelTit31", i)))) << i;
    EXPECT_TRUE(rotulos.contains(key(R("LabelTit31", 4400))));
    EXPECT_EQ(rotulos.size(), int(RotulosAnejo().size()));
}

TEST(AnejosRotulos, CaptionsAsDesigned)
{
    const std::pair<RefAnejo, QString> casos[] = {
        {R("UCframe1"), QStringLiteral("1.1. Normativa (Disposición final 2ª de la LOE) ")},
        {R("UCframe15"), QStringLiteral("4. RESULTADO DE LA AUDITORIA (2)")},
        {R("Label1", 7), QStringLiteral("NCSE-02")},
        {R("LabelTit4", 5), QStringLiteral("Fecha y/o referencia")},
        {R("LabelTit31", 1), QString()},
        {R("LabelTit31", 13), QStringLiteral("CARGA UNITARIA SEGÚN NBE-AE-88 ")},
        {R("LabelTit31", 19), QStringLiteral("DESCRIPCION PARTICION INTERIOR  ")},
        {R("LabelTit31", 31), QStringLiteral(" kg/m²")},
        {R("LabelTit31", 41), QStringLiteral("Definición de la acción")},
        {R("LabelTit31", 43), QStringLiteral("Valor NBE-AE-88")},
        {R("LabelTit31", 4400), QStringLiteral("3.1.4. HIPÓTESIS DE CARGA")},
        {R("LabelTit31", 65), QStringLiteral("Están definidas ")},
        {R("LabelTit31", 69), QStringLiteral("  Sí / No ")},
        {R("LabelTit31", 71), QStringLiteral("3.3.1.2. PLANOS DE ESTRUCTURA Y CIMENTACIÓN ")},
        {R("LabelTit31", 74), QStringLiteral("Definido  (Sí/No)")},
        {R("LabelTit31", 90), QStringLiteral("Definido (Sí/No)")},
        {R("LabelTit31", 123), QStringLiteral("Observaciones")},
        {R("LabelTit315", 47), QStringLiteral("Hormigón. Coeficiente        c ")},
        {R("LabelTit315", 59), QStringLiteral("Máxima relación a/c ")},
        {R("LabelTit322", 0), QStringLiteral("Estructura de hormigón ")},
        {R("LabelTit322", 44), QStringLiteral("Planos de cotas ")},
        {R("LabelTit322", 61), QStringLiteral("Definición del muro de apoyo del forjado sanitario")},
        {R("Label2", 5), QStringLiteral("g")},
        {R("LabelT43"), QStringLiteral("4.3. De la revisión de la seguridad")},
    };
    for (const auto& [ref, caption] : casos)
        EXPECT_EQ(CaptionAnejo(ref), caption) << key(ref).toStdString();
}

TEST(AnejosCajas, DesignTextsAndFlags)
{
    const std::pair<RefAnejo, QString> textos[] = {
        {R("Text1a", 11), QStringLiteral("Sí")},
        {R("Text2b", 5), QStringLiteral("No")},
        {R("Text2", 5), QString()},
        {R("Text321a", 13), QStringLiteral("Carga total. H = 0.00 m. ")},
        {R("Text321a", 22), QStringLiteral("Tabicón de ladrillo hueco doble de 8 cm de espesor ")},
        {R("Text321a", 24), QString()},
        {R("Text321a", 39), QStringLiteral("Ductilidad ")},
        {R("Text321a", 41), QStringLiteral("Cimentación ")},
        {R("Text321b", 7), QStringLiteral(" kg/m²")},
        {R("Text321c", 30), QStringLiteral(" kg/m²")},
        {R("Text321c", 20), QStringLiteral(" kg/m")},
        {R("Text321b", 6), QString()},
        {R("Text321b", 32), QString()},
        {R("Text3125", 10), QStringLiteral("Sobrecarga de tabiquería ")},
        {R("Text3125", 13), QString()},
        {R("Text3125", 16), QStringLiteral("Forjados de: ")},
        {R("Text3125b", 8), QString()},
        {R("Text321", 2), QStringLiteral("Sí")},
        {R("Text322", 45), QStringLiteral("Sí")},
        {R("Text322b", 45), QString()},
        {R("Text313"), QStringLiteral("Otros materiales: No se han proyectado \r\n")},
        {R("Text314b"), QStringLiteral("Por normativa: \r\nNCSE-94, EHE, NBE AE-88 \r\n")},
        {R("Text4", 0), QString()},
    };
    for (const auto& [ref, texto] : textos)
        EXPECT_EQ(TextoInicialAnejo(ref), texto) << key(ref).toStdString();
    EXPECT_TRUE(TextoInicialAnejo(R("Text3126")).startsWith(QStringLiteral("No se consideran acciones")));
    EXPECT_EQ(TextoInicialAnejo(R("Text3126")).count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(TextoInicialAnejo(R("Text4", 2)).contains(QStringLiteral("partida: \r\n\r\n*  Caracter")));
    EXPECT_EQ(TextoInicialAnejo(R("Text322b", 7)).count(QStringLiteral("\r\n")), 2);
    EXPECT_EQ(TextoInicialAnejo(R("Text4", 3)).count(QStringLiteral("\r\n*  ")), 2);

    int negritas = 0, calculadas = 0, multilinea = 0;
    for (const RefAnejo& r : OrdenCajasAnejo()) {
        negritas += CajaNegrita(r);
        calculadas += CajaCalculada(r);
        multilinea += CajaMultilinea(r);
    }
    // Rows 8, 14, 15 of the floor loads (13 boxes each) and columns b, c of
    // the four total rows; the four total-row names are bold only.
    EXPECT_EQ(calculadas, 3 * 13 + 8);
    EXPECT_EQ(negritas, 3 * 13 + 8 + 4);
    EXPECT_EQ(multilinea, 4 + 4 + 6 + 5 + 1);
    EXPECT_TRUE(CajaNegrita(R("Text321a", 31)) && !CajaCalculada(R("Text321a", 31)));
    EXPECT_FALSE(CajaNegrita(R("Text3125", 16)));
    for (const char* a : {"Text1a", "Text1b", "Text2a", "Text2b", "Text322"})
        EXPECT_TRUE(CiclaSiNo(QString::fromLatin1(a))) << a;
    for (const char* a : {"Text321", "Text322b", "Text2", "text1a"})
        EXPECT_FALSE(CiclaSiNo(QString::fromLatin1(a))) << a;
}

TEST(AnejosTextos, UnitsYesNoAndHeights)
{
    EXPECT_EQ(TextoEnSI(QStringLiteral(" kg/m²")), QStringLiteral(" N/m²"));
    EXPECT_EQ(TextoEnSI(QStringLiteral(" kg/m")), QStringLiteral(" N/m"));
    for (const QString& igual : {QStringLiteral("kg/m"), QStringLiteral(" kg/m "), QStringLiteral(" 120 kg/m"),
                                 QStringLiteral(" kg/m2")})
        EXPECT_EQ(TextoEnSI(igual), igual);

    EXPECT_EQ(SiguienteSiNo(QStringLiteral("Sí")), QStringLiteral("No"));
    EXPECT_EQ(SiguienteSiNo(QStringLiteral("No")), QStringLiteral("No procede"));
    EXPECT_EQ(SiguienteSiNo(QStringLiteral("No procede")), QStringLiteral("Sí"));
    for (const QString& otro : {QStringLiteral("si"), QStringLiteral("SÍ"), QStringLiteral("No "), QString()})
        EXPECT_EQ(SiguienteSiNo(otro), otro);

    struct Altura {
        QString texto;
        float altura;
        QString nuevo;
        float leida;
    };
    const Altura alturas[] = {
        {QStringLiteral("Carga total. H = 0.00 m. "), 3.0f, QStringLiteral("Carga total. H =3.00 m."), 0.0f},
        {QStringLiteral("Carga total. H =3.00 m."), 2.755f, QStringLiteral("Carga total. H =2.76 m."), 3.0f},
        {QStringLiteral("Altura 2,5 m"), 3.0f, QStringLiteral("3.00 m."), 0.0f},
        {QStringLiteral("H = 2,8 = 4"), 0.0f, QStringLiteral("H =0.00 m."), 2.8f},
        {QString(), 12.5f, QStringLiteral("12.50 m."), 0.0f},
    };
    for (const Altura& a : alturas) {
        EXPECT_EQ(TextoAltura(a.texto, a.altura), a.nuevo) << a.texto.toStdString();
        EXPECT_FLOAT_EQ(AlturaTotal(a.texto), a.leida) << a.texto.toStdString();
    }
    // Without "=" the whole text is read.
    EXPECT_FLOAT_EQ(AlturaTotal(QStringLiteral("2,5 m")), 2.5f);
}

TEST(AnejosTextos, EnclosureTotals)
{
    struct Caso {
        QStringList capas;
        QString altura;
        bool tecnico;
        QString total;
    };
    const Caso casos[] = {
        {{" 120", " 30", " 0", "", "abc", " kg/m²"}, "Carga total. H =3.00 m.", true, " 450 kg/m"},
        {{" 1200", " 300"}, "Carga total. H =3.00 m.", false, " 4500 N/m"},
        {{"15", "90 kg/m²", "15,0"}, "H = 2,8", true, " 336 kg/m"},
        {{"0,1", "0,2"}, "H = 1", true, " .3 kg/m"},
        {{"-50", "10"}, "H = 2", true, "-80 kg/m"},
        {{"100"}, "Carga total. H = 0.00 m. ", true, " 0 kg/m"},
        {{"123456789"}, "H = 1", true, " 1.234568E+08 kg/m"},
        // A number beyond single precision writes no total (nor its unit).
        {{"1e39"}, "H = 1", true, ""},
        {{"1e300"}, "H = 1e300", false, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoTotalCerramiento(c.capas, c.altura, c.tecnico), c.total) << c.capas.join(u'|').toStdString();

    EXPECT_EQ(TablaDeCapa(7)->total, 13);
    EXPECT_EQ(TablaDeCapa(30)->total, 31);
    EXPECT_EQ(TablaDeTotal(25)->primera, 21);
    for (int fila : {0, 6, 13, 20, 25, 31, 32, 59})
        EXPECT_EQ(TablaDeCapa(fila), nullptr) << fila;
    EXPECT_EQ(TablaDeTotal(12), nullptr);
}

TEST(AnejosTextos, FloorLoadSums)
{
    struct Caso {
        int fila;
        QString r8, r14, r15;
    };
    const Caso casos[] = {
        {0, " 170.5", "", " 170.5"},
        {7, " 170.5", "", " 170.5"},
        {9, "", " 200.25", " 200.25"},
        {13, "", " 200.25", " 200.25"},
        {8, "", "", " 0"},
        {14, "", "", " 0"},
        {15, "", "", " 0"},
        {16, "", "", " 0"},
    };
    for (const Caso& c : casos) {
        std::array<QString, 16> col;
        col[0] = QStringLiteral("100");
        col[1] = QStringLiteral("50,5");
        col[2] = QStringLiteral("20 kg");
        col[5] = QStringLiteral("texto");
        col[9] = QStringLiteral("200");
        col[13] = QStringLiteral(".25");
        SumasForjado(col, c.fila);
        EXPECT_EQ(col[8], c.r8) << c.fila;
        EXPECT_EQ(col[14], c.r14) << c.fila;
        EXPECT_EQ(col[15], c.r15) << c.fila;
    }
    // Row 15 from rows 8 and 14 as they stand, in single precision.
    std::array<QString, 16> col;
    col[8] = QStringLiteral(" 0.1");
    col[14] = QStringLiteral("0,2");
    SumasForjado(col, 15);
    EXPECT_EQ(col[15], QStringLiteral(" .3"));
    EXPECT_EQ(col[8], QStringLiteral(" 0.1"));
}

} // namespace
