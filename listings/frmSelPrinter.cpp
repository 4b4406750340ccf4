#include "listings/frmSelPrinter.h"

#include "core/language/TraduceForm.h"
#include "platform/printing/Printers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace listings {

namespace {

// The decoration beside the list: a printer drawn in a few strokes.
QImage dibujoImpresora()
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::white);
    p.drawRect(18, 6, 28, 18);              // paper going in
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(8, 22, 48, 24, 4, 4); // body
    p.setBrush(Qt::white);
    p.drawRect(16, 40, 32, 18);             // printed sheet
    p.drawLine(21, 46, 43, 46);
    p.drawLine(21, 51, 38, 51);
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(QPointF(48, 30), 2.5, 2.5);
    return img;
}

} // namespace

void frmSelPrinter::build()
{
    create(Picture1);
    create(LstPrinters);
    create(Label1);
    create(LbPort);
    create(Aceptar);
    create(Cancelar);

    setCaption(QStringLiteral("Seleccionar impresora"));
    Label1->setCaption(QStringLiteral("La impresión se efectuará en: "));
    Aceptar->setCaption(QStringLiteral("Aceptar"));
    Cancelar->setCaption(QStringLiteral("Cancelar"));
    Picture1->setBorder(false);
    Picture1->setPicture(dibujoImpresora());
    Picture1->widget()->setFixedSize(64, 64);

    auto* page = new QVBoxLayout(client());
    page->setContentsMargins(12, 12, 12, 12);
    page->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->addWidget(Picture1->widget(), 0, Qt::AlignTop);
    top->addWidget(LstPrinters->widget(), 1);
    page->addLayout(top, 1);
    auto* port = new QHBoxLayout;
    port->addWidget(Label1->widget());
    port->addWidget(LbPort->widget(), 1);
    page->addLayout(port);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (controls::UCButton* b : {Aceptar.get(), Cancelar.get()}) {
        b->widget()->setMinimumSize(100, 28);
        buttons->addWidget(b->widget());
    }
    page->addLayout(buttons);
    resizeTwips(6000, 3600);

    LstPrinters->onClick([this] { LstPrinters_Click(); });
    Aceptar->onClick([this] {
        Impresion.ImpresionAceptada = true;
        unload();
    });
    Cancelar->onClick([this] {
        Impresion.ImpresionAceptada = false;
        unload();
    });
}

void frmSelPrinter::Form_Load()
{
    core::TraduceForm(*this);
    LlenaImpresoras();
}

void frmSelPrinter::LlenaImpresoras()
{
    Llenando = true;
    LstPrinters->clear();
    int n = 0;
    int elegida = 0;
    const QString actual = platform::currentPrinter();
    for (const platform::InstalledPrinter& p : platform::installedPrinters()) {
        LstPrinters->addItem(p.deviceName);
        ++n;
        if (!actual.isEmpty() && actual == p.deviceName)
            elegida = n;
    }
    LstPrinters->setListIndex(elegida - 1);
    Llenando = false;
    MuestraPuerto();
}

void frmSelPrinter::LstPrinters_Click()
{
    if (Llenando)
        return;
    const QString pulsada = LstPrinters->text();
    for (const platform::InstalledPrinter& p : platform::installedPrinters())
        if (p.deviceName == pulsada) {
            platform::setCurrentPrinter(p.deviceName);
            break;
        }
    MuestraPuerto();
}

void frmSelPrinter::MuestraPuerto()
{
    QString puerto = platform::currentPrinterPort();
    if (puerto.endsWith(u':'))
        puerto.chop(1);
    LbPort->setCaption(puerto);
}

} // namespace listings
