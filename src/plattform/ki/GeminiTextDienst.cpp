#include "plattform/ki/GeminiTextDienst.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool erlaubteAdresse(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https"_s)
        return true;
    // a local stand-in of the service
    const QHostAddress host(url.host());
    return url.scheme() == u"http"_s && (url.host() == u"localhost"_s || host.isLoopback());
}

} // namespace

GeminiTextDienst::GeminiTextDienst(QNetworkAccessManager &netz,
                                   QString basisAdresse,
                                   QString schluessel,
                                   int fristMs,
                                   QObject *parent)
    : QObject(parent)
    , m_netz(netz)
    , m_basis(std::move(basisAdresse))
    , m_schluessel(std::move(schluessel))
    , m_fristMs(fristMs)
{}

bool GeminiTextDienst::verfuegbar() const
{
    return !m_schluessel.isEmpty() && erlaubteAdresse(QUrl(m_basis, QUrl::StrictMode));
}

QFuture<KiTextAntwort> GeminiTextDienst::sende(const QByteArray &koerper)
{
    if (!verfuegbar()) {
        KiTextAntwort a;
        a.netzFehler = u"Der Dienst ist nicht eingerichtet."_s;
        return QtFuture::makeReadyFuture(a);
    }
    QUrl url(m_basis + QString::fromLatin1(pfad), QUrl::StrictMode);
    QUrlQuery abfrage;
    abfrage.addQueryItem(u"key"_s, QString::fromLatin1(QUrl::toPercentEncoding(m_schluessel)));
    url.setQuery(abfrage);
    QNetworkRequest anfrage(url);
    anfrage.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    anfrage.setTransferTimeout(m_fristMs);
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);

    auto versprechen = std::make_shared<QPromise<KiTextAntwort>>();
    versprechen->start();
    QNetworkReply *antwort = m_netz.post(anfrage, koerper);
    connect(antwort, &QNetworkReply::finished, this, [antwort, versprechen] {
        antwort->deleteLater();
        KiTextAntwort a;
        a.status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.koerper = antwort->readAll();
        if (a.status == 0) {
            switch (antwort->error()) {
            case QNetworkReply::HostNotFoundError:
            case QNetworkReply::ConnectionRefusedError:
            case QNetworkReply::NetworkSessionFailedError:
            case QNetworkReply::TemporaryNetworkFailureError:
                a.keinNetz = true;
                break;
            case QNetworkReply::OperationCanceledError:
            case QNetworkReply::TimeoutError:
                a.netzFehler = u"Zeitüberschreitung – keine Antwort des Dienstes"_s;
                break;
            default:
                // the error string of Qt names the address, and with it the key
                a.netzFehler = u"Netzwerkfehler %1"_s.arg(static_cast<int>(antwort->error()));
                break;
            }
        }
        versprechen->addResult(a);
        versprechen->finish();
    });
    return versprechen->future();
}
