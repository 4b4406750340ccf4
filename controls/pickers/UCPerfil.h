#pragma once
// Steel-section picker: one rolled section or two identical ones side by
// side, of a series of the built-in table in one of its sizes, or a section
// of another kind ("otro", also "xxx") whose area and second moments the
// user types. Shows a picture of the choice with its area and second
// moments, and offers everything as texts.
//
// In a window:  Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};
//               create(UCPerfil1); UCPerfil1->onClick([this] { ... });
// Late-bound:   Num, Perfil, Tamano, Canto, Ancho, EspAla, EspAlma,
//               VerDatos, Area, Ix, Iy, ColorFondo, ColorFondoEdit.
// Click: at the end of every computation, when "otro" is chosen, and when
// a typed value of "otro" is entered (its box left, Enter pressed in it, or
// a button of the window pressed); a host re-reads the properties there.
// One pick or one property written can compute several times over.
// ValueEntered: once when such a request is done and raised Click, for a
// host whose rule runs once an edit. A section of another kind has no
// flange or web thickness of its own (EspAla, EspAlma "0.00").
//
// Set Perfil before Tamano: choosing a series picks a size of its own.
// While an element is being read (core::Run.LeyendoElem) a pair keeps the
// width it is given, whatever size was shown before, and a stored "xxx"
// stays "xxx".
#include "controls/pickers/PickerWidgets.h"
#include "platform/forms/Control.h"

#include <QList>
#include <QPair>

class QLabel;

namespace controls {

namespace detail {
class SectionSketch;
}

class UCPerfil : public platform::Control {
public:
    QString typeName() const override { return QStringLiteral("UCPerfil"); }

    QString Num() const;
    void setNum(const QString& text);
    QString Perfil() const;
    void setPerfil(const QString& name);
    QString Tamano() const;
    void setTamano(const QString& text);
    QString Canto() const;
    void setCanto(const QString& text);
    QString Ancho() const;
    void setAncho(const QString& text);
    QString EspAla() const { return espAla_; }
    QString EspAlma() const { return espAlma_; }
    int VerDatos() const { return verDatos_; }
    void setVerDatos(int flag);
    QString Area() const;
    void setArea(const QString& text);
    QString Ix() const;
    void setIx(const QString& text);
    QString Iy() const;
    void setIy(const QString& text);
    long ColorFondo() const { return color_; }
    void setColorFondo(long color);
    long ColorFondoEdit() const { return colorEdit_; }
    void setColorFondoEdit(long color);

    // Shows the whole face, or only the three selector labels.
    void VerControles(bool bol);

    void ReadProperties(const PickerBag& bag);
    QList<QPair<QString, QString>> WriteProperties() const;

    // A value typed into a box of the face and not yet entered.
    bool typing() const override;
    void finishTyping() override;

    // The index of the series last chosen in the list (-1 before any).
    int seriesIndex() const { return serie_; }
    // The child of that name ("LbPerfil", "LstTam", "txtAncho" ...).
    QWidget* part(const QString& name) const;
    // The section picture shown: series 0..5 (6 the generic one), pair or
    // not; series -1 when none.
    QPair<int, bool> picture() const;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const platform::PropertyRef& p, QString& value) const override;
    bool writeProperty(const platform::PropertyRef& p, const QString& value) override;

private:
    void seriesChoice(int index);     // an entry of the series list became selected
    void seriesFace();                // what the series shows and hides
    void seriesChange();              // the series label changed
    void sizeChoice(int row);         // an entry of the size list became selected
    void countClick();
    void setCount(const QString& text);
    void setSize(const QString& text);
    void countChange();
    void showPicture();
    void compute();
    // Click, and ValueEntered when the request that raised it is done.
    void changed();
    // Runs one request of the user or of the host.
    void request(const std::function<void()>& fn);
    void valueEntered(detail::PickBox* box);
    void choosePerfil(const QString& name);
    void readBag(const PickerBag& bag);
    void showFace(bool bol);
    void openList(detail::PickList* list);
    void paintAll();
    void paintEdit();
    QList<QWidget*> face() const;

    long color_ = ColorCaraBoton;
    long colorEdit_ = ColorCaraBoton;
    int serie_ = -1;
    bool otro_ = false;
    bool busy_ = false;
    bool reentry_ = false;
    int depth_ = 0;           // requests running
    bool changed_ = false;    // Click raised by the requests running
    QList<detail::PickBox*> typing_;   // boxes typed into, not yet entered
    int verDatos_ = 0;
    QString espAla_, espAlma_;

    detail::PickerSurface* surface_ = nullptr;
    detail::PickLabel* lbNum_ = nullptr;
    detail::PickLabel* lbPerfil_ = nullptr;
    detail::PickLabel* lbTam_ = nullptr;
    detail::PickList* lstPerfil_ = nullptr;
    detail::PickList* lstTam_ = nullptr;
    QWidget* picture2_ = nullptr;
    QLabel* rowNames_[3] = {};
    detail::ValueLabel* values_[3] = {};   // LbArea, LbIx, LbIy
    QLabel* units_[3] = {};
    QWidget* pictTxt_ = nullptr;
    detail::PickBox* typed_[3] = {};   // TxArea, TxIx, TxIy
    detail::SectionSketch* picture1_ = nullptr;
    detail::SectionSketch* pictPic_ = nullptr;
    detail::PickBox* txtCanto_ = nullptr;
    detail::PickBox* txtAncho_ = nullptr;
    QLabel* txtSCm_ = nullptr;
};

} // namespace controls
