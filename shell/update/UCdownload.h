#pragma once
// The invisible downloader of a window: type name "UCdownload". It reads
// addresses in the background, keeps the list of reads under way (one per
// address) and reports each read's progress and its end as events on the
// user-interface thread.
//
//   Ctl<shell::UCdownload> UCdownload1{this, "UCdownload1"};
//   create(UCdownload1);
//   UCdownload1->onDownloadProgress([this](const AsyncProperty& p, float percent) { ... });
//   UCdownload1->onDownloadComplete([this](const AsyncProperty& p) { ... });
//   UCdownload1->Download(address);
//
// Only addresses that isAllowedAddress() accepts are requested, redirects
// included; any other read ends as a failed read without touching the
// network, and so does one whose data pass the read's size limit. Every
// read still under way is cancelled when the window unloads: no end report
// reaches a closed window. The control never raises an error to its caller.
#include "platform/forms/Control.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QObject;

namespace shell {

// The record of a read, as the events hand it on.
struct AsyncProperty {
    QString PropertyName;   // the address the read was started with
    QByteArray Value;       // the data; only when the read completed
    int StatusCode = 0;     // AsyncCompleto when the read completed
    qint64 BytesRead = 0;
    qint64 BytesMax = 0;    // 0 when the server did not say
};

inline constexpr int AsyncCompleto = 6;

class UCdownload : public platform::Control {
public:
    using ProgressHandler = std::function<void(const AsyncProperty& read, float percent)>;
    using CompleteHandler = std::function<void(const AsyncProperty& read)>;

    UCdownload();
    ~UCdownload() override;

    QString typeName() const override { return QStringLiteral("UCdownload"); }

    // Starts reading `xurl` (from the server, never from a cache); a read of
    // the same address under way is cancelled first. `maxBytes` > 0 fails
    // the read as soon as more data are announced or received.
    void Download(const QString& xurl, qint64 maxBytes = 0);
    // Cancels the read of `xurl`: no further event comes from it.
    void CancelDownload(const QString& xurl);
    // The addresses being read, in the order they were started.
    QStringList CurrentDownloads() const;

    void onDownloadProgress(ProgressHandler h) { progress_ = std::move(h); }
    void onDownloadComplete(CompleteHandler h) { complete_ = std::move(h); }

    // The control is never shown.
    void setVisible(bool on) override;
    bool visible() const override { return false; }

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void unloading() override;

private:
    struct Read;
    Read* find(quint64 id) const;
    void progressed(quint64 id, qint64 received, qint64 total);
    void finished(quint64 id);
    void end(quint64 id, const AsyncProperty& record);
    void drop(quint64 id);
    void cancelAll();
    void updateFace();

    std::unique_ptr<QObject> context_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::vector<std::unique_ptr<Read>> reads_;
    quint64 nextId_ = 1;
    ProgressHandler progress_;
    CompleteHandler complete_;
};

} // namespace shell
