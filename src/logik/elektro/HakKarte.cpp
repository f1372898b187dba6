#include "logik/elektro/HakKarte.h"

#include "kern/Zahl.h"
#include "logik/elektro/HakInKraft.h"
#include "logik/elektro/Netzbetreiber.h"
#include "logik/verteiler/Besteckung.h"
#include "logik/verteiler/BesteckungLaden.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace elektro {

namespace {

QString uvName(const UnterverteilungInstanz &uv, const QString &ersatz)
{
    return uv.bezeichnung && !uv.bezeichnung->isEmpty() ? *uv.bezeichnung : ersatz;
}

QString uvUnterzeile(const ProjektModel &p, const UnterverteilungInstanz &uv, const QString &etage)
{
    QStringList teile {etage, uv.montageArt == UvMontageArt::aufputz ? u"AP"_s : u"UP"_s};
    if (uv.konfiguration && uv.konfiguration->hlakGroesse)
        teile << u"HLAK %1 A"_s.arg(*uv.konfiguration->hlakGroesse);
    if (const auto s = verteiler::schutzgeraeteVon(p, uv.id))
        teile << u"%1× FI"_s.arg(s->fi) << u"%1× LS"_s.arg(s->ls);
    int sv = 0;
    for (const auto &v : uv.sonderverbraucher)
        sv += v.anzahl;
    if (sv > 0)
        teile << u"%1 SV"_s.arg(sv);
    if (uv.konfiguration) {
        if (uv.konfiguration->daliNetzteil)
            teile << u"DALI-PSU"_s;
        if (uv.konfiguration->knxNetzteil)
            teile << u"KNX-PSU"_s;
        if (uv.konfiguration->daliKnxGateway)
            teile << u"DALI/KNX-GW"_s;
    }
    return teile.join(u" · "_s);
}

QString pvText(const HakKonfiguration &k)
{
    if (!k.pvVorhanden)
        return u"☀ keine PV"_s;
    if (!k.pvLeistungKWp)
        return u"☀ PV"_s;
    return u"☀ "_s + zahl::mitEinheit(*k.pvLeistungKWp, 1, u"kWp"_s);
}

} // namespace

HakKarte hakKarte(const ProjektModel &p,
                  const GrundstueckModel &g,
                  const GebaeudeModel &geb,
                  const HakVorschlag &v)
{
    HakKarte k;
    k.gebaeudeId = geb.id;
    k.titel = geb.bezeichnung;
    const std::optional<HakKonfiguration> inKraft = effektiveHakKonfiguration(g, geb);
    k.konfiguriert = inKraft.has_value();
    // a first change starts from the suggestion the card shows: a default would store a
    // single-phase connection for a house with three-phase consumers
    k.aktuell = inKraft.value_or(v.konfiguration);
    k.angezeigt = inKraft.value_or(v.konfiguration);
    // the card always shows both as present
    if (!k.angezeigt.apzFeld || !k.angezeigt.verdrahtungssatz) {
        k.angezeigt.apzFeld = true;
        k.angezeigt.verdrahtungssatz = true;
    }
    if (const auto *b = netzbetreiberById(k.angezeigt.netzbetreiberId))
        k.netzbetreiberName = b->name;
    k.nennstromText = u"%1 A"_s.arg(elemente::hakNennstromWert(k.angezeigt.nennstrom));
    k.phasenText = k.angezeigt.dreiPhasig ? u"3~ 400 V"_s : u"1~ 230 V"_s;
    k.lastText = zahl::mitEinheit(v.gesamtLastW / 1000, 1, u"kW"_s);
    k.pvText = pvText(k.angezeigt);

    const UnterverteilungInstanz *ersatz = findeHakErsatzUv(geb);
    if (ersatz)
        k.hinweise.append({HakHinweisArt::kombiniert,
                           u"HAK + UV \"%1\" kombiniert"_s.arg(uvName(*ersatz, u"UV"_s))});
    if (v.drehstromWegenLast && v.drehstromSchwelleKw && !k.angezeigt.dreiPhasig)
        k.hinweise.append({HakHinweisArt::warnung,
                           u"Drehstrom nötig: Last "_s + zahl::anzeige(v.gesamtLastW / 1000, 1)
                               + u" kW > "_s + zahl::anzeige(*v.drehstromSchwelleKw, 0)
                               + u" kW"_s});
    // a stored single-phase connection where three-phase consumers or boards need three
    if (v.konfiguration.dreiPhasig && !v.drehstromWegenLast && !k.angezeigt.dreiPhasig)
        k.hinweise.append({HakHinweisArt::warnung,
                           u"Drehstrom nötig: dreiphasige Verbraucher oder Unterverteilung"_s});
    if (elemente::hakNennstromWert(k.angezeigt.nennstrom) < v.selektivMindestA)
        k.hinweise.append({HakHinweisArt::warnung,
                           u"Nicht selektiv: vorgeschaltet mind. %1 A nötig (1,6 × Zuleitung bzw. "
                           "größte Absicherung dahinter)"_s.arg(v.selektivMindestA)});
    if (v.hatSteuerbareVerbraucher)
        k.hinweise.append({HakHinweisArt::warnung,
                           u"§14a EnWG: "_s + zahl::anzeige(v.steuerbareLeistungW / 1000, 1)
                               + u" kW steuerbare Verbraucher"_s});
    if (v.pvErkannt)
        k.hinweise.append(
            {HakHinweisArt::pv, u"PV-Einspeisung: Zweirichtungszähler nach VDE-AR-N 4105"_s});
    if (!v.raeumeOhneLeuchten.isEmpty())
        k.hinweise.append(
            {HakHinweisArt::grau,
             u"%1 Räume ohne Leuchten — Last geschätzt"_s.arg(v.raeumeOhneLeuchten.size())});

    k.zaehlerTypText = k.angezeigt.zaehlerTyp == ZaehlerTyp::ehz ? u"eHZ"_s : u"3-Punkt"_s;
    k.spdText = elemente::spdTypBezeichnung(k.angezeigt.spdTyp);
    k.kabelText = u"%1 mm² Cu"_s.arg(v.hakKabelQuerschnittMm2);

    int n = 0;
    for (const auto &etage : geb.etagen)
        for (const auto &uv : etage.unterverteilungen) {
            ++n;
            k.uvZeilen.append({uv.id,
                               uvName(uv, u"UV "_s + etage.bezeichnung),
                               uvUnterzeile(p, uv, etage.bezeichnung),
                               &uv == ersatz});
        }
    if (n > 0) {
        k.uvKopfBadge = n == 1 ? u"1 UV"_s : u"%1 UVs"_s.arg(n);
        k.uvZeileHak = ersatz
            ? u"HAK kombiniert mit Unterverteilung \"%1\""_s.arg(uvName(*ersatz, u"UV"_s))
            : u"HAK separat (nicht mit UV kombiniert)"_s;
    }
    return k;
}

QStringList editorUvIds(const ProjektModel &projekt)
{
    QSet<QString> kombiniert;
    for (const auto &g : projekt.grundstuecke)
        for (const auto &geb : g.gebaeude)
            if (const auto *uv = findeHakErsatzUv(geb))
                kombiniert.insert(uv->id);
    QStringList ids;
    for (const auto &g : projekt.grundstuecke)
        for (const auto &geb : g.gebaeude) {
            ids << zaehlerKastPraefix.toString() + geb.id;
            for (const auto &etage : geb.etagen)
                for (const auto &uv : etage.unterverteilungen)
                    if (!kombiniert.contains(uv.id))
                        ids << uv.id;
        }
    return ids;
}

QList<SvZuordnung> sonderverbraucherZuordnungen(const GrundstueckModel &g)
{
    QList<SvZuordnung> liste;
    for (const auto &geb : g.gebaeude)
        for (const auto &etage : geb.etagen)
            for (const auto &raum : etage.raeume)
                for (const auto &v : raum.sonderverbraucher)
                    liste.append({raum.id, raum.bezeichnung, v.id, v.bezeichnung, v.zuweisungId});
    return liste;
}

QList<SvZiel> sonderverbraucherZiele(const GrundstueckModel &g)
{
    QList<SvZiel> ziele {{std::nullopt, u"Zählerschrank"_s}};
    for (const auto &geb : g.gebaeude)
        for (const auto &etage : geb.etagen)
            for (const auto &uv : etage.unterverteilungen)
                ziele.append({uv.id, uvName(uv, u"UV"_s)});
    return ziele;
}

bool betreiberBekannt(const ProjektModel &projekt)
{
    for (const auto &g : projekt.grundstuecke)
        for (const auto &geb : g.gebaeude)
            if (const auto k = effektiveHakKonfiguration(g, geb); k && k->netzbetreiberId)
                return true;
    return false;
}

} // namespace elektro
