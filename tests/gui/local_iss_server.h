#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

#include <string>
#include <utility>
#include <vector>

namespace pelorix::testing {

// A web server on 127.0.0.1 that answers each request from a table of hand-written answers,
// chosen by the first text the request's address contains.
class LocalIssServer : public QTcpServer {
public:
    struct Answer {
        std::string addressHas;
        int status = 200;
        std::string body;
        const char* contentType = "application/json";
        bool silent = false;       // never answers
        bool sayLength = true;     // with a Content-Length header
        std::string location = {}; // a redirect's Location header
        int trickleMs = 0;         // the body sent a few bytes at a time, this often
    };
    // How many bytes each trickle sends.
    int trickleBytes = 16;

    LocalIssServer() {
        // Port 0 lets the system choose a free port; address() reads back whichever port was
        // chosen.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
        });
    }

    std::vector<Answer> answers;
    std::vector<std::string> asked;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(serverPort()); }

private:
    void read(QTcpSocket* s) {
        // A request can come in several pieces, so bytes are collected per socket until the blank
        // line that ends the header.
        QByteArray& request = requests_[s];
        request += s->readAll();
        if (!request.contains("\r\n\r\n")) return;
        // The target is the second space-separated word of the request line, such as the path
        // after GET.
        const QByteArray target = request.split(' ').value(1);
        asked.push_back(target.toStdString());
        // The first match in table order wins, so a shorter or broader text placed earlier takes
        // the request.
        for (const Answer& a : answers)
            if (target.toStdString().find(a.addressHas) != std::string::npos) return reply(s, a);
        reply(s, {"", 404, "Not Found", "text/plain"});
    }

    void reply(QTcpSocket* s, const Answer& a) {
        // A silent answer writes nothing and leaves the socket open.
        if (a.silent) return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) +
                          " Answer\r\nContent-Type: " + a.contentType + "\r\nConnection: close\r\n";
        if (a.sayLength)
            head += "Content-Length: " + QByteArray::number(qsizetype(a.body.size())) + "\r\n";
        if (!a.location.empty())
            head += "Location: " + QByteArray::fromStdString(a.location) + "\r\n";
        if (a.trickleMs == 0) {
            s->write(head + "\r\n" + QByteArray::fromStdString(a.body));
            s->disconnectFromHost();
            return;
        }
        s->write(head + "\r\n");
        // The timer is the socket's child, so it is deleted with the socket.
        auto* timer = new QTimer(s);
        // The counter is shared, so every call of the copied lambda adds to the same count of sent
        // bytes.
        auto sent = std::make_shared<std::size_t>(0);
        connect(timer, &QTimer::timeout, s, [this, s, timer, sent, body = a.body] {
            const std::size_t n =
                std::min<std::size_t>(std::size_t(trickleBytes), body.size() - *sent);
            s->write(body.data() + *sent, qint64(n));
            *sent += n;
            if (*sent == body.size()) {
                timer->stop();
                s->disconnectFromHost();
            }
        });
        timer->start(a.trickleMs);
    }

    // The request bytes gathered so far for each socket.
    std::map<QTcpSocket*, QByteArray> requests_;
};

} // namespace pelorix::testing
