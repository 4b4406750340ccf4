#include "shell/dialogs/ElidedPath.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QSizePolicy>

#include <algorithm>

namespace shell {

namespace {

// The width a label draws its text in, as QLabel lays it out: inside its
// frame and margins, and past the indent a framed label takes by itself.
int TextRoom(const QLabel& l)
{
    int indent = l.indent();
    if (indent < 0 && l.frameWidth() > 0)
        indent = l.fontMetrics().horizontalAdvance(u'x') / 2 - l.margin();
    return l.contentsRect().width() - 2 * l.margin() - std::max(indent, 0);
}

class MiddleElision : public QObject {
public:
    explicit MiddleElision(platform::Label& label) : QObject(label.label()), label_(label) {}

    void apply()
    {
        QLabel& l = *label_.label();
        const QString whole = label_.caption();
        const QString shown = l.fontMetrics().elidedText(whole, Qt::ElideMiddle, std::max(TextRoom(l), 0));
        if (l.text() != shown)
            l.setText(shown);
        label_.setToolTipText(shown == whole ? QString() : whole);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::FontChange)
            apply();
        return false;
    }

private:
    platform::Label& label_;
};

} // namespace

void ShowPathElidedInTheMiddle(platform::Label& label)
{
    QLabel& l = *label.label();
    // The path's length must not widen the window: the label takes the width it is given.
    QSizePolicy policy = l.sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    l.setSizePolicy(policy);
    auto* elision = new MiddleElision(label);
    l.installEventFilter(elision);
    label.alsoOn(QStringLiteral("Change"), [elision = QPointer<MiddleElision>(elision)] {
        if (elision)
            elision->apply();
    });
    elision->apply();
}

} // namespace shell
