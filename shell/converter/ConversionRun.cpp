#include "shell/converter/ConversionRun.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/elementfiles/ElementMessages.h"
#include "core/elementfiles/ElementOps.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/files/WriteLeftovers.h"
#include "platform/forms/Responder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

namespace shell {

namespace {

const QString kDatos = QStringLiteral("DATOS.~CE");
const QString kAcciones = QStringLiteral("Acciones.~CK");

// What a run converted and what it left, each under the file of its step;
// a step that succeeds later (the building data, re-saved at every CE file)
// leaves the list of those not converted.
class Tally {
public:
    void ok(const QString& key)
    {
        if (failedKeys_.remove(fold(key)))
            std::erase_if(failed_, [&](const Entry& e) { return same(e.key, key); });
        if (!convertedKeys_.contains(fold(key))) {
            convertedKeys_.insert(fold(key));
            result_.converted << key;
            if (!same(key, kDatos))
                ++elements_;
        }
    }
    // A step that failed once is named once; one that was converted at an
    // earlier pass stays converted.
    void failed(const QString& key, const QString& file, const QString& reason)
    {
        if (named(key))
            return;
        failedKeys_.insert(fold(key));
        failed_.push_back({key, {file, reason}});
    }
    void step(const QString& key, const StepResult& r)
    {
        if (!r.converted) {
            failed(key, r.file.isEmpty() ? key : r.file, reasonOf(r));
            return;
        }
        ok(key);
        // A later pass that writes every file of the step makes up for an
        // earlier one that could not; one that cannot changes nothing
        // written before.
        if (r.unwritten.empty()) {
            complete_ << key;
            std::erase_if(unwritten_, [&](const Entry& e) { return same(e.key, key); });
            return;
        }
        if (complete_.contains(key, Qt::CaseInsensitive))
            return;
        for (const NotConverted& n : r.unwritten)
            if (std::none_of(unwritten_.begin(), unwritten_.end(),
                             [&](const Entry& e) { return same(e.key, key) && same(e.item.file, n.file); }))
                unwritten_.push_back({key, n});
    }
    bool named(const QString& key) const
    {
        return failedKeys_.contains(fold(key)) || convertedKeys_.contains(fold(key));
    }
    // Elements converted so far: the building data are no element.
    int done() const { return elements_; }
    ConversionResult finish()
    {
        for (Entry& e : failed_)
            result_.notConverted.push_back(std::move(e.item));
        failed_.clear();
        for (Entry& e : unwritten_)
            result_.notWritten.push_back(std::move(e.item));
        unwritten_.clear();
        return std::move(result_);
    }

private:
    struct Entry {
        QString key;
        NotConverted item;
    };
    static bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
    static QString fold(const QString& key) { return key.toCaseFolded(); }
    static QString reasonOf(const StepResult& r)
    {
        if (r.reason.isEmpty())
            return core::Msg(MsgSinCambios);
        return r.reason;
    }

    // The steps named so far, looked up by their keys in any case: a run
    // over thousands of files asks for each.
    QSet<QString> failedKeys_;
    QSet<QString> convertedKeys_;
    int elements_ = 0;
    std::vector<Entry> failed_;
    std::vector<Entry> unwritten_;   // under the key of their step (only a few steps write several files)
    QStringList complete_;           // steps that once wrote all their files
    ConversionResult result_;
};

// Enables the main window again however the run ends.
struct BusyScope {
    ConversionHost& host;
    explicit BusyScope(ConversionHost& h) : host(h) { host.setBusy(true); }
    ~BusyScope()
    {
        host.setStatus(QString());
        host.setBusy(false);
    }
};

// The titles a window of this code would list: its listing fragments.
QStringList listedTitles(const QString& folder, const QString& code)
{
    QStringList titles;
    for (const QString& name : platform::listFolder(folder, QDir::Files, QStringLiteral(".l") + code))
        titles << name.left(name.size() - 4);
    return titles;
}

QString dataFile(const QString& folder, const QString& name)
{
    return platform::resolvePath(platform::joinPath(folder, name));
}

// A coded entry of the project folder, and why no window can read it when
// it is no regular file of a sane size ("" when it can be read).
struct Entry {
    QString name;
    QString unreadable;
    bool regular = true;   // a file, not a folder, FIFO, socket or device
};

// The folder's entries that carry a code of the table, in the order of the
// listing: files, and also folders, FIFOs, sockets and devices under such a
// name, so that none passes unnamed. Hidden entries are not listed.
std::vector<Entry> codedEntries(const QString& folder)
{
    std::vector<Entry> entries;
    for (const QString& name : platform::listFolder(folder, QDir::Files | QDir::Dirs | QDir::System))
        if (FilaDeCodigo(CodigoDeFichero(name))) {
            const QString path = platform::joinPath(folder, name);
            entries.push_back({name, platform::unreadableReason(path), platform::fileExists(path)});
        }
    return entries;
}

// Why the file of this name (any case) cannot be read, or "" when it can or
// is not there.
QString unreadableEntry(const std::vector<Entry>& entries, const QString& name)
{
    for (const Entry& e : entries)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e.unreadable;
    return {};
}

// After the windows: every data file of a code the run handles element by
// element that is still in the old layout and was not named yet (no window
// lists it without its listing fragment), every entry no window could read,
// and every coded name this system cannot read.
void nameTheRest(Tally& tally, const QString& folder, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries) {
        const QString& name = entry.name;
        if (tally.named(name))
            continue;
        if (!entry.unreadable.isEmpty()) {
            tally.step(name, NotRead(name, entry.unreadable));
            continue;
        }
        const QString code = CodigoDeFichero(name);
        if (IndiceUnaVez(code) < 0)
            continue;
        if (core::ElementoConvertido(dataFile(folder, name)))
            continue;
        const QString listing = name.left(name.size() - 3) + u'l' + code;
        // A folder gone during the run (a removed disk, a lost share) took
        // the listing with it: the element was not reached.
        if (!QFileInfo(folder).isDir())
            tally.step(name, NotWritten(name, platform::errorDescription(76)));
        else if (const QString why = platform::unreadableReason(platform::joinPath(folder, listing)); !why.isEmpty())
            tally.step(name, NotRead(listing, why));
        else if (!platform::fileExists(platform::joinPath(folder, listing)))
            tally.failed(name, name, core::Msg(MsgSinListado));
    }
    for (const QString& name : platform::unreadableFileNames(folder))
        if (FilaDeCodigo(CodigoDeFichero(name)))
            tally.failed(name, name, core::Msg(MsgNombreIlegible));
}

} // namespace

QString ProgressText(const QString& code, int done)
{
    QString what = code;
    for (int i = 0; i < core::ElementTableState::Rows; ++i)
        if (core::Tabla.TablaCodigo[i] == code && !core::Tabla.TablaNombre[i].isEmpty()) {
            what = core::Tabla.TablaNombre[i];
            break;
        }
    return core::Msg(MsgConvirtiendo) + u' ' + what + QStringLiteral(" · ") + core::Msg(MsgConvertidos) + u' ' +
           QString::number(done);
}

ConversionResult RunConversion(ConversionHost& host, ConversionWindows& windows)
{
    // A project folder renamed or removed while the main window showed it
    // holds nothing to convert: no run, and no completion message.
    if (const QString folder = host.folder(); !platform::folderExists(folder)) {
        platform::MsgBox(core::Msg(MsgSinCarpetaObra) + QStringLiteral("\r\n") + folder, platform::MsgStyle::Critical);
        return {};
    }
    Tally tally;
    {
        BusyScope busy(host);
        // Every file is synced before it replaces the old one; the folder
        // once, at the end of the run, before the run says what it wrote.
        platform::SyncGroup folderSync;
        const QString folder = host.folder();
        platform::removeWriteLeftovers(folder);
        // One listing serves the whole run: the windows' look-ups of names
        // in other capitals, or of files that are not there, use it too.
        const platform::FolderIndex index(folder);
        const std::vector<Entry> entries = codedEntries(folder);
        // The building data and the actions are written over their files:
        // when one of those is something no window can read, its window
        // does not run at all.
        const bool datosUnreadable = !unreadableEntry(entries, kDatos).isEmpty();
        const bool accionesUnreadable = !unreadableEntry(entries, kAcciones).isEmpty();
        std::array<bool, CodigosUnaVez> done{};
        const StepResult noWindow{false, {}, core::Msg(MsgSinVentana), {}};

        for (const Entry& entry : entries) {
            const QString& name = entry.name;
            const QString code = CodigoDeFichero(name);
            const FilaConversion* row = FilaDeCodigo(code);
            if (code == u"CE" || code == u"CK") {
                if (!entry.unreadable.isEmpty()) {
                    tally.step(name, NotRead(name, entry.unreadable));
                    continue;
                }
                if (code == u"CE" ? datosUnreadable : accionesUnreadable)
                    continue;
                host.setStatus(ProgressText(code, tally.done()));
                if (code == u"CE")
                    tally.step(kDatos, windows.buildingData().value_or(noWindow));
                else
                    tally.step(kAcciones, windows.actions().value_or(noWindow));
                continue;
            }
            // Not a file: no window lists it; it is named after the windows.
            if (!entry.regular)
                continue;
            const int flag = IndiceUnaVez(code);
            if (done[flag])
                continue;
            done[flag] = true;
            const QString ext = QStringLiteral(".~") + code;
            std::unique_ptr<ElementDriver> window = windows.element(*row);
            if (!window) {
                for (const QString& title : listedTitles(folder, code))
                    if (!core::ElementoConvertido(dataFile(folder, title + ext)))
                        tally.step(title + ext, noWindow);
                continue;
            }
            const int n = window->count();
            for (int j = 0; j < n; ++j) {
                const QString file = window->title(j) + ext;
                // A FIFO, socket or device, or a file too large to be an
                // element, is not given to the window: its reader would only
                // refuse it. The listing fragment is read with the element.
                const QString listing = window->title(j) + QStringLiteral(".l") + code;
                if (const QString why = platform::unreadableReason(dataFile(folder, file)); !why.isEmpty()) {
                    tally.step(file, NotRead(file, why));
                    continue;
                }
                if (const QString why = platform::unreadableReason(dataFile(folder, listing)); !why.isEmpty()) {
                    tally.step(file, NotRead(listing, why));
                    continue;
                }
                // Converted by an earlier run that did not finish: left alone.
                if (core::ElementoConvertido(dataFile(folder, file)))
                    continue;
                host.setStatus(ProgressText(code, tally.done()));
                tally.step(file, window->convert(j));
            }
            window->close();
        }
        nameTheRest(tally, folder, entries);
    }
    host.reread();
    ConversionResult result = tally.finish();
    platform::MsgBox(CompletionMessage(result), platform::MsgStyle::Information);
    return result;
}

StepResult NotWritten(const QString& path, const QString& why)
{
    QString reason = core::Msg(core::MsgNoEscrito);
    if (!why.isEmpty())
        reason += QStringLiteral(": ") + why;
    return {false, QFileInfo(path).fileName(), u'(' + reason + u')', {}};
}

StepResult NotRead(const QString& path, const QString& why)
{
    return {false, QFileInfo(path).fileName(), u'(' + core::Msg(MsgNoLeido) + QStringLiteral(": ") + why + u')', {}};
}

QString CompletionMessage(const ConversionResult& result)
{
    QString text = core::Msg(1307);
    const auto list = [&text](int header, const std::vector<NotConverted>& files) {
        if (files.empty())
            return;
        QStringList lines;
        for (const NotConverted& n : files)
            lines << n.file + u' ' + n.reason;
        text += QStringLiteral("\r\n\r\n") + core::Msg(header)
                + core::LineasAcotadas(lines, LineasMaximas, core::Msg(MsgYOtros), QStringLiteral("\r\n"));
    };
    list(MsgNoConvertidos, result.notConverted);
    list(MsgNoEscritos, result.notWritten);
    return text;
}

bool QuedaPorConvertir(const QString& folder)
{
    // A fragment without its data file is looked up in one listing.
    const platform::FolderIndex index(folder);
    for (const QString& name : platform::listFolder(folder, QDir::Files)) {
        if (name.size() < 5 || name.at(name.size() - 3) != u'l' || name.at(name.size() - 4) != u'.')
            continue;
        const QString code = name.right(2);
        if (code == u"CE" || !FilaDeCodigo(code))
            continue;
        const QString data = platform::joinPath(folder, name.left(name.size() - 3) + u'~' + code);
        if (platform::fileExists(data) && !core::ElementoConvertido(data))
            return true;
    }
    return false;
}

} // namespace shell
