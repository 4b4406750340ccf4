#include "platform/forms/ModalOwner.h"

#include "platform/forms/Forms.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

QWidget* ModalOwner(const QWidget* except)
{
    const auto usable = [except](QWidget* w) { return w && w != except && w->isVisible(); };
    if (QWidget* modal = QApplication::activeModalWidget(); usable(modal))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); usable(active))
        return active;
    const auto& loaded = Forms::loaded();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (QWidget* w = (*it)->isLoaded() && (*it)->isVisible() ? (*it)->window() : nullptr; usable(w))
            return w;
    return nullptr;
}

void OwnAsDialog(QWidget& window, QWidget* owner)
{
    // A dialog has a title, a window menu and a close box, and nothing to
    // minimise or maximise it with.
    const Qt::WindowFlags keep = window.windowFlags() & Qt::WindowStaysOnTopHint;
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | keep);
    window.winId(); // the native window exists from here on, to be given its owner
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(owner && owner->window() ? owner->window()->windowHandle() : nullptr);
}

void ReleaseDialog(QWidget& window, Qt::WindowFlags flags)
{
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(nullptr);
    window.setWindowFlags(flags);
}

} // namespace platform
