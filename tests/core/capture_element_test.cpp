// Saving an element with the capture preference on: the picture of the
// window lands beside the element file.
#include "core/capture/Captura.h"
#include "core/elementfiles/ElementOps.h"
#include "platform/files/ReadFile.h"
#include "platform/settings/Settings.h"
#include "support/elementfile_Window.h"

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cmath>

using namespace elementfile_test;
using platform::readFileBytes;

namespace {

// Saves a beam form through core::GrabaElemento and checks which files appear in the project
// folder and what the picture among them holds. The fixture installs the capture hook, turns the
// preference on and restores both afterwards, since they outlast a single test. A test picks a
// format, gets a filled and focused form from shownWindow, saves it, and compares the stored image
// with a fresh grab of the same window. Both images are brought to RGB888 first, which exact
// comparison and the byte loop of psnr rely on.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

// Peak signal-to-noise ratio in decibels, higher meaning closer. Both images must be RGB888 and of
// equal size. If every byte is off by 1 the mean square error is 1 and the result about 48.1; off
// by 8 it is about 30.1. Identical images would divide by zero, so they give 99.
double psnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Taken line by line because QImage pads each scan line to a multiple of four bytes; the
        // padding is not compared.
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i)
            sum += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mse = sum / (double(a.width()) * a.height() * 3);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// A null value removes the key altogether, which is how a test gets the case of a preference that
// was never stored.
void setFormato(const char* value)
{
    if (!value)
        QSettings(platform::settingsFilePath(), QSettings::IniFormat)
            .remove(QStringLiteral("Preferencias/CapturaPantallasFormato"));
    else
        platform::writeSetting(platform::setting::CapturaPantallasFormato, QString::fromLatin1(value));
}

class CaptureOnSave : public ElementFileTest {
protected:
    void SetUp() override
    {
        ElementFileTest::SetUp();
        core::InstalaCaptura();
        platform::writeSetting(platform::setting::CapturaPantallas, QStringLiteral("Si"));
        setFormato("BMP");
    }
    void TearDown() override
    {
        // The hook and the settings are put back before the base class tears down its own part.
        core::SetCaptureHook({});
        platform::writeSetting(platform::setting::CapturaPantallas, QStringLiteral("No"));
        setFormato("BMP");
        ElementFileTest::TearDown();
    }

    // The window filled, shown and given the focus, titled `title`.
    frmVigHorm& shownWindow(const QString& title)
    {
        frmVigHorm& f = window();
        f.fillExample();
        f.txtTitulo->setText(title);
        // The window sets no geometry of its own: its controls one under another.
        int top = 4;
        for (platform::Control* c : f.controls()) {
            // Only direct children of the client area are moved. A control nested in a container
            // keeps its place there, and one without a widget is skipped.
            if (QWidget* w = c->widget(); w && w->parentWidget() == f.client()) {
                w->move(4, top);
                top += w->height() + 4;
            }
        }
        // After the loop, top lies 4 pixels below the last control, so the height fits them all:
        // two controls 20 high sit at 4 and 28 and end with top at 52.
        f.window()->resize(320, top);
        f.show();
        f.window()->activateWindow();
        // Activation takes effect through events, so they are processed before the caller saves.
        QApplication::processEvents();
        return f;
    }
    // Sorted by name, so the lists the tests expect must be written in that order.
    QStringList projectFiles() const { return QDir(project.path()).entryList(QDir::Files, QDir::Name); }
    static QImage grabOf(frmVigHorm& f) { return rgb(f.window()->grab().toImage()); }
};

} // namespace

TEST_F(CaptureOnSave, EachFormatWritesTheWindowBesideTheElementFile)
{
    struct Case {
        const char* formato;
        const char* extension;
    };
    for (const Case c : {Case{"BMP", ".bmp"}, Case{"PNG", ".png"}, Case{"JPG", ".jpg"}}) {
        SCOPED_TRACE(c.formato);
        setFormato(c.formato);
        const QString title = QStringLiteral("Viga ") + QString::fromLatin1(c.formato);
        frmVigHorm& f = shownWindow(title);
        ASSERT_TRUE(core::GrabaElemento(f));

        const QString data = title + QStringLiteral(".~HJ");
        const QString image = data + QString::fromLatin1(c.extension);
        // Comparing the whole listing also catches a leftover temporary file or a second image.
        EXPECT_EQ(projectFiles(), (QStringList{data, image}));
        const QImage saved = rgb(QImage(inProject(image)));
        // The grab is made after the save, so this also relies on saving leaving the window's look
        // unchanged.
        const QImage expected = grabOf(f);
        ASSERT_EQ(saved.size(), expected.size());
        ASSERT_FALSE(saved.isNull());
        if (QByteArray(c.formato) == "JPG") {
            // JPEG loses detail, so closeness is asked for instead of equality; 30 dB is a typical
            // error of about 8 levels in 255.
            EXPECT_GE(psnr(saved, expected), 30.0);
        } else {
            EXPECT_TRUE(saved == expected) << "pixel-exact copy of the grab";
        }
        // Both files go, so that the next format's listing starts from an empty folder.
        QFile::remove(inProject(data));
        QFile::remove(inProject(image));
    }
}

TEST_F(CaptureOnSave, OnlyTheExactFormatNamesWriteAnImage)
{
    struct Case {
        const char* formato;   // nullptr: not stored
        const char* image;     // nullptr: none
    };
    // The absent setting has to come last: every case saves under the title V, and the image it
    // leaves would show up in the listing of a later case.
    for (const Case c : {Case{"png", nullptr}, Case{"Png", nullptr}, Case{"Jpg", nullptr}, Case{nullptr, "V.~HJ.bmp"}}) {
        SCOPED_TRACE(c.formato ? c.formato : "(absent)");
        setFormato(c.formato);
        ASSERT_TRUE(core::GrabaElemento(shownWindow(QStringLiteral("V"))));
        QStringList expected{QStringLiteral("V.~HJ")};
        if (c.image)
            expected << QString::fromLatin1(c.image);
        EXPECT_EQ(projectFiles(), expected);
    }
    // A format name that is not recognised skips the picture silently.
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(CaptureOnSave, SavingAgainReplacesTheImageAndTrashesTheOlder)
{
    setFormato("PNG");
    frmVigHorm& f = shownWindow(QStringLiteral("Repetida"));
    ASSERT_TRUE(core::GrabaElemento(f));
    const QString image = inProject(QStringLiteral("Repetida.~HJ.png"));
    const QByteArray first = readFileBytes(image);

    // Changes what the window shows, so the second picture cannot have the same bytes as the
    // first.
    f.TxtQ(0)->setText(QStringLiteral("27,5"));
    QApplication::processEvents();
    ASSERT_TRUE(core::GrabaElemento(f));
    EXPECT_TRUE(rgb(QImage(image)) == grabOf(f));
    EXPECT_NE(readFileBytes(image), first);

    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files"));
    // The wildcard allows for a name altered in the trash, while the .png ending keeps the element
    // file itself out of the count.
    const QStringList older = trash.entryList({QStringLiteral("Repetida.~HJ*.png")}, QDir::Files);
    ASSERT_EQ(older.size(), 1);
    EXPECT_EQ(readFileBytes(trash.filePath(older[0])), first);
    EXPECT_EQ(projectFiles(), (QStringList{"Repetida.~HJ", "Repetida.~HJ.png"}));
}

TEST_F(CaptureOnSave, AZeroSizeWindowSavesTheElementWithoutImage)
{
    frmVigHorm& f = shownWindow(QStringLiteral("Plegada"));
    // A minimum size would stop the resize short of zero, so it is lifted first.
    f.window()->setMinimumSize(0, 0);
    f.window()->resize(0, 0);
    QApplication::processEvents();
    ASSERT_TRUE(core::GrabaElemento(f));
    EXPECT_EQ(projectFiles(), QStringList{"Plegada.~HJ"});
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(CaptureOnSave, ASaveQueuedDuringTheCaptureIsNotCaptured)
{
    frmVigHorm& f = shownWindow(QStringLiteral("Primera"));
    // Work that reaches the event loop only once the capture has begun, as
    // a queued second save would.
    QTimer waiting;
    int nested = 0;
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        // A zero timer fires on each pass of the event loop. Passes before the capture return
        // without counting, because the test on Capturando comes first; the first one during the
        // capture finds nested at 0 and goes on.
        if (!core::Captura::Capturando() || nested++)
            return;
        waiting.stop();
        f.txtTitulo->setText(QStringLiteral("Segunda"));
        core::GrabaElemento(f);
    });
    waiting.start(0);
    ASSERT_TRUE(core::GrabaElemento(f));
    EXPECT_EQ(nested, 1);
    // The nested save still writes its element file, but no Segunda image appears, and the outer
    // picture keeps the name it began with.
    EXPECT_EQ(projectFiles(), (QStringList{"Primera.~HJ", "Primera.~HJ.bmp", "Segunda.~HJ"}));
}

TEST_F(CaptureOnSave, AnEncoderFailureIsShownAndTheElementStaysSaved)
{
    setFormato("JPG");
    frmVigHorm& f = shownWindow(QStringLiteral("Viga 1"));
    // JPEG stores the width in 16 bits, so 65535 is the most it can hold and 65536 is one too
    // many.
    f.window()->resize(65536, 24);   // wider than a JPEG frame can say
    QApplication::processEvents();
    // Only the start of the message is fixed, its code and the file's path; the reason on the
    // following line is left open.
    ui.expectMsgMatching([&](const QString& text) {
        return text.startsWith(QStringLiteral("M1902\r\n") + inProject(QStringLiteral("Viga 1.~HJ.jpg")) + QStringLiteral("\r\n"));
    }).style(platform::MsgStyle::Exclamation);
    // The save reports success although the picture failed.
    EXPECT_TRUE(core::GrabaElemento(f));
    EXPECT_EQ(projectFiles(), QStringList{"Viga 1.~HJ"});
    // The title equals the fixture's name, so the element file can be compared with it byte for
    // byte.
    EXPECT_EQ(readFileBytes(inProject(QStringLiteral("Viga 1.~HJ"))), readFileBytes(fixture(QStringLiteral("Viga 1.~HJ"))));
}
