#include "platform/printing/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {
namespace {

class SystemPrinters : public PrinterSource {
public:
    std::vector<InstalledPrinter> printers() const override
    {
        std::vector<InstalledPrinter> out;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            out.push_back({info.printerName(), info.location()});
        return out;
    }
    QString defaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }
    void prepare(QPrinter& printer, const QString& deviceName) const override
    {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(deviceName);
    }
};

PrinterSource*& installed()
{
    static PrinterSource* source = nullptr;
    return source;
}

const PrinterSource& source()
{
    static SystemPrinters system;
    return installed() ? *installed() : system;
}

// Empty until the user chooses a printer.
QString& chosen()
{
    static QString name;
    return name;
}

} // namespace

PrinterSource* installPrinterSource(PrinterSource* s)
{
    PrinterSource* previous = installed();
    installed() = s;
    chosen().clear();
    return previous;
}

std::vector<InstalledPrinter> installedPrinters() { return source().printers(); }

QString currentPrinter()
{
    return chosen().isEmpty() ? source().defaultPrinter() : chosen();
}

void setCurrentPrinter(const QString& deviceName) { chosen() = deviceName; }

QString currentPrinterPort()
{
    const QString name = currentPrinter();
    if (name.isEmpty())
        return {};
    for (const InstalledPrinter& p : source().printers())
        if (p.deviceName == name)
            return p.port;
    return {};
}

bool prepareCurrentPrinter(QPrinter& printer)
{
    const QString name = currentPrinter();
    if (name.isEmpty())
        return false;
    source().prepare(printer, name);
    return true;
}

} // namespace platform
