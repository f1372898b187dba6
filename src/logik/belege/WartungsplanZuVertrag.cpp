#include "logik/belege/WartungsplanZuVertrag.h"

#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

using namespace Qt::StringLiterals;

namespace wartungsplanzuvertrag {

QList<RechnungPosition> positionenFuerProjekt(const ProjektModel &projekt,
                                              const QHash<QString, LeuchteModel> &katalog,
                                              const QList<WartungsNormAufgabe> &normen)
{
    QList<RechnungPosition> positionen;
    auto pruefung = RechnungPosition::neu(
        u"Sicht- und Funktionsprüfung der Beleuchtungsanlage"_s, 1.0, u"pauschal"_s);
    pruefung.beschreibung = u"Jährliche Prüfung gemäß DIN EN 12464-1."_s;
    positionen << pruefung;
    for (const auto &grundstueck : projekt.grundstuecke)
        for (const auto &gebaeude : grundstueck.gebaeude)
            for (const auto &etage : gebaeude.etagen)
                for (const auto &raum : etage.raeume) {
                    if (raum.leuchten.isEmpty())
                        continue;
                    const RaumWartungsplan plan = wartungsplan::berechne(raum, katalog, normen);
                    const QString name = raum.bezeichnung.isEmpty() ? u"Raum"_s : raum.bezeichnung;
                    auto reinigung = RechnungPosition::neu(
                        u"Reinigung Leuchten + Raumflächen - "_s + name, 1.0, u"pauschal"_s);
                    reinigung.beschreibung =
                        u"Reinigungsintervall alle %1 Monate (Verschmutzungsgrad: %2)."_s.arg(
                            QString::number(plan.reinigungsintervallMonate),
                            plan.verschmutzungsgrad);
                    positionen << reinigung;
                    for (const auto &g : plan.gruppen) {
                        auto tausch = RechnungPosition::neu(
                            u"Gruppentausch "_s + name + u": "_s + g.name, g.anzahl, u"Stk"_s);
                        tausch.beschreibung = u"L%1 / %2 h -> Tausch nach ~%3 Jahren%4."_s.arg(
                            QString::number(g.lxx),
                            QString::number(g.lebensdauerStunden),
                            QString::number(g.tauschNachJahren),
                            g.istAnnahme ? u" (Annahme, keine Datenblatt-Lebensdauer)"_s
                                         : QString());
                        positionen << tausch;
                    }
                }
    return positionen;
}

WartungsvertragModel entwurf(const ProjektModel &projekt,
                             const QHash<QString, LeuchteModel> &katalog,
                             const QList<WartungsNormAufgabe> &normen,
                             const Kunde &kunde,
                             const QDateTime &jetzt)
{
    auto v = WartungsvertragModel::neu(u"Wartung Beleuchtung - "_s + projekt.name,
                                       VertragsIntervall::jaehrlich,
                                       kunde.kundenEmail,
                                       kunde.kundenname,
                                       positionenFuerProjekt(projekt, katalog, normen),
                                       jetzt);
    v.kundeId = kunde.kundeId;
    v.kundenAdresse = kunde.kundenAdresse;
    v.projektId = projekt.id;
    return v;
}

} // namespace wartungsplanzuvertrag
