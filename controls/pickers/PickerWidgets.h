#pragma once
// Pieces shared by the pickers: labels that report presses and clicks with
// their mouse button, drop lists and typing boxes that report losing the
// focus, the diameter sign, fonts and colours.
#include "platform/forms/QuietFocusList.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace controls {

// Design-time values of a picker, key -> text (as a window's saved design
// keeps them). A missing key takes the picker's default.
using PickerBag = QHash<QString, QString>;

// The system button-face colour as a stored colour value (&H8000000F).
inline constexpr long ColorCaraBoton = long(int(0x8000000F));

// A stored colour value: &H00BBGGRR, or &H800000nn for system colour nn.
QColor PickerColor(long value);
// Colour text as late-bound code gives it ("&H8000000F", "&HFF00&", "-2147483633", "255").
long PickerColorFromText(const QString& text);

namespace detail {

// Mouse buttons as the pickers record them.
inline constexpr int BotonIzquierdo = 1;

class PickLabel : public QLabel {
public:
    PickLabel(const char* name, QWidget* parent);
    std::function<void(int button)> pressed;   // any press
    std::function<void(int button)> clicked;   // release inside, any button

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// Its current row comes from a click, a key or code, never from the focus.
class PickList : public platform::QuietFocusList {
public:
    PickList(const char* name, QWidget* parent);
    std::function<void()> focusLost;
    void fill(const QStringList& items);
    // Selects a row without reporting it (-1 clears the selection).
    void selectQuietly(int row);

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

class PickBox : public QLineEdit {
public:
    PickBox(const char* name, QWidget* parent);
    std::function<void()> focusLost;
    std::function<void()> focusGained;
    // Sets the text without reporting an edit.
    void setQuietly(const QString& text);
    // From now on a text wider than the box is shown whole in a font
    // smaller than the present one.
    void keepTextWhole();
    // The width the text has in the box.
    int room() const;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit();
    std::optional<QFont> fullFont_;
};

// The font, no larger than `full`, in which `text` takes at most `width`
// pixels: `full` itself when it fits, else the largest smaller pixel size
// that does (6 pixels at the least).
QFont FontToFit(const QFont& full, const QString& text, int width);

// A value label that always shows its whole text: a value wider than its
// room is drawn in a smaller font. The room ends on the left where the text
// of `leftCaption`, a label of the same parent that it overlaps, ends.
class ValueLabel : public QLabel {
public:
    ValueLabel(const char* name, QWidget* parent, const QLabel* leftCaption);
    int room() const;
    QFont shownFont() const { return FontToFit(font(), text(), room()); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const QLabel* leftCaption_;
};

// The picker's own surface: reports presses on its background and the
// focus leaving the picker as a whole.
class PickerSurface : public QWidget {
public:
    explicit PickerSurface(QWidget* parent);
    ~PickerSurface() override;
    std::function<void(int button)> pressed;
    std::function<void()> focusLeft;
    std::function<void()> focusEntered;
    QSize closedSize;
    QSize sizeHint() const override { return closedSize; }
    // A layout short of room never squeezes the picker below its own size.
    QSize minimumSizeHint() const override { return closedSize; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QMetaObject::Connection focusWatch_;
};

// An open pick list shows all its rows rather than the five its design
// height held: the list grows to fit them and the picker with it; where the
// picker's container has no room below, the picker stands higher while the
// list is open and goes back to its place when it closes.
class OpenListPlace {
public:
    // Gives the list its full height and the picker `width` pixels and the
    // height down to the list's foot.
    void open(QWidget* surface, QListWidget* list, int width);
    // Back to where the picker stood before it was opened.
    void close(QWidget* surface);

private:
    bool moved_ = false;
    QPoint closedAt_;
};

int ButtonNumber(Qt::MouseButton b);
// Places a child at twips left, top, width, height.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);
// Resizes in twips; a value below 0 keeps that side.
void ResizeTwips(QWidget* w, double width, double height);
QFont PickerFont(bool bold);
// The empty-set sign used as the diameter sign.
QString DiameterSign();
// Gives a child the background colour; labels stay see-through, so that
// neighbours that overlap by a few twips do not clip each other.
void PaintBackground(QWidget* w, const QColor& c);
// The number a picker text stands for, read with a decimal comma or point;
// 0 for text that is no number and for a number beyond range.
double TextValue(const QString& text);
// The text without its trailing blanks.
QString WithoutTrailingBlank(const QString& text);
// The first row whose value is at least the value of `text`, or the last
// row when none is (all values read with ValPunto).
int FirstRowAtLeast(const QListWidget* list, const QString& text);

} // namespace detail
} // namespace controls
