#include "logik/projektseiten/ProjektSpeedDial.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

namespace projektspeeddialtest {

using namespace Qt::StringLiterals;

namespace {

// key → (enabled, tooltip)
QHash<QString, QPair<bool, QString>> zustaende(const SpeedDialLage &lage)
{
    QHash<QString, QPair<bool, QString>> z;
    for (const SpeedDialEintrag &e : projektseiten::speedDialEintraege(lage))
        if (!e.kopf)
            z.insert(e.schluessel, {e.aktiv, e.hinweis});
    return z;
}

} // namespace

TEST(ProjektSpeedDial, ReihenfolgeUndKoepfe)
{
    QStringList texte;
    for (const SpeedDialEintrag &e : projektseiten::speedDialEintraege({}))
        texte << e.text;
    EXPECT_EQ(texte,
              (QStringList {u"Schnellplanung"_s,
                            u"Schnell-Raumplanung"_s,
                            u"Flächen-Akzentbel."_s,
                            u"Planerdoku"_s,
                            u"Schnelldoku"_s,
                            u"Detaillierte Planung"_s,
                            u"1 · Räume zeichnen"_s,
                            u"2 · E-Planung"_s,
                            u"3 · KNX / DALI"_s,
                            u"4 · HAK planen"_s,
                            u"Verteiler bestücken"_s,
                            u"5 · Anfragen (Lieferant/Hersteller)"_s,
                            u"6 · Angebot erstellen"_s,
                            u"7 · Wartungsvertrag"_s}));
}

TEST(ProjektSpeedDial, EintraegeUndTooltipsJeLage)
{
    const QString raeume = u"Zuerst Räume zeichnen"_s;
    const QString uv = u"Zuerst eine Unterverteilung platzieren"_s;
    struct Fall
    {
        const char *name;
        SpeedDialLage lage;
        QHash<QString, QPair<bool, QString>> erwartet;
    };
    const QString fehlt = u"In dieser Version noch nicht verfügbar"_s;
    const Fall faelle[] = {
        {"ohne Räume",
         {false, false, false, false, false},
         {{u"fab_sd_raumplanung"_s, {true, {}}},
          {u"fab_sd_schnelldoku"_s, {true, {}}},
          {u"fab_sd_zeichnen"_s, {true, {}}},
          {u"fab_sd_eplanung_ausfuehrlich"_s, {false, raeume}},
          {u"fab_sd_knx_dali"_s, {false, raeume}},
          {u"fab_sd_hak"_s, {false, raeume}},
          {u"fab_sd_schaltschrank"_s, {false, raeume}},
          {u"fab_sd_anfragen"_s, {false, raeume}},
          {u"fab_sd_angebot"_s, {false, raeume}},
          {u"fab_sd_wartung"_s, {false, raeume}}}},
        {"Räume ohne Unterverteilung",
         {true, false, true, true, true},
         {{u"fab_sd_eplanung_ausfuehrlich"_s, {true, {}}},
          {u"fab_sd_knx_dali"_s, {true, {}}},
          {u"fab_sd_hak"_s, {false, uv}},
          {u"fab_sd_schaltschrank"_s, {false, uv}},
          {u"fab_sd_anfragen"_s, {true, {}}},
          {u"fab_sd_angebot"_s, {true, {}}},
          {u"fab_sd_wartung"_s, {true, {}}}}},
        {"Räume ohne Recht auf Wartungsverträge",
         {true, true, true, true, false},
         {{u"fab_sd_hak"_s, {true, {}}},
          {u"fab_sd_schaltschrank"_s, {true, {}}},
          {u"fab_sd_wartung"_s, {false, {}}}}},
        // an action not built yet is dimmed with its reason, never offered and refused later
        {"Räume ohne Angebotsbereich",
         {true, true, true, false, true},
         {{u"fab_sd_angebot"_s, {false, fehlt}}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto ist = zustaende(f.lage);
        for (auto it = f.erwartet.begin(); it != f.erwartet.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_EQ(ist.value(it.key()), it.value());
        }
    }
}

} // namespace projektspeeddialtest
