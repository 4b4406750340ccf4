// An element saved on a storey the building data no longer have: every
// window with a storey choice tells it in a plain message naming the
// element, shows what it showed before the pick and offers nothing new to
// save, in both layouts; the converter leaves the file as it was.
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementMessages.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "controls/elementframe/CalcData.h"
#include "platform/forms/Forms.h"
#include "platform/text/Cp1252.h"
#include "shell/RegisterWindows.h"
#include "shell/converter/ConversionTable.h"
#include "support/shell_ProgramWindows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using testsupport::readAll;
using testsupport::writeAll;

class StoreyGone : public testsupport::ProgramWindowsTest {
protected:
    StoreyGone() : ProgramWindowsTest(1) {}

    QString inFolder(const QString& name) const { return folder.filePath(name); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

// Every text box but the title holding `value`.
QString textsOf(const QString& tab, const QString& value)
{
    QStringList lines = tab.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() == 3 && f[0].endsWith(QLatin1String(" [TextBox]")) && !f[0].startsWith(QLatin1String("txtTitulo ")))
            line = f[0] + u'\t' + f[1] + u'\t' + value;
    }
    return lines.join(QStringLiteral("\r\n"));
}

// The tab-layout text with the title and the storey index replaced.
QByteArray tabFile(const QString& fresh, const QString& title, int storey)
{
    QString text = fresh;
    text.replace(QRegularExpression(QStringLiteral("^txtTitulo \\[TextBox\\]\t.Text\t[^\r\n]*"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("txtTitulo [TextBox]\t.Text\t") + title);
    text.replace(QRegularExpression(QStringLiteral("^CmbPlanta \\[ComboBox\\]\t.ListIndex\t[^\r\n]*"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("CmbPlanta [ComboBox]\t.ListIndex\t%1").arg(storey));
    return platform::encodeCp1252(text);
}

// The version-3 records of the same values.
QByteArray recordFile(const QByteArray& records, const QString& title, int storey)
{
    QString text = platform::decodeCp1252(records);
    text.replace(QRegularExpression(QStringLiteral("^\"txtTitulo\",[^\r\n]*"), QRegularExpression::MultilineOption),
                 QStringLiteral("\"txtTitulo\",\"%1\"").arg(title));
    text.replace(QRegularExpression(QStringLiteral("^\"CmbPlanta\",[^\r\n]*"), QRegularExpression::MultilineOption),
                 QStringLiteral("\"CmbPlanta\",%1").arg(storey));
    return platform::encodeCp1252(text);
}

TEST_F(StoreyGone, EveryWindowWithAStoreyTellsItShowsNothingHalfAndSavesNothing)
{
    int windows = 0;
    for (const QString& code : core::Tabla.TablaCodigo) {
        const shell::FilaConversion* row = shell::FilaDeCodigo(code);
        if (!row || code == QLatin1String("CE"))
            continue;
        const QString name = QString::fromLatin1(row->ventana);
        auto* probe = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(name));
        if (!probe || !probe->find(QStringLiteral("CmbPlanta")))
            continue;
        ++windows;
        const std::string what = name.toStdString();
        const int storeys = probe->control(QStringLiteral("CmbPlanta")).get(QStringLiteral("ListCount")).toInt();
        ASSERT_GT(storeys, 1) << what;
        const QString fresh = core::TextoTab(*probe);
        const QString defaultTitle = probe->txtTitulo->text();
        // "A" holds the window's own values on an existing storey; "B"
        // values of its own on one past the last.
        const QString own = textsOf(fresh, QStringLiteral("7"));
        const QByteArray recordsA = core::BytesRegistros(*probe);
        ASSERT_EQ(core::LeeTexto(*probe, own), core::LoadStatus::Loaded) << what;
        const QByteArray recordsB = core::BytesRegistros(*probe);
        platform::Forms::release(name);

        for (const bool tab : {true, false}) {
            const std::string layout = what + (tab ? " (tab layout)" : " (record layout)");
            // "A" is on an existing storey, "B" on one past the last.
            for (const char* title : {"A", "B"}) {
                const QString t = QString::fromLatin1(title);
                const bool a = t == u"A";
                const int storey = a ? storeys - 1 : storeys;
                writeAll(inFolder(t + QStringLiteral(".~") + code),
                         tab ? tabFile(a ? fresh : own, t, storey) : recordFile(a ? recordsA : recordsB, t, storey));
                writeAll(inFolder(t + QStringLiteral(".l") + code), "{\\rtf1 R\\par}");
            }
            const QStringList before = files();
            const QByteArray stored = readAll(inFolder(QStringLiteral("B.~") + code));
            const QString gone = core::Msg(core::MsgFueraDeLista) + QStringLiteral("\r\nB");

            try {
                // Picked first: the window stays as it was loaded.
                auto& f = dynamic_cast<controls::ElementForm&>(*platform::Forms::instance(name));
                f.ensureLoaded();
                ASSERT_EQ(f.List1->listCount(), 2) << layout;
                const QString loaded = core::TextoTab(f);
                ui.expectMsg(gone, platform::MsgStyle::Exclamation);
                f.List1->setListIndex(1);
                ui.verify();
                EXPECT_FALSE(f.lastLoadComplete()) << layout;
                EXPECT_FALSE(f.CmdCalcular->enabled()) << layout;
                EXPECT_EQ(f.txtTitulo->text(), defaultTitle) << layout;
                EXPECT_EQ(core::TextoTab(f), loaded) << layout << ": half an element is shown";

                // After a complete pick: the picked element stays shown.
                f.List1->setListIndex(0);
                ASSERT_TRUE(f.lastLoadComplete()) << layout;
                const QString shownA = core::TextoTab(f);
                ui.expectMsg(gone, platform::MsgStyle::Exclamation);
                f.List1->setListIndex(1);
                ui.verify();
                EXPECT_TRUE(f.CmdCalcular->enabled()) << layout;
                EXPECT_EQ(f.txtTitulo->text(), "A") << layout;
                EXPECT_EQ(core::TextoTab(f), shownA) << layout;

                // The converter tells it the same way and saves nothing.
                ui.expectMsg(gone, platform::MsgStyle::Exclamation);
                EXPECT_FALSE(f.ConvertElement(1)) << layout;
                ui.verify();
            } catch (...) {
                ADD_FAILURE() << layout << ": stopped by an unexpected prompt or error";
                ui.verify();
            }
            EXPECT_EQ(files(), before) << layout;
            EXPECT_EQ(readAll(inFolder(QStringLiteral("B.~") + code)), stored) << layout;
            for (const QString& file : files())
                QFile::remove(inFolder(file));
            platform::Forms::release(name);
        }
    }
    EXPECT_GE(windows, 17);   // every window with a storey choice
}

} // namespace
