#include "shell/converter/ConversionRun.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "platform/files/FileNames.h"
#include "platform/forms/Responder.h"

#include <QDir>

#include <array>

namespace shell {

namespace {

const QString kDatos = QStringLiteral("DATOS.~CE");
const QString kAcciones = QStringLiteral("Acciones.~CK");

// Converted and not-converted file names, each once; a file converted at a
// later step leaves the list of those not converted.
class Tally {
public:
    void ok(const QString& file)
    {
        if (!result_.converted.contains(file, Qt::CaseInsensitive))
            result_.converted << file;
    }
    void failed(const QString& file, bool noWindow)
    {
        for (const NotConverted& n : result_.notConverted)
            if (n.file.compare(file, Qt::CaseInsensitive) == 0)
                return;
        result_.notConverted.push_back({file, noWindow});
    }
    void single(const QString& file, std::optional<bool> written)
    {
        if (written && *written)
            ok(file);
        else
            failed(file, !written);
    }
    int done() const { return int(result_.converted.size()); }
    ConversionResult finish()
    {
        std::erase_if(result_.notConverted,
                      [this](const NotConverted& n) { return result_.converted.contains(n.file, Qt::CaseInsensitive); });
        return std::move(result_);
    }

private:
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
    Tally tally;
    {
        BusyScope busy(host);
        const QString folder = host.folder();
        // Files only: no subfolders, no hidden files.
        const QStringList files = platform::listFolder(folder, QDir::Files);
        std::array<bool, CodigosUnaVez> done{};

        for (const QString& name : files) {
            const QString code = CodigoDeFichero(name);
            const FilaConversion* row = FilaDeCodigo(code);
            if (!row)
                continue;
            if (code == u"CE") {
                host.setStatus(ProgressText(code, tally.done()));
                tally.single(kDatos, windows.buildingData());
                continue;
            }
            if (code == u"CK") {
                host.setStatus(ProgressText(code, tally.done()));
                tally.single(kAcciones, windows.actions());
                continue;
            }
            const int flag = IndiceUnaVez(code);
            if (done[flag])
                continue;
            done[flag] = true;
            const QString ext = QStringLiteral(".~") + code;
            std::unique_ptr<ElementDriver> window = windows.element(*row);
            if (!window) {
                for (const QString& title : listedTitles(folder, code))
                    tally.failed(title + ext, true);
                continue;
            }
            const int n = window->count();
            for (int j = 0; j < n; ++j) {
                host.setStatus(ProgressText(code, tally.done()));
                const QString file = window->title(j) + ext;
                if (window->convert(j))
                    tally.ok(file);
                else
                    tally.failed(file, false);
            }
            window->close();
        }
    }
    host.reread();
    ConversionResult result = tally.finish();
    platform::MsgBox(CompletionMessage(result), platform::MsgStyle::Information);
    return result;
}

QString CompletionMessage(const ConversionResult& result)
{
    QString text = core::Msg(1307);
    if (result.notConverted.empty())
        return text;
    text += QStringLiteral("\r\n\r\n") + core::Msg(MsgNoConvertidos);
    const int total = int(result.notConverted.size());
    const int shown = total > LineasMaximas ? LineasMaximas - 1 : total;
    for (int i = 0; i < shown; ++i) {
        const NotConverted& n = result.notConverted[size_t(i)];
        text += QStringLiteral("\r\n") + n.file + u' ' + core::Msg(n.noWindow ? MsgSinVentana : MsgSinCambios);
    }
    if (shown < total)
        text += QStringLiteral("\r\n") + core::Msg(MsgYOtros) + u' ' + QString::number(total - shown);
    return text;
}

} // namespace shell
