#include "provider/projektseiten/ProjektSpeichern.h"

#include "ProjektSeitenFakes.h"
#include "hilfen/TestHilfen.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projektseiten/ProjektKunde.h"
#include "provider/projektseiten/ProjektStatusAktionen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString speicherFehlerText(QFuture<SpeicherErgebnis> f)
{
    cloudtest::warteBis([&] { return f.isFinished(); });
    QCoreApplication::processEvents();
    try {
        (void)f.result();
    } catch (const std::exception &e) {
        return fehlerText(e);
    }
    return {};
}

struct ProjektFormUmgebung : ProjektKontext
{
    FakeAufgaben aufgaben;
    FakeKunden kunden;
    bool rechtFehlt = false;

    ProjektSpeichern::Dienste dienste()
    {
        return {liste(),
                operationen(),
                *uhr,
                [this](Modul, Recht) {
                    if (rechtFehlt)
                        throw Fehler(u"Keine Berechtigung zum Anlegen von Projekten."_s);
                },
                &kunden,
                &aufgaben};
    }

    int anzahl(const QString &name) const
    {
        return static_cast<int>(std::count_if(
            liste().liste().begin(), liste().liste().end(), [&](const ProjektModel &p) {
                return p.name == name;
            }));
    }
};

ProjektStammdaten formDaten(const QString &name)
{
    ProjektStammdaten d;
    d.name = name;
    return d;
}

} // namespace

TEST(ProjektSpeichern, BearbeitenSchreibtNurDieStammdatenAufDasProjektVonJetzt)
{
    ProjektFormUmgebung u;
    ProjektSpeichern neu(u.dienste(), std::nullopt);
    const QString id = cloudtest::warte(neu.speichern(formDaten(u"  Halle  "_s))).projektId;
    EXPECT_EQ(u.anzahl(u"Halle"_s), 1);

    // the page opens on the project as it was ...
    ProjektStammdaten form =
        projektseiten::stammdatenAus(*projekte::findeProjekt(u.liste().liste(), id));
    ProjektSpeichern bearbeiten(u.dienste(), id);
    // ... while the drawing adds a site and the status changes
    AenderungsArt art;
    cloudtest::warte(u.operationen().aendereProjekt(id, art, [](ProjektModel &p) {
        GrundstueckModel g;
        g.id = u"g1"_s;
        p.grundstuecke.append(g);
        p.status = ProjektStatus::beauftragt;
    }));
    form.ort = u"Ulm"_s;
    form.breitengrad = 48.4;
    cloudtest::warte(bearbeiten.speichern(form));

    const ProjektModel *p = projekte::findeProjekt(u.liste().liste(), id);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ort, u"Ulm"_s);
    EXPECT_EQ(p->breitengrad, 48.4);
    EXPECT_EQ(p->grundstuecke.size(), 1);
    EXPECT_EQ(p->status, ProjektStatus::beauftragt);
}

TEST(ProjektSpeichern, WiederholungNachFehlerLegtKeinZweitesProjektAn)
{
    ProjektFormUmgebung u;
    u.aufgaben.scheitertBeim = u"aufgabeHinzufuegen"_s;
    ProjektStammdaten d = formDaten(u"Schule"_s);
    d.vergabeDatum = QDateTime(QDate(2026, 6, 1), QTime(7, 0));
    ProjektSpeichern speichern(u.dienste(), std::nullopt);
    EXPECT_EQ(speicherFehlerText(speichern.speichern(d)), u"Aufgaben nicht erreichbar"_s);
    EXPECT_EQ(u.anzahl(u"Schule"_s), 1);

    const auto ergebnis = cloudtest::warte(speichern.speichern(d));
    EXPECT_EQ(u.anzahl(u"Schule"_s), 1);
    EXPECT_EQ(ergebnis.projektId, speichern.projektId());
    ASSERT_EQ(u.aufgaben.liste.size(), 1);
    EXPECT_EQ(u.aufgaben.liste[0].titel, u"Projektmeilensteine: Schule"_s);
    EXPECT_EQ(u.aufgaben.liste[0].unterpunkte.size(), 1);
}

TEST(ProjektSpeichern, RechtFehltNichtsGespeichert)
{
    ProjektFormUmgebung u;
    u.rechtFehlt = true;
    ProjektSpeichern speichern(u.dienste(), std::nullopt);
    EXPECT_EQ(speicherFehlerText(speichern.speichern(formDaten(u"X"_s))),
              u"Keine Berechtigung zum Anlegen von Projekten."_s);
    EXPECT_EQ(u.anzahl(u"X"_s), 0);
}

TEST(ProjektSpeichern, KundeWirdAngelegtOderGefunden)
{
    ProjektFormUmgebung u;
    ProjektStammdaten d = formDaten(u"A"_s);
    d.kundennummer = u"K-1"_s;
    ProjektSpeichern speichern(u.dienste(), std::nullopt);
    cloudtest::warte(speichern.speichern(d));
    ASSERT_EQ(u.kunden.liste.size(), 1);
    EXPECT_EQ(u.kunden.liste[0].firma, u"K-1"_s);
    EXPECT_TRUE(u.kunden.liste[0].kontakte.isEmpty());

    d.kundennummer = u"k-1"_s;
    ProjektSpeichern zweites(u.dienste(), std::nullopt);
    cloudtest::warte(zweites.speichern(d));
    EXPECT_EQ(u.kunden.liste.size(), 1);

    // a customer typed by name only reaches the customer list too, once, under a number the
    // project keeps, so the customer's page lists the project
    ProjektStammdaten nurName = formDaten(u"B"_s);
    nurName.kundenname = u"Stadt Ulm"_s;
    nurName.kundenAnsprechpartner = u"Eva Roth"_s;
    ProjektSpeichern drittes(u.dienste(), std::nullopt);
    const QString id = cloudtest::warte(drittes.speichern(nurName)).projektId;
    ASSERT_EQ(u.kunden.liste.size(), 2);
    const QString nummer = u"K-"_s + QString::number(u.uhr->jetzt().date().year()) + u"-001"_s;
    EXPECT_EQ(u.kunden.liste[1].firma, u"Stadt Ulm"_s);
    EXPECT_EQ(u.kunden.liste[1].kundennummer, nummer);
    ASSERT_EQ(u.kunden.liste[1].kontakte.size(), 1);
    EXPECT_EQ(u.kunden.liste[1].kontakte[0].name, u"Eva Roth"_s);
    bool gefunden = false;
    for (const ProjektModel &p : u.liste().liste())
        if (p.id == id) {
            gefunden = true;
            EXPECT_EQ(p.kundennummer, nummer);
        }
    EXPECT_TRUE(gefunden);
    nurName.name = u"C"_s;
    nurName.kundenname = u"stadt ulm "_s;
    ProjektSpeichern viertes(u.dienste(), std::nullopt);
    cloudtest::warte(viertes.speichern(nurName));
    EXPECT_EQ(u.kunden.liste.size(), 2);
}

// A customer typed by the name of a stored customer who has no number is that customer: he gets
// the project's number and no namesake is made beside him, so the quote from the project finds
// him alone. Two stored customers of that name leave both alone and make a new one.
TEST(ProjektSpeichern, KundeOhneNummerBekommtDieNummerDesProjekts)
{
    ProjektFormUmgebung u;
    u.kunden.liste = {{u"k1"_s, {}, u"Stadtwerke Ulm"_s, false, {}}};
    ProjektStammdaten d = formDaten(u"Halle"_s);
    d.kundenname = u"stadtwerke ulm"_s;
    ProjektSpeichern speichern(u.dienste(), std::nullopt);
    cloudtest::warte(speichern.speichern(d));
    const QString nummer = u"K-"_s + QString::number(u.uhr->jetzt().date().year()) + u"-001"_s;
    ASSERT_EQ(u.kunden.liste.size(), 1);
    EXPECT_EQ(u.kunden.liste[0].kundennummer, nummer);
    for (const ProjektModel &p : u.liste().liste())
        if (p.name == u"Halle"_s) {
            EXPECT_EQ(p.kundennummer, nummer);
            EXPECT_EQ(projektkunde::kundeIdIn(p, u.kunden.liste), u"k1"_s);
        }

    u.kunden.liste = {{u"m1"_s, {}, u"Meier"_s, false, {}}, {u"m2"_s, {}, u"Meier"_s, false, {}}};
    ProjektStammdaten zwei = formDaten(u"Werkstatt"_s);
    zwei.kundenname = u"Meier"_s;
    ProjektSpeichern zweites(u.dienste(), std::nullopt);
    cloudtest::warte(zweites.speichern(zwei));
    ASSERT_EQ(u.kunden.liste.size(), 3);
    EXPECT_TRUE(u.kunden.liste[0].kundennummer.isEmpty());
    EXPECT_TRUE(u.kunden.liste[1].kundennummer.isEmpty());
}

TEST(ProjektSpeichern, KundennummerFuerNamenOhneNummer)
{
    const QList<KundeKurz> kunden {{u"1"_s, u"K-2026-007"_s, u"Huber GmbH"_s, false, {}},
                                   {u"2"_s, u"K-2026-012"_s, u"Alt AG"_s, true, {}},
                                   {u"3"_s, u"X-9"_s, u"Meier"_s, false, {}}};
    EXPECT_EQ(projektseiten::kundennummerFuer(kunden, u" huber gmbh"_s, 2026), u"K-2026-007"_s);
    // an archived customer is not reused, but its number is taken
    EXPECT_EQ(projektseiten::kundennummerFuer(kunden, u"Alt AG"_s, 2026), u"K-2026-013"_s);
    EXPECT_EQ(projektseiten::kundennummerFuer(kunden, u"Neu"_s, 2027), u"K-2027-001"_s);
    EXPECT_EQ(projektseiten::kundennummerFuer(kunden, u"Meier"_s, 2026), u"X-9"_s);
}

TEST(ProjektSpeichern, MeilensteinaufgabeFolgtUmbenennungUndBehaeltHandpunkte)
{
    ProjektFormUmgebung u;
    ProjektStammdaten d = formDaten(u"Alt"_s);
    d.planungsAbschluss = QDateTime(QDate(2026, 2, 1), QTime(7, 0));
    d.vergabeDatum = QDateTime(QDate(2026, 3, 1), QTime(7, 0));
    ProjektSpeichern neu(u.dienste(), std::nullopt);
    const QString id = cloudtest::warte(neu.speichern(d)).projektId;
    ASSERT_EQ(u.aufgaben.liste.size(), 1);
    u.aufgaben.liste[0].unterpunkte.append(
        {u"hand"_s, u.aufgaben.liste[0].id, u"Gerüst bestellen"_s, false, 9, {}, {}, {}});

    d.name = u"Neu"_s;
    d.planungsAbschluss.reset();
    ProjektSpeichern bearbeiten(u.dienste(), id);
    const auto ergebnis = cloudtest::warte(bearbeiten.speichern(d));
    EXPECT_FALSE(ergebnis.hinweis);
    ASSERT_EQ(u.aufgaben.liste.size(), 1);
    EXPECT_EQ(u.aufgaben.liste[0].titel, u"Projektmeilensteine: Neu"_s);
    QStringList titel;
    for (const auto &p : u.aufgaben.liste[0].unterpunkte)
        titel << p.titel;
    EXPECT_EQ(titel, (QStringList {u"Vergabedatum"_s, u"Gerüst bestellen"_s}));

    // a failing task list does not stop an edit: the hint says so
    u.aufgaben.scheitertBeim = u"aufgabeAktualisieren"_s;
    d.vergabeDatum = QDateTime(QDate(2026, 4, 1), QTime(7, 0));
    const auto mitHinweis = cloudtest::warte(bearbeiten.speichern(d));
    EXPECT_EQ(mitHinweis.hinweis,
              u"Hinweis: Aufgabe konnte nicht aktualisiert werden (Aufgaben nicht erreichbar)"_s);
}

TEST(ProjektStatusAktionen, ReaktivierenOeffnetKeineAufgabenWieder)
{
    ProjektKontext u;
    FakeProjektAufgaben aufgaben;
    u.liste().setzeAufgaben(&aufgaben);
    ProjektStatusAktionen aktionen(u.liste(), u.operationen(), *u.uhr, [](Modul, Recht) {});
    ProjektModel p = neuesProjekt(u"P"_s, u.uhr->jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    cloudtest::warte(aktionen.archivieren(p.id));
    EXPECT_EQ(u.liste().liste()[0].status, ProjektStatus::archiviert);

    cloudtest::warte(aktionen.statusAendern({p.id}, ProjektStatus::inBearbeitung));
    EXPECT_EQ(u.liste().liste()[0].status, ProjektStatus::inBearbeitung);
    EXPECT_TRUE(aufgaben.wiedergeoeffnet.isEmpty());

    // finishing and taking up again still closes and reopens them
    cloudtest::warte(aktionen.statusAendern({p.id}, ProjektStatus::abgeschlossen));
    cloudtest::warte(aktionen.statusAendern({p.id}, ProjektStatus::inBearbeitung));
    EXPECT_EQ(aufgaben.erledigt, QStringList {p.id});
    EXPECT_EQ(aufgaben.wiedergeoeffnet, QStringList {p.id});
    u.liste().setzeAufgaben(nullptr);
}

TEST(ProjektStatusAktionen, VerweigerungKommtAlsFehler)
{
    ProjektKontext u;
    ProjektStatusAktionen aktionen(u.liste(), u.operationen(), *u.uhr, [](Modul, Recht) {
        throw Fehler(u"Keine Berechtigung."_s);
    });
    auto f = aktionen.archivieren(u"x"_s);
    cloudtest::warteBis([&] { return f.isFinished(); });
    EXPECT_THROW(f.waitForFinished(), Fehler);
}
