#pragma once
// Timer, menu item and scroll bars.
#include "platform/forms/Control.h"

#include <memory>

class QAction;
class QMenu;
class QScrollBar;
class QTimer;

namespace platform {

// Raises Timer every Interval milliseconds while Enabled (Interval 0: never).
class Timer : public Control {
public:
    Timer();
    ~Timer() override;
    QString typeName() const override { return QStringLiteral("Timer"); }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool on) override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool visible() const override { return false; }
    void setVisible(bool) override {}
    void onTimer(Handler h) { on(QStringLiteral("Timer"), std::move(h)); }
    // Tests: what the clock would do.
    void fire() { raise(QStringLiteral("Timer")); }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;
    void unloading() override;

private:
    void apply();
    std::unique_ptr<QTimer> timer_;
    bool enabled_ = true;
    int interval_ = 0;
};

// A menu item. Created with its parent menu as container (nullptr: the
// window's menu bar). A caption "-" makes a separator. Click: chosen by the
// user or click() from code.
class Menu : public Control {
public:
    QString typeName() const override { return QStringLiteral("Menu"); }
    QString caption() const;
    void setCaption(const QString& text);
    bool checked() const;
    void setChecked(bool on);
    bool visible() const override;
    void setVisible(bool on) override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    void click() { raise(QStringLiteral("Click")); }
    QAction* action() const { return action_; }
    QMenu* submenu();       // created for the first child

protected:
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    QAction* action_ = nullptr;
    QMenu* submenu_ = nullptr;
};

// Change: the value changed (code, arrows, page clicks, end of a drag);
// Scroll: while the thumb is dragged.
class ScrollBar : public Control {
public:
    int value() const { return value_; }
    void setValue(int value);          // error 380 outside Min..Max
    void setRange(int min, int max);
    void setSteps(int smallChange, int largeChange);
    QScrollBar* bar() const;

protected:
    explicit ScrollBar(bool horizontal) : horizontal_(horizontal) {}
    QWidget* makeWidget(QWidget* parent) override;
    bool readProperty(const PropertyRef& p, QString& value) const override;
    bool writeProperty(const PropertyRef& p, const QString& value) override;

private:
    bool horizontal_;
    int value_ = 0;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar() : ScrollBar(true) {}
    QString typeName() const override { return QStringLiteral("HScrollBar"); }
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar() : ScrollBar(false) {}
    QString typeName() const override { return QStringLiteral("VScrollBar"); }
};

} // namespace platform
