#include "logik/projektseiten/RaumBearbeiten.h"

#include "kern/Zahl.h"
#include "logik/projektseiten/GebaeudeAnlage.h"

using namespace Qt::StringLiterals;

namespace projektseiten {

QString verschmutzungsgrad(double mf)
{
    if (mf >= 0.9)
        return u"sehr sauber"_s;
    if (mf >= 0.8)
        return u"normal"_s;
    if (mf >= 0.7)
        return u"verschmutzt"_s;
    if (mf >= 0.6)
        return u"stark verschmutzt"_s;
    return u"extrem"_s;
}

int autoReinigungMonate(double mf)
{
    if (mf >= 0.9)
        return 60;
    if (mf >= 0.8)
        return 36;
    if (mf >= 0.7)
        return 24;
    if (mf >= 0.6)
        return 12;
    return 6;
}

RaumEingaben eingabenAus(const RaumModel &raum)
{
    RaumEingaben e;
    e.name = raum.bezeichnung;
    e.hoeheText = zahl::anzeige(raum.deckenhoehe, 2);
    e.reflexionDecke = raum.reflexionsgradDecke;
    e.reflexionWand = raum.reflexionsgradWand;
    e.reflexionBoden = raum.reflexionsgradBoden;
    e.wartungsfaktor = raum.wartungsfaktor;
    e.heizkreise = raum.anzahlHeizkreise;
    if (raum.betriebsstundenProJahr >= 1)
        e.stundenText = QString::number(raum.betriebsstundenProJahr);
    if (raum.reinigungsintervallMonate >= 1)
        e.monateText = QString::number(raum.reinigungsintervallMonate);
    e.waende = raum.polygon.size() >= 3 ? static_cast<int>(raum.polygon.size()) : 0;
    e.wandReflexionsgrade = raum.wandReflexionsgrade;
    e.wandMaterialIds = raum.wandMaterialIds;
    e.materialIdWand = raum.materialIdWand;
    e.materialIdDecke = raum.materialIdDecke;
    e.materialIdBoden = raum.materialIdBoden;
    return e;
}

QString wandName(int index)
{
    return u"Wand "_s + QString::number(index + 1);
}

double wandReflexion(const RaumEingaben &e, int index)
{
    if (const auto gesetzt = e.wandReflexionGesetzt.constFind(index);
        gesetzt != e.wandReflexionGesetzt.cend())
        return *gesetzt;
    if (e.wandZurueckgesetzt.contains(index))
        return e.reflexionWand;
    return e.wandReflexionsgrade.value(index, e.reflexionWand);
}

std::optional<QString> wandMaterial(const RaumEingaben &e, int index)
{
    if (const auto gesetzt = e.wandMaterialGesetzt.constFind(index);
        gesetzt != e.wandMaterialGesetzt.cend())
        return *gesetzt;
    if (!e.wandZurueckgesetzt.contains(index))
        if (const auto eigen = e.wandMaterialIds.constFind(index);
            eigen != e.wandMaterialIds.cend())
            return *eigen;
    return e.materialIdWand;
}

bool wandHatEigenes(const RaumEingaben &e, int index)
{
    if (e.wandReflexionGesetzt.contains(index) || e.wandMaterialGesetzt.contains(index))
        return true;
    return !e.wandZurueckgesetzt.contains(index)
        && (e.wandReflexionsgrade.contains(index) || e.wandMaterialIds.contains(index));
}

void wandMaterialWaehlen(RaumEingaben &e, int index, const Material &material)
{
    e.wandMaterialGesetzt.insert(index, material.id);
    if (const auto rho = material::reflexionsgrad(material))
        e.wandReflexionGesetzt.insert(index, *rho);
}

void wandZuruecksetzen(RaumEingaben &e, int index)
{
    e.wandReflexionGesetzt.remove(index);
    e.wandMaterialGesetzt.remove(index);
    e.wandZurueckgesetzt.insert(index);
}

double raumHoeheAus(const QString &text, double gespeichert)
{
    return dezimalEingabe(text.trimmed(), gespeichert, deckenhoeheMinM, deckenhoeheMaxM);
}

std::optional<QString> etagenAnhebungsFrage(double raumHoeheM, const EtageModel &etage)
{
    if (!(etage.deckenhoehe < raumHoeheM))
        return std::nullopt;
    const QString neu = zahl::anzeige(raumHoeheM, 2);
    return u"Die Deckenhöhe des Raums ("_s + neu + u" m) liegt über der aktuellen Etagenhöhe ("_s
        + zahl::anzeige(etage.deckenhoehe, 2) + u" m).\n\nDie Etagenhöhe von „"_s
        + etage.bezeichnung + u"\" wird automatisch auf "_s + neu
        + u" m angehoben. Andere Räume auf dieser Etage bleiben unverändert."_s;
}

bool eingabenAnwenden(RaumModel &raum, const RaumEingaben &e)
{
    const RaumModel vorher = raum;
    raum.bezeichnung = e.name.trimmed();
    if (e.normText)
        raum.normBereich = *e.normText;
    raum.deckenhoehe = raumHoeheAus(e.hoeheText, raum.deckenhoehe);
    raum.reflexionsgradDecke = e.reflexionDecke;
    raum.reflexionsgradWand = e.reflexionWand;
    raum.reflexionsgradBoden = e.reflexionBoden;
    raum.wartungsfaktor = e.wartungsfaktor;
    // blank or unreadable: 0, which leaves the choice to the maintenance plan
    raum.betriebsstundenProJahr = std::max(0, ganzzahlEingabe(e.stundenText.trimmed()).value_or(0));
    raum.reinigungsintervallMonate =
        std::max(0, ganzzahlEingabe(e.monateText.trimmed()).value_or(0));
    raum.anzahlHeizkreise = std::max(0, e.heizkreise);
    if (e.materialDeckeGeaendert)
        raum.materialIdDecke = e.materialIdDecke;
    if (e.materialBodenGeaendert)
        raum.materialIdBoden = e.materialIdBoden;
    for (const int wand : e.wandZurueckgesetzt) {
        raum.wandReflexionsgrade.remove(wand);
        raum.wandMaterialIds.remove(wand);
    }
    for (auto it = e.wandMaterialGesetzt.cbegin(); it != e.wandMaterialGesetzt.cend(); ++it)
        raum.wandMaterialIds.insert(it.key(), it.value());
    for (auto it = e.wandReflexionGesetzt.cbegin(); it != e.wandReflexionGesetzt.cend(); ++it)
        raum.wandReflexionsgrade.insert(it.key(), it.value());
    // what the calculation read: its values no longer hold once one of these changed
    const bool lichtGeaendert = raum.deckenhoehe != vorher.deckenhoehe
        || raum.wartungsfaktor != vorher.wartungsfaktor
        || raum.reflexionsgradDecke != vorher.reflexionsgradDecke
        || raum.reflexionsgradWand != vorher.reflexionsgradWand
        || raum.reflexionsgradBoden != vorher.reflexionsgradBoden
        || raum.wandReflexionsgrade != vorher.wandReflexionsgrade;
    const bool mitErgebnis = raum.emMittelwert || raum.luxGitterDaten;
    if (lichtGeaendert && mitErgebnis)
        raum.ergebnisVeraltet = true;
    return lichtGeaendert && mitErgebnis;
}

} // namespace projektseiten
