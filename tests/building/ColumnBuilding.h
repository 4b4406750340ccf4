#pragma once
// A building for the column and floor tests: three storeys above ground and
// two basements, with loads that differ floor by floor, storey heights and
// an enclosure wall, and every message text "M<n>".
#include "building/common/ColumnLoads.h"
#include "controls/elementframe/CalcData.h"
#include "core/MessageSink.h"
#include "core/Messages.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/numbers/NumberText.h"

#include <QString>

#include <vector>

namespace column_test {

// Floors (t/m2): self weight, permanent load, live load, partitions or snow.
inline void loadBuilding()
{
    core::Datos.reset();
    core::Storeys.NumPlantas = 3;
    core::Storeys.NumSotanos = 2;
    core::BuildingData& d = core::Datos;
    const float P[4][4] = {{0.30f, 0.15f, 0.10f, 0.08f},
                           {0.35f, 0.15f, 0.20f, 0.10f},
                           {0.35f, 0.15f, 0.20f, 0.10f},
                           {0.35f, 0.15f, 0.30f, 0.10f}};
    for (int f = 0; f < 4; ++f) {
        d.PesoPropP[f] = P[f][0];
        d.CargaPermP[f] = P[f][1];
        d.SobrUsoP[f] = P[f][2];
        d.TabiqNieveP[f] = P[f][3];
        d.CatUsoP[f] = QStringLiteral("A");
    }
    for (int b = 1; b <= 2; ++b) {
        d.PesoPropS[b] = 0.40f;
        d.CargaPermS[b] = 0.10f;
        d.SobrUsoS[b] = 0.40f;
        d.TabiqNieveS[b] = 0.0f;
        d.CatUsoS[b] = QStringLiteral("G");
    }
    const float heights[] = {3.0f, 3.0f, 3.0f, 3.5f, 3.2f};
    for (int j = 0; j < 5; ++j)
        d.AltPlanta[j] = heights[j];
    d.CerrPeso[7] = 0.25f;
    d.TipoHormigon = 4;   // HA-30
    d.TipoArmadura = 1;   // B-500-S
    d.NivelControl = 1;   // normal
}

// Every message shows as "M<n>"; what the shared routines show is recorded.
struct Shown {
    QString text;
    int style = 0;
    QString title;
};

inline std::vector<Shown>& shownMessages()
{
    static std::vector<Shown> shown;
    return shown;
}

inline void numberedMessages()
{
    for (int n = 1; n <= core::MessageTable::Count; ++n)
        core::Msg.set(n, QStringLiteral("M%1").arg(n));
}

inline void recordMessages()
{
    shownMessages().clear();
    core::setMessageSink([](const QString& text, int style, const QString& title) {
        shownMessages().push_back({text, style, title});
    });
}

inline void resetAll()
{
    core::Datos.reset();
    core::Storeys.reset();
    core::Units.reset();
    core::Msg.reset();
    controls::Calc.reset();
    building::CalcPilar.reset();
    core::setMessageSink({});
    platform::setDecimalSeparator(QString());
}

} // namespace column_test
