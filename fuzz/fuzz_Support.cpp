#include "fuzz/fuzz_Support.h"

#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"

#include <QDir>
#include <QTemporaryDir>

namespace fuzz_support {

namespace {

// Reports answered "Retry" within one input before the answer is "Ok".
constexpr int kRetries = 4;
int reports = 0;

class SilentResponder : public platform::Responder {
public:
    int msgBox(const QString&, int, const QString&) override { return platform::Answer::Ok; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void runModal(platform::Form& form) override { form.hide(); }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }
    bool errorReport(const QString&, const platform::RunError&) override { return ++reports <= kRetries; }
};

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

void pointUserFoldersAt(const QString& root)
{
    const QByteArray base = QDir(root).absolutePath().toUtf8();
    for (const char* sub : {"config", "data", "cache", "documents", "program"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_DOCUMENTS_DIR", base + "/documents");
    qputenv("XDG_RUNTIME_DIR", base);
    qputenv("VERICASTA_HOME", base + "/program");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

QApplication& application()
{
    static int argc = 1;
    static char arg0[] = "fuzzer";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = [] {
        pointUserFoldersAt(home().path());
        // Kept to the end of the process: windows held by the window layer's
        // registries must not outlive it.
        auto* a = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Vericasta 3"));
        qInstallMessageHandler(silence);
        static SilentResponder responder;
        platform::installResponder(&responder);
        platform::SetEndProgram([] { throw platform::ProgramEnded{}; });
        return a;
    }();
    return *app;
}

void beginInput() { reports = 0; }

QString homeFolder() { return home().path(); }

} // namespace fuzz_support
