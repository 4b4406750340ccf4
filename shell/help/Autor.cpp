#include "shell/help/Autor.h"

#include "core/Messages.h"
#include "core/language/TraduceForm.h"
#include "platform/RunError.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "shell/ClicFondo.h"
#include "shell/Escritorio.h"
#include "shell/splash/Splash.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace shell {

using namespace platform;

namespace {

constexpr double kAncho = 7200;
constexpr double kAlto = 4500;

// The program's mark: a framed "V3".
QImage Logo()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x80, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(2, 2, 60, 60, 10, 10);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(28);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("V3"));
    return img;
}

// A letter, for the e-mail links.
QImage Sobre()
{
    QImage img(32, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x40, 0x80), 2));
    p.setBrush(QColor(0xF8, 0xF8, 0xFF));
    p.drawRect(2, 3, 28, 18);
    p.drawLine(2, 3, 16, 14);
    p.drawLine(30, 3, 16, 14);
    return img;
}

// The message of an address the desktop could not open.
QString TextoFallo(const RunError& e, int titulo, int pista)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString causa = e.number == 111 ? core::Msg(titulo) + crlf + core::Msg(pista) : core::Msg(144);
    return causa + crlf + core::Msg(32) + QString::number(e.number) + crlf + core::Msg(33) + e.source + crlf
        + e.description;
}

} // namespace

void Autor::build()
{
    setCaption(QStringLiteral("Autores"));
    client()->setAutoFillBackground(true);
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xFA));
    client()->setPalette(pal);

    create(Shape1)->move(120, 120, kAncho - 240, 1560);
    Shape1->borderColor = RGB(0x80, 0x20, 0x20);
    create(Shape2)->move(120, 1800, kAncho - 240, 1560);
    Shape2->borderColor = RGB(0x80, 0x20, 0x20);
    create(Image1)->setPicture(Logo());
    Image1->move(kAncho - 1320, 3480, 960, 960);

    const double izq = 1080;
    const double ancho = kAncho - izq - 360;
    auto entrada = [&](Ctl<Label>& nombre, Ctl<Label>& titulo, Ctl<Label>& correo, Ctl<Image>& imagen,
                       const Credito& c, double top) {
        create(nombre)->setCaption(QString::fromUtf16(c.nombre));
        nombre->move(izq, top, ancho, 360);
        QFont negrita = nombre->label()->font();
        negrita.setBold(true);
        nombre->label()->setFont(negrita);
        create(titulo)->setCaption(QString::fromUtf16(c.titulo));
        titulo->move(izq, top + 420, ancho, 300);
        create(correo)->setCaption(QString::fromUtf16(c.correo));
        correo->move(izq, top + 840, ancho, 300);
        correo->setForeColor(RGB(0x20, 0x40, 0xC0));
        create(imagen)->setPicture(Sobre());
        imagen->move(360, top + 780, 480, 360);
        for (Control* ctl : {static_cast<Control*>(nombre.get()), static_cast<Control*>(titulo.get()),
                             static_cast<Control*>(correo.get())})
            ctl->setToolTipText(QStringLiteral("Envía e-mail"));
    };
    entrada(Label3, Label4, Label2, Image2, kAutores[0], 300);
    entrada(Label7, Label8, Label6, Image3, kAutores[1], 1980);
    create(Label5)->setCaption(QString::fromUtf16(kDepartamento));
    Label5->move(360, 3540, kAncho - 2040, 300);
    create(Label1)->setCaption(QString::fromUtf16(kWebDepartamento));
    Label1->move(360, 3900, kAncho - 2040, 300);
    Label1->setForeColor(RGB(0x20, 0x40, 0xC0));
    Label1->setToolTipText(QStringLiteral("Accede a la Web"));
    resizeTwips(kAncho, kAlto + 120);
    AlClicarFondo(*this, QStringLiteral("Autor_Form_Click"), [this] { Form_Click(); });

    Label2->onClick([this] { EscribeA(0); });
    Image2->onClick([this] { EscribeA(0); });
    Label6->onClick([this] { EscribeA(1); });
    Image3->onClick([this] { EscribeA(1); });
    Label1->onClick([this] { AbreWebDepartamento(); });
    Image1->onClick([this] { unload(); });
}

void Autor::Form_Load() { core::TraduceForm(*this); }

void Autor::Form_Click() { unload(); }

void Autor::EscribeA(int autor)
{
    try {
        AbreCorreo(QString::fromUtf16(kAutores[autor].correo), QStringLiteral("\r\n"));
    } catch (const RunError& e) {
        MsgBox(TextoFallo(e, 157, 158), MsgStyle::Exclamation, core::Msg(34));
    }
}

void Autor::AbreWebDepartamento()
{
    try {
        AbreWebAviso(QString::fromUtf16(kWebDepartamento), QStringLiteral("\r\n"));
    } catch (const RunError& e) {
        MsgBox(TextoFallo(e, 142, 143), MsgStyle::Exclamation, core::Msg(34));
    }
}

void Autor::Form_Unload(int&)
{
    if (Form* menu = VentanaPrincipal())
        menu->show();
}

} // namespace shell
