/*
 * Lets the user pick the snow zone and altitude from a map and a list of capitals, and hands both
 * to the shared Acciones. A click on the visible map is looked up by colour in a hidden key
 * picture, which sets the zone in the combo box; a click in the list sets the altitude label. The
 * controls hold the choice until Acepta_Click stores it and unloads the window. Form_Load fills
 * them from Acciones, so build must have created them first.
 */
#include "building/actions/frmECGn.h"

#include "building/actions/GrupoAcciones.h"
#include "building/actions/ZonasMapa.h"
#include "core/Subrut.h"
#include "core/language/TraduceForm.h"
#include "platform/RunError.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"
#include "platform/rtf/RichTextEdit.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QVBoxLayout>

namespace building {

// Returns a null image both when the file cannot be read and when its bytes do not decode; callers
// test isNull. The conversion to RGB32 gives every map one pixel format, whatever its file used.
QImage ImagenMapa(platform::ShippedFile map)
{
    QImage image;
    try {
        image.loadFromData(platform::readFileBytes(platform::shippedFilePath(map)));
    } catch (const platform::RunError&) {
        return {};   // missing or unreadable: no map
    }
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

void frmECGn::build()
{
    setCaption(QStringLiteral("Mapa CTE nieve"));
    // All fixed texts share one control array, numbered in order of creation, so a label inserted
    // in between shifts the index of those after it.
    int n = 0;
    auto etiqueta = [&](const char* text) {
        auto* l = create<platform::Label>(QStringLiteral("Etiqueta"), n++);
        l->setCaption(QString::fromUtf8(text));
        return l->widget();
    };
    QWidget* title = etiqueta("Mapa de Zonas Climáticas");
    const QImage map = ImagenMapa(platform::ShippedFile::SnowMap);
    const QImage key = ImagenMapa(platform::ShippedFile::SnowKeyMap);
    auto* visible = create(MapaNieve);
    visible->setPicture(map);
    auto* hidden = create(MapaNieveColores);
    hidden->setPicture(key);
    hidden->setVisible(false);
    // Both pictures get the visible map's size and later the same grid cell. The key is read at
    // the clicked coordinates without scaling, so the two images must match pixel for pixel.
    // Without a map a 480 x 380 area keeps the layout.
    for (platform::PictureBox* p : {visible, hidden})
        p->widget()->setFixedSize(map.isNull() ? QSize(480, 380) : map.size());
    create(cmbZonNie);
    // Zones run from 1 to 7 while list indexes run from 0 to 6; the handlers rely on index = zone
    // - 1.
    for (int z = 1; z <= 7; ++z)
        cmbZonNie->addItem(QStringLiteral("Zona %1").arg(z));
    QWidget* zoneLabel = etiqueta("Zona invierno seleccionada:");
    create(LbZonaNieve)->setCaption(QString());
    QWidget* altitudeLabel = etiqueta("Altitud seleccionada:");
    create(LbAltitud)->setCaption(QString());
    auto* list = create(RichTextBox1);
    list->setText(acciones::LineasCapitales().join(QStringLiteral("\r\n")));
    // The altitude is read back from the text of the clicked line, so the list must not be
    // editable.
    list->setLocked(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8);
    list->edit()->document()->setDefaultFont(fixed);
    list->widget()->setFixedWidth(240);
    QWidget* note = etiqueta("(M - capital a nivel del mar)");
    create(Acepta)->setCaption(QStringLiteral("Aceptar"));
    Acepta->widget()->setFixedSize(96, 28);

    auto* g = new QGridLayout(client());
    g->setContentsMargins(8, 8, 8, 8);
    g->addWidget(title, 0, 0);
    g->addWidget(visible->widget(), 1, 0, 6, 1, Qt::AlignTop);
    g->addWidget(hidden->widget(), 1, 0, 6, 1, Qt::AlignTop);
    auto* side = new QGridLayout;
    side->addWidget(cmbZonNie->widget(), 0, 0, 1, 2);
    side->addWidget(zoneLabel, 1, 0);
    side->addWidget(LbZonaNieve->widget(), 1, 1);
    side->addWidget(altitudeLabel, 2, 0);
    side->addWidget(LbAltitud->widget(), 2, 1);
    g->addLayout(side, 1, 1);
    g->addWidget(list->widget(), 2, 1);
    g->addWidget(note, 3, 1);
    g->addWidget(Acepta->widget(), 4, 1, Qt::AlignRight);
    g->setRowStretch(2, 1);

    visible->onMouseDown([this](int, int, double x, double y) { MapaNieve_MouseDown(x, y); });
    list->onClick([this] { RichTextBox1_Click(); });
    Acepta->onClick([this] { Acepta_Click(); });
}

void frmECGn::Form_Load()
{
    platform::Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this, 0);
        const GrupoAcciones& a = Acciones;
        LbAltitud->setCaption(platform::plainNumber(a.AltitudNieve, platform::Precision::Single));
        // The stored zone is a list index, not a zone number. Anything outside 0..6 selects
        // nothing.
        cmbZonNie->setListIndex(a.ZonaNieve >= 0 && a.ZonaNieve < cmbZonNie->listCount() ? a.ZonaNieve : -1);
    });
}

void frmECGn::MapaNieve_MouseDown(double x, double y)
{
    const int z = acciones::ZonaNieveDeColor(acciones::ColorEn(MapaNieveColores->picture(),
                                                                platform::TwipsToPx(x), platform::TwipsToPx(y)));
    // Zone 3 selects index 2 and shows "3". A colour that gives 0 becomes index -1, which clears
    // the selection along with the label.
    cmbZonNie->setListIndex(z - 1);
    LbZonaNieve->setCaption(z == 0 ? QString() : platform::plainNumber(z));
}

void frmECGn::RichTextBox1_Click()
{
    LbAltitud->setCaption(acciones::AltitudDeLinea(acciones::SelectLine(*RichTextBox1)));
}

void frmECGn::Acepta_Click()
{
    GrupoAcciones& a = Acciones;
    QString altitude = LbAltitud->caption();
    // An empty caption leaves the stored altitude as it was. The zone is stored in either case, as
    // -1 when nothing is selected.
    if (!altitude.isEmpty())
        a.AltitudNieve = float(core::ValPunto(altitude));
    a.ZonaNieve = std::int16_t(cmbZonNie->listIndex());
    unload();
}

} // namespace building
