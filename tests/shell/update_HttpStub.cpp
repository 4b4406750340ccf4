/*
 * Runs a small HTTP server on the loopback address that answers a request from a table of replies
 * keyed by path. Bytes gather per connection until the request's headers are complete, then the
 * reply is written and the connection closed. A reply can also stall: its first part goes out
 * after a delay and the rest waits for release(). It all runs on Qt events, so nothing is served
 * while the caller keeps the event loop from turning.
 */
#include "support/update_HttpStub.h"

#include <QHostAddress>
#include <QTimer>

namespace update_support {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

HttpStub::HttpStub()
{
    // Port 0 lets the system pick a free port; base() reads back which one it was.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { onConnection(); });
}

HttpStub::~HttpStub()
{
    for (const auto& stall : stalled_)
        if (stall->socket)
            stall->socket->abort();
}

QString HttpStub::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

QString HttpStub::url(const QString& path) const { return base() + path; }

void HttpStub::serve(const QString& path, StubReply reply) { replies_.insert(path, std::move(reply)); }

void HttpStub::onConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The key is the socket's address in memory, which a later socket may reuse, so its
        // leftover bytes must go with it.
        QObject::connect(socket, &QObject::destroyed, &server_, [this, socket] { pending_.remove(socket); });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray& pending = pending_[socket];
            pending += socket->readAll();
            // A request can arrive in pieces; the blank line marks the end of its headers.
            if (!pending.contains("\r\n\r\n"))
                return;
            // "GET /a.bin HTTP/1.1" splits into three words, and the second is the path. A line of
            // fewer than two words gives an empty path.
            const QList<QByteArray> first = pending.left(pending.indexOf("\r\n")).split(' ');
            pending.clear();
            respond(socket, first.size() >= 2 ? QString::fromLatin1(first[1]) : QString());
        });
    }
}

void HttpStub::respond(QTcpSocket* socket, const QString& path)
{
    requested_ << path;
    StubReply reply;
    const auto it = replies_.constFind(path);
    if (it != replies_.constEnd())
        reply = *it;
    else
        reply = StubReply{404, "<html><body>Not found</body></html>", true, -1, {}};

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    // Without this header the client learns where the body ends only from the connection closing,
    // and cannot know the total beforehand.
    if (reply.withLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // With 4000 bytes and stallAfter 1000, 1000 go with the headers and 3000 are held. A negative
    // value, or one not below the body's size, sends everything at once.
    if (reply.stallAfter >= 0 && reply.stallAfter < reply.body.size()) {
        // Qt reports progress at most every 100 ms from the request's start:
        // data sent at once would arrive inside that window unreported.
        auto stall = std::make_shared<Stall>();
        stall->socket = socket;
        stall->rest = reply.body.mid(reply.stallAfter);
        QTimer::singleShot(250, socket, [stall, first = head + reply.body.left(reply.stallAfter)] {
            stall->socket->write(first);
            stall->started = true;
            if (stall->released)
                finish(*stall);
        });
        stalled_.push_back(stall);
        return;
    }
    socket->write(head);
    socket->write(reply.body);
    socket->disconnectFromHost();
}

void HttpStub::finish(Stall& stall)
{
    if (!stall.socket)
        return;
    stall.socket->write(stall.rest);
    stall.socket->disconnectFromHost();
}

void HttpStub::release()
{
    // The list is emptied first, so a second call finishes nothing twice. A stall whose first part
    // has not gone out is only marked, and its timer sends the rest after that part.
    for (const auto& stall : std::exchange(stalled_, {})) {
        stall->released = true;
        if (stall->started)
            finish(*stall);
    }
}

// Binds a free port just to learn its number, then closes it, so that a connection to it is
// refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace update_support
