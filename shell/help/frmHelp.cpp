#include "shell/help/frmHelp.h"

#include "core/MainWindowState.h"
#include "core/language/PackFiles.h"
#include "core/language/TraduceForm.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ShippedFiles.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"
#include "shell/help/ImprimeTexto.h"
#include "shell/help/TemasAyuda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace shell {

using namespace platform;

namespace {
// The text is wrapped this far inside the box's right edge.
constexpr int kMargenDerecho = 400;
} // namespace

void frmHelp::build()
{
    setCaption(QStringLiteral("Cálculos de Vericasta"));
    buildMenus();
    create(Label1)->setCaption(QStringLiteral("Ayuda acerca del tema:"));
    create(LbTema);
    create(RichTextBox1);
    create(Imprime)->setCaption(QStringLiteral("Imprimir"));
    create(Save)->setCaption(QStringLiteral("Guardar"));
    create(Salir)->setCaption(QStringLiteral("Cerrar"));
    RichTextBox1->setLocked(true);
    QFont negrita = LbTema->label()->font();
    negrita.setBold(true);
    LbTema->label()->setFont(negrita);

    auto* grid = new QGridLayout(client());
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Label1->widget());
    cabecera->addWidget(LbTema->widget(), 1);
    grid->addLayout(cabecera, 0, 0);
    grid->addWidget(RichTextBox1->widget(), 1, 0);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (controls::UCButton* b : {Imprime.get(), Save.get(), Salir.get()}) {
        b->widget()->setFixedSize(TwipsToPx(1300), TwipsToPx(400));
        botones->addWidget(b->widget());
    }
    grid->addLayout(botones, 2, 0);
    grid->setRowStretch(1, 1);
    resizeTwips(10500, 8400);

    Imprime->onClick([this] { Imprime_Click(); });
    Save->onClick([this] { Save_Click(); });
    Salir->onClick([this] { unload(); });
}

void frmHelp::buildMenus()
{
    auto menu = [this](Item& m, const char* caption) { create(m)->setCaption(QString::fromUtf8(caption)); };
    auto item = [this](Item& i, Item& parent, const char* caption, const char* codigo) {
        create(i, parent)->setCaption(QString::fromUtf8(caption));
        if (codigo)
            i->onClick([this, codigo] { EligeTema(codigo); });
    };
    menu(Dat, " Datos");
    item(mnuGeneral, Dat, "General", "GRAL");
    item(mnuAcciones, Dat, "Acciones", "ACCI");
    menu(Hormigon, " Hormigón ");
    item(Hgral, Hormigon, "General", "HGRL");
    item(VigasH, Hormigon, "Vigas", "HVIG");
    item(VigasHR, Hormigon, "Vigas regulares", "HVIR");
    item(PilaresH, Hormigon, "Pilares", "HPIL");
    item(Forjado_Unidireccional, Hormigon, "Forjado unidireccional", "FORU");
    item(mnuForjSitu, Hormigon, "Forjado in situ", "FORS");
    item(Forjado_Reticular, Hormigon, "Forjado reticular", "FORR");
    item(mnuForjMacizo, Hormigon, "Placa maciza", "FORP");
    item(Abacos, Hormigon, "Ábacos", "ABAC");
    item(Mensula, Hormigon, "Ménsula corta", "HMEN");
    item(Vigapared, Hormigon, "Viga pared", "HVPR");
    item(mnuEscal, Hormigon, "Escaleras", "ESCH");
    menu(Acero, " Acero ");
    item(Agral, Acero, "General", "AGRL");
    item(VigasA, Acero, "Vigas", "AVIG");
    item(PilaresA, Acero, "Pilares", "APIL");
    item(mnuBasas, Acero, "Basas de pilares", nullptr);
    item(ForMet, Acero, "Forjados y correas", "FORA");
    item(mnuEscalMet, Acero, "Escaleras", nullptr);
    menu(Madera, "Madera");
    item(Mgral, Madera, "General", "MGRL");
    item(VigMad, Madera, "Vigas", "MVIG");
    item(PilMad, Madera, "Pilares", "MPIL");
    item(ForMad, Madera, "Forjados y correas", "FORM");
    item(mnuEscalMad, Madera, "Escaleras", nullptr);
    menu(Fabrica, " Fábrica ");
    item(Fgral, Fabrica, "General", "FGRL");
    item(Muros_fabrica, Fabrica, "Muros de fábrica", "MURF");
    item(mnuCerram, Fabrica, "Cerramientos", "MURC");
    item(mnuDintel, Fabrica, "Dinteles", "MDIN");
    menu(Cimentacion, " Cimentación ");
    item(Cgral, Cimentacion, "General", "CGRL");
    item(mnuTerreno, Cimentacion, "Terreno", "TERR");
    item(Zapatas_aisladas, Cimentacion, "Zapatas aisladas", "ZAIS");
    item(Zapatas_combinadas, Cimentacion, "Zapatas combinadas", "ZACB");
    item(Zapatas_corridas, Cimentacion, "Zapatas corridas", "ZACR");
    item(Pilotes, Cimentacion, "Pilotes", "ZPIL");
    item(MuroSotano, Cimentacion, "Muro de sótano", "MUSO");
    item(MuroConten, Cimentacion, "Muro de contención", "MUCO");
    item(MuroAnclado, Cimentacion, "Muro anclado", "MUAN");
    item(Taludes, Cimentacion, "Taludes", "TALU");
}

void frmHelp::Form_Activate()
{
    Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        RichTextBox1->setRightMargin(std::max(0, int(RichTextBox1->width()) - kMargenDerecho));
        Codigo = core::Principal.CodigoActual.isEmpty() ? QStringLiteral("GRAL") : core::Principal.CodigoActual;
        MuestraTema();
        Salir->setEnabled(true);
    });
}

void frmHelp::TomaDatos()
{
    const QString idioma = core::IdiomaEnUso();
    // A language without positions shows the group's file from its start,
    // under the title in the program's own language; a code outside the
    // table shows the general help.
    const bool conPosiciones = IdiomasAyuda().contains(idioma);
    const QString tabla = conPosiciones ? idioma : QStringLiteral("Español");
    std::optional<TemaAyuda> tema = BuscaTemaAyuda(Codigo, tabla);
    if (!tema)
        tema = BuscaTemaAyuda(QStringLiteral("GRAL"), tabla);
    if (!conPosiciones)
        tema->inicio = tema->fin = 1;
    Titulo = tema->titulo;
    Raiz = tema->raiz;
    Inicio = tema->inicio;
    Fin = tema->fin;
    Fichero = platform::joinPath(core::CarpetaPaquetes() + idioma, Raiz + QStringLiteral(".rtf"));
}

void frmHelp::MuestraTema()
{
    TomaDatos();
    LbTema->setCaption(Titulo);
    // Asked of the list of shipped files, as every reader of one does.
    const QString ruta = platform::shippedFileToRead(platform::resolvePath(Fichero));
    if (platform::fileExists(ruta)) {
        RichTextBox1->loadFile(ruta);
        // From the end back to the start: the topic's first line comes to the top.
        RichTextBox1->setSelStart(Fin);
        RichTextBox1->setSelStart(Inicio);
        RichTextBox1->setSelLength(0);
    } else {
        RichTextBox1->setText(AvisoFaltaTexto(Fichero));
    }
}

void frmHelp::EligeTema(const char* codigo)
{
    Codigo = QString::fromLatin1(codigo);
    MuestraTema();
}

void frmHelp::Imprime_Click() { ImprimeTexto(*RichTextBox1); }

void frmHelp::Save_Click()
{
    GuardaTexto(*RichTextBox1, platform::joinPath(platform::programFolder(), Raiz + QStringLiteral(".rtf")));
}

} // namespace shell
