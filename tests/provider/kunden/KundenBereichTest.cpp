#include "provider/kunden/KundenBereich.h"

#include "hilfen/TestHilfen.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/kunden/KundenTestHilfen.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<AppKontext> kundenKontext(const QString &wurzel, const QString &heim)
{
    auto optionen = AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim);
    optionen.benachrichtiger = std::make_unique<MerkenderBenachrichtiger>();
    auto kontext = std::make_unique<AppKontext>(std::move(optionen));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    return kontext;
}

} // namespace

// Two application contexts on one cloud home, as two computers of one user: a customer
// created on A is on B after B's sync, and B's edit comes back to A; the access rules of the
// home are in force.
TEST(KundenBereich, KundeVonAErscheintAufB)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    auto a = kundenKontext(tmp.filePath(u"a"_s), heim);
    auto b = kundenKontext(tmp.filePath(u"b"_s), heim);
    cloudtest::warte(a->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"anna@licht.de"_s, u"geheim123"_s));
    KundenListeNotifier &listeA = a->kunden().liste();
    KundenListeNotifier &listeB = b->kunden().liste();
    // the lists of files not made yet are there at once, before the users' rights
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !listeA.laedt() && !listeB.laedt()
            && a->firma().rechte().darf(Modul::kunden, Recht::anlegen)
            && b->firma().rechte().darf(Modul::kunden, Recht::bearbeiten);
    }));

    KundeModel k = KundeModel::neu(u"K-1"_s, u"Huber; Söhne"_s, a->uhr().jetzt());
    cloudtest::warte(listeA.kundeHinzufuegen(k));
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return cloudtest::warte(a->dokumente().lies(u"kunden/"_s + k.id)).existiert; }));
    cloudtest::warte(listeB.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return listeB.kunde(k.id).has_value(); }));
    EXPECT_EQ(listeB.kunde(k.id)->firma, u"Huber; Söhne"_s);
    EXPECT_EQ(listeB.kunde(k.id)->eigentuemerId, a->anmeldung().nutzer()->uid);

    static_cast<TestUhr &>(b->uhr()).vorspulen(60'000);
    cloudtest::warte(listeB.kundeAktualisieren(k.id, [](KundeModel &x) { x.ort = u"Ulm"_s; }));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(b->dokumente().lies(u"kunden/"_s + k.id)).daten.value(u"ort"_s)
            == CloudWert(u"Ulm"_s);
    }));
    cloudtest::warte(listeA.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return listeA.kunde(k.id) && listeA.kunde(k.id)->ort == u"Ulm"_s; }));
}

// A start makes no file for an area without records: the first customer makes it, and the next
// start lists that customer from it.
TEST(KundenBereich, DieDateiEntstehtMitDemErstenKunden)
{
    QTemporaryDir tmp;
    const QString heim = tmp.filePath(u"heim"_s);
    const QString wurzel = tmp.filePath(u"a"_s);
    KundeModel k;
    QString datei;
    {
        auto a = kundenKontext(wurzel, heim);
        cloudtest::warte(a->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        KundenListeNotifier &liste = a->kunden().liste();
        // with no file to read the list is there at once, before the user's rights
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            return !liste.laedt() && a->firma().rechte().darf(Modul::kunden, Recht::anlegen);
        }));
        datei = QDir(a->pfade().dokumente).filePath(kundendb::dateiName);
        EXPECT_FALSE(QFileInfo::exists(datei));
        EXPECT_TRUE(liste.liste().isEmpty());
        k = KundeModel::neu(u"K-1"_s, u"Huber"_s, a->uhr().jetzt());
        cloudtest::warte(liste.kundeHinzufuegen(k));
        EXPECT_TRUE(QFileInfo::exists(datei));
        EXPECT_TRUE(liste.kunde(k.id).has_value());
    }
    auto b = kundenKontext(wurzel, heim);
    KundenListeNotifier &liste = b->kunden().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return liste.kunde(k.id).has_value(); }));
    EXPECT_EQ(liste.kunde(k.id)->firma, u"Huber"_s);
}
