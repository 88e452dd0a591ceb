// A loopback HTTP server for the browser tests: each path answers with its
// page; a held page sends only its first part and keeps the connection open,
// so that the browser is left with a half-loaded document.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class LocalServer : public QObject {
public:
    struct Page {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray extraHeaders;  // whole header lines, each ending in CR LF
        bool held = false;
    };

    LocalServer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, &LocalServer::accept);
    }
    ~LocalServer() override {
        for (const QPointer<QTcpSocket>& socket : held_)
            if (socket) socket->abort();
    }

    void setPage(const QByteArray& path, Page page) { pages_.insert(path, std::move(page)); }
    QUrl url(const QByteArray& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) + QString::fromLatin1(path));
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QTcpSocket* socket) {
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n")) return;
        const QByteArray path = request_.split(' ').value(1);
        request_.clear();
        auto found = pages_.constFind(path);
        if (found == pages_.constEnd()) {
            socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: " + found->contentType + "\r\n" + found->extraHeaders + "\r\n");
        socket->write(found->body);
        if (found->held) {
            held_.append(socket);
            return;
        }
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, Page> pages_;
    QByteArray request_;
    QList<QPointer<QTcpSocket>> held_;
};
