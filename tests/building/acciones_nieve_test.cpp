// The snow of the actions window: the snow table found in the current
// folder before the program folder's, and the zone map read at the very
// pixel clicked, at every border between zones.
#include "AccionesFixture.h"

#include "building/actions/CalculosAcciones.h"
#include "building/actions/ZonasMapa.h"
#include "building/actions/frmECGn.h"
#include "platform/forms/Twips.h"
#include "support/language_support.h"

#include <QPoint>

#include <vector>

namespace acciones_test {
namespace {

// A snow table put in the current folder, gone when the test ends.
struct SnowTableHere {
    explicit SnowTableHere(const QByteArray& bytes) { writeBytes(path(), bytes); }
    ~SnowTableHere() { QFile::remove(path()); }
    static QString path() { return QDir::current().absoluteFilePath(QStringLiteral("Nieve")); }
};

TEST_F(AccionesTest, ASnowTableInTheCurrentFolderIsReadBeforeTheProgramFolders)
{
    frmAccio& f = window();
    f.ChNieve->setValue(1);
    f.cmbNieve->setListIndex(2);   // zone 3
    f.txtNieve->setText("250");    // band 2
    f.CalNieve();
    EXPECT_EQ(f.txtSobrNieve->text(), "2.3");   // the program folder's table
    {
        const SnowTableHere here(snowTable({{{2, 3}, "0.45"}}));
        EXPECT_EQ(building::acciones::RutaTablaNieve(), SnowTableHere::path());
        f.CalNieve();
        EXPECT_EQ(f.txtSobrNieve->text(), ".45");
    }
    f.CalNieve();
    EXPECT_EQ(f.txtSobrNieve->text(), "2.3");
}

class MapaNieveBordes : public AccionesTest {
protected:
    void SetUp() override
    {
        AccionesTest::SetUp();
        for (const char* name : {"mapas/MapaNieve.png", "mapas/MapaNieveColores.png"})
            writeBytes(inProgramFolder(QString::fromLatin1(name)),
                       readBytes(language_support::sourceRoot() + QStringLiteral("/data/") + QString::fromLatin1(name)));
    }
};

// The pixels on both sides of every border of the key map, across and
// down: the last of one zone and the first of the next (or of the sea).
std::vector<QPoint> borderPixels(const QImage& key)
{
    auto zone = [&](int x, int y) { return building::acciones::ZonaNieveDeColor(key.pixel(x, y)); };
    std::vector<QPoint> pixels;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x) {
            const QPoint neighbours[] = {{x + 1, y}, {x, y + 1}};
            for (const QPoint& n : neighbours)
                if (n.x() < key.width() && n.y() < key.height() && zone(x, y) != zone(n.x(), n.y())) {
                    pixels.emplace_back(x, y);
                    pixels.push_back(n);
                }
        }
    return pixels;
}

TEST_F(MapaNieveBordes, AClickOnEitherSideOfEveryBorderGivesTheZoneOfThatPixel)
{
    frmAccio& f = window();
    ui.expectModal("frmECGn", [](platform::Form& form) {
        auto& p = static_cast<building::frmECGn&>(form);
        const QImage key = p.MapaNieveColores->picture();
        ASSERT_FALSE(key.isNull());
        const std::vector<QPoint> pixels = borderPixels(key);
        // Borders between the zones, across and down, not only with the sea.
        int acrossZones = 0, downZones = 0;
        for (std::size_t i = 0; i + 1 < pixels.size(); i += 2) {
            const int a = building::acciones::ZonaNieveDeColor(key.pixel(pixels[i]));
            const int b = building::acciones::ZonaNieveDeColor(key.pixel(pixels[i + 1]));
            if (a != 0 && b != 0)
                (pixels[i].y() == pixels[i + 1].y() ? acrossZones : downZones) += 1;
        }
        ASSERT_GT(acrossZones, 10);
        ASSERT_GT(downZones, 10);

        int wrong = 0;
        for (const QPoint& at : pixels) {
            const int zone = building::acciones::ZonaNieveDeColor(key.pixel(at));
            p.MapaNieve_MouseDown(platform::PxToTwips(at.x()), platform::PxToTwips(at.y()));
            if (p.cmbZonNie->listIndex() != zone - 1 && wrong++ < 5)
                ADD_FAILURE() << "at " << at.x() << "," << at.y() << " zone " << zone << " expected, the list shows "
                              << p.cmbZonNie->listIndex() + 1;
        }
        EXPECT_EQ(wrong, 0) << "of " << pixels.size() << " border pixels";
        p.Acepta_Click();
    });
    f.cmdAltitud_Click();
    ui.verify();
}

} // namespace
} // namespace acciones_test
