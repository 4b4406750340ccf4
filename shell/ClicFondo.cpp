#include "shell/ClicFondo.h"

#include "platform/forms/Control.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace shell {

namespace {

class FiltroFondo : public QObject {
public:
    FiltroFondo(platform::Form& form, QString rutina, std::function<void()> accion, QWidget* cliente)
        : QObject(cliente), form_(form), cliente_(cliente), rutina_(std::move(rutina)), accion_(std::move(accion))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != cliente_ || event->type() != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        auto* raton = static_cast<QMouseEvent*>(event);
        if (raton->button() != Qt::LeftButton || !esFondo(raton->position().toPoint()))
            return QObject::eventFilter(watched, event);
        auto accion = accion_;
        const QString rutina = rutina_;
        platform::FromEventLoop([accion, rutina] { platform::RunHandler(rutina, accion); });
        return true;
    }

private:
    bool esFondo(const QPoint& donde) const
    {
        QWidget* tocado = cliente_->childAt(donde);
        if (!tocado)
            return true;
        for (platform::Control* c : form_.controls()) {
            QWidget* w = c->widget();
            if (w && (w == tocado || w->isAncestorOf(tocado)))
                return c->typeName() == QLatin1String("Shape") || c->typeName() == QLatin1String("Line");
        }
        return true;
    }

    platform::Form& form_;
    QWidget* cliente_;
    QString rutina_;
    std::function<void()> accion_;
};

} // namespace

void AlClicarFondo(platform::Form& form, const QString& rutina, std::function<void()> accion)
{
    QWidget* cliente = form.client();
    cliente->installEventFilter(new FiltroFondo(form, rutina, std::move(accion), cliente));
}

} // namespace shell
