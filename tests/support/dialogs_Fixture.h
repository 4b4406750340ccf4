#pragma once
// The project dialogs and viewers on a working folder of their own: a
// stand-in main window with the two lists the dialogs use (Dire and List1,
// filled as the main window fills them), numbered message texts ("M<n>"),
// a scripted responder and a clean settings store.
#include "core/ElementTable.h"
#include "core/MainWindowState.h"
#include "core/MessageSink.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/units/Units.h"
#include "platform/files/FileNames.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"
#include "support/forms_ScriptedResponder.h"
#include "support/platform_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dialogs_support {

// Lists the subfolders of Dire's folder that hold a project description.
class MainStandIn : public platform::Form {
public:
    MainStandIn() : Form(QStringLiteral("Menu")) {}
    platform::Ctl<platform::DirListBox> Dire{this, "Dire"};
    platform::Ctl<platform::ListBox> List1{this, "List1"};

protected:
    void build() override
    {
        create(Dire);
        create(List1);
        Dire->onChange([this] { Dire_Change(); });
    }

private:
    void Dire_Change()
    {
        List1->clear();
        for (const QString& name : platform::listFolder(Dire->path(), QDir::Dirs))
            if (platform::fileExists(platform::joinPath(Dire->path(), name + QStringLiteral("/DESCR.~CE"))))
                List1->addItem(name);
    }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(platform::settingsFilePath());
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        root = QDir(work.path()).absolutePath();
        core::Obra.CarpetaTrabajo = root;
        platform::Forms::registerClass<MainStandIn>(QStringLiteral("Menu"));
        core::setMessageSink([](const QString& prompt, int style, const QString& title) {
            platform::MsgBox(prompt, style, title.isEmpty() ? std::nullopt : std::optional<QString>(title));
        });
    }
    void TearDown() override
    {
        platform::Forms::reset();
        platform::ClearProgramEndRequest();
        core::setMessageSink({});
        QFile::remove(platform::settingsFilePath());
        core::Msg.reset();
        core::Tabla.reset();
        core::Obra.reset();
        core::Units.reset();
        core::Principal.reset();
    }

    // The stand-in main window on the working folder, with `pick` selected.
    MainStandIn& main(const QString& pick = {})
    {
        auto& m = static_cast<MainStandIn&>(*platform::Forms::instance(QStringLiteral("Menu")));
        m.load();
        m.Dire->setPath(root);
        m.Dire->raise(QStringLiteral("Change"));
        for (int i = 0; i < m.List1->listCount(); ++i)
            if (m.List1->list(i) == pick)
                m.List1->setListIndex(i);
        return m;
    }
    static QStringList items(platform::ListBox& list)
    {
        QStringList out;
        for (int i = 0; i < list.listCount(); ++i)
            out << list.list(i);
        return out;
    }

    void project(const QString& name) { put(name + QStringLiteral("/DESCR.~CE"), "Obra\r\n"); }
    void put(const QString& relative, const QByteArray& bytes)
    {
        const QString path = QDir(root).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& relative) const
    {
        QFile f(QDir(root).filePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(QDir(root).filePath(relative)); }
    QStringList entries(const QString& relative) const
    {
        return QDir(QDir(root).filePath(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir work;
    QString root;
    testsupport::ScriptedResponder ui;
};

} // namespace dialogs_support
