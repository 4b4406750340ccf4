#include "building/actions/frmECV.h"

#include "building/actions/GrupoAcciones.h"
#include "building/actions/ZonasMapa.h"
#include "building/actions/frmECGn.h"
#include "core/language/TraduceForm.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>

namespace building {

void frmECV::build()
{
    setCaption(QString::fromUtf8("Mapa eólico CTE"));
    auto* title = create<platform::Label>(QStringLiteral("Etiqueta"), 0);
    title->setCaption(QString::fromUtf8("Mapa de Zonas Eólicas"));
    const QImage map = ImagenMapa(platform::ShippedFile::WindMap);
    auto* visible = create(MapaViento);
    visible->setPicture(map);
    auto* hidden = create(MapaVientoColores);
    hidden->setPicture(ImagenMapa(platform::ShippedFile::WindKeyMap));
    hidden->setVisible(false);
    for (platform::PictureBox* p : {visible, hidden})
        p->widget()->setFixedSize(map.isNull() ? QSize(480, 380) : map.size());
    auto* caption = create<platform::Label>(QStringLiteral("Etiqueta"), 1);
    caption->setCaption(QString::fromUtf8("Zona eólica seleccionada:"));
    create(cmbZonEol);
    for (const char* z : {"A ", "B ", "C "})
        cmbZonEol->addItem(QString::fromLatin1(z));
    create(Acepta)->setCaption(QStringLiteral("Aceptar"));
    Acepta->widget()->setFixedSize(96, 28);

    auto* g = new QGridLayout(client());
    g->setContentsMargins(8, 8, 8, 8);
    g->addWidget(title->widget(), 0, 0, 1, 3);
    g->addWidget(visible->widget(), 1, 0, 1, 3);
    g->addWidget(hidden->widget(), 1, 0, 1, 3);
    g->addWidget(caption->widget(), 2, 0);
    g->addWidget(cmbZonEol->widget(), 2, 1, Qt::AlignLeft);
    g->addWidget(Acepta->widget(), 2, 2, Qt::AlignRight);

    visible->onMouseDown([this](int, int, double x, double y) { MapaViento_MouseDown(x, y); });
    Acepta->onClick([this] { Acepta_Click(); });
}

void frmECV::Form_Load()
{
    platform::Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this, 0);
        const int zone = int(Acciones.ZonaViento);
        cmbZonEol->setListIndex(zone >= 0 && zone < cmbZonEol->listCount() ? zone : -1);
    });
}

void frmECV::MapaViento_MouseDown(double x, double y)
{
    // The zone is shown at once and kept only when accepted.
    cmbZonEol->setListIndex(acciones::ZonaVientoDeColor(
        acciones::ColorEn(MapaVientoColores->picture(), platform::TwipsToPx(x), platform::TwipsToPx(y))));
}

void frmECV::Acepta_Click()
{
    Acciones.ZonaViento = float(cmbZonEol->listIndex());
    unload();
}

} // namespace building
