#pragma once
// The owner-drawn push button of the program's windows. It paints itself
// into a persistent surface (ButtonFace) and turns mouse and keyboard input
// into its states and events.
#include "controls/button/ButtonFace.h"
#include "controls/drawing/PropertyBag.h"

#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace controls {

class ButtonWidget : public QWidget {
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget* parent = nullptr, const QString& name = {});

    // A control placed new: the design defaults, with the given caption.
    void initNew(const QString& displayName);
    // A control loaded with its window, and its saved design.
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;
    static const QStringList& storedKeys();

    // While true, the control behaves as on a window being designed.
    void setDesigning(bool designing) { designing_ = designing; }

    int buttonType() const { return face_.props.buttonType; }
    void setButtonType(int style);
    QString caption() const { return face_.props.caption; }
    void setCaption(const QString& caption);
    bool isEnabledProperty() const { return face_.props.enabled; }
    void setEnabledProperty(bool enabled);
    QFont buttonFont() const { return face_.props.font; }
    void setButtonFont(const QFont& font);
    int colorScheme() const { return face_.props.colorScheme; }
    void setColorScheme(int scheme);
    bool showFocusRect() const { return face_.props.showFocusRect; }
    void setShowFocusRect(bool on);
    Colour backColor() const { return face_.props.backColor; }
    void setBackColor(Colour c);
    Colour backOver() const { return face_.props.backOver; }
    void setBackOver(Colour c);
    Colour foreColor() const { return face_.props.foreColor; }
    void setForeColor(Colour c);
    Colour foreOver() const { return face_.props.foreOver; }
    void setForeOver(Colour c);
    Colour maskColor() const { return face_.props.maskColor; }
    void setMaskColor(Colour c);
    int mousePointer() const { return face_.props.mousePointer; }
    void setMousePointer(int pointer);
    Picture mouseIcon() const { return face_.props.mouseIcon; }
    void setMouseIcon(const Picture& icon);
    bool handPointer() const { return face_.props.handPointer; }
    void setHandPointer(bool on);
    Picture pictureNormal() const { return face_.props.pictureNormal; }
    void setPictureNormal(const Picture& p);
    Picture pictureOver() const { return face_.props.pictureOver; }
    void setPictureOver(const Picture& p);
    bool useMaskColor() const { return face_.props.useMaskColor; }
    void setUseMaskColor(bool on);
    bool softBevel() const { return face_.props.softBevel; }
    void setSoftBevel(bool on);
    int picturePosition() const { return face_.props.picturePosition; }
    void setPicturePosition(int position);
    bool useGreyscale() const { return face_.props.useGreyscale; }
    void setUseGreyscale(bool on);
    int specialEffect() const { return face_.props.specialEffect; }
    void setSpecialEffect(int fx);
    bool checkBoxBehaviour() const { return face_.props.checkBoxBehaviour; }
    void setCheckBoxBehaviour(bool on);
    bool value() const { return face_.props.value; }
    void setValue(bool on);

    bool fontBold() const { return face_.props.font.bold(); }
    void setFontBold(bool on);
    bool fontItalic() const { return face_.props.font.italic(); }
    void setFontItalic(bool on);
    bool fontUnderline() const { return face_.props.font.underline(); }
    void setFontUnderline(bool on);
    int fontSize() const;
    void setFontSize(double points);
    QString fontName() const { return face_.props.font.family(); }
    void setFontName(const QString& name);

    // The window's default button (Enter) and cancel button (Escape).
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool isCancel() const { return cancel_; }
    void setCancel(bool on);

    static QString Version() { return QStringLiteral("2.0.5"); }
    // The key the caption gives ("&" before a letter).
    QChar accessKey() const { return accessKey_; }
    // The key the window gave a caption without one (WindowAccessKeys):
    // `at` is where it stands in the caption, -1 for none.
    void setAutoAccessKey(int at);
    QChar autoAccessKey() const;
    // What Alt with a letter presses: the caption's key, else the given one.
    QChar effectiveAccessKey() const { return accessKey_.isNull() ? autoAccessKey() : accessKey_; }

    void DisableRefresh();
    void Refresh();

    // What the toolkit reports: a click, or an access-key press (the access
    // letter with Alt; Enter or Escape for the default or cancel button).
    void toolkitClick(bool accessKeyPress);
    // Alt with the button's letter: the button takes the focus, leaving the
    // control the user was in as a click does, and then acts.
    void pressByAccessKey();
    // The container's inherited properties changed.
    void ambientChanged();

    const ButtonFace& face() const { return face_; }
    ButtonFace& face() { return face_; }

signals:
    void Click();
    void MouseDown(int& button, int& shift, float& x, float& y);
    void MouseMove(int& button, int& shift, float& x, float& y);
    void MouseUp(int& button, int& shift, float& x, float& y);
    void KeyPress(int& keyAscii);
    void KeyDown(int& keyCode, int& shift);
    void KeyUp(int& keyCode, int& shift);
    void MouseOver();
    void MouseOut();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void draw(int state, bool force);
    void redrawLast() { draw(face_.lastState, true); }
    void recolour();
    void relayout();
    void resizeSteps();
    void setAccessKey();
    void applyPointer();
    void updateDefaultLook();
    void updateShortcuts();
    bool syncContainer();
    bool pointerOver(const QPoint& pos) const;
    void mouseDownStep(int button, int shift, float x, float y);
    void hoverGone();

    ButtonFace face_;
    bool designing_ = false;
    bool default_ = false, cancel_ = false;
    int lastButton_ = 0;
    int lastKey_ = 0;
    bool pressedHere_ = false;
    bool afterDoubleClick_ = false;
    QChar accessKey_;
    QPointer<QShortcut> accessShortcut_, enterShortcut_, enterPadShortcut_, escapeShortcut_;
};

} // namespace controls
