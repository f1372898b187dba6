#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/HoererRegister.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <variant>

class HeimAnmeldung;
class HeimArbeiter;

// Documents of the cloud home. Listeners are answered again after every write of this process
// and whenever another process has written (the database's data version changed).
class HeimDokumente final : public QObject, public Dokumente
{
public:
    HeimDokumente(HeimArbeiter &arbeiter, const HeimAnmeldung &anmeldung);
    ~HeimDokumente() override;

    QFuture<Dokument> lies(const QString &pfad, Quelle quelle) override;
    using Dokumente::lies;
    QFuture<QList<Dokument>> abfragen(const Abfrage &abfrage) override;
    QFuture<QList<DokumentText>> abfragenText(const Abfrage &abfrage) override;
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

    // Answers the listeners again: every one after an own write (`erzwingen`), otherwise only
    // when another process has written since the last look.
    void abgleichen(bool erzwingen);

private:
    using Hoerer = HoererRegister::Hoerer;
    using Antwort = HoererRegister::Antwort;
    struct Runde
    {
        bool geaendert = false;
        std::map<qint64, Antwort> antworten;
    };

    QFuture<void> schreibeVorgaenge(const QList<Schreibvorgang> &vorgaenge);
    void verteile(const Runde &runde);
    void taktFehler(const CloudFehler &fehler);

    HeimArbeiter &m_arbeiter;
    const HeimAnmeldung &m_anmeldung;
    std::shared_ptr<HoererRegister> m_register;
    bool m_laeuft = false;
    bool m_nochmal = false;
    bool m_nochmalErzwingen = false;
};
