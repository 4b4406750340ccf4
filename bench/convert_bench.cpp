// convert_bench: converts a version-3 project headless, exactly as the
// main window's "CONVERTIR" button does, and prints the elements converted,
// those not converted and the time.
//
//     convert_bench DIR               converts the project folder DIR
//     convert_bench --make N DIR      writes a version-3 project of N beams
//
// Runs offscreen, in a scratch home and program folder; every prompt is
// answered automatically (Ok, Yes, Retry) and written to standard error.
#include "core/ElementTable.h"
#include "core/MessageSink.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/language/CargaMensajes.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "shell/RegisterWindows.h"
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

namespace {

class AutoResponder : public platform::Responder {
public:
    int msgBox(const QString& text, int style, const QString&) override
    {
        std::fprintf(stderr, "[message] %s\n", qUtf8Printable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
        const int buttons = style & 7;
        if (buttons == platform::MsgStyle::YesNo || buttons == platform::MsgStyle::YesNoCancel)
            return platform::Answer::Yes;
        if (buttons == platform::MsgStyle::RetryCancel || buttons == platform::MsgStyle::AbortRetryIgnore)
            return platform::Answer::Retry;
        return platform::Answer::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    void runModal(platform::Form& form) override { form.hide(); }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }
    bool errorReport(const QString& routine, const platform::RunError& error) override
    {
        std::fprintf(stderr, "[error] %s: %d %s\n", qUtf8Printable(routine), error.number,
                     qUtf8Printable(error.description));
        return true;
    }
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A version-3.01 project: description, building data (two storeys) and N
// beams written in the record layout by the beam window itself, each with a
// listing fragment.
int makeProject(int count, const QString& dir)
{
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", qUtf8Printable(dir));
        return 1;
    }
    const QByteArray datos =
        "\"Vericasta 3\",3.01\r\n1,2,0\r\n.35,.15,.1,.08,\"G\"\r\n.35,.15,.2,.1,\"A\"\r\n.35,.15,.2,.1,\"A\"\r\n"
        "\"Ladrillo\",.13\r\n\"Enfoscado\",.02\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n.15\r\n"
        "30\r\n90\r\n180\r\n365\r\n30\r\n60\r\n.68\r\n.85\r\n.93\r\n1\r\n3\r\n3\r\n"
        "4,1,2\r\n#TRUE#\r\n0,2\r\n#FALSE#\r\n0,0\r\n#FALSE#\r\n0,0,0,0,0\r\n#FALSE#\r\n2\r\n#TRUE#\r\n.04\r\n";
    if (!writeFile(dir + QStringLiteral("/DESCR.~CE"), "Proyecto generado\r\n") ||
        !writeFile(dir + QStringLiteral("/DATOS.~CE"), datos))
        return 1;
    platform::Form* beam = platform::Forms::instance(QStringLiteral("frmVigHorm"));
    if (!beam) {
        std::fprintf(stderr, "the beam window is not in this program\n");
        return 1;
    }
    core::Obra.RutaObra = dir;
    beam->load();
    for (int i = 1; i <= count; ++i) {
        const QString title = QStringLiteral("V-%1").arg(i, 4, 10, QLatin1Char('0'));
        beam->control(QStringLiteral("txtTitulo")).set(QStringLiteral("Text"), title);
        if (platform::Control* q = beam->find(QStringLiteral("TxtQ"), 1))
            q->set(QStringLiteral("Text"), QString::number(1.0 + (i % 7) * 0.25));
        core::FormGrabaFile(*beam, dir + u'/' + title + QStringLiteral(".~HJ"));
        writeFile(dir + u'/' + title + QStringLiteral(".lHJ"), "{\\rtf1\\ansi " + title.toLatin1() + "\\par }");
    }
    beam->unload();
    std::printf("%d beams written to %s\n", count, qUtf8Printable(dir));
    return 0;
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
    QElapsedTimer timer;
    timer.start();
    const shell::ConversionResult r = shell::ConvierteObra(menu);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("converted: %lld\nnot converted: %lld\ntime: %.3f s\n", qlonglong(r.converted.size()),
                qlonglong(r.notConverted.size()), seconds);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of the user's: settings and the program folder are scratch ones.
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, QDir(scratch.path()).filePath(QString::fromLatin1(var)).toLocal8Bit());
    const QString home = QDir(scratch.path()).filePath(QStringLiteral("program"));
    QDir().mkpath(home + QStringLiteral("/lng/Español"));
    for (const char* file : {"MsgVericasta.txt", "LngForms.txt"})
        QFile::copy(QStringLiteral(VERICASTA_SOURCE_DIR "/lng/Español/") + QString::fromLatin1(file),
                    home + QStringLiteral("/lng/Español/") + QString::fromLatin1(file));
    qputenv("VERICASTA_HOME", home.toLocal8Bit());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vericasta 3"));
    AutoResponder responder;
    platform::installResponder(&responder);
    core::setMessageSink([](const QString& prompt, int style, const QString& title) {
        platform::MsgBox(prompt, style, title.isEmpty() ? std::nullopt : std::optional<QString>(title));
    });
    shell::RegistraVentanas();
    core::CargaMensajes();
    core::TablaElementos();

    const QStringList args = QApplication::arguments().mid(1);
    int rc = 2;
    if (args.size() == 3 && args[0] == u"--make")
        rc = makeProject(args[1].toInt(), args[2]);
    else if (args.size() == 1)
        rc = convert(args[0]);
    else
        std::fprintf(stderr, "usage: convert_bench DIR | convert_bench --make N DIR\n");
    // The windows go while the application still exists.
    platform::Forms::reset();
    return rc;
}
