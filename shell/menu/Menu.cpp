// The main window's controls, menus and layout.
#include "shell/menu/Menu.h"

#include "shell/menu/MenuCodes.h"

#include "platform/forms/Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace shell {

using namespace platform;

namespace {

struct Texto {
    const char* name;
    const char* text;
};

// Captions of the menus and items as designed; the language pack replaces them.
constexpr Texto kMenus[] = {
    {"Carpeta", "   Obra "}, {"Preferencias", " Preferencias"}, {"Dat", " Datos "},
    {"Hormigon", " Hormigón "}, {"Acero", " Acero "}, {"Madera", "Madera"}, {"Fabrica", " Fábrica "},
    {"Cimentacion", " Cimentación "}, {"kk", " Resultados "}, {"Ayuda", " Ayuda "},
};

constexpr const char* kPasos[] = {
    "Pasos:",
    "1.- Desde este menú, seleccione la obra que desea convertir de la versión de Vericasta 3.",
    "2.- Por seguridad se recomienda realizar previamente una copia de la obra a convertir.",
    "3.- Si la versión de la obra es 3.00 o 3.01 podrá realizar la conversión presionando 'CONVERTIR'",
    "     La obra será legible ahora  por Vericasta 4, pero los resultados son todavía los de Vericasta 3",
    "     por ello verá que la versión que se les asigna es la 3.5, que ya es compatible con la versión 4.",
    "4.- Por último, desde Vericasta 4 deberá ir seleccionando cada cálculo y volver a dar a 'CALCULAR'",
};

QString u8(const char* s) { return QString::fromUtf8(s); }

} // namespace

void Menu::build()
{
    setCaption(QStringLiteral("Vericasta 3"));

    create(Drive1);
    create(Dire);
    create(List1);
    create(Outlin);
    create(descr)->setMultiLine(true);
    create(Lbvers);
    create(tachado);
    create(Lbtitulo)->setCaption(QStringLiteral("Vericasta 3"));
    create(UCBconvertir)->setCaption(QStringLiteral("CONVERTIR"));
    UCBconvertir->button()->setButtonType(3);   // the window's main button; the rest are links
    create(UCBexplorer)->setCaption(QStringLiteral("Abrir carpeta obra"));
    for (auto* hidden : {create(List3), create(List2), create(List4)})
        hidden->setVisible(false);
    create(LbEstado);
    const Texto labels[] = {{"Label1", "Obras"}, {"Label2", "Contenido"}, {"Label3", "Versión"},
                            {"Label4", "Carpetas"}, {"Label6", "Descripción"}};
    for (const Texto& l : labels)
        create<Label>(QString::fromLatin1(l.name))->setCaption(u8(l.text));
    create<Label>(QStringLiteral("Lab_1"))->setCaption(QStringLiteral("Conversor de obras"));
    create<Label>(QStringLiteral("Lab_2"))->setCaption(QStringLiteral("de Vericasta 3 a Vericasta 4"));
    for (int i = 0; i < 7; ++i)
        create<Label>(QStringLiteral("Lab_%1").arg(i + 3))->setCaption(u8(kPasos[i]));

    buildMenus();
    layOut();

    Drive1->onChange([this] { Drive1_Change(); });
    Dire->onChange([this] { Dire_Change(); });
    List1->onClick([this] { List1_Click(); });
    List1->onKeyDown([this](int& key, int shift) { List1_KeyDown(key, shift); });
    descr->onKeyDown([this](int&, int) { descr_KeyDown(); });
    descr->onChange([this] { DescrCambiada = 1; });
    descr->onLostFocus([this] { GuardaDescr(); });
    // A menu opened over the description does not leave it; what was typed
    // is still the project's before any command acts on the project.
    for (Control* c : controls())
        if (auto* m = dynamic_cast<platform::Menu*>(c); m && !m->container())
            if (QMenu* sub = m->submenu())
                QObject::connect(sub, &QMenu::aboutToShow, sub,
                                 [this] { platform::FromEventLoop([this] { GuardaDescr(); }); });
    UCBconvertir->onClick([this] { UCBconvertir_Click(); });
    UCBexplorer->onClick([this] { UCBexplorer_Click(); });
}

void Menu::buildMenus()
{
    auto top = [this](Item& menu, bool visible = true) {
        platform::Menu* m = create(menu);
        for (const Texto& t : kMenus)
            if (menu.name() == QLatin1String(t.name))
                m->setCaption(u8(t.text));
        m->setVisible(visible);
        return m;
    };
    auto item = [this](Item& handle, Item& parent, const char* caption, bool visible = true) {
        platform::Menu* m = create(handle, parent);
        m->setCaption(u8(caption));
        m->setVisible(visible);
        return m;
    };

    top(Carpeta);
    item(Nueva, Carpeta, "Nueva", false);
    item(Copi, Carpeta, "Copiar");
    item(Eliminar, Carpeta, "Borrar");
    item(Busca, Carpeta, "Buscar obras", false);
    item(Salir, Carpeta, "Salir");

    top(Preferencias);
    item(Idioma, Preferencias, "Elegir idioma");
    item(VerCarp, Preferencias, "Ver Carpetas", false);
    item(SiempreVisible, Preferencias, "Siempre visible", false);
    item(BuscaVer, Preferencias, "Buscar nueva versión", false);
    item(CapturaPantallas, Preferencias, "Captura pantallas", false);
    item(CapturaPantallasBMP, Preferencias, "    ->  formato .bmp", false);
    item(CapturaPantallasJPG, Preferencias, "    ->  formato .jpg", false);
    item(CapturaPantallasPNG, Preferencias, "    ->  formato .png", false);
    item(IconoCarp, Preferencias, "Usar icono carpeta", false);
    item(AsociarIco, Preferencias, "Asociar icono", false);
    for (Item* format : {&CapturaPantallasBMP, &CapturaPantallasJPG, &CapturaPantallasPNG})
        (*format)->setEnabled(false);

    top(Dat, false);
    item(Sistema_Unidades, Dat, "Sistema de Unidades", false);
    item(DatGen, Dat, "Datos edificio");
    item(mnuDatosProy, Dat, "Anexos proyecto", false);
    item(mnuAcciones, Dat, "Acciones");

    top(Hormigon, false);
    item(VigasH, Hormigon, "Vigas");
    item(VigasHR, Hormigon, "Vigas Regulares");
    item(PilaresH, Hormigon, "Pilares");
    item(Forjado_Unidireccional, Hormigon, "Forjado Unidireccional");
    item(mnuForjSitu, Hormigon, "Forjado in situ");
    item(Forjado_Reticular, Hormigon, "Forjado Reticular");
    item(mnuForjMacizo, Hormigon, "Placa maciza");
    item(Abacos, Hormigon, "Abacos");
    item(Mensula, Hormigon, "Ménsula Corta");
    item(Vigapared, Hormigon, "Viga Pared");
    item(mnuEscal, Hormigon, "Escaleras");
    item(mnuHormig, Hormigon, "Características Mecánicas", false);

    top(Acero, false);
    item(VigasA, Acero, "Vigas");
    item(PilaresA, Acero, "Pilares");
    item(mnuBasas, Acero, "Basas de pilares", false);
    item(ForMet, Acero, "Forjados y correas");
    item(mnuEscalMet, Acero, "Escaleras", false);

    top(Madera, false);
    item(VigMad, Madera, "Vigas");
    item(PilMad, Madera, "Pilares");
    item(ForMad, Madera, "Forjados y correas");
    item(mnuEscalMad, Madera, "Escaleras", false);

    top(Fabrica, false);
    item(Muros_fabrica, Fabrica, "Muros fábrica");
    item(mnuCerram, Fabrica, "Cerramientos");
    item(mnuDintel, Fabrica, "Dinteles");

    top(Cimentacion, false);
    item(mnuTerreno, Cimentacion, "Terreno");
    item(Zapatas_aisladas, Cimentacion, "Zapatas aisladas");
    item(Zapatas_combinadas, Cimentacion, "Zapatas combinadas");
    item(Zapatas_corridas, Cimentacion, "Zapatas corridas");
    item(Pilotes, Cimentacion, "Pilotes");
    item(MuroSotano, Cimentacion, "Muro Sótano");
    item(MuroConten, Cimentacion, "Muro Contención");
    item(MuroAnclado, Cimentacion, "Muro Anclado");
    item(Taludes, Cimentacion, "Taludes");

    top(kk, false);
    item(Listad, kk, "Listados");

    top(Ayuda, false);
    item(HelpPrograma, Ayuda, "El programa...");
    item(HelpPreguntas, Ayuda, "Preguntas habituales");
    item(HelpNovedades, Ayuda, "Novedades versión 3");
    item(HelpEstructura, Ayuda, "Cálculos Vericasta");
    for (Item* unused : {&HelpEstrHorm, &HelpEstrAcer, &HelpEstrMade, &HelpEstrFabr, &HelpEstrCime})
        item(*unused, Ayuda, "", false);
    item(ElAutor, Ayuda, "Autores...");
    item(Acerca, Ayuda, "Acerca de...");

    // Items that open a window by its code.
    for (const CodigoMenuFila& fila : CodigosMenu) {
        const QString codigo = QString::fromLatin1(fila.codigo);
        control(QString::fromLatin1(fila.item)).onClick([this, codigo] {
            CodigoMenu = codigo;
            unload();
        });
    }
    Nueva->onClick([this] { Nueva_Click(); });
    Copi->onClick([this] { abreModal(QStringLiteral("Copiar")); });
    Eliminar->onClick([this] { abreModal(QStringLiteral("BorraEst")); });
    Busca->onClick([this] { Busca_Click(); });
    Salir->onClick([this] {
        CodigoMenu.clear();
        unload();
    });
    Idioma->onClick([this] { Idioma_Click(); });
    VerCarp->onClick([this] { VerCarp_Click(); });
    SiempreVisible->onClick([this] { SiempreVisible_Click(); });
    BuscaVer->onClick([this] { BuscaVer_Click(); });
    CapturaPantallas->onClick([this] { CapturaPantallas_Click(); });
    CapturaPantallasBMP->onClick([this] { Formato_Click(0); });
    CapturaPantallasJPG->onClick([this] { Formato_Click(1); });
    CapturaPantallasPNG->onClick([this] { Formato_Click(2); });
    IconoCarp->onClick([this] { IconoCarp_Click(); });
    AsociarIco->onClick([this] { AsociarIco_Click(); });
    Sistema_Unidades->onClick([this] { Sistema_Unidades_Click(); });
    mnuHormig->onClick([this] { abreModal(QStringLiteral("frmHormigon")); });
    HelpPrograma->onClick([this] { HelpInstrucciones(QStringLiteral("prog")); });
    HelpPreguntas->onClick([this] { HelpInstrucciones(QStringLiteral("faq")); });
    HelpNovedades->onClick([this] { HelpInstrucciones(QStringLiteral("Noved")); });
    HelpEstructura->onClick([this] { HelpEstructura_Click(); });
    ElAutor->onClick([this] { ElAutor_Click(); });
    Acerca->onClick([this] { Acerca_Click(); });
}

void Menu::layOut()
{
    QWidget* area = client();
    auto* page = new QVBoxLayout(area);
    page->setContentsMargins(12, 10, 12, 10);
    page->setSpacing(8);

    // Title band.
    QFont big = area->font();
    big.setPointSizeF(big.pointSizeF() * 1.9);
    big.setBold(true);
    Lbtitulo->label()->setFont(big);
    Lbtitulo->setForeColor(RGB(0, 0, 128));
    auto* head = new QHBoxLayout;
    head->addWidget(Lbtitulo->widget());
    head->addStretch();
    auto* edition = new QVBoxLayout;
    auto* lab1 = static_cast<Label*>(&control(QStringLiteral("Lab_1")));
    auto* lab2 = static_cast<Label*>(&control(QStringLiteral("Lab_2")));
    QFont bold = area->font();
    bold.setBold(true);
    lab1->label()->setFont(bold);
    lab1->setAlignment(1);
    lab2->setAlignment(1);
    edition->addWidget(lab1->widget());
    edition->addWidget(lab2->widget());
    head->addLayout(edition);
    page->addLayout(head);

    auto* rule = new QFrame(area);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    page->addWidget(rule);

    auto heading = [&](const char* name) {
        auto* l = static_cast<Label*>(&control(QString::fromLatin1(name)));
        l->label()->setFont(bold);
        return l->widget();
    };

    // Folders and projects.
    auto* left = new QVBoxLayout;
    left->addWidget(heading("Label4"));
    left->addWidget(Drive1->widget());
    left->addWidget(Dire->widget(), 3);
    left->addSpacing(4);
    left->addWidget(heading("Label1"));
    left->addWidget(List1->widget(), 2);

    // Contents, version and the two buttons.
    auto* middle = new QVBoxLayout;
    middle->addWidget(heading("Label2"));
    auto* contents = new QGridLayout;
    contents->addWidget(Outlin->widget(), 0, 0);
    tachado->widget()->setFixedSize(TwipsToPx(720), TwipsToPx(720));
    contents->addWidget(tachado->widget(), 0, 0, Qt::AlignCenter);
    middle->addLayout(contents, 1);
    auto* version = new QHBoxLayout;
    version->addWidget(heading("Label3"));
    version->addWidget(Lbvers->widget(), 1);
    Lbvers->setBorder(true);
    middle->addLayout(version);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {UCBconvertir.get(), UCBexplorer.get()}) {
        b->widget()->setMinimumSize(TwipsToPx(1800), TwipsToPx(480));
        buttons->addWidget(b->widget());
    }
    middle->addLayout(buttons);
    // The progress of a conversion has a place of its own, two lines high
    // whether it shows or not, so that nothing moves while it runs.
    LbEstado->setWordWrap(true);
    LbEstado->label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics status(LbEstado->label()->font());
    LbEstado->widget()->setFixedHeight(status.lineSpacing() + status.height());
    middle->addWidget(LbEstado->widget());

    // Description.
    auto* right = new QVBoxLayout;
    right->addWidget(heading("Label6"));
    right->addWidget(descr->widget(), 1);

    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    body->addLayout(left, 3);
    body->addLayout(middle, 4);
    body->addLayout(right, 4);
    page->addLayout(body, 1);

    // The steps of a conversion.
    auto* steps = new QFrame(area);
    steps->setFrameShape(QFrame::StyledPanel);
    auto* stepsLayout = new QVBoxLayout(steps);
    stepsLayout->setSpacing(1);
    for (int i = 3; i <= 9; ++i) {
        auto* l = static_cast<Label*>(&control(QStringLiteral("Lab_%1").arg(i)));
        l->widget()->setParent(steps);
        l->setWordWrap(true);
        stepsLayout->addWidget(l->widget());
    }
    static_cast<Label*>(&control(QStringLiteral("Lab_3")))->label()->setFont(bold);
    page->addWidget(steps);

    // The crossed-out picture: an empty project.
    tachado->setBackColor(RGB(255, 255, 255));
    tachado->drawWidth = 3;
    tachado->circle(360, 360, 270, RGB(192, 0, 0));
    tachado->line(170, 170, 550, 550, RGB(192, 0, 0));
    tachado->line(550, 170, 170, 550, RGB(192, 0, 0));
    tachado->setVisible(false);

    List1->listWidget()->setAlternatingRowColors(true);
    Outlin->listWidget()->setAlternatingRowColors(true);
    resizeTwips(11700, 8400);
}

} // namespace shell
