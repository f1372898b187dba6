#include "provider/meinprofil/MeinProfilStore.h"

#include "hilfen/TestHilfen.h"
#include "provider/firma/FirmaTestHilfen.h"
#include "provider/firma/ProtokollDokumente.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

MitgliedsEintrag profilMitglied(int slot, const QString &email, const QString &iban)
{
    MitgliedsEintrag e;
    e.lizenzSchluessel = u"LIZ-7"_s;
    e.slotNr = slot;
    e.id = u"LIZ-7_%1"_s.arg(slot);
    e.email = email;
    e.vorname = u"Person"_s;
    e.nachname = QString::number(slot);
    e.strasse = u"Hauptstraße %1"_s.arg(slot);
    e.plz = u"89073"_s;
    e.ort = u"Ulm"_s;
    e.iban = iban;
    e.kontoinhaber = u"Person %1"_s.arg(slot);
    return e;
}

// A company of three: the owner, the signed-in employee and a colleague, each with bank data.
struct ProfilUmgebung
{
    ProtokollDokumente dokumente;
    QString email = u"  Mia.Berg@Licht.de "_s;
    MeinProfilStore store {
        dokumente, [this] { return std::optional<QString>(email); }, [] { return u"LIZ-7"_s; }};

    ProfilUmgebung()
    {
        const MitgliedsEintrag eintraege[] = {
            profilMitglied(1, u"chef@licht.de"_s, u"DE02100100100006820101"_s),
            profilMitglied(2, u"mia.berg@licht.de"_s, u"DE12500105170648489890"_s),
            profilMitglied(3, u"kollege@licht.de"_s, u"DE89370400440532013000"_s),
        };
        for (const auto &e : eintraege)
            dokumente.lege(u"mitgliedsEintraege/"_s + e.id, alsDokument(e));
        dokumente.protokollLeeren();
    }
};

} // namespace

// Only the own record is asked for, by the own address: colleagues' bank data and addresses
// never reach the device, and capitals or blanks of the address do not matter.
TEST(MeinProfilStore, LiestNurDenEigenenEintrag)
{
    ProfilUmgebung u;
    u.store.laden();
    abarbeiten();
    ASSERT_TRUE(u.store.eintrag());
    EXPECT_EQ(u.store.eintrag()->slotNr, 2);
    EXPECT_EQ(u.store.eintrag()->iban, u"DE12500105170648489890"_s);
    ASSERT_EQ(u.dokumente.protokoll().size(), 1);
    EXPECT_TRUE(u.dokumente.protokoll()[0].contains(u"email==mia.berg@licht.de"_s))
        << u.dokumente.protokoll()[0].toStdString();
    EXPECT_TRUE(u.dokumente.protokoll()[0].contains(u"grenze:1"_s));

    u.email = u"fremd@licht.de"_s;
    u.store.laden();
    abarbeiten();
    EXPECT_FALSE(u.store.eintrag()) << "no record of another member in its place";
}

TEST(MeinProfilStore, AntragNurMitGeaendertenFeldern)
{
    MitgliedsEintrag e = profilMitglied(2, u"mia.berg@licht.de"_s, u"DE12500105170648489890"_s);
    struct Fall
    {
        const char *titel;
        QMap<QString, QString> eingaben;
        QMap<QString, QString> antrag;
    };
    QMap<QString, QString> wieGespeichert;
    for (const QString &feld : MeinProfilStore::antragsFelder())
        wieGespeichert.insert(feld, MeinProfilStore::feldWert(e, feld));
    QMap<QString, QString> neuerOrt = wieGespeichert;
    neuerOrt[u"ort"_s] = u" Neu-Ulm "_s;
    QMap<QString, QString> nurLeerzeichen = wieGespeichert;
    nurLeerzeichen[u"iban"_s] = u"  DE12500105170648489890 "_s;
    const Fall faelle[] = {
        {"alles wie gespeichert", wieGespeichert, {}},
        {"nur Leerzeichen anders", nurLeerzeichen, {}},
        {"neuer Ort, getrimmt", neuerOrt, {{u"ort"_s, u"Neu-Ulm"_s}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(MeinProfilStore::antragAus(e, f.eingaben), f.antrag);
    }
    // An open request shows its value; sending it unchanged asks for it again, since it still
    // differs from the record.
    e.stammdatenAenderungsAntrag.insert(u"ort"_s, json::Json("Neu-Ulm"));
    EXPECT_EQ(MeinProfilStore::feldWert(e, u"ort"_s), u"Neu-Ulm"_s);
    EXPECT_EQ(MeinProfilStore::feldWert(e, u"plz"_s), u"89073"_s);
    QMap<QString, QString> gefuellt;
    for (const QString &feld : MeinProfilStore::antragsFelder())
        gefuellt.insert(feld, MeinProfilStore::feldWert(e, feld));
    EXPECT_EQ(MeinProfilStore::antragAus(e, gefuellt),
              (QMap<QString, QString> {{u"ort"_s, u"Neu-Ulm"_s}}));
}

TEST(MeinProfilStore, AntragLandetImEigenenEintrag)
{
    ProfilUmgebung u;
    u.store.laden();
    abarbeiten();
    ASSERT_TRUE(u.store.eintrag());
    QFuture<void> antrag = u.store.antragStellen({{u"ort"_s, u"Neu-Ulm"_s}});
    abarbeiten();
    ASSERT_TRUE(antrag.isFinished());
    EXPECT_NO_THROW(antrag.waitForFinished());
    const auto daten = u.dokumente.daten(u"mitgliedsEintraege/LIZ-7_2"_s);
    ASSERT_TRUE(daten);
    EXPECT_EQ(daten->value(u"stammdatenAenderungsAntrag"_s).map().value(u"ort"_s).text(),
              u"Neu-Ulm"_s);
    EXPECT_EQ(daten->value(u"iban"_s).text(), u"DE12500105170648489890"_s);
    // Read again: the open request shows.
    ASSERT_TRUE(u.store.eintrag());
    EXPECT_FALSE(u.store.eintrag()->stammdatenAenderungsAntrag.isEmpty());
    const auto kollege = u.dokumente.daten(u"mitgliedsEintraege/LIZ-7_3"_s);
    ASSERT_TRUE(kollege);
    EXPECT_TRUE(kollege->value(u"stammdatenAenderungsAntrag"_s).map().isEmpty());
}
