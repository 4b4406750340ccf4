#include "core/capture/Captura.h"

#include "core/Messages.h"
#include "core/Shell.h"
#include "core/capture/Capture.h"
#include "imaging/bmp/SaveBMP.h"
#include "imaging/jpeg/cJpeg.h"
#include "imaging/png/SavePNG.h"
#include "platform/RunError.h"
#include "platform/files/FileNames.h"
#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"

#include <QFile>

#include <exception>
#include <string>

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

QString reason(const imaging::WriteResult& result)
{
    return QString::fromStdString(result.message.empty() ? result.detail : result.message);
}

// The name to write: an older image (any case) goes to the recycle bin
// first. Empty when it could not go there (EnviaPapelera has said so).
QString makeRoom(const QString& file)
{
    const QString existing = platform::resolvePath(file);
    if (platform::pathExists(existing)) {
        EnviaPapelera(existing);
        if (platform::pathExists(existing))
            return {};
    }
    return platform::resolvePath(file);
}

void writeBmp(const imaging::PixelBuffer& pic, const QString& file)
{
    const imaging::WriteResult result = imaging::SaveBMP(pic, localName(file));
    if (!result.ok())
        report(file, reason(result));
}

void writePng(const imaging::PixelBuffer& pic, const QString& file)
{
    imaging::cSavePNG png;
    png.HasTrans = false;
    png.HasbkgdColor = false;
    png.HasAlpha = false;
    png.EnviaPapelera = [](const std::string& name) { EnviaPapelera(QFile::decodeName(name.c_str())); };
    const imaging::WriteResult result = png.SavePNGinFile(pic, localName(file));
    if (!result.ok())
        report(file, reason(result));
}

void writeJpg(const imaging::PixelBuffer& pic, const QString& file)
{
    imaging::cSaveJpeg jpg;
    jpg.Quality(98);
    jpg.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    jpg.Comment("Vericasta 3");
    if (jpg.SampleHDC(pic, pic.width, pic.height, 0, 0) != imaging::cJpeg::kSampled) {
        report(file, QStringLiteral("no memory to sample the picture"));
        return;
    }
    if (jpg.SaveFile(localName(file)) != imaging::cJpeg::kWritten)
        report(file, QStringLiteral("the file exists or could not be written"));
}

void saveAs(const imaging::PixelBuffer& pic, const QString& Fname)
{
    // Exact comparison: "png" or "Png" writes nothing.
    const QString formato = platform::readSetting(platform::setting::CapturaPantallasFormato);
    void (*writer)(const imaging::PixelBuffer&, const QString&) = nullptr;
    QString extension;
    if (formato == u"BMP") {
        writer = writeBmp;
        extension = QStringLiteral(".bmp");
    } else if (formato == u"PNG") {
        writer = writePng;
        extension = QStringLiteral(".png");
    } else if (formato == u"JPG") {
        writer = writeJpg;
        extension = QStringLiteral(".jpg");
    } else {
        return;
    }
    const QString file = makeRoom(Fname + extension);
    if (file.isEmpty())
        return;
    try {
        writer(pic, file);
    } catch (const imaging::JpegError& e) {
        report(file, QStringLiteral("JPEG %1: %2").arg(e.number()).arg(QString::fromStdString(e.what())));
    } catch (const platform::RunError& e) {
        report(file, QStringLiteral("%1: %2").arg(e.number).arg(e.description));
    } catch (const std::exception& e) {
        report(file, QString::fromLocal8Bit(e.what()));
    }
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
