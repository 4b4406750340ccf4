/*
 * Turns mouse, keyboard, focus and window events into the up and down states of a face, and into
 * the signals the program handles. The face draws into a surface of its own; draw() brings that
 * surface up to date and schedules a repaint, and paintEvent just copies it to the screen. A
 * setter stores its value in the face's properties and then redoes what depends on it: colours
 * first, then text layout, then the drawing. Alt, Enter and Escape presses arrive through
 * window-wide shortcuts and end in toolkitClick, as a mouse click does. Buttons of one window also
 * settle among themselves which is default, cancel or focused.
 */
#include "controls/button/ButtonWidget.h"

#include "controls/button/AccessKey.h"
#include "controls/button/WindowAccessKeys.h"
#include "controls/drawing/Input.h"
#include "platform/forms/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace controls {

namespace {

// Codes 0 and 99 are dealt with in applyPointer before this is asked. A number without a case of
// its own, such as 4, gives the arrow.
Qt::CursorShape cursorShapeOf(int pointer)
{
    switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

// Colours travel through the property bag as plain 32-bit numbers. On the way back, a variant that
// can't be converted to a number reads as colour 0.
QVariant colourVariant(Colour c) { return QVariant::fromValue<quint32>(c); }
Colour colourOf(const QVariant& v) { return Colour(v.toUInt()); }

} // namespace

ButtonWidget::ButtonWidget(QWidget* parent, const QString& name) : QWidget(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could
    // never notice the pointer entering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt doesn't fill the background before paintEvent, so what shows there has to come from the
    // surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The object name doubles as the first caption, until setCaption or readProperties replaces
    // it.
    initNew(name);
    WatchAccessKeys();
}

// ---- saved design -----------------------------------------------------------------

const QStringList& ButtonWidget::storedKeys()
{
    // These are the keys readProperties and writeProperties use. A property added to one of the
    // three places has to be added to the others.
    static const QStringList keys{"BTYPE", "TX",     "ENAB",   "FONT",  "COLTYPE", "FOCUSR",
                                  "BCOL",  "BCOLO",  "FCOL",   "FCOLO", "MCOL",    "MPTR",
                                  "MICON", "PICN",   "PICH",   "UMCOL", "SOFT",    "PICPOS",
                                  "NGREY", "FX",     "HAND",   "CHECK", "VALUE"};
    return keys;
}

// Replaces the whole property set, so pictures, pointer and value from before are gone. Nothing is
// drawn here; showEvent does that.
void ButtonWidget::initNew(const QString& displayName)
{
    ButtonProperties& p = face_.props;
    p = ButtonProperties{};
    p.enabled = true;
    p.showFocusRect = true;
    p.useMaskColor = true;
    p.caption = displayName;
    p.font = parentWidget() ? parentWidget()->font() : QApplication::font();
    p.buttonType = 2;
    p.colorScheme = 1;
    // The scheme must be set and its colours worked out first, because the next two lines copy the
    // face and text colours from the result.
    face_.setColours();
    p.backColor = p.backOver = face_.colours.face;
    p.foreColor = p.foreOver = face_.colours.text;
    p.maskColor = rgb(192, 192, 192);
    face_.calcTextRects();
    setAccessKey();
}

// Fills the properties directly instead of through the setters, which would redraw after each
// value. The steps that depend on them run once at the end, and the colours follow in showEvent.
void ButtonWidget::readProperties(const PropertyBag& bag)
{
    ButtonProperties& p = face_.props;
    p.buttonType = bag.read("BTYPE", 2).toInt();
    p.caption = bag.read("TX", QString()).toString();
    p.enabled = bag.read("ENAB", true).toBool();
    // A missing font keeps the one already held, which is the parent's or the application's after
    // initNew.
    p.font = bag.read("FONT", p.font).value<QFont>();
    p.colorScheme = bag.read("COLTYPE", 1).toInt();
    p.showFocusRect = bag.read("FOCUSR", true).toBool();
    p.backColor = colourOf(bag.read("BCOL", colourVariant(systemColour(sys::ButtonFace))));
    // The colour under the pointer falls back to the normal one, so BCOL has to be read before
    // BCOLO. The same goes for FCOL and FCOLO.
    p.backOver = colourOf(bag.read("BCOLO", colourVariant(p.backColor)));
    p.foreColor = colourOf(bag.read("FCOL", colourVariant(systemColour(sys::ButtonText))));
    p.foreOver = colourOf(bag.read("FCOLO", colourVariant(p.foreColor)));
    p.maskColor = colourOf(bag.read("MCOL", colourVariant(rgb(192, 192, 192))));
    p.mousePointer = bag.read("MPTR", 0).toInt();
    p.mouseIcon = bag.read("MICON", QVariant::fromValue(Picture{})).value<Picture>();
    p.pictureNormal = bag.read("PICN", QVariant::fromValue(Picture{})).value<Picture>();
    p.pictureOver = bag.read("PICH", QVariant::fromValue(Picture{})).value<Picture>();
    p.useMaskColor = bag.read("UMCOL", true).toBool();
    p.softBevel = bag.read("SOFT", false).toBool();
    p.picturePosition = bag.read("PICPOS", 0).toInt();
    p.useGreyscale = bag.read("NGREY", false).toBool();
    p.specialEffect = bag.read("FX", 0).toInt();
    // Has to come after MPTR, since a true value forces the pointer code to 99: a stored pointer
    // of 11 with HAND true ends as 99. With HAND false the stored code stays.
    setHandPointer(bag.read("HAND", false).toBool());
    p.checkBoxBehaviour = bag.read("CHECK", false).toBool();
    p.value = bag.read("VALUE", false).toBool();

    QWidget::setEnabled(p.enabled);
    applyPointer();
    // The picture is measured before the text is laid out, the same order as in setPictureNormal.
    face_.calcPicSize();
    face_.calcTextRects();
    setAccessKey();
}

// Writes each value even where it equals the default, under the keys and in the types
// readProperties expects.
void ButtonWidget::writeProperties(PropertyBag& bag) const
{
    const ButtonProperties& p = face_.props;
    bag.write("BTYPE", p.buttonType);
    bag.write("TX", p.caption);
    bag.write("ENAB", p.enabled);
    bag.write("FONT", p.font);
    bag.write("COLTYPE", p.colorScheme);
    bag.write("FOCUSR", p.showFocusRect);
    bag.write("BCOL", colourVariant(p.backColor));
    bag.write("BCOLO", colourVariant(p.backOver));
    bag.write("FCOL", colourVariant(p.foreColor));
    bag.write("FCOLO", colourVariant(p.foreOver));
    bag.write("MCOL", colourVariant(p.maskColor));
    bag.write("MPTR", p.mousePointer);
    bag.write("MICON", QVariant::fromValue(p.mouseIcon));
    bag.write("PICN", QVariant::fromValue(p.pictureNormal));
    bag.write("PICH", QVariant::fromValue(p.pictureOver));
    bag.write("UMCOL", p.useMaskColor);
    bag.write("SOFT", p.softBevel);
    bag.write("PICPOS", p.picturePosition);
    bag.write("NGREY", p.useGreyscale);
    bag.write("FX", p.specialEffect);
    bag.write("HAND", p.handPointer);
    bag.write("CHECK", p.checkBoxBehaviour);
    bag.write("VALUE", p.value);
}

// ---- painting -------------------------------------------------------------------

void ButtonWidget::draw(int state, bool force)
{
    // The face may decide that nothing needs drawing. Its paint count tells whether it did draw,
    // and a repaint is scheduled only then.
    const int before = face_.paintCount;
    face_.drawButton(state, force);
    if (face_.paintCount != before)
        update();
}

// Takes the parent's window colours before the face works out its own, as a scheme may build on
// them. Without a parent the previous ones stay. It draws nothing, so a caller has to follow it
// with a draw.
void ButtonWidget::recolour()
{
    if (QWidget* parent = parentWidget()) {
        face_.parentBack = fromQColor(parent->palette().color(QPalette::Window));
        face_.parentText = fromQColor(parent->palette().color(QPalette::WindowText));
    }
    face_.setColours();
}

void ButtonWidget::relayout() { face_.calcTextRects(); }

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Before the first sizing there is no surface to copy.
    if (face_.surface.isNull())
        return;
    painter.setClipRegion(face_.shape());
    painter.drawImage(0, 0, face_.surface);
}

// Shared by real resizes and by setButtonType, since another style can bring another outline. The
// face takes the new size first, so that the shape asked for next fits it.
void ButtonWidget::resizeSteps()
{
    face_.resize(width(), height());
    const QRegion shape = face_.shape();
    // An empty shape stands for a plain rectangle without a mask. Any other shape cuts the widget
    // itself, so the corners outside it show what lies behind and take no mouse input.
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
    if (face_.height != 0)
        draw(ButtonFace::Up, true);
}

void ButtonWidget::resizeEvent(QResizeEvent*) { resizeSteps(); }

void ButtonWidget::showEvent(QShowEvent*)
{
    // Marked as shown before anything below draws. Colours are fetched again because the parent or
    // its palette may have changed while the button was hidden.
    face_.isShown = true;
    recolour();
    updateDefaultLook();
    updateShortcuts();
    draw(ButtonFace::Up, true);
}

void ButtonWidget::hideEvent(QHideEvent*) { face_.isShown = false; }

// Uses the same flag as hiding, so several properties can be changed before Refresh draws them
// together. Showing the widget sets the flag again too.
void ButtonWidget::DisableRefresh() { face_.isShown = false; }

void ButtonWidget::Refresh()
{
    // Colours and layout are redone before the flag goes back on, so the one redraw at the end
    // shows all changes made in between, in the last state drawn.
    recolour();
    relayout();
    face_.isShown = true;
    redrawLast();
}

// ---- property setters -------------------------------------------------------------

void ButtonWidget::setBackColor(Colour c)
{
    face_.props.backColor = c;
    // On a window being designed the hover colour follows the normal one. At run time the two are
    // set apart, and a caller who wants both changed sets both.
    if (designing_)
        face_.props.backOver = c;
    recolour();
    redrawLast();
}

void ButtonWidget::setBackOver(Colour c)
{
    face_.props.backOver = c;
    recolour();
    redrawLast();
}

void ButtonWidget::setForeColor(Colour c)
{
    face_.props.foreColor = c;
    if (designing_)
        face_.props.foreOver = c;
    recolour();
    redrawLast();
}

void ButtonWidget::setForeOver(Colour c)
{
    face_.props.foreOver = c;
    recolour();
    redrawLast();
}

void ButtonWidget::setMaskColor(Colour c)
{
    face_.props.maskColor = c;
    recolour();
    redrawLast();
}

void ButtonWidget::setButtonType(int style)
{
    face_.props.buttonType = style;
    // The bold font is stored like one the designer chose, so it stays when another style is
    // picked later.
    if (style == 5 && designing_)
        face_.props.font.setBold(true);
    // The style's own colours (the style-3 face) follow at once.
    recolour();
    resizeSteps();
}

void ButtonWidget::setCaption(const QString& caption)
{
    const bool changed = caption != face_.props.caption;
    face_.props.caption = caption;
    // The position of the given key counts characters of the old caption and means nothing in the
    // new one.
    if (changed)
        face_.autoKeyAt = -1;
    // The key is settled before layout and drawing, so both work with the new state. The window is
    // asked to share out keys last, and only for a changed caption.
    setAccessKey();
    relayout();
    draw(ButtonFace::Up, true);
    if (changed)
        RequestAccessKeys(this);
}

// A disabled window takes no input: its buttons say so. True when it changed.
bool ButtonWidget::syncContainer()
{
    // A button without a parent counts as standing in an enabled container.
    const bool container = !parentWidget() || parentWidget()->isEnabled();
    if (container == face_.containerEnabled)
        return false;
    face_.containerEnabled = container;
    return true;
}

void ButtonWidget::setEnabledProperty(bool enabled)
{
    // Both flags are up to date before the drawing. The Qt call comes last; the change event it
    // sends finds the container's state already known and draws nothing more.
    syncContainer();
    face_.props.enabled = enabled;
    draw(ButtonFace::Up, true);
    QWidget::setEnabled(enabled);
}

void ButtonWidget::setButtonFont(const QFont& font)
{
    face_.props.font = font;
    // The text rectangles depend on the font, so the layout has to be redone before the drawing.
    relayout();
    draw(ButtonFace::Up, true);
}

void ButtonWidget::setFontBold(bool on)
{
    face_.props.font.setBold(on);
    relayout();
    draw(ButtonFace::Up, true);
}

void ButtonWidget::setFontItalic(bool on)
{
    face_.props.font.setItalic(on);
    relayout();
    draw(ButtonFace::Up, true);
}

void ButtonWidget::setFontUnderline(bool on)
{
    face_.props.font.setUnderline(on);
    relayout();
    draw(ButtonFace::Up, true);
}

int ButtonWidget::fontSize() const { return int(std::nearbyint(face_.props.font.pointSizeF())); }

void ButtonWidget::setFontSize(double points)
{
    // Zero and negative sizes are ignored and the old size stays, though layout and drawing still
    // run.
    if (points > 0)
        face_.props.font.setPointSizeF(points);
    relayout();
    draw(ButtonFace::Up, true);
}

void ButtonWidget::setFontName(const QString& name)
{
    face_.props.font.setFamily(name);
    relayout();
    draw(ButtonFace::Up, true);
}

void ButtonWidget::setColorScheme(int scheme)
{
    face_.props.colorScheme = scheme;
    recolour();
    draw(ButtonFace::Up, true);
}

void ButtonWidget::setShowFocusRect(bool on)
{
    face_.props.showFocusRect = on;
    redrawLast();
}

void ButtonWidget::setMousePointer(int pointer)
{
    face_.props.mousePointer = pointer;
    applyPointer();
}

void ButtonWidget::setMouseIcon(const Picture& icon)
{
    face_.props.mouseIcon = icon;
    // Code 99 stands for the button's own pointer. The icon shows only while the hand is off, as
    // applyPointer tries the hand first.
    face_.props.mousePointer = 99;
    applyPointer();
}

void ButtonWidget::setHandPointer(bool on)
{
    face_.props.handPointer = on;
    // Switching the hand off leaves the code at 99, so applyPointer then falls back to the mouse
    // icon or, without one, to the inherited cursor.
    if (on)
        face_.props.mousePointer = 99;
    applyPointer();
}

// Puts the stored pointer code, icon and hand flag into effect. Whoever changes one of the three
// has to call it, as nothing else sets the cursor.
void ButtonWidget::applyPointer()
{
    const ButtonProperties& p = face_.props;
    if (p.mousePointer == 0) {
        // Without a cursor of its own the widget shows the one of its parent.
        unsetCursor();
    } else if (p.mousePointer == 99) {
        if (p.handPointer)
            setCursor(Qt::PointingHandCursor);
        else if (!p.mouseIcon.isNull())
            setCursor(QCursor(QPixmap::fromImage(p.mouseIcon.image)));
        else
            unsetCursor();
    } else {
        setCursor(cursorShapeOf(p.mousePointer));
    }
}

void ButtonWidget::setSoftBevel(bool on)
{
    face_.props.softBevel = on;
    recolour();
    redrawLast();
}

void ButtonWidget::setPictureNormal(const Picture& p)
{
    face_.props.pictureNormal = p;
    // Size first, then layout, then drawing, since each step uses the result of the one before.
    face_.calcPicSize();
    relayout();
    redrawLast();
}

void ButtonWidget::setPictureOver(const Picture& p)
{
    face_.props.pictureOver = p;
    // The hover picture matters only while the pointer is over the button; otherwise the next
    // entry draws it.
    if (face_.isOver)
        redrawLast();
}

void ButtonWidget::setPicturePosition(int position)
{
    face_.props.picturePosition = position;
    relayout();
    redrawLast();
}

void ButtonWidget::setUseMaskColor(bool on)
{
    face_.props.useMaskColor = on;
    if (!face_.props.pictureNormal.isNull())
        redrawLast();
}

void ButtonWidget::setUseGreyscale(bool on)
{
    face_.props.useGreyscale = on;
    if (!face_.props.pictureNormal.isNull())
        redrawLast();
}

void ButtonWidget::setSpecialEffect(int fx)
{
    face_.props.specialEffect = fx;
    redrawLast();
}

void ButtonWidget::setCheckBoxBehaviour(bool on)
{
    face_.props.checkBoxBehaviour = on;
    redrawLast();
}

void ButtonWidget::setValue(bool on)
{
    face_.props.value = on;
    // The value is kept in any case but shows only with check-box behaviour. Setting it raises no
    // Click.
    if (face_.props.checkBoxBehaviour)
        draw(ButtonFace::Up, true);
}

// ---- access key, default and cancel -------------------------------------------------

void ButtonWidget::setAccessKey()
{
    accessKey_ = accessKeyOf(face_.props.caption);
    updateShortcuts();
}

// A position past the caption's end, or a caption with a key of its own, counts as none. For
// "Save", 0 gives the key s, while 4 becomes -1.
void ButtonWidget::setAutoAccessKey(int at)
{
    if (at >= face_.props.caption.size() || !accessKey_.isNull())
        at = -1;
    // An unchanged key ends here, which spares a rebuild of the shortcuts and a redraw.
    if (at == face_.autoKeyAt)
        return;
    // Stored before the shortcuts are rebuilt, because they read it through effectiveAccessKey.
    face_.autoKeyAt = at;
    updateShortcuts();
    relayout();
    draw(ButtonFace::Up, true);
}

QChar ButtonWidget::autoAccessKey() const
{
    const int at = face_.autoKeyAt;
    // Checked again here, as the caption can have become shorter since the position was given. A
    // null character means no key.
    return at >= 0 && at < face_.props.caption.size() ? face_.props.caption.at(at).toLower() : QChar();
}

// Keeps at most one default button per window, by switching off any other that has the flag. That
// inner call passes false and so skips the search, which ends the recursion after one step.
void ButtonWidget::setDefault(bool on)
{
    default_ = on;
    if (on)
        if (QWidget* top = window())
            for (ButtonWidget* other : top->findChildren<ButtonWidget*>())
                if (other != this && other->default_)
                    other->setDefault(false);
    updateShortcuts();
    updateDefaultLook();
}

void ButtonWidget::setCancel(bool on)
{
    // Works like setDefault, but the cancel button has no look of its own to update.
    cancel_ = on;
    if (on)
        if (QWidget* top = window())
            for (ButtonWidget* other : top->findChildren<ButtonWidget*>())
                if (other != this && other->cancel_)
                    other->setCancel(false);
    updateShortcuts();
}

void ButtonWidget::updateShortcuts()
{
    // Deleting a shortcut clears its guarded pointer. One that isn't made again below therefore
    // stays null, and the next call can delete it without harm.
    delete accessShortcut_;
    delete enterShortcut_;
    delete enterPadShortcut_;
    delete escapeShortcut_;
    if (const QChar key = effectiveAccessKey(); !key.isNull()) {
        // Parsing the character as a key sequence turns it into Qt's key code, so s becomes Key_S
        // and the shortcut Alt+S.
        const Qt::Key letter = QKeySequence(QString(key))[0].key();
        accessShortcut_ = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, letter)), this);
        // Works from anywhere in the active window, not just while this button has the focus.
        accessShortcut_->setContext(Qt::WindowShortcut);
        connect(accessShortcut_, &QShortcut::activated, this, [this] { pressByAccessKey(); });
    }
    auto pressFocusedOrThis = [this] {
        // A button that has the focus acts as the default button meanwhile.
        auto* focused = qobject_cast<ButtonWidget*>(QApplication::focusWidget());
        if (focused && focused != this && focused->window() == window())
            focused->toolkitClick(true);
        else
            toolkitClick(true);
    };
    if (default_) {
        // Qt tells the main Return key from the keypad's Enter, so each needs a shortcut.
        enterShortcut_ = new QShortcut(QKeySequence(Qt::Key_Return), this);
        enterPadShortcut_ = new QShortcut(QKeySequence(Qt::Key_Enter), this);
        for (QShortcut* s : {enterShortcut_.data(), enterPadShortcut_.data()}) {
            s->setContext(Qt::WindowShortcut);
            connect(s, &QShortcut::activated, this, pressFocusedOrThis);
        }
    }
    // Unlike Enter, Escape presses this button even when another one has the focus.
    if (cancel_) {
        escapeShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escapeShortcut_->setContext(Qt::WindowShortcut);
        connect(escapeShortcut_, &QShortcut::activated, this, [this] { toolkitClick(true); });
    }
}

void ButtonWidget::updateDefaultLook()
{
    // A button looks like the default when it has the focus, or when it is the default and no
    // other button of the window has the focus. With the focus in a text field the default button
    // keeps the look; when the focus moves to another button, that one takes it over.
    QWidget* top = window();
    const auto buttons = top ? top->findChildren<ButtonWidget*>() : QList<ButtonWidget*>{};
    auto* focused = qobject_cast<ButtonWidget*>(QApplication::focusWidget());
    const bool otherFocused = focused && focused != this && buttons.contains(focused);
    const bool look = face_.hasFocus || (default_ && !otherFocused);
    if (look != face_.displayAsDefault) {
        face_.displayAsDefault = look;
        ambientChanged();
    }
}

void ButtonWidget::ambientChanged()
{
    // Scheme 2 doesn't follow the surroundings, so a change there needs no new colours or drawing.
    if (face_.props.colorScheme == 2)
        return;
    recolour();
    redrawLast();
}

void ButtonWidget::changeEvent(QEvent* e)
{
    // A new parent can bring both other colours and another enabled state, so that event counts in
    // both tests.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ParentChange)
        ambientChanged();
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ParentChange)
        if (syncContainer())
            draw(ButtonFace::Up, true);
    QWidget::changeEvent(e);
}

// ---- focus ----------------------------------------------------------------------------

void ButtonWidget::focusInEvent(QFocusEvent*)
{
    // Set before the loop, because updateDefaultLook reads it. The loop covers all buttons of the
    // window, as the one that had the look until now must lose it.
    face_.hasFocus = true;
    redrawLast();
    if (QWidget* top = window())
        for (ButtonWidget* b : top->findChildren<ButtonWidget*>())
            b->updateDefaultLook();
}

void ButtonWidget::focusOutEvent(QFocusEvent*)
{
    face_.hasFocus = false;
    redrawLast();
    if (QWidget* top = window())
        for (ButtonWidget* b : top->findChildren<ButtonWidget*>())
            b->updateDefaultLook();
}

// ---- mouse ------------------------------------------------------------------------------

bool ButtonWidget::pointerOver(const QPoint& pos) const
{
    // A point inside the rectangle but outside the button's outline doesn't count as over it.
    if (!rect().contains(pos) || !face_.shape().contains(pos))
        return false;
    // A sibling stacked above the button (or above one of its containers)
    // takes the pointer where it covers it.
    const QWidget* w = this;
    // Climbs from the button to its window, restating the point in each parent's coordinates: (5,
    // 5) in a button placed at (10, 20) becomes (15, 25).
    QPoint at = pos;
    while (!w->isWindow() && w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QPoint inParent = w->mapToParent(at);
        bool above = false;
        // Qt keeps children in stacking order, lowest first, so only those listed after w can
        // cover it.
        for (const QObject* child : parent->children()) {
            if (child == w) {
                above = true;
                continue;
            }
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (!above || !sibling || sibling->isWindow() || !sibling->isVisible()
                || !sibling->geometry().contains(inParent))
                continue;
            // An empty mask means the sibling fills its whole rectangle. Otherwise the point,
            // moved into the sibling's coordinates, has to hit the mask.
            const QRegion mask = sibling->mask();
            if (mask.isEmpty() || mask.contains(inParent - sibling->pos()))
                return false;
        }
        at = inParent;
        w = parent;
    }
    return true;
}

void ButtonWidget::mouseDownStep(int button, int shift, float x, float y)
{
    // The arguments go out by reference, so a handler can change them, and the lines below use
    // what it left. If it turns button 1 into 2, nothing is drawn down and the release doesn't
    // click.
    emit MouseDown(button, shift, x, y);
    lastButton_ = button;
    if (button != 2)
        draw(ButtonFace::Down, false);
}

void ButtonWidget::mousePressEvent(QMouseEvent* e)
{
    pressedHere_ = true;
    afterDoubleClick_ = false;
    const QPointF p = e->position();
    mouseDownStep(mouseButtonCode(e->button()), shiftCode(e->modifiers()), float(p.x()),
                  float(p.y()));
}

void ButtonWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click: drawn down, but it clicks nothing.
    pressedHere_ = true;
    // The release that follows sees this flag and raises MouseUp, but no Click.
    afterDoubleClick_ = true;
    if (lastButton_ == 1)
        mouseDownStep(1, 0, 0, 0);
    e->accept();
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    int button = mouseButtonCode(e->button());
    int shift = shiftCode(e->modifiers());
    float x = float(p.x()), y = float(p.y());
    emit MouseUp(button, shift, x, y);
    // Tests the code after the MouseUp handlers have run, so a change they made counts here.
    if (button != 2)
        draw(ButtonFace::Up, false);
    // A click needs a press that began here, was not the second of a double click, and a release
    // with the pointer still over the button.
    const bool clicked = pressedHere_ && !afterDoubleClick_ && pointerOver(e->position().toPoint());
    // Both flags are reset before the click, as its handlers may run for long or take in further
    // input.
    pressedHere_ = false;
    afterDoubleClick_ = false;
    if (clicked)
        toolkitClick(false);
}

void ButtonWidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    int button = mouseButtonsCode(e->buttons());
    int shift = shiftCode(e->modifiers());
    float x = float(p.x()), y = float(p.y());
    emit MouseMove(button, shift, x, y);
    // The event is still raised for these codes, but the button's look and hover state stay as
    // they are.
    if (button >= 2)
        return;
    if (!pointerOver(e->position().toPoint())) {
        draw(ButtonFace::Up, false);
        if (face_.isOver)
            hoverGone();
    } else if (button == 0 && !face_.isOver) {
        // Set before the drawing, which shows the hover colours, and before the event, whose
        // handlers may ask for the state.
        face_.isOver = true;
        draw(ButtonFace::Up, true);
        emit MouseOver();
    } else if (button == 1) {
        // The button counts as hovered only for this one drawing. Since the flag is off
        // afterwards, the first move after the release is taken as a new entry and raises
        // MouseOver again.
        face_.isOver = true;
        draw(ButtonFace::Down, false);
        face_.isOver = false;
    }
}

void ButtonWidget::leaveEvent(QEvent*)
{
    if (face_.isOver)
        hoverGone();
}

void ButtonWidget::hoverGone()
{
    // The flag goes first, so the drawing shows the normal look and a second call from leaveEvent
    // can't follow.
    face_.isOver = false;
    draw(ButtonFace::Up, true);
    emit MouseOut();
}

void ButtonWidget::toolkitClick(bool accessKeyPress)
{
    // A key press counts as the left button. Otherwise an earlier press with another button would
    // make the next line reject it.
    if (accessKeyPress)
        lastButton_ = 1;
    if (lastButton_ != 1 || !face_.props.enabled)
        return;
    // The value flips before Click, so handlers read the new one.
    if (face_.props.checkBoxBehaviour)
        face_.props.value = !face_.props.value;
    draw(ButtonFace::Up, true);
    // Paints at once instead of waiting for the event loop, so the button looks right while a long
    // Click handler runs. Click comes last because a handler may close the window.
    repaint();
    emit Click();
}

void ButtonWidget::pressByAccessKey()
{
    if (!face_.props.enabled)
        return;
    const QPointer<ButtonWidget> self(this);
    // A button that can't be reached with Tab acts without taking the focus.
    if (focusPolicy() & Qt::TabFocus)
        setFocus(Qt::ShortcutFocusReason);
    // Leaving the control may have closed the window or disabled the button.
    if (self && isVisible())
        toolkitClick(true);
}

// ---- keyboard ---------------------------------------------------------------------------

void ButtonWidget::keyPressEvent(QKeyEvent* e)
{
    int code = platform::KeyCodeOf(e->key());
    int shift = shiftCode(e->modifiers());
    emit KeyDown(code, shift);
    // Stored after the handlers ran, so a KeyDown handler that replaces Space also stops the press
    // being drawn and the click on release.
    lastKey_ = code;
    switch (code) {
    case platform::Key::Space:
        draw(ButtonFace::Down, false);
        break;
    case platform::Key::Left:
    case platform::Key::Up:
        // Left and Up go back in the tab order, Right and Down go forward.
        focusNextPrevChild(false);
        break;
    case platform::Key::Right:
    case platform::Key::Down:
        focusNextPrevChild(true);
        break;
    default:
        break;
    }
    const QString text = e->text();
    // Keys without text, such as the arrows, and characters from 256 up raise no KeyPress.
    if (!text.isEmpty() && text[0].unicode() < 256) {
        int ascii = text[0].unicode();
        emit KeyPress(ascii);
    }
}

void ButtonWidget::keyReleaseEvent(QKeyEvent* e)
{
    // Qt sends releases while a held key repeats. Skipping them makes a long press of Space click
    // once.
    if (e->isAutoRepeat())
        return;
    int code = platform::KeyCodeOf(e->key());
    int shift = shiftCode(e->modifiers());
    emit KeyUp(code, shift);
    // The last key pressed here must have been Space too, so a release alone doesn't click when
    // another key came before it.
    if (code == platform::Key::Space && lastKey_ == platform::Key::Space) {
        if (face_.props.checkBoxBehaviour)
            face_.props.value = !face_.props.value;
        draw(ButtonFace::Up, false);
        repaint();
        emit Click();
    }
}

} // namespace controls
