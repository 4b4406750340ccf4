// Every element window keeps what it stores: an element file of random
// values, each within its control's domain, is loaded through the real
// window as the converter loads it and saved; loading what was saved saves
// the same bytes again. Both layouts: the tab layout, and the record layout
// of version 3 written from the window holding the same values. A handler
// may recompute a derived box on load, so the first save is the reference,
// not the random file itself.
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/elementfiles/StoredControls.h"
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
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

const QString kTitulo = QStringLiteral("R");

// Windows left out of the round trip, with the reason.
const QMap<QString, QString> kSkip = {};

// Boxes that keep the window's own value: a random one would make the main
// button warn, which a converter run answers but this test does not.
const QMap<QString, QStringList> kKept = {
    // a slope steeper than half the friction angle: the stability warning;
    // a cohesion of 8 or more with the granular method: its warning;
    // a load leaning too far, a friction angle over 50 degrees, a shape
    // factor outside its formula's values, or an inclination or slope
    // factor outside 0..1: the note that the bearing formula gives no result
    {QStringLiteral("frmSuelo"),
     {QStringLiteral("txtAng"), QStringLiteral("txtHx"), QStringLiteral("txtHy"), QStringLiteral("txtIc"),
      QStringLiteral("txtIq"), QStringLiteral("txtIg"), QStringLiteral("txtTc"), QStringLiteral("txtTq"),
      QStringLiteral("txtTg"), QStringLiteral("txtSc"), QStringLiteral("txtSq"), QStringLiteral("txtSg"),
      QStringLiteral("Text2"), QStringLiteral("Text4")}},
};

using testsupport::readAll;
using testsupport::writeAll;

// A number as a user types it: whole or with one or two decimals.
QString randomNumber(std::mt19937& rng)
{
    const int whole = std::uniform_int_distribution<int>(1, 60)(rng);
    switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
    case 0:
        return QString::number(whole);
    case 1:
        return QStringLiteral("%1.%2").arg(whole).arg(std::uniform_int_distribution<int>(1, 9)(rng));
    default:
        return QStringLiteral("%1.%2").arg(whole).arg(std::uniform_int_distribution<int>(10, 99)(rng));
    }
}

// The tab-layout file of `form` with every stored text box, combo, check
// and option given a random value of its domain. Pickers keep the values
// the window gave them (their own valid values); the title stays.
QByteArray randomTabFile(platform::Form& form, const QByteArray& fresh, std::mt19937& rng)
{
    const QStringList kept = kKept.value(form.name());
    const QStringList lines = platform::decodeCp1252(fresh).split(QStringLiteral("\r\n"));
    QStringList out;
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() != 3 || !f[0].contains(QStringLiteral(" ["))) {
            out << line;
            continue;
        }
        const QString head = f[0].section(QStringLiteral(" ["), 0, 0);
        const QString type = f[0].section(QStringLiteral(" ["), 1).chopped(1);
        QString name = head;
        int index = -1;
        if (head.endsWith(u')')) {
            name = head.section(u'(', 0, 0);
            index = head.section(u'(', 1).chopped(1).toInt();
        }
        QString value = f[2];
        if (kept.contains(name)) {
            out << line;
            continue;
        }
        switch (core::storedKind(type)) {
        case core::StoredKind::TextBox:
            if (name != QLatin1String("txtTitulo") && f[1] == QLatin1String(".Text"))
                value = randomNumber(rng);
            break;
        case core::StoredKind::ComboBox: {
            const int count = form.control(name, index).get(QStringLiteral("ListCount")).toInt();
            if (count > 0 && f[1] == QLatin1String(".ListIndex"))
                value = QString::number(std::uniform_int_distribution<int>(0, count - 1)(rng));
            break;
        }
        case core::StoredKind::CheckBox:
            value = QString::number(std::uniform_int_distribution<int>(0, 1)(rng));
            break;
        case core::StoredKind::OptionButton:
            value = std::uniform_int_distribution<int>(0, 1)(rng) ? QStringLiteral("True") : QStringLiteral("False");
            break;
        default:
            break;
        }
        out << f[0] + u'\t' + f[1] + u'\t' + value;
    }
    return platform::encodeCp1252(out.join(QStringLiteral("\r\n")));
}

class ElementRoundTrip : public testsupport::ProgramWindowsTest {
protected:
    ElementRoundTrip() : ProgramWindowsTest(2) {}

    QString dataPath(const QString& code) const { return folder.filePath(kTitulo + QStringLiteral(".~") + code); }

    controls::ElementForm* open(const QString& name)
    {
        auto* form = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(name));
        if (form)
            form->ensureLoaded();
        return form;
    }

    // Loads `file` as the converter does and saves it; loading what was
    // saved must save the same again. Gives the first save.
    QByteArray roundTrip(controls::ElementForm& form, const QString& code, const QByteArray& file,
                         const std::string& what)
    {
        writeAll(dataPath(code), file);
        EXPECT_TRUE(form.ConvertElement(0)) << what << ": not saved";
        const QByteArray first = readAll(dataPath(code));
        EXPECT_TRUE(form.ConvertElement(0)) << what << ": not saved again";
        const QByteArray second = readAll(dataPath(code));
        EXPECT_EQ(first, second) << what << ": the second save differs from the first";
        return first;
    }
};

TEST_F(ElementRoundTrip, RandomStoredValuesSurviveSaveLoadSaveInBothLayouts)
{
    const unsigned seeds[] = {11, 2027, 90210};
    int windows = 0;
    for (const QString& code : core::Tabla.TablaCodigo) {
        const shell::FilaConversion* row = shell::FilaDeCodigo(code);
        if (!row || code == QLatin1String("CE"))
            continue;
        const QString name = QString::fromLatin1(row->ventana);
        if (kSkip.contains(name))
            continue;
        ASSERT_TRUE(platform::Forms::isRegistered(name)) << name.toStdString();
        writeAll(folder.filePath(kTitulo + QStringLiteral(".l") + code), "{\\rtf1 R\\par}");
        for (unsigned seed : seeds) {
            const std::string what = name.toStdString() + " seed " + std::to_string(seed);
            std::mt19937 rng(seed);
            try {
            platform::Forms::release(name);
            controls::ElementForm* form = open(name);
            ASSERT_NE(form, nullptr) << what;
            ASSERT_EQ(form->List1->listCount(), 1) << what;
            form->txtTitulo->setText(kTitulo);
            const QByteArray fresh = platform::encodeCp1252(core::TextoTab(*form));
            const QByteArray tab = randomTabFile(*form, fresh, rng);
            const QByteArray fromTab = roundTrip(*form, code, tab, what + " (tab layout)");

            // The same values in the record layout of version 3: the window
            // holds the loaded random element; it writes its records.
            writeAll(dataPath(code), tab);
            ASSERT_TRUE(form->ConvertElement(0)) << what;
            const QByteArray records = core::BytesRegistros(*form);
            // Both layouts hold the same values, so they convert alike.
            EXPECT_EQ(roundTrip(*form, code, records, what + " (record layout)"), fromTab) << what;
            } catch (...) {
                ADD_FAILURE() << what << ": stopped by a message or an error";
                for (const auto& p : ui.prompts())
                    ADD_FAILURE() << "  prompt " << p.text.toStdString();
                break;
            }
        }
        QFile::remove(dataPath(code));
        QFile::remove(folder.filePath(kTitulo + QStringLiteral(".l") + code));
        platform::Forms::release(name);
        ++windows;
    }
    EXPECT_EQ(windows + kSkip.size(), 30);   // every code but the building data
    EXPECT_TRUE(ui.prompts().empty());
}

} // namespace
