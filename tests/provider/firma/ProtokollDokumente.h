#pragma once

#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/heim/CloudHeim.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

// The company layer's documents in a real cloud home on a temporary folder, seen through a
// recording front: every call is written to `protokoll()` ("lies nutzer_firmen/U1",
// "abfrage gruppe:mitglieder email==a@b.de", ...) and answered by the home's document store
// with the server's rights, since these tests are about the stores, not the access rules.
// Answers come at once, or, while `anhalten` is set, only when `freigeben()` is called; a call
// fails when `stoerung` returns an error for its protocol line.
class ProtokollDokumente final : public Dokumente
{
public:
    ProtokollDokumente();
    ~ProtokollDokumente() override;

    // Writes and reads the home directly, past the protocol.
    void lege(const QString &pfad, const CloudMap &daten);
    [[nodiscard]] std::optional<CloudMap> daten(const QString &pfad);
    [[nodiscard]] const QStringList &protokoll() const { return m_protokoll; }
    void protokollLeeren() { m_protokoll.clear(); }
    // the paths of every batch written, in the batch's order
    [[nodiscard]] const QList<QStringList> &stapel() const { return m_stapel; }

    bool anhalten = false;
    // Answers every held call, in the order they were made.
    void freigeben();
    std::function<std::optional<CloudFehler>(const QString &zeile)> stoerung;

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
    void schreibeImHeim(const QList<Schreibvorgang> &vorgaenge);

    QTemporaryDir m_ordner;
    TestUhr m_uhr;
    CloudHeim m_heim;
    QStringList m_protokoll;
    QList<QStringList> m_stapel;
    QList<std::function<void()>> m_wartend;
};
