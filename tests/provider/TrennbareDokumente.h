#pragma once

#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

// The real backend behind a switch: while `getrennt`, every call fails as an unreachable
// cloud does, so a device works offline on its own file. While `aufhalten`, a document written
// stays on the way, as on a slow connection, until `gibFrei` sends it.
class TrennbareDokumente final : public Dokumente
{
public:
    explicit TrennbareDokumente(Dokumente &echt)
        : m_echt(echt)
    {}
    bool getrennt = false;
    bool aufhalten = false;

    // Sends the writes held so far; their answers come as the cloud's, in what it returns.
    QList<QFuture<void>> gibFrei()
    {
        for (const auto &weg : std::exchange(m_aufgehalten, {})) {
            weg->start();
            weg->finish();
        }
        return std::exchange(m_unterwegs, {});
    }

    QFuture<Dokument> lies(const QString &pfad, Quelle quelle) override
    {
        return getrennt ? fehlt<Dokument>() : m_echt.lies(pfad, quelle);
    }
    QFuture<QList<Dokument>> abfragen(const Abfrage &abfrage) override
    {
        return getrennt ? fehlt<QList<Dokument>>() : m_echt.abfragen(abfrage);
    }
    QFuture<QList<DokumentText>> abfragenText(const Abfrage &abfrage) override
    {
        return getrennt ? fehlt<QList<DokumentText>>() : m_echt.abfragenText(abfrage);
    }
    QFuture<qint64> zaehle(const Abfrage &abfrage) override
    {
        return getrennt ? fehlt<qint64>() : m_echt.zaehle(abfrage);
    }
    QFuture<void> setze(const QString &pfad, const CloudMap &daten, Schreibart art) override
    {
        if (getrennt)
            return fehlt<void>();
        if (!aufhalten)
            return m_echt.setze(pfad, daten, art);
        QFuture<void> antwort =
            spaeter<void>([this, pfad, daten, art] { return m_echt.setze(pfad, daten, art); });
        m_unterwegs << antwort;
        return antwort;
    }
    QFuture<void> aktualisiere(const QString &pfad, const CloudMap &felder) override
    {
        return getrennt ? fehlt<void>() : m_echt.aktualisiere(pfad, felder);
    }
    QFuture<void> loesche(const QString &pfad) override
    {
        return getrennt ? fehlt<void>() : m_echt.loesche(pfad);
    }
    QFuture<void> schreibe(const SchreibStapel &stapel) override
    {
        return getrennt ? fehlt<void>() : m_echt.schreibe(stapel);
    }
    QFuture<void> fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit) override
    {
        return getrennt ? fehlt<void>() : m_echt.fuehreTransaktionAus(std::move(arbeit));
    }
    std::unique_ptr<Beobachtung> beobachte(const QString &pfad,
                                           QObject *kontext,
                                           DokumentAntwort antwort,
                                           FehlerAntwort fehler) override
    {
        return m_echt.beobachte(pfad, kontext, std::move(antwort), std::move(fehler));
    }
    std::unique_ptr<Beobachtung> beobachte(const Abfrage &abfrage,
                                           QObject *kontext,
                                           AbfrageAntwort antwort,
                                           FehlerAntwort fehler) override
    {
        return m_echt.beobachte(abfrage, kontext, std::move(antwort), std::move(fehler));
    }
    std::unique_ptr<Beobachtung>
    beobachteSynchron(QObject *kontext, std::function<void()> imTakt, FehlerAntwort fehler) override
    {
        return m_echt.beobachteSynchron(kontext, std::move(imTakt), std::move(fehler));
    }

private:
    template <typename T> QFuture<T> spaeter(std::function<QFuture<T>()> senden)
    {
        auto weg = std::make_shared<QPromise<void>>();
        m_aufgehalten << weg;
        return fortsetzung::wennFertig(weg->future(), &m_kontext, [senden] { return senden(); })
            .unwrap();
    }
    template <typename T> static QFuture<T> fehlt()
    {
        return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(
            CloudFehler(QStringLiteral("unavailable"), QStringLiteral("offline"))));
    }
    Dokumente &m_echt;
    QObject m_kontext;
    QList<std::shared_ptr<QPromise<void>>> m_aufgehalten;
    QList<QFuture<void>> m_unterwegs;
};
