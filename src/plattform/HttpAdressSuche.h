#pragma once

#include "plattform/AdressSuche.h"

#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// The geocoding search over HTTP: GET {basis}/search with the query in a fixed key order, the
// text percent-encoded, "Quorvane/1.0" as user agent and an 8-second limit.
class HttpAdressSuche final : public AdressSuche
{
public:
    static constexpr int zeitlimitMs = 8000;

    explicit HttpAdressSuche(QUrl basis);
    ~HttpAdressSuche() override;
    QFuture<AdressTreffer> suche(const QString &text) override;

    // The request URL for a text; public for its test.
    [[nodiscard]] QUrl adresse(const QString &text) const;
    // Postcode and town of the first hit of an answer body.
    [[nodiscard]] static AdressTreffer lies(const QByteArray &antwort);

private:
    QUrl m_basis;
    std::unique_ptr<QNetworkAccessManager> m_netz;
};
