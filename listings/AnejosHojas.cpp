#include "listings/AnejosHojas.h"

#include "core/Subrut.h"
#include "platform/RunError.h"
#include "platform/numbers/NumberText.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace listings {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

RefAnejo ref(const char* nombre, int indice = -1) { return {QString::fromLatin1(nombre), indice}; }

// ---- The state file's order --------------------------------------------------

using Cajas = std::vector<RefAnejo>;

void add(Cajas& c, const char* nombre, int indice = -1) { c.push_back(ref(nombre, indice)); }

// The nine boxes of groups 2, 3 and 4 of a floor-load row, as they were
// placed on the sheet.
void restoForjado(Cajas& c, int i)
{
    for (const char* n : {"Text3125f", "Text3125e", "Text3125d", "Text3125i", "Text3125h", "Text3125g",
                          "Text3125l", "Text3125k", "Text3125j"})
        add(c, n, i);
}

// For i from `desde` to `hasta` (up or down): the named boxes of row i in turn.
void filas(Cajas& c, std::initializer_list<const char*> nombres, int desde, int hasta)
{
    const int paso = hasta >= desde ? 1 : -1;
    for (int i = desde;; i += paso) {
        for (const char* n : nombres)
            add(c, n, i);
        if (i == hasta)
            break;
    }
}

Cajas hoja1()
{
    Cajas c;
    filas(c, {"Text1a"}, 0, 1);
    filas(c, {"Text1b"}, 0, 1);
    filas(c, {"Text1a", "Text1b"}, 2, 11);
    add(c, "TextNotas1");
    filas(c, {"Text2"}, 11, 0);
    add(c, "TextNotas2");
    filas(c, {"Text2b", "Text2a"}, 0, 11);
    return c;
}

Cajas hoja2()
{
    Cajas c;
    filas(c, {"Text4b", "Text4a"}, 3, 0);
    for (int i : {1, 2, 0})
        add(c, "Text3a", i);
    return c;
}

Cajas hoja3()
{
    Cajas c;
    filas(c, {"Text321c", "Text321b", "Text321a"}, 13, 0);
    filas(c, {"Text31a"}, 0, 1);
    filas(c, {"Text31b"}, 0, 1);
    filas(c, {"Text31a", "Text31b"}, 2, 6);
    return c;
}

Cajas hoja4()
{
    Cajas c;
    filas(c, {"Text321a", "Text321b", "Text321c"}, 14, 31);
    return c;
}

Cajas hoja5()
{
    Cajas c;
    filas(c, {"Text3125c", "Text3125b", "Text3125"}, 3, 0);
    add(c, "Text3125", 16);
    filas(c, {"Text3125a"}, 3, 0);
    for (int i = 0; i <= 3; ++i)
        restoForjado(c, i);
    for (int i : {4, 6, 7, 8, 5, 9, 10, 11, 12, 13, 14, 15}) {
        filas(c, {"Text3125c", "Text3125b", "Text3125", "Text3125a"}, i, i);
        restoForjado(c, i);
    }
    add(c, "Text3126");
    return c;
}

Cajas hoja6()
{
    Cajas c;
    for (int k = 0; k <= 6; ++k) {
        add(c, "Text321c", 38 - k);
        add(c, "Text321b", 32 + k);
        add(c, "Text321a", 38 - k);
    }
    add(c, "Text3127");
    filas(c, {"Text321c", "Text321b", "Text321a"}, 39, 39);
    const int ck[] = {46, 40, 41, 42, 43, 44, 45};
    for (int k = 0; k <= 6; ++k) {
        add(c, "Text321c", ck[k]);
        add(c, "Text321b", 40 + k);
        add(c, "Text321a", 46 - k);
    }
    add(c, "Text313");
    return c;
}

Cajas hoja7()
{
    Cajas c;
    filas(c, {"Text321b", "Text321c"}, 54, 54);
    filas(c, {"Text321b", "Text321c"}, 47, 53);
    filas(c, {"Text321b", "Text321c"}, 55, 59);
    add(c, "Text314a");
    add(c, "Text314b");
    return c;
}

Cajas hoja8()
{
    Cajas c;
    filas(c, {"Text321"}, 2, 0);
    filas(c, {"Text322", "Text322b"}, 0, 6);
    return c;
}

Cajas hoja9()
{
    Cajas c;
    filas(c, {"Text322b", "Text322"}, 26, 7);
    return c;
}

Cajas hoja10()
{
    Cajas c;
    add(c, "Text322", 42);
    filas(c, {"Text322b", "Text322"}, 44, 43);
    add(c, "Text322b", 42);
    filas(c, {"Text322", "Text322b"}, 41, 27);
    return c;
}

Cajas hoja11()
{
    Cajas c;
    add(c, "Text322", 45);
    filas(c, {"Text322", "Text322b"}, 61, 46);
    add(c, "Text322b", 45);
    return c;
}

Cajas hoja12() { return {ref("Text4", 0), ref("Text4", 1), ref("Text4", 2)}; }
Cajas hoja13() { return {ref("Text4", 3), ref("Text4", 4), ref("Text4", 5)}; }

// ---- Design texts -------------------------------------------------------------

const QString kCargaTotal = QStringLiteral("Carga total. H = 0.00 m. ");

const QStringList kNombresForjado = {
    QStringLiteral("Peso propio del forjado "), QStringLiteral("Pavimento "),
    QStringLiteral("Guarnecido de yeso "), QStringLiteral("Enfoscado de cemento "),
    QStringLiteral("Cubierta plana transitable "), QStringLiteral("Cubierta de teja "), QString(), QString(),
    QStringLiteral("Total Concargas"), QStringLiteral("Sobrecarga de uso "),
    QStringLiteral("Sobrecarga de tabiquería "), QStringLiteral("Sobrecarga de nieve "), QString(), QString(),
    QStringLiteral("Total Sobrecargas"), QStringLiteral("Total acciones gravitatorias"),
    QStringLiteral("Forjados de: "),
};

const QStringList kParticiones = {
    QStringLiteral("Enlucido "), QStringLiteral("Tabicón de ladrillo hueco doble de 8 cm de espesor "),
    QStringLiteral("Enlucido "), QString(),
};

const QStringList kSismicas = {
    QStringLiteral("Aceleración sísmica básica / g "), QStringLiteral("Coeficiente K "),
    QStringLiteral("Coeficiente de riesgo "), QStringLiteral("Aceleración sísmica de calculo "),
    QStringLiteral("Coeficiente de suelo "), QStringLiteral("Periodo fundamental "),
    QStringLiteral("Coeficiente de respuesta "), QStringLiteral("Ductilidad "),
};

const QStringList kLocalizaciones = {
    QStringLiteral("Toda la obra "), QStringLiteral("Cimentación "), QStringLiteral("Muros "),
    QStringLiteral("Pilares "), QStringLiteral("Vigas "), QStringLiteral("Forjados "), QStringLiteral("Otros "),
};

QString lineas(std::initializer_list<const char16_t*> partes)
{
    QString s;
    for (const char16_t* p : partes)
        s += QString::fromUtf16(p) + kCrLf;
    return s;
}

const QString kTermicas = lineas({
    u"No se consideran acciones térmicas y reológicas en estructuras de hormigón armado, cuando la estructura "
    u"formada por pórticos no ",
    u"sobrepase los 40 m de longitud, longitud máxima estimada en estructuras ordinarias de edificios para no "
    u"tener en cuenta las acciones ",
    u"térmicas y reológicas. (Apartado 6.1. de la NBE-AE-88). ",
});

const QString kViento = lineas({
    u"Por las características del edificio y su entorno, no se consideran relevantes las acciones originadas por "
    u"el viento, despreciando sus efectos sobre la estructura. ",
});

const QString kOtrosMateriales = lineas({u"Otros materiales: No se han proyectado "});
const QString kHipotesisProyecto = lineas({u"De proyecto: ", u"NCSE-94, EHE, NBE AE-88 "});
const QString kHipotesisNorma = lineas({u"Por normativa: ", u"NCSE-94, EHE, NBE AE-88 "});

const QString kVisado = lineas({
    u"Visado por el Colegio Oficial de ______________ ",
    u"Fecha de visado: 15/03/2002 ",
});

const QString kDatosPartida = lineas({
    u"Para la revisión de la seguridad estructural se han tenido en cuenta los siguientes datos de partida: ",
    u"",
    u"*  Características y propiedades del terreno: las recogidas en proyecto o estudio  geotécnico ",
    u"*  Acciones: los valores totales de proyecto siempre y cuando estos cumplan como mínimo los valores "
    u"normativos (NBE-AE-88) ",
    u"*  Materiales: los especificados en los planos de proyecto. ",
    u"*  Hipótesis de carga: Las hipótesis normativas siempre y cuando estén sean igual o más desfavorables que "
    u"las de proyecto. ",
    u"*  Coeficientes y diagramas: Los de proyecto siempre y cuando se ajusten a los valores normativos. ",
    u"*  Ambiente: El de proyecto siempre y cuando se ajuste a la normativa en vigor. ",
    u"*  Geometría y armados: los indicados en planos",
});

const QString kSistemaCalculo = lineas({
    u"Todos los cálculos se han realizado con los siguientes programas: ",
    u"*  Vericasta 3.50: comprobación de elementos estructurales (vigas, pilares, forjados, cimentaciones y "
    u"muros), de ______________________________ ",
    u"*  ______________________________: cálculo de la estructura general, de ______________________________ ",
});

const QString kElementos = lineas({
    u"Para la estimación de la seguridad de la estructura se han comprobado los elementos que se indican en el "
    u"plan de actuación que se adjunta en el anejo 2.",
});

const QString kResultados = lineas({
    u"En las hojas siguientes se presentan los resultados alcanzados en las comprobaciones, que comprenden: ",
    u"-  Hojas de comprobación de cimentación __ paginas. ",
    u"-  Hojas de comprobación de muros de sótano __ paginas. ",
    u"-  Hojas de comprobación de vigas __ paginas. ",
    u"-  Hojas de comprobación de pilares __ paginas. ",
    u"-  Hojas de comprobación de forjados __ paginas. ",
    u"-  Hojas de comprobación de elementos singulares. ",
    u"-  Anejo 4.1. Estudio de forjados en voladizo de luz superior a 1 m de __ paginas. ",
    u"-  Anejo 4.2. Estudio de losas macizas en voladizo de luz superior a 1,2 m de __ paginas. ",
    u"",
    u"El anejo 4 consta de __ paginas en total incluido este documento.",
});

bool esCapa(int fila) { return TablaDeCapa(fila) != nullptr; }
bool esTotal(int fila) { return TablaDeTotal(fila) != nullptr; }
bool filaSumaForjado(int fila) { return fila == 8 || fila == 14 || fila == 15; }

// ---- Captions ----------------------------------------------------------------------

// The checklist groups of sheets 8 to 11: the section title LabelTit31(h)
// (none on sheet 8), its three column titles h+1 .. h+3 and its items.
struct GrupoLista {
    int hoja;
    int h;
    const char16_t* siNo;
    int desde;
    int hasta;
};

constexpr GrupoLista kGrupos[] = {
    {7, 63, u"Están definidas ", 0, 6},
    {8, 67, u"  Sí / No ", 7, 9},
    {8, 72, u"Definido  (Sí/No)", 10, 11},
    {8, 76, u"Definido  (Sí/No)", 12, 15},
    {8, 80, u"Definido  (Sí/No)", 16, 22},
    {8, 84, u"Definido  (Sí/No)", 23, 26},
    {9, 88, u"Definido (Sí/No)", 27, 32},
    {9, 92, u"Definido (Sí/No)", 33, 36},
    {9, 96, u"Definido (Sí/No)", 37, 41},
    {9, 100, u"Definido (Sí/No)", 42, 44},
    {10, 104, u"Definido (Sí/No)", 45, 47},
    {10, 108, u"Definido (Sí/No)", 48, 51},
    {10, 112, u"Definido (Sí/No)", 52, 54},
    {10, 116, u"Definido (Sí/No)", 55, 56},
    {10, 120, u"Definido (Sí/No)", 57, 61},
};

const char16_t* const kItemsLista[62] = {
    u"Estructura de hormigón ", u"Estructura metálica ", u"Estructura fabrica ladrillo ",
    u"Estructura fabrica bloques ", u"Estructura fabrica termoarcilla ", u"Forjados ", u"Urbanización exterior ",
    u"Planos visados ", u"Planos firmados ", u"Planos fechados ",
    u"Replanteo horizontal ", u"Replanteo vertical ",
    u"Tensión admisible ", u"Dimensiones geométricas  ", u"Armados ", u"Axil / Momento  de cálculo ",
    u"Acciones consideradas ", u"Sección tipo ", u"Replanteo de viguetas ", u"Solicitaciones en cada nervio",
    u"Armadura puesta en obra ", u"Huecos de paso de instalaciones", u"Macizados",
    u"Designación de vigas y zunchos ", u"Secciones ", u"Armadura longitudinal ", u"Armadura transversal ",
    u"Designación de Pilares ", u"Secciones ", u"Armadura longitudinal ", u"Armadura transversal ",
    u"Identificación de niveles ", u"Continuidad vertical a caras o eje ",
    u"Secciones ", u"Armadura longitudinal ", u"Armadura transversal ", u"Armaduras de espera en forjados",
    u"Planos de distribución ", u"Plano de cubiertas ", u"Plano de fachadas", u"Sección constructiva ",
    u"Plano de carpintería ",
    u"Planos de secciones ", u"Planos de alzados ", u"Planos de cotas ",
    u"Cuadro de características ", u"Cuadro de longitudes de anclaje ", u"Cuadro de longitudes de solape ",
    u"Arranque del pilar en la cimentación", u"Arranque del muro en la cimentación",
    u"Detalle de las vigas centradoras", u"Sección de muro ",
    u"Transición de armaduras en cambios de sección", u"Anclaje de armaduras en pilares de última planta",
    u"Uniones y aparatos de apoyo en elementos metálicos",
    u"Transición de armaduras en cambios de sección y/o dirección",
    u"Solución de anclaje en extremos mediante ganchos o patillas",
    u"Previsión de esperas en arranque de escaleras", u"Enlace de los nervios con el apoyo",
    u"Anclaje de armadura superior en extremos", u"Solución de apoyo intermedio de cerramientos",
    u"Definición del muro de apoyo del forjado sanitario",
};

// Section titles of the checklist sheets (the column titles come from kGrupos).
struct TituloSeccion {
    int indice;
    const char16_t* caption;
};
constexpr TituloSeccion kSeccionesLista[] = {
    {67, u"3.3.1.1. DESCRIPCIÓN GENERAL"},
    {71, u"3.3.1.2. PLANOS DE ESTRUCTURA Y CIMENTACIÓN "},
    {72, u"3.3.1.2.1. PLANO DE REPLANTEO "},
    {76, u"3.3.1.2.2. PLANO DE CIMENTACIÓN "},
    {80, u"3.3.1.2.3. PLANOS DE FORJADOS "},
    {84, u"3.3.1.2.4. PLANOS DE VIGAS "},
    {88, u"3.3.1.2.5. PLANOS DE PILARES "},
    {92, u"3.3.1.2.6. PLANOS DE LOSAS Y RAMPAS "},
    {96, u"3.1.3. PLANOS DE DEFINICIÓN DE ACCIONES "},
    {100, u"3.3.1.4. PLANOS DE DEFINICIÓN DE LA GEOMETRÍA "},
    {104, u"3.4.1.1. DESCRIPCIÓN GENERAL"},
    {108, u"3.4.1.2. CIMENTACIÓN Y MUROS"},
    {112, u"3.4.1.3. PILARES "},
    {116, u"3.4.1.4. VIGAS "},
    {120, u"3.4.1.5. FORJADOS "},
};

class Rotulos {
public:
    std::vector<RotuloEnHoja> lista;

    void label(int hoja, const char* nombre, int indice, const QString& caption)
    {
        lista.push_back({hoja, {ref(nombre, indice), caption}});
    }
    void label(int hoja, const char* nombre, int indice, const char16_t* caption)
    {
        label(hoja, nombre, indice, QString::fromUtf16(caption));
    }
    void serie(int hoja, const char* nombre, int desde, std::initializer_list<const char16_t*> captions)
    {
        int i = desde;
        for (const char16_t* c : captions)
            label(hoja, nombre, i++, c);
    }
    void marco(int hoja, const char* nombre, const char16_t* caption)
    {
        lista.push_back({hoja, {ref(nombre), QString::fromUtf16(caption), true}});
    }
    void simbolo(int hoja, const char* nombre, int indice)
    {
        lista.push_back({hoja, {ref(nombre, indice), QStringLiteral("g"), false, true}});
    }
};

std::vector<RotuloEnHoja> construyeRotulos()
{
    Rotulos r;
    // Sheet 1.
    r.marco(0, "UCframe1", u"1.1. Normativa (Disposición final 2ª de la LOE) ");
    r.serie(0, "LabelTit1", 0, {u"RELACIÓN DE NORMATIVA ", u"EXIGIBLE Y APLICABLE (si/no) ",
                                u"CONSIDERADA EN PROYECTO (sí/no)"});
    r.serie(0, "Label1", 0, {u"EHE-98", u"EF-96", u"EHFE", u"NBE-EA-95", u"NBE-FL-90", u"NBE-AE-88", u"NCSE-94",
                             u"NCSE-02", u"NBE-CPI-96", u"NBE-CA-88", u"NBE-CT-79", u"NBE-QB-90"});
    r.label(0, "LabelNotas1", -1, u"Notas:");
    r.marco(0, "UCframe2", u"1.2. Normativa recomendable");
    r.serie(0, "LabelTit2", 0, {u"RELACIÓN DE NORMATIVA ", u"APLICABLE  (si/no) ",
                                u"CONSIDERADA EN PROYECTO (sí/no)"});
    r.label(0, "LabelNotas2", -1, u"Notas:");
    // Sheet 2.
    r.marco(1, "UCframe3", u"2. Documentación Auditada");
    r.serie(1, "LabelTit3", 0, {u"Acción", u"Fecha de realización"});
    r.serie(1, "Label3", 0, {u"Fecha de revisión de la Memoria y sus anejos", u"Fecha de revisión de planos",
                             u"Fecha de revisión de la seguridad"});
    r.serie(1, "LabelTit4", 0, {u"Planos de Proyecto", u"Fecha y/o referencia", u"Otros documentos",
                                u"Fecha y/o referencia", u"Planos de forjados unidireccionales prefabricados",
                                u"Fecha y/o referencia", u"Otra documentación facilitada", u"Fecha y/o referencia"});
    // Sheet 3.
    r.marco(2, "UCframe4", u"3.1. Hipótesis de Calculo");
    r.serie(2, "LabelTit31", 0, {u"3.1.1. Terreno de cimentación ", u"", u"VALORES DE PROYECTO  ",
                                 u"VALORES DEL EG "});
    r.serie(2, "Label31", 0, {u"Descripción ", u"Tensión admisible", u"Cohesión", u"Angulo de rozamiento interno ",
                              u"Coeficiente de balasto", u"Peso especifico", u"Presencia del NF"});
    r.serie(2, "LabelTit31", 4, {u"3.1.2. Acciones gravitatorias", u"3.1.2.1. Acciones gravitatorias generales",
                                 u"", u"DEFINICIÓN DE LA ACCIÓN ", u"VALOR DE PROYECTO ",
                                 u"VALOR SEGÚN NBE-AE-88 "});
    r.serie(2, "Label3121", 0, {u"Peso especifico del hormigón ", u"Cerramiento exterior ", u"Partición interior ",
                                u"Barandillas y petos", u"Peto de cubierta", u"Sobrecarga lineal en voladizos ",
                                u"Losas de escaleras y rampas "});
    const char16_t* const carga[] = {u"CARGA UNITARIA DE PROYECTO ", u"CARGA UNITARIA SEGÚN NBE-AE-88 "};
    r.serie(2, "LabelTit31", 10, {u"3.1.2.2. Acciones gravitatorias cerramiento de fachada. ",
                                  u"DESCRIPCION CERRAMIENTO (CAPA EXTERIOR A INTERIOR) ", carga[0], carga[1]});
    // Sheet 4.
    r.marco(3, "UCframe5", u"3.1. Hipótesis de Calculo (2)");
    r.serie(3, "LabelTit31", 14, {u"3.1.2.3. Acciones gravitatorias cerramiento de patio. ",
                                  u"DESCRIPCION CERRAMIENTO (CAPA EXTERIOR A INTERIOR) ", carga[0], carga[1]});
    r.serie(3, "LabelTit31", 18, {u"3.1.2.4. Acciones gravitatorias particiones interiores. ",
                                  u"DESCRIPCION PARTICION INTERIOR  ", carga[0], carga[1]});
    r.serie(3, "LabelTit31", 22, {u"3.1.2.4.b Acciones gravitatorias antepechos. ", u"DESCRIPCION ANTEPECHO  ",
                                  carga[0], carga[1]});
    // Sheet 5.
    r.marco(4, "UCframe6", u"3.1. Hipótesis de Calculo (3)");
    r.serie(4, "LabelTit31", 26, {u"3.1.2.5. Acciones gravitatorias en forjados ", u"", u"Forjados de: Baja ",
                                  u"Forjados de: Pisos ", u"Forjados de: Pisos ", u" kg/m²"});
    for (int g = 0; g < 4; ++g)
        r.serie(4, "LabelTit31", 32 + 3 * g, {u"Definición de la acción", u"Valor de proyecto", u"Valor NBE-AE-88"});
    r.label(4, "LabelTit31", 44, u"3.1.2.6. ACCIONES TÉRMICAS Y REOLÓGICAS ");
    // Sheet 6.
    r.marco(5, "UCframe7", u"3.1. Hipótesis de Calculo (4)");
    r.serie(5, "LabelTit31", 45, {u"3.1.2.7. ACCION DEL VIENTO ", u"3.1.2.8. ACCIONES SÍSMICAS ", u"",
                                  u"VALOR DE PROYECTO ", u"VALORES NORMATIVOS ",
                                  u"3.1.3. MATERIALES    Designación según EHE y otras normas ",
                                  u"LOCALIZACIÓN EN OBRA ", u"HORMIGÓN ", u"ACERO "});
    // Sheet 7.
    r.marco(6, "UCframe14", u"3.1. Hipótesis de Calculo (5)");
    r.label(6, "LabelTit31", 4400, u"3.1.4. HIPÓTESIS DE CARGA");
    r.serie(6, "LabelTit31", 54, {u"3.1.5. COEFICIENTES Y DIAGRAMAS", u"", u"VALOR DE PROYECTO ",
                                  u"VALORES NORMATIVOS "});
    r.serie(6, "LabelTit315", 47, {u"Hormigón. Coeficiente        c ", u"Hormigón. Diagrama",
                                   u"Acero. Coeficiente     s ", u"Acero. Diagrama",
                                   u"Acciones permanentes. Coeficiente    G ",
                                   u"Acciones permanentes de valor no constante. Coef.     G* ",
                                   u"Acciones variables. Coeficiente    Q* ",
                                   u"Acciones accidentales. Coeficiente    A* "});
    for (int k = 0; k < 6; ++k)
        r.simbolo(6, "Label2", k);
    r.serie(6, "LabelTit31", 58, {u"3.1.6. CLASES DE EXPOSICION  ", u"", u"HORMIGÓN ", u"ACERO "});
    r.serie(6, "LabelTit315", 55, {u"Descripción del tipo general ", u"Descripción del tipo especifico ",
                                   u"Recubrimiento nominal ", u"Contenido mínimo de cemento ",
                                   u"Máxima relación a/c "});
    // Sheet 8.
    r.marco(7, "UCframe8", u"3.2.1. Memoria de cálculo. ");
    r.serie(7, "LabelTit31", 62, {u"", u"ESTA SUFICIENTEMENTE  DEFINIDA "});
    r.serie(7, "LabelTit321", 0, {u"Descripción de la estructura y cimentación ",
                                  u"Sistema y método de calculo utilizado ", u"Listados de calculo "});
    r.marco(7, "UCframe9", u"3.2.2. Clara definición de Uds. ");
    // Sheets 9 to 11: the checklists.
    r.marco(8, "UCframe10", u"3.3.1. Planos definitivos para construcción ");
    r.marco(9, "UCframe11", u"3.3.1. Planos definitivos para construcción (2)");
    r.marco(10, "UCframe12", u"3.4.1. Detalles constructivos ");
    for (const TituloSeccion& t : kSeccionesLista) {
        const int hoja = t.indice < 88 ? 8 : t.indice < 104 ? 9 : 10;
        r.label(hoja, "LabelTit31", t.indice, t.caption);
    }
    for (const GrupoLista& g : kGrupos) {
        if (g.hoja == 7)
            r.serie(7, "LabelTit31", 64, {u"Uds. de Obra ", g.siNo, u"Observaciones"});
        else
            r.serie(g.hoja, "LabelTit31", g.h + 1, {u"", g.siNo, u"Observaciones"});
        for (int i = g.desde; i <= g.hasta; ++i)
            r.label(g.hoja, "LabelTit322", i, kItemsLista[i]);
    }
    // Sheets 12 and 13.
    r.marco(11, "UCframe13", u"4. RESULTADO DE LA AUDITORIA");
    r.serie(11, "LabelT4", 0, {u"4.1. De la revisión de memoria y anejos", u"4.2. De la revisión de planos"});
    r.label(11, "LabelT43", -1, u"4.3. De la revisión de la seguridad");
    r.label(11, "LabelT4", 2, u"4.3.1. Datos de partida");
    r.marco(12, "UCframe15", u"4. RESULTADO DE LA AUDITORIA (2)");
    r.serie(12, "LabelT4", 3, {u"4.3.2. Sistema de calculo", u"4.3.3. Pórticos y elementos estudiados",
                               u"4.3.4. Resultados alcanzados"});
    return r.lista;
}

QString clave(const RefAnejo& r) { return r.nombre.toLower() + u'(' + QString::number(r.indice) + u')'; }

// ---- Sheet plans --------------------------------------------------------------------

CeldaPlan celda(const char* nombre, int indice = -1, int columnas = 1) { return {ref(nombre, indice), columnas}; }
MarcoPlan marco(const char* nombre)
{
    MarcoPlan m;
    m.marco = ref(nombre);
    return m;
}

BloquePlan titulo(const char* nombre, int indice = -1)
{
    BloquePlan b;
    b.tipo = BloquePlan::Tipo::Titulo;
    b.ref = ref(nombre, indice);
    return b;
}

BloquePlan texto(const char* nombre, int indice, int lineasVisibles)
{
    BloquePlan b;
    b.tipo = BloquePlan::Tipo::Texto;
    b.ref = ref(nombre, indice);
    b.lineas = lineasVisibles;
    return b;
}

BloquePlan tabla(std::vector<int> anchos, std::vector<std::vector<CeldaPlan>> filas)
{
    BloquePlan b;
    b.tipo = BloquePlan::Tipo::Tabla;
    b.anchos = std::move(anchos);
    b.filas = std::move(filas);
    return b;
}

// Column titles LabelTit31(h) .. (h+n-1).
std::vector<CeldaPlan> titulos31(int h, int n)
{
    std::vector<CeldaPlan> fila;
    for (int k = 0; k < n; ++k)
        fila.push_back(celda("LabelTit31", h + k));
    return fila;
}

// A table of three columns: the titles h .. h+2, then a row per i with the
// first cell `primera` (a label or a box) and the boxes b and c.
BloquePlan tabla321(int h, const char* primera, int desde, int hasta, const char* b = "Text321b",
                    const char* c = "Text321c")
{
    std::vector<std::vector<CeldaPlan>> filas{titulos31(h, 3)};
    for (int i = desde; i <= hasta; ++i)
        filas.push_back({celda(primera, i), celda(b, i), celda(c, i)});
    return tabla({5, 3, 3}, std::move(filas));
}

// A checklist group: its section title, column titles and items.
void grupoLista(MarcoPlan& m, const GrupoLista& g)
{
    if (g.hoja != 7)
        m.bloques.push_back(titulo("LabelTit31", g.h));
    m.bloques.push_back(tabla321(g.h + 1, "LabelTit322", g.desde, g.hasta, "Text322", "Text322b"));
    m.bloques.back().anchos = {5, 2, 5};
}

std::array<PlanHoja, NumHojas> construyePlanes()
{
    std::array<PlanHoja, NumHojas> p;

    // Sheet 1: two tables of standards with their notes.
    for (int k = 0; k < 2; ++k) {
        const bool exigible = k == 0;
        MarcoPlan m = marco(exigible ? "UCframe1" : "UCframe2");
        std::vector<std::vector<CeldaPlan>> filas{{celda(exigible ? "LabelTit1" : "LabelTit2", 0),
                                                   celda(exigible ? "LabelTit1" : "LabelTit2", 1),
                                                   celda(exigible ? "LabelTit1" : "LabelTit2", 2)}};
        for (int i = 0; i <= 11; ++i)
            filas.push_back({celda(exigible ? "Label1" : "Text2", i), celda(exigible ? "Text1a" : "Text2a", i),
                             celda(exigible ? "Text1b" : "Text2b", i)});
        m.bloques.push_back(tabla({4, 3, 3}, std::move(filas)));
        m.bloques.push_back(tabla({1, 6}, {{celda(exigible ? "LabelNotas1" : "LabelNotas2"),
                                            celda(exigible ? "TextNotas1" : "TextNotas2")}}));
        p[0].marcos.push_back(std::move(m));
    }

    // Sheet 2: audited documents.
    {
        MarcoPlan m = marco("UCframe3");
        std::vector<std::vector<CeldaPlan>> fechas{{celda("LabelTit3", 0), celda("LabelTit3", 1)}};
        for (int i = 0; i <= 2; ++i)
            fechas.push_back({celda("Label3", i), celda("Text3a", i)});
        m.bloques.push_back(tabla({3, 2}, std::move(fechas)));
        for (int j = 0; j <= 3; ++j)
            m.bloques.push_back(tabla({3, 2}, {{celda("LabelTit4", 2 * j), celda("LabelTit4", 2 * j + 1)},
                                               {celda("Text4a", j), celda("Text4b", j)}}));
        p[1].marcos.push_back(std::move(m));
    }

    // Sheet 3: soil, general gravity actions, facade layers.
    {
        MarcoPlan m = marco("UCframe4");
        m.bloques.push_back(titulo("LabelTit31", 0));
        {
            std::vector<std::vector<CeldaPlan>> filas{titulos31(1, 3)};
            for (int i = 0; i <= 6; ++i)
                filas.push_back({celda("Label31", i), celda("Text31a", i), celda("Text31b", i)});
            m.bloques.push_back(tabla({4, 3, 3}, std::move(filas)));
        }
        m.bloques.push_back(titulo("LabelTit31", 4));
        m.bloques.push_back(titulo("LabelTit31", 5));
        {
            std::vector<std::vector<CeldaPlan>> filas{titulos31(6, 4)};
            for (int i = 0; i <= 6; ++i)
                filas.push_back({celda("Label3121", i), celda("Text321a", i), celda("Text321b", i),
                                 celda("Text321c", i)});
            m.bloques.push_back(tabla({4, 4, 2, 2}, std::move(filas)));
        }
        m.bloques.push_back(titulo("LabelTit31", 10));
        m.bloques.push_back(tabla321(11, "Text321a", 7, 13));
        p[2].marcos.push_back(std::move(m));
    }

    // Sheet 4: courtyard, partitions, parapets.
    {
        MarcoPlan m = marco("UCframe5");
        struct Tabla4 {
            int h, desde, hasta;
        };
        for (const Tabla4& t : {Tabla4{14, 14, 20}, Tabla4{18, 21, 25}, Tabla4{22, 26, 31}}) {
            m.bloques.push_back(titulo("LabelTit31", t.h));
            m.bloques.push_back(tabla321(t.h + 1, "Text321a", t.desde, t.hasta));
        }
        p[3].marcos.push_back(std::move(m));
    }

    // Sheet 5: the floor-load table and the thermal actions.
    {
        MarcoPlan m = marco("UCframe6");
        m.bloques.push_back(titulo("LabelTit31", 26));
        std::vector<std::vector<CeldaPlan>> filas;
        filas.push_back({celda("LabelTit31", 27), celda("LabelTit31", 28, 3), celda("LabelTit31", 29, 3),
                         celda("LabelTit31", 30, 3), celda("Text3125", 16, 3)});
        filas.push_back(titulos31(31, 13));
        for (int i = 0; i <= 15; ++i) {
            std::vector<CeldaPlan> fila{celda("Text3125", i)};
            for (const QString& col : ColumnasForjado())
                fila.push_back({{col, i}, 1});
            filas.push_back(std::move(fila));
        }
        std::vector<int> anchos{16};
        anchos.insert(anchos.end(), 12, 5);
        m.bloques.push_back(tabla(std::move(anchos), std::move(filas)));
        m.bloques.push_back(titulo("LabelTit31", 44));
        m.bloques.push_back(texto("Text3126", -1, 4));
        p[4].marcos.push_back(std::move(m));
    }

    // Sheet 6: wind, seismic actions, materials.
    {
        MarcoPlan m = marco("UCframe7");
        m.bloques.push_back(titulo("LabelTit31", 45));
        m.bloques.push_back(texto("Text3127", -1, 2));
        m.bloques.push_back(titulo("LabelTit31", 46));
        m.bloques.push_back(tabla321(47, "Text321a", 32, 39));
        m.bloques.push_back(titulo("LabelTit31", 50));
        m.bloques.push_back(tabla321(51, "Text321a", 40, 46));
        m.bloques.push_back(texto("Text313", -1, 2));
        p[5].marcos.push_back(std::move(m));
    }

    // Sheet 7: load hypotheses, coefficients, exposure classes.
    {
        MarcoPlan m = marco("UCframe14");
        m.bloques.push_back(titulo("LabelTit31", 4400));
        m.bloques.push_back(texto("Text314a", -1, 3));
        m.bloques.push_back(texto("Text314b", -1, 3));
        m.bloques.push_back(titulo("LabelTit31", 54));
        m.bloques.push_back(tabla321(55, "LabelTit315", 47, 54));
        m.bloques.push_back(titulo("LabelTit31", 58));
        m.bloques.push_back(tabla321(59, "LabelTit315", 55, 59));
        p[6].marcos.push_back(std::move(m));
    }

    // Sheet 8: calculation report and work units.
    {
        MarcoPlan memoria = marco("UCframe8");
        std::vector<std::vector<CeldaPlan>> filas{titulos31(62, 2)};
        for (int i = 0; i <= 2; ++i)
            filas.push_back({celda("LabelTit321", i), celda("Text321", i)});
        memoria.bloques.push_back(tabla({5, 4}, std::move(filas)));
        p[7].marcos.push_back(std::move(memoria));
        p[7].marcos.push_back(marco("UCframe9"));
    }

    // Sheets 9 to 11: checklists.
    p[8].marcos.push_back(marco("UCframe10"));
    p[9].marcos.push_back(marco("UCframe11"));
    p[10].marcos.push_back(marco("UCframe12"));
    for (const GrupoLista& g : kGrupos) {
        MarcoPlan& m = p[g.hoja].marcos.back();
        if (g.h == 72)
            m.bloques.push_back(titulo("LabelTit31", 71));
        grupoLista(m, g);
    }

    // Sheets 12 and 13: the audit result.
    {
        MarcoPlan m = marco("UCframe13");
        m.bloques.push_back(titulo("LabelT4", 0));
        m.bloques.push_back(texto("Text4", 0, 6));
        m.bloques.push_back(titulo("LabelT4", 1));
        m.bloques.push_back(texto("Text4", 1, 6));
        m.bloques.push_back(titulo("LabelT43"));
        m.bloques.push_back(titulo("LabelT4", 2));
        m.bloques.push_back(texto("Text4", 2, 11));
        p[11].marcos.push_back(std::move(m));
    }
    {
        MarcoPlan m = marco("UCframe15");
        m.bloques.push_back(titulo("LabelT4", 3));
        m.bloques.push_back(texto("Text4", 3, 5));
        m.bloques.push_back(titulo("LabelT4", 4));
        m.bloques.push_back(texto("Text4", 4, 4));
        m.bloques.push_back(titulo("LabelT4", 5));
        m.bloques.push_back(texto("Text4", 5, 13));
        p[12].marcos.push_back(std::move(m));
    }
    return p;
}

} // namespace

// ---- Boxes -----------------------------------------------------------------------------

std::vector<RefAnejo> CajasHoja(int hoja)
{
    switch (hoja) {
    case 0: return hoja1();
    case 1: return hoja2();
    case 2: return hoja3();
    case 3: return hoja4();
    case 4: return hoja5();
    case 5: return hoja6();
    case 6: return hoja7();
    case 7: return hoja8();
    case 8: return hoja9();
    case 9: return hoja10();
    case 10: return hoja11();
    case 11: return hoja12();
    case 12: return hoja13();
    default: return {};
    }
}

const std::vector<RefAnejo>& OrdenCajasAnejo()
{
    static const std::vector<RefAnejo> orden = [] {
        std::vector<RefAnejo> o;
        for (int hoja = NumHojas - 1; hoja >= 0; --hoja) {
            const std::vector<RefAnejo> c = CajasHoja(hoja);
            o.insert(o.end(), c.begin(), c.end());
        }
        return o;
    }();
    return orden;
}

QString TextoInicialAnejo(const RefAnejo& caja)
{
    const QString& n = caja.nombre;
    const int i = caja.indice;
    if (n == u"Text1a" || n == u"Text2a" || n == u"Text321" || n == u"Text322")
        return QStringLiteral("Sí");
    if (n == u"Text1b" || n == u"Text2b")
        return QStringLiteral("No");
    if (n == u"Text321a") {
        if (esTotal(i))
            return kCargaTotal;
        if (i >= 21 && i <= 24)
            return kParticiones[i - 21];
        if (i >= 32 && i <= 39)
            return kSismicas[i - 32];
        if (i >= 40 && i <= 46)
            return kLocalizaciones[i - 40];
        return {};
    }
    if (n == u"Text321b" || n == u"Text321c") {
        if (esTotal(i))
            return kUdLinTecnica;
        if (esCapa(i))
            return kUdSupTecnica;
        return {};
    }
    if (n == u"Text3125")
        return i >= 0 && i < kNombresForjado.size() ? kNombresForjado[i] : QString();
    if (n == u"Text3126")
        return kTermicas;
    if (n == u"Text3127")
        return kViento;
    if (n == u"Text313")
        return kOtrosMateriales;
    if (n == u"Text314a")
        return kHipotesisProyecto;
    if (n == u"Text314b")
        return kHipotesisNorma;
    if (n == u"Text322b" && i == 7)
        return kVisado;
    if (n == u"Text4") {
        switch (i) {
        case 2: return kDatosPartida;
        case 3: return kSistemaCalculo;
        case 4: return kElementos;
        case 5: return kResultados;
        default: return {};
        }
    }
    return {};
}

bool CajaCalculada(const RefAnejo& caja)
{
    const QString& n = caja.nombre;
    if (n == u"Text321b" || n == u"Text321c")
        return esTotal(caja.indice);
    if (n == u"Text3125" || ColumnasForjado().contains(n))
        return filaSumaForjado(caja.indice);
    return false;
}

bool CajaNegrita(const RefAnejo& caja)
{
    return CajaCalculada(caja) || (caja.nombre == u"Text321a" && esTotal(caja.indice));
}

bool CajaMultilinea(const RefAnejo& caja)
{
    const QString& n = caja.nombre;
    return n == u"Text4a" || n == u"Text4b" || n == u"Text4" || n == u"Text3126" || n == u"Text3127"
           || n == u"Text313" || n == u"Text314a" || n == u"Text314b" || (n == u"Text322b" && caja.indice == 7);
}

bool CiclaSiNo(const QString& nombreArray)
{
    return nombreArray == u"Text1a" || nombreArray == u"Text1b" || nombreArray == u"Text2a"
           || nombreArray == u"Text2b" || nombreArray == u"Text322";
}

const std::vector<RotuloEnHoja>& RotulosAnejo()
{
    static const std::vector<RotuloEnHoja> rotulos = construyeRotulos();
    return rotulos;
}

QString CaptionAnejo(const RefAnejo& r)
{
    static const QHash<QString, QString> captions = [] {
        QHash<QString, QString> h;
        for (const RotuloEnHoja& e : RotulosAnejo())
            h.insert(clave(e.rotulo.ref), e.rotulo.caption);
        return h;
    }();
    return captions.value(clave(r));
}

const std::array<PlanHoja, NumHojas>& PlanHojas()
{
    static const std::array<PlanHoja, NumHojas> planes = construyePlanes();
    return planes;
}

// ---- Texts and sums ------------------------------------------------------------------

QString TextoEnSI(const QString& texto)
{
    if (texto == kUdSupTecnica)
        return kUdSupSI;
    if (texto == kUdLinTecnica)
        return kUdLinSI;
    return texto;
}

QString SiguienteSiNo(const QString& texto)
{
    if (texto == u"Sí")
        return QStringLiteral("No");
    if (texto == u"No")
        return QStringLiteral("No procede");
    if (texto == u"No procede")
        return QStringLiteral("Sí");
    return texto;
}

QString TextoSuma(double valor)
{
    return platform::plainNumber(valor, platform::Precision::Single);
}

float ValorCaja(QString texto)
{
    // A number too large for the boxes makes the result non-finite, and a
    // non-finite result is never written.
    try {
        return float(core::ValPunto(texto));
    } catch (const platform::RunError&) {
        return std::numeric_limits<float>::infinity();
    }
}

float AlturaTotal(const QString& texto)
{
    const qsizetype igual = texto.indexOf(u'=');
    return ValorCaja(igual >= 0 ? texto.mid(igual + 1) : texto);
}

QString TextoAltura(const QString& texto, float altura)
{
    const qsizetype igual = texto.indexOf(u'=');
    return (igual >= 0 ? texto.left(igual + 1) : QString()) + core::FormatoPunto2(altura) + QStringLiteral(" m.");
}

const TablaCerramiento* TablaDeCapa(int fila)
{
    for (const TablaCerramiento& t : TablasCerramiento)
        if (fila >= t.primera && fila <= t.ultima)
            return &t;
    return nullptr;
}

const TablaCerramiento* TablaDeTotal(int fila)
{
    for (const TablaCerramiento& t : TablasCerramiento)
        if (fila == t.total)
            return &t;
    return nullptr;
}

QString TextoTotalCerramiento(const QStringList& capas, const QString& nombreTotal, bool tecnico)
{
    float suma = 0.0f;
    for (const QString& c : capas)
        suma += ValorCaja(c);
    const QString numero = TextoSuma(double(suma) * double(AlturaTotal(nombreTotal)));
    if (numero.isEmpty())
        return {};
    return numero + (tecnico ? kUdLinTecnica : kUdLinSI);
}

void SumasForjado(std::array<QString, 16>& columna, int fila)
{
    auto suma = [&](int desde, int hasta) {
        float s = 0.0f;
        for (int i = desde; i <= hasta; ++i)
            s += ValorCaja(columna[std::size_t(i)]);
        return s;
    };
    if (fila >= 0 && fila <= 7)
        columna[8] = TextoSuma(suma(0, 7));
    else if (fila >= 9 && fila <= 13)
        columna[14] = TextoSuma(suma(9, 13));
    columna[15] = TextoSuma(ValorCaja(columna[8]) + ValorCaja(columna[14]));
}

const QStringList& ColumnasForjado()
{
    static const QStringList columnas = {
        QStringLiteral("Text3125a"), QStringLiteral("Text3125b"), QStringLiteral("Text3125c"),
        QStringLiteral("Text3125d"), QStringLiteral("Text3125e"), QStringLiteral("Text3125f"),
        QStringLiteral("Text3125g"), QStringLiteral("Text3125h"), QStringLiteral("Text3125i"),
        QStringLiteral("Text3125j"), QStringLiteral("Text3125k"), QStringLiteral("Text3125l"),
    };
    return columnas;
}

} // namespace listings
