#pragma once
// The reinforcement pickers: bars and diameter (UCNumDiam), bars, diameter
// and spacing of stirrups (UCNumDiamSep), and the diameter and spacing of
// a welded mesh (UCMallazo). Each shows one short line of bold labels; a
// click on the count or diameter opens its pick list, a click on the
// spacing opens a typing box. The values are only the texts shown.
//
// In a window:  Ctl<controls::UCNumDiam> UCArVig{this, "UCArVig"};
//               create(UCArVig); UCArVig->move(...);
//               UCArVig->onClick([this] { ... });
// Late-bound:   NumBarras, Diametro, Separacion (texts), ColorFondo.
// Click (UCNumDiam, UCNumDiamSep): after every pick from a list and, in
// UCNumDiamSep, after every change of the spacing text. UCMallazo raises
// no event.
#include "controls/pickers/PickerWidgets.h"
#include "platform/forms/Control.h"

#include <QList>
#include <QPair>

namespace controls {

class BarPicker : public platform::Control {
public:
    enum class Kind { NumDiam, NumDiamSep, Mallazo };

    QString typeName() const override;
    Kind kind() const { return kind_; }
    bool hasCount() const { return kind_ != Kind::Mallazo; }
    bool hasSpacing() const { return kind_ != Kind::NumDiam; }

    QString NumBarras() const;
    void setNumBarras(const QString& text);    // the label only
    QString Diametro() const;
    void setDiametro(const QString& text);     // the label only
    QString Separacion() const;
    void setSeparacion(const QString& text);   // the typing box, with its change handling
    long ColorFondo() const { return color_; }
    void setColorFondo(long color);

    // The design-time values, read when the picker is created (defaults for
    // missing keys), and written in the same order.
    void ReadProperties(const PickerBag& bag);
    QList<QPair<QString, QString>> WriteProperties() const;

    // The child of that name ("LbNum", "LstDiam", "TxtSep" ...), or nullptr.
    QWidget* part(const QString& name) const;

protected:
    explicit BarPicker(Kind kind);
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const platform::PropertyRef& p, QString& value) const override;
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override;

private:
    void record(int button) { button_ = button; }
    void openList(detail::PickList* list);
    void openSpacing();
    void pick(detail::PickList* list, int row);
    void listFocusLost(detail::PickList* list);
    void spacingChanged();
    void closeAll();
    void setClosedSize();
    void paintAll(bool withTypingBox);
    void matchList(detail::PickList* list, detail::PickLabel* label, const QString& stored);

    Kind kind_;
    long color_ = ColorCaraBoton;
    int button_ = 0;
    detail::PickerSurface* surface_ = nullptr;
    detail::PickLabel* lbNum_ = nullptr;
    detail::PickLabel* sign_ = nullptr;
    detail::PickLabel* lbDiam_ = nullptr;
    detail::PickLabel* slash_ = nullptr;
    detail::PickLabel* lbSep_ = nullptr;
    detail::PickBox* txtSep_ = nullptr;
    detail::PickList* lstNum_ = nullptr;
    detail::PickList* lstDiam_ = nullptr;
    detail::OpenListPlace place_;
};

class UCNumDiam : public BarPicker {
public:
    UCNumDiam() : BarPicker(Kind::NumDiam) {}
};

class UCNumDiamSep : public BarPicker {
public:
    UCNumDiamSep() : BarPicker(Kind::NumDiamSep) {}
};

class UCMallazo : public BarPicker {
public:
    UCMallazo() : BarPicker(Kind::Mallazo) {}
};

} // namespace controls
