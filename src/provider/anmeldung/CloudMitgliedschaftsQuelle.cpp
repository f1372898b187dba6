#include "provider/anmeldung/CloudMitgliedschaftsQuelle.h"

#include "models/firma/FirmenDokument.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> optText(const CloudMap &d, const QString &feld)
{
    return d.value(feld).text();
}

} // namespace

CloudMitgliedschaftsQuelle::CloudMitgliedschaftsQuelle(Dokumente &dokumente)
    : m_dokumente(dokumente)
{}

// Found the way the company document is found for its owner: by the address the licence was
// made for.
QFuture<std::optional<QString>> CloudMitgliedschaftsQuelle::inhaberSchluessel(const QString &email)
{
    return m_dokumente
        .abfragen(Abfrage::auf(sammlungen::firmenLizenzen)
                      .wo(u"kundeEmail"_s, Vergleich::gleich, email)
                      .begrenzt(1))
        .then([](const QList<Dokument> &l) -> std::optional<QString> {
            if (l.isEmpty())
                return std::nullopt;
            return firma::leseFirmenDokument(l.first()).schluessel;
        });
}

QFuture<std::optional<EigenerMitgliedsEintrag>>
CloudMitgliedschaftsQuelle::eigenerEintrag(const QString &email)
{
    return m_dokumente
        .abfragen(Abfrage::auf(sammlungen::mitgliedsEintraege)
                      .wo(u"email"_s, Vergleich::gleich, email)
                      .wo(u"status"_s, Vergleich::in, CloudListe {u"eingeladen"_s, u"aktiv"_s})
                      .begrenzt(1))
        .then([](const QList<Dokument> &l) -> std::optional<EigenerMitgliedsEintrag> {
            if (l.isEmpty())
                return std::nullopt;
            const CloudMap &d = l.first().daten;
            EigenerMitgliedsEintrag e;
            e.id = l.first().id;
            e.email = d.value(u"email"_s).textOder();
            e.status = d.value(u"status"_s).textOder();
            e.lizenzSchluessel = d.value(u"lizenzSchluessel"_s).textOder();
            e.passwortGeaendert = d.value(u"passwortGeaendert"_s).flag();
            e.qualifikation = optText(d, u"qualifikation"_s);
            e.stundensatzId = optText(d, u"stundensatzId"_s);
            e.vorname = optText(d, u"vorname"_s);
            e.nachname = optText(d, u"nachname"_s);
            e.rolle = optText(d, u"rolle"_s);
            return e;
        });
}

QFuture<std::optional<QString>> CloudMitgliedschaftsQuelle::branche(const QString &lizenzSchluessel)
{
    return m_dokumente.lies(sammlungen::firmenLizenzen + u'/' + lizenzSchluessel)
        .then([](const Dokument &d) -> std::optional<QString> {
            if (!d.existiert)
                return std::nullopt;
            return d.daten.value(u"branche"_s).textOder();
        });
}

QFuture<void> CloudMitgliedschaftsQuelle::aktivieren(const QString &eintragId)
{
    return m_dokumente.aktualisiere(
        sammlungen::mitgliedsEintraege + u'/' + eintragId,
        {{u"status"_s, u"aktiv"_s}, {u"aktiviertAm"_s, CloudWert::serverZeit()}});
}

QFuture<void> CloudMitgliedschaftsQuelle::passwortGeaendertVermerken(const QString &email)
{
    Dokumente *dokumente = &m_dokumente;
    return m_dokumente
        .abfragen(Abfrage::auf(sammlungen::mitgliedsEintraege)
                      .wo(u"email"_s, Vergleich::gleich, email)
                      .begrenzt(1))
        .then([dokumente](const QList<Dokument> &l) {
            if (l.isEmpty())
                return QtFuture::makeReadyFuture();
            return dokumente->aktualisiere(l.first().pfad, {{u"passwortGeaendert"_s, true}});
        })
        .unwrap();
}
