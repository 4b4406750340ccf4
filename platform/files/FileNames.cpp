/*
 * Turns a path whose capitals may be wrong into the one on disk, and lists folders in a repeatable
 * order. resolvePath() returns an existing path at once; otherwise it resolves the parent first,
 * by recursion, and then matches the last name through matchInFolder(). That lookup uses the
 * innermost living FolderIndex when it covers the folder, and a new listing otherwise. The active
 * index and the listing counter are file-level state shared by all callers.
 */
#include "platform/files/FileNames.h"

#include "platform/text/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace platform {

struct FolderIndex::Data {
    QString folder;   // absolute and clean
    // Case-folded name -> the names of that key that were listed or looked
    // up, in code order: whichever of them is there now is the match.
    QHash<QString, QStringList> byFolded;
};

namespace {

qint64 listings = 0;
FolderIndex::Data* activeData = nullptr;   // of the innermost index alive

// An empty folder means the current one. The result is compared as text, so a folder reached
// through a link does not equal its target.
QString absoluteFolder(const QString& folder)
{
    return QDir::cleanPath(QDir(folder.isEmpty() ? QStringLiteral(".") : folder).absolutePath());
}

// The key under which names equal without regard to case meet: each code
// point folded as QString::compare(Qt::CaseInsensitive) folds it.
QString folded(const QString& name)
{
    // Whole code points, so a letter stored as a surrogate pair is folded as one.
    QList<uint> points = name.toUcs4();
    for (uint& c : points)
        c = QChar::toCaseFolded(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

// Every entry name, in the order in which the first of several case
// variants is the one matched.
QStringList allEntries(const QString& folder)
{
    ++listings;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    return names;
}

QString matchInFolder(const QString& folder, const QString& name)
{
    if (activeData && absoluteFolder(folder) == activeData->folder) {
        // operator[] makes an empty list for a key not seen yet, which the insertion below then
        // fills.
        QStringList& known = activeData->byFolded[folded(name)];
        QString match;
        for (const QString& candidate : std::as_const(known)) {
            struct stat st {};
            // lstat, so a link that leads nowhere still counts as an entry, and a listed name
            // removed since is passed over.
            if (::lstat(QFile::encodeName(joinPath(activeData->folder, candidate)).constData(), &st) == 0) {
                match = candidate;
                break;
            }
        }
        // A name asked for may be created under it: it is a candidate from now on.
        if (!known.contains(name)) {
            // Keeps code order: "descr.~ce" goes after a listed "DESCR.~CE", as 'D' is below 'd'.
            // The match was settled before, so this call still returns "DESCR.~CE" if it is there.
            known.insert(std::lower_bound(known.begin(), known.end(), name), name);
        }
        return match;
    }
    return matchAmong(allEntries(folder), name);
}

} // namespace

QString matchAmong(const QStringList& sortedNames, const QString& name)
{
    for (const QString& candidate : sortedNames)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

// The folder is resolved and listed while the outer index is still the active one; this index
// takes over once it is filled.
FolderIndex::FolderIndex(const QString& folder) : data_(new Data), outer_(activeData)
{
    const QString real = resolvePath(folder);
    data_->folder = absoluteFolder(real);
    for (const QString& name : allEntries(real))   // in code order
        data_->byFolded[folded(name)] << name;
    activeData = data_;
}

// Indexes must go in the reverse order of their making, or activeData would point at one already
// deleted.
FolderIndex::~FolderIndex()
{
    activeData = outer_;
    delete data_;
}

qint64 folderListings() { return listings; }

// With "/home/data/F.TXT" on disk, "/home/DATA/f.txt" is split into "/home/DATA" and "f.txt"; the
// recursive call finds "data" in "/home", and then "F.TXT" is matched in "/home/data".
QString resolvePath(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(u'/');
    const QString name = slash < 0 ? clean : clean.mid(slash + 1);
    if (name.isEmpty() || name == u"." || name == u"..")
        return path;
    QString folder = slash < 0 ? QString() : (slash == 0 ? QStringLiteral("/") : clean.left(slash));
    if (!folder.isEmpty())
        folder = resolvePath(folder);
    // Without a real parent folder the path goes back untouched, not half resolved.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        return path;
    const QString match = matchInFolder(folder, name);
    if (folder.isEmpty())
        return match.isEmpty() ? path : match;
    return joinPath(folder, match.isEmpty() ? name : match);
}

bool pathExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(resolvePath(path)); }

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(resolvePath(path)).isFile();
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(resolvePath(path)).isDir();
}

QStringList listFolder(const QString& folder, QDir::Filters filters, const QString& suffix)
{
    ++listings;
    const QDir dir(resolvePath(folder));
    QStringList names = dir.entryList(filters | QDir::NoDotAndDotDot);
    if (!suffix.isEmpty())
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&](const QString& n) { return !n.endsWith(suffix, Qt::CaseInsensitive); }),
                    names.end());
    // Names that differ in case alone are ordered by code, so their order does not depend on the
    // file system's.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList unreadableFileNames(const QString& folder)
{
    const QByteArray base = QFile::encodeName(resolvePath(folder));
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(base.constData()), closedir);
    QStringList names;
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir.get())) {
        const QByteArray raw(entry->d_name);
        // A name is unreadable when decoding and encoding it does not give the same bytes back.
        // The leading dot test drops "." and ".." along with hidden files.
        if (raw.startsWith('.') || QFile::encodeName(QFile::decodeName(raw)) == raw)
            continue;
        struct stat st {};
        if (stat((base + '/' + raw).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        names << decodeCp1252(raw);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

// An empty folder gives the bare name, so a relative path stays relative and does not become one
// from the root.
QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

} // namespace platform
