#include "provider/material/MoebelEinreichung.h"

#include "kern/Fehler.h"
#include "logik/austausch/ZipSchreiber.h"
#include "logik/material/EinreichungsRegeln.h"
#include "plattform/archiv/ZipArchiv.h"
#include "plattform/archiv/ZipPaket.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/sync/TestKontext.h"

#include <QPromise>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray einreichungsZip(const QList<austausch::ZipEintrag> &eintraege)
{
    return austausch::schreibeZip(eintraege, QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
}

QStringList paketNamen(const QList<archiv::PaketEintrag> &p)
{
    QStringList n;
    for (const auto &e : p)
        n.append(e.name);
    return n;
}

// The cloud's file storage, failing the n-th upload.
class BrechendeDateien final : public Dateien
{
public:
    BrechendeDateien(Dateien &echt, int brichtBei)
        : m_echt(echt)
        , m_brichtBei(brichtBei)
    {}
    QFuture<QString>
    hochladen(const QByteArray &b, const QString &typ, const QString &pfad) override
    {
        typen.append(typ);
        if (++m_aufrufe == m_brichtBei) {
            QPromise<QString> p;
            p.start();
            p.setException(std::make_exception_ptr(std::runtime_error("Netz weg")));
            p.finish();
            return p.future();
        }
        return m_echt.hochladen(b, typ, pfad);
    }
    QFuture<QByteArray> herunterladen(const QString &p) override { return m_echt.herunterladen(p); }
    QFuture<QByteArray> herunterladenViaAdresse(const QString &a) override
    {
        return m_echt.herunterladenViaAdresse(a);
    }
    QFuture<void> loeschen(const QString &p) override { return m_echt.loeschen(p); }

    QStringList typen;

private:
    Dateien &m_echt;
    int m_brichtBei;
    int m_aufrufe = 0;
};

struct EinreichungsAusgang
{
    std::optional<bool> erfolg;
    QString meldung;
};

QList<Dokument> einreichungenVon(AppKontext &k, const QString &uid)
{
    return cloudtest::warte(k.dokumente().abfragen(
        Abfrage::auf(u"community_moebel"_s).wo(u"eingereichtVon"_s, Vergleich::gleich, uid)));
}

} // namespace

TEST(MoebelEinreichung, HochladenUndEintragSchreiben)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    BrechendeDateien dateien(k->dateien(), 0);
    MoebelEinreichung e({k->anmeldung(), k->dokumente(), dateien});
    EinreichungsAusgang ausgang;
    QObject::connect(&e, &MoebelEinreichung::fertig, [&](bool ok, const QString &m) {
        ausgang = {ok, m};
    });
    QStringList hinweise;
    QObject::connect(
        &e, &MoebelEinreichung::hinweis, [&](const QString &h) { hinweise.append(h); });

    cloudtest::warte(e.waehle({{u"Sessel.fbx"_s, QByteArray("fbx")},
                               {u"kaputt.png"_s, std::nullopt},
                               {u"Sessel.glb"_s, QByteArray("glb")},
                               {u"holz.jpg"_s, QByteArray("jpg")}}));
    ASSERT_EQ(e.dateien().size(), 3);
    EXPECT_EQ(e.hauptIndex(), 0);
    MoebelEinreichung::Formular f {
        u"  Sessel  "_s, MoebelKategorie::aussen, u"0,8"_s, u"1.6"_s, {}, u"   "_s};
    cloudtest::warte(e.einreichen(f));
    EXPECT_EQ(ausgang.erfolg, false);
    EXPECT_EQ(ausgang.meldung, u"Bitte zuerst einloggen."_s);

    const QString uid =
        cloudtest::warte(k->anmeldung().registrieren(u"e@x.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(e.einreichen(f));
    EXPECT_EQ(ausgang.erfolg, true) << ausgang.meldung.toStdString();
    EXPECT_FALSE(e.beschaeftigt());
    EXPECT_EQ(
        dateien.typen,
        (QStringList {u"application/octet-stream"_s, u"model/gltf-binary"_s, u"image/jpeg"_s}));
    const QList<Dokument> docs = einreichungenVon(*k, uid);
    ASSERT_EQ(docs.size(), 1);
    const CloudMap &d = docs[0].daten;
    const QString ordner = u"community_moebel/"_s + docs[0].id + u'/';
    EXPECT_EQ(d.value(u"bezeichnung"_s).text(), u"Sessel"_s);
    EXPECT_EQ(d.value(u"kategorie"_s).text(), u"Außen"_s);
    EXPECT_EQ(d.value(u"format"_s).text(), u"fbx"_s);
    EXPECT_EQ(d.value(u"hauptDatei"_s).text(), ordner + u"Sessel.fbx"_s);
    EXPECT_EQ(d.value(u"alleDateien"_s).liste().size(), 3);
    EXPECT_TRUE(d.value(u"geschaetztMase"_s).istNull());
    EXPECT_TRUE(d.value(u"notiz"_s).istNull());
    EXPECT_EQ(d.value(u"eigentuemerId"_s).text(), uid);
    EXPECT_EQ(d.value(u"verifiziert"_s).flag(), false);
}

TEST(MoebelEinreichung, FehlgeschlagenerUploadSchreibtKeinenEintrag)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const QString uid =
        cloudtest::warte(k->anmeldung().registrieren(u"f@x.de"_s, u"geheim123"_s)).uid;
    BrechendeDateien dateien(k->dateien(), 2);
    MoebelEinreichung::Formular stuhl;
    stuhl.bezeichnung = u"Stuhl"_s;
    MoebelEinreichung e({k->anmeldung(), k->dokumente(), dateien});
    EinreichungsAusgang ausgang;
    QObject::connect(&e, &MoebelEinreichung::fertig, [&](bool ok, const QString &m) {
        ausgang = {ok, m};
    });
    QStringList hinweise;
    QObject::connect(
        &e, &MoebelEinreichung::hinweis, [&](const QString &h) { hinweise.append(h); });

    // a ZIP is unpacked in a worker; what is no ZIP leaves the selection as it was
    cloudtest::warte(e.waehle({{u"a.obj"_s, QByteArray("obj")}}));
    cloudtest::warte(e.waehle({{u"falsch.zip"_s, QByteArray("kein zip")}}));
    ASSERT_EQ(hinweise.size(), 2);
    EXPECT_TRUE(hinweise[0].startsWith(u"ZIP-Entpacken fehlgeschlagen: "_s));
    EXPECT_EQ(hinweise[1], u"ZIP enthält keine gültigen Dateien."_s);
    EXPECT_EQ(e.dateien().size(), 1);

    cloudtest::warte(e.waehle({{u"Stuhl.zip"_s,
                                einreichungsZip({{u"models/Stuhl.OBJ"_s, "v"},
                                                 {u"models/Stuhl.mtl"_s, "m"},
                                                 {u"textures/holz.jpg"_s, "j"},
                                                 {u"__MACOSX/._Stuhl.OBJ"_s, "x"}})}}));
    ASSERT_EQ(e.dateien().size(), 3);
    EXPECT_TRUE(e.ausZip());
    EXPECT_EQ(e.hauptIndex(), 0);

    cloudtest::warte(e.einreichen(stuhl));
    EXPECT_EQ(ausgang.erfolg, false);
    EXPECT_EQ(ausgang.meldung,
              u"Einreichung fehlgeschlagen: Exception: Upload fehlgeschlagen: Stuhl.mtl"_s);
    EXPECT_TRUE(einreichungenVon(*k, uid).isEmpty());
    // the form keeps its selection for another try
    EXPECT_EQ(e.dateien().size(), 3);
    EXPECT_FALSE(e.beschaeftigt());

    // only textures and a material: kept, but refused on submit
    cloudtest::warte(e.waehle({{u"a.mtl"_s, QByteArray("m")}, {u"b.png"_s, QByteArray("p")}}));
    EXPECT_EQ(e.hauptIndex(), -1);
    EXPECT_EQ(hinweise.last(), u"Keine 3D-Modelldatei gefunden (glb/gltf/obj/3ds/fbx/dae)."_s);
    cloudtest::warte(e.einreichen(stuhl));
    EXPECT_EQ(ausgang.meldung, u"Bitte mindestens eine 3D-Modelldatei auswählen."_s);
}

TEST(MoebelEinreichung, ZipWirdZuDenErlaubtenDateienEntpackt)
{
    const QByteArray zip = einreichungsZip({{u"models/"_s, {}},
                                            {u"models/Stuhl.OBJ"_s, "v 0 0 0\n"},
                                            {u"models/Stuhl.mtl"_s, "newmtl holz\n"},
                                            {u"textures\\holz.jpg"_s, "JPEG"},
                                            {u"__MACOSX/._Stuhl.OBJ"_s, "resource fork"},
                                            {u"readme.txt"_s, "lies mich"},
                                            {u"innen.zip"_s, "PK"}});
    const auto paket = archiv::entpackePaket(zip, einreichung::istErlaubt);
    // a ZIP inside the ZIP is an ordinary file of the bundle
    EXPECT_EQ(paketNamen(paket),
              (QStringList {u"Stuhl.OBJ"_s, u"Stuhl.mtl"_s, u"holz.jpg"_s, u"innen.zip"_s}));
    EXPECT_EQ(paket[2].daten, "JPEG");
    EXPECT_EQ(einreichung::hauptDatei(paketNamen(paket)), 0);

    EXPECT_THROW((void)archiv::entpackePaket("kein zip", einreichung::istErlaubt),
                 archiv::ArchivFehler);
}

TEST(MoebelEinreichung, ZuGrosseOderZuVolleBuendelWerdenAbgelehnt)
{
    const QByteArray gross(600, 'x');
    const QByteArray zip = einreichungsZip(
        {{u"a.obj"_s, gross}, {u"b.png"_s, gross}, {u"c.png"_s, "1"}, {u"d.png"_s, "2"}});
    EXPECT_EQ(archiv::entpackePaket(zip, einreichung::istErlaubt).size(), 4);
    // what comes out counts, entry by entry, not what the archive declares
    EXPECT_THROW((void)archiv::entpackePaket(zip, einreichung::istErlaubt, {1000, 10}),
                 archiv::ArchivFehler);
    EXPECT_THROW((void)archiv::entpackePaket(zip, einreichung::istErlaubt, {1 << 20, 3}),
                 archiv::ArchivFehler);
}

TEST(MoebelEinreichung, FormularRegeln)
{
    // the first model in list order is the main file, whatever its format
    EXPECT_EQ(einreichung::hauptDatei({u"Sessel.fbx"_s, u"Sessel.glb"_s}), 0);
    EXPECT_EQ(einreichung::endung(u"Sessel.FBX"_s), u"fbx"_s);
    EXPECT_EQ(einreichung::hauptDatei({u"a.mtl"_s, u"b.png"_s}), -1);
    EXPECT_EQ(einreichung::hauptDatei({u"x.zip"_s, u"m.obj"_s}), 1);
    EXPECT_EQ(einreichung::inhaltstyp(u"x.zip"_s), u"application/zip"_s);
    EXPECT_EQ(einreichung::inhaltstyp(u"m.3ds"_s), u"application/octet-stream"_s);
    EXPECT_EQ(einreichung::inhaltstyp(u"t.JPEG"_s), u"image/jpeg"_s);
    EXPECT_FALSE(einreichung::istErlaubt(u"ohne_endung"_s));

    struct Mass
    {
        QString text;
        std::optional<QString> fehler;
    };
    const Mass masse[] = {{u""_s, std::nullopt},
                          {u"0,8"_s, std::nullopt},
                          {u"10"_s, std::nullopt},
                          {u"10,01"_s, u"Max 10 m"_s},
                          {u"0"_s, u"Ungültig"_s},
                          {u"1.2.3"_s, u"Ungültig"_s},
                          {u"1e400"_s, u"Ungültig"_s}};
    for (const Mass &m : masse) {
        SCOPED_TRACE(m.text.toStdString());
        EXPECT_EQ(einreichung::masFehler(m.text), m.fehler);
    }
    EXPECT_EQ(einreichung::parseMeter(u"0,85"_s), 0.85);

    EXPECT_EQ(einreichung::bezeichnungFehler(u"   "_s), u"Bezeichnung ist Pflicht."_s);
    EXPECT_EQ(einreichung::bezeichnungFehler(u" ab  "_s), u"Mindestens 3 Zeichen."_s);
    EXPECT_FALSE(einreichung::bezeichnungFehler(u"Tisch"_s));

    EXPECT_EQ(einreichung::formatGroesse(1023), u"1023 B"_s);
    EXPECT_EQ(einreichung::formatGroesse(1024), u"1,0 KB"_s);
    EXPECT_EQ(einreichung::formatGroesse(1048575), u"1024,0 KB"_s);
    EXPECT_EQ(einreichung::formatGroesse(1048576), u"1,0 MB"_s);
    EXPECT_EQ(einreichung::kategorieText(MoebelKategorie::aussen), u"Außen"_s);
}
