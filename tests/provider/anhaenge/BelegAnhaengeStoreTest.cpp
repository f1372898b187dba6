#include "provider/anhaenge/BelegAnhaengeStore.h"

#include "hilfen/TestHilfen.h"
#include "logik/belege/Anhang.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Bereichsschutz.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anhaenge/AnhangDatenbank.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/firma/FakeAnmeldung.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/sync/StorageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<AppKontext> anhangKontext(const QString &wurzel, const QString &heim)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    return kontext;
}

AnhangUpload bestaetigung(const QByteArray &bytes, const QString &dateiname)
{
    AnhangUpload u;
    u.belegId = u"P"_s;
    u.positionId = u"L"_s;
    u.bezugsDatum = QDateTime(QDate(2026, 2, 10), QTime(0, 0));
    u.bytes = bytes;
    u.dateiname = dateiname;
    u.kategorie = AnhangKategorie::auftragsbestaetigung;
    u.notiz = u"AB-4711"_s;
    return u;
}

bool dateiDa(AppKontext &k, const QString &pfad)
{
    try {
        (void)cloudtest::warte(k.dateien().herunterladen(pfad));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

struct ZweiGeraete
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> a = anhangKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    std::unique_ptr<AppKontext> b = anhangKontext(tmp.filePath(u"b"_s), tmp.filePath(u"heim"_s));
    BelegAnhaengeStore &anhaengeA = a->anhaenge().anhaenge();
    BelegAnhaengeStore &anhaengeB = b->anhaenge().anhaenge();

    ZweiGeraete()
    {
        cloudtest::warte(a->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        cloudtest::warte(b->anmeldung().anmelden(u"anna@licht.de"_s, u"geheim123"_s));
        EXPECT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return !anhaengeA.laedt() && !anhaengeB.laedt(); }));
    }
    [[nodiscard]] QString uid() const { return a->anmeldung().nutzer()->uid; }
};

// File storage that holds nothing; the visibility of records needs none.
class AnhangLeereDateien final : public Dateien
{
public:
    QFuture<QString> hochladen(const QByteArray &, const QString &, const QString &) override
    {
        return QtFuture::makeReadyFuture(QString());
    }
    QFuture<QByteArray> herunterladen(const QString &) override
    {
        return QtFuture::makeReadyFuture(QByteArray());
    }
    QFuture<QByteArray> herunterladenViaAdresse(const QString &) override
    {
        return QtFuture::makeReadyFuture(QByteArray());
    }
    QFuture<void> loeschen(const QString &) override { return QtFuture::makeReadyFuture(); }
};

BelegAnhangModel
anhangGespeichert(const QString &id, const QString &eigentuemer, const QString &schluessel)
{
    BelegAnhangModel a;
    a.id = id;
    a.belegId = u"P"_s;
    a.dateiname = id + u".pdf"_s;
    a.hochgeladenAm = QDateTime(QDate(2026, 1, 10), QTime(8, 0));
    a.geaendertAm = a.hochgeladenAm;
    a.eigentuemerId = eigentuemer;
    a.lizenzSchluessel = schluessel;
    return a;
}

} // namespace

// One device, several users: each sees his own attachments and ownerless ones, never another
// user's, also not a colleague's of his own company, whoever signed in before.
TEST(BelegAnhaengeStore, ListeZeigtNurEigeneUndHerrenlose)
{
    QTemporaryDir tmp;
    const auto db = Datenbank::oeffne(tmp.filePath(anhangdb::dateiName), anhangdb::schema());
    const BereichsCodec<BelegAnhangModel> codec(anhangdb::tabelle().spaltenNamen());
    for (const BelegAnhangModel &a : {anhangGespeichert(u"eigen"_s, u"U1"_s, {}),
                                      anhangGespeichert(u"ohne"_s, {}, {}),
                                      anhangGespeichert(u"fremd"_s, u"U2"_s, {}),
                                      anhangGespeichert(u"firma"_s, u"U2"_s, u"F1"_s),
                                      anhangGespeichert(u"andereFirma"_s, u"U3"_s, u"F2"_s)})
        db->ausfuehren(bereich::upsertSql(anhangdb::tabelle()), codec.zeile(a));
    ProtokollDokumente dokumente;
    TestUhr uhr;
    FakeAnmeldung anmeldung;
    AnhangLeereDateien dateien;
    StorageService storage(dateien, anmeldung);
    BereichsNutzer nutzer;
    BelegAnhaengeStore store(
        {*db, dokumente, uhr, storage, [&nutzer] { return nutzer; }, [] { return QString(); }});

    const struct
    {
        BereichsNutzer nutzer;
        QStringList sichtbar;
    } faelle[] = {
        {{u"U1"_s, {}, {}}, {u"eigen"_s, u"ohne"_s}},
        {{u"U2"_s, {}, {}}, {u"firma"_s, u"fremd"_s, u"ohne"_s}},
        // a colleague's attachment pulled into the file for read access is not listed
        {{u"U4"_s, u"F1"_s, u"firma1"_s}, {u"ohne"_s}},
        {{u"U3"_s, u"F2"_s, u"firma2"_s}, {u"andereFirma"_s, u"ohne"_s}},
        {{}, {u"ohne"_s}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.nutzer.uid.toStdString());
        nutzer = fall.nutzer;
        store.ladeJetzt();
        QStringList ids;
        for (const BelegAnhangModel &a : store.fuerBeleg(AnhangBelegTyp::bestellung, u"P"_s))
            ids.append(a.id);
        ids.sort();
        EXPECT_EQ(ids, fall.sichtbar);
    }
}

// The next user signing in on the same computer does not see the attachments of the one before.
TEST(BelegAnhaengeStore, NaechsterNutzerSiehtFremdeAnhaengeNicht)
{
    QTemporaryDir tmp;
    auto k = anhangKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    BelegAnhaengeStore &anhaenge = k->anhaenge().anhaenge();
    cloudtest::warte(k->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warte(anhaenge.hochladen(bestaetigung("%PDF", u"AB.pdf"_s))));
    ASSERT_EQ(anhaenge.liste().size(), 1);

    cloudtest::warte(k->anmeldung().abmelden());
    cloudtest::warte(k->anmeldung().registrieren(u"bernd@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !anhaenge.laedt(); }));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(anhaenge.fuerBeleg(AnhangBelegTyp::bestellung, u"P"_s).isEmpty());
}

// Two computers of one user on one cloud: a file attached on A is stored under the user's
// folder with its extension as typed, reaches B with its bytes, B's later date change comes
// back to A instead of being overwritten, and a deletion on A removes the record on B and the
// file for good.
TEST(BelegAnhaengeStore, AnhangReistZwischenGeraetenUndGeloeschtBleibtWeg)
{
    ZweiGeraete g;
    const QByteArray bytes = "%PDF-1.4 Auftragsbestaetigung";
    const auto neu = cloudtest::warte(g.anhaengeA.hochladen(bestaetigung(bytes, u"AB.PDF"_s)));
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->storagePfad,
              u"belege/u_"_s + g.uid() + u"/bestellung/P/"_s + neu->id + u".PDF"_s);
    EXPECT_EQ(neu->groesseBytes, bytes.size());
    EXPECT_EQ(neu->mimeTyp, u"application/pdf"_s);
    EXPECT_EQ(neu->eigentuemerId, g.uid());
    EXPECT_EQ(g.anhaengeA.fuerBeleg(AnhangBelegTyp::bestellung, u"P"_s).size(), 1);
    EXPECT_EQ(cloudtest::warte(g.a->dateien().herunterladen(neu->storagePfad)), bytes);

    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(g.a->dokumente().lies(u"beleg_anhaenge/"_s + neu->id)).existiert;
    }));
    cloudtest::warte(g.anhaengeB.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return g.anhaengeB.fuerBeleg(AnhangBelegTyp::bestellung, u"P"_s).size() == 1; }));
    const BelegAnhangModel aufB = g.anhaengeB.liste().first();
    EXPECT_EQ(aufB.dateiname, u"AB.PDF"_s);
    EXPECT_EQ(aufB.bezugsDatum, neu->bezugsDatum);
    EXPECT_EQ(cloudtest::warte(g.anhaengeB.herunterladen(aufB)), std::optional(bytes));

    const QString pfadB = u"beleg_anhaenge/"_s + aufB.id;
    const CloudWert vorher =
        cloudtest::warte(g.b->dokumente().lies(pfadB)).daten.value(u"bezugsDatum"_s);
    static_cast<TestUhr &>(g.b->uhr()).vorspulen(60'000);
    const QDateTime spaeter(QDate(2026, 2, 24), QTime(0, 0));
    cloudtest::warte(g.anhaengeB.bezugsDatumSetzen(aufB.id, spaeter));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(g.b->dokumente().lies(pfadB)).daten.value(u"bezugsDatum"_s)
            != vorher;
    }));
    cloudtest::warte(g.anhaengeA.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return g.anhaengeA.bestaetigteLiefertermine(AnhangBelegTyp::bestellung, u"P"_s)
            == (QHash<QString, QDateTime> {{u"L"_s, spaeter}});
    }));

    // The deletion comes after B's change, so it is the later one on the shared time line.
    static_cast<TestUhr &>(g.a->uhr()).vorspulen(120'000);
    cloudtest::warte(g.anhaengeA.loeschen(neu->id));
    EXPECT_TRUE(g.anhaengeA.liste().isEmpty());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !dateiDa(*g.a, neu->storagePfad); }));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return cloudtest::warte(g.a->dokumente().lies(u"beleg_anhaenge/"_s + neu->id))
                   .daten.value(u"geloescht"_s)
            == CloudWert(true);
    }));
    cloudtest::warte(g.anhaengeB.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return g.anhaengeB.liste().isEmpty(); }));
    // A later pull on A must not bring it back either.
    cloudtest::warte(g.anhaengeA.synchronisiere());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(g.anhaengeA.liste().isEmpty());
}

// A record's storage path comes from the cloud: one pointing at another of the user's files is
// neither read nor deleted through the attachments.
TEST(BelegAnhaengeStore, FremderAblagepfadWirdNichtAngefasst)
{
    ZweiGeraete g;
    const QString logo = u"users/"_s + g.uid() + u"/profil/logo.png"_s;
    cloudtest::warte(g.a->dateien().hochladen("PNG", u"image/png"_s, logo));
    CloudMap doc {{u"id"_s, CloudWert(u"X1"_s)},
                  {u"belegTyp"_s, CloudWert(u"bestellung"_s)},
                  {u"belegId"_s, CloudWert(u"P"_s)},
                  {u"dateiname"_s, CloudWert(u"logo.png"_s)},
                  {u"storagePfad"_s, CloudWert(logo)},
                  {u"hochgeladenAm"_s, CloudWert(u"2026-01-10T08:00:00.000"_s)},
                  {u"eigentuemerId"_s, CloudWert(g.uid())}};
    cloudtest::warte(g.a->dokumente().setze(u"beleg_anhaenge/X1"_s, doc, Schreibart::ersetzen));
    cloudtest::warte(g.anhaengeA.synchronisiere());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return g.anhaengeA.liste().size() == 1; }));
    EXPECT_EQ(cloudtest::warte(g.anhaengeA.herunterladen(g.anhaengeA.liste().first())),
              std::nullopt);
    cloudtest::warte(g.anhaengeA.loeschen(u"X1"_s));
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(dateiDa(*g.a, logo));
}

// Nothing is uploaded or stored for a file above 20 MiB, or while nobody is signed in.
TEST(BelegAnhaengeStore, ZuGrossOderAbgemeldetBleibtOhneAnhang)
{
    QTemporaryDir tmp;
    auto k = anhangKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    BelegAnhaengeStore &anhaenge = k->anhaenge().anhaenge();
    const QByteArray klein = "x";
    EXPECT_EQ(cloudtest::warte(anhaenge.hochladen(bestaetigung(klein, u"a.pdf"_s))), std::nullopt);
    cloudtest::warte(k->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    const QByteArray gross(static_cast<qsizetype>(anhang::maxBytes + 1), 'x');
    EXPECT_EQ(cloudtest::warte(anhaenge.hochladen(bestaetigung(gross, u"gross.pdf"_s))),
              std::nullopt);
    EXPECT_TRUE(anhaenge.liste().isEmpty());
}

// Every kind an attachment names is one whose module the cloud's rules know, and the rules know
// no other: a kind missing there would be refused for every record and file of it.
TEST(BelegAnhaengeStore, JedeBelegartHatEinModulInDenRegeln)
{
    const NamensTabelle<AnhangBelegTyp> &namen = namensTabelle(AnhangBelegTyp {});
    QStringList typen;
    for (qint64 i = 0; i < namen.anzahlWerte(); ++i)
        typen.append(namen.name(static_cast<AnhangBelegTyp>(i)));
    EXPECT_EQ(typen, bereichsschutz::anhangBelegTypen());
    for (const QString &typ : std::as_const(typen))
        EXPECT_NE(bereichsschutz::anhangBeleg(typ), nullptr) << typ.toStdString();
    EXPECT_EQ(bereichsschutz::anhangBeleg(u"bestellung"_s)->modul, Modul::bestellungen);
    EXPECT_EQ(bereichsschutz::anhangBeleg(u"eingangsrechnung"_s)->modul, Modul::rechnungen);
}
