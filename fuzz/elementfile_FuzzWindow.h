#pragma once
// What the element-file fuzz targets share: an offscreen application, a
// responder that answers every prompt at once (error reports with "Retry",
// so no input ends the program) and a window with one control of every
// stored type, stand-in pickers, control arrays and controls not stored.
#include "core/Messages.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"
#include "tests/support/elementfile_StandIns.h"

#include <QApplication>

// Fontconfig and Qt GUI keep what the application allocates until the end
// of the process, after the leak check.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libQt6Gui\n"; }

namespace elementfile_fuzz {

class SilentResponder : public platform::Responder {
public:
    int msgBox(const QString&, int, const QString&) override { return platform::Answer::Ok; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void runModal(platform::Form& form) override { form.hide(); }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }
    bool errorReport(const QString&, const platform::RunError&) override { return true; }
};

class frmVigHorm : public platform::Form {
public:
    frmVigHorm() : Form(QStringLiteral("frmVigHorm")) {}

protected:
    void build() override
    {
        create<platform::TextBox>(QStringLiteral("txtTitulo"));
        auto* horm = create<platform::ComboBox>(QStringLiteral("CmbHorm"));
        for (int i = 0; i < 10; ++i)
            horm->addItem(QString::number(i));
        create<platform::OptionButton>(QStringLiteral("OpApoyo"), 0);
        create<platform::OptionButton>(QStringLiteral("OpApoyo"), 1);
        create<platform::CheckBox>(QStringLiteral("ChVoladizo"));
        create<platform::Label>(QStringLiteral("lbST"), 0);
        create<standin::UCNumDiam>(QStringLiteral("UCArVig"));
        create<standin::UCMallazo>(QStringLiteral("UCMall"));
        create<platform::TextBox>(QStringLiteral("TxtQ"), 0);
        create<platform::TextBox>(QStringLiteral("TxtQ"), 2);
        create<standin::UCNumDiamSep>(QStringLiteral("UCEst"));
        create<standin::UCZapatas>(QStringLiteral("UCZap"));
        create<standin::UCPerfil>(QStringLiteral("UCPerfil1"));
        auto* tipo = create<platform::ComboBox>(QStringLiteral("CmbTipo"));
        tipo->addItem(QStringLiteral("a"));
        tipo->addItem(QStringLiteral("b"));
        create<platform::ListBox>(QStringLiteral("List1"));
        create<platform::CommandButton>(QStringLiteral("CmdCalcular"));
    }
};

inline void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

// The window, loaded once for the whole run.
inline frmVigHorm& window()
{
    static int argc = 3;
    static char arg0[] = "elementfile_fuzzer", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    static QApplication app(argc, argv);
    static SilentResponder responder;
    // Kept to the end of the process: the window layer's registries must
    // not outlive it at exit.
    static frmVigHorm* form = [] {
        qInstallMessageHandler(silence);
        platform::installResponder(&responder);
        auto* f = new frmVigHorm;
        f->load();
        return f;
    }();
    return *form;
}

} // namespace elementfile_fuzz
