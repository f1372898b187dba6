#include "plattform/QtHttpPruefer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace httpprueftest {

// Runs events until `fertig` holds or `ms` have passed.
template <typename P> bool warteBis(P fertig, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fertig();
}

// A loopback server that answers by method and path: "/405" refuses HEAD and serves GET,
// "/still" never answers, "/weiter" redirects to "/401".
class Probeserver
{
public:
    Probeserver()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { antworte(s); });
        });
    }
    [[nodiscard]] QUrl url(const QString &pfad) const
    {
        return QUrl(u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(pfad));
    }
    QList<QByteArray> zeilen;

private:
    void antworte(QTcpSocket *s)
    {
        const QByteArray anfrage = s->readAll();
        const QByteArray zeile = anfrage.left(anfrage.indexOf("\r\n"));
        zeilen << anfrage;
        const bool head = zeile.startsWith("HEAD ");
        QByteArray status = "200 OK";
        QByteArray extra;
        if (zeile.contains(" /still "))
            return;
        if (zeile.contains(" /405 ") && head)
            status = "405 Method Not Allowed";
        else if (zeile.contains(" /401 "))
            status = "401 Unauthorized", extra = "WWW-Authenticate: Basic realm=\"shop\"\r\n";
        else if (zeile.contains(" /500 "))
            status = "500 Internal Server Error";
        else if (zeile.contains(" /weiter "))
            status = "302 Found", extra = "Location: /401\r\n";
        const QByteArray koerper = head ? QByteArray() : QByteArray("hallo");
        s->write("HTTP/1.1 " + status + "\r\n" + extra
                 + "Content-Length: 5\r\nConnection: close\r\n\r\n" + koerper);
        s->disconnectFromHost();
    }
    QTcpServer m_server;
};

std::optional<HttpPruefer::Antwort> frage(HttpPruefer &p, const QUrl &url, HttpPruefer::Methode m)
{
    QObject kontext;
    std::optional<HttpPruefer::Antwort> a;
    p.frage(url, m, &kontext, [&](const HttpPruefer::Antwort &x) { a = x; });
    (void)warteBis([&] { return a.has_value(); }, 5000);
    return a;
}

} // namespace httpprueftest

using httpprueftest::frage;
using httpprueftest::Probeserver;

namespace {

// Statuses come back as they are, a silent server as a time-out, a closed port as a network
// failure; no login is ever sent, also when the server asks for one.
TEST(QtHttpPruefer, StatusZeitueberschreitungUndNetzwerk)
{
    Probeserver server;
    QtHttpPruefer pruefer(300);
    using M = HttpPruefer::Methode;
    using F = HttpPruefer::Antwort::Fehler;
    struct Fall
    {
        QString pfad;
        M methode;
        int status;
        F fehler;
    };
    const Fall faelle[] = {{u"/405"_s, M::head, 405, F::keiner},
                           {u"/405"_s, M::get, 200, F::keiner},
                           {u"/401"_s, M::get, 401, F::keiner},
                           {u"/500"_s, M::head, 500, F::keiner},
                           {u"/weiter"_s, M::get, 401, F::keiner},
                           {u"/still"_s, M::get, 0, F::zeitueberschreitung}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        const auto a = frage(pruefer, server.url(f.pfad), f.methode);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->status, f.status);
        EXPECT_EQ(a->fehler, f.fehler);
    }
    for (const QByteArray &z : std::as_const(server.zeilen))
        EXPECT_FALSE(z.toLower().contains("authorization:")) << z.toStdString();

    QTcpServer zu;
    ASSERT_TRUE(zu.listen(QHostAddress::LocalHost));
    const quint16 port = zu.serverPort();
    zu.close();
    const auto a = frage(pruefer, QUrl(u"http://127.0.0.1:%1/"_s.arg(port)), M::head);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->fehler, F::netzwerk);
    EXPECT_FALSE(a->fehlerText.isEmpty());
}

// An answer for a context that is gone is dropped.
TEST(QtHttpPruefer, NichtsNachDemKontext)
{
    Probeserver server;
    QtHttpPruefer pruefer(300);
    bool gemeldet = false;
    {
        QObject kontext;
        pruefer.frage(server.url(u"/still"_s), HttpPruefer::Methode::get, &kontext, [&](auto) {
            gemeldet = true;
        });
    }
    (void)httpprueftest::warteBis([] { return false; }, 500);
    EXPECT_FALSE(gemeldet);
}

} // namespace
