#pragma once
// File names matched without regard to case, as the program's files have
// always been: "descr.~ce" finds "DESCR.~CE". A path is resolved component by
// component; when nothing matches, the path comes back as given, so a new
// file is created with the capitals the caller chose. Folder listings are
// sorted without regard to case, so every run sees the same order.
#include <QDir>
#include <QString>
#include <QStringList>

namespace platform {

// The existing path that matches `path` without regard to case (the exact
// name first). When only the folders exist, their names as found and the
// last name as given; when not even those, `path` itself.
QString resolvePath(const QString& path);
bool pathExists(const QString& path);   // file or folder, any case
bool fileExists(const QString& path);   // a file, any case
bool folderExists(const QString& path); // a folder, any case
// Of a folder's entry names, sorted by code (std::sort), the one `name`
// matches without regard to case, as the resolver picks it among case
// variants; "" when none does.
QString matchAmong(const QStringList& sortedNames, const QString& name);

// The entry names of a folder (files, folders or both, no "." and ".."),
// sorted case-insensitively; `suffix`, when given, keeps only names ending
// with it without regard to case (".~HJ", ".lHJ").
QStringList listFolder(const QString& folder, QDir::Filters filters, const QString& suffix = {});

// The plain files of a folder (not hidden) whose names are not text this
// system can read (bytes that are not UTF-8: a folder unpacked from an
// archive made on another system). No routine can open them by name; they
// are given here as the bytes read as Windows-1252, for a message, sorted.
QStringList unreadableFileNames(const QString& folder);

// Joins a folder and a name with exactly one "/".
QString joinPath(const QString& folder, const QString& name);

// While one lives, names in `folder` are matched against one listing of it,
// taken when it was made, instead of listing the folder again for every
// name that is not there with its exact capitals: a run over thousands of
// files then takes time in proportion to their number. Every name looked
// up is kept beside the listed ones, so a file the program creates
// meanwhile under a name it resolved is found in any case, and a file
// removed meanwhile is not. A file created under a name never looked up
// (by another program) is not seen: only for runs during which nothing but
// the program changes the folder.
class FolderIndex {
public:
    explicit FolderIndex(const QString& folder);
    ~FolderIndex();
    FolderIndex(const FolderIndex&) = delete;
    FolderIndex& operator=(const FolderIndex&) = delete;

    struct Data;

private:
    Data* data_;
    Data* outer_;   // of the index this one was made inside
};

// How many times the program has listed a folder to match or list names
// (for tests and benchmarks of the runs above).
qint64 folderListings();

} // namespace platform
