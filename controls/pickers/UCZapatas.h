#pragma once
// Footing reinforcement picker: one layer of bars over a width, shown as
// count, diameter sign, diameter, "/" and spacing. Typing a count derives
// the spacing, typing a spacing derives the count, and a new width derives
// the spacing again from the count (rules in FootingRules.h). The window
// sets the width (AnchoZap, cm) and the per-metre mode (Por_metro); neither
// is shown nor stored with the element. A width too small for the bars
// gives no spacing (an empty text), and the count stays.
//
// A width set while the user is still typing a box of the window (the
// width box, or one it is computed from) gives the spacing of the count at
// once; deriving the count back from that spacing waits until the typed
// value is entered, so a width typed key by key ends as one set whole.
//
// While an element is being read (core::Run.LeyendoElem) NumBarras,
// Separacion and AnchoZap take their texts as given and derive nothing, so
// a restored element shows exactly what was saved.
//
// Late-bound: NumBarras, Por_metro, Diametro, Separacion, AnchoZap,
// ColorFondo. No events.
#include "controls/pickers/PickerWidgets.h"
#include "platform/forms/Control.h"

#include <QList>
#include <QPair>
#include <QSet>

namespace controls {

class UCZapatas : public platform::Control {
public:
    QString typeName() const override { return QStringLiteral("UCZapatas"); }

    QString NumBarras() const;
    void setNumBarras(const QString& text);
    bool Por_metro() const { return porMetro_; }
    void setPor_metro(bool on) { porMetro_ = on; }
    QString Diametro() const;
    void setDiametro(const QString& text);
    QString Separacion() const;
    void setSeparacion(const QString& text);
    float AnchoZap() const;
    void setAnchoZap(float width);
    long ColorFondo() const { return color_; }
    void setColorFondo(long color);

    void ReadProperties(const PickerBag& bag);
    QList<QPair<QString, QString>> WriteProperties() const;

    QWidget* part(const QString& name) const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const platform::PropertyRef& p, QString& value) const override;
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override;

private:
    // Assigning a box's text always runs its change handling.
    void assignCount(const QString& text);
    void assignSpacing(const QString& text);
    void assignWidth(const QString& text);
    void countChanged();
    void spacingChanged();
    void widthChanged();
    // The spacing of count n over width w, and the count derived back from it.
    void spacingFromCount(int n, double w);
    platform::Control* boxBeingTyped() const;
    // The width is set whole once the typed value of `box` is entered.
    void awaitEntered(platform::Control& box, float w);
    double width() const;
    void openBox(detail::PickBox* box);
    void openDiameter();
    void closeDiameter();
    void paintAll(bool withTypingBoxes);

    long color_ = ColorCaraBoton;
    bool porMetro_ = false;
    bool busy_ = false;
    int button_ = 0;
    detail::PickerSurface* surface_ = nullptr;
    detail::PickLabel* lbNum_ = nullptr;
    detail::PickBox* txtNum_ = nullptr;
    detail::PickLabel* sign_ = nullptr;
    detail::PickLabel* lbDiam_ = nullptr;
    detail::PickLabel* slash_ = nullptr;
    detail::PickLabel* lbSep_ = nullptr;
    detail::PickBox* txtSep_ = nullptr;
    detail::PickList* lstDiam_ = nullptr;
    detail::OpenListPlace place_;
    QString ancho_ = QStringLiteral("150");   // the width text, never shown
    bool widthPending_ = false;
    float pendingWidth_ = 0;
    QSet<platform::Control*> awaited_;
};

} // namespace controls
