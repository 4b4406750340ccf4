#pragma once
// Enters what was typed in a box (a text box, an editable combo) when one of
// its keys is pressed in it: Tab or Return, as the box says. Leaving the
// box for another control enters it too (FocusMoves.h); another window
// taking the focus does not.
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include <functional>

namespace platform {

template <class Box>
class TypingKeys : public QObject {
public:
    // `box` is a control of its window with typing() and finishTyping();
    // `enters` says which keys enter what was typed.
    TypingKeys(Box* box, QObject* widget, std::function<bool(int key)> enters)
        : QObject(widget), box_(box), form_(&box->form()), generation_(box->form().generation()),
          enters_(std::move(enters))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        // The box goes with its window; its widget may outlive it for a
        // while, still receiving events.
        if (!form_->isLoaded() || form_->generation() != generation_ || !box_->typing())
            return false;
        if (enters_(static_cast<QKeyEvent*>(e)->key()))
            FromEventLoop([this] { box_->finishTyping(); });
        return false;
    }

private:
    Box* box_;
    Form* form_;
    quint64 generation_;
    std::function<bool(int)> enters_;
};

} // namespace platform
