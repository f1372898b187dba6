#include "provider/zeichnen/ZeichenZustand.h"

#include "logik/plan/ElementArten.h"
#include "logik/zeichnen/ZeichenGeometrie.h"

namespace {

// The sun time when none is chosen: an autumn afternoon, a neutral default for daylight.
constexpr int herbstMonat = 9;
constexpr int herbstTag = 21;
constexpr int nachmittagStunde = 15;

} // namespace

double ZeichenZustand::berechneAktiveFlaeche() const
{
    return zeichnen::flaecheQm(aktivePunkte);
}

QDateTime ZeichenZustand::sonnenZeitpunktEffektiv(const QDate &heute) const
{
    if (sonnenZeitpunkt)
        return *sonnenZeitpunkt;
    return QDateTime(QDate(heute.year(), herbstMonat, herbstTag), QTime(nachmittagStunde, 0));
}

bool ZeichenZustand::ebeneIstSichtbar(ZeichenEbene ebene) const
{
    return ebeneSichtbar.value(ebene, true);
}

QMap<ZeichenEbene, bool> ZeichenZustand::standardSichtbarkeit()
{
    using E = ZeichenEbene;
    static const QMap<E, bool> sichtbar {
        {E::gelaende, true},
        {E::gebaeude, true},
        {E::raum, true},
        {E::zone, false},
        {E::leuchten, true},
        {E::rettungsweg, true},
        {E::notleuchten, true},
        {E::heatmap, true},
        {E::lvkDraufsicht, false},
        {E::kabelstrang, true},
        {E::wandauslass, false},
        {E::unterverteilung, false},
        {E::heizkreisverteiler, false},
        {E::hintergrundBild, true},
    };
    return sichtbar;
}

namespace zeichnen {

void leereAuswaehlung(ZeichenZustand &z)
{
    plan::leere(z.auswahl, plan::Abwahl::mitObjekten);
    z.aktiverTransformMode = TransformMode::move;
}

void leereAlleAuswahlen(ZeichenZustand &z)
{
    leereAuswaehlung(z);
    leereUmrissAuswahlen(z);
    plan::leere(z.auswahl, plan::Abwahl::mitBauwerken);
}

void leereInstallationsModus(ZeichenZustand &z)
{
    z.installationsModus = false;
    z.installationsSchritt = -1;
    z.installationsRaumIds.clear();
    z.installationsUnterSchritt = 0;
    z.installationsWaKonfigIndex = 0;
    z.erledigteEtageIds.clear();
    z.hervorgehobenerWaId.reset();
}

void knxSchrittOhneWandauslassBeenden(ZeichenZustand &z)
{
    if (z.installationsUnterSchritt != knxUnterSchritt || z.auswahl.hat(ElementArt::wandauslass))
        return;
    z.installationsUnterSchritt = 0;
    z.installationsWaKonfigIndex = 0;
    z.hervorgehobenerWaId.reset();
}

void leereKabelmodus(ZeichenZustand &z)
{
    z.kabelmodusAktiv = false;
    z.kabelSchritt = -1;
    z.kabelZielraumId.reset();
    z.kabelstrangHauptId.reset();
    z.kabelKonfigWaId.reset();
}

void leereKabelstrangAst(ZeichenZustand &z)
{
    z.aktiverKabelstrangAst.clear();
    z.aktiverAstStartObjektId.reset();
}

void leereFang(ZeichenZustand &z)
{
    z.snapPosition.reset();
    z.snapAktiv = false;
}

void leereEinzelraum(ZeichenZustand &z)
{
    z.einzelraumModus = false;
    z.einzelraumId.reset();
}

void leereObjektFang(ZeichenZustand &z)
{
    z.objektSnapId.reset();
    z.objektSnapLabel.reset();
}

void leereUmrissAuswahlen(ZeichenZustand &z)
{
    leereAuswaehlung(z);
    plan::leere(z.auswahl, plan::Abwahl::mitUmrissen);
}

void waehle(ZeichenZustand &z, const ElementRef &element)
{
    // the kinds go in the table's own rule; here what the drawing holds beside the kinds
    const plan::Mitnahme mitnahme = plan::elementArt(element.art).mitnahme;
    if (mitnahme != plan::Mitnahme::nichts)
        leereAuswaehlung(z);
    if (mitnahme == plan::Mitnahme::umrisseUndMehrfachwahl)
        z.ausgewaehlteLeuchtenIds.clear();
    plan::waehle(z.auswahl, element);
}

void leereZug(ZeichenZustand &z, ElementArt art)
{
    if (z.zug && z.zug->ziel.art == art)
        z.zug.reset();
}

} // namespace zeichnen
