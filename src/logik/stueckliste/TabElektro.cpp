#include "kern/EnumText.h"
#include "logik/stueckliste/Tabs.h"
#include "models/elemente/SensorInstanz.h"
#include "models/elemente/SonderverbraucherInstanz.h"
#include "models/projekt/WandauslassInstanz.h"

#include <QHash>
#include <QMap>
#include <QStringView>

#include <array>

using namespace Qt::StringLiterals;

namespace stueckliste {

namespace {

struct ElVerbraucher
{
    QString bezeichnung;
    int absicherungA = 0;
    bool drehstrom = false;
    bool rcd = false;
    int anzahl = 0;
};

QString elSensorLabel(SensorTyp t)
{
    static constexpr std::array<QStringView, 3> texte {
        u"Bewegungsmelder", u"Präsenzmelder", u"KNX-Multisensor"};
    return enumText<SensorTyp::multisensor>(texte, t, texte.front());
}

QString elProtokollText(SensorProtokoll p)
{
    static constexpr std::array<QStringView, 3> texte {
        u"Schaltausgang (potenzialfrei)", u"DALI 2", u"KNX"};
    return enumText<SensorProtokoll::knx>(texte, p, texte.front());
}

} // namespace

Zeilen elektroTab(const ProjektModel &projekt, const std::optional<QString> &raumId)
{
    QList<ElVerbraucher> verbraucher;
    QHash<QString, qsizetype> vIndex;
    const auto eintragen = [&](const SonderverbraucherInstanz &v) {
        if (v.anzahl <= 0)
            return;
        const QString schluessel = v.bezeichnung + u'|' + QString::number(v.absicherungA) + u'|'
            + (v.drehstrom ? u"true"_s : u"false"_s) + u'|'
            + (v.rcdPflicht ? u"true"_s : u"false"_s);
        auto it = vIndex.constFind(schluessel);
        if (it == vIndex.cend()) {
            it = vIndex.insert(schluessel, verbraucher.size());
            verbraucher.append(
                {v.bezeichnung.section(u'|', 0, 0), v.absicherungA, v.drehstrom, v.rcdPflicht, 0});
        }
        verbraucher[*it].anzahl += v.anzahl;
    };
    int auslaesse = 0;
    QMap<WandauslassFeldTyp, int> einsaetze;
    QList<std::pair<QString, std::pair<const SensorInstanz *, int>>> sensoren;
    QHash<QString, qsizetype> sIndex;
    int sensorSumme = 0;
    int etagen = 0;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                ++etagen;
                for (const RaumModel &r : e.raeume) {
                    if (raumId && r.id != *raumId)
                        continue;
                    for (const SonderverbraucherInstanz &v : r.sonderverbraucher)
                        eintragen(v);
                    auslaesse += static_cast<int>(r.wandauslaesse.size());
                    for (const WandauslassInstanz &w : r.wandauslaesse)
                        for (const auto *reihe : {&w.felderOben, &w.felderUnten})
                            for (const WandauslassFeldTyp f : *reihe)
                                if (f != WandauslassFeldTyp::leer)
                                    ++einsaetze[f];
                    for (const SensorInstanz &s : r.sensoren) {
                        const QString k = namensTabelle(s.typ).name(s.typ) + u'|'
                            + namensTabelle(s.montageArt).name(s.montageArt) + u'|'
                            + namensTabelle(s.protokoll).name(s.protokoll);
                        auto it = sIndex.constFind(k);
                        if (it == sIndex.cend()) {
                            it = sIndex.insert(k, sensoren.size());
                            sensoren.append({k, {&s, 0}});
                        }
                        ++sensoren[*it].second.second;
                        ++sensorSumme;
                    }
                }
                if (!raumId)
                    for (const UnterverteilungInstanz &uv : e.unterverteilungen)
                        for (const SonderverbraucherInstanz &v : uv.sonderverbraucher)
                            eintragen(v);
            }
    Zeilen z;
    if (etagen == 0 && verbraucher.isEmpty()) {
        z << leerHinweis(u"Keine Etagen im Projekt"_s);
        return z;
    }
    if (!verbraucher.isEmpty()) {
        z << abschnittKopf(
            u"Sonderverbraucher"_s, static_cast<int>(verbraucher.size()), farbe::rot);
        for (const ElVerbraucher &v : std::as_const(verbraucher))
            z << zeile(v.bezeichnung,
                       QString::number(v.absicherungA) + u" A"_s
                           + (v.drehstrom ? u" · 3-phasig"_s : QString())
                           + (v.rcd ? u" · FI/LS"_s : QString()),
                       v.anzahl,
                       farbe::rot);
    }
    if (auslaesse > 0) {
        int summe = 0;
        for (const int n : std::as_const(einsaetze))
            summe += n;
        z << abschnittKopf(u"Wandauslässe"_s, summe, farbe::cyan);
        z << zeile(
            u"Wandauslass-Rahmen"_s, u"Universelles Rahmen-System"_s, auslaesse, farbe::cyan);
        for (auto it = einsaetze.cbegin(); it != einsaetze.cend(); ++it)
            z << zeile(wandauslassBezeichnung(it.key()),
                       u"Wandauslass-Einsatz"_s,
                       it.value(),
                       farbe::cyan);
        if (const int pillen = einsaetze.value(WandauslassFeldTyp::daliTasterMitPille); pillen > 0)
            z << zeile(u"DALI-Pille (UP-Versorgungseinheit)"_s,
                       u"Netzteil für DALI-Taster mit Pille"_s,
                       pillen,
                       farbe::cyan);
    }
    if (sensorSumme > 0) {
        z << abschnittKopf(u"Schaltgeräte"_s, sensorSumme, farbe::gelb);
        for (const auto &[k, e] : std::as_const(sensoren))
            z << zeile(elSensorLabel(e.first->typ),
                       elProtokollText(e.first->protokoll) + u" · "_s
                           + (e.first->montageArt == SensorMontageArt::einbau
                                  ? u"Einbau (Deckeneinbau)"_s
                                  : u"Anbau (Aufputz)"_s),
                       e.second,
                       farbe::gelb);
    }
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen) {
                z << etageKopf(etagenPfad(g, b, e));
                bool nass = false;
                for (const RaumModel &r : e.raeume)
                    if (istNassraum(r)) {
                        nass = true;
                        z << zeile(r.bezeichnung + u" (Nassraum)"_s,
                                   u"FI-Schutzschalter 40A/30mA erforderlich"_s,
                                   1,
                                   farbe::cyan);
                    }
                if (!nass)
                    z << hinweis(u"Keine Nassräume"_s);
            }
    return z;
}

} // namespace stueckliste
