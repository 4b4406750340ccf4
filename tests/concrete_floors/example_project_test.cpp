// The example project's column, slabs and drop panel: listed in their
// windows and converted with the example's building data, every stored
// value kept.
#include "floors_fixture.h"

#include "concrete_floors/ForjadoPlaca.h"
#include "concrete_floors/frmAbaco.h"
#include "concrete_floors/frmForjSitu.h"
#include "concrete_floors/frmForjUnid.h"
#include "concrete_floors/frmPilHorm.h"
#include "core/projectfiles/ProjectFiles.h"
#include "support/example_Project.h"

#include <QFile>

using namespace floors_test;

namespace {

// The values of a record file, one list per record, as the tab layout must
// carry them: quotes gone, truth values spelled out, picker diameters as numbers.
std::vector<QStringList> recordValues(const QByteArray& bytes)
{
    std::vector<QStringList> out;
    for (const QString& record : lines(bytes)) {
        QStringList fields = record.split(u',');
        fields.removeFirst();
        for (QString& f : fields) {
            if (f == QLatin1String("#TRUE#"))
                f = QStringLiteral("True");
            else if (f == QLatin1String("#FALSE#"))
                f = QStringLiteral("False");
            else if (f.startsWith(u'"'))
                f = f.mid(1, f.size() - 2);
        }
        out.push_back(fields);
    }
    return out;
}

// The values of a tab file, one list per control.
std::vector<QStringList> tabValues(const QByteArray& bytes)
{
    std::vector<QStringList> out;
    const QStringList all = lines(bytes);
    for (int i = 1; i < all.size(); ++i) {
        const QStringList parts = all[i].split(u'\t');
        if (!parts[0].isEmpty())
            out.push_back({});
        out.back() << parts.value(2);
    }
    return out;
}

template <class W>
void convertsKeepingEveryValue(const QString& project, const QString& title, const QString& code)
{
    testsupport::putExampleElement(project, title, code);
    const QByteArray before = readFile(project + u'/' + title + ".~" + code);
    W& w = platform::Forms::get<W>();
    ASSERT_EQ(w.List1->listCount(), 1);
    ASSERT_TRUE(w.ConvertElement(0));
    const QByteArray after = readFile(project + u'/' + title + ".~" + code);
    ASSERT_TRUE(after.startsWith("Vericasta 3\t3.50\r\n"));
    std::vector<QStringList> expected = recordValues(before);
    for (QStringList& v : expected)
        for (QString& f : v)
            if (f.endsWith(u' ') && f.trimmed().toDouble() > 0)
                f = f.trimmed();   // a picked diameter keeps no blank in the tab layout
    EXPECT_EQ(tabValues(after), expected);
}

struct ExampleProject : FloorsWindow<concrete_floors::frmPilHorm> {
    ExampleProject() { testsupport::shareExampleBuildingData(); }
};

} // namespace

TEST_F(ExampleProject, ColumnAndSlabConvertWithEveryValue)
{
    convertsKeepingEveryValue<concrete_floors::frmPilHorm>(project.path(), QStringLiteral("P-3"), QStringLiteral("HP"));
    convertsKeepingEveryValue<concrete_floors::frmForjUnid>(project.path(), QStringLiteral("F-1"), QStringLiteral("HU"));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ExampleProject, TwoWaySlabsInSituSlabAndDropPanelConvertWithEveryValue)
{
    using namespace concrete_floors;
    convertsKeepingEveryValue<frmForjRet>(project.path(), QStringLiteral("FR-1"), QStringLiteral("HR"));
    convertsKeepingEveryValue<frmForMaci>(project.path(), QStringLiteral("FM-1"), QStringLiteral("HQ"));
    convertsKeepingEveryValue<frmForjSitu>(project.path(), QStringLiteral("FS-1"), QStringLiteral("HS"));
    convertsKeepingEveryValue<frmAbaco>(project.path(), QStringLiteral("A-1"), QStringLiteral("HV"));
    EXPECT_TRUE(ui.prompts().empty());
}
