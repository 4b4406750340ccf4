#include "core/capture/Capture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstring>

namespace core::Capture {

QWidget* VentanaActiva(QWidget* fallback)
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return fallback ? fallback->window() : nullptr;
}

imaging::PixelBuffer CapturaVentanaActiva(QWidget* fallback)
{
    QPointer<QWidget> window = VentanaActiva(fallback);
    YieldWithoutInput(1);
    return CapturaVentana(window.data());
}

imaging::PixelBuffer CapturaVentana(QWidget* window)
{
    if (!window || window->width() <= 0 || window->height() <= 0)
        return {};
    return ToPixelBuffer(window->grab().toImage());
}

imaging::PixelBuffer ToPixelBuffer(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    imaging::PixelBuffer out(rgba.width(), rgba.height());
    const std::size_t rowBytes = std::size_t(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(out.pixel(0, y), rgba.constScanLine(y), rowBytes);
    return out;
}

void YieldWithoutInput(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace core::Capture
