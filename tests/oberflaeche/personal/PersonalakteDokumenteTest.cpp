#include "../../plattform/cloud/FirmaAufbau.h"
#include "../../provider/NeuesKonto.h"
#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "../seiten/daten/FakeDateiWahl.h"
#include "oberflaeche/baustelle/BaustellenSeiten.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/personal/AkteTeile.h"
#include "oberflaeche/seiten/personal/MeineAkteSeite.h"
#include "oberflaeche/seiten/personal/MitarbeiterDokumenteSeite.h"
#include "oberflaeche/seiten/personal/PersonalSeiten.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/arbeitszeit/MitarbeiterDokumentStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/SyncRegister.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace akteseitentest {

// The desktop's programs, recorded; `gelingt` false plays a desktop without a fitting one.
class MerkenderOeffner final : public UrlOeffner
{
public:
    bool gelingt = true;
    QList<QUrl> adressen;
    bool oeffne(const QUrl &adresse) override
    {
        adressen << adresse;
        return gelingt;
    }
};

// Cloud file storage that refuses every upload, as one without the right or the network does.
class VerweigerndeDateien final : public Dateien
{
public:
    QFuture<QString> hochladen(const QByteArray &, const QString &, const QString &) override
    {
        return QtFuture::makeExceptionalFuture<QString>(
            std::make_exception_ptr(CloudFehler(u"permission-denied"_s, u"nein"_s)));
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

// The owner of a company in which Vera holds member number 3.
struct Akte
{
    SeitenUmgebung u;
    FakeDateiWahl dateiWahl;
    MerkenderOeffner oeffner;
    QString schluessel;

    Akte()
    {
        AppKontext &k = *u.kontext;
        cloudtest::warte(k.konto().auth().registrieren(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        cloudtest::warteAufRechte(k);
        schluessel = cloudtest::firmaAnlegen(k.funktionen(), "Lichtbau").lizenzSchluessel;
        cloudtest::monteurEinladen(k.funktionen(),
                                   schluessel,
                                   "vera@lichtbau.de",
                                   {{"slotNr", 3}, {"vorname", "Vera"}, {"nachname", "Kauf"}});
        cloudtest::warte(k.anmeldung().abmelden());
        cloudtest::warte(k.anmeldung().anmelden(u"inhaber@lichtbau.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] {
            return k.konto().firmenSchluessel() == schluessel
                && k.firma().rechte().darf(Modul::personalZeit, Recht::freigeben);
        });
        personalseiten::registriereSeiten(*u.router, k, &dateiWahl, &oeffner);
    }

    template <typename W = QWidget> W *finde(const QString &name)
    {
        QApplication::processEvents();
        for (W *w : u.fenster.findChildren<W *>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    template <typename W = QWidget> W *warteAuf(const QString &name)
    {
        W *w = nullptr;
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return (w = finde<W>(name)) != nullptr; },
                                                  std::chrono::milliseconds(5000)))
            << name.toStdString();
        return w;
    }
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = u.tmp.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
};

QString text(QWidget *in, const QString &name)
{
    auto *l = in ? in->findChild<QLabel *>(name) : nullptr;
    return l ? l->text() : QString();
}

QStringList texte(QWidget *in, const QString &name)
{
    QStringList r;
    for (QLabel *l : in->findChildren<QLabel *>(name))
        r << l->text();
    return r;
}

KlappKarte *klapp(QWidget *w)
{
    return dynamic_cast<KlappKarte *>(w);
}

// From Vera's master data to her file: the banner asks for the contract, the upload stays off
// until a file is chosen, the file goes to the company's personnel-file folder of the cloud
// under the document's id, the card follows its release at once, and a removal asks first.
TEST(PersonalakteSeiten, HochladenFreigebenLoeschen)
{
    Akte a;
    a.u.zeige(new QWidget, 1100, 900);
    a.u.router->gehe(u"/personal/mitarbeiter/3"_s);
    fensterdruck::druecke(a.warteAuf(u"verweis_dokumente"_s));
    QWidget *banner = a.warteAuf(u"akteBanner"_s);
    EXPECT_TRUE(a.finde<QLabel>(u"akteLeer"_s));
    EXPECT_TRUE(texte(banner, u"akteCheckHinweis"_s)
                    .contains(u"fehlt — bitte Vertrag als PDF hochladen"_s));
    EXPECT_TRUE(banner->findChildren<QLabel *>().size() > 0);
    bool unvollstaendig = false;
    for (QLabel *l : banner->findChildren<QLabel *>())
        unvollstaendig |= l->text() == u"Personalakte unvollständig"_s;
    EXPECT_TRUE(unvollstaendig);

    fensterdruck::druecke(a.warteAuf(u"akteHochladen"_s));
    auto *hoch = a.warteAuf<QPushButton>(u"dialogPrimaer"_s);
    EXPECT_EQ(a.finde<QComboBox>(u"uploadTyp"_s)->currentText(), u"Sonstiges"_s);
    EXPECT_FALSE(hoch->isEnabled()) << "nothing to upload yet";
    fensterdruck::waehle(a.finde<QComboBox>(u"uploadTyp"_s), u"Arbeitsvertrag"_s);
    a.dateiWahl.oeffnenAntwort = a.datei(u"Vertrag.PDF"_s, "%PDF-1.4 Vertrag Vera");
    fensterdruck::druecke(a.warteAuf(u"uploadDatei"_s));
    EXPECT_EQ(a.dateiWahl.letzterTitel, u"Dokument auswählen"_s);
    EXPECT_EQ(text(a.finde(u"akteUpload"_s), u"uploadDateiname"_s), u"✓ Vertrag.PDF"_s);
    EXPECT_TRUE(hoch->isEnabled());
    a.u.foto(u"akte-upload"_s);
    fensterdruck::druecke(hoch);

    QWidget *gruppe = a.warteAuf(u"akteGruppe_arbeitsvertrag"_s);
    EXPECT_FALSE(a.finde(u"akteUpload"_s)) << "the sheet closes once stored";
    EXPECT_EQ(text(gruppe, u"klappUntertitel"_s), u"1 Dokument"_s);
    EXPECT_FALSE(klapp(gruppe)->offen());
    MitarbeiterDokumentStore &store = a.u.kontext->personal().dokumente();
    ASSERT_EQ(store.liste(3).size(), 1);
    const MitarbeiterDokument d = store.liste(3).front();
    EXPECT_EQ(d.titel, u"Arbeitsvertrag"_s) << "an empty title is the type's label";
    EXPECT_EQ(d.mitarbeiterUid, u"vera@lichtbau.de"_s);
    EXPECT_FALSE(d.storageUrl.isEmpty());
    const QString ablage = u"lizenzen/"_s + a.schluessel + u"/personalakte/3/"_s + d.id + u".pdf"_s;
    EXPECT_EQ(cloudtest::warte(a.u.kontext->dateien().herunterladen(ablage)),
              QByteArray("%PDF-1.4 Vertrag Vera"));

    fensterdruck::druecke(klapp(gruppe)->pfeil());
    QWidget *karte = a.warteAuf(u"akteKarte"_s);
    fensterdruck::druecke(klapp(karte)->pfeil());
    EXPECT_EQ(text(karte, u"akteDateiname"_s), u"📎 Vertrag.PDF"_s);
    fensterdruck::druecke(a.warteAuf<QCheckBox>(u"akteFreigabe"_s));
    karte = a.warteAuf(u"akteKarte"_s);
    EXPECT_TRUE(text(karte, u"klappUntertitel"_s).endsWith(u" · für MA freigegeben"_s));
    EXPECT_TRUE(klapp(karte)->offen()) << "the card stays open where the user was";
    EXPECT_TRUE(store.liste(3).front().fuerMitarbeiterFreigegeben);
    a.u.foto(u"akte-karte"_s);

    fensterdruck::druecke(a.warteAuf(u"akteLoeschen"_s));
    auto *frage = a.warteAuf<QMessageBox>(u"akteLoeschenFrage"_s);
    EXPECT_EQ(frage->text(),
              u"Das Dokument wird aus der Liste entfernt. Die Datei bleibt im Cloud-Speicher als "
              u"Audit-Trail erhalten."_s);
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Abbrechen"_s));
    cloudtest::warteBis([&] { return !a.finde(u"akteLoeschenFrage"_s); });
    EXPECT_EQ(store.liste(3).size(), 1) << "cancelled keeps it";
    fensterdruck::druecke(a.warteAuf(u"akteLoeschen"_s));
    frage = a.warteAuf<QMessageBox>(u"akteLoeschenFrage"_s);
    fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Bestätigen"_s));
    a.warteAuf(u"akteLeer"_s);
    EXPECT_TRUE(store.liste(3).isEmpty());
    EXPECT_EQ(cloudtest::warte(a.u.kontext->dateien().herunterladen(ablage)).size(), 21)
        << "the file stays as the audit trail";
}

// Payslips of three years stand in year rows, newest year first and only this year open; the
// banner recommends a current payslip once the last is over 60 days old. A user without HR's
// approval sees the lock.
TEST(PersonalakteSeiten, JahreBannerUndSperre)
{
    Akte a;
    struct HrKreis final : public Mitarbeiterkreis
    {
        Akte *a = nullptr;
        bool freigabe = true;
        QString uid() const override { return u"u-hr"_s; }
        QString email() const override { return u"hr@lichtbau.de"_s; }
        QString lizenzSchluessel() const override { return a->schluessel; }
        std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
        std::optional<double> profilStunden() const override { return 8; }
        bool hrFreigabe() const override { return freigabe; }
        QList<MitgliedsEintrag> mitglieder() const override
        {
            MitgliedsEintrag m;
            m.slotNr = 3;
            m.email = u"vera@lichtbau.de"_s;
            m.steuerId = u"12345678901"_s;
            m.eintrittsDatum = QDate(2023, 1, 1);
            return {m};
        }
    } kreis;
    kreis.a = &a;
    const QTimeZone berlin("Europe/Berlin");
    TestUhr uhr(QDateTime(QDate(2024, 3, 1), QTime(9, 0), berlin));
    const auto db = Datenbank::oeffne(a.u.tmp.filePath(u"hr.db"_s), personaldb::schema());
    StorageService speicher(a.u.kontext->dateien(), a.u.kontext->anmeldung());
    MitarbeiterDokumentStore store(
        PersonalGrundlage {
            *db, a.u.kontext->dokumente(), &a.u.kontext->anmeldung(), kreis, uhr, berlin},
        speicher);
    const auto lege = [&](DokumentTyp typ, const QDate &tag) {
        uhr.vorspulen(uhr.jetzt().msecsTo(QDateTime(tag, QTime(9, 0), berlin)));
        auto f = store.hinzufuegen(3, {typ, {}, {}, {}, false, u"vera@lichtbau.de"_s});
        cloudtest::warteBis([&] { return f.isFinished(); });
    };
    lege(DokumentTyp::arbeitsvertrag, QDate(2024, 3, 1));
    lege(DokumentTyp::lohnabrechnung, QDate(2024, 3, 1));
    lege(DokumentTyp::lohnabrechnung, QDate(2025, 3, 1));
    lege(DokumentTyp::lohnabrechnung, QDate(2026, 1, 5));
    lege(DokumentTyp::lohnabrechnung, QDate(2026, 2, 2));
    uhr.vorspulen(uhr.jetzt().msecsTo(QDateTime(QDate(2026, 4, 6), QTime(9, 0), berlin)));

    a.u.zeige(
        new MitarbeiterDokumenteSeite(store, uhr, &a.dateiWahl, 3, a.u.router.get()), 1100, 900);
    QWidget *banner = a.warteAuf(u"akteBanner"_s);
    EXPECT_EQ(texte(banner, u"akteCheckBezeichnung"_s),
              (QStringList {
                  u"Arbeitsvertrag"_s, u"Steuer-/SV-Information"_s, u"Aktuelle Lohnabrechnung"_s}));
    EXPECT_EQ(texte(banner, u"akteCheckHinweis"_s).last(),
              u"letzter Lohn-Beleg liegt > 60 Tage zurück"_s);
    QWidget *gruppe = a.warteAuf(u"akteGruppe_lohnabrechnung"_s);
    EXPECT_EQ(text(gruppe, u"klappUntertitel"_s), u"4 Dokumente"_s);
    fensterdruck::druecke(klapp(gruppe)->pfeil());
    QWidget *j26 = a.warteAuf(u"akteJahr_2026"_s);
    QWidget *j25 = a.warteAuf(u"akteJahr_2025"_s);
    QWidget *j24 = a.warteAuf(u"akteJahr_2024"_s);
    EXPECT_LT(j26->y(), j25->y());
    EXPECT_LT(j25->y(), j24->y());
    EXPECT_TRUE(klapp(j26)->offen());
    EXPECT_FALSE(klapp(j25)->offen());
    EXPECT_EQ(text(j26, u"klappUntertitel"_s), u"2 Dokumente"_s);
    EXPECT_EQ(text(j25, u"klappUntertitel"_s), u"1 Dokument"_s);
    const auto karten = j26->findChildren<KlappKarte *>(u"akteKarte"_s);
    ASSERT_EQ(karten.size(), 2);
    EXPECT_EQ(text(karten[0], u"klappUntertitel"_s), u"Lohnabrechnung · 02.02.2026"_s)
        << "newest first";
    a.u.foto(u"akte-jahre"_s);
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
        for (const auto &[thema, name] : {std::pair {AppDesign::hellTheme(), u"hell"_s},
                                          std::pair {AppDesign::dunkelTheme(), u"dunkel"_s}}) {
            AppDesign::anwenden(*qApp, thema);
            a.u.foto(u"akte-jahre-"_s + name);
        }

    kreis.freigabe = false;
    emit kreis.geaendert();
    a.warteAuf(u"hrGesperrt"_s);
    EXPECT_FALSE(a.finde(u"akteGruppe_lohnabrechnung"_s));
    EXPECT_FALSE(a.finde(u"akteHochladen"_s));
}

// Vera's own file lists what was released to her, newest first, and opens the download address
// before the local file, the local file where nothing was uploaded, and says when neither is
// there or the desktop has no program for it.
TEST(PersonalakteSeiten, MeineAkteOeffnet)
{
    Akte a;
    struct VeraKreis final : public Mitarbeiterkreis
    {
        Akte *a = nullptr;
        QString uid() const override { return u"u-vera"_s; }
        QString email() const override { return u"vera@lichtbau.de"_s; }
        QString lizenzSchluessel() const override { return a->schluessel; }
        std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
        std::optional<double> profilStunden() const override { return 8; }
        bool hrFreigabe() const override { return false; }
    } kreis;
    kreis.a = &a;
    const QTimeZone berlin("Europe/Berlin");
    TestUhr uhr(QDateTime(QDate(2026, 4, 1), QTime(9, 0), berlin));
    const auto db = Datenbank::oeffne(a.u.tmp.filePath(u"vera.db"_s), personaldb::schema());
    StorageService speicher(a.u.kontext->dateien(), a.u.kontext->anmeldung());
    MitarbeiterDokumentStore store(
        PersonalGrundlage {
            *db, a.u.kontext->dokumente(), &a.u.kontext->anmeldung(), kreis, uhr, berlin},
        speicher);
    a.u.zeige(new MeineAkteSeite(store, kreis, &a.oeffner, a.u.router.get()), 1100, 900);
    a.warteAuf(u"akteLeer"_s);
    a.u.foto(u"meine-akte-leer"_s);

    const QString lokal = a.datei(u"Lohn.pdf"_s, "%PDF");
    const auto zeile = [&](const QString &id,
                           const QString &titel,
                           const QString &pfad,
                           const QString &url,
                           int tag) {
        db->ausfuehren(u"INSERT INTO mitarbeiter_dokumente (id, slot_nr, lizenz_schluessel, "
                       "mitarbeiter_uid, typ, titel, beschreibung, fuer_mitarbeiter_freigegeben, "
                       "datei_pfad, storage_url, erstellt_iso, geaendert_iso) VALUES (?, 3, ?, "
                       "'vera@lichtbau.de', 'lohnabrechnung', ?, 'April', 1, ?, ?, ?, ?)"_s,
                       {id,
                        a.schluessel,
                        titel,
                        pfad,
                        url,
                        u"2026-04-%1T07:00:00.000Z"_s.arg(tag, 2, 10, QChar(u'0')),
                        u"2026-04-%1T07:00:00.000Z"_s.arg(tag, 2, 10, QChar(u'0'))});
        // and its copy in the cloud, as HR's push left it: the own file takes the cloud's word
        // on what is released
        const QString zeit = u"2026-04-%1T07:00:00.000Z"_s.arg(tag, 2, 10, QChar(u'0'));
        cloudtest::warte(
            a.u.kontext->dokumente().setze(u"lizenzen/"_s + a.schluessel + u"/hr_dokumente/"_s + id,
                                           {{u"id"_s, id},
                                            {u"slot_nr"_s, 3},
                                            {u"lizenz_schluessel"_s, a.schluessel},
                                            {u"mitarbeiter_uid"_s, u"vera@lichtbau.de"_s},
                                            {u"typ"_s, u"lohnabrechnung"_s},
                                            {u"titel"_s, titel},
                                            {u"beschreibung"_s, u"April"_s},
                                            {u"fuer_mitarbeiter_freigegeben"_s, 1},
                                            {u"datei_pfad"_s, pfad},
                                            {u"storage_url"_s, url},
                                            {u"erstellt_iso"_s, zeit},
                                            {u"geaendert_iso"_s, zeit}},
                                           Schreibart::ersetzen));
    };
    zeile(u"beide"_s, u"Lohn März"_s, lokal, u"https://speicher.example/lohn?token=t"_s, 3);
    zeile(u"lokal"_s, u""_s, lokal, u""_s, 2);
    zeile(u"nichts"_s, u"Lohn Januar"_s, u"/weg/lohn.pdf"_s, u""_s, 1);
    cloudtest::warte(store.synchronisiere());
    const auto eintraege = [&] {
        QApplication::processEvents();
        QList<QWidget *> sichtbar;
        for (QWidget *k : a.u.fenster.findChildren<QWidget *>(u"akteEintrag"_s))
            if (k->isVisible())
                sichtbar << k;
        return sichtbar;
    };
    cloudtest::warteBis([&] { return eintraege().size() == 3; });
    auto karten = eintraege();
    EXPECT_EQ(text(karten[0], u"akteEintragTitel"_s), u"Lohn März"_s);
    EXPECT_EQ(text(karten[1], u"akteEintragTitel"_s), u"Lohnabrechnung"_s)
        << "an empty title is the type's label";
    EXPECT_EQ(text(karten[1], u"akteEintragUntertitel"_s), u"Lohnabrechnung · 02.04.2026"_s);
    EXPECT_EQ(text(karten[0], u"akteEintragBeschreibung"_s), u"April"_s);
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
        for (const auto &[thema, name] : {std::pair {AppDesign::hellTheme(), u"hell"_s},
                                          std::pair {AppDesign::dunkelTheme(), u"dunkel"_s}}) {
            AppDesign::anwenden(*qApp, thema);
            a.u.foto(u"meine-akte-"_s + name);
        }

    fensterdruck::druecke(karten[0]);
    cloudtest::warteBis([&] { return a.oeffner.adressen.size() == 1; });
    fensterdruck::druecke(karten[1]);
    ASSERT_EQ(a.oeffner.adressen.size(), 2);
    EXPECT_EQ(a.oeffner.adressen[0], QUrl(u"https://speicher.example/lohn?token=t"_s));
    EXPECT_EQ(a.oeffner.adressen[1], QUrl::fromLocalFile(lokal));
    fensterdruck::druecke(karten[2]);
    EXPECT_EQ(a.oeffner.adressen.size(), 2);
    EXPECT_EQ(a.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"Datei nicht verfügbar (kein Pfad/URL)."_s);
    a.oeffner.gelingt = false;
    fensterdruck::druecke(karten[1]);
    EXPECT_EQ(a.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"Öffnen fehlgeschlagen — keine passende App."_s);

    // The embedded cloud's download address opens in no browser: the file comes down with the
    // user's rights into a folder only he may enter, and the desktop opens that copy.
    a.oeffner.gelingt = true;
    const QString ablage = a.u.tmp.filePath(u"akte-kopien"_s);
    store.setzeAblage(ablage);
    const auto adresse = cloudtest::warte(
        speicher.hochladenBytes("%PDF-1.4 Lohn Mai",
                                u"application/pdf"_s,
                                u"lizenzen/"_s + a.schluessel + u"/personalakte/3/wolke.pdf"_s));
    ASSERT_TRUE(adresse);
    zeile(u"wolke"_s, u"Lohn Mai"_s, u""_s, *adresse, 9);
    cloudtest::warte(store.synchronisiere());
    cloudtest::warteBis([&] { return eintraege().size() == 4; });
    fensterdruck::druecke(eintraege()[0]);
    cloudtest::warteBis([&] { return a.oeffner.adressen.size() == 4; });
    const QUrl geoeffnet = a.oeffner.adressen.back();
    ASSERT_TRUE(geoeffnet.isLocalFile()) << geoeffnet.toString().toStdString();
    QFile kopie(geoeffnet.toLocalFile());
    EXPECT_TRUE(geoeffnet.toLocalFile().startsWith(ablage));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), QByteArray("%PDF-1.4 Lohn Mai"));
    EXPECT_EQ(QFile::permissions(geoeffnet.toLocalFile())
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(QFile::permissions(ablage)
                  & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
              QFile::Permissions());
}

// A file that storage refuses leaves the document on this computer only, and the page says so
// instead of passing over it.
TEST(PersonalakteSeiten, AbgelehnterUploadWirdGemeldet)
{
    Akte a;
    struct HrKreis final : public Mitarbeiterkreis
    {
        Akte *a = nullptr;
        QString uid() const override { return u"u-hr"_s; }
        QString email() const override { return u"hr@lichtbau.de"_s; }
        QString lizenzSchluessel() const override { return a->schluessel; }
        std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
        std::optional<double> profilStunden() const override { return 8; }
        bool hrFreigabe() const override { return true; }
        QList<MitgliedsEintrag> mitglieder() const override
        {
            MitgliedsEintrag m;
            m.slotNr = 3;
            m.email = u"vera@lichtbau.de"_s;
            return {m};
        }
    } kreis;
    kreis.a = &a;
    VerweigerndeDateien dateien;
    StorageService speicher(dateien, a.u.kontext->anmeldung());
    const auto db = Datenbank::oeffne(a.u.tmp.filePath(u"hr.db"_s), personaldb::schema());
    MitarbeiterDokumentStore store(
        PersonalGrundlage {
            *db, a.u.kontext->dokumente(), &a.u.kontext->anmeldung(), kreis, a.u.kontext->uhr()},
        speicher);
    a.u.zeige(
        new MitarbeiterDokumenteSeite(store, a.u.kontext->uhr(), &a.dateiWahl, 3, a.u.router.get()),
        1100,
        900);
    fensterdruck::druecke(a.warteAuf(u"akteHochladen"_s));
    a.dateiWahl.oeffnenAntwort = a.datei(u"Krank.jpg"_s, "JPEG");
    fensterdruck::druecke(a.warteAuf(u"uploadGalerie"_s));
    EXPECT_EQ(a.dateiWahl.letzterTitel, u"aus Galerie"_s);
    fensterdruck::druecke(a.warteAuf(u"dialogPrimaer"_s));
    a.warteAuf(u"akteGruppe_sonstiges"_s);
    ASSERT_EQ(store.liste(3).size(), 1);
    EXPECT_TRUE(store.liste(3).front().storageUrl.isEmpty());
    EXPECT_EQ(a.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"Dokument gespeichert — die Datei wurde nicht in die Cloud hochgeladen und ist nur "
              u"auf diesem Gerät verfügbar."_s);
}

// "Meine Akte" stands on the hub for every member, whatever his rights, and leads to the page.
TEST(PersonalakteSeiten, KachelAufDemHub)
{
    Akte a;
    a.u.zeige(new QWidget, 1100, 900);
    a.u.router->gehe(u"/personal"_s);
    fensterdruck::druecke(a.warteAuf(u"tile_meine_akte"_s));
    a.warteAuf(u"meineAkteSeite"_s);
    a.warteAuf(u"akteLeer"_s);
}

// Who is no fitter reaches the construction-site page from the hub and goes back from it.
TEST(PersonalHub, AufProjektStempelnFuehrtZurBaustelle)
{
    Akte a;
    // as the main window registers it
    baustellenseiten::registriereSeiten(*a.u.router, *a.u.kontext);
    a.u.zeige(new QWidget, 1100, 900);
    a.u.router->gehe(u"/personal"_s);
    fensterdruck::druecke(a.warteAuf(u"tile_baustelle"_s));
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return a.u.router->ort() == u"/baustelle"_s; }));
    ASSERT_TRUE(a.warteAuf(u"baustelleStartSeite"_s));
    // pushed over the hub, the page has the way back a fitter's page lacks
    fensterdruck::druecke(a.warteAuf(u"zurueckKnopf"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return a.u.router->ort() == u"/personal"_s; }));
}

// The fitter's one sync button also fetches: a leave approved on the office's computer reaches
// his list at the press, not at the next quarter-hour round.
TEST(PersonalHub, SyncKnopfDerBaustelleHoltAuchAb)
{
    Akte a;
    int abgeholt = 0;
    a.u.kontext->syncs().registriereKurzSync(0, u"Probe"_s, [&](const QString &) { ++abgeholt; });
    baustellenseiten::registriereSeiten(*a.u.router, *a.u.kontext);
    a.u.zeige(new QWidget, 1100, 900);
    a.u.router->gehe(u"/baustelle"_s);
    fensterdruck::druecke(a.warteAuf(u"syncBadge"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return abgeholt > 0; }));
}

} // namespace akteseitentest
