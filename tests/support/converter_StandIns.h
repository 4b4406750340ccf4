#pragma once
// Stand-ins for the converter: a main window that records what the run does
// to it, and windows that list the project's listing fragments of their code
// and "save" an element by rewriting its data file with a new first line.
#include "platform/files/FileNames.h"
#include "platform/forms/DoEvents.h"
#include "shell/converter/ConversionRun.h"
#include "support/files_Bytes.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>

namespace converter_support {

using testsupport::readBytes;
using testsupport::writeBytes;

// Marks a file as written by the stand-in windows (the tab layout's tag).
inline const QByteArray kNew = "Vericasta 3\t3.50\r\n";

class HostStandIn : public shell::ConversionHost {
public:
    explicit HostStandIn(QString folder) : folder_(std::move(folder)) {}
    QString folder() override { return folder_; }
    void setBusy(bool busy) override
    {
        busy_ = busy;
        log << (busy ? QStringLiteral("busy") : QStringLiteral("free"));
    }
    void setStatus(const QString& text) override { status << text; }
    void reread() override { log << QStringLiteral("reread"); }
    bool busy() const { return busy_; }

    QStringList log;
    QStringList status;

private:
    QString folder_;
    bool busy_ = false;
};

class WindowsStandIn;

class DriverStandIn : public shell::ElementDriver {
public:
    DriverStandIn(WindowsStandIn& owner, QString folder, QString code);
    int count() override;
    QString title(int index) override { return titles_.value(index); }
    shell::StepResult convert(int index) override;
    void close() override;

private:
    WindowsStandIn& owner_;
    QString folder_;
    QString code_;
    QStringList titles_;
    bool loaded_ = false;
};

class WindowsStandIn : public shell::ConversionWindows {
public:
    WindowsStandIn(QString folder, QSet<QString> codes) : folder_(std::move(folder)), codes_(std::move(codes)) {}

    std::optional<shell::StepResult> buildingData() override
    {
        log << QStringLiteral("CE");
        if (!codes_.contains(QStringLiteral("CE")))
            return std::nullopt;
        // A pass scripted to fail writes nothing and says why; one scripted
        // to convert writes DATOS.~CE and says what it could not write.
        shell::StepResult outcome{true, {}, {}, {}};
        if (!datosFailures.empty()) {
            outcome = datosFailures.front();
            datosFailures.pop_front();
            if (!outcome.converted)
                return outcome;
        }
        writeBytes(QDir(folder_).filePath(QStringLiteral("DATOS.~CE")), datos);
        return outcome;
    }
    std::optional<shell::StepResult> actions() override
    {
        log << QStringLiteral("CK");
        if (!codes_.contains(QStringLiteral("CK")))
            return std::nullopt;
        writeBytes(QDir(folder_).filePath(QStringLiteral("Acciones.~CK")), kNew);
        return shell::StepResult{true, {}, {}, {}};
    }
    std::unique_ptr<shell::ElementDriver> element(const shell::FilaConversion& row) override
    {
        const QString code = QString::fromLatin1(row.codigo);
        if (!codes_.contains(code)) {
            log << code + QStringLiteral(" unavailable");
            return nullptr;
        }
        return std::make_unique<DriverStandIn>(*this, folder_, code);
    }

    QStringList log;
    // What the building-data window writes.
    QByteArray datos = kNew;
    // Outcomes of the next building-data passes (a converted one: the pass
    // writes DATOS.~CE, and names the files in its `unwritten`); once used
    // up, every pass writes.
    std::deque<shell::StepResult> datosFailures;
    // Titles whose save fails, with the reason.
    QMap<QString, QString> failingSaves;
    // Called inside each element's conversion (the host's state then).
    std::function<void()> whileConverting;

private:
    QString folder_;
    QSet<QString> codes_;
};

inline DriverStandIn::DriverStandIn(WindowsStandIn& owner, QString folder, QString code)
    : owner_(owner), folder_(std::move(folder)), code_(std::move(code))
{
}

inline int DriverStandIn::count()
{
    if (!loaded_) {
        loaded_ = true;
        owner_.log << code_ + QStringLiteral(" load");
        for (const QString& name : platform::listFolder(folder_, QDir::Files, QStringLiteral(".l") + code_))
            titles_ << name.left(name.size() - 4);
    }
    return int(titles_.size());
}

inline shell::StepResult DriverStandIn::convert(int index)
{
    const QString title = titles_.value(index);
    platform::DoEvents();
    if (owner_.whileConverting)
        owner_.whileConverting();
    const QString path = platform::resolvePath(QDir(folder_).filePath(title + QStringLiteral(".~") + code_));
    const QByteArray old = readBytes(path);
    // A data file that is missing, or that is not in the old layout this
    // window knows, is not loaded completely: nothing is saved.
    if (old.isEmpty() || old.startsWith("\"BAD\"")) {
        owner_.log << code_ + u' ' + title + QStringLiteral(" skipped");
        return {};
    }
    if (owner_.failingSaves.contains(title)) {
        owner_.log << code_ + u' ' + title + QStringLiteral(" failed");
        return shell::NotWritten(path, owner_.failingSaves.value(title));
    }
    writeBytes(path, kNew);
    owner_.log << code_ + u' ' + title;
    return {true, {}, {}, {}};
}

inline void DriverStandIn::close() { owner_.log << code_ + QStringLiteral(" close"); }

} // namespace converter_support
