/*
 * Checks the `firmenadmin` functions with plain values: choosing a slot number, listing and
 * filtering members, recognising the owner, and building texts and the export report. No store,
 * database or event loop is involved. The first two tests run through tables of cases, and
 * SCOPED_TRACE names the row that failed.
 */
#include "provider/firma/FirmenAdminRegeln.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A null `status` leaves the entry's own default in place. The address is filled unless `{}` is
// passed, which matters because entries without one are treated differently.
MitgliedsEintrag mitglied(int slot, const char *status, const QString &email = u"m@x.de"_s)
{
    MitgliedsEintrag e;
    e.slotNr = slot;
    e.email = email;
    if (status)
        e.status = QString::fromLatin1(status);
    return e;
}

} // namespace

TEST(FirmenAdminRegeln, NaechsteFreieNummer)
{
    struct Fall
    {
        const char *name;
        QList<MitgliedsEintrag> liste;
        int erwartet;
    };
    // Slot 2 in the first row is removed and has no address, so its number is given out again. The
    // last two rows expect 1 although 0 is free: the search for a free number begins at 1.
    const Fall faelle[] = {
        {"0, 1, 3 belegt, 2 entfernt",
         {mitglied(0, "aktiv"),
          mitglied(1, "eingeladen"),
          mitglied(2, "entfernt", {}),
          mitglied(3, "aktiv")},
         2},
        {"0, 1, 2 belegt",
         {mitglied(0, "aktiv"), mitglied(1, "aktiv"), mitglied(2, "eingeladen")},
         3},
        {"leer", {}, 1},
        {"nur 2 belegt", {mitglied(2, "aktiv")}, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(firmenadmin::naechsteSlotNr(f.liste), f.erwartet);
    }
}

TEST(FirmenAdminRegeln, ListeUndFilter)
{
    MitgliedsEintrag mueller = mitglied(3, "aktiv", u"mueller@x.de"_s);
    mueller.nachname = u"Müller"_s;
    mueller.personalnummer = u"P-0815"_s;
    mueller.rolle = Rolle::eigene;
    MitgliedsEintrag neu = mitglied(1, "eingeladen", u"neu@x.de"_s);
    neu.rolle = Rolle::monteur;
    // Given in the order 3, 2, 1, 4, so the expected 1, 3, 4 also proves the sorting. Slot 2 has
    // neither status nor address and is not listed.
    const QList<MitgliedsEintrag> alle = {
        mueller, mitglied(2, nullptr, {}), neu, mitglied(4, "entfernt", u"alt@x.de"_s)};
    struct Fall
    {
        const char *name;
        firmenadmin::Filter filter;
        QList<int> nummern;
    };
    // Each filter holds search text, role and status, and an empty part does not restrict. The
    // search ignores case but keeps blanks, so " müller" finds nothing. Slot 4 never sets a role
    // and still matches `Rolle::eigene`.
    const Fall faelle[] = {
        // a removed record with an address stays listed
        {"ohne Filter", {}, {1, 3, 4}},
        {"Großbuchstaben", {u"MÜLLER"_s, {}, {}}, {3}},
        {"führendes Leerzeichen", {u" müller"_s, {}, {}}, {}},
        {"Personalnummer", {u"0815"_s, {}, {}}, {3}},
        {"Eigene Rolle", {{}, Rolle::eigene, {}}, {3, 4}},
        {"Eingeladen", {{}, {}, u"eingeladen"_s}, {1}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QList<int> nummern;
        for (const auto &e : firmenadmin::gelistet(alle, f.filter))
            nummern.append(e.slotNr);
        EXPECT_EQ(nummern, f.nummern);
    }
}

TEST(FirmenAdminRegeln, InhaberNamenUndTexte)
{
    FirmenDokument firma;
    firma.adminEmail = u"Chef@X.de"_s;
    firma.kundeEmail = u"kunde@x.de"_s;
    EXPECT_TRUE(firmenadmin::nutzerIstInhaber(u" chef@x.de "_s, firma));
    EXPECT_FALSE(firmenadmin::nutzerIstInhaber(u"admin@x.de"_s, firma));
    // Dots, plus and @ in the address become underscores, colons in the time become hyphens, and
    // the 123 milliseconds are dropped.
    EXPECT_EQ(firmenadmin::exportDateiName(u"max.muster+test@x.de"_s,
                                           QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7, 123))),
              u"dsgvo_art20_mitarbeiter_max_muster_test_x_de_2026-03-01T09-05-07.json"_s);
    EXPECT_EQ(firmenadmin::ohneFehlerKennung(u"[firebase_functions/already-exists] Platz belegt"_s),
              u"Platz belegt"_s);
    // The rate is rounded to whole euros: 52.5 is shown as 53.
    EXPECT_EQ(firmenadmin::satzLabel({u"S1"_s, u"geselle"_s, u"Geselle"_s, 52.5}),
              u"Geselle — 53 €/h"_s);
    const QList<firmenadmin::StundensatzKurz> aktive = {{u"G1"_s, u"geselle"_s, u"Geselle"_s, 60},
                                                        {u"M1"_s, u"meister"_s, u"Meister"_s, 80}};
    // M1 is a "meister" rate and does not fit "geselle", but as the rate already chosen it stays
    // on offer, after the fitting G1.
    const auto angebot = firmenadmin::angeboteneSaetze(aktive, u"geselle"_s, u"M1"_s);
    ASSERT_EQ(angebot.size(), 2);
    EXPECT_EQ(angebot.last().id, u"M1"_s);
    const json::Json bericht =
        firmenadmin::mitgliedsBericht(u"m@x.de"_s,
                                      {{u"email"_s, u"m@x.de"_s},
                                       {u"rechte"_s, CloudMap()},
                                       {u"slotNr"_s, 1},
                                       {u"strasse"_s, u"Weg 1"_s}},
                                      QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    // The single member entry counts as one line, however many fields it has.
    EXPECT_EQ(firmenadmin::berichtZeilen(bericht), 1);
    const json::Json zeile = bericht["daten"]["mitglieds_eintrag"][0];
    // Rights and slot number are left out of the export, while personal data such as the street
    // stays in.
    EXPECT_FALSE(zeile.contains("rechte"));
    EXPECT_FALSE(zeile.contains("slotNr"));
    EXPECT_EQ(json::textOder(zeile, "strasse"), u"Weg 1"_s);
}
