#include "provider/rechnungen/RechnungsMahnPruefung.h"

#include "../kunden/KundenTestHilfen.h"
#include "hilfen/TestHilfen.h"
#include "models/profil/NutzerprofilModel.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/belege/BelegStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rechnungsmahnpruefungtest {

using namespace Qt::StringLiterals;

// Left open for days, the application announces the invoices that became due for dunning
// on each new day by its own clock, not only once at its start; within a day nothing twice.
TEST(RechnungsMahnPruefung, TaeglichImOffenenProgramm)
{
    QTemporaryDir tmp;
    auto optionen = AppKontextOptionen::unter(
        tmp.filePath(u"a"_s),
        std::make_unique<TestUhr>(QDateTime(QDate(2026, 5, 4), QTime(8, 0))),
        tmp.filePath(u"heim"_s));
    auto melderBesitz = std::make_unique<MerkenderBenachrichtiger>();
    MerkenderBenachrichtiger &melder = *melderBesitz;
    optionen.benachrichtiger = std::move(melderBesitz);
    AppKontext k(std::move(optionen));
    bool bereit = false;
    k.starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    bool geladen = false;
    k.konto().nutzerprofil().laden([&] { geladen = true; });
    cloudtest::warteBis([&] { return geladen; });
    auto &uhr = static_cast<TestUhr &>(k.uhr());

    NutzerprofilModel profil = k.konto().nutzerprofil().profil().value_or(NutzerprofilModel {});
    profil.mahnstufe1NachTagen = 3;
    profil.mahnstufe2NachTagen = 10;
    profil.mahnstufe3NachTagen = 0;
    // overdue by 2 days today: due for level 1 the day after tomorrow
    RechnungModel::Entwurf e;
    e.kundenname = u"Huber GmbH"_s;
    e.positionen = {RechnungPosition::neu(u"Montage"_s, 1, u"Stk"_s, 10000)};
    RechnungModel r = RechnungModel::entwurf(e, uhr.jetzt().addDays(-16));
    r.nummer = u"RE-2026-0000007"_s;
    r.status = RechnungStatus::versendet;
    r.faelligAm = uhr.jetzt().addDays(-2);
    RechnungListeNotifier &liste = k.rechnungen().liste();
    cloudtest::warte(liste.store().fuegeHinzu(r));

    RechnungsMahnPruefung &pruefung = k.rechnungen().mahnPruefung();
    cloudtest::warte(pruefung.pruefeUndBenachrichtige(profil));
    EXPECT_TRUE(melder.gezeigt.isEmpty());
    k.konto().nutzerprofil().speichern(profil);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return k.konto().nutzerprofil().profil()->mahnstufe1NachTagen == 3; }));

    // the next morning: 3 days overdue, announced by the clock alone, once that day
    uhr.vorspulen(24 * 3600'000LL);
    ASSERT_EQ(melder.gezeigt.size(), 1);
    EXPECT_EQ(melder.gezeigt[0],
              u"1 Rechnung mahnreif|RE-2026-0000007 — Zahlungserinnerung fällig (3 Tage)"_s);
    uhr.vorspulen(6 * 3600'000LL);
    EXPECT_EQ(melder.gezeigt.size(), 1);
    // still unanswered the next day, it is announced again
    uhr.vorspulen(18 * 3600'000LL);
    ASSERT_EQ(melder.gezeigt.size(), 2);
    EXPECT_TRUE(melder.gezeigt[1].contains(u"Zahlungserinnerung fällig"_s));
    // the reminder written, level 2 is due 10 days after the due date, and announced then
    cloudtest::warte(liste.store().aendere(r.id, [](RechnungModel &x) { x.mahnstufe = 1; }));
    uhr.vorspulen(5 * 24 * 3600'000LL);
    EXPECT_EQ(melder.gezeigt.size(), 2);
    uhr.vorspulen(25 * 3600'000LL);
    ASSERT_EQ(melder.gezeigt.size(), 3);
    EXPECT_TRUE(melder.gezeigt[2].contains(u"1. Mahnung fällig (10 Tage)"_s))
        << melder.gezeigt[2].toStdString();
}

} // namespace rechnungsmahnpruefungtest
