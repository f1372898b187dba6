#include "hilfen/ProjektSchreibSperre.h"
#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektListeSpeicher.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/TestKontext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString besprechungsAdresse(const ProjektListeNotifier &l)
{
    const auto &n = l.liste().value(0).besprechungsNotizen;
    return n.is_array() && !n.empty() ? json::textOder(n[0], "audioStorageUrl") : QString();
}

} // namespace

// A note removed from a project takes its recording along, on this machine and in the cloud,
// but only once the shorter list is stored: a save that fails brings the note back with its
// file. A project that is gone refuses the save.
TEST(ProjektBesprechungsAudio, GeloeschteNotizNimmtIhreAufnahmeMit)
{
    QTemporaryDir tmp;
    auto kontext = gestarteterKontext(tmp.path());
    cloudtest::warte(kontext->anmeldung().registrieren(u"a@b.de"_s, u"geheim123"_s));
    auto &l = kontext->projekte().liste();
    cloudtest::warteBis([&] { return !l.zustand().laedt; });
    const ProjektModel p = neuesProjekt(u"Baustelle"_s, kontext->uhr().jetzt());
    cloudtest::warte(l.projektHinzufuegen(p));
    const QString aufnahme = tmp.filePath(u"n1.m4a"_s);
    QFile f(aufnahme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("AUDIO");
    f.close();
    json::Json notizen = json::Json::array();
    notizen.push_back(
        {{"id", "n1"}, {"projektId", json::utf8(p.id)}, {"audioPfad", json::utf8(aufnahme)}});
    cloudtest::warte(l.besprechungsNotizenAktualisieren(p.id, notizen));
    cloudtest::warteBis([&] { return !besprechungsAdresse(l).isEmpty(); });
    const auto pfad = StorageService::pfadAusDownloadAdresse(besprechungsAdresse(l));
    ASSERT_TRUE(pfad);
    EXPECT_EQ(cloudtest::warte(kontext->dateien().herunterladen(*pfad)), QByteArray("AUDIO"));
    cloudtest::warte(l.besprechungsNotizenAktualisieren(p.id, json::Json::array()));
    EXPECT_TRUE(l.liste().value(0).besprechungsNotizen.empty());
    EXPECT_FALSE(QFile::exists(aufnahme));
    cloudtest::warteBis([&] {
        try {
            (void)cloudtest::warte(kontext->dateien().herunterladen(*pfad));
            return false;
        } catch (const std::exception &) {
            return true;
        }
    });

    // A note whose recording is already up (its address names another folder, so nothing is
    // uploaded) and whose removal cannot be stored: it comes back, its file stays.
    QFile zweite(aufnahme);
    ASSERT_TRUE(zweite.open(QIODevice::WriteOnly));
    zweite.write("AUDIO");
    zweite.close();
    json::Json mitAdresse = notizen;
    mitAdresse[0]["audioStorageUrl"] = "https://h/v0/b/b/o/users%2Fx%2Fn1.m4a?alt=media&token=t";
    cloudtest::warte(l.besprechungsNotizenAktualisieren(p.id, mitAdresse));
    {
        ProjektSchreibSperre sperre(ProjektListeSpeicher::tabellenPfad(kontext->einstellungen()),
                                    kontext->anmeldung().nutzer()->uid);
        EXPECT_THROW(
            cloudtest::warte(l.besprechungsNotizenAktualisieren(p.id, json::Json::array())),
            std::exception);
    }
    EXPECT_FALSE(besprechungsAdresse(l).isEmpty());
    EXPECT_TRUE(QFile::exists(aufnahme));

    EXPECT_THROW(cloudtest::warte(l.besprechungsNotizenAktualisieren(u"fehlt"_s, notizen)), Fehler);
}
