#include "controls/button/WindowAccessKeys.h"

#include "controls/button/AccessKey.h"
#include "controls/button/ButtonWidget.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace controls {

namespace {

// The text of a menu item without the key this pass gave it earlier: a key
// it was given follows the text, not the other way round.
struct Given {
    QPointer<QAction> action;
    QString plain;
    QString keyed;
};

std::vector<Given>& given()
{
    static std::vector<Given> g;
    return g;
}

QString plainText(QAction* a)
{
    for (const Given& g : given())
        if (g.action == a && a->text() == g.keyed)
            return g.plain;
    return a->text();
}

void setKeyed(QAction* a, const QString& plain, int at)
{
    const QString keyed = WithAccessKey(plain, at);
    std::erase_if(given(), [a](const Given& g) { return !g.action || g.action == a; });
    if (at >= 0)
        given().push_back({a, plain, keyed});
    if (a->text() != keyed)
        a->setText(keyed);
}

void keyMenu(QMenu* menu)
{
    QStringList texts;
    const QList<QAction*> actions = menu->actions();
    for (QAction* a : actions)
        texts << (a->isSeparator() ? QStringLiteral("-") : plainText(a));
    QString taken;
    const QList<int> at = AutoAccessKeys(texts, taken);
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator())
            continue;
        setKeyed(actions[i], texts[i], at[i]);
        if (QMenu* sub = actions[i]->menu())
            keyMenu(sub);
    }
}

class Watcher : public QObject {
public:
    using QObject::QObject;

    void request(QWidget* w)
    {
        if (!w)
            return;
        QWidget* top = w->window();
        if (!pending_.contains(top))
            pending_ << top;
        if (!scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, this, [this] { run(); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // At once, so that the window's first picture (a capture taken
            // right after showing it) already carries its keys.
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !qobject_cast<QMenu*>(w) && !running_) {
                running_ = true;
                AssignAccessKeys(w);
                running_ = false;
            }
            break;
        case QEvent::ActionChanged:
        case QEvent::ActionAdded:
            // A menu item renamed (a language chosen): its window again.
            if (running_)
                break;
            if (auto* bar = qobject_cast<QMenuBar*>(watched); bar && bar->window()->isVisible())
                request(bar);
            else if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->parentWidget()
                     && menu->parentWidget()->window()->isVisible())
                request(menu->parentWidget());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        scheduled_ = false;
        const QList<QPointer<QWidget>> windows = std::move(pending_);
        pending_.clear();
        running_ = true;
        for (const QPointer<QWidget>& w : windows)
            if (w)
                AssignAccessKeys(w);
        running_ = false;
    }

    QList<QPointer<QWidget>> pending_;
    bool scheduled_ = false;
    bool running_ = false;
};

Watcher*& watcher()
{
    static Watcher* w = nullptr;
    return w;
}

} // namespace

void WatchAccessKeys()
{
    if (watcher() || !qApp)
        return;
    watcher() = new Watcher(qApp);
    qApp->installEventFilter(watcher());
}

void RequestAccessKeys(QWidget* w)
{
    if (watcher() && w && w->window()->isVisible())
        watcher()->request(w);
}

void AssignAccessKeys(QWidget* window)
{
    if (!window)
        return;
    const QList<ButtonWidget*> buttons = window->findChildren<ButtonWidget*>();
    QMenuBar* bar = window->findChild<QMenuBar*>();
    const QList<QAction*> menus = bar ? bar->actions() : QList<QAction*>{};

    // One group: Alt with a letter must name one thing in the window. The
    // menus choose first, as the way into the whole window.
    QStringList texts;
    for (QAction* a : menus)
        texts << (a->isSeparator() ? QStringLiteral("-") : plainText(a));
    for (ButtonWidget* b : buttons)
        texts << b->caption();
    QString taken;
    const QList<int> at = AutoAccessKeys(texts, taken);
    for (int i = 0; i < menus.size(); ++i) {
        QAction* a = menus[i];
        if (a->isSeparator())
            continue;
        setKeyed(a, texts[i], at[i]);
        if (QMenu* sub = a->menu())
            keyMenu(sub);
    }
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setAutoAccessKey(at[menus.size() + i]);
}

} // namespace controls
