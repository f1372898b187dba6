#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>

// An in-memory document store for the company layer's tests: documents by path, equality,
// "in" and range filters, ordering, limits and collection groups. Every call is written to
// `protokoll()` ("lies nutzer_firmen/U1", "abfrage gruppe:mitglieder email==a@b.de", ...).
// Answers come at once, or, while `anhalten` is set, only when `freigeben()` is called; a call
// fails when `stoerung` returns an error for its protocol line.
class FakeDokumente final : public Dokumente
{
public:
    void lege(const QString &pfad, const CloudMap &daten);
    [[nodiscard]] std::optional<CloudMap> daten(const QString &pfad) const;
    [[nodiscard]] const QStringList &protokoll() const { return m_protokoll; }
    void protokollLeeren() { m_protokoll.clear(); }

    bool anhalten = false;
    // Answers every held call, in the order they were made.
    void freigeben();
    std::function<std::optional<CloudFehler>(const QString &zeile)> stoerung;
    // What a server time transform writes.
    Zeitstempel serverZeit {1'767'225'600'000'000};

    QFuture<Dokument> lies(const QString &pfad, Quelle quelle) override;
    QFuture<QList<Dokument>> abfragen(const Abfrage &abfrage) override;
    QFuture<qint64> zaehle(const Abfrage &abfrage) override;
    QFuture<void> setze(const QString &pfad, const CloudMap &daten, Schreibart art) override;
    QFuture<void> aktualisiere(const QString &pfad, const CloudMap &felder) override;
    QFuture<void> loesche(const QString &pfad) override;
    QFuture<void> schreibe(const SchreibStapel &stapel) override;
    QFuture<void> fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit) override;
    std::unique_ptr<Beobachtung> beobachte(const QString &pfad,
                                           QObject *kontext,
                                           DokumentAntwort antwort,
                                           FehlerAntwort fehler) override;
    std::unique_ptr<Beobachtung> beobachte(const Abfrage &abfrage,
                                           QObject *kontext,
                                           AbfrageAntwort antwort,
                                           FehlerAntwort fehler) override;
    std::unique_ptr<Beobachtung> beobachteSynchron(QObject *kontext,
                                                   std::function<void()> imTakt,
                                                   FehlerAntwort fehler) override;

    [[nodiscard]] static QString beschreibe(const Abfrage &abfrage);

private:
    template <typename T> QFuture<T> antworte(const QString &zeile, std::function<T()> berechne);
    [[nodiscard]] QList<Dokument> treffer(const Abfrage &abfrage) const;
    [[nodiscard]] CloudMap angewendet(CloudMap alt, const CloudMap &felder) const;

    QMap<QString, CloudMap> m_dokumente;
    QStringList m_protokoll;
    QList<std::function<void()>> m_wartend;
};
