#include "provider/backup/BackupCloudService.h"

#include "hilfen/LoopbackHttp.h"
#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Einstellungen.h"
#include "plattform/cloud/CloudWarten.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct WebDavUmgebung
{
    QTemporaryDir tmp;
    Einstellungen einstellungen {tmp.filePath(u"einstellungen.db"_s)};
    DateiGeheimnisspeicher geheimnisse {tmp.filePath(u"geheim.json"_s)};
    BackupCloudService dienst {einstellungen, geheimnisse};

    [[nodiscard]] BackupCloudKonfig konfig(const LoopbackHttp &server,
                                           const QString &unterordner = {}) const
    {
        return {BackupCloudZiel::webdav,
                server.basis() + u"/dav"_s,
                u"eva"_s,
                u"geheim"_s,
                unterordner,
                true};
    }
    QString datei(const QByteArray &inhalt)
    {
        const QString pfad = tmp.filePath(u"qv_backup_2025-03-07_081502.qvz"_s);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
};

} // namespace

TEST(BackupCloudService, OrdnerAdresseUndVollstaendigkeit)
{
    const struct
    {
        QString url;
        QString unterordner;
        QString ordner;
    } faelle[] = {
        {u"https://h/dav/"_s, u""_s, u"https://h/dav/"_s},
        {u"https://h/dav"_s, u"a/b"_s, u"https://h/dav/a/b/"_s},
        {u" https://h/dav "_s, u" /sicherung "_s, u"https://h/dav/sicherung/"_s},
    };
    for (const auto &f : faelle) {
        BackupCloudKonfig k;
        k.url = f.url;
        k.unterordner = f.unterordner;
        EXPECT_EQ(k.ordnerUrl(), f.ordner);
    }
    BackupCloudKonfig k {BackupCloudZiel::webdav, u"https://h"_s, u"eva"_s, u""_s, {}, true};
    EXPECT_FALSE(k.istAktiv());
    k.passwort = u"x"_s;
    EXPECT_TRUE(k.istAktiv());
    k.typ = BackupCloudZiel::keine;
    EXPECT_FALSE(k.istAktiv());
}

// The password goes to the credential store, never to the preferences; removing the settings
// removes all of them.
TEST(BackupCloudService, EinstellungenUndPasswort)
{
    WebDavUmgebung u;
    const BackupCloudKonfig k {
        BackupCloudZiel::webdav, u"https://h/dav"_s, u"eva"_s, u"geheim"_s, u"q"_s, true};
    cloudtest::warte(u.dienst.speichereKonfig(k));
    EXPECT_EQ(cloudtest::warte(u.dienst.ladeKonfig()), k);
    for (const QString &s : u.einstellungen.schluessel())
        EXPECT_NE(u.einstellungen.text(s), u"geheim"_s) << s.toStdString();
    EXPECT_EQ(u.geheimnisse.liesSofort(u"backup_cloud_passwort"_s), u"geheim"_s);
    cloudtest::warte(u.dienst.deaktiviere());
    EXPECT_EQ(cloudtest::warte(u.dienst.ladeKonfig()), BackupCloudKonfig {});
    EXPECT_FALSE(u.geheimnisse.liesSofort(u"backup_cloud_passwort"_s));
}

// The connection test against a loopback server: the request it sends, and the answer table.
TEST(BackupCloudService, VerbindungstestAntworten)
{
    WebDavUmgebung u;
    int status = 207;
    LoopbackHttp server([&](const LoopbackHttp::Anfrage &) {
        return LoopbackHttp::Antwort {status, {}, "application/xml", false};
    });
    const BackupCloudKonfig k = u.konfig(server, u"sicherung"_s);
    const BackupCloudErgebnis ok = cloudtest::warte(u.dienst.testeVerbindung(k));
    EXPECT_TRUE(ok.erfolg);
    EXPECT_EQ(ok.zielUrl, server.basis() + u"/dav/sicherung/"_s);
    ASSERT_EQ(server.anfragen().size(), 1);
    const LoopbackHttp::Anfrage &a = server.anfragen()[0];
    EXPECT_EQ(a.methode, "PROPFIND");
    EXPECT_EQ(a.pfad, "/dav/sicherung/");
    EXPECT_EQ(a.kopf.value("depth"), "0");
    EXPECT_EQ(a.kopf.value("authorization"), "Basic " + QByteArray("eva:geheim").toBase64());
    EXPECT_TRUE(a.koerper.contains("<d:resourcetype/>"));

    const struct
    {
        int status;
        bool erfolg;
        QString text;
    } faelle[] = {
        {200, true, {}},
        {404, true, {}},
        {401, false, u"Login abgelehnt (HTTP 401) — Benutzer/Passwort prüfen."_s},
        {403, false, u"Login abgelehnt (HTTP 403) — Benutzer/Passwort prüfen."_s},
        {500, false, u"Unerwartete Antwort: HTTP 500"_s},
    };
    for (const auto &f : faelle) {
        status = f.status;
        const BackupCloudErgebnis e = cloudtest::warte(u.dienst.testeVerbindung(k));
        EXPECT_EQ(e.erfolg, f.erfolg) << f.status;
        EXPECT_EQ(e.statusCode, f.status);
        EXPECT_EQ(e.fehler.value_or(QString()), f.text);
    }
    status = 404;
    EXPECT_EQ(cloudtest::warte(u.dienst.testeVerbindung(k)).zielUrl,
              server.basis() + u"/dav/sicherung/ (Ordner wird beim ersten Upload erstellt)"_s);

    BackupCloudKonfig unvollstaendig = k;
    unvollstaendig.passwort.clear();
    EXPECT_EQ(cloudtest::warte(u.dienst.testeVerbindung(unvollstaendig)).fehler,
              u"Konfiguration unvollständig (URL, Benutzer, Passwort)."_s);
    // The password never travels unencrypted to another machine.
    BackupCloudKonfig offen = k;
    offen.url = u"http://nas.example/dav"_s;
    const BackupCloudErgebnis abgelehnt = cloudtest::warte(u.dienst.testeVerbindung(offen));
    EXPECT_FALSE(abgelehnt.erfolg);
    EXPECT_FALSE(abgelehnt.statusCode);

    // A server that never answers runs into the time limit.
    LoopbackHttp stumm([](const LoopbackHttp::Anfrage &) {
        return LoopbackHttp::Antwort {200, {}, {}, true};
    });
    u.dienst.testFristMs = 200;
    EXPECT_EQ(cloudtest::warte(u.dienst.testeVerbindung(u.konfig(stumm))).fehler,
              u"Zeitüberschreitung (12 s)."_s);
}

// The upload: MKCOL only with a sub-folder, then PUT of the whole file; the answer table.
TEST(BackupCloudService, HochladenMitUndOhneUnterordner)
{
    WebDavUmgebung u;
    int putStatus = 201;
    LoopbackHttp server([&](const LoopbackHttp::Anfrage &a) {
        return LoopbackHttp::Antwort {a.methode == "MKCOL" ? 405 : putStatus, {}, {}, false};
    });
    const QByteArray inhalt(70'000, 'q');
    const QString datei = u.datei(inhalt);

    const BackupCloudErgebnis ohne = cloudtest::warte(u.dienst.ladeHoch(u.konfig(server), datei));
    EXPECT_TRUE(ohne.erfolg);
    EXPECT_EQ(ohne.zielUrl, server.basis() + u"/dav/qv_backup_2025-03-07_081502.qvz"_s);
    ASSERT_EQ(server.anfragen().size(), 1);
    EXPECT_EQ(server.anfragen()[0].methode, "PUT");
    EXPECT_EQ(server.anfragen()[0].koerper, inhalt);
    EXPECT_EQ(server.anfragen()[0].kopf.value("content-type"), "application/octet-stream");

    const BackupCloudErgebnis mit =
        cloudtest::warte(u.dienst.ladeHoch(u.konfig(server, u"/a/b"_s), datei));
    EXPECT_TRUE(mit.erfolg);
    ASSERT_EQ(server.anfragen().size(), 3);
    EXPECT_EQ(server.anfragen()[1].methode, "MKCOL");
    EXPECT_EQ(server.anfragen()[1].pfad, "/dav/a/b/");
    EXPECT_EQ(server.anfragen()[2].pfad, "/dav/a/b/qv_backup_2025-03-07_081502.qvz");

    const struct
    {
        int status;
        QString text;
    } faelle[] = {
        {204, {}},
        {403, u"Login abgelehnt (HTTP 403)."_s},
        {409, u"Zielordner existiert nicht (HTTP 409). Prüfe den Unterordner-Pfad."_s},
        {507, u"Kein Speicherplatz auf dem Server (HTTP 507)."_s},
        {500, u"Upload abgelehnt: HTTP 500"_s},
    };
    for (const auto &f : faelle) {
        putStatus = f.status;
        const BackupCloudErgebnis e = cloudtest::warte(u.dienst.ladeHoch(u.konfig(server), datei));
        EXPECT_EQ(e.erfolg, f.text.isEmpty()) << f.status;
        EXPECT_EQ(e.fehler.value_or(QString()), f.text);
    }
    EXPECT_EQ(
        cloudtest::warte(u.dienst.ladeHoch(u.konfig(server), u.tmp.filePath(u"x.qvz"_s))).fehler,
        u"Lokale Datei nicht gefunden: "_s + u.tmp.filePath(u"x.qvz"_s));
    BackupCloudKonfig aus = u.konfig(server);
    aus.benutzer.clear();
    EXPECT_EQ(cloudtest::warte(u.dienst.ladeHoch(aus, datei)).fehler,
              u"Cloud-Backup nicht konfiguriert."_s);
}

// After a backup, the copy goes up only when set up for automatic copies.
TEST(BackupCloudService, AutomatischeKopieNachDemBackup)
{
    WebDavUmgebung u;
    LoopbackHttp server([](const LoopbackHttp::Anfrage &) {
        return LoopbackHttp::Antwort {201, {}, {}, false};
    });
    const QString datei = u.datei("z");
    const BackupService::KopieAblage kopie = u.dienst.alsKopieAblage();
    EXPECT_FALSE(cloudtest::warte(kopie(datei)));
    BackupCloudKonfig k = u.konfig(server);
    k.autoUpload = false;
    cloudtest::warte(u.dienst.speichereKonfig(k));
    EXPECT_FALSE(cloudtest::warte(kopie(datei)));
    k.autoUpload = true;
    cloudtest::warte(u.dienst.speichereKonfig(k));
    const auto e = cloudtest::warte(kopie(datei));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->erfolg);
    EXPECT_EQ(server.anfragen().size(), 1);
}

// A nested sub-folder whose parent is missing: MKCOL answers 409, then every level is made
// from the top before the upload.
TEST(BackupCloudService, VerschachtelterUnterordnerJedeEbene)
{
    WebDavUmgebung u;
    QSet<QByteArray> ordner {"/dav/"};
    LoopbackHttp server([&](const LoopbackHttp::Anfrage &a) {
        if (a.methode == "MKCOL") {
            const QByteArray eltern = a.pfad.left(a.pfad.lastIndexOf('/', a.pfad.size() - 2) + 1);
            if (ordner.contains(a.pfad))
                return LoopbackHttp::Antwort {405, {}, {}, false};
            if (!ordner.contains(eltern))
                return LoopbackHttp::Antwort {409, {}, {}, false};
            ordner.insert(a.pfad);
            return LoopbackHttp::Antwort {201, {}, {}, false};
        }
        const QByteArray eltern = a.pfad.left(a.pfad.lastIndexOf('/') + 1);
        return LoopbackHttp::Antwort {ordner.contains(eltern) ? 201 : 409, {}, {}, false};
    });
    const QString datei = u.datei("x");
    const BackupCloudErgebnis e =
        cloudtest::warte(u.dienst.ladeHoch(u.konfig(server, u"a/b/c"_s), datei));
    EXPECT_TRUE(e.erfolg) << e.fehler.value_or(QString()).toStdString();
    QList<QByteArray> wege;
    for (const auto &a : server.anfragen())
        wege << a.methode + ' ' + a.pfad;
    EXPECT_EQ(wege,
              (QList<QByteArray> {"MKCOL /dav/a/b/c/",
                                  "MKCOL /dav/a/",
                                  "MKCOL /dav/a/b/",
                                  "MKCOL /dav/a/b/c/",
                                  "PUT /dav/a/b/c/qv_backup_2025-03-07_081502.qvz"}));
}

// Basic authentication over plain http would send the password readable: refused, except to
// this machine.
TEST(BackupCloudService, KlartextAdresseAbgelehnt)
{
    const struct
    {
        QString url;
        bool sicher;
    } faelle[] = {
        {u"https://h/dav"_s, true},
        {u"http://h/dav"_s, false},
        {u"http://127.0.0.1:8080/dav"_s, true},
        {u"ftp://h/dav"_s, false},
    };
    for (const auto &f : faelle) {
        BackupCloudKonfig k;
        k.url = f.url;
        EXPECT_EQ(k.adresseSicher(), f.sicher) << f.url.toStdString();
    }
    WebDavUmgebung u;
    BackupCloudKonfig offen {
        BackupCloudZiel::webdav, u"http://h.example/dav"_s, u"eva"_s, u"geheim"_s, {}, true};
    const BackupCloudErgebnis e = cloudtest::warte(u.dienst.testeVerbindung(offen));
    EXPECT_FALSE(e.erfolg);
    EXPECT_TRUE(e.fehler->contains(u"https://"_s));
}
