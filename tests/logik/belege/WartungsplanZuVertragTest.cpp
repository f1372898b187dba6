#include "logik/belege/WartungsplanZuVertrag.h"

#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <gtest/gtest.h>

namespace wartungsplanzuvertragtest {

using namespace Qt::StringLiterals;

namespace {

RaumModel vorschlagsRaum(const QString &name, const QStringList &leuchten)
{
    RaumModel r;
    r.bezeichnung = name;
    r.wartungsfaktor = 0.8;
    r.betriebsstundenProJahr = 4000;
    for (const QString &id : leuchten) {
        LeuchtenInstanz l;
        l.leuchtenId = id;
        r.leuchten << l;
    }
    return r;
}

ProjektModel vorschlagsProjekt(QList<RaumModel> raeume)
{
    EtageModel etage;
    etage.raeume = std::move(raeume);
    GebaeudeModel gebaeude;
    gebaeude.etagen = {etage};
    GrundstueckModel grundstueck;
    grundstueck.gebaeude = {gebaeude};
    ProjektModel p;
    p.id = u"P1"_s;
    p.name = u"Halle Nord"_s;
    p.grundstuecke = {grundstueck};
    return p;
}

} // namespace

// Rooms without luminaires add nothing; a room with two types gives its cleaning line and the
// type replaced sooner first; unknown types carry the assumption note; every price is zero.
TEST(WartungsplanZuVertrag, JahresvertragAusDemProjekt)
{
    LeuchteModel lang;
    lang.hersteller = u"Lumo"_s;
    lang.modellName = u"Linea"_s;
    lang.lebensdauerLxx = 70;
    lang.lebensdauerStunden = 60000;
    const QHash<QString, LeuchteModel> katalog {{u"lang"_s, lang}};
    const auto projekt =
        vorschlagsProjekt({vorschlagsRaum(u"Flur"_s, {}),
                           vorschlagsRaum(u"Halle"_s, {u"lang"_s, u"fremd"_s, u"lang"_s})});
    const QDateTime jetzt(QDate(2025, 6, 1), QTime(9, 0));
    const auto v = wartungsplanzuvertrag::entwurf(
        projekt, katalog, {}, {u"K1"_s, u"Huber"_s, u"Ulm"_s, u"a@b.de"_s}, jetzt);
    EXPECT_EQ(v.bezeichnung, u"Wartung Beleuchtung - Halle Nord"_s);
    EXPECT_EQ(v.intervall, VertragsIntervall::jaehrlich);
    EXPECT_EQ(v.naechsteFaelligkeit, jetzt);
    EXPECT_EQ(v.projektId, u"P1"_s);
    EXPECT_EQ(v.kundeId, u"K1"_s);
    EXPECT_EQ(v.nettoSummeInCent(), 0);
    QStringList texte;
    for (const auto &p : v.vorlagePositionen) {
        texte << p.bezeichnung + u" | "_s + p.beschreibung;
        EXPECT_EQ(p.positionsNummer, 0);
        EXPECT_EQ(p.einzelpreisInCent, 0);
    }
    EXPECT_EQ(texte,
              (QStringList {
                  u"Sicht- und Funktionsprüfung der Beleuchtungsanlage | Jährliche Prüfung gemäß "
                  "DIN EN 12464-1."_s,
                  u"Reinigung Leuchten + Raumflächen - Halle | Reinigungsintervall alle 36 Monate "
                  "(Verschmutzungsgrad: normal)."_s,
                  u"Gruppentausch Halle: Unbekannte Leuchte | L80 / 50000 h -> Tausch nach ~13 "
                  "Jahren (Annahme, keine Datenblatt-Lebensdauer)."_s,
                  u"Gruppentausch Halle: Lumo Linea | L70 / 60000 h -> Tausch nach ~15 Jahren."_s,
              }));
    EXPECT_EQ(v.vorlagePositionen.value(3).menge, 2.0);
    EXPECT_EQ(v.vorlagePositionen.value(3).einheit, u"Stk"_s);

    EXPECT_EQ(wartungsplanzuvertrag::positionenFuerProjekt(
                  vorschlagsProjekt({vorschlagsRaum(u"Flur"_s, {})}), katalog, {})
                  .size(),
              1);
}

} // namespace wartungsplanzuvertragtest
