#include "controls/elementframe/FrameServices.h"

#include "core/elementfiles/ElementFiles.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace controls {

ElementLoad frameLeeElemento(platform::Form& form, QString& title)
{
    switch (core::LeeElemento(form, title)) {
    case core::LoadStatus::Loaded: return ElementLoad::Loaded;
    case core::LoadStatus::Missing: return ElementLoad::Missing;
    case core::LoadStatus::Refused: return ElementLoad::Refused;
    case core::LoadStatus::Failed: break;
    }
    return ElementLoad::Failed;
}

bool frameGrabaElemento(platform::Form& form) { return core::GrabaElemento(form); }

void frameBorraElemento(platform::Form& form, const QString& title) { core::BorraElemento(form, title); }

void frameLlenaLista(const QString& folder, const QString& extension, platform::ListBox& list, const QString& title)
{
    core::LlenaLista(folder, extension, list, title);
}

void frameLlenaPlantas(platform::Form& form, int first) { core::LlenaPlantas(form, first); }

void frameCambiaUnidades(platform::Form& form, int system) { core::CambiaUnidades(form, system); }

int frameSistUnidades() { return core::normalisedSystem(core::Units.SistUnidades); }

float frameVersionElem() { return core::ElemFile.VersionElem; }

} // namespace controls
