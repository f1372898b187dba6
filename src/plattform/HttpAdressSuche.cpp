#include "plattform/HttpAdressSuche.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

HttpAdressSuche::HttpAdressSuche(QUrl basis)
    : m_basis(std::move(basis))
    , m_netz(std::make_unique<QNetworkAccessManager>())
{}

HttpAdressSuche::~HttpAdressSuche() = default;

QUrl HttpAdressSuche::adresse(const QString &text) const
{
    QUrl url = m_basis;
    url.setPath(url.path().remove(QRegularExpression(u"/+$"_s)) + u"/search"_s);
    // Built by hand: the service expects exactly this key order; the text is encoded, so no
    // input can add parameters.
    const QString abfrage = u"format=json&addressdetails=1&limit=1&countrycodes=de,at,ch&q="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(text));
    url.setQuery(abfrage, QUrl::StrictMode);
    return url;
}

AdressTreffer HttpAdressSuche::lies(const QByteArray &antwort)
{
    const QJsonDocument doc = QJsonDocument::fromJson(antwort);
    if (!doc.isArray() || doc.array().isEmpty())
        return {};
    const QJsonObject adresse = doc.array().first().toObject().value(u"address"_s).toObject();
    AdressTreffer t;
    t.plz = adresse.value(u"postcode"_s).toString().trimmed();
    for (const QString &schluessel :
         {u"city"_s, u"town"_s, u"village"_s, u"municipality"_s, u"county"_s}) {
        if (adresse.contains(schluessel)) {
            t.ort = adresse.value(schluessel).toString().trimmed();
            break;
        }
    }
    return t;
}

QFuture<AdressTreffer> HttpAdressSuche::suche(const QString &text)
{
    QNetworkRequest anfrage(adresse(text));
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, u"Quorvane/1.0"_s);
    anfrage.setTransferTimeout(zeitlimitMs);
    QNetworkReply *antwort = m_netz->get(anfrage);
    auto versprechen = std::make_shared<QPromise<AdressTreffer>>();
    versprechen->start();
    QObject::connect(antwort, &QNetworkReply::finished, antwort, [antwort, versprechen] {
        const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        AdressTreffer t;
        if (antwort->error() == QNetworkReply::NoError && status == 200)
            t = lies(antwort->readAll());
        versprechen->addResult(t);
        versprechen->finish();
        antwort->deleteLater();
    });
    return versprechen->future();
}
