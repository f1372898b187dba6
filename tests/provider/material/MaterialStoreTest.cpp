#include "provider/material/MaterialStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/material/MaterialResolver.h"
#include "logik/material/MaterialStandardKatalog.h"
#include "plattform/Datenbank.h"
#include "plattform/Pfade.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/sync/CloudKatalogSyncService.h"
#include "provider/sync/TestKontext.h"

#include <QDir>
#include <QPromise>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

struct MaterialStoreAufbau
{
    QTemporaryDir tmp;
    QString nutzer;

    [[nodiscard]] QString pfad() const { return tmp.filePath(MaterialStore::dateiName); }
    [[nodiscard]] std::unique_ptr<MaterialStore> store()
    {
        return std::make_unique<MaterialStore>(
            MaterialStore::Dienste {pfad(), [this] { return nutzer; }, nullptr, nullptr, {}});
    }
    void eigenes(const QString &id,
                 const QString &name,
                 const QString &eigentuemer,
                 const QString &freigaben)
    {
        auto db = Datenbank::oeffne(pfad(), MaterialStore::schema());
        Material m;
        m.id = id;
        m.bezeichnung = name;
        m.eigentuemerId = eigentuemer;
        db->ausfuehren(
            u"INSERT INTO materialien (id, bezeichnung, quelle, json_payload, ist_eigen, "
            "eigentuemerId, freigegebeneUids, erstellt_am, geaendert_am) "
            "VALUES (?, ?, '', ?, 1, ?, ?, 1, 1)"_s,
            {id,
             name,
             QString::fromUtf8(json::schreibe(json::schreibe(m))),
             eigentuemer,
             freigaben});
    }
};

void materialLadeUndWarte(MaterialStore &store)
{
    store.laden();
    cloudtest::warteBis([&store] { return store.geladen(); });
}

qsizetype eigeneIn(const QList<Material> &liste)
{
    return std::count_if(liste.cbegin(), liste.cend(), [](const Material &m) {
        return m.id.startsWith(u"eigen-"_s);
    });
}

} // namespace

TEST(MaterialStore, SeedetNurEineLeereTabelle)
{
    MaterialStoreAufbau a;
    {
        auto s = a.store();
        materialLadeUndWarte(*s);
        EXPECT_TRUE(s->fehler().isEmpty()) << s->fehler().toStdString();
        EXPECT_EQ(s->liste().size(), 1849);
    }
    {
        auto db = Datenbank::oeffne(a.pfad(), MaterialStore::schema());
        db->ausfuehren(u"DELETE FROM materialien WHERE id = 'ral-1000'"_s);
    }
    auto s = a.store();
    materialLadeUndWarte(*s);
    EXPECT_EQ(s->liste().size(), 1848);
}

TEST(MaterialStore, SichtbarkeitUndReihenfolge)
{
    MaterialStoreAufbau a;
    materialLadeUndWarte(*a.store());
    a.eigenes(u"eigen-1"_s, u"bunt"_s, u"abc"_s, u"[]"_s);
    a.eigenes(u"eigen-2"_s, u"Geteilt"_s, u"xyz"_s, u"[\"abc\"]"_s);
    a.eigenes(u"eigen-3"_s, u"Herrenlos"_s, u""_s, u"[]"_s);
    a.eigenes(u"eigen-4"_s, u"Wildcard"_s, u"xyz"_s, u"[\"a_c\"]"_s);

    struct Fall
    {
        QString nutzer;
        qsizetype eigene;
    };
    // "a_c" must not match "abc" as a LIKE pattern would
    for (const Fall &f :
         {Fall {QString(), 1}, Fall {u"abc"_s, 3}, Fall {u"ab"_s, 1}, Fall {u"a_c"_s, 2}}) {
        SCOPED_TRACE(f.nutzer.toStdString());
        a.nutzer = f.nutzer;
        auto s = a.store();
        materialLadeUndWarte(*s);
        EXPECT_EQ(eigeneIn(s->liste()), f.eigene);
    }
    a.nutzer = u"abc"_s;
    auto s = a.store();
    materialLadeUndWarte(*s);
    const auto &l = s->liste();
    const auto pos = [&l](const QString &id) {
        return std::find_if(l.cbegin(), l.cend(), [&id](const Material &m) { return m.id == id; })
            - l.cbegin();
    };
    // by name without regard to case
    EXPECT_LT(pos(u"eigen-1"_s), pos(u"eigen-3"_s));
}

TEST(MaterialStore, HooksUeberDieGeladeneListe)
{
    MaterialStoreAufbau a;
    auto s = a.store();
    materialLadeUndWarte(*s);
    EXPECT_EQ(MaterialResolver::lambdaVon(u"stahlbeton-2300"_s), 2.3);
    EXPECT_EQ(MaterialResolver::bezeichnungVon(u"ral-9010"_s), u"RAL 9010 Reinweiß"_s);
    // no building physics: the building-part catalogue answers, or nothing
    EXPECT_EQ(MaterialResolver::lambdaVon(u"ral-9010"_s), std::nullopt);
    EXPECT_EQ(MaterialResolver::uWertVon(u"stahlbeton-2300"_s), std::nullopt);
    MaterialResolver::entferneHooks();
}

namespace {

struct MaterialZeile
{
    QString eigentuemer;
    int eigen = -1;
    qint64 geaendert = 0;
    QString name;
};

MaterialZeile zeileVon(const QString &pfad, const QString &id)
{
    auto db = Datenbank::oeffne(pfad, MaterialStore::schema());
    const auto z = db->eine(u"SELECT eigentuemerId, ist_eigen, geaendert_am, json_payload "
                            "FROM materialien WHERE id = ?"_s,
                            {id});
    if (!z)
        return {};
    const Material m = json::leseText<Material>(z->value(u"json_payload"_s).toByteArray());
    return {z->value(u"eigentuemerId"_s).toString(),
            z->value(u"ist_eigen"_s).toInt(),
            z->value(u"geaendert_am"_s).toLongLong(),
            m.bezeichnung};
}

json::Json cloudDokument(const QString &id,
                         const QString &name,
                         const QString &eigentuemer,
                         std::optional<qint64> geaendert)
{
    Material m;
    m.id = id;
    m.bezeichnung = name;
    m.eigentuemerId = eigentuemer;
    json::Json d = json::schreibe(m);
    if (geaendert)
        d["geaendertAm"] = *geaendert;
    return d;
}

} // namespace

// The newer change time wins, an equal one keeps the local row, a document without a time
// counts as changed now; built-in rows stay built-in; rows without owner become the user's.
TEST(MaterialStore, AbgleichNachAenderungszeitUndUebernahmeOhneEigentuemer)
{
    MaterialStoreAufbau a;
    materialLadeUndWarte(*a.store());
    a.eigenes(u"eigen-alt"_s, u"Alt lokal"_s, u"abc"_s, u"[]"_s); // geaendert_am 1
    a.eigenes(u"eigen-gleich"_s, u"Gleich lokal"_s, u"abc"_s, u"[]"_s);
    a.eigenes(u"eigen-ohne"_s, u"Ohne Zeit lokal"_s, u"abc"_s, u"[]"_s);
    a.eigenes(u"eigen-herrenlos"_s, u"Herrenlos"_s, u""_s, u"[]"_s);
    const qint64 jetzt = 1'900'000'000'000;

    const auto geclaimt = MaterialStore::gleicheAb(
        a.pfad(),
        u"abc"_s,
        {cloudDokument(u"eigen-neu"_s, u"Neu"_s, u"abc"_s, 500),
         cloudDokument(u"eigen-alt"_s, u"Alt aus Cloud"_s, u"abc"_s, 2),
         cloudDokument(u"eigen-gleich"_s, u"Gleich aus Cloud"_s, u"abc"_s, 1),
         cloudDokument(u"eigen-ohne"_s, u"Ohne Zeit aus Cloud"_s, u"abc"_s, std::nullopt),
         cloudDokument(u"ral-9010"_s, u"Mein Weiß"_s, u"abc"_s, jetzt + 1)},
        jetzt);

    const struct
    {
        const char *id;
        MaterialZeile erwartet;
    } faelle[] = {
        {"eigen-neu", {u"abc"_s, 1, 500, u"Neu"_s}},
        {"eigen-alt", {u"abc"_s, 1, 2, u"Alt aus Cloud"_s}},
        {"eigen-gleich", {u"abc"_s, 1, 1, u"Gleich lokal"_s}},
        {"eigen-ohne", {u"abc"_s, 1, jetzt, u"Ohne Zeit aus Cloud"_s}},
        {"eigen-herrenlos", {u"abc"_s, 1, jetzt, u"Herrenlos"_s}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.id);
        const MaterialZeile z = zeileVon(a.pfad(), QString::fromUtf8(f.id));
        EXPECT_EQ(z.eigentuemer, f.erwartet.eigentuemer);
        EXPECT_EQ(z.eigen, f.erwartet.eigen);
        EXPECT_EQ(z.geaendert, f.erwartet.geaendert);
        EXPECT_EQ(z.name, f.erwartet.name);
    }
    // a document with a built-in material's id leaves the catalogue's row as it was
    const MaterialZeile eingebaut = zeileVon(a.pfad(), u"ral-9010"_s);
    ASSERT_TRUE(materialstandard::nachId(u"ral-9010"_s));
    EXPECT_EQ(eingebaut.name, materialstandard::nachId(u"ral-9010"_s)->bezeichnung);
    EXPECT_EQ(eingebaut.eigentuemer, u""_s);
    EXPECT_EQ(eingebaut.eigen, 0);
    EXPECT_NE(eingebaut.geaendert, jetzt + 1);
    ASSERT_EQ(geclaimt.size(), 1);
    EXPECT_EQ(geclaimt[0].id, u"eigen-herrenlos"_s);
    EXPECT_EQ(geclaimt[0].eigentuemerId, u"abc"_s);
}

// A share taken back (or its document deleted) stops showing once a pull no longer brings it;
// the owner's row stays for him. A pull that failed takes back nothing.
TEST(MaterialStore, ZurueckgenommeneFreigabeVerschwindetNachDemAbgleich)
{
    MaterialStoreAufbau a;
    materialLadeUndWarte(*a.store());
    a.eigenes(u"eigen-entzogen"_s, u"Berts Fliese"_s, u"bert"_s, u"[\"abc\",\"carl\"]"_s);
    a.eigenes(u"eigen-geteilt"_s, u"Berts Putz"_s, u"bert"_s, u"[\"abc\"]"_s);
    a.eigenes(u"eigen-meins"_s, u"Mein Lehm"_s, u"abc"_s, u"[\"abc\"]"_s);
    const auto sichtbar = [&a](const QString &wer) {
        QStringList ids;
        for (const Material &m : MaterialStore::lies(a.pfad(), wer))
            if (m.id.startsWith(u"eigen-"_s))
                ids.append(m.id);
        ids.sort();
        return ids;
    };
    ASSERT_EQ(sichtbar(u"abc"_s),
              (QStringList {u"eigen-entzogen"_s, u"eigen-geteilt"_s, u"eigen-meins"_s}));

    (void)MaterialStore::gleicheAb(
        a.pfad(), u"abc"_s, {cloudDokument(u"eigen-geteilt"_s, u"Berts Putz"_s, u"bert"_s, 1)}, 5);
    EXPECT_EQ(sichtbar(u"abc"_s), (QStringList {u"eigen-geteilt"_s, u"eigen-meins"_s}));
    EXPECT_EQ(sichtbar(u"bert"_s), (QStringList {u"eigen-entzogen"_s, u"eigen-geteilt"_s}));
    EXPECT_EQ(sichtbar(u"carl"_s), (QStringList {u"eigen-entzogen"_s}));
}

namespace {

// A catalogue source whose read of the user's presets fails; as the cloud's, its plain read
// then answers with an empty list.
class FehlendeKatalogQuelle final : public KatalogQuelle
{
public:
    QFuture<QList<json::Json>> presetsGlobalLaden(const QString &) override { return fehler(); }
    QFuture<QList<json::Json>> presetsLaden(const QString &) override
    {
        QPromise<QList<json::Json>> p;
        p.start();
        p.addResult(QList<json::Json> {});
        p.finish();
        return p.future();
    }
    QFuture<QList<json::Json>> presetsLadenOderFehler(const QString &) override { return fehler(); }
    void globalCacheSpeichern(const QString &, const QList<json::Json> &) override {}
    QList<json::Json> globalCacheLaden(const QString &) const override { return {}; }

private:
    static QFuture<QList<json::Json>> fehler()
    {
        QPromise<QList<json::Json>> p;
        p.start();
        p.setException(std::make_exception_ptr(std::runtime_error("offline")));
        p.finish();
        return p.future();
    }
};

} // namespace

TEST(MaterialStore, FehlgeschlagenerAbrufNimmtKeineFreigabeZurueck)
{
    MaterialStoreAufbau a;
    materialLadeUndWarte(*a.store());
    a.eigenes(u"eigen-geteilt"_s, u"Berts Putz"_s, u"bert"_s, u"[\"abc\"]"_s);
    FehlendeKatalogQuelle quelle;
    MaterialStore store({a.pfad(), [] { return u"abc"_s; }, &quelle, nullptr, {}});
    QFuture<void> lauf = store.synchronisieren();
    cloudtest::warteBis([&lauf] { return lauf.isFinished(); });
    const QList<Material> liste = MaterialStore::lies(a.pfad(), u"abc"_s);
    EXPECT_TRUE(std::any_of(liste.cbegin(), liste.cend(), [](const Material &m) {
        return m.id == u"eigen-geteilt"_s;
    }));
    MaterialResolver::entferneHooks();
}

// In the running application: the first load for a signed-in user pulls his cloud materials,
// a row without owner becomes his and reaches the cloud, and the next account does not see
// the previous one's materials.
TEST(MaterialBibliothek, ErsteLadungGleichtAbUndKontowechselLaedtNeu)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const QString anna =
        cloudtest::warte(k->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(k->dokumente().setze(
        u"material_katalog/eigen-cloud"_s,
        cloud::mapAusJson(cloudDokument(u"eigen-cloud"_s, u"Annas Putz"_s, anna, 100)),
        Schreibart::ersetzen));
    const QString pfad = QDir(k->pfade().dokumente).filePath(MaterialStore::dateiName);
    {
        // a row from before owners were kept, beside the built-in catalogue
        auto db = Datenbank::oeffne(pfad, MaterialStore::schema());
        MaterialStore::seedeStandardMaterialien(*db, 1);
        Material m;
        m.id = u"eigen-alt"_s;
        m.bezeichnung = u"Alter Estrich"_s;
        db->ausfuehren(u"INSERT INTO materialien (id, bezeichnung, quelle, json_payload, "
                       "ist_eigen, eigentuemerId, freigegebeneUids, erstellt_am, geaendert_am) "
                       "VALUES (?, ?, '', ?, 1, '', '[]', 1, 1)"_s,
                       {m.id, m.bezeichnung, QString::fromUtf8(json::schreibe(json::schreibe(m)))});
    }

    MaterialStore &store = k->materialien().materialien();
    const auto hat = [&store](const QString &id) {
        return std::any_of(store.liste().cbegin(), store.liste().cend(), [&id](const Material &m) {
            return m.id == id;
        });
    };
    store.laden();
    cloudtest::warteBis([&] { return hat(u"eigen-cloud"_s); });
    EXPECT_TRUE(hat(u"eigen-alt"_s));
    cloudtest::warteBis([&] {
        const auto d = cloudtest::warte(
            k->dokumente().lies(u"material_katalog/eigen-alt"_s, Dokumente::Quelle::nurServer));
        return d.existiert;
    });
    const auto alt = cloudtest::warte(
        k->dokumente().lies(u"material_katalog/eigen-alt"_s, Dokumente::Quelle::nurServer));
    EXPECT_EQ(alt.daten.value(u"eigentuemerId"_s).text(), anna);
    EXPECT_TRUE(alt.daten.contains(u"geaendertAm"_s));

    cloudtest::warte(k->anmeldung().abmelden());
    cloudtest::warte(k->anmeldung().registrieren(u"ben@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return !store.laedt() && !hat(u"eigen-cloud"_s); });
    EXPECT_FALSE(hat(u"eigen-alt"_s));
    EXPECT_TRUE(hat(u"ral-9010"_s));
    MaterialResolver::entferneHooks();
}

namespace {

// A pull that failed: the catalogue source answers every read with an empty list, as the
// cloud's does on an error.
class LeereKatalogQuelle final : public KatalogQuelle
{
public:
    QFuture<QList<json::Json>> presetsGlobalLaden(const QString &) override { return leer(); }
    QFuture<QList<json::Json>> presetsLaden(const QString &) override { return leer(); }
    void globalCacheSpeichern(const QString &, const QList<json::Json> &) override {}
    QList<json::Json> globalCacheLaden(const QString &) const override { return {}; }

private:
    static QFuture<QList<json::Json>> leer()
    {
        QPromise<QList<json::Json>> p;
        p.start();
        p.addResult(QList<json::Json> {});
        p.finish();
        return p.future();
    }
};

} // namespace

// A material claimed in a run whose upload failed reaches the cloud with the next run; another
// user's row on this machine does not, and after a failed pull a document the cloud already
// holds is not replaced by the older local copy.
TEST(MaterialBibliothek, FehlgeschlageneUebernahmeWirdNachgeholt)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const QString anna =
        cloudtest::warte(k->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s)).uid;
    const QString pfad = QDir(k->pfade().dokumente).filePath(MaterialStore::dateiName);
    const auto eigenerZeile = [&pfad](const QString &id, const QString &name, const QString &wer) {
        auto db = Datenbank::oeffne(pfad, MaterialStore::schema());
        Material m;
        m.id = id;
        m.bezeichnung = name;
        m.eigentuemerId = wer;
        db->ausfuehren(u"INSERT INTO materialien (id, bezeichnung, quelle, json_payload, "
                       "ist_eigen, eigentuemerId, freigegebeneUids, erstellt_am, geaendert_am) "
                       "VALUES (?, ?, '', ?, 1, ?, '[]', 1, 1)"_s,
                       {id, name, QString::fromUtf8(json::schreibe(json::schreibe(m))), wer});
    };
    {
        auto db = Datenbank::oeffne(pfad, MaterialStore::schema());
        MaterialStore::seedeStandardMaterialien(*db, 1);
    }
    eigenerZeile(u"eigen-verloren"_s, u"Annas Lehmputz"_s, anna);
    eigenerZeile(u"eigen-bert"_s, u"Berts Fliese"_s, u"bert"_s);
    eigenerZeile(u"eigen-da"_s, u"Alter Stand"_s, anna);
    cloudtest::warte(k->dokumente().setze(
        u"material_katalog/eigen-da"_s,
        cloud::mapAusJson(cloudDokument(u"eigen-da"_s, u"Neuer Stand"_s, anna, 500)),
        Schreibart::ersetzen));
    const auto cloudName = [&](const QString &id) -> std::optional<QString> {
        const Dokument d = cloudtest::warte(
            k->dokumente().lies(u"material_katalog/"_s + id, Dokumente::Quelle::nurServer));
        if (!d.existiert)
            return std::nullopt;
        return d.daten.value(u"bezeichnung"_s).text();
    };

    // which rows a run writes: only the user's own the pull did not bring and the run did not
    // claim
    const QList<Material> fehlend = MaterialStore::fehlenInDerCloud(
        pfad, anna, {cloudDokument(u"eigen-da"_s, u"Neuer Stand"_s, anna, 500)}, {});
    ASSERT_EQ(fehlend.size(), 1);
    EXPECT_EQ(fehlend[0].id, u"eigen-verloren"_s);
    EXPECT_TRUE(MaterialStore::fehlenInDerCloud(pfad, anna, {}, {fehlend[0]}).size() == 1);

    // a run after a failed pull: the missing row is written, the cloud's newer one stays
    LeereKatalogQuelle leer;
    MaterialStore store({pfad, [&anna] { return anna; }, &leer, &k->dokumente(), {}});
    cloudtest::warte(store.synchronisieren());
    EXPECT_EQ(cloudName(u"eigen-verloren"_s), u"Annas Lehmputz"_s);
    EXPECT_EQ(cloudName(u"eigen-da"_s), u"Neuer Stand"_s);
    EXPECT_EQ(cloudName(u"eigen-bert"_s), std::nullopt);
    const Dokument verloren = cloudtest::warte(
        k->dokumente().lies(u"material_katalog/eigen-verloren"_s, Dokumente::Quelle::nurServer));
    EXPECT_EQ(verloren.daten.value(u"eigentuemerId"_s).text(), anna);
    EXPECT_TRUE(verloren.daten.contains(u"geaendertAm"_s));
    MaterialResolver::entferneHooks();
}
