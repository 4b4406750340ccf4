#include "controls/pickers/UCZapatas.h"

#include "controls/pickers/FootingRules.h"
#include "core/RunState.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QPointer>

namespace controls {

using namespace detail;

namespace {

constexpr double ClosedHeight = 270;
constexpr double DesignWidth = 1230;

// Sets a flag for its lifetime and puts back the previous value.
class Hold {
public:
    explicit Hold(bool& flag) : flag_(flag), previous_(flag) { flag = true; }
    ~Hold() { flag_ = previous_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    bool& flag_;
    bool previous_;
};

bool restoring() { return core::Run.LeyendoElem; }

} // namespace

QWidget* UCZapatas::makeWidget(QWidget* parent)
{
    surface_ = new PickerSurface(parent);
    surface_->pressed = [this](int b) { button_ = b; };
    surface_->focusLeft = [this] { fromUser([this] { lstDiam_->hide(); place_.close(surface_); }); };
    surface_->focusEntered = [this] { busy_ = false; };

    auto label = [this](const char* name, double l, double w, const QString& text, Qt::Alignment align, bool bold) {
        auto* lb = new PickLabel(name, surface_);
        PlaceTwips(lb, l, 30, w, 225);
        lb->setText(text);
        lb->setAlignment(align | Qt::AlignVCenter);
        lb->setFont(PickerFont(bold));
        return lb;
    };
    lbNum_ = label("LbNum", 0, 300, QStringLiteral("8"), Qt::AlignRight, true);
    txtNum_ = new PickBox("TxtNum", surface_);
    PlaceTwips(txtNum_, 0, 30, 300, 225);
    txtNum_->setAlignment(Qt::AlignRight);
    txtNum_->setQuietly(QStringLiteral("8"));
    sign_ = label("Label1", 270, 255, DiameterSign(), Qt::AlignHCenter, false);
    lbDiam_ = label("LbDiam", 480, 300, QStringLiteral("12"), Qt::AlignHCenter, true);
    slash_ = label("Label2", 750, 120, QStringLiteral("/"), Qt::AlignLeft, false);
    lbSep_ = label("LbSep", 855, 345, QStringLiteral("15"), Qt::AlignLeft, true);
    txtSep_ = new PickBox("TxtSep", surface_);
    PlaceTwips(txtSep_, 885, 30, 345, 225);
    txtSep_->setQuietly(QStringLiteral("15"));
    lstDiam_ = new PickList("LstDiam", surface_);
    PlaceTwips(lstDiam_, 330, 30, 540, 1005);
    QStringList diameters;
    for (const char* d : {"6", "8", "10", "12", "14", "16", "20", "25"})
        diameters << QString::fromLatin1(d) + u' ';
    lstDiam_->fill(diameters);

    lbDiam_->pressed = [this](int b) { button_ = b; };
    lbDiam_->clicked = [this](int) { fromUser([this] { if (button_ == BotonIzquierdo) openDiameter(); }); };
    lbNum_->clicked = [this](int) { fromUser([this] { openBox(txtNum_); }); };
    lbSep_->clicked = [this](int) { fromUser([this] { openBox(txtSep_); }); };
    QObject::connect(txtNum_, &QLineEdit::textEdited, surface_, [this] { fromUser([this] { countChanged(); }); });
    QObject::connect(txtSep_, &QLineEdit::textEdited, surface_, [this] { fromUser([this] { spacingChanged(); }); });
    txtNum_->focusLost = [this] { txtNum_->hide(); };
    txtSep_->focusLost = [this] { txtSep_->hide(); };
    QObject::connect(lstDiam_, &QListWidget::currentRowChanged, surface_, [this](int row) {
        if (row >= 0)
            fromUser([this, row] {
                lbDiam_->setText(lstDiam_->item(row)->text());
                closeDiameter();
            });
    });
    QObject::connect(lstDiam_, &QListWidget::itemClicked, surface_, [this](QListWidgetItem* item) {
        if (lstDiam_->isVisible())
            fromUser([this, item] {
                lbDiam_->setText(item->text());
                closeDiameter();
            });
    });
    lstDiam_->focusLost = [this] { fromUser([this] { closeDiameter(); }); };

    surface_->closedSize = QSize(platform::TwipsToPx(DesignWidth), platform::TwipsToPx(ClosedHeight));
    surface_->resize(surface_->closedSize);
    ReadProperties({});
    return surface_;
}

// ---- change handling ----------------------------------------------------------

double UCZapatas::width() const { return AnchoEnUso(ancho_); }

void UCZapatas::assignCount(const QString& text)
{
    txtNum_->setQuietly(text);
    countChanged();
}

void UCZapatas::assignSpacing(const QString& text)
{
    txtSep_->setQuietly(text);
    spacingChanged();
}

void UCZapatas::assignWidth(const QString& text)
{
    ancho_ = text;
    widthChanged();
}

void UCZapatas::countChanged()
{
    lbNum_->setText(txtNum_->text());
    if (busy_)
        return;
    Hold hold(busy_);
    const int n = CuentaDeTexto(txtNum_->text());
    assignSpacing(TextoSeparacion(SeparacionDeCuenta(n, width(), porMetro_)));
}

void UCZapatas::spacingChanged()
{
    lbSep_->setText(txtSep_->text());
    if (busy_)
        return;
    Hold hold(busy_);
    const double s = TextValue(txtSep_->text());
    assignCount(QString::number(CuentaDeSeparacion(s, width(), porMetro_)));
}

void UCZapatas::widthChanged()
{
    if (busy_)
        return;
    Hold hold(busy_);
    const int n = CuentaDeTexto(txtNum_->text());
    assignSpacing(TextoSeparacion(SeparacionDeCuenta(n, width(), porMetro_)));
}

// A count stands where its bars have no spacing: no spacing gives no count.
void UCZapatas::spacingFromCount(int n, double w)
{
    const std::optional<double> s = SeparacionDeCuenta(n, w, porMetro_);
    if (!s) {
        Hold hold(busy_);
        assignSpacing(QString());
        return;
    }
    assignSpacing(TextoDerivado(*s));
}

platform::Control* UCZapatas::boxBeingTyped() const
{
    for (platform::Control* c : form().controls())
        if (c->typing())
            return c;
    return nullptr;
}

void UCZapatas::awaitEntered(platform::Control& box, float w)
{
    widthPending_ = true;
    pendingWidth_ = w;
    if (awaited_.contains(&box))
        return;
    awaited_.insert(&box);
    const QPointer<QWidget> alive(surface_);
    box.alsoOn(QStringLiteral("ValueEntered"), [this, alive] {
        if (alive && widthPending_)
            setAnchoZap(pendingWidth_);
    });
}

// ---- properties -------------------------------------------------------------------

QString UCZapatas::NumBarras() const { return txtNum_->text(); }

void UCZapatas::setNumBarras(const QString& text)
{
    if (restoring()) {
        Hold hold(busy_);
        assignCount(text);
        return;
    }
    lbNum_->setText(text);
    const int n = CuentaDeTexto(text);
    if (!SeparacionDeCuenta(n, width(), porMetro_)) {
        Hold hold(busy_);
        assignCount(text);
    }
    spacingFromCount(n, width());
}

QString UCZapatas::Diametro() const { return lbDiam_->text(); }
void UCZapatas::setDiametro(const QString& text) { lbDiam_->setText(text); }

QString UCZapatas::Separacion() const { return txtSep_->text(); }

void UCZapatas::setSeparacion(const QString& text)
{
    if (restoring()) {
        Hold hold(busy_);
        assignSpacing(text);
        return;
    }
    assignSpacing(text);
    const double s = TextValue(text);
    assignCount(QString::number(CuentaDeSeparacion(s, width(), porMetro_)));
}

float UCZapatas::AnchoZap() const { return float(TextValue(ancho_)); }

void UCZapatas::setAnchoZap(float w)
{
    widthPending_ = false;
    const QString text = TextoDerivado(w);
    if (restoring()) {
        Hold hold(busy_);
        assignWidth(text);
        return;
    }
    assignWidth(text);
    const int n = CuentaDeTexto(txtNum_->text());
    // While the user is still typing the value this width comes from, the
    // spacing follows each key and the count waits for the whole value.
    if (platform::Control* typed = boxBeingTyped()) {
        Hold hold(busy_);
        assignSpacing(TextoSeparacion(SeparacionDeCuenta(n, w, porMetro_)));
        awaitEntered(*typed, w);
        return;
    }
    spacingFromCount(n, w);
}

void UCZapatas::setColorFondo(long color)
{
    color_ = color;
    paintAll(false);
}

void UCZapatas::paintAll(bool withTypingBoxes)
{
    const QColor c = PickerColor(color_);
    PaintBackground(surface_, c);
    for (QWidget* w : std::initializer_list<QWidget*>{lbNum_, sign_, lbDiam_, slash_, lbSep_, lstDiam_})
        PaintBackground(w, c);
    if (withTypingBoxes)
        for (QWidget* w : std::initializer_list<QWidget*>{txtNum_, txtSep_}) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, c);
            w->setPalette(p);
        }
}

// ---- opening and closing ------------------------------------------------------------

void UCZapatas::openBox(PickBox* box)
{
    lstDiam_->hide();
    (box == txtNum_ ? txtSep_ : txtNum_)->hide();
    box->show();
    box->raise();
    box->setFocus();
}

void UCZapatas::openDiameter()
{
    txtNum_->hide();
    txtSep_->hide();
    lstDiam_->show();
    lstDiam_->raise();
    place_.open(surface_, lstDiam_, surface_->width());
    surface_->raise();
}

void UCZapatas::closeDiameter()
{
    lstDiam_->hide();
    ResizeTwips(surface_, -1, ClosedHeight);
    place_.close(surface_);
}

// ---- design-time values ---------------------------------------------------------------

void UCZapatas::ReadProperties(const PickerBag& bag)
{
    const QString colour = bag.value(QStringLiteral("ColorFondo"));
    color_ = colour.isEmpty() ? ColorCaraBoton : PickerColorFromText(colour);
    paintAll(true);
    const QString perMetre = bag.value(QStringLiteral("Por_metro"));
    porMetro_ = !perMetre.isEmpty() && platform::textToBool(perMetre);
    const QString diam = bag.value(QStringLiteral("Diametro"), QStringLiteral("12"));
    lbDiam_->setText(diam);
    lstDiam_->selectQuietly(-1);
    const int row = FirstRowAtLeast(lstDiam_, diam);
    lstDiam_->selectQuietly(row);
    lbDiam_->setText(lstDiam_->item(row)->text());
    closeDiameter();
    // Creation derives, also while an element is being read.
    busy_ = false;
    assignSpacing(bag.value(QStringLiteral("Separacion"), QStringLiteral("15")));
    assignCount(bag.value(QStringLiteral("NumBarras"), QStringLiteral("8")));
    assignWidth(bag.value(QStringLiteral("AnchoZap"), QStringLiteral("150")));
}

QList<QPair<QString, QString>> UCZapatas::WriteProperties() const
{
    return {{QStringLiteral("ColorFondo"), QString::number(color_)},
            {QStringLiteral("NumBarras"), NumBarras()},
            {QStringLiteral("Diametro"), Diametro()},
            {QStringLiteral("Separacion"), Separacion()},
            {QStringLiteral("AnchoZap"), ancho_},
            {QStringLiteral("Por_metro"), platform::FromBool(porMetro_)}};
}

QWidget* UCZapatas::part(const QString& name) const
{
    return surface_ ? surface_->findChild<QWidget*>(name) : nullptr;
}

// ---- late-bound access ------------------------------------------------------------------

bool UCZapatas::readProperty(const platform::PropertyRef& p, QString& value) const
{
    if (p.is("NumBarras"))
        value = NumBarras();
    else if (p.is("Por_metro"))
        value = platform::FromBool(porMetro_);
    else if (p.is("Diametro"))
        value = Diametro();
    else if (p.is("Separacion"))
        value = Separacion();
    else if (p.is("AnchoZap"))
        value = TextoDerivado(AnchoZap());
    else if (p.is("ColorFondo"))
        value = QString::number(color_);
    else
        return Control::readProperty(p, value);
    return true;
}

bool UCZapatas::writeProperty(const platform::PropertyRef& p, const QString& value)
{
    if (p.is("NumBarras"))
        setNumBarras(value);
    else if (p.is("Por_metro"))
        setPor_metro(platform::textToBool(value));
    else if (p.is("Diametro"))
        setDiametro(value);
    else if (p.is("Separacion"))
        setSeparacion(value);
    else if (p.is("AnchoZap"))
        setAnchoZap(float(platform::textToNumber(value)));
    else if (p.is("ColorFondo"))
        setColorFondo(PickerColorFromText(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace controls
