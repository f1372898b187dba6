#include "logik/projektseiten/ProjektSpeedDial.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 speedDialOrange = 0xFFF39C12;
constexpr quint32 speedDialGruen = 0xFF2ECC71;
constexpr quint32 speedDialPetrol = 0xFF00838F;
constexpr quint32 speedDialCyan = 0xFF00ACC1;

SpeedDialEintrag speedDialKopf(const QString &text)
{
    SpeedDialEintrag e;
    e.kopf = true;
    e.text = text;
    return e;
}

} // namespace

namespace projektseiten {

QList<SpeedDialEintrag> speedDialEintraege(const SpeedDialLage &lage)
{
    const QString ohneRaeume = u"Zuerst Räume zeichnen"_s;
    const QString nochNichtVerfuegbar = u"In dieser Version noch nicht verfügbar"_s;
    const auto eintrag = [](QString text,
                            QString symbol,
                            quint32 farbe,
                            QString schluessel,
                            SpeedDialZiel ziel,
                            QString pfad = {}) {
        SpeedDialEintrag e;
        e.text = std::move(text);
        e.symbol = std::move(symbol);
        e.farbe = farbe;
        e.schluessel = std::move(schluessel);
        e.ziel = ziel;
        e.pfad = std::move(pfad);
        return e;
    };
    // Steps that need rooms: dimmed with the reason without rooms; with rooms but without the
    // caller's action dimmed with `sonst` (silent when the caller gives none).
    const auto brauchtRaeume =
        [&](SpeedDialEintrag e, bool aktionDa = true, const QString &sonst = {}) {
            e.aktiv = lage.hatRaeume && aktionDa;
            if (!lage.hatRaeume)
                e.hinweis = ohneRaeume;
            else if (!aktionDa)
                e.hinweis = sonst;
            return e;
        };
    const SpeedDialZiel route = SpeedDialZiel::route;

    QList<SpeedDialEintrag> liste;
    liste << speedDialKopf(u"Schnellplanung"_s);
    liste << eintrag(u"Schnell-Raumplanung"_s,
                     u"flash_on"_s,
                     speedDialOrange,
                     u"fab_sd_raumplanung"_s,
                     route,
                     u"/schnell-raumplanung"_s);
    liste << eintrag(u"Flächen-Akzentbel."_s,
                     u"highlight"_s,
                     speedDialOrange,
                     u"fab_sd_flaeche"_s,
                     route,
                     u"/flaechen-beleuchtung"_s);
    liste << eintrag(u"Planerdoku"_s,
                     u"description"_s,
                     speedDialGruen,
                     u"fab_sd_planerdoku"_s,
                     route,
                     u"/planer-doku"_s);
    liste << eintrag(u"Schnelldoku"_s,
                     u"note_add"_s,
                     speedDialGruen,
                     u"fab_sd_schnelldoku"_s,
                     SpeedDialZiel::schnelldoku);
    liste << speedDialKopf(u"Detaillierte Planung"_s);
    liste << eintrag(u"1 · Räume zeichnen"_s,
                     u"edit"_s,
                     speedDialPetrol,
                     u"fab_sd_zeichnen"_s,
                     SpeedDialZiel::raeumeZeichnen);
    liste << brauchtRaeume(eintrag(u"2 · E-Planung"_s,
                                   u"electrical_services"_s,
                                   speedDialCyan,
                                   u"fab_sd_eplanung_ausfuehrlich"_s,
                                   SpeedDialZiel::ePlanung),
                           lage.mitEPlanung);
    liste << brauchtRaeume(eintrag(u"3 · KNX / DALI"_s,
                                   u"tune"_s,
                                   speedDialCyan,
                                   u"fab_sd_knx_dali"_s,
                                   route,
                                   u"/knx-dali-konfiguration"_s));
    SpeedDialEintrag hak = brauchtRaeume(
        eintrag(
            u"4 · HAK planen"_s, u"power"_s, speedDialPetrol, u"fab_sd_hak"_s, route, u"/hak"_s),
        lage.hatUnterverteilung);
    if (lage.hatRaeume && !lage.hatUnterverteilung)
        hak.hinweis = u"Zuerst eine Unterverteilung platzieren"_s;
    liste << hak;
    SpeedDialEintrag schrank = brauchtRaeume(eintrag(u"Verteiler bestücken"_s,
                                                     u"view_module"_s,
                                                     speedDialPetrol,
                                                     u"fab_sd_schaltschrank"_s,
                                                     route,
                                                     u"/schaltschrank-editor"_s),
                                             lage.hatUnterverteilung);
    if (lage.hatRaeume && !lage.hatUnterverteilung)
        schrank.hinweis = u"Zuerst eine Unterverteilung platzieren"_s;
    liste << schrank;
    liste << brauchtRaeume(eintrag(u"5 · Anfragen (Lieferant/Hersteller)"_s,
                                   u"outgoing_mail"_s,
                                   speedDialOrange,
                                   u"fab_sd_anfragen"_s,
                                   route,
                                   u"/anfragen-erstellen"_s));
    liste << brauchtRaeume(eintrag(u"6 · Angebot erstellen"_s,
                                   u"description"_s,
                                   speedDialOrange,
                                   u"fab_sd_angebot"_s,
                                   SpeedDialZiel::angebot),
                           lage.mitAngebot,
                           nochNichtVerfuegbar);
    liste << brauchtRaeume(eintrag(u"7 · Wartungsvertrag"_s,
                                   u"build_circle"_s,
                                   speedDialGruen,
                                   u"fab_sd_wartung"_s,
                                   SpeedDialZiel::wartungsvertrag),
                           lage.mitWartungsvertrag);
    return liste;
}

} // namespace projektseiten
