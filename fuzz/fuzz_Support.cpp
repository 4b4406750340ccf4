#include "fuzz/fuzz_Support.h"

#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"
#include "tests/support/user_Folders.h"

#include <QTemporaryDir>

namespace fuzz_support {

namespace {

// Reports answered "Retry" within one input before the answer is "Ok".
constexpr int kRetries = 4;
int reports = 0;

class SilentResponder : public platform::UnattendedResponder {
public:
    int msgBox(const QString&, int, const QString&) override { return platform::Answer::Ok; }
    bool errorReport(const QString&, const platform::RunError&) override { return ++reports <= kRetries; }
};

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QApplication& application()
{
    static int argc = 1;
    static char arg0[] = "fuzzer";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = [] {
        testsupport::pointUserFoldersAt(home().path());
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
