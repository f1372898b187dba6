#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/RegisterDokumente.h"

#include <map>

class HeimAnmeldung;
class HeimArbeiter;

// Documents of the cloud home. Listeners are answered again after every write of this process
// and whenever another process has written (the database's data version changed).
class HeimDokumente final : public RegisterDokumente
{
public:
    HeimDokumente(HeimArbeiter &arbeiter, const HeimAnmeldung &anmeldung);
    ~HeimDokumente() override;

    QFuture<Dokument> lies(const QString &pfad, Quelle quelle) override;
    using Dokumente::lies;
    QFuture<QList<Dokument>> abfragen(const Abfrage &abfrage) override;
    QFuture<QList<DokumentText>> abfragenText(const Abfrage &abfrage) override;
    QFuture<qint64> zaehle(const Abfrage &abfrage) override;
    QFuture<void> fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit) override;

    // Answers the listeners again: every one after an own write (`erzwingen`), otherwise only
    // when another process has written since the last look.
    void abgleichen(bool erzwingen);

private:
    struct Runde
    {
        bool geaendert = false;
        std::map<qint64, Antwort> antworten;
    };

    QFuture<void> schreibeVorgaenge(const QList<Schreibvorgang> &vorgaenge) override;
    void hoererGemeldet() override { abgleichen(true); }
    void verteile(const Runde &runde);
    void taktFehler(const CloudFehler &fehler);

    HeimArbeiter &m_arbeiter;
    const HeimAnmeldung &m_anmeldung;
    bool m_laeuft = false;
    bool m_nochmal = false;
    bool m_nochmalErzwingen = false;
};
