#include "provider/zeichnen/KnxTasterPanelInhalt.h"

#include "kern/json/Schema.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace knxtasterpanelinhalttest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

using F = WandauslassFeldTyp;

WandauslassInstanz auslass(const QString &id, QList<F> oben)
{
    WandauslassInstanz w;
    w.id = id;
    w.raumId = u"r1"_s;
    w.nummerLabel = id.toUpper();
    w.felderOben = std::move(oben);
    return w;
}

// Three outlets: one push-button with no key count, two four-key push-buttons at 0 and 2 with a
// stored entry on a switch group, and one without push-buttons.
ZeichenUmgebung umgebung()
{
    RaumModel r = zeichenRaum(u"r1"_s, 0);
    WandauslassInstanz b = auslass(u"wa2"_s, {F::knxTaster, F::steckdose230V, F::knxTaster});
    b.knxTastenAnzahl = {{0, 4}, {2, 4}};
    TastenBelegungEintrag e;
    e.tastenIndex = 1;
    e.aktion = TastenAktion::dimmenRelativ;
    e.schaltgruppeId = u"sg"_s;
    b.knxTastenBelegung.insert(0, json::schreibe(QList<TastenBelegungEintrag> {e}));
    r.wandauslaesse = {auslass(u"wa1"_s, {F::knxTaster}), b, auslass(u"wa3"_s, {F::steckdose230V})};
    return ZeichenUmgebung({r});
}

const panel::Steuerung *element(const QList<panel::PanelZeile> &zeilen, const QString &name)
{
    for (const auto &z : zeilen)
        for (const auto &s : z.kinder)
            if (s.name == name)
                return &s;
    return nullptr;
}

struct Panel
{
    explicit Panel(ZeichenUmgebung &umgebung)
        : u(umgebung)
    {}

    ZeichenUmgebung &u;
    QObject kontext;
    QStringList meldungen;

    std::optional<QList<panel::PanelZeile>> inhalt()
    {
        return panel::knxTasterInhalt({u.z()}, u.n);
    }
    void run(const panel::Absicht &a)
    {
        panel::fuehreAus(a, u.n, &kontext, [this](const QString &t) { meldungen.append(t); });
        u.abwarten();
    }
    void tippe(const QString &name)
    {
        const auto i = inhalt();
        ASSERT_TRUE(i);
        const panel::Steuerung *s = element(*i, name);
        ASSERT_TRUE(s) << name.toStdString();
        run(s->tippen);
    }
    void waehle(const QString &name, int index)
    {
        const auto i = inhalt();
        ASSERT_TRUE(i);
        const panel::Steuerung *s = element(*i, name);
        ASSERT_TRUE(s && s->waehlen) << name.toStdString();
        run(s->waehlen(index));
    }
    QList<TastenBelegungEintrag> belegung(int wa, int feld)
    {
        return panel::knxBelegung(u.raum(0).wandauslaesse[wa], feld);
    }
};

QStringList titel(const QList<panel::PanelZeile> &zeilen)
{
    QStringList t;
    for (const auto &z : zeilen)
        t.append(z.titel);
    return t;
}

} // namespace

// The step is reached from the outlet's own panel; its blocks follow the push-button fields,
// headed only when there are several, with the presets of their key count.
TEST(KnxTasterPanel, BloeckeUndPresets)
{
    ZeichenUmgebung u = umgebung();
    Panel p(u);
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::wandauslass, u"wa1"_s, u"r1"_s});
    EXPECT_FALSE(p.inhalt());
    const auto wa = panel::wandauslassInhalt({u.z()}, u.n, {});
    ASSERT_TRUE(wa && element(*wa, u"panelKnxTasten"_s));
    p.run(element(*wa, u"panelKnxTasten"_s)->tippen);
    EXPECT_EQ(u.z().installationsUnterSchritt, 2);

    auto i = p.inhalt();
    ASSERT_TRUE(i);
    EXPECT_EQ(element(*i, u"panelKnxTitel"_s)->label, u"WA1 · KNX-Konfiguration"_s);
    EXPECT_EQ(titel(*i),
              (QStringList {u"Objekt"_s, u"Parameter"_s, u"T1:"_s, u"T2:"_s, u"Aktion"_s}));
    EXPECT_FALSE(element(*i, u"panelKnxFeld0"_s));
    EXPECT_EQ(element(*i, u"panelKnxPreset_0_standard_2fach"_s)->label, u"Standard – 2-fach"_s);
    EXPECT_FALSE(element(*i, u"panelKnxPreset_0_standard_4fach"_s));
    const panel::Steuerung *kurz = element(*i, u"panelKnx_0_0_kurz"_s);
    ASSERT_TRUE(kurz);
    EXPECT_EQ(kurz->wert, u"Kurz"_s);
    EXPECT_EQ(kurz->optionen.size(), 10);
    EXPECT_EQ(kurz->optionen.first(), u"Nicht belegt"_s);
    EXPECT_EQ(kurz->gewaehlt, 0);

    panel::knxKonfigurationStarten(u.n, u"r1"_s, u"wa2"_s);
    EXPECT_EQ(u.z().installationsWaKonfigIndex, 1);
    i = p.inhalt();
    ASSERT_TRUE(i);
    EXPECT_EQ(element(*i, u"panelKnxFeld0"_s)->label, u"Feld 1 – KNX-Taster (4 Tasten)"_s);
    EXPECT_EQ(element(*i, u"panelKnxFeld2"_s)->label, u"Feld 3 – KNX-Taster (4 Tasten)"_s);
    EXPECT_TRUE(element(*i, u"panelKnxPreset_2_standard_4fach"_s));
    EXPECT_TRUE(element(*i, u"panelKnxPreset_2_szenen_4fach"_s));
    EXPECT_TRUE(element(*i, u"panelKnx_2_3_lang"_s));
    // the earlier relative dimming reads as "Dimmen hoch"
    EXPECT_EQ(element(*i, u"panelKnx_0_1_kurz"_s)->gewaehlt, 2);

    // three keys: no preset fits
    u.gespeicherteEtage().raeume[0].wandauslaesse[0].knxTastenAnzahl = {{0, 3}};
    panel::knxKonfigurationStarten(u.n, u"r1"_s, u"wa1"_s);
    i = p.inhalt();
    ASSERT_TRUE(i);
    EXPECT_FALSE(element(*i, u"panelKnxPresetText0"_s));
    EXPECT_TRUE(element(*i, u"panelKnx_0_2_lang"_s));
}

// A preset replaces the field's whole list; a choice replaces its key and press with a fresh
// entry; "Nicht belegt" removes it. The other field keeps its own list.
TEST(KnxTasterPanel, PresetUndEintraege)
{
    ZeichenUmgebung u = umgebung();
    Panel p(u);
    panel::knxKonfigurationStarten(u.n, u"r1"_s, u"wa2"_s);
    p.tippe(u"panelKnxPreset_2_standard_4fach"_s);
    EXPECT_EQ(p.belegung(1, 2).size(), 8);
    EXPECT_EQ(p.belegung(1, 0).size(), 1);

    p.tippe(u"panelKnxPreset_0_szenen_4fach"_s);
    const auto szenen = p.belegung(1, 0);
    ASSERT_EQ(szenen.size(), 4);
    for (const auto &e : szenen) {
        EXPECT_EQ(e.aktion, TastenAktion::szeneAbrufen);
        EXPECT_FALSE(e.schaltgruppeId);
    }
    EXPECT_EQ(szenen[3].szenenNummer, 4);

    p.waehle(u"panelKnx_0_3_kurz"_s, 6);
    auto l = p.belegung(1, 0);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[3].aktion, TastenAktion::jalousieAufAb);
    EXPECT_FALSE(l[3].szenenNummer);
    EXPECT_EQ(l[3].absolutWert, 100);
    p.waehle(u"panelKnx_0_3_lang"_s, 3);
    EXPECT_EQ(p.belegung(1, 0).size(), 5);
    EXPECT_EQ(p.belegung(1, 0).last().druckTyp, TastenDruckTyp::langdruck);
    p.waehle(u"panelKnx_0_3_kurz"_s, 0);
    l = p.belegung(1, 0);
    EXPECT_EQ(l.size(), 4);
    EXPECT_TRUE(std::ranges::none_of(l, [](const TastenBelegungEintrag &e) {
        return e.tastenIndex == 3 && e.druckTyp == TastenDruckTyp::kurzdruck;
    }));
    EXPECT_TRUE(p.meldungen.isEmpty());

    // the rows were edited while the panel was shown: the second field is a socket now, and a
    // choice for its old push-button writes nothing under that position
    const auto alt = p.inhalt();
    ASSERT_TRUE(alt);
    u.gespeicherteEtage().raeume[0].wandauslaesse[1].felderOben[2] = F::steckdose230V;
    const auto vorher = u.raum(0).wandauslaesse[1].knxTastenBelegung;
    p.run(element(*alt, u"panelKnx_2_0_kurz"_s)->waehlen(1));
    EXPECT_EQ(u.raum(0).wandauslaesse[1].knxTastenBelegung, vorher);
    EXPECT_EQ(p.meldungen.size(), 1);
}

// "Zurück" and "Weiter" step through every outlet of the room; "Fertig" on the last ends the
// step and clears the selection.
TEST(KnxTasterPanel, SchritteDurchDieAuslaesse)
{
    ZeichenUmgebung u = umgebung();
    Panel p(u);
    panel::knxKonfigurationStarten(u.n, u"r1"_s, u"wa1"_s);
    auto i = p.inhalt();
    ASSERT_TRUE(i);
    EXPECT_FALSE(element(*i, u"panelKnxZurueck"_s));
    EXPECT_FALSE(element(*i, u"panelKnxFertig"_s));
    p.tippe(u"panelKnxWeiter"_s);
    EXPECT_EQ(u.z().auswahl.von(ElementArt::wandauslass)->id, u"wa2"_s);
    EXPECT_EQ(u.z().installationsWaKonfigIndex, 1);
    EXPECT_EQ(u.z().hervorgehobenerWaId, u"wa2"_s);
    p.tippe(u"panelKnxWeiter"_s);
    // an outlet without push-buttons shows its own content
    EXPECT_FALSE(p.inhalt());
    EXPECT_TRUE(panel::wandauslassInhalt({u.z()}, u.n, {}));

    panel::knxKonfigurationStarten(u.n, u"r1"_s, u"wa2"_s);
    p.tippe(u"panelKnxZurueck"_s);
    EXPECT_EQ(u.z().auswahl.von(ElementArt::wandauslass)->id, u"wa1"_s);
    // another outlet picked on the plan meanwhile shows its own content, with the way back in
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::wandauslass, u"wa2"_s, u"r1"_s});
    EXPECT_FALSE(p.inhalt());
    const auto eigen = panel::wandauslassInhalt({u.z()}, u.n, {});
    ASSERT_TRUE(eigen);
    EXPECT_TRUE(element(*eigen, u"panelKnxTasten"_s));
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::wandauslass, u"wa1"_s, u"r1"_s});

    // a room with one outlet offers only "Fertig"
    u.gespeicherteEtage().raeume[0].wandauslaesse.resize(1);
    i = p.inhalt();
    ASSERT_TRUE(i);
    EXPECT_FALSE(element(*i, u"panelKnxZurueck"_s));
    EXPECT_FALSE(element(*i, u"panelKnxWeiter"_s));
    p.tippe(u"panelKnxFertig"_s);
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::wandauslass));
    EXPECT_EQ(u.z().installationsUnterSchritt, 0);
    EXPECT_EQ(u.z().installationsWaKonfigIndex, 0);
    EXPECT_FALSE(u.z().hervorgehobenerWaId);
}

// Left without "Fertig": once no outlet is selected, however that came, the step ends as
// "Fertig" ends it, so the plan drops the outlet numbers and a new outlet asks for its fields.
TEST(KnxTasterPanel, SchrittEndetOhneAusgewaehltenWandauslass)
{
    const std::vector<std::pair<const char *, std::function<void(ZeichenZustandNotifier &)>>> wege {
        {"Sensor gewählt",
         [](auto &n) {
             ObjektAuswahlOperationen {n}.elementAuswaehlen({ElementArt::sensor, u"s1"_s, u"r1"_s});
         }},
        {"ins Leere getippt",
         [](auto &n) { n.aendere([](ZeichenZustand &z) { zeichnen::leereAlleAuswahlen(z); }); }},
        {"Werkzeug gewechselt",
         [](auto &n) {
             WerkzeugOperationen {n}.werkzeugWaehlen(ZeichenWerkzeug::wandauslassSetzen);
         }},
    };
    for (const auto &[weg, verlassen] : wege) {
        SCOPED_TRACE(weg);
        ZeichenUmgebung u = umgebung();
        panel::knxKonfigurationStarten(u.n, u"r1"_s, u"wa2"_s);
        ASSERT_EQ(u.z().installationsUnterSchritt, 2);
        EXPECT_EQ(u.z().installationsWaKonfigIndex, 1);
        // another outlet of the room picked on the plan keeps the step
        ObjektAuswahlOperationen {u.n}.elementAuswaehlen(
            {ElementArt::wandauslass, u"wa1"_s, u"r1"_s});
        EXPECT_EQ(u.z().installationsUnterSchritt, 2);
        verlassen(u.n);
        EXPECT_FALSE(u.z().auswahl.hat(ElementArt::wandauslass));
        EXPECT_EQ(u.z().installationsUnterSchritt, 0);
        EXPECT_EQ(u.z().installationsWaKonfigIndex, 0);
        EXPECT_FALSE(u.z().hervorgehobenerWaId);
    }
}

} // namespace knxtasterpanelinhalttest
