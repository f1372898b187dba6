#include "provider/zeichnen/ObjektPanelInhalt.h"

#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QObject>

#include <gtest/gtest.h>

namespace objektpanelinhalttest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

const panel::Steuerung *opSteuerung(const QList<panel::PanelZeile> &zeilen, const QString &name)
{
    for (const auto &z : zeilen)
        for (const auto &s : z.kinder)
            if (s.name == name)
                return &s;
    return nullptr;
}

struct OpLauf
{
    ZeichenUmgebung u;
    QObject kontext;
    QStringList meldungen;
    int geloescht = 0;
    panel::ObjektDienste d;
    QList<panel::Eintrag> tabelle;

    OpLauf()
    {
        d.notifier = &u.n;
        d.auswahlLoeschen = [this] { ++geloescht; };
        tabelle = QList<panel::Eintrag> {panel::schildEintrag(d)} + panel::moebelEintraege(d);
    }

    void waehle(ElementArt art, const QString &id, const QString &etageId = u"e"_s)
    {
        u.n.aendere([&](ZeichenZustand &z) {
            z.auswahl = {};
            z.auswahl.setze({art, id, etageId});
        });
    }

    std::optional<panel::Auswahl> inhalt() { return panel::waehle(tabelle, {u.z()}); }

    const panel::Steuerung *steuerung(const QString &name)
    {
        static std::optional<panel::Auswahl> letzte;
        letzte = inhalt();
        return letzte ? opSteuerung(letzte->zeilen, name) : nullptr;
    }

    void fuehre(const panel::Absicht &a)
    {
        panel::fuehreAus(a, u.n, &kontext, [this](const QString &t) { meldungen.append(t); });
        u.abwarten();
    }
    void minus(const QString &name)
    {
        const auto *s = steuerung(name);
        ASSERT_TRUE(s);
        fuehre(s->tippen);
    }
    void plus(const QString &name)
    {
        const auto *s = steuerung(name);
        ASSERT_TRUE(s);
        fuehre(s->plus);
    }
};

} // namespace

// A piece without a name takes its type's; steps are kept to the centimetre, positions may go
// below zero, the height above the floor stops at zero.
TEST(ObjektPanelInhalt, MoebelSchrittweiseAufDenZentimeter)
{
    OpLauf l;
    MoebelInstanz m;
    m.id = u"m1"_s;
    m.typ = MoebelTyp::custom;
    m.breiteM = 1.6;
    m.tiefeM = 2;
    m.positionM = {0.02, 1};
    m.bodenabstandM = 0.03;
    l.u.gespeicherteEtage().moebel = {m};

    l.waehle(ElementArt::moebel, u"weg"_s);
    EXPECT_FALSE(l.inhalt());
    l.waehle(ElementArt::moebel, u"m1"_s);
    const auto a = l.inhalt();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, u"moebel"_s);
    EXPECT_EQ(opSteuerung(a->zeilen, u"panelObjektTitel"_s)->label,
              elemente::anzeige(MoebelTyp::custom));
    EXPECT_EQ(opSteuerung(a->zeilen, u"panelObjektGroesse"_s)->label, u"1,60 × 2,00 m"_s);

    l.minus(u"panelObjektX"_s);
    EXPECT_DOUBLE_EQ(l.u.etage().moebel[0].positionM.x(), -0.03);
    l.minus(u"panelBodenabstand"_s);
    EXPECT_EQ(l.u.etage().moebel[0].bodenabstandM, 0.0);
    EXPECT_TRUE(l.steuerung(u"panelBodenabstand"_s)->tippen.leer());
    for (int i = 0; i < 10; ++i)
        l.plus(u"panelBodenabstand"_s);
    EXPECT_EQ(l.u.etage().moebel[0].bodenabstandM, 0.5);
    EXPECT_EQ(l.steuerung(u"panelBodenabstand"_s)->wert, u"0,50 m"_s);

    // a typed angle is stored as entered
    l.fuehre(l.steuerung(u"panelKippX"_s)->bestaetigt(12.5));
    EXPECT_EQ(l.u.etage().moebel[0].rotationXGrad, 12.5);

    l.fuehre(l.steuerung(u"panelLoeschen"_s)->tippen);
    EXPECT_EQ(l.geloescht, 1);
    EXPECT_TRUE(l.meldungen.isEmpty());
}

// In a building's section an object of another floor than the open one is selected with that
// floor: the panel shows it as that floor holds it, and every edit, the editor's too, writes that
// floor, even where the open floor holds an object of the same id (a copied floor); the open
// floor stays as it was. A floor that has gone meanwhile is reported, nothing written.
TEST(ObjektPanelInhalt, ObjektAndererEtageSchreibtSeineEtage)
{
    OpLauf l;
    QStringList bearbeitet;
    l.d.moebelBearbeiten = [&](const QString &etageId, const MoebelInstanz &m) {
        bearbeitet.append(etageId + u'/' + m.id);
    };
    l.tabelle = QList<panel::Eintrag> {panel::schildEintrag(l.d)} + panel::moebelEintraege(l.d)
        + panel::architekturEintraege(l.d);
    MoebelInstanz m;
    m.id = u"m1"_s;
    m.positionM = {1, 1};
    SanitaerInstanz s;
    s.id = u"s1"_s;
    StuetzeInstanz st;
    st.id = u"st"_s;
    st.hoeheM = 2.0;
    EtageModel og;
    og.id = u"og"_s;
    og.etageNummer = 1;
    og.moebel = {m};
    og.sanitaer = {s};
    og.stuetzen = {st};
    MoebelInstanz kopie = m;
    kopie.positionM = {5, 1};
    l.u.gespeicherteEtage().moebel = {kopie};
    // the store replaces its list on every write: the floors are looked up anew each time
    const auto etagen = [&]() -> QList<EtageModel> & {
        return l.u.store.liste[0].grundstuecke[0].gebaeude[0].etagen;
    };
    etagen().append(og);
    const auto oben = [&]() -> const EtageModel & { return etagen()[1]; };
    const EtageModel offen = l.u.etage();

    struct Fall
    {
        ElementArt art;
        QString id;
        QString steuerung;
        QString wertVorher;
        std::function<bool(const EtageModel &)> geschrieben;
    };
    const Fall faelle[] = {
        {ElementArt::moebel,
         u"m1"_s,
         u"panelObjektX"_s,
         u"1,00 m"_s,
         [](const EtageModel &e) { return e.moebel[0].positionM == QPointF(1.05, 1); }},
        {ElementArt::sanitaer,
         u"s1"_s,
         u"panelBodenabstand"_s,
         u"0,00 m"_s,
         [](const EtageModel &e) { return e.sanitaer[0].bodenabstandM == 0.05; }},
        {ElementArt::stuetze,
         u"st"_s,
         u"panelHoehe"_s,
         u"2,00 m"_s,
         [](const EtageModel &e) { return e.stuetzen[0].hoeheM == 2.1; }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.id.toStdString());
        l.waehle(f.art, f.id, u"og"_s);
        ASSERT_TRUE(l.steuerung(f.steuerung));
        EXPECT_EQ(l.steuerung(f.steuerung)->wert, f.wertVorher);
        l.plus(f.steuerung);
        EXPECT_TRUE(f.geschrieben(oben()));
        EXPECT_EQ(l.u.etage(), offen) << "the open floor is not written";
        EXPECT_FALSE(l.steuerung(u"panelLoeschen"_s))
            << "deleting goes through the drawing, which holds the open floor only";
    }
    EXPECT_TRUE(l.meldungen.isEmpty());

    l.waehle(ElementArt::moebel, u"m1"_s, u"og"_s);
    l.fuehre(l.steuerung(u"panelBearbeiten"_s)->tippen);
    EXPECT_EQ(bearbeitet, QStringList {u"og/m1"_s});
    // the open floor's own piece of that id still goes to the open floor
    l.waehle(ElementArt::moebel, u"m1"_s);
    EXPECT_EQ(l.steuerung(u"panelObjektX"_s)->wert, u"5,00 m"_s);
    EXPECT_TRUE(l.steuerung(u"panelLoeschen"_s));
    l.plus(u"panelObjektX"_s);
    EXPECT_EQ(l.u.etage().moebel[0].positionM, QPointF(5.05, 1));
    EXPECT_EQ(oben().moebel[0].positionM, QPointF(1.05, 1));

    l.waehle(ElementArt::sanitaer, u"s1"_s, u"og"_s);
    const panel::Absicht hoeher = l.steuerung(u"panelBodenabstand"_s)->plus;
    etagen().removeLast();
    l.fuehre(hoeher);
    EXPECT_EQ(l.meldungen,
              QStringList {u"Nicht gespeichert: Das Element gibt es im Projekt nicht mehr."_s});
}

// Sanitary objects have no X and Y; an object removed in the meantime is reported, not written.
TEST(ObjektPanelInhalt, SanitaerOhnePositionUndVerschwundenes)
{
    OpLauf l;
    SanitaerInstanz s;
    s.id = u"s1"_s;
    s.bezeichnung = u"Waschtisch Bad"_s;
    l.u.gespeicherteEtage().sanitaer = {s};
    l.waehle(ElementArt::sanitaer, u"s1"_s);
    const auto a = l.inhalt();
    ASSERT_TRUE(a);
    EXPECT_EQ(opSteuerung(a->zeilen, u"panelObjektTitel"_s)->label, u"Waschtisch Bad"_s);
    EXPECT_FALSE(opSteuerung(a->zeilen, u"panelObjektX"_s));
    const panel::Absicht hoeher = opSteuerung(a->zeilen, u"panelBodenabstand"_s)->plus;
    l.u.gespeicherteEtage().sanitaer.clear();
    l.fuehre(hoeher);
    EXPECT_TRUE(l.u.etage().sanitaer.isEmpty());
    EXPECT_EQ(l.meldungen,
              QStringList {u"Nicht gespeichert: Das Element gibt es im Projekt nicht mehr."_s});
}

// The sign comes before everything else; count, size range and the note.
TEST(ObjektPanelInhalt, SchildAnzahlGroesseNotiz)
{
    OpLauf l;
    BrandschutzSymbolInstanz s =
        BrandschutzSymbolInstanz::neu({1, 1}, BrandschutzSymbol::feuerloescher);
    s.id = u"b1"_s;
    s.groesseM = 1.5;
    MoebelInstanz m;
    m.id = u"m1"_s;
    l.u.gespeicherteEtage().brandschutzSymbole = {s};
    l.u.gespeicherteEtage().moebel = {m};
    l.u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::moebel, u"m1"_s, u"e"_s});
        z.auswahl.setze({ElementArt::brandschutzSymbol, u"b1"_s, u"e"_s});
    });
    const auto a = l.inhalt();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, u"brandschutzSymbol"_s);
    const QString name = elemente::anzeige(BrandschutzSymbol::feuerloescher);
    EXPECT_EQ(opSteuerung(a->zeilen, u"panelSchildNorm"_s)->label,
              u"DIN ISO 7010 · "_s + panel::iso7010Code(name));
    EXPECT_FALSE(panel::iso7010Code(name).isEmpty());

    EXPECT_TRUE(l.steuerung(u"panelSchildAnzahl"_s)->tippen.leer());
    l.plus(u"panelSchildAnzahl"_s);
    l.plus(u"panelSchildAnzahl"_s);
    EXPECT_EQ(l.u.etage().brandschutzSymbole[0].anzahl, 3);
    l.minus(u"panelSchildAnzahl"_s);
    EXPECT_EQ(l.u.etage().brandschutzSymbole[0].anzahl, 2);

    EXPECT_EQ(l.steuerung(u"panelSchildGroesse"_s)->wert, u"150 cm"_s);
    EXPECT_TRUE(l.steuerung(u"panelSchildGroesse"_s)->plus.leer());
    l.minus(u"panelSchildGroesse"_s);
    EXPECT_DOUBLE_EQ(l.u.etage().brandschutzSymbole[0].groesseM, 1.2);
    for (int i = 0; i < 12; ++i)
        if (const auto *g = l.steuerung(u"panelSchildGroesse"_s); !g->tippen.leer())
            l.fuehre(g->tippen);
    EXPECT_DOUBLE_EQ(l.u.etage().brandschutzSymbole[0].groesseM, 0.2);
    EXPECT_EQ(l.steuerung(u"panelSchildGroesse"_s)->wert, u"20 cm"_s);

    EXPECT_EQ(panel::notizAus(u"  Flur 2 "_s), u"Flur 2"_s);
    EXPECT_FALSE(panel::notizAus(u"   "_s));
    EXPECT_EQ(panel::iso7010Code(u"Notausgang links (E001)"_s), u"E001"_s);
    EXPECT_EQ(panel::iso7010Code(u"ohne Code"_s), QString());
}

// Stair risers and width, lift payload and own height, railing height, shaft toggle and type:
// the limits withhold the minus, steps stay on the centimetre, and a type is chosen by label.
TEST(ObjektPanelInhalt, ArchitekturStepperUndTyp)
{
    OpLauf l;
    QList<panel::AuswahlFrage> fragen;
    l.d.auswahl = [&](const panel::AuswahlFrage &f) { fragen.append(f); };
    l.tabelle = panel::architekturEintraege(l.d);
    TreppeInstanz t;
    t.id = u"t"_s;
    t.typ = TreppenTyp::spindel;
    t.anzahlSteigungen = 16;
    t.steigungM = 0.175;
    t.laufbreiteM = 0.6;
    AufzugInstanz a;
    a.id = u"a"_s;
    a.nutzlastKg = 210;
    SchachtInstanz s;
    s.id = u"s"_s;
    l.u.gespeicherteEtage().treppen = {t};
    l.u.gespeicherteEtage().aufzuege = {a};
    l.u.gespeicherteEtage().schaechte = {s};

    l.waehle(ElementArt::treppe, u"t"_s);
    EXPECT_EQ(l.steuerung(u"panelObjektTitel"_s)->label, u"Spindeltreppe"_s);
    EXPECT_EQ(l.steuerung(u"panelSteigungen"_s)->wert, u"16 ≙ 2,80 m"_s);
    l.minus(u"panelLaufbreite"_s);
    EXPECT_EQ(l.u.etage().treppen[0].laufbreiteM, 0.55);
    EXPECT_TRUE(l.steuerung(u"panelLaufbreite"_s)->tippen.leer());
    l.u.gespeicherteEtage().treppen[0].anzahlSteigungen = 2;
    EXPECT_TRUE(l.steuerung(u"panelSteigungen"_s)->tippen.leer());

    l.fuehre(l.steuerung(u"panelTyp"_s)->tippen);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0].optionen.size(), 6);
    EXPECT_EQ(fragen[0].aktuell, 4);
    l.fuehre(fragen[0].gewaehlt(1));
    EXPECT_EQ(l.u.etage().treppen[0].typ, TreppenTyp::podest);

    l.waehle(ElementArt::aufzug, u"a"_s);
    l.minus(u"panelNutzlast"_s);
    EXPECT_EQ(l.u.etage().aufzuege[0].nutzlastKg, 140);
    EXPECT_TRUE(l.steuerung(u"panelNutzlast"_s)->tippen.leer());
    EXPECT_EQ(l.steuerung(u"panelHoehe"_s)->wert, u"Etage"_s);
    l.plus(u"panelHoehe"_s);
    EXPECT_DOUBLE_EQ(*l.u.etage().aufzuege[0].hoeheM, 2.6);
    l.u.gespeicherteEtage().aufzuege[0].hoeheM = 50.0;
    l.plus(u"panelHoehe"_s);
    EXPECT_DOUBLE_EQ(*l.u.etage().aufzuege[0].hoeheM, 50.0);
    const bool vorher = l.u.etage().aufzuege[0].barrierefrei;
    l.minus(u"panelBarrierefrei"_s);
    l.minus(u"panelBarrierefrei"_s);
    EXPECT_EQ(l.u.etage().aufzuege[0].barrierefrei, vorher);

    l.waehle(ElementArt::schacht, u"s"_s);
    EXPECT_EQ(l.steuerung(u"panelObjektTitel"_s)->label, u"Installationsschacht"_s);
    l.minus(u"panelHoehe"_s);
    EXPECT_DOUBLE_EQ(*l.u.etage().schaechte[0].hoeheM, 2.4);
    EXPECT_TRUE(l.meldungen.isEmpty());
}

// Column and chimney: titles from cross-section and fuel, their turn row, and the limits.
TEST(ObjektPanelInhalt, StuetzeUndSchornstein)
{
    OpLauf l;
    l.tabelle = panel::architekturEintraege(l.d);
    StuetzeInstanz st;
    st.id = u"st"_s;
    st.querschnitt = StuetzenQuerschnitt::hProfil;
    st.hoeheM = 20.0;
    SchornsteinInstanz sch;
    sch.id = u"sch"_s;
    sch.brennstoff = SchornsteinBrennstoff::oel;
    sch.anzahlZuege = 1;
    sch.hoeheUeberFirstM = 0;
    l.u.gespeicherteEtage().stuetzen = {st};
    l.u.gespeicherteEtage().schornsteine = {sch};

    l.waehle(ElementArt::stuetze, u"st"_s);
    EXPECT_EQ(l.steuerung(u"panelObjektTitel"_s)->label, u"H-Profil"_s);
    ASSERT_TRUE(l.steuerung(u"panelDrehZ"_s));
    l.plus(u"panelHoehe"_s);
    EXPECT_DOUBLE_EQ(*l.u.etage().stuetzen[0].hoeheM, 20.0);
    l.fuehre(l.steuerung(u"panelDrehZ"_s)->bestaetigt(270));
    EXPECT_EQ(l.u.etage().stuetzen[0].winkelGrad, 270);

    l.waehle(ElementArt::schornstein, u"sch"_s);
    EXPECT_EQ(l.steuerung(u"panelObjektTitel"_s)->label, u"Öl"_s);
    EXPECT_TRUE(l.steuerung(u"panelZuege"_s)->tippen.leer());
    EXPECT_TRUE(l.steuerung(u"panelUeberFirst"_s)->tippen.leer());
    for (int i = 0; i < 120; ++i)
        l.plus(u"panelUeberFirst"_s);
    EXPECT_DOUBLE_EQ(l.u.etage().schornsteine[0].hoeheUeberFirstM, 5.0);
    EXPECT_TRUE(l.meldungen.isEmpty());
}

} // namespace objektpanelinhalttest
