#include "controls/pickers/BarPickers.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"

namespace controls {

using namespace detail;

namespace {

struct Box {
    double left, top, width, height;
};

// The spacing takes three digits in its bold font ("150"): it reaches the
// picker's right edge and starts closer to the slash, so the picker keeps
// its width. Its typing box reaches over the slash by the margins a typing
// box keeps around its text.
constexpr double SpacingWidth = 345;
constexpr double TypingReach = 60;

struct Design {
    const char* type;
    Box lbNum, sign, lbDiam, slash, lbSep, lstNum, lstDiam;
    const char* diam;              // first diameter text
    int diamAlign;                 // Qt alignment of the diameter
    QStringList counts, diameters;
    double closedW, closedH, openW, openH;
};

QStringList items(std::initializer_list<const char*> values)
{
    QStringList out;
    for (const char* v : values)
        out << QString::fromLatin1(v) + u' ';
    return out;
}

const Design& design(BarPicker::Kind kind)
{
    static const Design numDiam{"UCNumDiam",
                                {15, 30, 225, 225},
                                {240, 30, 255, 225},
                                {480, 30, 270, 225},
                                {},
                                {},
                                {0, 30, 510, 1005},
                                {330, 30, 510, 1005},
                                "12",
                                Qt::AlignLeft,
                                items({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
                                items({"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"}),
                                790, 270, 840, 1050};
    static const Design numDiamSep{"UCNumDiamSep",
                                   {15, 30, 225, 225},
                                   {240, 30, 255, 225},
                                   {480, 30, 300, 225},
                                   {780, 30, 75, 225},
                                   {1200 - SpacingWidth, 30, SpacingWidth, 225},
                                   {15, 15, 300, 810},
                                   {420, 15, 300, 810},
                                   "12",
                                   Qt::AlignLeft,
                                   items({"1", "2", "3", "4"}),
                                   items({"6", "8", "10", "12"}),
                                   1200, 270, 1235, 840};
    static const Design mallazo{"UCMallazo",
                                {},
                                {15, 15, 255, 225},
                                {225, 15, 330, 225},
                                {525, 15, 70, 225},
                                {940 - SpacingWidth, 15, SpacingWidth, 225},
                                {},
                                {60, 0, 570, 1005},
                                "5",
                                Qt::AlignHCenter,
                                {},
                                items({"4", "4.5", "5", "5.5", "6", "7", "8", "9", "10", "12"}),
                                940, 240, 940, 1020};
    switch (kind) {
    case BarPicker::Kind::NumDiam: return numDiam;
    case BarPicker::Kind::NumDiamSep: return numDiamSep;
    default: return mallazo;
    }
}

void place(QWidget* w, const Box& b) { PlaceTwips(w, b.left, b.top, b.width, b.height); }

} // namespace

BarPicker::BarPicker(Kind kind) : kind_(kind) {}

QString BarPicker::typeName() const { return QString::fromLatin1(design(kind_).type); }

QWidget* BarPicker::makeWidget(QWidget* parent)
{
    const Design& d = design(kind_);
    surface_ = new PickerSurface(parent);
    surface_->pressed = [this](int b) { record(b); };
    surface_->focusLeft = [this] { fromUser([this] { closeAll(); setClosedSize(); }); };

    auto label = [this](const char* name, const Box& box, const QString& text, Qt::Alignment align, bool bold) {
        auto* l = new PickLabel(name, surface_);
        place(l, box);
        l->setText(text);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFont(PickerFont(bold));
        return l;
    };
    if (hasCount())
        lbNum_ = label("LbNum", d.lbNum, QStringLiteral("2"), Qt::AlignRight, true);
    sign_ = label("Label1", d.sign, DiameterSign(), Qt::AlignHCenter, false);
    lbDiam_ = label("LbDiam", d.lbDiam, QString::fromLatin1(d.diam), Qt::Alignment(d.diamAlign), true);
    if (hasSpacing()) {
        slash_ = label("Label2", d.slash, QStringLiteral("/"), Qt::AlignLeft, false);
        lbSep_ = label("LbSep", d.lbSep, QStringLiteral("15"), Qt::AlignLeft, true);
        txtSep_ = new PickBox("TxtSep", surface_);
        place(txtSep_, {d.lbSep.left - TypingReach, d.lbSep.top, d.lbSep.width + TypingReach, d.lbSep.height});
        txtSep_->setQuietly(QStringLiteral("15"));
    }
    if (hasCount()) {
        lstNum_ = new PickList("LstNum", surface_);
        place(lstNum_, d.lstNum);
        lstNum_->fill(d.counts);
    }
    lstDiam_ = new PickList("LstDiam", surface_);
    place(lstDiam_, d.lstDiam);
    lstDiam_->fill(d.diameters);

    // Presses are recorded on the count and diameter labels (and on the
    // spacing label of the stirrup picker); the mesh's spacing label opens
    // its box with any button.
    if (lbNum_) {
        lbNum_->pressed = [this](int b) { record(b); };
        lbNum_->clicked = [this](int) { fromUser([this] { if (button_ == BotonIzquierdo) openList(lstNum_); }); };
    }
    lbDiam_->pressed = [this](int b) { record(b); };
    lbDiam_->clicked = [this](int) { fromUser([this] { if (button_ == BotonIzquierdo) openList(lstDiam_); }); };
    if (lbSep_) {
        if (kind_ == Kind::NumDiamSep) {
            lbSep_->pressed = [this](int b) { record(b); };
            lbSep_->clicked = [this](int) { fromUser([this] { if (button_ == BotonIzquierdo) openSpacing(); }); };
        } else {
            lbSep_->clicked = [this](int) { fromUser([this] { openSpacing(); }); };
        }
        QObject::connect(txtSep_, &QLineEdit::textEdited, surface_, [this] { fromUser([this] { spacingChanged(); }); });
        txtSep_->focusLost = [this] { txtSep_->hide(); };
    }
    for (PickList* list : {lstNum_, lstDiam_}) {
        if (!list)
            continue;
        QObject::connect(list, &QListWidget::currentRowChanged, surface_, [this, list](int row) {
            if (row >= 0)
                fromUser([this, list, row] { pick(list, row); });
        });
        // A click on the entry already selected picks it as well.
        QObject::connect(list, &QListWidget::itemClicked, surface_, [this, list](QListWidgetItem* item) {
            if (list->isVisible())
                fromUser([this, list, item] { pick(list, list->row(item)); });
        });
        list->focusLost = [this, list] { fromUser([this, list] { listFocusLost(list); }); };
    }
    surface_->closedSize = QSize(platform::TwipsToPx(d.closedW), platform::TwipsToPx(d.closedH));
    surface_->resize(surface_->closedSize);
    ReadProperties({});
    return surface_;
}

// ---- values -----------------------------------------------------------------

QString BarPicker::NumBarras() const { return lbNum_ ? lbNum_->text() : QString(); }
void BarPicker::setNumBarras(const QString& text)
{
    if (lbNum_)
        lbNum_->setText(text);
}

QString BarPicker::Diametro() const { return lbDiam_->text(); }
void BarPicker::setDiametro(const QString& text) { lbDiam_->setText(text); }

QString BarPicker::Separacion() const { return txtSep_ ? txtSep_->text() : QString(); }
void BarPicker::setSeparacion(const QString& text)
{
    if (!txtSep_ || txtSep_->text() == text)
        return;
    txtSep_->setQuietly(text);
    spacingChanged();
}

void BarPicker::setColorFondo(long color)
{
    color_ = color;
    paintAll(false);
}

void BarPicker::paintAll(bool withTypingBox)
{
    const QColor c = PickerColor(color_);
    PaintBackground(surface_, c);
    for (QWidget* w : std::initializer_list<QWidget*>{lbNum_, sign_, lbDiam_, slash_, lbSep_, lstNum_, lstDiam_})
        if (w)
            PaintBackground(w, c);
    if (withTypingBox && txtSep_) {
        QPalette p = txtSep_->palette();
        p.setColor(QPalette::Base, c);
        txtSep_->setPalette(p);
    }
}

// ---- opening, picking, closing ----------------------------------------------

void BarPicker::openList(PickList* list)
{
    PickList* other = list == lstNum_ ? lstDiam_ : lstNum_;
    if (other)
        other->hide();
    if (txtSep_)
        txtSep_->hide();
    list->show();
    list->raise();
    const Design& d = design(kind_);
    place_.open(surface_, list, platform::TwipsToPx(d.openW));
    surface_->raise();
}

void BarPicker::openSpacing()
{
    if (lstNum_)
        lstNum_->hide();
    lstDiam_->hide();
    txtSep_->show();
    txtSep_->raise();
    txtSep_->setFocus();
}

void BarPicker::pick(PickList* list, int row)
{
    if (row < 0 || row >= list->count())
        return;
    const QString item = list->item(row)->text();
    const bool keepBlank = list == lstDiam_ && kind_ != Kind::Mallazo;
    (list == lstNum_ ? lbNum_ : lbDiam_)->setText(keepBlank ? item : WithoutTrailingBlank(item));
    list->hide();
    setClosedSize();
    if (kind_ != Kind::Mallazo)
        raise(QStringLiteral("Click"));
}

void BarPicker::listFocusLost(PickList* list)
{
    list->hide();
    if (kind_ == Kind::Mallazo) {
        ResizeTwips(surface_, -1, design(kind_).closedH);
        place_.close(surface_);
    } else {
        setClosedSize();
    }
}

void BarPicker::spacingChanged()
{
    lbSep_->setText(txtSep_->text());
    if (kind_ == Kind::NumDiamSep)
        raise(QStringLiteral("Click"));
}

void BarPicker::closeAll()
{
    if (lstNum_)
        lstNum_->hide();
    lstDiam_->hide();
}

void BarPicker::setClosedSize()
{
    const Design& d = design(kind_);
    ResizeTwips(surface_, d.closedW, d.closedH);
    place_.close(surface_);
}

// ---- design-time values -------------------------------------------------------

void BarPicker::matchList(PickList* list, PickLabel* label, const QString& stored)
{
    label->setText(stored);
    list->selectQuietly(-1);
    const int row = FirstRowAtLeast(list, stored);
    list->selectQuietly(row);
    pick(list, row);
}

void BarPicker::ReadProperties(const PickerBag& bag)
{
    const QString colour = bag.value(QStringLiteral("ColorFondo"));
    color_ = colour.isEmpty() ? ColorCaraBoton : PickerColorFromText(colour);
    paintAll(true);
    if (hasCount())
        matchList(lstNum_, lbNum_, bag.value(QStringLiteral("NumBarras"), QStringLiteral("2")));
    matchList(lstDiam_, lbDiam_,
              bag.value(QStringLiteral("Diametro"), kind_ == Kind::Mallazo ? QStringLiteral("5") : QStringLiteral("12")));
    if (hasSpacing())
        setSeparacion(bag.value(QStringLiteral("Separacion"), QStringLiteral("15")));
}

QList<QPair<QString, QString>> BarPicker::WriteProperties() const
{
    QList<QPair<QString, QString>> out;
    out.append({QStringLiteral("ColorFondo"), QString::number(color_)});
    if (hasCount())
        out.append({QStringLiteral("NumBarras"), NumBarras()});
    out.append({QStringLiteral("Diametro"), Diametro()});
    if (hasSpacing())
        out.append({QStringLiteral("Separacion"), Separacion()});
    return out;
}

QWidget* BarPicker::part(const QString& name) const
{
    return surface_ ? surface_->findChild<QWidget*>(name) : nullptr;
}

// ---- late-bound access ------------------------------------------------------------

bool BarPicker::readProperty(const platform::PropertyRef& p, QString& value) const
{
    if (hasCount() && p.is("NumBarras"))
        value = NumBarras();
    else if (p.is("Diametro"))
        value = Diametro();
    else if (hasSpacing() && p.is("Separacion"))
        value = Separacion();
    else if (p.is("ColorFondo"))
        value = QString::number(color_);
    else
        return Control::readProperty(p, value);
    return true;
}

bool BarPicker::writeProperty(const platform::PropertyRef& p, const QString& value)
{
    if (hasCount() && p.is("NumBarras"))
        setNumBarras(value);
    else if (p.is("Diametro"))
        setDiametro(value);
    else if (hasSpacing() && p.is("Separacion"))
        setSeparacion(value);
    else if (p.is("ColorFondo"))
        setColorFondo(PickerColorFromText(value));
    else
        return Control::writeProperty(p, value);
    return true;
}

} // namespace controls
