#include "provider/reisen/ReiseBelegeHochladen.h"

#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/reisen/ReiseStore.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/TestKontext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ReisePosition belegPosten(const Geschaeftsreise &r, const QString &id, const QString &pfad)
{
    ReisePosition p;
    p.id = id;
    p.reiseId = r.id;
    p.typ = ReisePositionTyp::beleg;
    p.kategorie = ReiseKategorie::fahrt;
    p.betragInCent = 11900;
    p.belegPfad = pfad;
    p.datum = r.vonDatum;
    p.erstelltAm = r.vonDatum;
    p.geaendertAm = r.vonDatum;
    return p;
}

} // namespace

// Only a local picture without an address goes up, under the traveller's folder with its
// extension in lower case, and the item keeps the address; a picture that is an address, an
// item uploaded before and a file that is gone stay as they were.
TEST(ReiseBelegeHochladen, NurLokaleBelegeOhneAdresse)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const CloudNutzer nutzer =
        cloudtest::registriereMitRechten(*k, u"reise@licht.de"_s, u"geheim123"_s);
    ReiseStore &store = k->personal().reisen();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return store.darfFreigeben(); }));
    const QDateTime von(QDate(2026, 3, 2), QTime(8, 0));
    const Geschaeftsreise r = store.entwurfAnlegen(von, von, u"Messe"_s);

    const QString bild = tmp.filePath(u"Fahrkarte.JPG"_s);
    QFile datei(bild);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("JPEG-Inhalt");
    datei.close();
    store.positionHinzufuegen(belegPosten(r, u"P1"_s, bild));
    store.positionHinzufuegen(belegPosten(r, u"P2"_s, u"https://beispiel.de/beleg.jpg"_s));
    ReisePosition schonOben = belegPosten(r, u"P3"_s, bild);
    schonOben.belegStorageUrl = u"https://speicher/alt"_s;
    store.positionHinzufuegen(schonOben);
    store.positionHinzufuegen(belegPosten(r, u"P4"_s, tmp.filePath(u"weg.jpg"_s)));

    StorageService speicher(k->dateien(), k->anmeldung());
    QObject kontext;
    bool fertig = false;
    reisebelege::hochladen(&kontext, speicher, store, r.id, [&] { fertig = true; });
    cloudtest::warteBis([&] { return fertig; });

    const auto adresse = [&](const QString &id) {
        for (const ReisePosition &p : store.positionen(r.id))
            if (p.id == id)
                return p.belegStorageUrl;
        return u"<fehlt>"_s;
    };
    EXPECT_FALSE(adresse(u"P1"_s).isEmpty());
    EXPECT_EQ(adresse(u"P2"_s), QString());
    EXPECT_EQ(adresse(u"P3"_s), u"https://speicher/alt"_s);
    EXPECT_EQ(adresse(u"P4"_s), QString());
    const QString pfad = u"users/"_s + nutzer.uid + u"/reise_belege/"_s + r.id + u"/P1.jpg"_s;
    EXPECT_EQ(reisebelege::storagePfad(r, belegPosten(r, u"P1"_s, bild)), pfad);
    EXPECT_EQ(cloudtest::warte(speicher.herunterladenBytes(pfad)).value_or(QByteArray()),
              QByteArray("JPEG-Inhalt"));
}
