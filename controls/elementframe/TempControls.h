#pragma once
// Stand-ins for the bar pickers until they are part
// of the program: the same type names and stored properties.
#include "platform/forms/Control.h"

#include <QLabel>
#include <QTextEdit>

namespace controls::temp {

class BarPickerStandIn : public platform::Control {
public:
    QString NumBarras() const { return num_; }
    QString Diametro() const { return diam_; }
    QString Separacion() const { return sep_; }
    void setNumBarras(const QString& t) { num_ = t; show(); raise(QStringLiteral("Click")); }
    void setDiametro(const QString& t) { diam_ = t; show(); raise(QStringLiteral("Click")); }
    void setSeparacion(const QString& t) { sep_ = t; show(); raise(QStringLiteral("Click")); }

protected:
    explicit BarPickerStandIn(bool spacing) : spacing_(spacing) {}
    QWidget* makeWidget(QWidget* parent) override
    {
        label_ = new QLabel(parent);
        show();
        return label_;
    }
    bool readProperty(const platform::PropertyRef& p, QString& value) const override
    {
        if (p.is("NumBarras")) { value = num_; return true; }
        if (p.is("Diametro")) { value = diam_; return true; }
        if (spacing_ && p.is("Separacion")) { value = sep_; return true; }
        return Control::readProperty(p, value);
    }
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override
    {
        if (p.is("NumBarras")) { setNumBarras(value); return true; }
        if (p.is("Diametro")) { setDiametro(value); return true; }
        if (spacing_ && p.is("Separacion")) { setSeparacion(value); return true; }
        return Control::writeProperty(p, value);
    }

private:
    void show()
    {
        if (label_)
            label_->setText(num_ + QStringLiteral(" Ø") + diam_.trimmed() + (spacing_ ? QStringLiteral(" c/") + sep_ : QString()));
    }
    bool spacing_;
    QString num_ = QStringLiteral("2"), diam_ = QStringLiteral("12 "), sep_ = QStringLiteral("15");
    QLabel* label_ = nullptr;
};

class UCNumDiam : public BarPickerStandIn {
public:
    UCNumDiam() : BarPickerStandIn(false) {}
    QString typeName() const override { return QStringLiteral("UCNumDiam"); }
};

class UCNumDiamSep : public BarPickerStandIn {
public:
    UCNumDiamSep() : BarPickerStandIn(true) {}
    QString typeName() const override { return QStringLiteral("UCNumDiamSep"); }
};

} // namespace controls::temp
