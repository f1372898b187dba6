#include "logik/projektseiten/BaumAnsicht.h"

#include "kern/Ergebnis.h"
#include "kern/Zahl.h"
#include "kern/json/Json.h"
#include "models/elemente/AkzentflaecheInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projektseiten {

namespace {

QString anzahl(qsizetype n, const QString &eins, const QString &mehrere)
{
    return QString::number(n) + u' ' + (n == 1 ? eins : mehrere);
}

} // namespace

QString grundstueckUntertitel(const GrundstueckModel &grundstueck)
{
    return QString::number(grundstueck.gebaeude.size()) + u" Gebäude"_s;
}

QString gebaeudeUntertitel(const GebaeudeModel &gebaeude)
{
    const QString etagen = anzahl(gebaeude.etagen.size(), u"Etage"_s, u"Etagen"_s);
    if (!gebaeude.nutzungstyp)
        return etagen;
    return gebaeudeNutzungstypBezeichnung(*gebaeude.nutzungstyp) + u"  ·  "_s + etagen;
}

QList<RaumModel> gelisteteRaeume(const EtageModel &etage)
{
    QList<RaumModel> raeume;
    for (const RaumModel &r : etage.raeume)
        if (!r.schnellErfasst)
            raeume.append(r);
    return raeume;
}

QString etageUntertitel(const EtageModel &etage)
{
    // counted, not listed: every floor of a large project's tree asks
    const auto gelistet = std::count_if(etage.raeume.cbegin(),
                                        etage.raeume.cend(),
                                        [](const RaumModel &r) { return !r.schnellErfasst; });
    return zahl::anzeige(etage.deckenhoehe, 1) + u" m  ·  "_s
        + anzahl(gelistet, u"Raum"_s, u"Räume"_s);
}

QSet<QString> baumStartOffen(const ProjektModel &projekt, qsizetype raeumeOffenBis)
{
    qsizetype raeume = 0;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                raeume += e.raeume.size();
    QSet<QString> offen;
    for (const GrundstueckModel &g : projekt.grundstuecke) {
        if (!g.gebaeude.isEmpty())
            offen.insert(g.id);
        for (const GebaeudeModel &b : g.gebaeude) {
            if (!b.etagen.isEmpty())
                offen.insert(b.id);
            for (const EtageModel &e : b.etagen)
                if (!e.raeume.isEmpty() && raeume <= raeumeOffenBis)
                    offen.insert(e.id);
        }
    }
    return offen;
}

QList<SchnellerfassterRaum> schnellerfassteRaeume(const ProjektModel &projekt)
{
    QList<SchnellerfassterRaum> liste;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume)
                    if (r.schnellErfasst)
                        liste.append({e.id, b.id, g.id, r, e.rettungswege});
    return liste;
}

QList<AkzentEintrag> akzentEintraege(const ProjektModel &projekt)
{
    QList<AkzentEintrag> liste;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume) {
                    if (!r.akzentflaechen.is_array() || r.akzentflaechen.empty())
                        continue;
                    Warnungen warnungen;
                    for (const AkzentflaecheInstanz &a :
                         elemente::akzentflaechenAus(r.akzentflaechen, warnungen))
                        liste.append(
                            {a.bezeichnung.trimmed().isEmpty() ? u"Akzentfläche"_s : a.bezeichnung,
                             r.bezeichnung});
                }
    return liste;
}

QList<KachelLeuchte> stuecklistenDigest(const ProjektModel &projekt,
                                        const QHash<QString, LeuchteModel> &katalog)
{
    QList<KachelLeuchte> zeilen;
    QHash<QString, qsizetype> stelle;
    QSet<QString> baender;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume)
                    for (const LeuchtenInstanz &l : r.leuchten) {
                        // the band is marked before the context test, so an emergency band's
                        // first member still stands for its whole band
                        if (l.lichtbandGruppenId) {
                            if (baender.contains(*l.lichtbandGruppenId))
                                continue;
                            baender.insert(*l.lichtbandGruppenId);
                        }
                        if (l.kontext != LeuchtenKontext::allgemein)
                            continue;
                        const auto s = stelle.constFind(l.leuchtenId);
                        if (s != stelle.cend()) {
                            ++zeilen[*s].anzahl;
                            continue;
                        }
                        const auto typ = katalog.constFind(l.leuchtenId);
                        const QString name = typ != katalog.cend()
                            ? (typ->hersteller + u' ' + typ->modellName).trimmed()
                            : l.leuchtenId.left(8);
                        stelle.insert(l.leuchtenId, zeilen.size());
                        zeilen.append({l.leuchtenId, name, 1});
                    }
    return zeilen;
}

KlassenTon energieklassenTon(const QString &klasse)
{
    if (klasse == u"A"_s || klasse == u"B"_s)
        return KlassenTon::gut;
    if (klasse == u"C"_s || klasse == u"D"_s)
        return KlassenTon::mittel;
    return KlassenTon::schlecht;
}

} // namespace projektseiten
