#include "provider/anfragen/LieferantAngebotListeNotifier.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "models/belege/AnfrageModel.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/anfragen/LieferantAngebotDefinition.h"
#include "provider/firma/ProtokollDokumente.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lieferantangebottest {

template <typename T> QString fehlerVon(QFuture<T> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

struct Umgebung
{
    QTemporaryDir tmp;
    TestUhr uhr {QDateTime(QDate(2026, 3, 5), QTime(9, 0))};
    ProtokollDokumente dokumente;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(tmp.filePath(lieferantangebot::definition().dateiName),
                          lieferantangebot::definition().bereich.schema);
    QList<Recht> erlaubt {Recht::ansehen, Recht::anlegen, Recht::bearbeiten};
    LieferantAngebotListeNotifier liste {{*db,
                                          dokumente,
                                          uhr,
                                          [] {
                                              return BereichsNutzer {u"U1"_s, u"K1"_s, u"F1"_s};
                                          },
                                          [this](Modul m, Recht r) {
                                              EXPECT_EQ(m, Modul::anfragen);
                                              if (!erlaubt.contains(r))
                                                  throw Fehler(u"Keine Berechtigung: Anfragen"_s);
                                          }}};

    Umgebung() { liste.store().ladeJetzt(); }
};

} // namespace lieferantangebottest

// Numbers from the company's "LA" counter; a rejection needs a reason (blank is refused even
// for a quote nobody has), is allowed from received and expired, appends its line below the
// note, and no save of a copy opened before it winds it back; an accepted quote cannot be
// rejected, and a quote never stored reports that instead of a success.
TEST(LieferantAngebotListe, NummernUndAblehnung)
{
    using lieferantangebottest::fehlerVon;
    lieferantangebottest::Umgebung u;
    LieferantAngebotListeNotifier &l = u.liste;
    LieferantAngebotModel a = LieferantAngebotModel::entwurf(u"L1"_s, u.uhr.jetzt());
    a.interneNotiz = u"Preise bis Ende März"_s;
    a = cloudtest::warte(l.angebotAnlegen(a));
    EXPECT_EQ(a.nummer, u"LA-2026-0000001"_s);
    EXPECT_EQ(a.eigentuemerId, u"U1"_s);
    LieferantAngebotModel b = LieferantAngebotModel::entwurf(u"L1"_s, u.uhr.jetzt());
    b.status = LieferantAngebotStatus::angenommen;
    b = cloudtest::warte(l.angebotAnlegen(b));
    EXPECT_EQ(b.nummer, u"LA-2026-0000002"_s);

    EXPECT_EQ(fehlerVon(l.angebotAblehnen(u"unbekannt"_s, u"  "_s)),
              u"Ablehnungs-Grund ist Pflicht."_s);
    EXPECT_FALSE(fehlerVon(l.angebotAblehnen(u"unbekannt"_s, u"zu teuer"_s)).isEmpty());
    EXPECT_EQ(fehlerVon(l.angebotAblehnen(b.id, u"zu teuer"_s)),
              u"Lieferanten-Angebot LA-2026-0000002 kann im Status \"Angenommen → Bestellung\" "
              "nicht abgelehnt werden."_s);

    LieferantAngebotModel abgelaufen = a;
    abgelaufen.status = LieferantAngebotStatus::abgelaufen;
    abgelaufen = cloudtest::warte(l.angebotAktualisieren(abgelaufen));
    const LieferantAngebotModel veraltet = abgelaufen;
    cloudtest::warte(l.angebotAblehnen(a.id, u"  zu teuer "_s));
    EXPECT_EQ(l.finde(a.id)->status, LieferantAngebotStatus::abgelehnt);
    EXPECT_EQ(l.finde(a.id)->interneNotiz,
              u"Preise bis Ende März\nABGELEHNT am 05.03.2026: zu teuer"_s);
    (void)cloudtest::warte(l.angebotAktualisieren(veraltet));
    EXPECT_EQ(l.finde(a.id)->status, LieferantAngebotStatus::abgelehnt);
    EXPECT_TRUE(l.finde(a.id)->interneNotiz.endsWith(u"zu teuer"_s));

    u.erlaubt = {Recht::ansehen};
    EXPECT_EQ(fehlerVon(l.angebotAnlegen(LieferantAngebotModel::entwurf(u"L1"_s, u.uhr.jetzt()))),
              u"Keine Berechtigung: Anfragen"_s);
    EXPECT_EQ(l.liste().size(), 2);
}

// An inquiry's three lines become the quote's 10, 20, 30 with new ids pointing back to them;
// lines the quote held before go, the supplier name and the entered totals stay. A quote whose
// last day is today is valid until midnight.
TEST(LieferantAngebotListe, AnfrageUebernehmenUndGueltigkeit)
{
    AnfrageModel anfrage;
    anfrage.id = u"AF1"_s;
    anfrage.nummer = u"AF-2026-0000007"_s;
    anfrage.lieferantId = u"L9"_s;
    anfrage.lieferantenname = u"Anderer Name"_s;
    anfrage.projektId = u"P1"_s;
    for (const QString &name : {u"Panel"_s, u"Treiber"_s, u"Kabel"_s}) {
        AnfragePosition p = AnfragePosition::neu(name);
        p.ekProEinheitInCent = 1234;
        anfrage.positionen << p;
    }
    LieferantAngebotModel a =
        LieferantAngebotModel::entwurf({}, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    a.lieferantenname = u"Elektro Nord"_s;
    a.bruttoSummeInCent = 26750;
    for (int i = 0; i < 5; ++i) {
        LieferantAngebotPosition alt;
        alt.id = QString::number(i);
        a.positionen << alt;
    }
    lieferantangebot::anfrageUebernehmen(a, anfrage);
    ASSERT_EQ(a.positionen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.positionen[i].positionsNummer, 10 * (i + 1));
        EXPECT_EQ(a.positionen[i].quellAnfragePositionId, anfrage.positionen[i].id);
        EXPECT_NE(a.positionen[i].id, anfrage.positionen[i].id);
        EXPECT_EQ(a.positionen[i].ekProEinheitInCent, 1234);
    }
    EXPECT_EQ(a.anfrageNummer, u"AF-2026-0000007"_s);
    EXPECT_EQ(a.lieferantId, u"L9"_s);
    EXPECT_EQ(a.lieferantenname, u"Elektro Nord"_s);
    EXPECT_EQ(a.projektId, u"P1"_s);
    EXPECT_EQ(a.bruttoSummeInCent, 26750);

    EXPECT_TRUE(lieferantangebot::istNochGueltig(a, QDateTime(QDate(2030, 1, 1), QTime())));
    a.gueltigBis = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    EXPECT_TRUE(lieferantangebot::istNochGueltig(a, QDateTime(QDate(2026, 3, 31), QTime(23, 59))));
    EXPECT_FALSE(lieferantangebot::istNochGueltig(a, QDateTime(QDate(2026, 4, 1), QTime(0, 0))));
}
