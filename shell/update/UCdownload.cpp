#include "shell/update/UCdownload.h"

#include "platform/forms/ErrorTrap.h"
#include "shell/update/UpdateAddress.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace shell {

struct UCdownload::Read {
    quint64 id = 0;
    QString url;
    qint64 maxBytes = 0;
    QPointer<QNetworkReply> reply;   // null for an address that was refused
    qint64 received = 0;
    qint64 total = 0;
};

namespace {

void discard(QNetworkReply* reply)
{
    if (!reply)
        return;
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

bool completed(QNetworkReply& reply)
{
    if (reply.error() != QNetworkReply::NoError)
        return false;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.isValid() ? status.toInt() : 200;
    return code >= 200 && code < 300;
}

} // namespace

UCdownload::UCdownload() : context_(std::make_unique<QObject>()) {}

UCdownload::~UCdownload()
{
    // The face may be gone already: cancel without touching it.
    for (const auto& r : reads_)
        discard(r->reply);
}

QWidget* UCdownload::makeWidget(QWidget* parent)
{
    auto* face = new QLabel(parent);
    face->setFixedSize(64, 64);
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    face->setHidden(true);
    return face;
}

void UCdownload::setVisible(bool) { Control::setVisible(false); }

void UCdownload::unloading() { cancelAll(); }

UCdownload::Read* UCdownload::find(quint64 id) const
{
    for (const auto& r : reads_)
        if (r->id == id)
            return r.get();
    return nullptr;
}

QStringList UCdownload::CurrentDownloads() const
{
    QStringList out;
    for (const auto& r : reads_)
        out << r->url;
    return out;
}

void UCdownload::Download(const QString& xurl, qint64 maxBytes)
{
    CancelDownload(xurl);
    auto read = std::make_unique<Read>();
    read->id = nextId_++;
    read->url = xurl;
    read->maxBytes = maxBytes;
    const quint64 id = read->id;
    reads_.push_back(std::move(read));
    updateFace();

    if (!isAllowedAddress(xurl)) {
        // Never requested: it ends as a failed read, as events do, later.
        QTimer::singleShot(0, context_.get(), [this, id] {
            if (Read* r = find(id))
                end(id, AsyncProperty{r->url, {}, 0, 0, 0});
        });
        return;
    }

    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        if (loopbackHttpAllowedForTests())
            manager_->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest request{QUrl(xurl)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    find(id)->reply = reply;

    QObject::connect(reply, &QNetworkReply::redirected, context_.get(), [this, id, reply](const QUrl& target) {
        if (isAllowedAddress(reply->url().resolved(target).toString()))
            emit reply->redirectAllowed();
        else
            reply->abort();   // ends the read through finished()
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, context_.get(),
                     [this, id](qint64 received, qint64 total) { progressed(id, received, total); });
    QObject::connect(reply, &QNetworkReply::finished, context_.get(), [this, id] { finished(id); });
}

void UCdownload::CancelDownload(const QString& xurl)
{
    const auto it = std::find_if(reads_.begin(), reads_.end(), [&](const auto& r) { return r->url == xurl; });
    if (it == reads_.end())
        return;
    discard((*it)->reply);
    reads_.erase(it);
    updateFace();
}

void UCdownload::cancelAll()
{
    while (!reads_.empty())
        CancelDownload(reads_.front()->url);
}

void UCdownload::progressed(quint64 id, qint64 received, qint64 total)
{
    Read* r = find(id);
    if (!r)
        return;
    r->received = received;
    // Qt reports the data received as expected at the very end when the
    // server gave no length; the expected size stays unknown then.
    const bool announced = r->reply && r->reply->header(QNetworkRequest::ContentLengthHeader).isValid();
    r->total = announced && total > 0 ? total : 0;
    if (r->maxBytes > 0 && (received > r->maxBytes || r->total > r->maxBytes)) {
        QNetworkReply* reply = r->reply;
        r->reply = nullptr;
        discard(reply);
        end(id, AsyncProperty{r->url, {}, 0, r->received, r->total});
        return;
    }
    const float percent = r->total >= 1 ? float(double(r->received) / double(r->total) * 100.0) : 0.0f;
    const AsyncProperty record{r->url, {}, 0, r->received, r->total};
    const ProgressHandler handler = progress_;
    if (handler)
        fromUser([&] { platform::RunHandler(routineName(QStringLiteral("DownloadProgress")), [&] { handler(record, percent); }); });
}

void UCdownload::finished(quint64 id)
{
    Read* r = find(id);
    if (!r || !r->reply)
        return;
    QNetworkReply& reply = *r->reply;
    AsyncProperty record{r->url, {}, 0, r->received, r->total};
    if (completed(reply)) {
        record.Value = reply.readAll();
        record.BytesRead = record.Value.size();
        if (r->maxBytes <= 0 || record.Value.size() <= r->maxBytes)
            record.StatusCode = AsyncCompleto;
        else
            record.Value.clear();
    }
    end(id, record);
}

void UCdownload::end(quint64 id, const AsyncProperty& record)
{
    // The handler sees the read still listed; it may unload the window,
    // which cancels every read, so look the read up again afterwards.
    const CompleteHandler handler = complete_;
    if (handler)
        fromUser([&] { platform::RunHandler(routineName(QStringLiteral("DownloadComplete")), [&] { handler(record); }); });
    drop(id);
}

void UCdownload::drop(quint64 id)
{
    const auto it = std::find_if(reads_.begin(), reads_.end(), [&](const auto& r) { return r->id == id; });
    if (it == reads_.end())
        return;
    if ((*it)->reply) {
        (*it)->reply->disconnect();
        (*it)->reply->deleteLater();
    }
    reads_.erase(it);
    updateFace();
}

void UCdownload::updateFace()
{
    if (auto* face = qobject_cast<QLabel*>(widget()))
        face->setText(QString::number(reads_.size()));
}

} // namespace shell
