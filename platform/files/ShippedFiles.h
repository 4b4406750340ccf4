#pragma once
// The files the program ships, the one list of them: its data files
// (installed in "data") and its language packs (installed in "lng"), and
// where the program folder holds them: a data file at the same place as in
// "data" ("Nieve", "NCSE02.txt", "mapas/MapaNieve.png" ...), a pack file at
// the same place under "lng" ("lng/Español/MsgVericasta.txt"). Every reader
// of a shipped file asks here for its path. Nothing else is ever copied into
// the program folder.
//
// The building codes' tables (the snow table, the municipality list and the
// zone maps), the notes on them and the language packs are the program's: a
// program folder holding a version shipped earlier is given the current one
// at start. Where that copy stays (a folder the user may not write, a
// symbolic link the start leaves alone), readers are given the installed
// current file instead: a superseded table is never read. A copy the user
// changed is the user's, and is read as it is. Where a per-user program
// folder lacks one (a folder the user may not write, which the start could
// not seed), readers are given the installed file too. Catalogues (the
// joist catalogue ...) are the user's once seeded, and are never replaced
// nor read from the installed files.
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
    JoistCatalogueNotes,
    LanguagePack,   // a file of a language pack, told apart by its path
};

// The file a reader opens: its copy in the program folder, matched without
// regard to case; the installed current file where that copy holds an
// earlier shipped version, or where a program folder the start seeds has
// no copy. A copy is hashed once for as long as it stays the same file
// (same inode, size and times), not at every read.
QString shippedFilePath(ShippedFile file);
// The same for a path inside the program folder found another way (a
// language pack's file, by the language chosen): the installed current file
// where it is a shipped file holding an earlier version, else `path`.
QString shippedFileToRead(const QString& path);

// The folder of the language packs in the program folder, ending in "/".
QString languagePacksFolder();

struct ShippedFileInfo {
    ShippedFile file;
    QString path;   // relative: in the installed folder and in the program folder
    // The SHA-256 of every version shipped, oldest first, the current one
    // last; of the catalogues, which are the user's, the current one alone.
    std::vector<const char*> versions;

    bool pack() const { return file == ShippedFile::LanguagePack; }
    bool catalogue() const { return file == ShippedFile::JoistCatalogue; }
    // Replaced by the current version when it holds an earlier one.
    bool upgraded() const { return !catalogue(); }
    // Where it lies under the installed files' folder: "data/<path>" for a
    // data file, "lng/<path>" for a pack file.
    QString installedPath() const;
    // Its path under the program folder: "<path>" for a data file,
    // "lng/<path>" for a pack file.
    QString programFolderPath() const;
    // Whether `bytes` are a version the program shipped, the current one or
    // an earlier one: a copy the user never changed.
    bool isShippedVersion(const QByteArray& bytes) const;
    // Whether `bytes` are a version shipped before the current (last) one.
    bool isEarlierVersion(const QByteArray& bytes) const;
    // Whether `bytes` are the current version, as this build ships it.
    bool isCurrentVersion(const QByteArray& bytes) const;
};
const std::vector<ShippedFileInfo>& shippedFiles();

} // namespace platform
