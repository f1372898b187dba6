#include "provider/material/MaterialStore.h"

#include "hilfen/TestHilfen.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "logik/material/MaterialResolver.h"
#include "plattform/Datenbank.h"
#include "plattform/cloud/CloudWarten.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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
            MaterialStore::Dienste {pfad(), [this] { return nutzer; }});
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
