#pragma once
// The main window on a working folder of its own: project folders written
// by hand, numbered message texts ("M<n>"), a fixed screen and volume, a
// scripted responder, and stand-in windows registered under the names the
// main window opens.
#include "core/ElementTable.h"
#include "core/MessageSink.h"
#include "core/MainWindowState.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"
#include "shell/menu/Menu.h"
#include "support/forms_ScriptedResponder.h"
#include "support/language_support.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace menu_support {

// DATOS.~CE with no storeys, in the layout of its version ("3.5" has the
// fields added by that version).
inline QByteArray datos(const char* product, const char* version)
{
    const bool v35 = QByteArray(version) == "3.5";
    QByteArray f = QByteArray("\"") + product + "\"," + version + "\r\n";
    f += "1,0,0\r\n0,0,0,0,\"A\"\r\n";
    for (int i = 0; i < 6; ++i)
        f += "\"\",0\r\n";
    f += "0\r\n";
    for (int i = 0; i < 10; ++i)
        f += "0\r\n";
    f += v35 ? "0,0,0,0\r\n#FALSE#\r\n0\r\n" : "0,0,0\r\n#FALSE#\r\n";
    f += "0,0\r\n#FALSE#\r\n0,0\r\n#FALSE#\r\n0,0,0,0,0\r\n#FALSE#\r\n0\r\n#FALSE#\r\n";
    if (v35)
        f += ".04\r\n.04\r\n";
    return f;
}

// A window that stands in for one the main window opens: it records being
// shown and, like the real ones, shows the main window when it closes.
class StandIn : public platform::Form {
public:
    explicit StandIn(const QString& name) : Form(name) {}
    platform::Ctl<platform::Label> Label1{this, "Label1"};
    static inline bool showMenuOnUnload = true;

protected:
    void build() override { create(Label1)->setCaption(name()); }
    void Form_Unload(int&) override
    {
        if (showMenuOnUnload)
            if (platform::Form* menu = platform::Forms::instance(QStringLiteral("Menu")))
                menu->show();
    }
};

inline void registerStandIn(const QString& name)
{
    if (!platform::Forms::isRegistered(name))
        platform::Forms::registerClass(name, [name] { return std::make_unique<StandIn>(name); });
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(platform::settingsFilePath());
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        root = QDir(work.path()).absolutePath();
        core::Obra.CarpetaTrabajo = root;
        core::Obra.UnidadTrabajo = QStorageInfo(root).rootPath();
        const QString volume = core::Obra.UnidadTrabajo;
        previousVolumes = shell::Menu::SetVolumes([volume] { return QStringList{volume}; });
        previousScreen = shell::Menu::SetScreenSize([] { return QSize(1024, 768); });
        platform::Forms::registerClass<shell::Menu>(QStringLiteral("Menu"));
        // Messages of the shared routines go to the message box, as in the program.
        core::setMessageSink([](const QString& prompt, int style, const QString& title) {
            platform::MsgBox(prompt, style, title.isEmpty() ? std::nullopt : std::optional<QString>(title));
        });
    }
    void TearDown() override
    {
        StandIn::showMenuOnUnload = false;
        platform::Forms::reset();
        StandIn::showMenuOnUnload = true;
        platform::ClearProgramEndRequest();
        core::setMessageSink({});
        shell::Menu::SetVolumes(previousVolumes);
        shell::Menu::SetScreenSize(previousScreen);
        QFile::remove(platform::settingsFilePath());
        core::Msg.reset();
        core::Tabla.reset();
        core::Obra.reset();
        core::Datos.reset();
        core::Storeys.reset();
        core::Units.reset();
        core::Principal.reset();
    }

    // A project folder holding the given files (name, bytes).
    void project(const QString& name, std::initializer_list<std::pair<const char*, QByteArray>> files)
    {
        QDir(root).mkpath(name);
        for (const auto& [file, bytes] : files)
            put(name + u'/' + QString::fromLatin1(file), bytes);
    }
    void put(const QString& relative, const QByteArray& bytes)
    {
        QFile f(QDir(root).filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& relative) const
    {
        QFile f(QDir(root).filePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A fresh copy of the example project ("Obra-ejemplo") in the working
    // folder; `before` is given what each of its files holds, by name.
    void copyExample(QMap<QString, QByteArray>& before)
    {
        const QString from = language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo");
        QDir(root).mkpath(QStringLiteral("Obra-ejemplo"));
        for (const QString& name : QDir(from).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(from + u'/' + name, root + QStringLiteral("/Obra-ejemplo/") + name));
            before[name] = read(QStringLiteral("Obra-ejemplo/") + name);
        }
    }
    // Hidden items report themselves disabled; show them to see their enabling.
    static void showItems(std::initializer_list<platform::Menu*> items)
    {
        for (platform::Menu* item : items)
            item->setVisible(true);
    }
    bool exists(const QString& relative) const { return QFile::exists(QDir(root).filePath(relative)); }

    shell::Menu& menu() { return static_cast<shell::Menu&>(*platform::Forms::instance(QStringLiteral("Menu"))); }
    // Loads and shows the main window as the start-up window does.
    shell::Menu& open()
    {
        shell::Menu& m = menu();
        m.show();
        return m;
    }
    static QStringList items(platform::ListBox& list)
    {
        QStringList out;
        for (int i = 0; i < list.listCount(); ++i)
            out << list.list(i);
        return out;
    }
    // Selects a project as the user does.
    void pick(shell::Menu& m, const QString& name)
    {
        for (int i = 0; i < m.List1->listCount(); ++i)
            if (m.List1->list(i) == name)
                m.List1->setListIndex(i);
    }

    QTemporaryDir work;
    QString root;
    testsupport::ScriptedResponder ui;
    shell::Menu::Volumes previousVolumes;
    shell::Menu::ScreenSize previousScreen;
};

} // namespace menu_support
