#pragma once

#include "plattform/ki/KiTextDienst.h"

#include <QObject>
#include <QString>

#include <utility>

class QNetworkAccessManager;

// The text service through the Gemini API. The key travels in the `key` query the service asks
// for, so the address is never written to a log; it is sent only over https (plain http only
// to this machine, for tests against a local stand-in). Every call ends after 60 seconds at
// the latest.
class GeminiTextDienst : public QObject, public KiTextDienst
{
public:
    static constexpr int standardFristMs = 60000;
    static constexpr auto pfad = "/v1beta/models/gemini-2.5-flash:generateContent";

    GeminiTextDienst(QNetworkAccessManager &netz,
                     QString basisAdresse,
                     QString schluessel,
                     int fristMs = standardFristMs,
                     QObject *parent = nullptr);

    // The key arrives from the secret store after start; until then the service is unavailable.
    void setzeSchluessel(QString schluessel) { m_schluessel = std::move(schluessel); }

    [[nodiscard]] bool verfuegbar() const override;
    [[nodiscard]] QFuture<KiTextAntwort> sende(const QByteArray &koerper) override;

private:
    QNetworkAccessManager &m_netz;
    QString m_basis;
    QString m_schluessel;
    int m_fristMs;
};
