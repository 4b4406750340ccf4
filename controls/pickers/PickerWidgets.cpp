#include "controls/pickers/PickerWidgets.h"

#include "core/Subrut.h"
#include "platform/forms/DesignFonts.h"
#include "platform/forms/FocusMoves.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <cmath>

namespace controls {

QColor PickerColor(long value)
{
    const quint32 v = quint32(value);
    if (v & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (v & 0xFFu) {
        case 0x05: return pal.color(QPalette::Base);        // window background
        case 0x08: return pal.color(QPalette::Text);        // window text
        case 0x12: return pal.color(QPalette::ButtonText);  // button text
        default: return pal.color(QPalette::Button);        // button face and the rest
        }
    }
    return platform::FromVbColor(long(v & 0xFFFFFFu));
}

long PickerColorFromText(const QString& text)
{
    // Colours are long values: "&HFF00" and "&HFF00&" both mean 65280.
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        if (t.endsWith(u'&'))
            t.chop(1);
        bool ok = false;
        const quint32 v = t.mid(2).toUInt(&ok, 16);
        if (ok)
            return long(qint32(v));
    }
    double d = platform::textToNumber(text);
    if (d > 2147483647.0 && d <= 4294967295.0)
        d -= 4294967296.0;
    return long(platform::toInteger32(d));
}

namespace detail {

void OpenListPlace::open(QWidget* surface, QListWidget* list, int width)
{
    list->ensurePolished();
    const int rows = list->count();
    const int row = rows > 0 ? std::max(list->sizeHintForRow(0), 1) : 0;
    const int whole = rows * row + 2 * list->frameWidth();
    if (list->height() < whole)
        list->resize(list->width(), whole);
    const int height = list->y() + list->height() + 1;
    surface->resize(width, height);
    QWidget* container = surface->parentWidget();
    if (!container)
        return;
    const QPoint home = moved_ ? closedAt_ : surface->pos();
    if (height <= container->height() - home.y()) {
        close(surface);
        return;
    }
    closedAt_ = home;
    moved_ = true;
    surface->move(home.x(), std::max(0, container->height() - height));
}

void OpenListPlace::close(QWidget* surface)
{
    if (!moved_)
        return;
    moved_ = false;
    surface->move(closedAt_);
}

int ButtonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

PickLabel::PickLabel(const char* name, QWidget* parent) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void PickLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    if (pressed)
        pressed(ButtonNumber(e->button()));
}

void PickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (clicked && rect().contains(e->position().toPoint()))
        clicked(ButtonNumber(e->button()));
}

PickList::PickList(const char* name, QWidget* parent) : QuietFocusList(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFont(PickerFont(false));
    setFrameShape(QFrame::Box);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    // The lists are narrow: a slim scroll bar leaves room for the numbers.
    setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 8px; }"));
    hide();
}

void PickList::fill(const QStringList& items)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(items);
}

void PickList::selectQuietly(int row)
{
    const QSignalBlocker quiet(this);
    setCurrentRow(row);
    if (row < 0)
        clearSelection();
}

void PickList::focusOutEvent(QFocusEvent* e)
{
    QuietFocusList::focusOutEvent(e);
    if (focusLost && platform::MayLeaveControl(e->reason()))
        focusLost();
}

PickBox::PickBox(const char* name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFont(PickerFont(true));
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::red);
    setPalette(p);
    hide();
}

void PickBox::setQuietly(const QString& text)
{
    {
        const QSignalBlocker quiet(this);
        setText(text);
    }
    fit();
}

QFont FontToFit(const QFont& full, const QString& text, int width)
{
    QFont f = full;
    if (QFontMetrics(f).horizontalAdvance(text) <= width)
        return f;
    const int start = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    for (int px = start - 1; px >= 6; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width)
            break;
    }
    return f;
}

ValueLabel::ValueLabel(const char* name, QWidget* parent, const QLabel* leftCaption)
    : QLabel(parent), leftCaption_(leftCaption)
{
    setObjectName(QString::fromLatin1(name));
}

int ValueLabel::room() const
{
    int left = 0;
    if (leftCaption_ && !leftCaption_->text().isEmpty()) {
        const int captionEnd = leftCaption_->x() + leftCaption_->contentsRect().left()
                               + QFontMetrics(leftCaption_->font()).horizontalAdvance(leftCaption_->text()) + 1;
        left = std::max(0, captionEnd - x());
    }
    return std::max(0, contentsRect().width() - left);
}

void ValueLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = contentsRect();
    r.setLeft(r.right() + 1 - room());
    p.setFont(shownFont());
    style()->drawItemText(&p, r, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
}

void PickBox::keepTextWhole()
{
    fullFont_ = font();
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { fit(); });
    fit();
}

int PickBox::room() const
{
    // The frame, the box's own margin of 2 pixels a side and the caret.
    const QMargins m = textMargins();
    return contentsRect().width() - m.left() - m.right() - 2 * 2 - 1;
}

void PickBox::fit()
{
    if (fullFont_)
        setFont(FontToFit(*fullFont_, text(), room()));
}

void PickBox::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    fit();
}

void PickBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (focusLost && platform::MayLeaveControl(e->reason()))
        focusLost();
}

void PickBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (focusGained)
        focusGained();
}

PickerSurface::PickerSurface(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool wasIn = old && (old == this || isAncestorOf(old));
        const bool isIn = now && (now == this || isAncestorOf(now));
        // Left for another control: another window or the menu bar holding
        // the focus for a while leaves the picker as it was.
        if (wasIn && !isIn && focusLeft && platform::IsControlOfSameWindow(this, now))
            focusLeft();
        if (!wasIn && isIn && focusEntered)
            focusEntered();
    });
}

PickerSurface::~PickerSurface() { QObject::disconnect(focusWatch_); }

void PickerSurface::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (pressed)
        pressed(ButtonNumber(e->button()));
}

void PlaceTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(platform::TwipsToPx(left), platform::TwipsToPx(top), platform::TwipsToPx(width),
                   platform::TwipsToPx(height));
}

void ResizeTwips(QWidget* w, double width, double height)
{
    const int pw = width < 0 ? w->width() : platform::TwipsToPx(width);
    const int ph = height < 0 ? w->height() : platform::TwipsToPx(height);
    w->resize(pw, ph);
}

QFont PickerFont(bool bold) { return platform::DesignFont(bold); }

QString DiameterSign()
{
    static const QString sign = [] {
        const QChar emptySet(0x2205);
        return QFontMetrics(PickerFont(false)).inFont(emptySet) ? QString(emptySet) : QString(QChar(0x00D8));
    }();
    return sign;
}

void PaintBackground(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

double TextValue(const QString& text)
{
    const double value = core::ValFormula(text);
    return std::isnan(value) ? 0.0 : value;
}

QString WithoutTrailingBlank(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

int FirstRowAtLeast(const QListWidget* list, const QString& text)
{
    const double wanted = TextValue(text);
    for (int i = 0; i < list->count(); ++i) {
        if (TextValue(list->item(i)->text()) >= wanted)
            return i;
    }
    return list->count() - 1;
}

} // namespace detail
} // namespace controls
