#include "provider/firma/Rechte.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "provider/firma/EigenerEintragStore.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/FirmaTestHilfen.h"
#include "provider/firma/FirmenDokumentStore.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/firma/RechteStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

MitgliedsEintrag mitglied(Rolle rolle, RechteMatrix rechte)
{
    MitgliedsEintrag e;
    e.id = u"K1_2"_s;
    e.slotNr = 2;
    e.lizenzSchluessel = u"K1"_s;
    e.email = u"max@firma.de"_s;
    e.status = u"aktiv"_s;
    e.rolle = rolle;
    e.rechte = std::move(rechte);
    return e;
}

FirmenDokument firmaVon(const QString &adminEmail)
{
    FirmenDokument f;
    f.schluessel = u"K1"_s;
    f.adminEmail = adminEmail;
    f.kundeEmail = adminEmail;
    return f;
}

} // namespace

TEST(Rechte, AntwortenJeNutzerart)
{
    RechteMatrix verkaeuferOhneKundenAnlage = firma::defaultMatrix(Rolle::verkaeufer);
    verkaeuferOhneKundenAnlage.insert(Modul::kunden, RechteSet::nurAnsehen());
    RechteMatrix ohneLager = firma::defaultMatrix(Rolle::monteur);
    ohneLager.remove(Modul::lager);

    const struct
    {
        const char *wer;
        RechteGrundlage grundlage;
        bool vollzugriff;
        bool rechnungenFreigeben;
        bool kundenAnlegen;
        bool kundenAnsehen;
        bool lagerSichtbar;
    } faelle[] = {
        {"nicht angemeldet", {}, false, false, false, false, false},
        {"Einzelnutzer", {u"max@firma.de"_s, true, {}, {}}, true, true, true, true, true},
        {"eigener Eintrag lädt noch oder Lesen scheiterte",
         {u"max@firma.de"_s, false, {}, {}},
         false,
         false,
         false,
         false,
         false},
        {"Inhaber, auch als Mitglied mit eigener Rolle ohne Rechte",
         {u"max@firma.de"_s, true, mitglied(Rolle::eigene, {}), firmaVon(u" Max@Firma.DE"_s)},
         true,
         true,
         true,
         true,
         true},
        {"Inhaber, solange sein Eintrag unbekannt ist",
         {u"max@firma.de"_s, false, {}, firmaVon(u"max@firma.de"_s)},
         false,
         false,
         false,
         false,
         false},
        {"Mitglied mit Rolle admin und leeren Rechten",
         {u"max@firma.de"_s, true, mitglied(Rolle::admin, {}), firmaVon(u"chef@firma.de"_s)},
         true,
         true,
         true,
         true,
         true},
        {"Verkäufer, Kunden auf Ansehen beschränkt",
         {u"max@firma.de"_s,
          true,
          mitglied(Rolle::verkaeufer, verkaeuferOhneKundenAnlage),
          firmaVon(u"chef@firma.de"_s)},
         false,
         false,
         false,
         true,
         true},
        {"Monteur ohne Eintrag für Lager",
         {u"max@firma.de"_s, true, mitglied(Rolle::monteur, ohneLager), {}},
         false,
         false,
         false,
         false,
         false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.wer);
        EXPECT_EQ(firma::vollzugriff(fall.grundlage), fall.vollzugriff);
        const RechteMatrix rechte = firma::meineRechte(fall.grundlage);
        EXPECT_EQ(firma::darf(rechte, Modul::rechnungen, Recht::freigeben),
                  fall.rechnungenFreigeben);
        EXPECT_EQ(firma::darf(rechte, Modul::kunden, Recht::anlegen), fall.kundenAnlegen);
        EXPECT_EQ(firma::darf(rechte, Modul::kunden, Recht::ansehen), fall.kundenAnsehen);
        EXPECT_EQ(firma::modulSichtbar(rechte, Modul::lager), fall.lagerSichtbar);
        // Unknown means no right anywhere.
        if (!fall.grundlage.eintragBekannt) {
            EXPECT_TRUE(rechte.isEmpty());
        }
    }
}

namespace {

// The rights stores on a cloud home, with preferences that outlive one "start".
struct Umgebung
{
    QTemporaryDir tmp;
    FakeAnmeldung anmeldung;
    ProtokollDokumente dokumente;
    TestUhr uhr;
    std::unique_ptr<Einstellungen> einstellungen =
        std::make_unique<Einstellungen>(tmp.filePath(u"einstellungen.db"_s));

    struct Start
    {
        EigenerEintragStore eintrag;
        FirmenDokumentStore firma;
        RechteStore rechte;

        explicit Start(Umgebung &u)
            : eintrag(u.anmeldung, u.dokumente, *u.einstellungen, u.uhr)
            , firma(u.anmeldung, u.dokumente, *u.einstellungen, u.uhr)
            , rechte(eintrag, firma)
        {}
    };

    void legeMitglied(const MitgliedsEintrag &e)
    {
        dokumente.lege(u"mitgliedsEintraege/"_s + e.id, alsDokument(e));
    }
    void meldeAn(const QString &email = u"max@firma.de"_s)
    {
        anmeldung.setzeNutzer(FakeAnmeldung::nutzerMit(u"U1"_s, email));
    }
};

bool irgendeinRecht(const RechteStore &rechte)
{
    for (Modul m : firma::alleModule()) {
        if (rechte.modulSichtbar(m))
            return true;
        for (Recht r : firma::alleRechte())
            if (rechte.darf(m, r))
                return true;
    }
    return false;
}

} // namespace

TEST(RechteStore, WaehrendDerEigeneEintragLaedtKeinRechtUndDerHinweisSagtWarum)
{
    Umgebung u;
    u.legeMitglied(mitglied(Rolle::verkaeufer, firma::defaultMatrix(Rolle::verkaeufer)));
    u.dokumente.anhalten = true;
    Umgebung::Start s(u);
    u.meldeAn(u" Max@Firma.de "_s);
    abarbeiten();
    EXPECT_FALSE(s.rechte.vollzugriff());
    EXPECT_FALSE(irgendeinRecht(s.rechte));
    EXPECT_EQ(s.rechte.verweigerung(Modul::kunden, Recht::anlegen),
              u"Deine Berechtigungen werden noch geladen – bitte gleich noch einmal versuchen."_s);

    u.dokumente.anhalten = false;
    u.dokumente.freigeben();
    abarbeiten();
    // Found by the trimmed, lower-cased address.
    ASSERT_TRUE(s.eintrag.eintrag());
    EXPECT_TRUE(s.rechte.darf(Modul::kunden, Recht::anlegen));
    EXPECT_FALSE(s.rechte.darf(Modul::rechnungen, Recht::anlegen));
    EXPECT_EQ(s.rechte.verweigerung(Modul::rechnungen, Recht::anlegen),
              u"Keine Berechtigung zum Anlegen im Bereich „Rechnungen“."_s);
    EXPECT_THROW(s.rechte.verlange(Modul::rechnungen, Recht::anlegen), Fehler);
    EXPECT_NO_THROW(s.rechte.verlange(Modul::kunden, Recht::anlegen));
}

TEST(RechteStore, EinzelnutzerInhaberUndAbmelden)
{
    Umgebung u;
    Umgebung::Start s(u);
    EXPECT_EQ(s.rechte.verweigerung(Modul::kunden, Recht::ansehen), u"Nicht angemeldet."_s);
    u.meldeAn();
    abarbeiten();
    EXPECT_TRUE(s.rechte.vollzugriff());
    EXPECT_TRUE(s.rechte.darf(Modul::rechnungen, Recht::freigeben));

    // The owner, found through the account the company was set up for.
    u.dokumente.lege(
        u"firmenLizenzen/K1"_s,
        {{u"kundeEmail"_s, u"chef@firma.de"_s}, {u"branche"_s, u"handwerksbetrieb"_s}});
    MitgliedsEintrag chef = mitglied(Rolle::eigene, {});
    chef.id = u"K1_1"_s;
    chef.email = u"chef@firma.de"_s;
    u.legeMitglied(chef);
    u.meldeAn(u"Chef@Firma.de"_s);
    abarbeiten();
    ASSERT_TRUE(s.firma.dokument());
    EXPECT_TRUE(s.rechte.vollzugriff());
    EXPECT_TRUE(s.rechte.darf(Modul::personalReise, Recht::loeschen));

    u.anmeldung.setzeNutzer(std::nullopt);
    abarbeiten();
    EXPECT_FALSE(s.rechte.vollzugriff());
    EXPECT_FALSE(irgendeinRecht(s.rechte));
}

TEST(RechteStore, LesenScheitertOhneLetztenStandKeinRechtUndNeuerVersuch)
{
    logbuch::Mitschnitt log;
    Umgebung u;
    u.legeMitglied(mitglied(Rolle::lagerist, firma::defaultMatrix(Rolle::lagerist)));
    u.dokumente.stoerung = [](const QString &zeile) -> std::optional<CloudFehler> {
        if (zeile.startsWith(u"abfrage mitgliedsEintraege email=="_s))
            return CloudFehler(u"unavailable"_s, u"offline"_s);
        return std::nullopt;
    };
    Umgebung::Start s(u);
    u.meldeAn();
    abarbeiten();
    EXPECT_FALSE(s.rechte.vollzugriff());
    EXPECT_FALSE(irgendeinRecht(s.rechte));
    EXPECT_EQ(s.eintrag.zustand().fehler(), u"[unavailable] offline"_s);
    const auto hinweis = s.rechte.verweigerung(Modul::lager, Recht::ansehen);
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->contains(u"konnten nicht geladen werden"_s)) << hinweis->toStdString();
    EXPECT_TRUE(log.enthaelt(
        u"[Rechte] Laden fehlgeschlagen (kein Stand bekannt), neuer Versuch in 30 s"_s));

    // Still offline at the first retry; the next one waits twice as long.
    u.uhr.vorspulen(ersteWiederholungMs);
    abarbeiten();
    EXPECT_FALSE(irgendeinRecht(s.rechte));
    EXPECT_TRUE(log.enthaelt(u"neuer Versuch in 60 s"_s));

    u.dokumente.stoerung = nullptr;
    u.uhr.vorspulen(2 * ersteWiederholungMs);
    abarbeiten();
    EXPECT_TRUE(s.rechte.darf(Modul::lager, Recht::loeschen));
    EXPECT_FALSE(s.rechte.darf(Modul::kunden, Recht::ansehen));
    EXPECT_EQ(s.eintrag.zustand().fehler(), std::nullopt);
}

TEST(RechteStore, NaechsterStartOhneVerbindungBehaeltDenLetztenStand)
{
    Umgebung u;
    MitgliedsEintrag e = mitglied(Rolle::planer, firma::defaultMatrix(Rolle::planer));
    e.iban = u"DE02120300000000202051"_s;
    e.steuerId = u"12345678901"_s;
    u.legeMitglied(e);
    {
        Umgebung::Start s(u);
        u.meldeAn();
        abarbeiten();
        EXPECT_TRUE(s.rechte.darf(Modul::projekte, Recht::anlegen));
    }
    // What the device remembers decides rights, and no staff master data.
    const QString gemerkt = u.einstellungen->text(u"firma_eigener_eintrag"_s).value_or(QString());
    EXPECT_TRUE(gemerkt.contains(u"planer"_s));
    EXPECT_FALSE(gemerkt.contains(e.iban));
    EXPECT_FALSE(gemerkt.contains(e.steuerId));

    u.dokumente.stoerung = [](const QString &) { return CloudFehler(u"unavailable"_s); };
    Umgebung::Start s(u);
    abarbeiten();
    EXPECT_TRUE(s.eintrag.zustand().ausZwischenspeicher());
    EXPECT_TRUE(s.eintrag.zustand().fehler());
    EXPECT_EQ(s.eintrag.eintrag()->id, u"K1_2"_s);
    EXPECT_EQ(s.eintrag.eintrag()->rolle, Rolle::planer);
    EXPECT_TRUE(s.rechte.darf(Modul::projekte, Recht::anlegen));
    EXPECT_FALSE(s.rechte.darf(Modul::rechnungen, Recht::ansehen));

    // Another user on this device does not inherit it.
    u.meldeAn(u"andere@firma.de"_s);
    abarbeiten();
    EXPECT_FALSE(irgendeinRecht(s.rechte));
}

TEST(RechteStore, EinFalschesFeldImEigenenEintragKostetNurDiesesFeld)
{
    logbuch::Mitschnitt log;
    Umgebung u;
    CloudMap daten =
        alsDokument(mitglied(Rolle::verkaeufer, firma::defaultMatrix(Rolle::verkaeufer)));
    daten.insert(u"urlaubsanspruchProJahr"_s, u"viel"_s);
    u.dokumente.lege(u"mitgliedsEintraege/K1_2"_s, daten);
    Umgebung::Start s(u);
    u.meldeAn();
    abarbeiten();
    ASSERT_TRUE(s.eintrag.eintrag());
    EXPECT_EQ(s.eintrag.eintrag()->urlaubsanspruchProJahr, 24);
    EXPECT_TRUE(s.rechte.darf(Modul::angebote, Recht::freigeben));
    EXPECT_TRUE(
        log.enthaelt(u"[MitgliedsEintrag] mitgliedsEintraege/K1_2: $.urlaubsanspruchProJahr: "_s));
}
