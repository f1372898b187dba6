#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "models/firma/FirmaMitglied.h"
#include "models/firma/MitgliedsEintrag.h"
#include "models/firma/Rolle.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "provider/firma/EigenerEintragStore.h"
#include "provider/firma/EinladungStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenAdminStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/DokumentSperre.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kollaboration/OeffnungsHalt.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/TestKontext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An answer of a store operation, once it has come.
struct Antwort
{
    bool da = false;
    std::optional<QString> fehler;

    FirmenAdminStore::Rueckmeldung rueckmeldung()
    {
        return [this](const std::optional<QString> &f) {
            fehler = f;
            da = true;
        };
    }
    void warte()
    {
        cloudtest::warteBis([this] { return da; });
    }
};

QString verweigerung(QFuture<void> schreiben)
{
    try {
        cloudtest::warte(schreiben);
    } catch (const CloudFehler &f) {
        return f.code();
    }
    return {};
}

CloudMap lies(AppKontext &k, const QString &pfad)
{
    return cloudtest::warte(k.dokumente().lies(pfad)).daten;
}

// An owner with a company and an invited member on one cloud home, each on his own context.
struct ZweiGeraete
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> inhaber;
    std::unique_ptr<AppKontext> mitglied;
    cloudtest::Firma firma;
    QString mitgliedsPfad;

    ZweiGeraete()
        : inhaber(gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s)))
        , mitglied(gestarteterKontext(tmp.filePath(u"b"_s), tmp.filePath(u"heim"_s)))
    {
        cloudtest::warte(
            inhaber->anmeldung().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        firma = cloudtest::firmaAnlegen(inhaber->funktionen(), "Lichtbau", "handwerksbetrieb");
        mitgliedsPfad = u"mitgliedsEintraege/"_s + firma.lizenzSchluessel + u"_1"_s;
    }

    // The owner invites through the member administration; the member signs in with the
    // first password of the invitation text. Without a name the account carries none.
    FirmenAdminStore::Einladungstext
    einladenUndAnmelden(const QString &email, Rolle rolle, bool mitNamen = true)
    {
        std::optional<FirmenAdminStore::Einladungstext> text;
        std::optional<QString> fehler;
        bool da = false;
        FirmenAdminStore::NeuesMitglied neu;
        neu.email = email;
        neu.lizenzSchluessel = firma.lizenzSchluessel;
        if (mitNamen) {
            neu.vorname = u" Vera "_s;
            neu.nachname = u"Kauf"_s;
        }
        neu.rolle = rolle;
        neu.slotNr = 1;
        inhaber->firma().admin().monteurEinladen(neu, [&](const auto &t, const auto &f) {
            text = t;
            fehler = f;
            da = true;
        });
        cloudtest::warteBis([&] { return da; });
        EXPECT_FALSE(fehler) << fehler.value_or(QString()).toStdString();
        if (!text)
            return {};
        const QString passwort = text->text.section(u"Erstes Passwort: "_s, 1).section(u'\n', 0, 0);
        cloudtest::warte(mitglied->anmeldung().anmelden(text->empfaenger, passwort));
        return *text;
    }
};

} // namespace

// The owner invites, the invitee signs in and holds exactly the role's rights; he cannot raise
// them himself, and a change request can never carry role or rights.
TEST(FirmenVerwaltung, EingeladenesMitgliedErhaeltDieRechteSeinerRolle)
{
    ZweiGeraete g;
    const auto text = g.einladenUndAnmelden(u"  Verkauf@Lichtbau.DE "_s, Rolle::verkaeufer);
    EXPECT_EQ(text.empfaenger, u"verkauf@lichtbau.de"_s);
    EXPECT_EQ(text.betreff, u"Einladung zu Quorvane"_s);

    RechteStore &rechte = g.mitglied->firma().rechte();
    cloudtest::warteBis(
        [&] { return rechte.meineRechte() == firma::defaultMatrix(Rolle::verkaeufer); });
    EXPECT_FALSE(rechte.vollzugriff());
    cloudtest::warteBis([&] {
        return lies(*g.inhaber, g.mitgliedsPfad).value(u"status"_s).textOder() == u"aktiv"_s;
    });

    Dokumente &selbst = g.mitglied->dokumente();
    struct Versuch
    {
        const char *name;
        CloudMap felder;
    };
    const Versuch verboten[] = {
        {"ein Recht", {{u"rechte.kunden.freigeben"_s, true}}},
        {"die Rolle", {{u"rolle"_s, u"admin"_s}}},
        {"Rolle im Antrag",
         {{u"stammdatenAenderungsAntrag"_s, CloudMap {{u"rolle"_s, u"admin"_s}}}}},
        {"Rechte im Antrag",
         {{u"stammdatenAenderungsAntrag"_s,
           CloudMap {{u"strasse"_s, u"Hauptstr. 1"_s},
                     {u"rechte"_s, CloudMap {{u"kunden"_s, CloudMap {{u"loeschen"_s, true}}}}}}}}},
    };
    for (const auto &v : verboten) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(verweigerung(selbst.aktualisiere(g.mitgliedsPfad, v.felder)),
                  u"permission-denied"_s);
    }
    EXPECT_EQ(verweigerung(selbst.aktualisiere(g.mitgliedsPfad,
                                               {{u"stammdatenAenderungsAntrag"_s,
                                                 CloudMap {{u"strasse"_s, u"Hauptstr. 1"_s}}}})),
              QString());

    // An owner accepting a request handed to him with more in it writes the master data only.
    Antwort a;
    g.inhaber->firma().admin().aenderungsAntragAkzeptieren(
        {{u"strasse"_s, json::Json("Hauptstr. 1")}, {u"rolle"_s, json::Json("admin")}},
        g.firma.lizenzSchluessel,
        1,
        a.rueckmeldung());
    a.warte();
    EXPECT_FALSE(a.fehler);
    const CloudMap eintrag = lies(*g.inhaber, g.mitgliedsPfad);
    EXPECT_EQ(eintrag.value(u"strasse"_s).textOder(), u"Hauptstr. 1"_s);
    EXPECT_EQ(eintrag.value(u"rolle"_s).textOder(), u"verkaeufer"_s);
    EXPECT_TRUE(eintrag.value(u"stammdatenAenderungsAntrag"_s).map().isEmpty());
}

// Two rights ticked at the same moment both stay: each write touches its own right only.
TEST(FirmenVerwaltung, GleichzeitigGesetzteRechteGehenNichtVerloren)
{
    ZweiGeraete g;
    g.einladenUndAnmelden(u"lager@lichtbau.de"_s, Rolle::eigene);
    FirmenAdminStore &admin = g.inhaber->firma().admin();
    Antwort a, b, c;
    admin.slotRechtSetzen(
        g.firma.lizenzSchluessel, Modul::kunden, Recht::ansehen, 1, true, a.rueckmeldung());
    admin.slotRechtSetzen(
        g.firma.lizenzSchluessel, Modul::lager, Recht::ansehen, 1, true, b.rueckmeldung());
    a.warte();
    b.warte();
    admin.slotRechtSetzen(
        g.firma.lizenzSchluessel, Modul::kunden, Recht::anlegen, 1, true, c.rueckmeldung());
    c.warte();
    EXPECT_FALSE(a.fehler || b.fehler || c.fehler);
    const RechteMatrix gespeichert = firma::matrixFromFirestore(
        cloud::zuJson(lies(*g.inhaber, g.mitgliedsPfad).value(u"rechte"_s)));
    EXPECT_TRUE(firma::rechteIn(gespeichert, Modul::kunden).ansehen);
    EXPECT_TRUE(firma::rechteIn(gespeichert, Modul::kunden).anlegen);
    EXPECT_FALSE(firma::rechteIn(gespeichert, Modul::kunden).loeschen);
    EXPECT_TRUE(firma::rechteIn(gespeichert, Modul::lager).ansehen);
}

// Invited without a name, a member's account carries none; the owner enters it in his member
// record later. The lock he holds names him as that record does, not by his address.
TEST(FirmenVerwaltung, SperreNenntDasMitgliedMitDemNamenSeinesEintrags)
{
    ZweiGeraete g;
    g.einladenUndAnmelden(u"verkauf@lichtbau.de"_s, Rolle::verkaeufer, false);
    ASSERT_FALSE(g.mitglied->anmeldung().nutzer()->anzeigeName.value_or(QString()).size());
    cloudtest::warte(g.inhaber->dokumente().aktualisiere(
        g.mitgliedsPfad, {{u"vorname"_s, u"Vera"_s}, {u"nachname"_s, u"Kauf"_s}}));
    g.mitglied->firma().eigenerEintrag().neuLaden();
    cloudtest::warteBis([&] {
        const auto &e = g.mitglied->firma().eigenerEintrag().eintrag();
        return e && e->nachname == u"Kauf"_s;
    });
    auto haltMitglied = g.mitglied->kollaboration().dokumentOeffnen(DokumentArt::angebot, u"Q1"_s);
    DokumentSperre *seine =
        g.mitglied->kollaboration().dokumentSperre(DokumentArt::angebot, u"Q1"_s);
    cloudtest::warteBis([&] { return seine->zustand().hatLock; });

    auto haltInhaber = g.inhaber->kollaboration().dokumentOeffnen(DokumentArt::angebot, u"Q1"_s);
    DokumentSperre *blick =
        g.inhaber->kollaboration().dokumentSperre(DokumentArt::angebot, u"Q1"_s);
    const auto benannt = [&] { return blick->ownerInfo().gehaltenVonName.has_value(); };
    for (int runde = 0; runde < 200 && !benannt(); ++runde) {
        static_cast<TestUhr &>(g.inhaber->uhr()).vorspulen(100);
        static_cast<TestUhr &>(g.mitglied->uhr()).vorspulen(100);
        (void)cloudtest::warteBisHoechstens(benannt, std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(blick->ownerInfo().istEigen);
    EXPECT_EQ(blick->ownerInfo().gehaltenVonName.value_or(QString()), u"Vera Kauf"_s);
}

// A removed member holds no right afterwards, and the next person in his place starts with
// none of his data: no record in the cloud names him or links him to the company any more.
TEST(FirmenVerwaltung, EntferntesMitgliedVerliertZugangUndDaten)
{
    ZweiGeraete g;
    g.einladenUndAnmelden(u"weg@lichtbau.de"_s, Rolle::verkaeufer);
    RechteStore &rechte = g.mitglied->firma().rechte();
    cloudtest::warteBis([&] { return !rechte.meineRechte().isEmpty(); });
    const QString uid = g.mitglied->anmeldung().nutzer()->uid;
    const QString firmenMitglied = u"firmen/"_s + g.firma.firmaId + u"/mitglieder/"_s + uid;
    ASSERT_TRUE(cloudtest::warte(g.inhaber->dokumente().lies(firmenMitglied)).existiert);
    cloudtest::warte(g.inhaber->dokumente().aktualisiere(
        g.mitgliedsPfad,
        {{u"strasse"_s, u"Privatweg 3"_s}, {u"iban"_s, u"DE02100100109307118603"_s}}));

    Antwort weg;
    g.inhaber->firma().admin().emailEntfernen(g.firma.lizenzSchluessel, 1, weg.rueckmeldung());
    weg.warte();
    EXPECT_FALSE(weg.fehler);
    const CloudMap leer = lies(*g.inhaber, g.mitgliedsPfad);
    EXPECT_EQ(leer.value(u"email"_s).textOder(), QString());
    EXPECT_EQ(leer.value(u"rolle"_s).textOder(), u"eigene"_s);
    EXPECT_FALSE(cloudtest::warte(g.inhaber->dokumente().lies(u"email_zu_slot/weg@lichtbau.de"_s))
                     .existiert);

    g.mitglied->firma().eigenerEintrag().neuLaden();
    cloudtest::warteBis([&] {
        const auto &e = g.mitglied->firma().eigenerEintrag().eintrag();
        return e && e->status == firma::entferntStatus();
    });
    EXPECT_FALSE(rechte.vollzugriff());
    EXPECT_FALSE(rechte.darf(Modul::kunden, Recht::ansehen));
    const auto nennt = [](const CloudMap &satz) {
        return QString::fromStdString(cloud::zuJson(CloudWert(satz)).dump())
            .contains(u"weg@lichtbau.de"_s);
    };
    EXPECT_FALSE(nennt(leer));
    // the removed member reads neither his emptied place nor a membership of the company
    EXPECT_EQ(verweigerung(g.mitglied->dokumente().aktualisiere(g.mitgliedsPfad,
                                                                {{u"status"_s, u"aktiv"_s}})),
              u"permission-denied"_s);
    bool gelesen = true;
    try {
        gelesen = cloudtest::warte(g.mitglied->dokumente().lies(g.mitgliedsPfad)).existiert;
    } catch (const CloudFehler &) {
        gelesen = false;
    }
    EXPECT_FALSE(gelesen);
    cloudtest::warteBis(
        [&] { return !cloudtest::warte(g.inhaber->dokumente().lies(firmenMitglied)).existiert; });
    EXPECT_FALSE(
        cloudtest::warte(g.mitglied->dokumente().lies(u"nutzer_firmen/"_s + uid)).existiert);
    // a restart of his device still gives him no right: his device remembers the company
    g.mitglied->firma().eigenerEintrag().neuLaden();
    cloudtest::warteBis([&] { return !g.mitglied->firma().eigenerEintrag().zustand().laedt(); });
    EXPECT_FALSE(rechte.vollzugriff());
    cloudtest::warte(g.mitglied->anmeldung().abmelden());

    // The freed place goes to someone else, without the earlier person's data.
    g.einladenUndAnmelden(u"neu@lichtbau.de"_s, Rolle::monteur);
    const CloudMap neu = lies(*g.inhaber, g.mitgliedsPfad);
    EXPECT_EQ(neu.value(u"email"_s).textOder(), u"neu@lichtbau.de"_s);
    EXPECT_FALSE(neu.contains(u"strasse"_s));
    EXPECT_FALSE(neu.contains(u"iban"_s));
    EXPECT_FALSE(nennt(neu));
}

// A project or a customer is not shared with a member whose role does not open them (the
// fitter): the owner learns why instead of a success. A planner is invited as before.
TEST(FirmenVerwaltung, EinladungAnRolleOhneZugangWirdAbgelehnt)
{
    QTemporaryDir tmp;
    auto inhaber = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const QString uid =
        cloudtest::warte(inhaber->anmeldung().registrieren(u"inhaber@x.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(inhaber->dokumente().setze(
        u"projekte/P1"_s,
        {{u"id"_s, u"P1"_s}, {u"eigentuemerId"_s, uid}, {u"name"_s, u"Halle"_s}},
        Schreibart::ersetzen));
    EinladungStore &einladungen = inhaber->firma().einladungen();
    einladungen.setzeMitglieder([] {
        FirmaMitglied monteur;
        monteur.email = u"monteur@x.de"_s;
        monteur.rolle = u"monteur"_s;
        FirmaMitglied planer;
        planer.email = u"planer@x.de"_s;
        planer.rolle = u"planer"_s;
        return QList<FirmaMitglied> {monteur, planer};
    });
    for (const EinladungTyp typ : {EinladungTyp::projekt, EinladungTyp::kunde}) {
        const auto grund = cloudtest::warte(einladungen.einladen(
            u" Monteur@X.de"_s, u"P1"_s, u"Halle"_s, typ, ZugriffsLevel::lesen));
        ASSERT_TRUE(grund);
        EXPECT_TRUE(grund->contains(firma::anzeige(Rolle::monteur))) << grund->toStdString();
        EXPECT_TRUE(
            grund->contains(typ == EinladungTyp::kunde ? u"keine Kunden"_s : u"keine Projekte"_s))
            << grund->toStdString();
    }
    EXPECT_EQ(
        cloudtest::warte(einladungen.einladen(
            u"planer@x.de"_s, u"P1"_s, u"Halle"_s, EinladungTyp::projekt, ZugriffsLevel::lesen)),
        std::nullopt);
}

// Sharing a record: the owner invites a colleague who has no account yet; the colleague sees
// the invitation under his address in any letter case. Having registered after the invitation,
// he accepts only once the owner confirmed his account; then he is on the read list. The cloud
// opens a record only for a pending invitation.
TEST(FirmenVerwaltung, EinladungZumTeilenWirdAngenommen)
{
    QTemporaryDir tmp;
    auto inhaber = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    auto kollege = gestarteterKontext(tmp.filePath(u"b"_s), tmp.filePath(u"heim"_s));
    const QString uidA =
        cloudtest::warte(inhaber->anmeldung().registrieren(u"inhaber@x.de"_s, u"geheim123"_s)).uid;
    // projects as a document of their own, shared with nobody yet
    for (const QString &id : {u"P1"_s, u"P2"_s}) {
        ProjektModel p = neuesProjekt(u"Halle"_s, Zeitpunkt(inhaber->uhr().jetzt()));
        p.id = id;
        p.eigentuemerId = uidA;
        CloudMap satz = cloud::mapAusJson(json::schreibe(p));
        satz.remove(u"freigegebeneUids"_s);
        satz.remove(u"vollzugriffUids"_s);
        cloudtest::warte(
            inhaber->dokumente().setze(u"projekte/"_s + id, satz, Schreibart::ersetzen));
    }

    const auto gesendet = cloudtest::warte(inhaber->firma().einladungen().einladen(
        u"  Kollege@X.de "_s, u"P1"_s, u"Halle"_s, EinladungTyp::projekt, ZugriffsLevel::lesen));
    EXPECT_FALSE(gesendet);

    static_cast<TestUhr &>(kollege->uhr()).vorspulen(1000);
    const QString uidB =
        cloudtest::warte(kollege->anmeldung().registrieren(u"kollege@x.de"_s, u"geheim123"_s)).uid;
    EinladungStore &einladungen = kollege->firma().einladungen();
    cloudtest::warteBis([&] {
        einladungen.anfordern();
        return !einladungen.laedt() && einladungen.badge() == 1;
    });
    const EinladungModel e = einladungen.offene().first();
    EXPECT_EQ(e.empfaengerEmail, u"kollege@x.de"_s);
    EXPECT_FALSE(e.empfaengerUid);

    // Without an invitation for it, the same write on another record is refused.
    EXPECT_EQ(verweigerung(kollege->dokumente().aktualisiere(
                  u"projekte/P2"_s,
                  {{u"freigegebeneUids"_s, CloudWert::arrayVereinigung({CloudWert(uidB)})}})),
              u"permission-denied"_s);

    // Registered after the invitation: refused until the owner confirms this account.
    EXPECT_TRUE(cloudtest::warte(einladungen.annehmen(e)).has_value());
    EXPECT_FALSE(lies(*inhaber, u"projekte/P1"_s).contains(u"freigegebeneUids"_s));
    EinladungStore &eigene = inhaber->firma().einladungen();
    eigene.zuBestaetigendeLaden();
    cloudtest::warteBis([&] { return eigene.zuBestaetigen().size() == 1; });
    EXPECT_EQ(eigene.zuBestaetigen().first().uid, uidB);
    EXPECT_EQ(eigene.zuBestaetigen().first().einladung.id, e.id);
    EXPECT_FALSE(
        cloudtest::warte(eigene.bestaetigen(eigene.zuBestaetigen().first().einladung, uidB)));
    cloudtest::warteBis([&] { return eigene.zuBestaetigen().isEmpty(); });

    const auto angenommen = cloudtest::warte(einladungen.annehmen(e));
    EXPECT_FALSE(angenommen) << angenommen.value_or(QString()).toStdString();
    // the shared project is in his list at once, before any sync
    const QList<ProjektModel> &seine = kollege->projekte().liste().liste();
    ASSERT_GE(projekte::finde(seine, u"P1"_s), 0);
    EXPECT_EQ(seine[projekte::finde(seine, u"P1"_s)].name, u"Halle"_s);
    EXPECT_EQ(projekte::finde(seine, u"P2"_s), -1);
    cloudtest::warteBis([&] { return !einladungen.laedt() && einladungen.badge() == 0; });
    EXPECT_EQ(lies(*inhaber, u"projekte/P1"_s).value(u"freigegebeneUids"_s).liste(),
              CloudListe {CloudWert(uidB)});
    const CloudMap beantwortet = lies(*inhaber, u"einladungen/"_s + e.id);
    EXPECT_EQ(beantwortet.value(u"status"_s).textOder(), u"angenommen"_s);
    EXPECT_EQ(beantwortet.value(u"empfaengerUid"_s).textOder(), uidB);
    // Answered once, it opens nothing any more.
    EXPECT_TRUE(cloudtest::warte(einladungen.annehmen(e)).has_value());

    cloudtest::warte(kollege->anmeldung().abmelden());
    EXPECT_EQ(cloudtest::warte(einladungen.einladen(
                  u"a@b.de"_s, u"P1"_s, u"Halle"_s, EinladungTyp::projekt, ZugriffsLevel::lesen)),
              std::optional<QString>(u"Nicht angemeldet."_s));
}
