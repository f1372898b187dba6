#include "../../FensterBlaettern.h"
#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/erechnung/Beispielrechnungen.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "logik/erechnung/Regelwerk.h"
#include "logik/erechnung/ZugferdPdf.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/Teilen.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/belege/BelegStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace xrechnungexporttest {

using namespace Qt::StringLiterals;

namespace {

struct xeTeilen final : Teilen
{
    QStringList dateien;
    QStringList betreffe;
    Ausgang teile(const QString &datei, const QString &betreff, const QString &) override
    {
        dateien << datei;
        betreffe << betreff;
        return Ausgang::unbekannt;
    }
    void inZwischenablage(const QString &) override {}
};

QString xeHinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

// A contractor with a full profile, the public customer of the sample invoice, and that
// invoice issued and open on its page.
struct xeSeite
{
    SeitenUmgebung u;
    xeTeilen teilen;
    KundenListeNotifier &kunden = u.kontext->kunden().liste();
    RechnungListeNotifier &liste = u.kontext->rechnungen().liste();
    QString ordner = u.tmp.filePath(u"dok"_s);
    KundeModel kunde;
    RechnungModel rechnung;
    QWidget *seite = nullptr;

    xeSeite()
    {
        cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        cloudtest::warteBis([&] { return !u.kontext->konto().nutzerprofil().laedt(); });
        u.kontext->konto().nutzerprofil().speichern(beispiel::profil());
        const RechnungModel muster = beispiel::standard();
        kunde = KundeModel::neu(u"K-1"_s, muster.kundenname, u.kontext->uhr().jetzt());
        kunde.umsatzsteuerId = u"DE987654321"_s;
        cloudtest::warte(kunden.kundeHinzufuegen(kunde));
        RechnungsSeitenDienste d {liste, u.kontext->uhr(), u.oeffner, ordner};
        d.profil = &u.kontext->konto().nutzerprofil();
        d.kunden = &kunden;
        d.teilen = &teilen;
        rechnungsseiten::registriereSeiten(*u.router, d);
        RechnungModel::Entwurf e;
        e.kundenname = muster.kundenname;
        e.kundenAdresse = muster.kundenAdresse;
        e.positionen = muster.positionen;
        rechnung =
            cloudtest::warte(liste.speichern(RechnungModel::entwurf(e, u.kontext->uhr().jetzt())))
                .beleg;
        rechnung = cloudtest::warte(liste.ausstellen(rechnung.id)).beleg;
        u.router->gehe(u"/rechnung/"_s + rechnung.id);
        seite = u.router->aktuelleSeite();
        u.zeige(seite, 1100, 900);
    }

    QPushButton *knopf() const { return seite->findChild<QPushButton *>(u"rechnungXRechnung"_s); }
    QString datei() const
    {
        return QDir(ordner).filePath(u"Quorvane/xrechnung_"_s + rechnung.nummer + u".xml"_s);
    }
};

} // namespace

// The button on an issued invoice: without a routing identifier it asks first, and "Abbrechen"
// writes nothing; going on without any buyer reference names the gap instead of writing. Once
// the customer record holds the identifier, the file is written with it as buyer reference,
// handed to the mail program, read back with the invoice's totals, and passes both rule sets.
TEST(XRechnungExport, VonDerRechnungsseite)
{
    xeSeite s;
    ASSERT_TRUE(s.knopf() && s.knopf()->isVisibleTo(s.seite));

    fenstereingabe::nachDruck([] {
        auto *frage = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(frage);
        EXPECT_EQ(frage->objectName(), u"xrechnungLeitwegFrage"_s);
        fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Abbrechen"_s));
    });
    fensterdruck::druecke(s.knopf());
    EXPECT_FALSE(QFile::exists(s.datei()));

    QString luecken;
    fenstereingabe::nachDruck([&] {
        auto *frage = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(frage);
        fenstereingabe::nachDruck([&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            EXPECT_EQ(box->objectName(), u"xrechnungLuecken"_s);
            luecken = box->text();
            fensterdruck::druecke(fensterdruck::knopfMitText(box, u"Schließen"_s));
        });
        fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Trotzdem erstellen"_s));
    });
    fensterdruck::druecke(s.knopf());
    EXPECT_TRUE(luecken.contains(u"Leitweg-ID oder Bestellnummer des Kunden"_s))
        << luecken.toStdString();
    EXPECT_FALSE(QFile::exists(s.datei()));
    EXPECT_TRUE(s.teilen.dateien.isEmpty());

    cloudtest::warte(s.kunden.kundeAktualisieren(
        s.kunde.id, [](KundeModel &k) { k.leitwegId = u"04011000-12345-34"_s; }));
    fensterdruck::druecke(s.knopf());
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return QFile::exists(s.datei()); }))
        << xeHinweis(s.u).toStdString();
    EXPECT_EQ(xeHinweis(s.u), u"XRechnung gespeichert: "_s + s.datei());
    EXPECT_EQ(s.teilen.dateien, QStringList {s.datei()});
    EXPECT_EQ(s.teilen.betreffe, QStringList {u"XRechnung "_s + s.rechnung.nummer});
    QFile f(s.datei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.contains("<ram:BuyerReference>04011000-12345-34</ram:BuyerReference>"));
    const erechnung::ImportErgebnis zurueck = erechnung::ausXml(xml);
    EXPECT_EQ(zurueck.rechnungsnummer, s.rechnung.nummer);
    EXPECT_EQ(zurueck.nettoInCent, 71800);
    EXPECT_EQ(zurueck.bruttoInCent, 85442);

    if (const auto fehlt = regelwerk::fehltWerkzeug()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << fehlt->toStdString();
        GTEST_SKIP() << "Regelprüfung übersprungen: " << fehlt->toStdString();
    }
    const auto ergebnis = regelwerk::pruefe({{u"export.xml"_s, xml}});
    ASSERT_FALSE(ergebnis.contains(QString()));
    EXPECT_EQ(ergebnis.value(u"export.xml"_s), QStringList());
}

// "ZUGFeRD-PDF" keeps the invoice's PDF with its CII invoice embedded beside the papers: the
// scan of incoming PDFs finds it there, and it reads as the invoice with the customer's
// routing identifier.
TEST(XRechnungExport, ZugferdPdfVonDerRechnungsseite)
{
    xeSeite s;
    cloudtest::warte(s.kunden.kundeAktualisieren(
        s.kunde.id, [](KundeModel &k) { k.leitwegId = u"04011000-12345-34"_s; }));
    auto *knopf = s.seite->findChild<QPushButton *>(u"rechnungZugferd"_s);
    ASSERT_TRUE(knopf && knopf->isVisibleTo(s.seite));
    fensterdruck::druecke(knopf);
    const QDir ablage(s.ordner + u"/Quorvane"_s);
    QStringList pdfs;
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        pdfs = ablage.entryList({u"*ZUGFeRD*.pdf"_s});
        return !pdfs.isEmpty();
    })) << xeHinweis(s.u).toStdString();
    QFile f(ablage.filePath(pdfs.front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(erechnung::koenntZugferdSein(pdf));
    const auto xml = erechnung::extrahiere(pdf);
    ASSERT_TRUE(xml);
    EXPECT_TRUE(xml->contains("<ram:ID>urn:cen.eu:en16931:2017</ram:ID>"));
    EXPECT_TRUE(xml->contains("<ram:BuyerReference>04011000-12345-34</ram:BuyerReference>"));
    const erechnung::ImportErgebnis zurueck = erechnung::ausXml(*xml);
    EXPECT_EQ(zurueck.rechnungsnummer, s.rechnung.nummer);
    EXPECT_EQ(zurueck.bruttoInCent, 85442);
}

} // namespace xrechnungexporttest
