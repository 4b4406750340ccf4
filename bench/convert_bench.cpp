// convert_bench: converts a version-3 project headless, exactly as the
// main window's "CONVERTIR" button does, and prints, for each element type,
// the elements converted, the time its window took and elements per second,
// then the totals.
//
//     convert_bench DIR                  converts the project folder DIR
//     convert_bench --make N DIR         writes a version-3 project of N
//                                        elements of every type
//     convert_bench --make-mixed N DIR   writes a version-3 project of N
//                                        elements in all, the types in turn
//     convert_bench --make-orphans N DIR writes the example project and N
//                                        listing fragments without their
//                                        data files, the types in turn
//
// The elements are those of the example project (examples/Obra-ejemplo),
// one of each type the converter handles, copied under new titles, each with
// its listing fragment; the building data, the description and the actions
// are the example's own.
//
// Runs offscreen, in a scratch home and program folder; every prompt is
// answered automatically (Ok, Yes, Retry) and written to standard error.
#include "bench_Program.h"

#include "core/ElementTable.h"
#include "core/MessageSink.h"
#include "core/WorkingFolder.h"
#include "core/language/CargaMensajes.h"
#include "platform/files/FileNames.h"
#include "platform/forms/DesignFonts.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "shell/RegisterWindows.h"
#include "shell/converter/ConversionRun.h"
#include "shell/converter/ConversionTable.h"
#include "shell/converter/Converter.h"
#include "shell/menu/Menu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <type_traits>
#include <vector>

namespace {

using bench::readFile;
using bench::writeFile;

const QString kExample = QStringLiteral(VERICASTA_SOURCE_DIR "/examples/Obra-ejemplo");

// One element of a type: its code, its title, its data file and listing.
struct Sample {
    QString code;
    QString title;
    QByteArray data;
    QByteArray listing;
};

// The first element of each type the converter converts one by one, from
// the example project.
std::vector<Sample> samples()
{
    std::vector<Sample> out;
    QStringList seen;
    const QDir example(kExample);
    for (const QString& name : example.entryList(QDir::Files, QDir::Name)) {
        const qsizetype dot = name.lastIndexOf(QStringLiteral(".l"));
        if (dot < 0 || name.size() != dot + 4)
            continue;
        const QString code = name.right(2);
        const QString title = name.left(dot);
        if (shell::IndiceUnaVez(code) < 0 || seen.contains(code) || !example.exists(title + QStringLiteral(".~") + code))
            continue;
        seen << code;
        out.push_back({code, title, readFile(example.filePath(title + QStringLiteral(".~") + code)),
                       readFile(example.filePath(name))});
    }
    return out;
}

// The element's data file under another title: its title record rewritten.
QByteArray retitled(const Sample& s, const QString& title)
{
    const QByteArray from = "\"txtTitulo\",\"" + s.title.toLatin1() + "\"";
    const QByteArray to = "\"txtTitulo\",\"" + title.toLatin1() + "\"";
    QByteArray data = s.data;
    return data.replace(from, to);
}

// A version-3 project: the example's description, building data and
// actions, and `total` elements, the types in turn.
int makeProject(int total, const QString& dir)
{
    const std::vector<Sample> types = samples();
    if (types.empty()) {
        std::fprintf(stderr, "no elements in %s\n", qUtf8Printable(kExample));
        return 1;
    }
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", qUtf8Printable(dir));
        return 1;
    }
    for (const char* name : {"DESCR.~CE", "DATOS.~CE", "Acciones.~CK", "Acciones.lCK"})
        if (!writeFile(dir + u'/' + QString::fromLatin1(name), readFile(kExample + u'/' + QString::fromLatin1(name))))
            return 1;
    std::map<QString, int> made;
    for (int i = 0; i < total; ++i) {
        const Sample& s = types[size_t(i) % types.size()];
        const QString title = s.title + QStringLiteral(" %1").arg(i / int(types.size()) + 1, 4, 10, QLatin1Char('0'));
        const QString base = dir + u'/' + title;
        if (!writeFile(base + QStringLiteral(".~") + s.code, retitled(s, title)) ||
            !writeFile(base + QStringLiteral(".l") + s.code, s.listing)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(base));
            return 1;
        }
        ++made[s.code];
    }
    std::printf("%d elements of %d types written to %s\n", total, int(made.size()), qUtf8Printable(dir));
    return 0;
}

// The example project and `orphans` listing fragments without their data
// file, the types in turn: each is listed by its window and left.
int makeOrphans(int orphans, const QString& dir)
{
    const std::vector<Sample> types = samples();
    if (types.empty() || !QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(dir));
        return 1;
    }
    for (const QString& name : QDir(kExample).entryList(QDir::Files))
        if (!writeFile(dir + u'/' + name, readFile(kExample + u'/' + name)))
            return 1;
    for (int i = 0; i < orphans; ++i) {
        const Sample& s = types[size_t(i) % types.size()];
        const QString name = QStringLiteral("Sin datos %1.l").arg(i + 1, 4, 10, QLatin1Char('0')) + s.code;
        if (!writeFile(dir + u'/' + name, s.listing)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(name));
            return 1;
        }
    }
    std::printf("the example and %d listing fragments without data written to %s\n", orphans, qUtf8Printable(dir));
    return 0;
}

// The time each window takes, by element code, around the program's own
// windows: opening the window, loading and saving each element, closing it.
struct TypeTime {
    int converted = 0;
    int notConverted = 0;
    qint64 nsecs = 0;
};

class TimedWindows : public shell::ConversionWindows {
public:
    std::map<QString, TypeTime> times;

    std::optional<shell::StepResult> buildingData() override
    {
        return timed(QStringLiteral("CE"), [&] { return inner_->buildingData(); });
    }
    std::optional<shell::StepResult> actions() override
    {
        return timed(QStringLiteral("CK"), [&] { return inner_->actions(); });
    }
    std::unique_ptr<shell::ElementDriver> element(const shell::FilaConversion& row) override
    {
        std::unique_ptr<shell::ElementDriver> driver = inner_->element(row);
        if (!driver)
            return nullptr;
        return std::make_unique<Driver>(std::move(driver), times[QString::fromLatin1(row.codigo)]);
    }

private:
    template <class F>
    std::optional<shell::StepResult> timed(const QString& code, F step)
    {
        QElapsedTimer timer;
        timer.start();
        std::optional<shell::StepResult> r = step();
        TypeTime& t = times[code];
        t.nsecs += timer.nsecsElapsed();
        (r && r->converted ? t.converted : t.notConverted)++;
        return r;
    }

    class Driver : public shell::ElementDriver {
    public:
        Driver(std::unique_ptr<shell::ElementDriver> inner, TypeTime& time) : inner_(std::move(inner)), time_(time) {}
        int count() override { return clocked([&] { return inner_->count(); }); }
        QString title(int index) override { return inner_->title(index); }
        shell::StepResult convert(int index) override
        {
            shell::StepResult r = clocked([&] { return inner_->convert(index); });
            (r.converted ? time_.converted : time_.notConverted)++;
            return r;
        }
        void close() override
        {
            clocked([&] {
                inner_->close();
                return 0;
            });
        }

    private:
        template <class F>
        std::invoke_result_t<F> clocked(F f)
        {
            QElapsedTimer timer;
            timer.start();
            auto r = f();
            time_.nsecs += timer.nsecsElapsed();
            return r;
        }
        std::unique_ptr<shell::ElementDriver> inner_;
        TypeTime& time_;
    };

    std::unique_ptr<shell::ConversionWindows> inner_ = shell::VentanasDelPrograma();
};

// The element table's name of the type the window converts.
QString typeName(const QString& code)
{
    const shell::FilaConversion* row = shell::FilaDeCodigo(code);
    for (int i = 0; row && i < core::ElementTableState::Rows; ++i)
        if (core::Tabla.TablaForm[i].compare(QLatin1String(row->ventana), Qt::CaseInsensitive) == 0)
            return core::Tabla.TablaNombre[i];
    return {};
}

int convert(const QString& dir)
{
    const QFileInfo project(dir);
    if (!project.isDir()) {
        std::fprintf(stderr, "no project folder %s\n", qUtf8Printable(dir));
        return 1;
    }
    core::Obra.CarpetaTrabajo = project.absolutePath();
    core::Obra.NombreObra = project.fileName();
    core::Obra.RutaObra = project.absoluteFilePath();
    core::Obra.UnidadTrabajo = QStorageInfo(core::Obra.CarpetaTrabajo).rootPath();

    auto& menu = platform::Forms::instance<shell::Menu>();
    menu.show();
    if (menu.List1->text() != project.fileName() || !menu.UCBconvertir->enabled()) {
        std::fprintf(stderr, "%s is not a version-3 project the button would convert\n", qUtf8Printable(dir));
        return 1;
    }
    const qint64 listingsBefore = platform::folderListings();
    QElapsedTimer timer;
    timer.start();
    TimedWindows windows;
    const shell::ConversionResult r = shell::ConvierteObra(menu, windows);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 listings = platform::folderListings() - listingsBefore;
    std::printf("%-4s %-16s %-32s %9s %9s %10s %10s\n", "code", "window", "type", "converted", "left", "time (s)",
                "elements/s");
    qint64 windowsNsecs = 0;
    for (const auto& [code, t] : windows.times) {
        const shell::FilaConversion* row = shell::FilaDeCodigo(code);
        const double s = double(t.nsecs) / 1e9;
        windowsNsecs += t.nsecs;
        std::printf("%-4s %-16s %-32s %9d %9d %10.3f %10.1f\n", qUtf8Printable(code), row ? row->ventana : "",
                    qUtf8Printable(typeName(code).left(32)), t.converted, t.notConverted, s,
                    s > 0 ? t.converted / s : 0.0);
    }
    std::printf("converted: %lld\nnot converted: %lld\ntime: %.3f s (windows %.3f s, the rest of the run %.3f s)\n"
                "elements/s: %.1f\nfolder listings: %lld\n",
                qlonglong(r.converted.size()), qlonglong(r.notConverted.size()), seconds,
                double(windowsNsecs) / 1e9, seconds - double(windowsNsecs) / 1e9,
                seconds > 0 ? double(r.converted.size()) / seconds : 0.0, qlonglong(listings));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Nothing of the user's: settings and the program folder are scratch ones.
    QTemporaryDir scratch;
    bench::useScratchFolders(scratch);
    QApplication app(argc, argv);
    bench::AutoResponder responder([](const QString& said) {
        std::fprintf(stderr, "[message] %s\n", qUtf8Printable(QString(said).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    });
    bench::startProgram(responder);

    const QStringList args = QApplication::arguments().mid(1);
    int rc = 2;
    if (args.size() == 3 && args[0] == u"--make")
        rc = makeProject(args[1].toInt() * int(samples().size()), args[2]);
    else if (args.size() == 3 && args[0] == u"--make-mixed")
        rc = makeProject(args[1].toInt(), args[2]);
    else if (args.size() == 3 && args[0] == u"--make-orphans")
        rc = makeOrphans(args[1].toInt(), args[2]);
    else if (args.size() == 1)
        rc = convert(args[0]);
    else
        std::fprintf(stderr, "usage: convert_bench DIR | convert_bench --make N DIR | convert_bench --make-mixed N DIR | "
                     "convert_bench --make-orphans N DIR\n");
    // The windows go while the application still exists.
    platform::Forms::reset();
    return rc;
}
