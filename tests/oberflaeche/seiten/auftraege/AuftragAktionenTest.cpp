#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "plattform/Teilen.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace auftragaktionentest {

using namespace Qt::StringLiterals;
using fenstereingabe::klicke;

namespace {

// The share sheet and clipboard as a recording fake; it answers what the test tells it.
struct aaTeilen final : Teilen
{
    Ausgang antwort = Ausgang::geteilt;
    QStringList ablage;
    QStringList dateien;
    QStringList betreffe;
    QStringList texte;
    Ausgang teile(const QString &datei, const QString &betreff, const QString &text) override
    {
        dateien << datei;
        betreffe << betreff;
        texte << text;
        return antwort;
    }
    void inZwischenablage(const QString &text) override { ablage << text; }
};

} // namespace

// "Per E-Mail versenden": the confirmation goes to the mail program with its subject, letter,
// file and the customer's address; a draft handed on becomes confirmed, a dismissed share
// changes nothing, and a confirmed order stays as it is.
TEST(AuftragAktionen, PerEmailAnDenKunden)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AuftragListeNotifier &auftraege = u.kontext->auftraege().liste();
    aaTeilen teilen;
    AuftragSeitenDienste d {
        auftraege, u.kontext->rechnungen().liste(), u.kontext->uhr(), &u.kontext->firma().rechte()};
    d.pdfOeffnen = [](const QByteArray &, const QString &) { return PdfAblage {}; };
    d.teilen = &teilen;
    d.belegOrdner = u.tmp.filePath(u"belege"_s);
    auftragseiten::registriereSeiten(*u.router, d);

    AuftragModel a;
    a.id = u"auftrag-mail"_s;
    a.kundenname = u"Huber GmbH"_s;
    a.kundenEmail = u"einkauf@huber.de"_s;
    a.kommission = u"Halle 3"_s;
    a.status = AuftragStatus::entwurf;
    a.erstelltAm = u.kontext->uhr().jetzt();
    AuftragPosition p;
    p.id = u"z1"_s;
    p.bezeichnung = u"Panel LED"_s;
    p.vkProEinheitInCent = 10000;
    a.positionen << p;
    a = cloudtest::warte(auftraege.auftragSpeichern(a));
    const QString nummer = a.nummer;

    u.router->gehe(u"/auftrag/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1400, 900);
    auto *mail = seite->findChild<QPushButton *>(u"auftragMail"_s);
    ASSERT_TRUE(mail && mail->isVisible());

    // dismissed: nothing changes
    teilen.antwort = Teilen::Ausgang::abgelehnt;
    klicke(mail);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return teilen.betreffe.size() == 1; }));
    QApplication::processEvents();
    EXPECT_EQ(auftraege.auftrag(a.id)->status, AuftragStatus::entwurf);

    teilen.antwort = Teilen::Ausgang::geteilt;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return mail->isEnabled(); }));
    klicke(mail);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return auftraege.auftrag(a.id)->status == AuftragStatus::bestaetigt; }));
    EXPECT_TRUE(auftraege.auftrag(a.id)->bestaetigtAm.has_value());
    EXPECT_EQ(teilen.betreffe.last(), u"Auftragsbestätigung "_s + nummer + u" — Halle 3"_s);
    EXPECT_EQ(teilen.texte.last(),
              u"Sehr geehrte Damen und Herren,\n\nanbei unsere Auftragsbestätigung "_s + nummer
                  + u".\n\nMit freundlichen Grüßen"_s);
    EXPECT_TRUE(teilen.ablage.contains(u"einkauf@huber.de"_s));
    const QFileInfo datei(teilen.dateien.last());
    EXPECT_TRUE(datei.exists());
    EXPECT_TRUE(datei.fileName().startsWith(u"Auftragsbestaetigung_"_s));
    EXPECT_TRUE(datei.fileName().endsWith(u".pdf"_s));

    // a confirmed order is sent again without a status change
    const QDateTime bestaetigt = *auftraege.auftrag(a.id)->bestaetigtAm;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return mail->isEnabled(); }));
    klicke(mail);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return teilen.betreffe.size() == 3; }));
    QApplication::processEvents();
    EXPECT_EQ(auftraege.auftrag(a.id)->status, AuftragStatus::bestaetigt);
    EXPECT_EQ(*auftraege.auftrag(a.id)->bestaetigtAm, bestaetigt);
}

} // namespace auftragaktionentest
