#pragma once
// The look of the owner-drawn button: its properties, the state its input
// leaves it in, and the painter that draws every style into the persistent
// surface the widget shows.
#include "controls/button/ButtonColours.h"
#include "controls/button/ButtonLayout.h"
#include "controls/drawing/Gdi.h"
#include "controls/drawing/Picture.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace controls {

struct ButtonProperties {
    int buttonType = 2;
    QString caption;
    bool enabled = true;
    QFont font;
    int colorScheme = 1;
    bool showFocusRect = true;
    Colour backColor = 0, backOver = 0, foreColor = 0, foreOver = 0;
    Colour maskColor = rgb(192, 192, 192);
    int mousePointer = 0;
    Picture mouseIcon;
    Picture pictureNormal, pictureOver;
    bool useMaskColor = true;
    bool softBevel = false;
    int picturePosition = 0;
    bool useGreyscale = false;
    int specialEffect = 0;
    bool handPointer = false;
    bool checkBoxBehaviour = false;
    bool value = false;
};

class ButtonFace {
public:
    enum State { Up = 0, Down = 2 };

    ButtonProperties props;

    // State kept up to date by the control.
    bool isShown = false;
    bool isOver = false;
    bool hasFocus = false;
    bool displayAsDefault = false; // the window shows this button as its default
    int lastState = Up;
    QString lastCaption;
    int width = 0, height = 0;
    Rect focusRect;
    Colour parentBack = 0, parentText = 0;
    // False while a container of the button (its window) is disabled: the
    // button then looks disabled whatever its own Enabled.
    bool containerEnabled = true;
    // Where the window's access-key pass put a key into a caption that has
    // none of its own (-1: none); the caption itself keeps its text.
    int autoKeyAt = -1;

    // Derived from the properties.
    ButtonColourSet colours;
    ButtonLayout layout;
    int picWidth = 0, picHeight = 0;
    int captionMode = 0;

    QImage surface;
    int paintCount = 0; // pictures actually painted, for callers that watch redraws

    // How captions are measured; the font's own metrics unless replaced.
    std::function<Rect(const QFont&, const QString&, const Rect&)> measureText;

    // The caption as drawn: with the window-given key marked.
    QString shownCaption() const;
    // The disabled look applies.
    bool looksDisabled() const { return !props.enabled || !containerEnabled; }

    void setColours();
    void calcPicSize();
    void calcTextRects();
    // Takes the new size: focus rectangle, caption layout, surface.
    void resize(int w, int h);
    QRegion shape() const { return buttonShape(props.buttonType, width, height); }

    void drawButton(int state, bool force);

private:
    Colour S(Colour c, int n) const { return buttonShiftColour(c, n, props.softBevel); }
    Colour X(Colour c, int n) const { return buttonShiftColour(c, n, props.softBevel, true); }
    void fill(int x, int y, int w, int h, Colour c);
    void box(int x, int y, int w, int h, Colour c);
    void ln(int x1, int y1, int x2, int y2, Colour c);
    void dot(int x, int y, Colour c);
    void drawFrame(Colour c1, Colour c2, Colour c3, Colour c4, int inset, bool single);
    void frame(Colour c1, Colour c2, Colour c3, Colour c4, int inset)
    {
        drawFrame(c1, c2, c3, c4, inset, false);
    }
    void edge(Colour c1, Colour c2) { drawFrame(c1, c2, 0, 0, 0, true); }
    void focus();

    void text(int mode);
    void captionIn(const Rect& r, Colour c);
    void captionEffect(const Rect& r);
    void pictures(int state);
    void pictureEffect(int k, const Picture& p);
    void picture(int x, int y, const Picture& p, std::optional<Colour> solid = {},
                 bool darkOnly = false, bool greyscale = false, bool blend = false);

    void style1(int look);
    void style2(int look);
    void style3(int look);
    void style4(int look);
    void style5(int look);
    void style6(int look);
    void style7(int look);
    void style8(int look);
    void style9(int look);
    void style11(int look);
    void style12(int look);
    void style13(int look);
    void style14(int look);
};

} // namespace controls
