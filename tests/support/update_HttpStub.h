#pragma once
// A small HTTP server on 127.0.0.1 for the update check's tests. Each path
// gets a scripted reply; a reply may stop half-way ("stall": its first part
// goes out after a quarter of a second) until the test releases it, so that
// progress can be watched and reads cancelled while they are under way.
// Unknown paths get 404.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace update_support {

struct StubReply {
    int status = 200;
    QByteArray body;
    bool withLength = true;   // false: the body ends when the connection closes
    qint64 stallAfter = -1;   // >= 0: send this many body bytes, then wait
    QByteArray location;      // a redirect's target
};

class HttpStub {
public:
    HttpStub();
    ~HttpStub();

    QString base() const;                  // "http://127.0.0.1:<port>"
    QString url(const QString& path) const;
    void serve(const QString& path, StubReply reply);
    // Sends the rest of every stalled reply and closes its connection.
    void release();

    QStringList requested() const { return requested_; }
    int connections() const { return connections_; }
    int stalled() const { return int(stalled_.size()); }

private:
    void onConnection();
    void respond(QTcpSocket* socket, const QString& path);

    QTcpServer server_;
    QHash<QString, StubReply> replies_;
    QStringList requested_;
    QHash<QTcpSocket*, QByteArray> pending_;
    int connections_ = 0;
    struct Stall {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
        bool started = false;    // the first part went out
        bool released = false;
    };
    static void finish(Stall& stall);
    std::vector<std::shared_ptr<Stall>> stalled_;
};

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort();

} // namespace update_support
