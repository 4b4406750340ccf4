// The foundation, wall and slope elements of the example project convert through their
// windows with every stored control written.
#include "foundation_support.h"

#include "foundations/RegisterWindows.h"
#include "support/language_support.h"

#include <QDir>

using namespace foundation_test;

namespace {

struct Example : Project {
    // Copies one element of the example project and converts it.
    QStringList convert(const QString& title, const QString& code, const QString& form)
    {
        for (const QString& ext : {QStringLiteral(".~"), QStringLiteral(".l")})
            if (!QFile::copy(testsupport::exampleFile(title + ext + code), path(title + ext + code)))
                return {};
        foundations::registerFoundationWindows();
        auto* f = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(form));
        if (!f || !f->ConvertElement(0))
            return {QStringLiteral("load %1").arg(f ? int(f->lastLoad()) : -1)};
        QStringList missing;
        const QStringList written = lines(readFile(path(title + QStringLiteral(".~") + code)));
        for (const QString& name : storedOrder(*f))
            if (!written.filter(QRegularExpression(u'^' + QRegularExpression::escape(name) + QStringLiteral(" \\["))).size())
                missing << name;
        return written.value(0) == QLatin1String("Vericasta 3\t3.50") && missing.isEmpty() ? written : missing;
    }
};

} // namespace

TEST_F(Example, FoundationElementsOfTheExampleProjectConvert)
{
    struct Case {
        const char *title, *code, *form;
    } cases[] = {
        {"Z-1", "ZA", "frmZap"},
        {"ZC-1", "ZC", "frmZapCorr"},
        {"ZB-3-4", "ZB", "frmZapComb"},
        {"MS-1", "ZM", "frmMuroH"},
        {"MA-1", "ZR", "frmMuroAnclado"},
        {"MC-1", "ZO", "frmMuroCont"},
        {"T-1", "ZT", "frmTalud"},
        {"P-1", "ZI", "frmPilotes"},
        {"MF-1", "MF", "frmMuros"},
        {"MH-1", "MH", "frmMCerr"},
    };
    for (const Case& c : cases) {
        const QStringList written = convert(QString::fromLatin1(c.title), QString::fromLatin1(c.code),
                                            QString::fromLatin1(c.form));
        ASSERT_FALSE(written.isEmpty()) << c.title;
        EXPECT_EQ(written.value(0), "Vericasta 3\t3.50") << c.title << ": missing " << written.join(u' ').toStdString();
        platform::Forms::reset();
    }
}
