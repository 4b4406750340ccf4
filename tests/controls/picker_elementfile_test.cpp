// Element files with the real pickers: every picker written and read back
// in both layouts comes back as it was saved, whatever the window showed
// before, and the footing and section pickers derive nothing on the way.
#include "core/RunState.h"
#include "core/elementfiles/ElementFiles.h"
#include "platform/text/Cp1252.h"
#include "support/pickers_Form.h"

#include "platform/forms/Forms.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace controls;
using testsupport::frmPickers;

namespace {

enum class Layout { Tab, Records };

struct ElementFiles : ::testing::TestWithParam<Layout> {
    testsupport::DecimalPoint comma{QStringLiteral(",")};
    void TearDown() override
    {
        core::Run.reset();
        platform::Forms::reset();
    }
    static frmPickers& fresh()
    {
        platform::Forms::reset();
        return platform::Forms::get<frmPickers>();
    }
    static QByteArray bytes(frmPickers& f)
    {
        return GetParam() == Layout::Tab ? platform::encodeCp1252(core::TextoTab(f)) : core::BytesRegistros(f);
    }
    static core::LoadStatus read(frmPickers& f, const QByteArray& b)
    {
        // The record reader hands a tab file over, as for any element.
        return core::LeeRegistros(f, b);
    }
};

void fill(frmPickers& f)
{
    f.txtTitulo->setText(QStringLiteral("Z-1"));
    f.UCArVig->ReadProperties({{"NumBarras", "4"}, {"Diametro", "16"}});
    f.UCCercos->ReadProperties({{"NumBarras", "2"}, {"Diametro", "8"}, {"Separacion", "20"}});
    f.UCMall->ReadProperties({{"Diametro", "6"}, {"Separacion", "12,5"}});
    f.UCArmZap->ReadProperties({{"NumBarras", "20"}, {"Separacion", "7"}, {"AnchoZap", "150"}, {"Diametro", "16"}});
    f.UCPerfil1->set("Num", "2");
    f.UCPerfil1->set("Perfil", "UPN");
    f.UCPerfil1->set("Tamano", "200");
    f.UCPerfil1->set("Ancho", "30");
}

// What a window shows before the element is picked: other values, a wider
// footing, and two of the largest sections 60 cm wide.
void disturb(frmPickers& f)
{
    f.UCArVig->ReadProperties({{"NumBarras", "9"}, {"Diametro", "32"}});
    f.UCCercos->set("Separacion", "30");
    f.UCMall->set("Separacion", "20");
    f.UCArmZap->setAnchoZap(300);
    f.UCArmZap->set("NumBarras", "12");
    f.UCPerfil1->set("Num", "2");
    f.UCPerfil1->set("Perfil", "HEB");
    f.UCPerfil1->set("Tamano", "1000");
    f.UCPerfil1->set("Ancho", "60");
}

} // namespace

TEST_P(ElementFiles, EveryPickerComesBackAsSaved)
{
    frmPickers& saved = fresh();
    fill(saved);
    ASSERT_EQ(saved.UCArmZap->NumBarras(), "20");
    ASSERT_EQ(saved.UCArmZap->Separacion(), "7");
    const QString before = core::TextoTab(saved);
    const QByteArray file = bytes(saved);

    frmPickers& f = fresh();
    disturb(f);
    EXPECT_EQ(read(f, file), core::LoadStatus::Loaded);
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_EQ(core::TextoTab(f), before);

    EXPECT_EQ(f.UCArVig->NumBarras(), "4");
    EXPECT_EQ(f.UCArVig->Diametro().trimmed(), "16");
    EXPECT_EQ(f.UCCercos->Separacion(), "20");
    EXPECT_EQ(f.UCMall->Diametro(), "6");
    EXPECT_EQ(f.UCArmZap->NumBarras(), "20");     // not 21: nothing derived while reading
    EXPECT_EQ(f.UCArmZap->Separacion(), "7");
    EXPECT_EQ(f.UCPerfil1->Num(), "2");
    EXPECT_EQ(f.UCPerfil1->Perfil(), "UPN");
    EXPECT_EQ(f.UCPerfil1->Tamano(), "200");
    EXPECT_EQ(f.UCPerfil1->Ancho(), "30,0");      // its own width, not widened against HEB 1000
    EXPECT_EQ(f.UCPerfil1->Iy(), "11148,62");
}

TEST_P(ElementFiles, SectionsOfTheirOwnKeepTheirTypedValues)
{
    for (const char* name : {"otro", "xxx"}) {
        SCOPED_TRACE(name);
        frmPickers& saved = fresh();
        {
            core::LeyendoGuard reading;   // "xxx" comes only from saved elements
            saved.UCPerfil1->set("Perfil", name);
        }
        saved.UCPerfil1->set("Canto", "18");
        saved.UCPerfil1->set("Ancho", "9,5");
        saved.UCPerfil1->set("Area", "20,25");
        saved.UCPerfil1->set("Ix", "300");
        saved.UCPerfil1->set("Iy", "40");
        const QByteArray file = bytes(saved);

        frmPickers& f = fresh();
        disturb(f);
        EXPECT_EQ(read(f, file), core::LoadStatus::Loaded);
        // The tab layout writes numbers with a point, the record layout the
        // texts as they stood.
        EXPECT_EQ(f.UCPerfil1->Perfil(), name);
        EXPECT_EQ(f.UCPerfil1->Canto(), "18");
        EXPECT_EQ(f.UCPerfil1->Ancho(), GetParam() == Layout::Tab ? "9.5" : "9,5");
        EXPECT_EQ(f.UCPerfil1->Area(), GetParam() == Layout::Tab ? "20.25" : "20,25");
        EXPECT_EQ(f.UCPerfil1->Ix(), "300");
        EXPECT_EQ(f.UCPerfil1->Iy(), "40");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ElementFiles, ::testing::Values(Layout::Tab, Layout::Records),
                         [](const auto& info) { return info.param == Layout::Tab ? "Tab" : "Records"; });

TEST(ElementFilesOnDisk, AFootingAndAPairThroughTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Z-1.~ZA"));
    frmPickers& saved = platform::Forms::get<frmPickers>();
    fill(saved);
    core::FormGrabaFile2(saved, path);
    platform::Forms::reset();

    frmPickers& f = platform::Forms::get<frmPickers>();
    disturb(f);
    EXPECT_EQ(core::FormLeeFile(f, path), core::LoadStatus::Loaded);
    EXPECT_EQ(f.UCArmZap->NumBarras(), "20");
    EXPECT_EQ(f.UCArmZap->Separacion(), "7");
    EXPECT_EQ(f.UCPerfil1->Tamano(), "200");
    EXPECT_EQ(f.UCPerfil1->Ancho().replace(u',', u'.'), "30.0");
    // After the read the user's edits derive again, over the width the
    // window gave (300: the file stores no width).
    f.UCArmZap->set("Separacion", "20");
    EXPECT_EQ(f.UCArmZap->NumBarras(), "15");
    core::Run.reset();
    platform::Forms::reset();
}
