#include "models/belege/ReklamationModel.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/belege/AnfrageModel.h"
#include "models/belege/BelegEigeneSchluessel.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/RetoureModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reklamationmodeltest {

const char *const kopf =
    R"("id":"r1","erstelltAm":"2025-03-05T10:00:00","geaendertAm":"2025-03-05T10:00:00")";

ReklamationModel reklamation(const QString &rest)
{
    const QByteArray text =
        "{" + QByteArray(kopf) + (rest.isEmpty() ? "" : ",") + rest.toUtf8() + "}";
    Warnungen w;
    return json::leseNachsichtig<ReklamationModel>(json::lies(text), w, {});
}

RetoureModel retoure(const QString &rest)
{
    const QByteArray text =
        "{" + QByteArray(kopf) + (rest.isEmpty() ? "" : ",") + rest.toUtf8() + "}";
    Warnungen w;
    return json::leseNachsichtig<RetoureModel>(json::lies(text), w, {});
}

} // namespace reklamationmodeltest

// Stored complaints from older builds, other devices or hand-edited rows read with fixed
// defaults: an unknown enumeration name never fails the record, the paid flag is set only by
// 1 or true, and broken note or access lists read as empty.
TEST(ReklamationModel, LiestFremdeWerteMitFestenVorgaben)
{
    using reklamationmodeltest::reklamation;
    const ReklamationModel unbekannt = reklamation(
        uR"("status":"offen","hauptgrund":"kaputt","hauptloesung":"x","auszahlungArt":"bar","korrekturPfad":"komplettStorno")"_s);
    EXPECT_EQ(unbekannt.status, ReklamationStatus::eingegangen);
    EXPECT_EQ(unbekannt.hauptgrund, ReklamationGrund::sonstiges);
    EXPECT_EQ(unbekannt.hauptloesung, ReklamationLoesung::offen);
    EXPECT_EQ(unbekannt.auszahlungArt, ReklamationAuszahlungArt::extern_);
    // the stored name has one t: the spelling with two is no value
    EXPECT_EQ(unbekannt.korrekturPfad, ReklamationKorrekturPfad::offen);
    EXPECT_EQ(
        reklamation(uR"("korrekturPfad":"kompletStorno","auszahlungArt":"intern")"_s).korrekturPfad,
        ReklamationKorrekturPfad::kompletStorno);

    struct Fall
    {
        const char *wert;
        bool bezahlt;
    };
    for (const Fall &f : {Fall {"1", true},
                          Fall {"0", false},
                          Fall {"2", false},
                          Fall {"true", true},
                          Fall {"\"1\"", false}}) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(reklamation(u"\"bezugRechnungBezahltSnapshot\":"_s + QString::fromLatin1(f.wert))
                      .bezugRechnungBezahltSnapshot,
                  f.bezahlt);
    }
    for (const char *notizen : {R"("nicht json")", R"("")", R"("{\"a\":1}")"}) {
        SCOPED_TRACE(notizen);
        EXPECT_TRUE(reklamation(u"\"kopfNotizen\":"_s + QString::fromLatin1(notizen))
                        .kopfNotizen.isEmpty());
    }
    const ReklamationModel eine = reklamation(
        uR"("kopfNotizen":[3,{"tags":["kundeReklamation"],"text":"Bitte tauschen"}])"_s);
    ASSERT_EQ(eine.kopfNotizen.size(), 1);
    EXPECT_EQ(eine.kopfNotizen.at(0).text, u"Bitte tauschen"_s);
    EXPECT_TRUE(eine.kopfNotizen.at(0).fuer(BelegNotizZielgruppe::kundeReklamation));
    // a note without id gets one on every read until it is stored
    EXPECT_FALSE(eine.kopfNotizen.at(0).id.isEmpty());
    EXPECT_NE(eine.kopfNotizen.at(0).id,
              reklamation(uR"("kopfNotizen":[{"text":"x"}])"_s).kopfNotizen.at(0).id);
    // the access lists as a row's JSON text
    EXPECT_EQ(reklamation(uR"("freigegebeneUids":"[\"u1\",\"u2\"]")"_s).freigegebeneUids,
              (QList<QString> {u"u1"_s, u"u2"_s}));
}

// A complaint and a return, stored and read back, are the same value, lines and all; only the
// integer 1 or true mark a line done.
TEST(ReklamationModel, RundreiseUndZeilen)
{
    ReklamationModel r;
    r.id = u"r1"_s;
    r.nummer = u"REK-2025-0000007"_s;
    r.erstelltAm = QDateTime(QDate(2025, 3, 5), QTime(10, 0));
    r.geaendertAm = r.erstelltAm;
    r.eingegangenAm = r.erstelltAm;
    r.kundeId = u"k1"_s;
    r.kundenname = u"Huber GmbH"_s;
    r.auszahlungArt = ReklamationAuszahlungArt::intern;
    r.korrekturPfad = ReklamationKorrekturPfad::positionStundung;
    r.bezugRechnungBezahltSnapshot = true;
    ReklamationPosition p = ReklamationPosition::neu(u"Leuchte"_s);
    p.positionsNummer = 10;
    p.menge = 2.5;
    p.vkProEinheitInCent = 1999;
    p.bestellEinheit = BestellEinheit::gebinde;
    p.erledigt = true;
    p.ersatzMenge = 1.0;
    p.notizen << BelegNotiz {u"n1"_s, {BelegNotizZielgruppe::kundeReklamation}, u"Glas"_s};
    r.positionen << p;
    EXPECT_EQ(json::lese<ReklamationModel>(json::schreibe(r)), r);
    EXPECT_EQ(json::schreibe(r).at("auszahlungArt"), "intern");

    RetoureModel t;
    t.id = u"t1"_s;
    t.nummer = u"RET-2025-0000001"_s;
    t.erstelltAm = r.erstelltAm;
    t.geaendertAm = r.erstelltAm;
    t.versendetAm = r.erstelltAm;
    t.lieferantId = u"l1"_s;
    t.status = RetoureStatus::gutschriftErhalten;
    t.hauptgrund = RetoureGrund::fehlbestellung;
    t.erhaltenerGutschriftBetragInCent = 15050;
    RetourePosition q = RetourePosition::neu(u"Trafo"_s);
    q.menge = 3;
    q.ekProEinheitInCent = 199;
    q.appArtikelId = u"a1"_s;
    t.positionen << q;
    t.gebuchtePositionIds << q.id;
    EXPECT_EQ(json::lese<RetoureModel>(json::schreibe(t)), t);

    using reklamationmodeltest::retoure;
    const RetoureModel fremd = retoure(
        uR"("status":"unterwegs","hauptgrund":"zuWenigGeliefert","positionen":[{"id":"a","erledigt":true,"grund":"zuWenigGeliefert"},{"id":"b","erledigt":"true"},{"id":"c","erledigt":1},5])"_s);
    EXPECT_EQ(fremd.status, RetoureStatus::entwurf);
    EXPECT_EQ(fremd.hauptgrund, RetoureGrund::sonstiges);
    ASSERT_EQ(fremd.positionen.size(), 3);
    EXPECT_TRUE(fremd.positionen.at(0).erledigt);
    EXPECT_EQ(fremd.positionen.at(0).grund, RetoureGrund::sonstiges);
    EXPECT_FALSE(fremd.positionen.at(1).erledigt);
    EXPECT_TRUE(fremd.positionen.at(2).erledigt);
}

// Credits are counted per line, each rounded to the cent half away from zero, whatever the
// line's state.
TEST(ReklamationModel, GutschriftJeZeileGerundet)
{
    struct Fall
    {
        qint64 cent;
        double menge;
        qint64 erwartet;
    };
    for (const Fall &f : {Fall {333, 0.5, 167},
                          Fall {1999, 1.5, 2999},
                          Fall {1999, 2.5, 4998},
                          Fall {1250, 3, 3750},
                          Fall {1, 0.5, 1},
                          Fall {500, 0, 0}}) {
        SCOPED_TRACE(f.cent);
        ReklamationPosition p = ReklamationPosition::neu(u"x"_s);
        p.vkProEinheitInCent = f.cent;
        p.menge = f.menge;
        EXPECT_EQ(p.gutschriftInCent(), f.erwartet);
        RetourePosition q = RetourePosition::neu(u"x"_s);
        q.ekProEinheitInCent = f.cent;
        q.menge = f.menge;
        EXPECT_EQ(q.gutschriftInCent(), f.erwartet);
    }
    ReklamationModel r;
    r.positionen << ReklamationPosition::neu(u"a"_s) << ReklamationPosition::neu(u"b"_s);
    r.positionen[0].vkProEinheitInCent = 333;
    r.positionen[0].menge = 0.5;
    r.positionen[0].erledigt = true;
    r.positionen[1].vkProEinheitInCent = 1999;
    r.positionen[1].menge = 1.5;
    EXPECT_EQ(r.gesamtGutschriftInCent(), 167 + 2999);
    EXPECT_EQ(r.offeneAnzahl(), 1);
    EXPECT_EQ(RetoureModel {}.gesamtGutschriftInCent(), 0);
}

// A return moves only forward, one step per state; from refused, settled and archived
// nothing is offered. The next line number follows the highest, never fills a gap.
TEST(ReklamationModel, RetoureSchritteUndNummern)
{
    using S = RetoureStatus;
    const auto nach = [](S von) {
        QList<S> l;
        for (const RetoureSchritt &s : retoure::schritteAb(von))
            l << s.nach;
        return l;
    };
    EXPECT_EQ(nach(S::entwurf), QList<S> {S::versendet});
    EXPECT_EQ(nach(S::versendet), (QList<S> {S::akzeptiert, S::abgelehnt}));
    EXPECT_EQ(nach(S::akzeptiert), QList<S> {S::gutschriftErhalten});
    EXPECT_EQ(nach(S::gutschriftErhalten), QList<S> {S::erledigt});
    for (S ende : {S::abgelehnt, S::erledigt, S::archiviert})
        EXPECT_TRUE(nach(ende).isEmpty());
    EXPECT_EQ(retoure::schritteAb(S::versendet).at(1).datum, nullptr);
    EXPECT_FALSE(retoure::istOffen(S::abgelehnt));
    EXPECT_TRUE(retoure::istOffen(S::gutschriftErhalten));

    QList<ReklamationPosition> zeilen;
    EXPECT_EQ(belegschema::naechstePositionsNummer(zeilen), 10);
    for (qint64 n : {10, 20, 50}) {
        zeilen << ReklamationPosition::neu(u"x"_s);
        zeilen.last().positionsNummer = n;
    }
    EXPECT_EQ(belegschema::naechstePositionsNummer(zeilen), 60);
}

namespace reklamationmodeltest {

// A member stored under its own name is keyed by its spelling alone, whether it stands in the
// kind, in the frame the kind is built on (whose name carries "::" in its arguments) or in the
// head every document shares.
TEST(ReklamationModel, EigeneSchluesselSindDieNamenDerMember)
{
    using belegschema::eigenerSchluessel;
    EXPECT_EQ(eigenerSchluessel<&ReklamationModel::bezugAuftragId>(), "bezugAuftragId");
    EXPECT_EQ(eigenerSchluessel<&ReklamationModel::nummer>(), "nummer");
    EXPECT_EQ(eigenerSchluessel<&RetoureModel::erledigtAm>(), "erledigtAm");
    EXPECT_EQ(eigenerSchluessel<&ReklamationModel::kundenname>(), "kundenname");
    EXPECT_EQ(eigenerSchluessel<&AnfrageModel::lieferantAngebotId>(), "lieferantAngebotId");
}

} // namespace reklamationmodeltest
