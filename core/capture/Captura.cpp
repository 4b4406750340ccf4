#include "core/capture/Captura.h"

#include "core/Messages.h"
#include "core/Shell.h"
#include "core/capture/Capture.h"
#include "core/elementfiles/ElementOps.h"
#include "imaging/bmp/SaveBMP.h"
#include "imaging/io/AtomicFile.h"
#include "imaging/jpeg/cJpeg.h"
#include "imaging/png/SavePNG.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"

#include <QFile>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace core::Captura {
namespace {

bool busy = false;

struct BusyFlag {
    BusyFlag() { busy = true; }
    ~BusyFlag() { busy = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
};

void report(const QString& file, const QString& why)
{
    platform::MsgBox(Msg(MsgImagenNoGuardada) + QStringLiteral("\r\n") + file + QStringLiteral("\r\n") + why,
                     platform::MsgStyle::Exclamation);
}

std::string localName(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Sends an older image of that name (any case) to the recycle bin. False
// when it is still there; EnviaPapelera has told the user so.
bool makeRoom(const QString& file)
{
    if (!platform::pathExists(file))
        return true;
    EnviaPapelera(file);
    return !platform::pathExists(file);
}

using Bytes = std::vector<std::uint8_t>;

Bytes encodeBmp(const imaging::PixelBuffer& pic) { return imaging::encodeBMP(pic); }

Bytes encodePng(const imaging::PixelBuffer& pic)
{
    imaging::cSavePNG png;
    png.HasTrans = false;
    png.HasbkgdColor = false;
    png.HasAlpha = false;
    return png.encode(pic);
}

Bytes encodeJpg(const imaging::PixelBuffer& pic)
{
    imaging::cSaveJpeg jpg;
    jpg.Quality(98);
    jpg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    jpg.Comment("Vericasta 3");
    if (jpg.SampleHDC(pic, pic.width, pic.height, 0, 0) != imaging::cJpeg::kSampled)
        throw std::runtime_error("no memory to sample the picture");
    return jpg.Encode();
}

// The new picture is written in full beside the target first; only then
// does an older one go to the recycle bin and the new one take its place.
// Any failure leaves the older picture where it was.
void putInPlace(const Bytes& bytes, const QString& file)
{
    imaging::io::AtomicFile out(localName(file));
    if (!out.create() || !out.write(bytes) || !out.finish()) {
        report(file, platform::writeError(out, file).description);
        return;
    }
    if (!makeRoom(file))
        return;
    if (!out.commit())
        report(file, platform::writeError(out, file).description);
}

void saveAs(const imaging::PixelBuffer& pic, const QString& Fname)
{
    // Exact comparison: "png" or "Png" writes nothing.
    const QString formato = platform::readSetting(platform::setting::CapturaPantallasFormato);
    Bytes (*encode)(const imaging::PixelBuffer&) = nullptr;
    QString extension;
    if (formato == u"BMP") {
        encode = encodeBmp;
        extension = QStringLiteral(".bmp");
    } else if (formato == u"PNG") {
        encode = encodePng;
        extension = QStringLiteral(".png");
    } else if (formato == u"JPG") {
        encode = encodeJpg;
        extension = QStringLiteral(".jpg");
    } else {
        return;
    }
    // An existing case-variant of the name is the one replaced.
    const QString file = platform::resolvePath(Fname + extension);
    Bytes bytes;
    try {
        bytes = encode(pic);
    } catch (const imaging::JpegError& e) {
        report(file, QStringLiteral("JPEG %1: %2").arg(e.number()).arg(QString::fromStdString(e.what())));
        return;
    } catch (const std::exception& e) {
        report(file, QString::fromLocal8Bit(e.what()));
        return;
    }
    putInPlace(bytes, file);
}

} // namespace

void SaveImage(const QString& Fname, platform::Form& fr)
{
    if (busy)
        return;
    BusyFlag flag;
    try {
        // Repaints and other queued work first, so the picture is current.
        Capture::YieldWithoutInput(50);
        const imaging::PixelBuffer pic = Capture::CapturaVentanaActiva(fr.isLoaded() ? fr.window() : nullptr);
        Capture::YieldWithoutInput(100);
        if (pic.empty())
            return;
        saveAs(pic, Fname);
    } catch (const std::exception& e) {
        report(Fname, QString::fromLocal8Bit(e.what()));
    }
}

bool Capturando() { return busy; }

} // namespace core::Captura

namespace core {

void InstalaCaptura() { SetCaptureHook(&Captura::SaveImage); }

} // namespace core
