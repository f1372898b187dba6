#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// A small HTTP/1.1 server on the loopback interface for tests of network clients: it answers
// every request through `antwort` and records what was asked, bodies included.
class LoopbackHttp : public QTcpServer
{
public:
    struct Anfrage
    {
        QByteArray pfad;
        QHash<QByteArray, QByteArray> kopf;
        QByteArray methode;
        QByteArray koerper;
    };
    struct Antwort
    {
        int status = 200;
        QByteArray koerper;
        QByteArray typ = "application/json";
        // never answer, for time-outs
        bool schweigen = false;
        // answer this much later, for answers that overtake each other
        int verzoegerungMs = 0;
    };

    explicit LoopbackHttp(std::function<Antwort(const Anfrage &)> antwort)
        : m_antwort(std::move(antwort))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                annehmen(s);
        });
    }

    [[nodiscard]] QString basis() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
    }
    [[nodiscard]] const QList<Anfrage> &anfragen() const { return m_anfragen; }

private:
    void annehmen(QTcpSocket *s)
    {
        s->setParent(this);
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            QByteArray &puffer = m_puffer[s];
            puffer += s->readAll();
            qsizetype ende;
            while ((ende = puffer.indexOf("\r\n\r\n")) >= 0) {
                const QList<QByteArray> zeilen = puffer.left(ende).split('\n');
                Anfrage a;
                const QList<QByteArray> erste = zeilen.value(0).trimmed().split(' ');
                a.methode = erste.value(0);
                a.pfad = erste.value(1);
                for (qsizetype i = 1; i < zeilen.size(); ++i) {
                    const qsizetype p = zeilen[i].indexOf(':');
                    if (p > 0)
                        a.kopf.insert(zeilen[i].left(p).trimmed().toLower(),
                                      zeilen[i].mid(p + 1).trimmed());
                }
                const qsizetype laenge = a.kopf.value("content-length", "0").toLongLong();
                // wait for the whole body
                if (puffer.size() < ende + 4 + laenge)
                    return;
                a.koerper = puffer.mid(ende + 4, laenge);
                puffer.remove(0, ende + 4 + laenge);
                m_anfragen.append(a);
                const Antwort antwort = m_antwort(a);
                if (antwort.schweigen)
                    continue;
                QByteArray text = "HTTP/1.1 " + QByteArray::number(antwort.status) + " X\r\n";
                text += "Content-Type: " + antwort.typ + "\r\n";
                text += "Content-Length: " + QByteArray::number(antwort.koerper.size()) + "\r\n";
                text += "\r\n" + antwort.koerper;
                if (antwort.verzoegerungMs > 0)
                    QTimer::singleShot(antwort.verzoegerungMs, s, [s, text] { s->write(text); });
                else
                    s->write(text);
            }
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    std::function<Antwort(const Anfrage &)> m_antwort;
    QList<Anfrage> m_anfragen;
    QHash<QTcpSocket *, QByteArray> m_puffer;
};
