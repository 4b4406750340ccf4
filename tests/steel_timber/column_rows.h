#pragma once
// The stored rows of a column window, changed as a test needs them.
#include "concrete_floors/floors_fixture.h"

#include <vector>

namespace column_rows {

// The column with no position chosen, on the storey of list entry `storey`.
inline std::vector<floors_test::Stored> withoutPosition(std::vector<floors_test::Stored> rows, const char* storey)
{
    for (floors_test::Stored& r : rows) {
        const QString name = QString::fromLatin1(r.name);
        if (name.startsWith(QLatin1String("OpPosPil")))
            r.v3 = {QStringLiteral("#FALSE#")};
        else if (name == QLatin1String("CmbPlanta"))
            r.v3 = {QString::fromLatin1(storey)};
    }
    return rows;
}

} // namespace column_rows
