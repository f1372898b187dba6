#include "logik/stueckliste/Schalterprogramm.h"

using namespace Qt::StringLiterals;

namespace stueckliste {

namespace {

using SpF = WandauslassFeldTyp;

SchalterArtikel spJung(const QString &nr, const QString &bezeichnung, const QString &beschreibung)
{
    return {beschreibung, bezeichnung, false, nr, 1};
}

SchalterArtikel spFremd(const QString &nr, const QString &bezeichnung, const QString &beschreibung)
{
    return {beschreibung, bezeichnung, true, nr, 1};
}

SchalterArtikel spWippe()
{
    return spJung(u"AS 591 WW"_s,
                  u"Wippe Aus/Wechsel/Kreuz alpinweiß"_s,
                  u"Jung AS 500 — Duroplast hochkratzfest"_s);
}

SchalterArtikel spDrehAbdeckung()
{
    return spJung(
        u"A 1540 WW"_s, u"Drehdimmer-Abdeckung alpinweiß"_s, u"Jung AS 500 mit Drehknopf"_s);
}

SchalterArtikel spTastdimmerAufsatz()
{
    return spJung(u"AS 1700 WW"_s, u"Tastdimmer-Aufsatz 1-fach alpinweiß"_s, u"Jung AS 500"_s);
}

SchalterArtikel spPille()
{
    return spFremd(u"Lunatone DALI-Pille"_s,
                   u"DALI-Pille UP-Versorgungseinheit"_s,
                   u"Fremdartikel (Lunatone / Ledvance) — kein Jung-Pendant"_s);
}

} // namespace

bool feldBelegtRahmenSlot(WandauslassFeldTyp typ)
{
    return static_cast<int>(typ) <= static_cast<int>(SpF::jalousieMotorKnx);
}

QList<SchalterArtikel> jungAS500ArtikelFuer(WandauslassFeldTyp typ)
{
    switch (typ) {
    case SpF::wippschalter:
    case SpF::wechselschalter:
        return {spJung(u"506 U"_s,
                       u"Universal-Aus/Wechselschalter UP-Einsatz"_s,
                       u"Jung systemübergreifend (AS 500 / A 500 / LS 990)"_s),
                spWippe()};
    case SpF::serienschalter:
        return {spJung(u"505 U"_s, u"Serienschalter UP-Einsatz"_s, u"Jung systemübergreifend"_s),
                spJung(u"AS 591-5 WW"_s,
                       u"Doppel-Wippe Serien-Schalter / Doppel-Taster alpinweiß"_s,
                       u"Jung AS 500"_s)};
    case SpF::taster:
        return {spJung(u"533 U"_s,
                       u"Universal-Taster UP-Einsatz (Schließer)"_s,
                       u"Jung systemübergreifend"_s),
                spWippe()};
    case SpF::tasterMitTreppenhausautomat:
        return {spJung(u"533 U"_s,
                       u"Universal-Taster UP-Einsatz (Schließer)"_s,
                       u"Jung systemübergreifend — Treppenhausautomat als REG im UV"_s),
                spWippe()};
    case SpF::tastdimmerPhasenanschnitt:
        return {spJung(u"1224 NX"_s,
                       u"Tastdimmer Phasenanschnitt UP-Einsatz"_s,
                       u"Jung — für ohmsche/induktive Last"_s),
                spTastdimmerAufsatz()};
    case SpF::tastdimmerPhasenabschnitt:
        return {spJung(u"1225 NX"_s,
                       u"Tastdimmer Phasenabschnitt UP-Einsatz"_s,
                       u"Jung — für LED/kapazitive Last"_s),
                spTastdimmerAufsatz()};
    case SpF::drehdimmerPhasenanschnitt:
        return {spJung(u"1731 DD"_s,
                       u"Drehdimmer UP-Einsatz Phasenanschnitt"_s,
                       u"Jung — für ohmsche/induktive Last"_s),
                spDrehAbdeckung()};
    case SpF::drehdimmerPhasenabschnitt:
        return {spJung(u"1730 DD"_s,
                       u"Drehdimmer UP-Einsatz Phasenabschnitt"_s,
                       u"Jung — für LED/kapazitive Last"_s),
                spDrehAbdeckung()};
    case SpF::drehdimmerDali:
        return {spJung(u"1713 DSTE"_s,
                       u"Power-DALI-Taststeuergerät TW"_s,
                       u"Jung — DALI-Broadcast + Tunable White"_s),
                spDrehAbdeckung()};
    case SpF::daliTaster:
    case SpF::daliTastsensor:
        return {spJung(u"533 U"_s,
                       u"Universal-Taster UP-Einsatz (DALI-Eingang)"_s,
                       u"Jung — DALI-Steuerung über zentralen Controller im UV"_s),
                spWippe()};
    case SpF::daliTasterMitPille:
        return {spJung(u"533 U"_s,
                       u"Universal-Taster UP-Einsatz (Schließer)"_s,
                       u"Jung — Eingang an DALI-Pille"_s),
                spWippe(),
                spPille()};
    case SpF::daliPille:
        return {spPille()};
    case SpF::daliDrehsensor:
        return {spJung(u"1713 DSTE"_s,
                       u"Power-DALI-Taststeuergerät TW (Drehgeber)"_s,
                       u"Jung — Drehgeber für DALI-Helligkeit"_s),
                spDrehAbdeckung()};
    case SpF::daliPassivSensor:
        return {spFremd(u"Lunatone DALI MSensor"_s,
                        u"DALI Passiv-Sensor / Multisensor (Wand)"_s,
                        u"Fremdartikel (Lunatone / Tridonic / Steinel) — kein Jung-Pendant"_s)};
    case SpF::knxTaster:
        return {spJung(u"4072 TSM"_s,
                       u"KNX-Tastsensor-Modul Standard, 2-fach"_s,
                       u"Jung — Bus-Ankopplung integriert (4 Tasten)"_s),
                spJung(u"A 402 TSA WW"_s,
                       u"KNX-Tastensatz 2-fach alpinweiß"_s,
                       u"Jung AS 500 / A 500"_s)};
    case SpF::raumthermostat:
        return {spJung(u"TR D A 1790 WW"_s,
                       u"LB-Management Raumthermostat-Set alpinweiß"_s,
                       u"Jung AS 500 — konventioneller Raumthermostat 230 V (komplett)"_s)};
    case SpF::knxRaumthermostat:
        return {spJung(u"TR D A 5248 WW"_s,
                       u"KNX-Raumtemperaturregler Fan Coil alpinweiß"_s,
                       u"Jung AS 500 / A 500 — komplett mit Display"_s)};
    case SpF::bewegungsmelderWand:
        return {spJung(u"A 17180 WW"_s,
                       u"Bewegungsmelder-Aufsatz Standard 1.10 m alpinweiß"_s,
                       u"Jung AS 500 — Schaltausgang, ø 8 m, mit Sensorlinse (komplett)"_s)};
    case SpF::bewegungsmelderDaliWand:
        return {spFremd(u"Steinel DALI-BM"_s,
                        u"DALI-Bewegungsmelder Wand"_s,
                        u"Fremdartikel (Lunatone / Helvar / Steinel) — kein Jung-Pendant"_s)};
    case SpF::praesenzmelderWand:
        return {spJung(u"A 17180 WW"_s,
                       u"Bewegungsmelder-Aufsatz 1.10 m (als Präsenzmelder-Ersatz)"_s,
                       u"Jung AS 500 — Wand-Präsenzmelder im AS 500 nicht verfügbar; bei höheren "
                       u"Anforderungen Decken-Präsenzmelder vorsehen"_s)};
    case SpF::steckdose230V:
        return {spJung(u"A 1520 WW"_s,
                       u"Schuko-Steckdose alpinweiß"_s,
                       u"Jung AS 500 — mit erh. Berührungsschutz, Abdeckung integriert"_s)};
    case SpF::steckdoseMitUsb:
        return {spJung(u"A 1520-15CA WW"_s,
                       u"Schuko-Steckdose mit USB-A + USB-C alpinweiß"_s,
                       u"Jung AS 500 — 15 W / 3 A, tiefe Dose ≥ 57 mm nötig"_s)};
    case SpF::induktiveLadestation:
        return {spJung(u"WC 230-15"_s,
                       u"Spannungsversorgung kabelloses Laden (Qi2, 15 W)"_s,
                       u"Jung — UP-Standard-Dose, Designbruch zum AS 500"_s),
                spJung(u"A WC MAG WW"_s,
                       u"Magnetic-Charger-Abdeckung A 550 alpinweiß"_s,
                       u"Jung A 550 — ⚠ Designbruch: nicht in AS 500 verfügbar"_s)};
    case SpF::netzwerkdoseRj45:
        return {spFremd(u"Keystone RJ45 Cat.6a"_s,
                        u"Keystone-Modul RJ45 Cat.6a (1×)"_s,
                        u"Fremdartikel (Reichle / Telegärtner / Cobinet) — kein Jung-Modul"_s),
                spJung(u"A 1569-1 WE WW"_s,
                       u"Keystone-Abdeckung 1-fach alpinweiß"_s,
                       u"Jung AS 500 — passend für 1× Keystone-Modul"_s)};
    case SpF::doppelNetzwerkdoseRj45: {
        // the outlet holds two modules; one per field left every second port without one
        SchalterArtikel modul =
            spFremd(u"Keystone RJ45 Cat.6a"_s,
                    u"Keystone-Modul RJ45 Cat.6a (2× nötig)"_s,
                    u"Fremdartikel (Reichle / Telegärtner / Cobinet) — Menge × 2 pro Dose"_s);
        modul.jeFeld = 2;
        return {modul,
                spJung(u"A 569-2 BF PLUA WW"_s,
                       u"IAE/UAE-Abdeckung 2-fach alpinweiß"_s,
                       u"Jung AS 500 — passend für 2× RJ45"_s)};
    }
    case SpF::telefondoseRj11:
        return {spFremd(u"TAE 3×6 NFN"_s,
                        u"TAE-Anschlussdose 3×6 NFN"_s,
                        u"Fremdartikel (üblicher Telefon-/TAE-Hersteller) — kein Jung"_s),
                spJung(u"A 569 PLT WW"_s, u"TAE-Abdeckung alpinweiß"_s, u"Jung AS 500"_s)};
    case SpF::koaxAnschluss:
        return {spFremd(u"EDU 04 F"_s,
                        u"Antennendose 2-Loch (TV/Radio) nach DIN 45 330"_s,
                        u"Fremdartikel (TRIAX / Astro / Axing) — kein Jung"_s),
                spJung(u"A 561 PLTV WW"_s,
                       u"Antennendosen-Abdeckung 2-Loch alpinweiß"_s,
                       u"Jung AS 500 — TV + Radio"_s)};
    case SpF::hdmiAvDose:
        return {spJung(u"Jung Multimedia HDMI AS500"_s,
                       u"Multimedia-Einsatz HDMI alpinweiß"_s,
                       u"Jung AS 500 — exakte Variante (HDMI / HDMI+VGA / HDMI+USB) beim "
                       u"DATANORM-Lookup im Großhändler-Katalog auswählen"_s)};
    case SpF::jalousieMotor:
        return {spJung(u"1232.07 U"_s,
                       u"Jalousie-Schalter UP-Einsatz (Auf/Ab/Stop)"_s,
                       u"Jung — mechanisch verriegelt"_s),
                spJung(u"AS 591-5 P WW"_s,
                       u"Jalousie-Wippe alpinweiß (Auf/Ab)"_s,
                       u"Jung AS 500 mit Pfeil-Symbolen"_s)};
    case SpF::jalousieMotorKnx:
        return {spJung(u"4071 TSM"_s,
                       u"KNX-Tastsensor-Modul Standard, 1-fach"_s,
                       u"Jung — Jalousie-Funktion programmiert"_s),
                spJung(u"A 401 TSA WW"_s,
                       u"KNX-Tastensatz 1-fach alpinweiß"_s,
                       u"Jung AS 500 / A 500"_s)};
    default:
        return {};
    }
}

std::optional<SchalterArtikel> jungRahmenAS500(int n)
{
    if (n < 1 || n > 5)
        return std::nullopt;
    return spJung(u"AS 58%1 WW"_s.arg(n),
                  u"Rahmen %1-fach alpinweiß"_s.arg(n),
                  u"Jung AS 500 — Duroplast hochkratzfest"_s);
}

SchalterArtikel kaiserUpDose(const QString &wandTyp)
{
    if (wandTyp.toLower() == u"hohlwand"_s)
        return spJung(u"9063-77"_s,
                      u"UP-Hohlwanddose Ø 68 × 47 mm tief"_s,
                      u"Kaiser — halogenfrei, für Trockenbau"_s);
    return spJung(u"1055-04"_s,
                  u"UP-Schalterdose Ø 60 × 46 mm tief"_s,
                  u"Kaiser — 4 Schraubdome, für Massivwand"_s);
}

} // namespace stueckliste
