#include "plattform/QtHttpPruefer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

QtHttpPruefer::QtHttpPruefer(int grenzeMs)
    : m_grenzeMs(grenzeMs)
    , m_netz(std::make_unique<QNetworkAccessManager>())
{
    // a test must not send a login the user gave another program, nor keep one
    m_netz->setCookieJar(nullptr);
    m_netz->setCache(nullptr);
}

QtHttpPruefer::~QtHttpPruefer() = default;

void QtHttpPruefer::frage(const QUrl &adresse, Methode methode, QObject *kontext, Rueckruf fertig)
{
    // a login written into the address stays with the user: with none connected to
    // authenticationRequired and no reuse, a server asking for one gets its 401 back
    QUrl ohneLogin = adresse;
    ohneLogin.setUserInfo({});
    QNetworkRequest anfrage(ohneLogin);
    anfrage.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *antwort =
        methode == Methode::head ? m_netz->head(anfrage) : m_netz->get(anfrage);
    // the body is dropped as it comes: only the status counts
    QObject::connect(
        antwort, &QNetworkReply::readyRead, antwort, [antwort] { (void)antwort->readAll(); });
    auto abgelaufen = std::make_shared<bool>(false);
    auto *uhr = new QTimer(antwort);
    uhr->setSingleShot(true);
    QObject::connect(uhr, &QTimer::timeout, antwort, [antwort, abgelaufen] {
        *abgelaufen = true;
        antwort->abort();
    });
    uhr->start(m_grenzeMs);
    QPointer<QObject> ziel(kontext);
    // a server that sends its status line has answered, whatever its body does after it
    const auto melde =
        [antwort, abgelaufen, ziel, fertig, erledigt = std::make_shared<bool>(false)] {
            if (*erledigt)
                return;
            Antwort a;
            const QVariant status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            const int code = status.toInt();
            // a redirect is followed; the status of its target is the answer
            if (code >= 300 && code < 400 && !antwort->isFinished())
                return;
            if (*abgelaufen) {
                a.fehler = Antwort::Fehler::zeitueberschreitung;
            } else if (status.isValid()) {
                a.status = code;
            } else if (antwort->error() == QNetworkReply::NoError) {
                return;
            } else {
                // Qt numbers the connection failures below 100
                a.fehler =
                    antwort->error() < 100 ? Antwort::Fehler::netzwerk : Antwort::Fehler::sonstiger;
                a.fehlerText = antwort->errorString();
            }
            *erledigt = true;
            if (!antwort->isFinished())
                antwort->abort();
            antwort->deleteLater();
            if (ziel)
                QMetaObject::invokeMethod(
                    ziel, [fertig, a] { fertig(a); }, Qt::QueuedConnection);
        };
    QObject::connect(antwort, &QNetworkReply::metaDataChanged, antwort, melde);
    QObject::connect(antwort, &QNetworkReply::finished, antwort, melde);
}
