#include "shell/help/Instrucc.h"

#include "core/MainWindowState.h"
#include "core/language/PackFiles.h"
#include "core/language/TraduceForm.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ShippedFiles.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"
#include "platform/settings/Settings.h"
#include "shell/help/ImprimeTexto.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace shell {

using namespace platform;

namespace {
constexpr int kMargenDerecho = 400;
// The background of the instruction texts: a pale paper tone.
const long kColorFondo = RGB(0xFF, 0xFC, 0xE8);
} // namespace

void Instrucc::build()
{
    setCaption(QStringLiteral("Instrucciones"));
    create(RichTextBox1)->setLocked(true);
    create(Check1)->setCaption(QStringLiteral("Mostrar este recordatorio al arrancar el programa"));
    create(ShColFondo);
    ShColFondo->fillColor = kColorFondo;
    ShColFondo->fillStyle = 0;
    ShColFondo->setVisible(false);
    create(Imprime)->setCaption(QStringLiteral("Imprimir"));
    create(Save)->setCaption(QStringLiteral("Guardar"));
    create(Salir)->setCaption(QStringLiteral("Cerrar"));

    auto* grid = new QGridLayout(client());
    grid->addWidget(RichTextBox1->widget(), 0, 0);
    auto* pie = new QHBoxLayout;
    pie->addWidget(Check1->widget());
    pie->addStretch(1);
    for (controls::UCButton* b : {Imprime.get(), Save.get(), Salir.get()}) {
        b->widget()->setFixedSize(TwipsToPx(1300), TwipsToPx(400));
        pie->addWidget(b->widget());
    }
    grid->addLayout(pie, 1, 0);
    grid->setRowStretch(0, 1);
    resizeTwips(10500, 8400);

    Imprime->onClick([this] { ImprimeTexto(*RichTextBox1); });
    Save->onClick([this] { Save_Click(); });
    Salir->onClick([this] { unload(); });
}

void Instrucc::Form_Activate()
{
    Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        const QString tema = core::Principal.TemaInstrucc;
        conAviso_ = tema == u"prog";
        Check1->setVisible(conAviso_);
        if (conAviso_)
            Check1->setValue(readSetting(setting::Aviso) == u"Si" ? 1 : 0);
        RichTextBox1->setRightMargin(std::max(0, int(RichTextBox1->width()) - kMargenDerecho));
        Fichero = joinPath(core::CarpetaPaquetes() + core::IdiomaEnUso(), tema + QStringLiteral(".rtf"));
        const QString mayusculas = tema.toUpper();
        if (mayusculas == u"FAQ" || mayusculas == u"PROG" || mayusculas == u"NOVED")
            RichTextBox1->setBackColor(FromVbColor(ShColFondo->fillColor));
        // Asked of the list of shipped files, as every reader of one does.
        const QString ruta = shippedFileToRead(resolvePath(Fichero));
        if (fileExists(ruta))
            RichTextBox1->loadFile(ruta);
        else
            RichTextBox1->setText(AvisoFaltaTexto(Fichero));
        Salir->setEnabled(true);
    });
}

void Instrucc::Save_Click()
{
    GuardaTexto(*RichTextBox1, joinPath(programFolder(), core::Principal.TemaInstrucc + QStringLiteral(".rtf")));
}

void Instrucc::Form_Unload(int&)
{
    if (conAviso_)
        writeSetting(setting::Aviso, Check1->value() == 0 ? QStringLiteral("No") : QStringLiteral("Si"));
    conAviso_ = false;
}

} // namespace shell
