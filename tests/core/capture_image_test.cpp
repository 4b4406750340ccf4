// Window pictures saved as BMP, PNG or JPEG beside the data just written.
#include "core/MessageSink.h"
#include "core/Messages.h"
#include "core/Shell.h"
#include "core/capture/Captura.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "support/files_SizeLimit.h"
#include "support/forms_ScriptedResponder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

#include <sys/stat.h>

using namespace platform;
namespace Captura = core::Captura;

namespace {

// Calls Captura::SaveImage directly on two small forms and checks the image files, the trash and
// the messages that result. A test goes through shownWindow, which shows a form, activates it and
// lets events run, because the capture prefers the active window. It then passes SaveImage the
// path of a data file, to which the image extension is appended. The format setting, message
// texts, message sink and forms are shared by the whole process, so the fixture sets them up for
// each test and undoes the sink, forms and texts. Failures arrive by two routes: dialogs through
// ui, recycle bin messages through shown.
class frmFoto : public Form {
public:
    frmFoto() : Form(QStringLiteral("frmFoto")) {}
    Ctl<TextBox> txtTitulo{this, "txtTitulo"};
    Ctl<Label> lbNota{this, "lbNota"};
    Ctl<CommandButton> CmdSalir{this, "CmdSalir"};

protected:
    void build() override
    {
        // The controls are created before anything is set on them.
        create(txtTitulo);
        create(lbNota);
        create(CmdSalir);
        txtTitulo->move(120, 120, 2400, 300);
        lbNota->move(120, 600, 3600, 600);
        CmdSalir->move(2700, 120, 1200, 375);
        txtTitulo->setText(QStringLiteral("Viga 1"));
        lbNota->setCaption(QStringLiteral("Armado inferior 3Ø16"));
        // Coloured text gives the picture sharp colour edges, the part JPEG keeps worst and the
        // looser of the two JPEG limits allows for.
        lbNota->setForeColor(0x0000C0);
        setCaption(QStringLiteral("Foto"));
        resizeTwips(4200, 1500);
    }
};

// A second window with another size and text than frmFoto, so that a picture tells which of the
// two was taken.
class frmOtra : public Form {
public:
    frmOtra() : Form(QStringLiteral("frmOtra")) {}
    Ctl<Label> lbTexto{this, "lbTexto"};

protected:
    void build() override
    {
        create(lbTexto);
        lbTexto->move(60, 60, 3000, 300);
        lbTexto->setCaption(QStringLiteral("Otra ventana"));
        resizeTwips(3300, 900);
    }
};

// Brings both sides to three bytes per pixel, so an alpha channel or another pixel layout cannot
// make equal pictures differ.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

QImage grabOf(Form& f) { return rgb(f.window()->grab().toImage()); }

// Error over all three channels in decibels; needs RGB888 images of equal size. A uniform
// difference of 8 levels gives a mean square error of 64 and about 30.1 dB. Equal images return 99
// to avoid dividing by zero.
double psnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i)
            sum += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mse = sum / (double(a.width()) * a.height() * 3);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Like psnr, but on brightness alone. The weights are those JPEG uses for its luminance and add up
// to 1: a difference of 10 in all channels counts as 10, and one of 10 in blue alone as 1.14.
double lumaPsnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x, p += 3, q += 3) {
            const double d = 0.299 * (p[0] - q[0]) + 0.587 * (p[1] - q[1]) + 0.114 * (p[2] - q[2]);
            sum += d * d;
        }
    }
    // One difference per pixel here, so there is no factor 3 in the divisor.
    const double mse = sum / (double(a.width()) * a.height());
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// An unreadable file and an empty one both give an empty array, so a test that needs real content
// must check for that.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString trashFolder()
{
    // Asked for at each call instead of stored, because on Linux the location follows
    // XDG_DATA_HOME, which one test changes.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
}

// Files in the trash whose name starts with `stem`.
QStringList trashed(const QString& stem)
{
    // The stem becomes part of a wildcard filter, so it must not hold *, ? or square brackets. The
    // trailing star also accepts a name the trash has altered.
    return QDir(trashFolder()).entryList({stem + u'*'}, QDir::Files, QDir::Name);
}

struct Capture : ::testing::Test {
    QTemporaryDir project;
    // Answers the dialogs raised when a picture cannot be written; expected messages are
    // registered before the call that causes them.
    testsupport::ScriptedResponder ui;
    struct Shown {
        QString prompt;
        int style;
    };
    std::vector<Shown> shown;   // messages of the shared routines (recycle bin)

    void SetUp() override
    {
        ASSERT_TRUE(project.isValid());
        // The tests compare complete message beginnings, so the texts are fixed here.
        core::Msg.set(core::MsgImagenNoGuardada, QStringLiteral("No se ha podido guardar la imagen"));
        core::Msg.set(core::MsgPapeleraFallida, QStringLiteral("No se pudo enviar a la papelera:"));
        core::setMessageSink([this](const QString& p, int s, const QString&) { shown.push_back({p, s}); });
        // The setting persists between tests, and several end on JPG or with the key removed.
        setFormato(QStringLiteral("BMP"));
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
        core::setMessageSink({});
        Forms::reset();
        core::Msg.reset();
    }

    static void setFormato(const QString& value)
    {
        // Tests for null, not for empty: QString() removes the key, while an empty string would be
        // stored as a value.
        if (value.isNull())
            QSettings(settingsFilePath(), QSettings::IniFormat).remove(QStringLiteral("Preferencias/CapturaPantallasFormato"));
        else
            writeSetting(setting::CapturaPantallasFormato, value);
    }

    // The window shown and given the focus, as after a save.
    template <class F>
    F& shownWindow()
    {
        F& f = Forms::get<F>();
        f.show();
        f.window()->activateWindow();
        // Lets the activation arrive; without it the window might not yet be the active one when
        // the capture looks.
        QApplication::processEvents();
        return f;
    }

    // The path of the data file a picture belongs to. These tests never write that file, so the
    // folder holds only what they and SaveImage put there.
    QString base(const QString& title) const { return project.filePath(title + QStringLiteral(".~HJ")); }
    QStringList imageFiles() const
    {
        // Sees the three image extensions only. Tests that look for leftover temporary files list
        // the whole folder instead.
        return QDir(project.path()).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.jpg")},
                                              QDir::Files, QDir::Name);
    }
};

} // namespace

TEST_F(Capture, EachFormatWritesTheWindowAsGrabbed)
{
    struct Case {
        const char* formato;
        const char* extension;
    };
    auto& f = shownWindow<frmFoto>();
    for (const Case c : {Case{"BMP", ".bmp"}, Case{"PNG", ".png"}, Case{"JPG", ".jpg"}}) {
        SCOPED_TRACE(c.formato);
        setFormato(QString::fromLatin1(c.formato));
        const QString title = QStringLiteral("Viga ") + QString::fromLatin1(c.formato);
        Captura::SaveImage(base(title), f);

        EXPECT_EQ(imageFiles(), QStringList{title + QStringLiteral(".~HJ") + QString::fromLatin1(c.extension)});
        const QString file = base(title) + QString::fromLatin1(c.extension);
        const QImage saved = rgb(QImage(file));
        const QImage expected = grabOf(f);
        ASSERT_FALSE(saved.isNull());
        ASSERT_EQ(saved.size(), expected.size());
        if (QByteArray(c.formato) == "JPG") {
            // 45 dB of brightness is a typical error of about 1.4 levels, against some 8 levels
            // for the 30 dB allowed over all channels.
            EXPECT_GE(lumaPsnr(saved, expected), 45.0) << "brightness stays close";
            EXPECT_GE(psnr(saved, expected), 30.0) << "chroma at half resolution costs sharp coloured text more";
        } else {
            EXPECT_TRUE(saved == expected) << "pixel-exact copy of the grab";
        }
        // Removed so that the next format's listing holds one file again.
        QFile::remove(file);
    }
}

TEST_F(Capture, EncoderSettingsShowInTheFiles)
{
    auto& f = shownWindow<frmFoto>();
    setFormato(QStringLiteral("PNG"));
    Captura::SaveImage(base(QStringLiteral("P")), f);
    const QByteArray png = bytesOf(base(QStringLiteral("P")) + QStringLiteral(".png"));
    // Guards the fixed offsets below, the highest of which is 25.
    ASSERT_GT(png.size(), 26);
    // The 8 signature bytes and the 4 of the chunk length come before the chunk type. Its data
    // starts at 16 with width and height, 4 bytes each, then the bit depth at 24 and the colour
    // type at 25.
    EXPECT_EQ(png.mid(12, 4), "IHDR");
    EXPECT_EQ(png[25], char(2)) << "RGB, no alpha";
    // Neither a background colour nor a transparency chunk may be present.
    EXPECT_FALSE(png.contains("bKGD"));
    EXPECT_FALSE(png.contains("tRNS"));

    setFormato(QStringLiteral("JPG"));
    Captura::SaveImage(base(QStringLiteral("J")), f);
    const QByteArray jpg = bytesOf(base(QStringLiteral("J")) + QStringLiteral(".jpg"));
    // The segment length 0x0D is 13: its own 2 bytes plus 11 characters of text. The array is
    // given its size of 15 because the zero byte would otherwise end it.
    EXPECT_TRUE(jpg.contains(QByteArray("\xFF\xFE\x00\x0DVericasta 3", 15))) << "comment segment";
    // Start of a baseline frame. Marker 2, length 2, precision 1, height 2, width 2 and component
    // count 1 take 10 bytes, so the three component entries of 3 bytes each begin at offset 10.
    const qsizetype sof = jpg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    // Components: id, sampling HxV, table. Luminance 2x2, both chroma 1x1.
    EXPECT_EQ(jpg.mid(sof + 10, 9), QByteArray("\x01\x22\x00\x02\x11\x01\x03\x11\x01", 9));
    // Quality 98: the first luminance quantiser (16 scaled by 4/100) is 1.
    const qsizetype dqt = jpg.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GT(dqt, 0);
    // Marker, length and the table's precision and number byte fill offsets 0 to 4. In whole
    // numbers the scaling is (16 * 4 + 50) / 100 = 1.
    EXPECT_EQ(jpg[dqt + 5], char(1));
}

TEST_F(Capture, FormatMustMatchExactly)
{
    auto& f = shownWindow<frmFoto>();
    // Other letter case, a longer spelling and a format outside the three are all refused without
    // falling back to BMP.
    for (const char* value : {"png", "Png", "jpg", "JPEG", "bmp", "GIF"}) {
        SCOPED_TRACE(value);
        setFormato(QString::fromLatin1(value));
        Captura::SaveImage(base(QStringLiteral("Viga 1")), f);
        EXPECT_TRUE(imageFiles().isEmpty());
    }
    EXPECT_TRUE(ui.prompts().empty()) << "an unknown format is not reported";

    // A null string takes the key out of the settings file; only this case leads to the default.
    setFormato(QString());
    Captura::SaveImage(base(QStringLiteral("Viga 1")), f);
    EXPECT_EQ(imageFiles(), QStringList{QStringLiteral("Viga 1.~HJ.bmp")}) << "missing setting: BMP";
}

TEST_F(Capture, SecondSaveReplacesTheImageAndTrashesTheOlder)
{
    auto& f = shownWindow<frmFoto>();
    for (const char* formato : {"BMP", "PNG", "JPG"}) {
        SCOPED_TRACE(formato);
        setFormato(QString::fromLatin1(formato));
        // The format is part of the name, so each round counts its own files in the trash and
        // expects exactly one.
        const QString stem = QStringLiteral("Dos ") + QString::fromLatin1(formato);
        const QString file = base(stem) + u'.' + QString::fromLatin1(formato).toLower();

        f.lbNota->setCaption(QStringLiteral("primera"));
        Captura::SaveImage(base(stem), f);
        const QByteArray first = bytesOf(file);
        // Without this, a failed first save would make the later comparisons run against an empty
        // array.
        ASSERT_FALSE(first.isEmpty());
        QFile::setPermissions(file, QFile::ReadOwner);   // an older read-only image goes too

        // A different caption makes the second picture differ in bytes from the first.
        f.lbNota->setCaption(QStringLiteral("segunda, más larga"));
        Captura::SaveImage(base(stem), f);
        const QByteArray second = bytesOf(file);
        EXPECT_NE(second, first);
        // The JPEG is left out since it is never pixel-exact.
        if (QByteArray(formato) != "JPG") {
            EXPECT_TRUE(rgb(QImage(file)) == grabOf(f)) << "the new picture";
        }

        const QStringList inTrash = trashed(stem);
        ASSERT_EQ(inTrash.size(), 1);
        EXPECT_EQ(bytesOf(trashFolder() + u'/' + inTrash[0]), first) << "the older picture";
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(Capture, AnImageThatCannotBeTrashedIsKeptAndReported)
{
    auto& f = shownWindow<frmFoto>();
    const QByteArray old("older picture");
    // A trash folder that cannot be made: a plain file stands in its way.
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    // The temporary QFile closes at the end of the statement and leaves an empty plain file
    // behind.
    QFile(project.filePath(QStringLiteral("bloqueo"))).open(QIODevice::WriteOnly);
    // A path below a plain file cannot be created whatever the permissions, so the trash fails
    // even for a privileged user.
    qputenv("XDG_DATA_HOME", project.filePath(QStringLiteral("bloqueo/xdg")).toUtf8());
    for (const char* formato : {"BMP", "PNG", "JPG"}) {
        SCOPED_TRACE(formato);
        setFormato(QString::fromLatin1(formato));
        const QString target = base(QStringLiteral("Viga 1")) + u'.' + QString::fromLatin1(formato).toLower();
        {
            QFile out(target);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(old);
        }
        // Cleared in each round so that the count of one below belongs to this format alone.
        shown.clear();
        Captura::SaveImage(base(QStringLiteral("Viga 1")), f);
        EXPECT_EQ(bytesOf(target), old) << "never overwritten nor deleted";
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, QStringLiteral("No se pudo enviar a la papelera:\r\n") + target);
    }
    qputenv("XDG_DATA_HOME", savedData);
    // The sort is case-sensitive, which puts the capital V before the small b.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"Viga 1.~HJ.bmp", "Viga 1.~HJ.jpg", "Viga 1.~HJ.png", "bloqueo"}))
        << "no temporary file left";
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Capture, TheActiveWindowIsTakenBeforeTheOneSaved)
{
    auto& saved = Forms::get<frmFoto>();
    saved.show();
    auto& other = shownWindow<frmOtra>();
    // The rest means something only if the second window really has the focus, so the test stops
    // here if it has not.
    ASSERT_EQ(QApplication::activeWindow(), other.window());
    Captura::SaveImage(base(QStringLiteral("Viga 1")), saved);
    EXPECT_TRUE(rgb(QImage(base(QStringLiteral("Viga 1")) + QStringLiteral(".bmp"))) == grabOf(other));

    // With no active window the saved window itself is taken, even hidden.
    other.unload();
    saved.hide();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    Captura::SaveImage(base(QStringLiteral("Viga 2")), saved);
    // A hidden widget can still be grabbed, which is what makes this comparison possible.
    EXPECT_TRUE(rgb(QImage(base(QStringLiteral("Viga 2")) + QStringLiteral(".bmp"))) == grabOf(saved));
}

TEST_F(Capture, ZeroSizeWindowWritesNothing)
{
    auto& f = shownWindow<frmFoto>();
    // Both sides zero, then each one alone: a picture without area is skipped in all three cases,
    // and without a message.
    for (const QSize size : {QSize(0, 0), QSize(200, 0), QSize(0, 80)}) {
        f.window()->setMinimumSize(0, 0);
        f.window()->resize(size);
        QApplication::processEvents();
        // Confirms that the window took the size, since otherwise the save would be of an ordinary
        // window.
        ASSERT_EQ(f.window()->size(), size);
        Captura::SaveImage(base(QStringLiteral("Viga 1")), f);
        EXPECT_TRUE(imageFiles().isEmpty());
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Capture, ACaptureAskedForDuringOneIsIgnored)
{
    auto& f = shownWindow<frmFoto>();
    int inner = 0;
    bool innerSawCapture = false;
    // Queued work that runs while the capture lets events through.
    QTimer::singleShot(0, qApp, [&] {
        ++inner;
        innerSawCapture = Captura::Capturando();
        Captura::SaveImage(base(QStringLiteral("Anidada")), f);
    });
    Captura::SaveImage(base(QStringLiteral("Viga 1")), f);
    // Shows that the queued work did run inside SaveImage; the missing second file would prove
    // nothing otherwise.
    EXPECT_EQ(inner, 1);
    EXPECT_TRUE(innerSawCapture);
    // The mark is cleared once the capture ends, so later captures are not refused.
    EXPECT_FALSE(Captura::Capturando());
    EXPECT_EQ(imageFiles(), QStringList{QStringLiteral("Viga 1.~HJ.bmp")});
}

TEST_F(Capture, WriterFailuresAreShownAndNothingIsLeft)
{
    auto& f = shownWindow<frmFoto>();
    // A name that fits but leaves no room for the writer's temporary name.
    const QString longTitle(242, u'L');
    for (const char* formato : {"BMP", "PNG", "JPG"}) {
        SCOPED_TRACE(formato);
        setFormato(QString::fromLatin1(formato));
        const QString file = base(longTitle) + u'.' + QString::fromLatin1(formato).toLower();
        ui.expectMsgMatching([&](const QString& text) {
            return text.startsWith(QStringLiteral("No se ha podido guardar la imagen\r\n") + file + QStringLiteral("\r\n"));
        });
        Captura::SaveImage(base(longTitle), f);
        // Checked inside the loop, so a missing message is reported under the format that lacked
        // it.
        ui.verify();
    }
    EXPECT_TRUE(imageFiles().isEmpty());
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty()) << "no temporary file left";

    // The JPEG frame cannot say a width above 65535: the encoder refuses,
    // and the older picture stays where it was.
    setFormato(QStringLiteral("JPG"));
    const QString older = base(QStringLiteral("Ancha")) + QStringLiteral(".jpg");
    {
        QFile out(older);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("older picture");
    }
    // One more than 65535, the largest value of the 16-bit width field.
    f.window()->resize(65536, 16);
    QApplication::processEvents();
    ASSERT_EQ(f.window()->width(), 65536);
    ui.expectMsgMatching([&](const QString& text) {
        return text.startsWith(QStringLiteral("No se ha podido guardar la imagen\r\n") + base(QStringLiteral("Ancha"))
                               + QStringLiteral(".jpg\r\n"));
    }).style(48);
    Captura::SaveImage(base(QStringLiteral("Ancha")), f);
    EXPECT_EQ(imageFiles(), QStringList{QStringLiteral("Ancha.~HJ.jpg")});
    EXPECT_EQ(bytesOf(older), "older picture");
    // The encoder's refusal has to come before the older picture is moved, so the trash holds
    // nothing of this name.
    EXPECT_TRUE(trashed(QStringLiteral("Ancha")).isEmpty());
}

// The disk fills up while the picture is written, or a FIFO stands where it
// goes: the older picture (or the FIFO) stays as it was, is not sent to the
// recycle bin, and the message names the file and the reason.
TEST_F(Capture, APictureThatCannotBeWrittenKeepsTheOlderOne)
{
    auto& f = shownWindow<frmFoto>();
    const QByteArray old("older picture");
    const QString fifoStem = QStringLiteral("Tubería");
    for (const char* formato : {"BMP", "PNG", "JPG"}) {
        SCOPED_TRACE(formato);
        setFormato(QString::fromLatin1(formato));
        // The extension varies with the format, so each round has its own target and its own new
        // FIFO.
        const QString extension = u'.' + QString::fromLatin1(formato).toLower();
        const QString target = base(QStringLiteral("Viga 1")) + extension;
        {
            QFile out(target);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(old);
        }
        ui.expectMsgMatching([&](const QString& text) {
            return text.startsWith(QStringLiteral("No se ha podido guardar la imagen\r\n") + target + QStringLiteral("\r\n"))
                && text.contains(QStringLiteral("tamaño máximo"));
        }).style(48);
        {
            // The limit object lives only for this block, around the save. Sixty-four bytes is too
            // little for any of the three formats, as a BMP's headers alone take 54.
            testsupport::FileSizeLimit full(64);
            Captura::SaveImage(base(QStringLiteral("Viga 1")), f);
        }
        ui.verify();
        EXPECT_EQ(bytesOf(target), old);
        EXPECT_TRUE(trashed(QStringLiteral("Viga 1")).isEmpty());

        const QString fifo = base(fifoStem) + extension;
        // encodeName turns the accented name into the bytes the file system uses, as the C call
        // needs.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        ui.expectMsgMatching([&](const QString& text) {
            return text.startsWith(QStringLiteral("No se ha podido guardar la imagen\r\n") + fifo + QStringLiteral("\r\n"))
                && text.endsWith(QStringLiteral("no es un archivo normal"));
        }).style(48);
        Captura::SaveImage(base(fifoStem), f);
        ui.verify();
        struct stat st {};
        // lstat examines the entry without opening it; opening a FIFO to read would wait for a
        // writer.
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_TRUE(trashed(fifoStem).isEmpty());
    }
    // QDir::Files does not list FIFOs, so only the three older pictures are expected although the
    // FIFOs are still there.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"Viga 1.~HJ.bmp", "Viga 1.~HJ.jpg", "Viga 1.~HJ.png"}))
        << "no temporary file left";
    // No message came from the recycle bin, in line with nothing having been sent to it.
    EXPECT_TRUE(shown.empty());
}
