#pragma once
// The files the program ships in its "data" folder, and where the program
// folder holds them: each at the same place as in "data" ("Nieve",
// "NCSE02.txt", "mapas/MapaNieve.png" ...). Every reader of a shipped file
// asks here for its path.
//
// The building codes' tables (the snow table, the municipality list and the
// zone maps) are the program's: a program folder holding a version shipped
// earlier is given the current one at start. Catalogues (the joist
// catalogue ...) are the user's once seeded, and are never replaced.
#include <QByteArray>
#include <QString>

#include <vector>

namespace platform {

enum class ShippedFile {
    SnowTable,
    MunicipalityList,
    SnowMap,
    SnowKeyMap,
    WindMap,
    WindKeyMap,
    HazardMap,
    DataNotes,   // the notes on these files
    JoistCatalogue,
};

// Its path in the program folder, matched without regard to case.
QString shippedFilePath(ShippedFile file);

// The folder of the language packs in the program folder, ending in "/".
QString languagePacksFolder();

struct ShippedFileInfo {
    ShippedFile file;
    QString path;   // relative: in the installed "data" folder and in the program folder
    // The SHA-256 of every version shipped, for the program's own files
    // (the tables); none for the catalogues, which are the user's.
    std::vector<const char*> versions;
    // Replaced by the current version when it holds an earlier one.
    bool table() const { return !versions.empty(); }
};
const std::vector<ShippedFileInfo>& shippedFiles();

// Whether `bytes` are a version of the table `file` that the program shipped,
// the current one or an earlier one: a copy the user never changed.
bool isShippedVersion(ShippedFile file, const QByteArray& bytes);

} // namespace platform
