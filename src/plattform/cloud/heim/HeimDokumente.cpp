#include "plattform/cloud/heim/HeimDokumente.h"

#include "plattform/Fortsetzung.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/HeimAnmeldung.h"
#include "plattform/cloud/heim/HeimArbeiter.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

HeimDokumente::HeimDokumente(HeimArbeiter &arbeiter, const HeimAnmeldung &anmeldung)
    : m_arbeiter(arbeiter)
    , m_anmeldung(anmeldung)
{}

HeimDokumente::~HeimDokumente() = default;

QFuture<Dokument> HeimDokumente::lies(const QString &pfad, Quelle)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return m_arbeiter.imHeim(
        [wer, pfad, jetzt](HeimArbeitsplatz &p) { return p.dokumente.lies(wer, pfad, jetzt); });
}

QFuture<QList<Dokument>> HeimDokumente::abfragen(const Abfrage &abfrage)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return m_arbeiter.imHeim([wer, abfrage, jetzt](HeimArbeitsplatz &p) {
        return p.dokumente.abfragen(wer, abfrage, jetzt);
    });
}

QFuture<QList<DokumentText>> HeimDokumente::abfragenText(const Abfrage &abfrage)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return m_arbeiter.imHeim([wer, abfrage, jetzt](HeimArbeitsplatz &p) {
        return p.dokumente.abfragenText(wer, abfrage, jetzt);
    });
}

QFuture<qint64> HeimDokumente::zaehle(const Abfrage &abfrage)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return m_arbeiter.imHeim([wer, abfrage, jetzt](HeimArbeitsplatz &p) {
        return qint64(p.dokumente.abfragen(wer, abfrage, jetzt).size());
    });
}

QFuture<void> HeimDokumente::schreibeVorgaenge(const QList<Schreibvorgang> &vorgaenge)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(m_arbeiter.imHeim([wer, vorgaenge, jetzt](HeimArbeitsplatz &p) {
        p.dokumente.schreibe(wer, vorgaenge, jetzt);
    }),
                                   this,
                                   [this] { abgleichen(true); });
}

QFuture<void> HeimDokumente::fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(
        m_arbeiter.imHeim([wer, arbeit = std::move(arbeit), jetzt](HeimArbeitsplatz &p) {
            p.dokumente.transaktion(wer, arbeit, jetzt);
        }),
        this,
        [this] { abgleichen(true); });
}

void HeimDokumente::abgleichen(bool erzwingen)
{
    if (m_laeuft) {
        m_nochmal = true;
        m_nochmalErzwingen = m_nochmalErzwingen || erzwingen;
        return;
    }
    struct Frage
    {
        qint64 id;
        std::optional<QString> pfad;
        Abfrage abfrage;
    };
    QList<Frage> fragen;
    for (const auto &[id, h] : hoererRegister().hoerer())
        fragen.append({id, h.pfad, h.abfrage});
    m_laeuft = true;
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    fortsetzung::wennFertig(m_arbeiter.imHeim([fragen, wer, jetzt, erzwingen](HeimArbeitsplatz &p) {
        Runde runde;
        const qint64 version = p.dokumente.datenVersion();
        runde.geaendert = erzwingen || version != p.gesehenVersion;
        p.gesehenVersion = version;
        if (!runde.geaendert)
            return runde;
        for (const auto &f : fragen) {
            try {
                if (f.pfad)
                    runde.antworten.emplace(
                        f.id, QList<Dokument> {p.dokumente.lies(wer, *f.pfad, jetzt)});
                else
                    runde.antworten.emplace(f.id, p.dokumente.abfragen(wer, f.abfrage, jetzt));
            } catch (...) {
                runde.antworten.emplace(f.id, alsCloudFehler(std::current_exception()));
            }
        }
        return runde;
    }),
                            this,
                            [this](QFuture<Runde> f) {
                                m_laeuft = false;
                                try {
                                    verteile(f.result());
                                } catch (...) {
                                    taktFehler(alsCloudFehler(std::current_exception()));
                                }
                                if (m_nochmal) {
                                    const bool erzwingen = m_nochmalErzwingen;
                                    m_nochmal = false;
                                    m_nochmalErzwingen = false;
                                    abgleichen(erzwingen);
                                }
                            });
}

void HeimDokumente::verteile(const Runde &runde)
{
    for (const auto &[id, antwort] : runde.antworten)
        hoererRegister().beantworte(id, antwort);
    hoererRegister().takt();
}

void HeimDokumente::taktFehler(const CloudFehler &fehler)
{
    hoererRegister().taktFehler(fehler);
}
