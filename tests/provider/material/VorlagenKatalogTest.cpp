#include "provider/material/VorlagenKatalog.h"

#include "kern/json/Json.h"
#include "plattform/cloud/CloudWarten.h"

#include <QHash>
#include <QPromise>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A catalogue source whose cloud answers the test gives when it wants, so the two pulls can
// end in either order.
class HandQuelle final : public KatalogQuelle
{
public:
    QFuture<QList<json::Json>> presetsGlobalLaden(const QString &) override
    {
        global = std::make_shared<QPromise<QList<json::Json>>>();
        global->start();
        return global->future();
    }
    QFuture<QList<json::Json>> presetsLaden(const QString &) override
    {
        eigene = std::make_shared<QPromise<QList<json::Json>>>();
        eigene->start();
        return eigene->future();
    }
    void globalCacheSpeichern(const QString &sammlung, const QList<json::Json> &presets) override
    {
        cache.insert(sammlung, presets);
    }
    QList<json::Json> globalCacheLaden(const QString &sammlung) const override
    {
        return cache.value(sammlung);
    }

    static void antworte(const std::shared_ptr<QPromise<QList<json::Json>>> &p,
                         const QList<json::Json> &maps)
    {
        p->addResult(maps);
        p->finish();
    }

    std::shared_ptr<QPromise<QList<json::Json>>> global;
    std::shared_ptr<QPromise<QList<json::Json>>> eigene;
    QHash<QString, QList<json::Json>> cache;
};

json::Json preset(const char *id, const char *name, const char *ordner = nullptr)
{
    json::Json j {{"typ", "wc"}, {"bezeichnung", name}};
    if (id)
        j["id"] = id;
    if (ordner)
        j["ordner"] = ordner;
    return j;
}

QStringList namen(const SanitaerKatalog &k)
{
    QStringList n;
    for (const SanitaerPreset &p : k.liste())
        n.append(p.bezeichnung);
    return n;
}

void warteAufPulls(const SanitaerKatalog &k)
{
    for (const QFuture<void> &f : k.pulls())
        cloudtest::warteBis([f] { return f.isFinished(); });
}

const SanitaerKatalog::Sammlungen katalogSammlungen {u"global_sanitaer_katalog"_s,
                                                     u"sanitaer_katalog_custom"_s};

} // namespace

TEST(VorlagenKatalog, ErsterStartOhneNetzDannAbgleichDannAusDemCache)
{
    HandQuelle quelle;
    {
        SanitaerKatalog k(quelle, katalogSammlungen);
        k.starten();
        EXPECT_TRUE(k.geladen());
        EXPECT_TRUE(k.liste().isEmpty());
        // offline: both reads answer nothing, which empties neither list nor cache
        HandQuelle::antworte(quelle.eigene, {});
        HandQuelle::antworte(quelle.global, {});
        warteAufPulls(k);
        EXPECT_TRUE(k.liste().isEmpty());
        EXPECT_FALSE(quelle.cache.contains(katalogSammlungen.global));
    }
    {
        SanitaerKatalog k(quelle, katalogSammlungen);
        k.starten();
        HandQuelle::antworte(quelle.global,
                             {preset("g1", "WC Pro", "Bad"), preset("g2", "Urinal", "Bad")});
        HandQuelle::antworte(quelle.eigene, {});
        warteAufPulls(k);
        EXPECT_EQ(namen(k), (QStringList {u"WC Pro"_s, u"Urinal"_s}));
        ASSERT_EQ(quelle.cache.value(katalogSammlungen.global).size(), 2);
    }
    // the next run shows the shared presets before any answer, and a second start pulls no more
    SanitaerKatalog k(quelle, katalogSammlungen);
    int meldungen = 0;
    QObject::connect(&k, &VorlagenKatalogSignale::geaendert, [&] { ++meldungen; });
    k.starten();
    k.starten();
    EXPECT_EQ(namen(k), (QStringList {u"WC Pro"_s, u"Urinal"_s}));
    EXPECT_EQ(k.liste().value(0).id, u"g1"_s);
    EXPECT_EQ(meldungen, 1);
}

TEST(VorlagenKatalog, EigeneErsetzenAnIhrerStelleUndNeueFolgen)
{
    HandQuelle quelle;
    // a cache entry without folder and with an own id counts as the user's own preset
    quelle.cache.insert(
        katalogSammlungen.global,
        {preset("e1", "Alt"), preset("g1", "Geteilt", "Bad"), preset("e2", "Zwei")});
    SanitaerKatalog k(quelle, katalogSammlungen);
    k.starten();
    EXPECT_EQ(namen(k), (QStringList {u"Alt"_s, u"Geteilt"_s, u"Zwei"_s}));
    HandQuelle::antworte(
        quelle.eigene, {preset("n1", "Neu"), preset("e1", "Ersetzt"), preset(nullptr, "Ohne Id")});
    cloudtest::warteBis([&] { return k.pulls().value(0).isFinished(); });
    // not-own entries first, then the own ones by id in their first place, new ids at the end
    EXPECT_EQ(namen(k), (QStringList {u"Geteilt"_s, u"Ersetzt"_s, u"Zwei"_s, u"Neu"_s}));
    HandQuelle::antworte(quelle.global, {});
    warteAufPulls(k);
    EXPECT_EQ(k.liste().size(), 4);
}

TEST(VorlagenKatalog, ZweiterAbgleichMischtInDasErgebnisDesErsten)
{
    HandQuelle quelle;
    SanitaerKatalog k(quelle, katalogSammlungen);
    k.starten();
    // an own preset that carries a folder joins with the own pull ...
    HandQuelle::antworte(quelle.eigene, {preset("e1", "Eigen"), preset("e2", "Im Ordner", "Bad")});
    cloudtest::warteBis([&] { return k.pulls().value(0).isFinished(); });
    EXPECT_EQ(namen(k), (QStringList {u"Eigen"_s, u"Im Ordner"_s}));
    // ... and the shared pull, ending second, replaces every entry with a folder
    HandQuelle::antworte(quelle.global, {preset("g1", "Geteilt", "Bad")});
    warteAufPulls(k);
    EXPECT_EQ(namen(k), (QStringList {u"Eigen"_s, u"Geteilt"_s}));
    // only the pulled shared presets go to the cache
    ASSERT_EQ(quelle.cache.value(katalogSammlungen.global).size(), 1);
    EXPECT_EQ(quelle.cache.value(katalogSammlungen.global)[0].at("id"), "g1");
}

TEST(VorlagenKatalog, EinFehlerhaftesDokumentLaesstListeUndCacheUnveraendert)
{
    HandQuelle quelle;
    quelle.cache.insert(katalogSammlungen.global,
                        {preset("g0", "Vorher", "Bad"), json::Json {{"breiteM", "kaputt"}}});
    SanitaerKatalog k(quelle, katalogSammlungen);
    k.starten();
    // the unreadable cache entry is dropped, the rest shown
    EXPECT_EQ(namen(k), (QStringList {u"Vorher"_s}));
    json::Json kaputt = preset("g2", "Kaputt", "Bad");
    kaputt["breiteM"] = "x";
    HandQuelle::antworte(quelle.global, {preset("g1", "Gut", "Bad"), kaputt});
    json::Json eigenKaputt = preset("e1", "Eigen");
    eigenKaputt["bezeichnung"] = 3;
    HandQuelle::antworte(quelle.eigene, {eigenKaputt});
    warteAufPulls(k);
    EXPECT_EQ(namen(k), (QStringList {u"Vorher"_s}));
    EXPECT_EQ(quelle.cache.value(katalogSammlungen.global).size(), 2);
}
