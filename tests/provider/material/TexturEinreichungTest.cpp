// A texture submission: the image uploaded under a new id, then the document that waits in
// `community_texturen` for review; refusals before anything is uploaded, and a failed upload
// that writes nothing and leaves the choice for another try.

#include "provider/material/TexturEinreichung.h"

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
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The cloud's file storage, noting every upload and failing the n-th one.
class TexturDateien final : public Dateien
{
public:
    TexturDateien(Dateien &echt, int brichtBei)
        : m_echt(echt)
        , m_brichtBei(brichtBei)
    {}
    QFuture<QString>
    hochladen(const QByteArray &b, const QString &typ, const QString &pfad) override
    {
        typen.append(typ);
        pfade.append(pfad);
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
    QStringList pfade;

private:
    Dateien &m_echt;
    int m_brichtBei;
    int m_aufrufe = 0;
};

struct TexturAusgang
{
    std::optional<bool> erfolg;
    QString meldung;
    QStringList stati;
    QStringList hinweise;
};

void beobachte(TexturEinreichung &e, TexturAusgang &a)
{
    QObject::connect(&e, &TexturEinreichung::fertig, [&a](bool ok, const QString &m) {
        a.erfolg = ok;
        a.meldung = m;
    });
    QObject::connect(&e, &TexturEinreichung::geaendert, [&a, &e] {
        if (!e.status().isEmpty() && (a.stati.isEmpty() || a.stati.last() != e.status()))
            a.stati.append(e.status());
    });
    QObject::connect(
        &e, &TexturEinreichung::hinweis, [&a](const QString &h) { a.hinweise.append(h); });
}

QList<Dokument> texturenVon(AppKontext &k, const QString &uid)
{
    return cloudtest::warte(k.dokumente().abfragen(
        Abfrage::auf(u"community_texturen"_s).wo(u"eingereichtVon"_s, Vergleich::gleich, uid)));
}

} // namespace

TEST(TexturEinreichung, LaedtHochUndSchreibtDenEintrag)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    TexturDateien dateien(k->dateien(), 0);
    TexturEinreichung e({k->anmeldung(), k->dokumente(), dateien});
    TexturAusgang a;
    beobachte(e, a);
    TexturEinreichung::Formular f {
        u"  Eiche hell "_s, u"Stein"_s, u" hell, ,gemasert ,"_s, u"a1b2c3"_s, u"   "_s};

    // the image is asked for before the sign-in
    cloudtest::warte(e.einreichen(f));
    EXPECT_EQ(a.meldung, u"Bitte eine Bilddatei auswählen."_s);
    e.waehle({u"EICHE.JPG"_s, QByteArray("jpeg")});
    cloudtest::warte(e.einreichen(f));
    EXPECT_EQ(a.erfolg, false);
    EXPECT_EQ(a.meldung, u"Bitte zuerst einloggen."_s);
    EXPECT_TRUE(dateien.pfade.isEmpty());

    const QString uid =
        cloudtest::warte(k->anmeldung().registrieren(u"textur@x.de"_s, u"geheim123"_s)).uid;
    cloudtest::warte(e.einreichen(f));
    EXPECT_EQ(a.erfolg, true) << a.meldung.toStdString();
    EXPECT_EQ(a.meldung, u"Eingereicht — wir prüfen es."_s);
    EXPECT_FALSE(e.beschaeftigt());
    EXPECT_EQ(a.stati, (QStringList {u"Lade hoch — EICHE.JPG"_s, u"Schreibe Eintrag …"_s}));
    EXPECT_EQ(dateien.typen, QStringList {u"image/jpeg"_s});

    const QList<Dokument> docs = texturenVon(*k, uid);
    ASSERT_EQ(docs.size(), 1);
    const CloudMap &d = docs[0].daten;
    const QString pfad = u"community_texturen/"_s + docs[0].id + u"/EICHE.JPG"_s;
    EXPECT_EQ(dateien.pfade, QStringList {pfad});
    EXPECT_EQ(d.value(u"bezeichnung"_s).text(), u"Eiche hell"_s);
    EXPECT_EQ(d.value(u"kategorie"_s).text(), u"Stein"_s);
    const CloudListe tags = d.value(u"tags"_s).liste();
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0].text(), u"hell"_s);
    EXPECT_EQ(tags[1].text(), u"gemasert"_s);
    EXPECT_EQ(d.value(u"format"_s).text(), u"jpg"_s);
    EXPECT_EQ(d.value(u"datei"_s).text(), pfad);
    EXPECT_EQ(d.value(u"farbeHex"_s).text(), u"#A1B2C3"_s);
    EXPECT_EQ(d.value(u"eingereichtVonEmail"_s).text(), u"textur@x.de"_s);
    EXPECT_TRUE(d.contains(u"eingereichtAm"_s));
    EXPECT_EQ(d.value(u"verifiziert"_s).flag(), false);
    EXPECT_EQ(d.value(u"abgelehnt"_s).flag(), false);
    EXPECT_TRUE(d.value(u"notiz"_s).istNull());
    EXPECT_TRUE(d.contains(u"notiz"_s));
}

TEST(TexturEinreichung, FehlgeschlagenerUploadSchreibtNichtsUndBehaeltDieWahl)
{
    QTemporaryDir tmp;
    auto k = gestarteterKontext(tmp.filePath(u"a"_s), tmp.filePath(u"heim"_s));
    const QString uid =
        cloudtest::warte(k->anmeldung().registrieren(u"t2@x.de"_s, u"geheim123"_s)).uid;
    TexturDateien dateien(k->dateien(), 1);
    TexturEinreichung e({k->anmeldung(), k->dokumente(), dateien});
    TexturAusgang a;
    beobachte(e, a);

    e.waehle({u"Eiche"_s, QByteArray("ohne Endung")});
    // an unreadable pick keeps the earlier image
    e.waehle({u"kaputt.png"_s, std::nullopt});
    EXPECT_EQ(a.hinweise, QStringList {u"Datei konnte nicht gelesen werden."_s});
    ASSERT_TRUE(e.datei());
    EXPECT_EQ(e.datei()->name, u"Eiche"_s);

    const TexturEinreichung::Formular f {u"Eiche natur"_s, u"Holz"_s, {}, {}, u" von mir "_s};
    cloudtest::warte(e.einreichen(f));
    EXPECT_EQ(a.erfolg, false);
    EXPECT_EQ(a.meldung, u"Einreichung fehlgeschlagen: Exception: Upload fehlgeschlagen: Eiche"_s);
    EXPECT_TRUE(texturenVon(*k, uid).isEmpty());
    EXPECT_FALSE(e.beschaeftigt());
    EXPECT_TRUE(e.status().isEmpty());
    ASSERT_TRUE(e.datei());

    // the next try uploads again, under a new id
    cloudtest::warte(e.einreichen(f));
    EXPECT_EQ(a.erfolg, true) << a.meldung.toStdString();
    ASSERT_EQ(dateien.pfade.size(), 2);
    EXPECT_NE(dateien.pfade[0], dateien.pfade[1]);
    EXPECT_EQ(dateien.typen[1], u"application/octet-stream"_s);
    const QList<Dokument> docs = texturenVon(*k, uid);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(dateien.pfade[1], u"community_texturen/"_s + docs[0].id + u"/Eiche"_s);
    EXPECT_EQ(docs[0].daten.value(u"format"_s).text(), u""_s);
    EXPECT_TRUE(docs[0].daten.value(u"farbeHex"_s).istNull());
    EXPECT_EQ(docs[0].daten.value(u"tags"_s).liste().size(), 0);
    EXPECT_EQ(docs[0].daten.value(u"notiz"_s).text(), u"von mir"_s);
}
