#include "logik/belege/WartungsAnzeige.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString positionPflicht = u"Bezeichnung, Menge und Einzelpreis sind Pflicht."_s;

} // namespace

TEST(WartungsAnzeige, BetraegeUndMengen)
{
    EXPECT_EQ(wartungsanzeige::betrag(0), u"0,00 €"_s);
    EXPECT_EQ(wartungsanzeige::betrag(123456), u"1234,56 €"_s);
    EXPECT_EQ(wartungsanzeige::betrag(-5), u"-0,05 €"_s);
    EXPECT_EQ(wartungsanzeige::menge(2.0), u"2"_s);
    EXPECT_EQ(wartungsanzeige::menge(2.5), u"2,50"_s);
    EXPECT_EQ(wartungsanzeige::mengeEingabe(1.0), u"1"_s);
    EXPECT_EQ(wartungsanzeige::mengeEingabe(0.5), u"0,5"_s);
}

TEST(WartungsAnzeige, KopfUndHinweise)
{
    QList<WartungsvertragModel> liste(5);
    liste[1].status = VertragsStatus::pausiert;
    liste[3].status = VertragsStatus::beendet;
    EXPECT_EQ(wartungsanzeige::untertitel(liste), u"3 aktiv · 5 insgesamt"_s);
    EXPECT_EQ(wartungsanzeige::generierungsHinweis(0, 0), u"Keine fälligen Verträge"_s);
    EXPECT_EQ(wartungsanzeige::generierungsHinweis(2, 1), u"1 Rechnung erzeugt"_s);
    EXPECT_EQ(wartungsanzeige::generierungsHinweis(4, 4), u"4 Rechnungen erzeugt"_s);
    EXPECT_EQ(wartungsanzeige::generierungsHinweis(1, 0), u"0 Rechnungen erzeugt"_s);
    EXPECT_EQ(wartungsanzeige::generierungsHinweis(2, 1, 1),
              u"1 Rechnung erzeugt, 1 fehlgeschlagen"_s);
    EXPECT_EQ(wartungsanzeige::rechnungen(1, {}), u"1 Rechnung erzeugt"_s);
    EXPECT_EQ(wartungsanzeige::rechnungen(0, u"Rechnungen können noch nicht erstellt werden."_s),
              u"Rechnung nicht erstellt: Rechnungen können noch nicht erstellt werden."_s);
}

TEST(WartungsAnzeige, FaelligkeitInGanzenTagen)
{
    const QDateTime jetzt(QDate(2025, 6, 10), QTime(12, 0));
    struct Fall
    {
        qint64 stunden;
        VertragsStatus status;
        wartungsanzeige::Faelligkeit soll;
    };
    const Fall faelle[] = {
        {-30, VertragsStatus::aktiv, {u"überfällig (1 T.)"_s, true, true}},
        {-10, VertragsStatus::aktiv, {u"heute fällig"_s, false, false}},
        {20, VertragsStatus::aktiv, {u"heute fällig"_s, false, false}},
        {30, VertragsStatus::aktiv, {u"in 1 Tagen"_s, false, false}},
        {-30, VertragsStatus::pausiert, {u"—"_s, false, true}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.stunden);
        WartungsvertragModel v;
        v.status = fall.status;
        v.naechsteFaelligkeit = jetzt.addSecs(fall.stunden * 3600);
        EXPECT_EQ(wartungsanzeige::faelligkeit(v, jetzt), fall.soll);
    }
}

// Money typed in euros is read exactly; the total comes from the rounded cent price.
TEST(WartungsAnzeige, PositionAusEingabe)
{
    struct Fall
    {
        QString menge;
        QString preis;
        qint64 preisCent;
        qint64 gesamtCent;
    };
    const Fall gute[] = {
        {u"2,5"_s, u"12,50"_s, 1250, 3125},
        {u"3"_s, u"0,333"_s, 33, 99},
        {u" 1 "_s, u"0,145"_s, 15, 15},
    };
    RechnungPosition basis = RechnungPosition::neu(u"alt"_s);
    basis.positionsNummer = 20;
    basis.mwstSatzProzent = 7.0;
    for (const auto &fall : gute) {
        SCOPED_TRACE(fall.preis.toStdString());
        const auto ergebnis =
            wartungsanzeige::position({u" Prüfung "_s, {}, fall.menge, u"  "_s, fall.preis}, basis);
        ASSERT_TRUE(std::holds_alternative<RechnungPosition>(ergebnis));
        const auto &p = std::get<RechnungPosition>(ergebnis);
        EXPECT_EQ(p.einzelpreisInCent, fall.preisCent);
        EXPECT_EQ(p.gesamtInCent, fall.gesamtCent);
        EXPECT_EQ(p.bezeichnung, u"Prüfung"_s);
        EXPECT_EQ(p.einheit, u"Stk"_s);
        EXPECT_EQ(p.id, basis.id);
        EXPECT_EQ(p.positionsNummer, 20);
        EXPECT_EQ(p.mwstSatzProzent, 7.0);
    }
    const wartungsanzeige::PositionsEingabe schlechte[] = {
        {u"A"_s, {}, u"1"_s, {}, u"1.234,50"_s},
        {u"A"_s, {}, u"1"_s, {}, u"-5"_s},
        {u"A"_s, {}, u"0"_s, {}, u"5"_s},
        {u"A"_s, {}, u"zwei"_s, {}, u"5"_s},
        {u"  "_s, {}, u"1"_s, {}, u"5"_s},
    };
    for (const auto &e : schlechte) {
        SCOPED_TRACE(e.einzelpreis.toStdString());
        const auto ergebnis = wartungsanzeige::position(e, basis);
        ASSERT_TRUE(std::holds_alternative<QString>(ergebnis));
        EXPECT_EQ(std::get<QString>(ergebnis), positionPflicht);
    }
}

TEST(WartungsAnzeige, NeuerVertragMitPauschale)
{
    const QDateTime start(QDate(2025, 6, 1), QTime(9, 41));
    auto ergebnis = wartungsanzeige::neuerVertrag({u"Wartung"_s,
                                                   u" Huber "_s,
                                                   u"a@b.de "_s,
                                                   VertragsIntervall::monatlich,
                                                   start,
                                                   u" "_s,
                                                   u"49,90"_s});
    ASSERT_TRUE(std::holds_alternative<WartungsvertragModel>(ergebnis));
    const auto &v = std::get<WartungsvertragModel>(ergebnis);
    EXPECT_EQ(v.kundenname, u"Huber"_s);
    EXPECT_EQ(v.kundenEmail, u"a@b.de"_s);
    EXPECT_TRUE(v.kundeId.isEmpty());
    EXPECT_EQ(v.naechsteFaelligkeit, start);
    ASSERT_EQ(v.vorlagePositionen.size(), 1);
    const auto &p = v.vorlagePositionen.front();
    EXPECT_EQ(p.bezeichnung, u"Wartungspauschale"_s);
    EXPECT_EQ(p.einheit, u"pauschal"_s);
    EXPECT_EQ(p.positionsNummer, 10);
    EXPECT_EQ(p.einzelpreisInCent, 4990);
    EXPECT_EQ(p.gesamtInCent, 4990);

    ergebnis = wartungsanzeige::neuerVertrag(
        {u"Wartung"_s, u"Huber"_s, {}, VertragsIntervall::jaehrlich, start, {}, u"1.234,00"_s});
    EXPECT_EQ(std::get<QString>(ergebnis), u"Bezeichnung, Kunde und Betrag sind Pflicht."_s);
}
