#include "controls/elementframe/FrameServices.h"

#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QDir>

namespace controls {

ElementLoad frameLeeElemento(platform::Form&, QString& title)
{
    title.clear();
    return ElementLoad::Missing;
}

bool frameGrabaElemento(platform::Form&) { return false; }

void frameBorraElemento(platform::Form&, const QString&) {}

void frameLlenaLista(const QString& folder, const QString& extension, platform::ListBox& list, const QString& title)
{
    list.clear();
    QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& n : names)
        list.addItem(n.left(n.size() - extension.size() - 1));
    if (title.isEmpty())
        return;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == title) {
            list.setListIndex(i);
            return;
        }
}

void frameLlenaPlantas(platform::Form& form, int first) { core::LlenaPlantas(form, first); }

void frameCambiaUnidades(platform::Form& form, int system) { core::CambiaUnidades(form, system); }

int frameSistUnidades() { return core::normalisedSystem(core::Units.SistUnidades); }

float frameVersionElem() { return 0.0f; }

} // namespace controls
