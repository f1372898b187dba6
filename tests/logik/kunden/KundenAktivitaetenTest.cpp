#include "logik/kunden/KundenAktivitaeten.h"

#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime aktivitaetJetzt(QDate(2026, 3, 5), QTime(14, 7));

kundenaktivitaet::Eingabe aktivitaetEingabe()
{
    kundenaktivitaet::Eingabe e;
    e.typ = AktivitaetTyp::treffen;
    e.datum = aktivitaetJetzt;
    e.beschreibung = u"  Termin vor Ort  "_s;
    e.naechsteAktion = u"Angebot senden"_s;
    e.naechsteAktionAm = aktivitaetJetzt.addDays(7);
    return e;
}

} // namespace

// A new activity gets an id and its author; an edit keeps id, customer, contact, project and
// author, and an emptied result or next action is stored as none.
TEST(KundenAktivitaeten, NeuUndBearbeitet)
{
    const auto neu =
        kundenaktivitaet::satz(aktivitaetEingabe(), std::nullopt, u"K1"_s, u"U1"_s, u"Hans"_s);
    ASSERT_TRUE(neu);
    EXPECT_FALSE(neu->id.isEmpty());
    EXPECT_EQ(neu->kundeId, u"K1"_s);
    EXPECT_EQ(neu->beschreibung, u"Termin vor Ort"_s);
    EXPECT_EQ(neu->nutzerName, u"Hans"_s);
    EXPECT_FALSE(neu->ergebnis.has_value());

    AktivitaetModel alt = *neu;
    alt.ansprechpartnerId = u"A1"_s;
    alt.projektId = u"P1"_s;
    alt.ergebnis = u"zugesagt"_s;
    kundenaktivitaet::Eingabe e = aktivitaetEingabe();
    e.ergebnis = u"  "_s;
    e.naechsteAktion.clear();
    e.naechsteAktionAm.reset();
    const auto bearbeitet = kundenaktivitaet::satz(e, alt, u"anderer"_s, u"U2"_s, u"Eva"_s);
    ASSERT_TRUE(bearbeitet);
    EXPECT_EQ(bearbeitet->id, alt.id);
    EXPECT_EQ(bearbeitet->kundeId, u"K1"_s);
    EXPECT_EQ(bearbeitet->ansprechpartnerId, u"A1"_s);
    EXPECT_EQ(bearbeitet->projektId, u"P1"_s);
    EXPECT_EQ(bearbeitet->nutzerUid, u"U1"_s);
    EXPECT_FALSE(bearbeitet->ergebnis.has_value());
    EXPECT_FALSE(bearbeitet->naechsteAktion.has_value());
    EXPECT_FALSE(bearbeitet->naechsteAktionAm.has_value());

    e.beschreibung = u" \n "_s;
    EXPECT_FALSE(kundenaktivitaet::satz(e, std::nullopt, u"K1"_s, {}, {}));
}

// The follow-up task: only with a next action and a date; the company name, or the id of a
// customer without one, closes its description.
TEST(KundenAktivitaeten, FolgeAufgabe)
{
    const auto a = *kundenaktivitaet::satz(aktivitaetEingabe(), std::nullopt, u"K1"_s, {}, {});
    KundeModel k;
    k.id = u"K1"_s;
    k.firma = u"Bauer GmbH"_s;
    const auto t = kundenaktivitaet::folgeAufgabe(a, k);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->titel, u"Angebot senden"_s);
    EXPECT_EQ(t->beschreibung, u"Aus Aktivität: Termin vor Ort · Bauer GmbH"_s);
    EXPECT_EQ(t->kundeId, u"K1"_s);
    EXPECT_EQ(t->faelligAm, a.naechsteAktionAm);
    k.firma.clear();
    EXPECT_EQ(kundenaktivitaet::folgeAufgabe(a, k)->beschreibung,
              u"Aus Aktivität: Termin vor Ort · K1"_s);

    AktivitaetModel ohneAktion = a;
    ohneAktion.naechsteAktion.reset();
    EXPECT_FALSE(kundenaktivitaet::folgeAufgabe(ohneAktion, k));
    AktivitaetModel ohneDatum = a;
    ohneDatum.naechsteAktionAm.reset();
    EXPECT_FALSE(kundenaktivitaet::folgeAufgabe(ohneDatum, k));
}

// Values typed at an attachment are German amounts; dates outside the pickers come to their
// edge; a follow-up today counts as due from the start of the day.
TEST(KundenAktivitaeten, EingabenUndGrenzen)
{
    struct Fall
    {
        QString text;
        std::optional<qint64> cent;
    };
    const Fall faelle[] = {{u"1.250,00"_s, 125000},
                           {u"1.250"_s, 125000},
                           {u"12,5"_s, 1250},
                           {u"abc"_s, std::nullopt},
                           {QString(), std::nullopt}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(kundenaktivitaet::wertCent(f.text), f.cent);
    }
    const QDate von = kundenaktivitaet::datumVon();
    const QDate bis = kundenaktivitaet::datumBis(aktivitaetJetzt);
    EXPECT_EQ(bis, QDate(2027, 3, 5));
    EXPECT_EQ(kundenaktivitaet::innerhalb(QDate(2018, 6, 1), von, bis), QDate(2020, 1, 1));
    EXPECT_EQ(kundenaktivitaet::innerhalb(QDate(2030, 1, 1), von, bis), bis);

    AktivitaetModel a;
    a.naechsteAktionAm = aktivitaetJetzt.date().startOfDay();
    EXPECT_TRUE(kundenaktivitaet::ueberfaellig(a, aktivitaetJetzt));
    a.naechsteAktionAm = aktivitaetJetzt.addDays(1);
    EXPECT_FALSE(kundenaktivitaet::ueberfaellig(a, aktivitaetJetzt));
}
