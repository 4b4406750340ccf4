#include "controls/elementframe/FrameServices.h"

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

void frameLlenaPlantas(platform::Form& form, int first)
{
    auto* combo = dynamic_cast<platform::ComboBox*>(form.find(QStringLiteral("CmbPlanta")));
    if (combo && first == 0)
        combo->addItem(QStringLiteral("Cubierta"));
}

void frameCambiaUnidades(platform::Form&, int) {}

int frameSistUnidades() { return 1; }

float frameVersionElem() { return 0.0f; }

} // namespace controls
