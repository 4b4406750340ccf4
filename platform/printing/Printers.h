#pragma once
// The system's printers and the program's current printer: the device that
// printing goes to. The current printer starts as the system's default and
// changes only when the user picks another one; it is not stored.
//
// Tests install their own printer source (printers of their choice, output
// to a PDF file), since build machines have no printers.
#include <QString>

#include <vector>

class QPrinter;

namespace platform {

struct InstalledPrinter {
    QString deviceName;
    // Where the printer is reached; the system gives no port, so its
    // location stands for it (may be empty).
    QString port;
};

class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // The installed printers, in the order the system gives them.
    virtual std::vector<InstalledPrinter> printers() const = 0;
    // The system's default printer; "" when there is none.
    virtual QString defaultPrinter() const = 0;
    // Points `printer` at the device of that name.
    virtual void prepare(QPrinter& printer, const QString& deviceName) const = 0;
};

// Installs `source` (nullptr: back to the system's printers); returns the
// previous one. Installing forgets the printer chosen so far.
PrinterSource* installPrinterSource(PrinterSource* source);

std::vector<InstalledPrinter> installedPrinters();

// The chosen printer, or the default one until a printer is chosen; "" when
// the system has no printer.
QString currentPrinter();
void setCurrentPrinter(const QString& deviceName);
// The current printer's port ("" when unknown or without printer).
QString currentPrinterPort();

// Points `printer` at the current printer; false (and `printer` untouched)
// when there is no printer to print on.
bool prepareCurrentPrinter(QPrinter& printer);

} // namespace platform
