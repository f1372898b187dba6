#include "provider/firma/FirmenDokumentStore.h"

#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"

using namespace Qt::StringLiterals;

namespace {

const QString firmenDokumentTag = u"FirmenDokument"_s;

} // namespace

FirmenDokumentStore::FirmenDokumentStore(Anmeldung &anmeldung,
                                         Dokumente &dokumente,
                                         Einstellungen &einstellungen,
                                         Uhr &uhr,
                                         QObject *parent)
    : QObject(parent)
{
    EmailGebundenerWert<FirmenDokument>::Optionen o;
    o.speicherSchluessel = u"firma_firmen_dokument"_s;
    o.tag = firmenDokumentTag;
    o.suche = [this, &dokumente](const QString &email, auto gefunden, auto gescheitert) {
        suche(dokumente, this, email, std::move(gefunden), std::move(gescheitert));
    };
    o.merken = [](const FirmenDokument &d) { return json::schreibe(d); };
    o.erinnern = [](const json::Json &j) -> std::optional<FirmenDokument> {
        Warnungen w;
        return json::leseNachsichtig<FirmenDokument>(j, w);
    };
    o.geaendert = [this] { emit geaendert(); };
    m_wert = std::make_unique<EmailGebundenerWert<FirmenDokument>>(
        this, anmeldung, einstellungen, uhr, std::move(o));
}

FirmenDokumentStore::~FirmenDokumentStore() = default;

const std::optional<FirmenDokument> &FirmenDokumentStore::dokument() const
{
    return m_wert->wert();
}

void FirmenDokumentStore::neuLaden()
{
    m_wert->neuLaden();
}

void FirmenDokumentStore::suche(Dokumente &dokumente,
                                QObject *kontext,
                                const QString &email,
                                std::function<void(const std::optional<FirmenDokument> &)> gefunden,
                                std::function<void(const QString &)> gescheitert)
{
    const Abfrage alsKunde = Abfrage::auf(sammlungen::firmenLizenzen)
                                 .wo(u"kundeEmail"_s, Vergleich::gleich, email)
                                 .begrenzt(1);
    fortsetzung::frage(
        kontext,
        firmenDokumentTag,
        [&dokumente, alsKunde] { return dokumente.abfragen(alsKunde); },
        [&dokumente, kontext, email, gefunden, gescheitert](const QList<Dokument> &treffer) {
            if (!treffer.isEmpty()) {
                gefunden(firma::leseFirmenDokument(treffer.first()));
                return;
            }
            const Abfrage alsMitglied =
                Abfrage::auf(sammlungen::mitgliedsEintraege)
                    .wo(u"email"_s, Vergleich::gleich, email)
                    .wo(u"status"_s, Vergleich::in, CloudListe {u"eingeladen"_s, u"aktiv"_s})
                    .begrenzt(1);
            fortsetzung::frage(
                kontext,
                firmenDokumentTag,
                [&dokumente, alsMitglied] { return dokumente.abfragen(alsMitglied); },
                [&dokumente, kontext, gefunden, gescheitert](const QList<Dokument> &eintraege) {
                    const QString schluessel = eintraege.isEmpty()
                        ? QString()
                        : eintraege.first().daten.value(u"lizenzSchluessel"_s).textOder();
                    if (!firma::istDokumentId(schluessel)) {
                        gefunden(std::nullopt);
                        return;
                    }
                    fortsetzung::frage(
                        kontext,
                        firmenDokumentTag,
                        [&dokumente, schluessel] {
                            return dokumente.lies(sammlungen::firmenLizenzen + u'/' + schluessel);
                        },
                        [gefunden](const Dokument &d) {
                            if (d.existiert)
                                gefunden(firma::leseFirmenDokument(d));
                            else
                                gefunden(std::nullopt);
                        },
                        gescheitert);
                },
                gescheitert);
        },
        gescheitert);
}
