#include "logik/kabel/ProjektKabelmengen.h"

#include "logik/kabel/Aufmass.h"
#include "logik/kabel/Kabelbezeichnungen.h"
#include "logik/kabel/MengenSchaetzung.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kabel {

bool ProjektKabelmengen::gemischt() const
{
    const auto aufmass = std::ranges::count_if(etagen, &EtagenKabelmengen::ausAufmass);
    return aufmass > 0 && aufmass < etagen.size();
}

bool ProjektKabelmengen::allesAusAufmass() const
{
    return !etagen.isEmpty() && std::ranges::all_of(etagen, &EtagenKabelmengen::ausAufmass);
}

ProjektKabelmengen projektKabelmengen(const ProjektModel &projekt)
{
    ProjektKabelmengen p;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude) {
            const bool mitGebaeude = b.etagen.size() > 1 || g.gebaeude.size() > 1;
            for (const EtageModel &e : b.etagen) {
                EtagenKabelmengen f;
                f.mengen = etageKabelmengen(e);
                if (f.mengen.gesamt.leer())
                    continue;
                f.etageId = e.id;
                f.gebaeudeName = b.bezeichnung;
                f.etageName = e.bezeichnung;
                f.label = mitGebaeude ? b.bezeichnung + u" · "_s + e.bezeichnung : e.bezeichnung;
                f.ausAufmass = nutztAufmass(e);
                for (const auto &[bezeichnung, meter] : f.mengen.gesamt.eintraege)
                    p.gesamt.add(bezeichnung, meter);
                p.etagen.append(std::move(f));
            }
        }
    return p;
}

QHash<QString, Kabelmengen> raumKabelmengen(const EtageModel &etage)
{
    const EtageKabelmengen schaetzung = berechneEtage(etage);
    // A consumer's home run is counted outside the rooms' split; it belongs to the room of
    // the outlet that feeds it, so the cable plan's circuit reads the metres the totals hold.
    const QHash<QString, Kabelmengen> verbraucher = verbraucherKabelJeRaum(etage);
    const auto mitVerbrauchern = [&verbraucher](const QString &raumId, Kabelmengen m) {
        for (const auto &[bezeichnung, meter] : verbraucher.value(raumId).eintraege)
            m.add(bezeichnung, meter);
        return m;
    };
    QHash<QString, Kabelmengen> raeume;
    const auto n = std::min(schaetzung.raeume.size(), etage.raeume.size());
    if (!nutztAufmass(etage)) {
        for (qsizetype i = 0; i < n; ++i)
            raeume.insert(etage.raeume[i].id,
                          mitVerbrauchern(etage.raeume[i].id, schaetzung.raeume[i].laengen));
        return raeume;
    }
    const EtageKabelmengen aufmass = etageKabelmengen(etage);
    const Kabelmengen zusatz = zusatzKabelSchaetzung(etage);
    Kabelmengen geschaetzt;
    for (qsizetype i = 0; i < n; ++i)
        for (const auto &[bezeichnung, meter] : schaetzung.raeume[i].laengen.eintraege)
            geschaetzt.add(bezeichnung, meter);
    for (qsizetype i = 0; i < n; ++i) {
        Kabelmengen anteil;
        for (const auto &[bezeichnung, meter] : schaetzung.raeume[i].laengen.eintraege) {
            const double raumlos = aufmass.gesamt.wert(bezeichnung) - zusatz.wert(bezeichnung);
            anteil.add(bezeichnung, raumlos * meter / geschaetzt.wert(bezeichnung));
        }
        raeume.insert(etage.raeume[i].id, mitVerbrauchern(etage.raeume[i].id, anteil));
    }
    return raeume;
}

bool istVerlegematerial(const QString &bezeichnung)
{
    return istLeerrohr(bezeichnung) || bezeichnung.startsWith(u"Kabelkanal"_s)
        || bezeichnung.startsWith(u"Brüstungskanal"_s) || bezeichnung.startsWith(u"Bodenkanal"_s)
        || bezeichnung.startsWith(u"Kabelpritsche"_s);
}

Kabelmengen nurKabel(const Kabelmengen &mengen)
{
    Kabelmengen k;
    for (const auto &[bezeichnung, meter] : mengen.eintraege)
        if (!istVerlegematerial(bezeichnung))
            k.add(bezeichnung, meter);
    return k;
}

double summe(const Kabelmengen &mengen)
{
    double s = 0;
    for (const auto &eintrag : mengen.eintraege)
        s += eintrag.second;
    return s;
}

int zuschlagProzent()
{
    return static_cast<int>(std::lround((aufmassFaktor - 1) * 100));
}

QString herkunftText(const EtagenKabelmengen &etage)
{
    return etage.ausAufmass ? u"aus Aufmaß"_s : u"geschätzt"_s;
}

QString zuschlagHinweis(const ProjektKabelmengen &mengen)
{
    QString text =
        u"Alle Längen inkl. %1 % Zuschlag für Verschnitt und Reserve"_s.arg(zuschlagProzent());
    if (mengen.leer())
        return text + u"."_s;
    if (mengen.allesAusAufmass())
        return text + u"; aus den gezeichneten Kabelsträngen."_s;
    if (!mengen.gemischt())
        return text + u"; geschätzt aus den Geräten (noch keine Kabelstränge gezeichnet)."_s;
    QStringList aufmass;
    QStringList geschaetzt;
    for (const EtagenKabelmengen &e : mengen.etagen)
        (e.ausAufmass ? aufmass : geschaetzt).append(e.label);
    return text + u"; aus Aufmaß: "_s + aufmass.join(u", "_s) + u"; geschätzt: "_s
        + geschaetzt.join(u", "_s) + u"."_s;
}

} // namespace kabel
