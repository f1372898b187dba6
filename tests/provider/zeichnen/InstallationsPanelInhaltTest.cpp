#include "provider/zeichnen/InstallationsPanelInhalt.h"

#include "models/elemente/KabelstrangModel.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/LeuchtenPanelInhalt.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QObject>

#include <gtest/gtest.h>

namespace installationspanelinhalttest {

using namespace Qt::StringLiterals;
using namespace zeichentest;
using T = WandauslassFeldTyp;

namespace {

const panel::Steuerung *ipSteuerung(const QList<panel::PanelZeile> &zeilen, const QString &name)
{
    for (const auto &z : zeilen)
        for (const auto &s : z.kinder)
            if (s.name == name)
                return &s;
    return nullptr;
}

const panel::Steuerung *ipSteuerung(const QList<panel::Steuerung> &liste, const QString &name)
{
    for (const auto &s : liste)
        if (s.name == name)
            return &s;
    return nullptr;
}

SensorInstanz ipSensor(const QString &id, double reichweite = 8)
{
    SensorInstanz s;
    s.id = id;
    s.raumId = u"r1"_s;
    s.reichweiteM = reichweite;
    return s;
}

// A host that records what the contents ask of it.
struct IpHost
{
    QStringList geloescht;
    QList<panel::AuswahlFrage> fragen;
    QStringList konfiguriert;
    QList<LeuchteModel> katalog;

    panel::InstallationsRueckrufe rueckrufe()
    {
        panel::InstallationsRueckrufe r;
        const auto loesche = [this](const QString &art) {
            return [this, art](const QString &raum, const QString &id) {
                geloescht.append(art + u':' + raum + u'/' + id);
            };
        };
        r.wandauslassLoeschen = loesche(u"wa"_s);
        r.sensorLoeschen = loesche(u"sensor"_s);
        r.stripeLoeschen = loesche(u"stripe"_s);
        r.wandauslassKonfigurieren = [this](const QString &raum,
                                            const QString &id,
                                            const QString &titel,
                                            const QList<T> &oben,
                                            const QList<T> &unten) {
            konfiguriert.append(
                u"%1/%2 %3 %4+%5"_s.arg(raum, id, titel).arg(oben.size()).arg(unten.size()));
        };
        r.auswahl = [this](const panel::AuswahlFrage &f) { fragen.append(f); };
        r.katalog = [this] { return katalog; };
        return r;
    }
};

struct IpLauf
{
    explicit IpLauf(ZeichenUmgebung &umgebung)
        : u(umgebung)
    {}

    ZeichenUmgebung &u;
    QObject kontext;
    QStringList meldungen;

    void operator()(const panel::Absicht &a)
    {
        panel::fuehreAus(a, u.n, &kontext, [this](const QString &t) { meldungen.append(t); });
        u.abwarten();
    }
};

} // namespace

TEST(InstallationsPanelInhalt, WandauslassZeigtFelderUndGibtKonfigurierenWeiter)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    WandauslassInstanz a;
    a.id = u"a"_s;
    a.nummerLabel = u"WA 3"_s;
    a.felderOben = {T::wippschalter, T::knxTaster};
    a.felderUnten = {T::steckdose230V};
    WandauslassInstanz leer;
    leer.id = u"leer"_s;
    raum.wandauslaesse = {a, leer};
    ZeichenUmgebung u({raum});
    IpHost host;
    const auto tabelle = panel::installationsEintraege(u.n, host.rueckrufe());
    const auto waehle = [&](const QString &id) {
        u.n.aendere([&](ZeichenZustand &z) {
            z.auswahl.setze({ElementArt::wandauslass, id, u"r1"_s});
        });
        return panel::waehle(tabelle, {u.z()});
    };

    EXPECT_FALSE(waehle(u"weg"_s));
    const auto inhalt = waehle(u"a"_s);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->name, u"wandauslass"_s);
    const auto *objekt = ipSteuerung(inhalt->zeilen, u"panelWandauslass"_s);
    EXPECT_EQ(objekt->label, u"WA 3"_s);
    EXPECT_EQ(objekt->wert, u"Wippschalter · KNX-Taster · Steckdose 230V"_s);
    const auto ohne = waehle(u"leer"_s);
    EXPECT_EQ(ipSteuerung(ohne->zeilen, u"panelWandauslass"_s)->label, u"Wandauslass"_s);
    EXPECT_TRUE(ipSteuerung(ohne->zeilen, u"panelWandauslass"_s)->wert.isEmpty());

    IpLauf lauf(u);
    lauf(ipSteuerung(inhalt->zeilen, u"panelKonfigurieren"_s)->tippen);
    lauf(ipSteuerung(inhalt->zeilen, u"panelWandauslassLoeschen"_s)->tippen);
    EXPECT_EQ(host.konfiguriert, QStringList {u"r1/a WA 3 2+1"_s});
    EXPECT_EQ(host.geloescht, QStringList {u"wa:r1/a"_s});
}

// Entries kept by field position go with their field when the rows change, so a push-button's
// keys never end up on another field.
TEST(InstallationsPanelInhalt, NeueFelderNehmenIhreEintraegeMit)
{
    WandauslassInstanz wa;
    wa.felderOben = {T::wippschalter, T::knxTaster, T::knxTaster};
    wa.felderUnten = {T::telefondoseRj11, T::steckdose230V};
    wa.knxTastenAnzahl = {{1, 2}, {2, 4}};
    wa.knxTastenBelegung = {{1, json::Json("erste")}, {2, json::Json("zweite")}};
    wa.telefonVersorgung = {{0, TelefonVersorgungsart::analog}};

    struct Fall
    {
        const char *name;
        QList<T> oben, unten;
        QMap<int, int> anzahl;
        QMap<int, TelefonVersorgungsart> telefon;
    };
    const QList<Fall> faelle {
        {"unverändert", wa.felderOben, wa.felderUnten, wa.knxTastenAnzahl, wa.telefonVersorgung},
        {"Feld davor",
         {T::taster, T::wippschalter, T::knxTaster, T::knxTaster},
         {T::steckdose230V, T::telefondoseRj11},
         {{2, 2}, {3, 4}},
         {{1, TelefonVersorgungsart::analog}}},
        {"zweiter Taster entfernt", {T::knxTaster, T::wippschalter}, {}, {{0, 2}}, {}},
        {"alle Taster entfernt", {T::wippschalter}, wa.felderUnten, {}, wa.telefonVersorgung},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const WandauslassInstanz neu = panel::mitNeuenFeldern(wa, f.oben, f.unten);
        EXPECT_EQ(neu.felderOben, f.oben);
        EXPECT_EQ(neu.felderUnten, f.unten);
        EXPECT_EQ(neu.knxTastenAnzahl, f.anzahl);
        EXPECT_EQ(neu.telefonVersorgung, f.telefon);
        EXPECT_EQ(neu.knxTastenBelegung.keys(), f.anzahl.keys());
    }
    // the key assignment of the second push-button stays the second's
    const auto neu = panel::mitNeuenFeldern(wa, {T::taster, T::knxTaster, T::knxTaster}, {});
    EXPECT_EQ(neu.knxTastenBelegung.value(2), json::Json("zweite"));
}

// The configuration dialog's confirm writes the outlet as stored when it runs: what changed in
// the room meanwhile stays, and an outlet deleted meanwhile is told, not written back.
TEST(InstallationsPanelInhalt, WandauslassSpeichernAufDemGespeichertenRaum)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    WandauslassInstanz a;
    a.id = u"a"_s;
    a.felderOben = {T::knxTaster};
    a.knxTastenAnzahl = {{0, 4}};
    raum.wandauslaesse = {a};
    ZeichenUmgebung u({raum});
    IpLauf lauf(u);

    const panel::Absicht speichern = panel::wandauslassFelderSpeichern(
        u.n, u"r1"_s, u"a"_s, {T::wippschalter, T::knxTaster}, {});
    WandauslassInstanz b;
    b.id = u"b"_s;
    u.gespeicherteEtage().raeume[0].wandauslaesse.append(b);
    // a cable laid to the outlet meanwhile: the save must not write the old flag back
    KabelstrangModel strang;
    strang.id = u"k"_s;
    KabelstrangAst ast;
    ast.endObjektId = u"a"_s;
    strang.aeste = {ast};
    u.gespeicherteEtage().kabelstraenge = {strang};
    u.gespeicherteEtage().raeume[0].wandauslaesse[0].verkabelt = true;
    lauf(speichern);
    EXPECT_TRUE(lauf.meldungen.isEmpty());
    const auto &gespeichert = u.raum(0).wandauslaesse;
    ASSERT_EQ(gespeichert.size(), 2);
    EXPECT_EQ(gespeichert[0].felderOben, (QList<T> {T::wippschalter, T::knxTaster}));
    EXPECT_EQ(gespeichert[0].knxTastenAnzahl, (QMap<int, int> {{1, 4}}));
    EXPECT_TRUE(gespeichert[0].verkabelt);

    u.gespeicherteEtage().raeume[0].wandauslaesse.removeFirst();
    lauf(panel::wandauslassFelderSpeichern(u.n, u"r1"_s, u"a"_s, {}, {}));
    EXPECT_EQ(lauf.meldungen,
              QStringList {u"Nicht gespeichert: Das Element gibt es im Projekt nicht mehr."_s});
    EXPECT_EQ(u.raum(0).wandauslaesse.size(), 1);
}

TEST(InstallationsPanelInhalt, SensorWahlenSchreibenNurDasEineFeld)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    raum.sensoren = {ipSensor(u"s"_s, 7.6), ipSensor(u"t"_s)};
    ZeichenUmgebung u({raum});
    IpHost host;
    const auto tabelle = panel::installationsEintraege(u.n, host.rueckrufe());
    u.n.aendere([](ZeichenZustand &z) { z.auswahl.setze({ElementArt::sensor, u"s"_s, u"r1"_s}); });
    const auto inhalt = panel::waehle(tabelle, {u.z()});
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelSensorTyp"_s)->label, u"Bewegungsmelder"_s);
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelSensorMontage"_s)->label, u"Anbau (Aufputz)"_s);
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelSensorReichweite"_s)->wert, QString());
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelSensorReichweite"_s)->label, u"8 m"_s);

    IpLauf lauf(u);
    lauf(ipSteuerung(inhalt->zeilen, u"panelSensorReichweite"_s)->tippen);
    lauf(ipSteuerung(inhalt->zeilen, u"panelSensorTyp"_s)->tippen);
    ASSERT_EQ(host.fragen.size(), 2);
    // 7.6 m is no option: none is marked
    EXPECT_EQ(host.fragen[0].titel, u"Reichweite"_s);
    EXPECT_FALSE(host.fragen[0].aktuell);
    EXPECT_EQ(host.fragen[1].optionen,
              (QStringList {u"Bewegungsmelder"_s, u"Präsenzmelder"_s, u"KNX-Multisensor"_s}));
    EXPECT_EQ(host.fragen[1].aktuell, 0);

    // while the dialog is open the other sensor is edited and this one gets a name elsewhere
    u.gespeicherteEtage().raeume[0].sensoren[1].reichweiteM = 16;
    u.gespeicherteEtage().raeume[0].sensoren[0].bezeichnung = u"Flur"_s;
    lauf(host.fragen[1].gewaehlt(1));
    lauf(host.fragen[0].gewaehlt(3));
    lauf(ipSteuerung(inhalt->zeilen, u"panelSensorMontage"_s)->tippen);
    const auto &s = u.raum(0).sensoren;
    EXPECT_EQ(s[0].typ, SensorTyp::praesenzmelder);
    EXPECT_EQ(s[0].reichweiteM, 12);
    EXPECT_EQ(s[0].montageArt, SensorMontageArt::einbau);
    EXPECT_EQ(s[0].bezeichnung, u"Flur"_s);
    EXPECT_EQ(s[1].reichweiteM, 16);
    EXPECT_TRUE(lauf.meldungen.isEmpty());

    // refused by a newer cloud version, or the sensor deleted meanwhile: told, nothing written
    u.store.konflikt = true;
    lauf(host.fragen[1].gewaehlt(2));
    u.store.konflikt = false;
    EXPECT_EQ(u.raum(0).sensoren[0].typ, SensorTyp::praesenzmelder);
    const SensorInstanz andere = u.raum(0).sensoren[1];
    u.gespeicherteEtage().raeume[0].sensoren.removeFirst();
    lauf(host.fragen[1].gewaehlt(2));
    EXPECT_EQ(
        lauf.meldungen,
        (QStringList {u"Nicht gespeichert: Der Raum wurde inzwischen an anderer Stelle geändert."_s,
                      u"Nicht gespeichert: Das Element gibt es im Projekt nicht mehr."_s}));
    EXPECT_EQ(u.raum(0).sensoren, QList<SensorInstanz> {andere});

    lauf(ipSteuerung(inhalt->zeilen, u"panelSensorLoeschen"_s)->tippen);
    EXPECT_EQ(host.geloescht, QStringList {u"sensor:r1/s"_s});
}

TEST(InstallationsPanelInhalt, StripeKennzahlen)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    StripeGruppeModel g;
    g.id = u"g"_s;
    g.stuetzpunkteM = {{0, 0}, {3.456, 0}};
    g.varianteLeuchtenId = u"v"_s;
    g.cctK = 3000;
    g.tunableWhite = true;
    g.rgbw = true;
    g.montagehoeheM = 2.5;
    StripeGruppeModel ein = g;
    ein.id = u"ein"_s;
    ein.stuetzpunkteM = {{1, 1}};
    ein.tunableWhite = false;
    ein.varianteLeuchtenId = u"unbekannt"_s;
    raum.stripeGruppen = {g, ein};
    ZeichenUmgebung u({raum});
    IpHost host;
    LeuchteModel v;
    v.id = u"v"_s;
    v.modellName = u"Flex 10"_s;
    host.katalog = {v};
    const auto tabelle = panel::installationsEintraege(u.n, host.rueckrufe());
    const auto zeilen = [&](const QString &id) {
        u.n.aendere([&](ZeichenZustand &z) { z.auswahl.setze({ElementArt::stripe, id, u"r1"_s}); });
        return panel::waehle(tabelle, {u.z()})->zeilen;
    };

    struct Fall
    {
        QString id, name, laenge, art, hoehe;
    };
    for (const Fall &f : {Fall {u"g"_s, u"Flex 10"_s, u"3,46 m"_s, u"TW"_s, u"2,50 m"_s},
                          Fall {u"ein"_s, u"LED-Stripe"_s, u"0,00 m"_s, u"RGB-W"_s, u"2,50 m"_s}}) {
        SCOPED_TRACE(f.id.toStdString());
        const auto z = zeilen(f.id);
        EXPECT_EQ(ipSteuerung(z, u"panelStripeName"_s)->label, f.name);
        EXPECT_EQ(ipSteuerung(z, u"panelStripeLaenge"_s)->label, f.laenge);
        EXPECT_EQ(ipSteuerung(z, u"panelStripeCct"_s)->label, u"3000 K"_s);
        EXPECT_EQ(ipSteuerung(z, u"panelStripeArt"_s)->label, f.art);
        EXPECT_EQ(ipSteuerung(z, u"panelStripeHoehe"_s)->label, f.hoehe);
    }
    EXPECT_EQ(ipSteuerung(zeilen(u"weg"_s), u"panelStripeFehlt"_s)->label,
              u"Stripe nicht gefunden."_s);
    IpLauf lauf(u);
    lauf(ipSteuerung(zeilen(u"g"_s), u"panelStripeLoeschen"_s)->tippen);
    EXPECT_EQ(host.geloescht, QStringList {u"stripe:r1/g"_s});
}

// A tunable-white setting shows at once and is written as one field of the group; a write that
// does not go through puts the stored setting back on the canvas and says so.
TEST(InstallationsPanelInhalt, TunableWhiteSpeichernUndZuruecknehmen)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    SchaltgruppeModel tw;
    tw.id = u"tw"_s;
    tw.raumId = u"r1"_s;
    tw.steuerungsArt = SteuerungsArt::daliTwKanal;
    tw.leuchtenInstanzIds = {u"l1"_s};
    tw.twWwLeuchteId = u"ww"_s;
    tw.hclAktiv = true;
    tw.hclProfil = HclProfil::individuell;
    SchaltgruppeModel einfach = tw;
    einfach.id = u"einfach"_s;
    einfach.steuerungsArt = SteuerungsArt::daliKanal;
    einfach.leuchtenInstanzIds = {u"l2"_s};
    raum.schaltgruppen = {tw, einfach};
    ZeichenUmgebung u({raum});
    InstallationsOperationen {u.n}.raumSchaltgruppenImZustandAktualisieren(u"r1"_s,
                                                                           raum.schaltgruppen);
    IpHost host;
    LeuchteModel ww;
    ww.id = u"ww"_s;
    ww.hersteller = u"Acme"_s;
    ww.modellName = u"Warm"_s;
    ww.lichtKanalTyp = LichtKanalTyp::twWarmweiss;
    host.katalog = {ww};
    const auto r = host.rueckrufe();
    const auto steuerungen = [&](const QString &leuchte) {
        return panel::twHclSteuerungen({u.z()}, u.n, r, u"r1"_s, leuchte);
    };

    EXPECT_FALSE(steuerungen(u"l2"_s));
    EXPECT_FALSE(steuerungen(u"ohne"_s));
    auto l = steuerungen(u"l1"_s);
    ASSERT_TRUE(l);
    EXPECT_EQ(ipSteuerung(*l, u"panelTwKopf"_s)->label, u"DALI Tunable White"_s);
    EXPECT_EQ(ipSteuerung(*l, u"panelTwWw"_s)->wert, u"Acme Warm"_s);
    EXPECT_EQ(ipSteuerung(*l, u"panelTwKw"_s)->wert, u"– keine –"_s);
    // a stored profile without a curve is offered as no entry
    EXPECT_EQ(ipSteuerung(*l, u"panelHclProfil"_s)->wert, QString());

    IpLauf lauf(u);
    lauf(ipSteuerung(*l, u"panelTwWw"_s)->tippen);
    ASSERT_EQ(host.fragen.size(), 1);
    EXPECT_EQ(host.fragen[0].optionen, (QStringList {u"– nicht verknüpft –"_s, u"Acme Warm"_s}));
    EXPECT_EQ(host.fragen[0].aktuell, 1);
    lauf(host.fragen[0].gewaehlt(0));
    EXPECT_FALSE(u.z().schaltgruppenProRaum.value(u"r1"_s)[0].twWwLeuchteId);
    EXPECT_FALSE(u.raum(0).schaltgruppen[0].twWwLeuchteId);
    EXPECT_EQ(u.raum(0).schaltgruppen[1], einfach);

    // switching HCL off keeps the profile and hides its row
    lauf(ipSteuerung(*l, u"panelHcl"_s)->tippen);
    EXPECT_FALSE(u.raum(0).schaltgruppen[0].hclAktiv);
    EXPECT_EQ(u.raum(0).schaltgruppen[0].hclProfil, HclProfil::individuell);
    l = steuerungen(u"l1"_s);
    EXPECT_FALSE(ipSteuerung(*l, u"panelHclProfil"_s));

    // refused: the canvas shows the stored setting again and the user is told
    u.store.konflikt = true;
    lauf(ipSteuerung(*l, u"panelHcl"_s)->tippen);
    EXPECT_FALSE(u.z().schaltgruppenProRaum.value(u"r1"_s)[0].hclAktiv);
    EXPECT_FALSE(u.raum(0).schaltgruppen[0].hclAktiv);
    EXPECT_EQ(lauf.meldungen.size(), 1);
}

// The board's dialog starts from the board and its building; its result is written onto the
// board as stored then, and another board of the building being the box forbids a second one.
TEST(InstallationsPanelInhalt, UnterverteilungKonfigurierenUndHkvUmschalten)
{
    ZeichenUmgebung u;
    UnterverteilungInstanz uv;
    uv.id = u"uv"_s;
    uv.position = {2, 3};
    UnterverteilungInstanz hak;
    hak.id = u"hak"_s;
    hak.istHakErsatz = true;
    HeizkreisverteilerInstanz hkv;
    hkv.id = u"hkv"_s;
    u.gespeicherteEtage().unterverteilungen = {uv, hak};
    u.gespeicherteEtage().heizkreisverteiler = {hkv};
    u.store.liste[0].grundstuecke[0].gebaeude[0].nutzungstyp = GebaeudeNutzungstyp::buero;

    IpHost host;
    QList<UvKonfigEingabe> eingaben;
    std::function<panel::Absicht(const UvKonfigErgebnis &)> speichern;
    auto r = host.rueckrufe();
    r.uvKonfigurieren = [&](const UvKonfigEingabe &e,
                            std::function<panel::Absicht(const UvKonfigErgebnis &)> weiter) {
        eingaben.append(e);
        speichern = std::move(weiter);
    };
    r.uvLoeschen = [&](const QString &id) { host.geloescht.append(id); };
    const auto tabelle = panel::installationsEintraege(u.n, r);
    const auto waehle = [&](ElementArt art, const QString &id) {
        u.n.aendere([&](ZeichenZustand &z) {
            z.auswahl = {};
            z.auswahl.setze({art, id});
        });
        return panel::waehle(tabelle, {u.z()});
    };

    auto inhalt = waehle(ElementArt::unterverteilung, u"uv"_s);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelUv"_s)->label, u"UV – Unterputz (UP)"_s);
    IpLauf lauf(u);
    lauf(ipSteuerung(inhalt->zeilen, u"panelUvKonfigurieren"_s)->tippen);
    ASSERT_EQ(eingaben.size(), 1);
    EXPECT_FALSE(eingaben[0].hakErlaubt);
    EXPECT_EQ(eingaben[0].nutzungstyp, GebaeudeNutzungstyp::buero);
    ASSERT_TRUE(eingaben[0].etage);

    UvKonfigZustand z(eingaben[0]);
    z.waehleMontage(UvMontageArt::aufputz);
    // renamed elsewhere while the dialog was open
    u.gespeicherteEtage().unterverteilungen[0].bezeichnung = u"UV Keller"_s;
    lauf(speichern(z.ergebnis()));
    const UnterverteilungInstanz &gespeichert = u.etage().unterverteilungen[0];
    EXPECT_EQ(gespeichert.montageArt, UvMontageArt::aufputz);
    EXPECT_EQ(gespeichert.bezeichnung, u"UV Keller"_s);
    EXPECT_EQ(gespeichert.position, QPointF(2, 3));
    EXPECT_EQ(gespeichert.konfiguration->hlakGroesse, 63);

    u.gespeicherteEtage().unterverteilungen.removeFirst();
    lauf(speichern(z.ergebnis()));
    EXPECT_EQ(lauf.meldungen,
              QStringList {u"Nicht gespeichert: Das Element gibt es im Projekt nicht mehr."_s});
    EXPECT_FALSE(waehle(ElementArt::unterverteilung, u"uv"_s));

    inhalt = waehle(ElementArt::heizkreisverteiler, u"hkv"_s);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelHkv"_s)->label, u"HKV · Unterputz (UP)"_s);
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelHkvMontage"_s)->label, u"UP→AP"_s);
    lauf(ipSteuerung(inhalt->zeilen, u"panelHkvMontage"_s)->tippen);
    EXPECT_EQ(u.etage().heizkreisverteiler[0].montageArt, UvMontageArt::aufputz);
    inhalt = waehle(ElementArt::heizkreisverteiler, u"hkv"_s);
    EXPECT_EQ(ipSteuerung(inhalt->zeilen, u"panelHkvMontage"_s)->label, u"AP→UP"_s);
}

TEST(InstallationsPanelInhalt, KabelVerlegungsWahl)
{
    using A = KabelVerlegungsart;
    using E = KabelVerlegungsWahl::Ergebnis;
    EXPECT_EQ(KabelVerlegungsWahl {}.ergebnis(), (E {A::putz, LeerrohrDurchmesser::m25, {}, {}}));
    KabelVerlegungsWahl w = KabelVerlegungsWahl::aus(
        A::leerrohr, std::nullopt, KabelkanalGroesse::k100x60, std::nullopt);
    EXPECT_EQ(w.ergebnis(), (E {A::leerrohr, {}, {}, {}}));
    // a size of another method waits in the dialog for that method
    w.art = A::bodenkanal;
    EXPECT_EQ(w.ergebnis(), (E {A::bodenkanal, {}, KabelkanalGroesse::k100x60, {}}));
    w.art = A::kabelpritschen;
    EXPECT_EQ(w.ergebnis(), (E {A::kabelpritschen, {}, {}, KabelpritscheBreite::b200}));
}

// The branch's laying is written onto the branch as stored when the dialog confirms: what was
// edited in the strand meanwhile stays, a size not chosen stays as it was.
TEST(InstallationsPanelInhalt, KabelstrangUndAst)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    VerteilerdoseInstanz vd;
    vd.id = u"vd"_s;
    vd.position = {1.5, 2};
    raum.verteilerdosen = {vd};
    ZeichenUmgebung u({raum});
    KabelstrangAst a;
    a.id = u"a"_s;
    a.punkte = {{0, 0}, {150, 0}};
    a.verlegungsart = KabelVerlegungsart::kabelkanal;
    a.kabelkanalGroesse = KabelkanalGroesse::k60x40;
    KabelstrangAst b;
    b.id = u"b"_s;
    b.punkte = {{0, 0}, {0, 100}};
    KabelstrangModel strang;
    strang.id = u"s"_s;
    strang.bezeichnung = u"Hauptstrang"_s;
    strang.aeste = {a, b};
    u.gespeicherteEtage().kabelstraenge = {strang};

    IpHost host;
    QList<KabelVerlegungsWahl> starts;
    std::function<panel::Absicht(const KabelVerlegungsWahl::Ergebnis &)> bestaetigen;
    auto r = host.rueckrufe();
    r.kabelVerlegungWaehlen = [&](const KabelVerlegungsWahl &w, auto weiter) {
        starts.append(w);
        bestaetigen = std::move(weiter);
    };
    r.kabelstrangLoeschen = [&](const QString &id) { host.geloescht.append(id); };
    const auto tabelle = panel::installationsEintraege(u.n, r);
    // the branch by its place in the strand as stored
    const auto waehle = [&](std::optional<ElementTeil> ast) {
        u.n.aendere([&](ZeichenZustand &z) {
            z.auswahl.setze({ElementArt::kabelstrang, u"s"_s, {}, ast});
        });
        return panel::waehle(tabelle, {u.z()})->zeilen;
    };

    EXPECT_EQ(ipSteuerung(waehle({}), u"panelKabelstrang"_s)->label, u"Hauptstrang  ·  5,0 m"_s);
    EXPECT_EQ(ipSteuerung(waehle(ElementTeil {1, 0}), u"panelKabelAst"_s)->label,
              u"Ast: Keine Verlegungsart"_s);
    // a branch the stored strand no longer has shows nothing rather than another one
    u.n.aendere([&](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::kabelstrang, u"s"_s, {}, ElementTeil {5, 0}});
    });
    EXPECT_FALSE(panel::waehle(tabelle, {u.z()}));
    const auto zeilen = waehle(ElementTeil {0, 0});
    EXPECT_EQ(ipSteuerung(zeilen, u"panelKabelAst"_s)->label, u"Ast: Kabelkanal 60×40"_s);

    IpLauf lauf(u);
    lauf(ipSteuerung(zeilen, u"panelKabelAstAendern"_s)->tippen);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].art, KabelVerlegungsart::kabelkanal);
    EXPECT_EQ(starts[0].kanal, KabelkanalGroesse::k60x40);
    // another branch is laid meanwhile
    u.gespeicherteEtage().kabelstraenge[0].aeste[1].verlegungsart = KabelVerlegungsart::decke;
    starts[0].art = KabelVerlegungsart::kabelpritschen;
    lauf(bestaetigen(starts[0].ergebnis()));
    const auto &aeste = u.etage().kabelstraenge[0].aeste;
    EXPECT_EQ(aeste[0].verlegungsart, KabelVerlegungsart::kabelpritschen);
    EXPECT_EQ(aeste[0].kabelpritscheBreite, KabelpritscheBreite::b200);
    EXPECT_EQ(aeste[0].kabelkanalGroesse, KabelkanalGroesse::k60x40);
    EXPECT_EQ(aeste[1].verlegungsart, KabelVerlegungsart::decke);
    EXPECT_EQ(u.z().letzteVerlegungsart, KabelVerlegungsart::kabelpritschen);
    EXPECT_TRUE(lauf.meldungen.isEmpty());

    lauf(ipSteuerung(zeilen, u"panelKabelLoeschen"_s)->tippen);
    EXPECT_EQ(host.geloescht, QStringList {u"s"_s});

    u.n.aendere([&](ZeichenZustand &z) {
        z.auswahl.leere(ElementArt::kabelstrang);
        z.auswahl.setze({ElementArt::verteilerdose, u"vd"_s, u"r1"_s});
    });
    const auto vdInhalt = panel::waehle(tabelle, {u.z()});
    ASSERT_TRUE(vdInhalt);
    EXPECT_EQ(ipSteuerung(vdInhalt->zeilen, u"panelVd"_s)->wert, u"Pos: 1,5 / 2,0 m"_s);
}

// A delete from the panel is an undo step of its own: "Rückgängig" right after brings back that
// element and leaves the step before it alone.
TEST(InstallationsPanelInhalt, LoeschenIstEinEigenerSchritt)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    WandauslassInstanz a;
    a.id = u"a"_s;
    a.felderOben = {T::wippschalter};
    raum.wandauslaesse = {a};
    raum.sensoren = {ipSensor(u"s"_s)};
    ZeichenUmgebung u({raum});
    HeizkreisverteilerInstanz hkv;
    hkv.id = u"hkv"_s;
    u.gespeicherteEtage().heizkreisverteiler = {hkv};
    const auto r = panel::mitLoeschSchritten(u.n, {});

    WandauslassInstanz neu;
    neu.id = u"neu"_s;
    u.n.geraete().wandauslassSetzen(u"r1"_s, neu);
    u.abwarten();
    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::wandauslass, u"a"_s, u"r1"_s});
    });
    r.wandauslassLoeschen(u"r1"_s, u"a"_s);
    u.abwarten();
    EXPECT_FALSE(u.z().auswahl.hat(ElementArt::wandauslass));
    ASSERT_EQ(u.raum(0).wandauslaesse.size(), 1);
    EXPECT_EQ(u.raum(0).wandauslaesse[0].id, u"neu"_s);
    u.n.undo();
    u.abwarten();
    QStringList ids;
    for (const auto &w : u.raum(0).wandauslaesse)
        ids.append(w.id);
    ids.sort();
    EXPECT_EQ(ids, (QStringList {u"a"_s, u"neu"_s}));

    r.sensorLoeschen(u"r1"_s, u"s"_s);
    r.hkvLoeschen(u"hkv"_s);
    u.abwarten();
    EXPECT_TRUE(u.raum(0).sensoren.isEmpty());
    EXPECT_TRUE(u.etage().heizkreisverteiler.isEmpty());
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().heizkreisverteiler.size(), 1);
    EXPECT_TRUE(u.raum(0).sensoren.isEmpty());
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.raum(0).sensoren.size(), 1);
    EXPECT_EQ(u.raum(0).wandauslaesse.size(), 2);
}

// The luminaire's own content carries its group's tunable-white settings in its "Parameter"
// row, and only for a tunable-white group.
TEST(InstallationsPanelInhalt, TunableWhiteImParameterDerLeuchte)
{
    RaumModel raum = zeichenRaum(u"r1"_s, 0);
    raum.leuchten = {zeichenLeuchte(u"l1"_s, {1, 1}), zeichenLeuchte(u"l2"_s, {2, 1})};
    SchaltgruppeModel tw;
    tw.id = u"tw"_s;
    tw.raumId = u"r1"_s;
    tw.steuerungsArt = SteuerungsArt::knxTwKanal;
    tw.leuchtenInstanzIds = {u"l1"_s};
    raum.schaltgruppen = {tw};
    ZeichenUmgebung u({raum});
    InstallationsOperationen {u.n}.raumSchaltgruppenImZustandAktualisieren(u"r1"_s,
                                                                           raum.schaltgruppen);
    IpHost host;
    const auto r = host.rueckrufe();
    const auto tabelle = panel::inhaltsTabelle(
        {}, [&](const panel::Kontext &k, const QString &raumId, const QString &id) {
            return panel::twHclSteuerungen(k, u.n, r, raumId, id);
        });
    const auto parameter = [&](const QString &id) -> QList<panel::Steuerung> {
        u.n.aendere([&](ZeichenZustand &z) {
            z.auswahl = {};
            z.auswahl.setze({ElementArt::leuchte, id, u"r1"_s});
        });
        const auto a = panel::waehle(tabelle, {u.z()});
        if (!a)
            return {};
        for (const auto &zeile : a->zeilen)
            if (zeile.titel == u"Parameter"_s)
                return zeile.kinder;
        return {};
    };
    // the rows are kept: the lookup points into them
    const QList<panel::Steuerung> zeilenL1 = parameter(u"l1"_s);
    const auto *kopf = ipSteuerung(zeilenL1, u"panelTwKopf"_s);
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->label, u"KNX Tunable White"_s);
    EXPECT_FALSE(ipSteuerung(parameter(u"l2"_s), u"panelTwKopf"_s));
}

} // namespace installationspanelinhalttest
