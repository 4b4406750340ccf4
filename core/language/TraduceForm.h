#pragma once
#include <QString>

#include "core/language/TextosVentana.h"

namespace platform {
class Form;
}

namespace core {

// What translating asks of a window.
class VentanaTraducible {
public:
    virtual ~VentanaTraducible() = default;
    virtual QString nombreVentana() const = 0;
    virtual void ponCaption(const QString& caption) = 0;
    // Applies one text; false when the window lacks the control, the array
    // member or the item the text names.
    virtual bool aplica(const TextoControl& texto) = 0;
};

// Applies the current language's window texts to the window. Nothing changes
// without the pack's LngForms.txt or without a section for the window. A text
// for a control, member or item the window lacks is skipped: packs are
// installed by users, and one stale line must not stop the window loading.
// Returns how many texts were skipped.
int TraduceForm(VentanaTraducible& ventana, int sinUso = 0);
int TraduceForm(platform::Form& ventana, int sinUso = 0);

// The same with the window-text lines given.
int AplicaTextos(VentanaTraducible& ventana, const QStringList& lineas);

} // namespace core

namespace core {

// A window of the window layer as translation sees it.
class FormTraducible : public VentanaTraducible {
public:
    explicit FormTraducible(platform::Form& form) : form_(form) {}
    QString nombreVentana() const override;
    void ponCaption(const QString& caption) override;
    bool aplica(const TextoControl& texto) override;

private:
    platform::Form& form_;
};

} // namespace core
