#include "../../Bildschirmfotos.h"
#include "../../FensterBlaettern.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "kern/Id.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/belege/AuftragModel.h"
#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenEnums.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/rechnungen/RechnungsEditorSeite.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/FirmaAufbau.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/NeuesKonto.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/MitgliedschaftsAbgleich.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/einstellungen/Zuschlaege.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/FirmenRegie.h"
#include "provider/rechnungen/Firmenstandort.h"
#include "provider/rechnungen/LieferscheinQuelle.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <string>

namespace rechnungseditortest {

using namespace Qt::StringLiterals;

namespace {

// The time clock's hours and the site's material as the editor would receive them.
class reRegie final : public rechnungausauftrag::RegieQuelle
{
public:
    QList<rechnungausauftrag::RegieEintrag> eintraege;
    QList<rechnungausauftrag::RegieEintrag> fuerProjekt(const QString &projektId) const override
    {
        return projektId == u"p1"_s ? eintraege : QList<rechnungausauftrag::RegieEintrag> {};
    }
};

// Where the company sits, without asking a hosted address search.
class reStandort final : public Firmenstandort
{
public:
    std::optional<anfahrt::Ort> antwort;
    QStringList gefragt;
    QFuture<std::optional<anfahrt::Ort>> ort(const QString &adresse) override
    {
        gefragt << adresse;
        return QtFuture::makeReadyFuture(antwort);
    }
};

// Delivery notes as the delivery-note store would hand them over.
class reLieferscheine final : public LieferscheinQuelle
{
public:
    QList<LieferscheinVerweis> notizen;
    QList<LieferscheinVerweis> liste() const override { return notizen; }
    QFuture<void> rechnungSetzen(const QString &id, const QString &rechnungId) override
    {
        for (LieferscheinVerweis &l : notizen)
            if (l.id == id)
                l.rechnungId = rechnungId;
        emit geaendert();
        return QtFuture::makeReadyFuture();
    }
};

struct reUmgebung
{
    SeitenUmgebung u;
    reRegie regie;
    reStandort standort;
    reLieferscheine lieferscheine;

    // `firmenRegie`: the company's stamps and site material as the app reads them from the
    // cloud, instead of the fixed entries of `regie`
    explicit reUmgebung(bool firmenRegie = false)
    {
        RechnungsSeitenDienste d {u.kontext->rechnungen().liste(),
                                  u.kontext->uhr(),
                                  u.oeffner,
                                  u.tmp.filePath(u"dok"_s),
                                  &u.kontext->konto().nutzerprofil(),
                                  &u.kontext->firma().rechte()};
        d.auftraege = &u.kontext->auftraege().liste();
        d.projekte = &u.kontext->projekte().liste();
        d.kunden = &u.kontext->kunden().liste();
        if (firmenRegie)
            d.regie = &u.kontext->rechnungen().regie();
        else
            d.regie = &regie;
        d.firmenstandort = &standort;
        d.lieferscheine = &lieferscheine;
        d.folgebelege = &u.kontext->folgebelege();
        rechnungsseiten::registriereSeiten(*u.router, d);
    }

    QWidget *oeffne(const QString &ort) { return u.oeffne(ort, 1200, 1000); }

    void projekt()
    {
        ProjektModel p;
        p.id = u"p1"_s;
        p.name = u"Halle Nord"_s;
        p.kundenname = u"Huber GmbH"_s;
        cloudtest::warte(u.kontext->projekte().liste().projektHinzufuegen(p));
    }

    AuftragModel auftrag(const QString &bezeichnung, qint64 vk, double menge, int vorTagen = 0)
    {
        AuftragModel a;
        a.id = ids::uuid();
        a.projektId = u"p1"_s;
        a.kundenname = u"Huber GmbH"_s;
        a.kundenAdresse = u"Hauptstr. 1, 80331 München"_s;
        a.status = AuftragStatus::bestaetigt;
        a.erstelltAm = u.kontext->uhr().jetzt().addDays(-vorTagen);
        a.bestaetigtAm = a.erstelltAm;
        AuftragPosition p;
        p.id = bezeichnung;
        p.bezeichnung = bezeichnung;
        p.menge = menge;
        p.vkProEinheitInCent = vk;
        a.positionen = {p};
        return cloudtest::warte(u.kontext->auftraege().liste().auftragSpeichern(a));
    }

    QString hinweis()
    {
        auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste ? leiste->text() : QString();
    }
};

// Rows the page rebuilt are gone only once their deferred deletion ran.
void reAufraeumen()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString reText(QWidget *seite, const QString &name)
{
    auto *l = seite->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

} // namespace

// Without an order there is nothing to bill, and an unknown project is said as such.
TEST(RechnungsEditor, TorOhneAuftragOderProjekt)
{
    reUmgebung e;
    e.projekt();
    QWidget *seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    ASSERT_EQ(seite->objectName(), u"rechnungsEditorSeite"_s);
    EXPECT_TRUE(reText(seite, u"editorTor"_s).startsWith(u"Projekt noch nicht beauftragt"_s));
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"editorSpeichern"_s)->isVisibleTo(seite));
    seite = e.oeffne(u"/projekt/gibtsnicht/rechnung"_s);
    EXPECT_EQ(reText(seite, u"editorTor"_s), u"Projekt nicht gefunden"_s);
    // the sheet's preview: 2 % of 1.234,56 € gross
    EXPECT_EQ(rechnungseditor::skontoVorschauCent(123456, 2), 2469);
}

// The editor as a contractor uses it: the newest order of the project, hours and a material
// record priced on the card, a ticked surcharge, discount and service date from the sheet; the
// save writes a draft whose lines match the sums and carry the billed records, so a later
// invoice of the project no longer offers them, until the first one is cancelled.
TEST(RechnungsEditor, QuellenKonditionenUndKeineDoppelteAbrechnung)
{
    reUmgebung e;
    cloudtest::warte(e.u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return e.u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::freigeben)
            && e.u.kontext->konto().nutzerprofil().profil().has_value();
    }));
    NutzerprofilNotifier &profil = e.u.kontext->konto().nutzerprofil();
    zuschlaege::speichern(profil,
                          {{u"z1"_s, u"Nachtarbeit"_s, 10, zuschlaege::Basis::gesamtsumme, true},
                           {u"z2"_s, u"Inaktiv"_s, 50, zuschlaege::Basis::alleStunden, false}});
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return zuschlaege::liste(profil).size() == 2; }));
    e.projekt();
    e.regie.eintraege = {
        {u"stunden:1"_s, true, u"Montage"_s, u"4 h à 65 €"_s, 4, 65, true, {u"s1"_s, u"s2"_s}},
        {u"material:1"_s, false, u"Kabel NYM"_s, u"3 Stk"_s, 3, 0, true, {u"m1"_s}}};
    // an older order of the project is not the one billed
    e.auftrag(u"Alt"_s, 999, 1, 5);
    const AuftragModel auftrag = e.auftrag(u"Lichtband"_s, 10000, 2);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return e.u.kontext->auftraege().liste().fuerProjekt(u"p1"_s).size() == 2; }));

    QWidget *seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    ASSERT_TRUE(seite->findChild<QWidget *>(u"editorStatus"_s)->isVisibleTo(seite));
    // the profile's first answer from the cloud may come after the page opened
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QCheckBox *>(u"zuschlag_z1"_s) != nullptr; }));
    const QString nummer = e.u.kontext->auftraege().liste().fuerProjekt(u"p1"_s).first().nummer;
    EXPECT_TRUE(reText(seite, u"editorAuftrag"_s).contains(u"1 Position"_s));
    EXPECT_TRUE(reText(seite, u"editorKonditionen"_s).startsWith(u"Zahlungsziel 14 Tage"_s))
        << reText(seite, u"editorKonditionen"_s).toStdString();
    EXPECT_TRUE(reText(seite, u"editorKonditionen"_s).contains(u"2% Skonto/14T"_s));
    EXPECT_FALSE(seite->findChild<QCheckBox *>(u"zuschlag_z2"_s)) << "inactive surcharge shown";

    // order 200 € + hours 260 € + material 3 × 12,50 €, then 10 % on all of it
    fensterdruck::ersetze(seite->findChild<QLineEdit *>(u"preis_material:1"_s), u"12,5"_s);
    EXPECT_TRUE(reText(seite, u"editorSummen"_s).contains(u"497,50 €"_s))
        << reText(seite, u"editorSummen"_s).toStdString();
    // a unit price typed in the German thousands form counts in full, not as nothing
    auto *preis = seite->findChild<QLineEdit *>(u"preis_material:1"_s);
    fenstereingabe::klicke(preis);
    QTest::keyClick(preis->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (const char c : std::string("1.234,5"))
        QTest::keyClick(preis->window()->windowHandle(), c);
    QApplication::processEvents();
    EXPECT_EQ(preis->text(), u"1.234,5"_s);
    // 200 € + 260 € + 3 × 1.234,50 €
    EXPECT_TRUE(reText(seite, u"editorSummen"_s).contains(u"4.163,50 €"_s))
        << reText(seite, u"editorSummen"_s).toStdString();
    fensterdruck::ersetze(preis, u"12,5"_s);
    fenstereingabe::blaettereUndKlicke(seite->findChild<QCheckBox *>(u"zuschlag_z1"_s));
    EXPECT_TRUE(reText(seite, u"editorZuschlagSummen"_s).contains(u"Gesamt-Zuschläge: 49,75 €"_s));
    EXPECT_TRUE(reText(seite, u"editorSummen"_s).contains(u"547,25 €"_s));
    EXPECT_TRUE(reText(seite, u"editorSummen"_s).contains(u"MwSt 19 %: 103,98 €"_s))
        << reText(seite, u"editorSummen"_s).toStdString();

    const QDate leistung = e.u.kontext->uhr().jetzt().date().addDays(-3);
    for (const bool dunkel : {false, true}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        QApplication::processEvents();
        e.u.foto(dunkel ? u"rechnungseditor-dunkel"_s : u"rechnungseditor-hell"_s);
        fenstereingabe::nachDruck([&, dunkel] {
            auto *dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            fensterdruck::ersetze(dialog->findChild<QLineEdit *>(u"skontoProzent"_s), u"3"_s);
            fensterdruck::ersetze(dialog->findChild<QLineEdit *>(u"skontoTage"_s), u"10"_s);
            dialog->findChild<QDateEdit *>(u"leistungVon"_s)->setDate(leistung);
            QApplication::processEvents();
            // 3 % of the gross 651,23 € (547,25 € net and 103,98 € VAT), as the invoice grants
            EXPECT_TRUE(dialog->findChild<QLabel *>(u"skontoVorschau"_s)
                            ->text()
                            .startsWith(u"−19,54 € vom Bruttobetrag"_s))
                << dialog->findChild<QLabel *>(u"skontoVorschau"_s)->text().toStdString();
            if (qEnvironmentVariableIsSet("QV_BILDSCHIRMFOTOS"))
                dialog->grab().save(
                    qEnvironmentVariable("QV_BILDSCHIRMFOTOS")
                    + (dunkel ? u"/konditionen-dunkel.png"_s : u"/konditionen-hell.png"_s));
            fensterdruck::druecke(dialog->findChild<QPushButton *>(u"dialogPrimaer"_s));
        });
        fenstereingabe::blaettereUndKlicke(
            seite->findChild<QPushButton *>(u"editorKonditionenBearbeiten"_s));
    }
    testthema::anwenden();
    EXPECT_TRUE(reText(seite, u"editorKonditionen"_s).contains(u"3% Skonto/10T"_s));
    EXPECT_TRUE(reText(seite, u"editorKonditionen"_s)
                    .contains(u"Leistung "_s + leistung.toString(u"dd.MM.yyyy"_s)));

    fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    RechnungListeNotifier &rechnungen = e.u.kontext->rechnungen().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !e.hinweis().isEmpty(); }));
    EXPECT_EQ(e.hinweis(), u"Rechnung (Entwurf) erstellt"_s);
    ASSERT_EQ(rechnungen.liste().size(), 1);
    RechnungModel r = rechnungen.liste().first();
    EXPECT_EQ(r.auftragId, auftrag.id);
    EXPECT_EQ(r.referenzAuftragsnummer, nummer);
    EXPECT_EQ(r.status, RechnungStatus::entwurf);
    ASSERT_EQ(r.positionen.size(), 4);
    EXPECT_EQ(r.positionen[0].gesamtInCent, 20000);
    EXPECT_EQ(r.positionen[1].quellIds, (QList<QString> {u"s1"_s, u"s2"_s}));
    EXPECT_EQ(r.positionen[2].gesamtInCent, 3750);
    EXPECT_EQ(r.positionen[3].typ, RechnungPositionsTyp::zuschlag);
    EXPECT_EQ(rechnungsbetrag::netto(r), 54725);
    EXPECT_EQ(r.skontoProzent, 3);
    EXPECT_EQ(r.skontoTage, 10);
    ASSERT_TRUE(r.leistungsdatumVon);
    EXPECT_EQ(r.leistungsdatumVon->date(), leistung);
    reAufraeumen();
    EXPECT_EQ(seite->findChild<QPushButton *>(u"editorSpeichern"_s)->text(),
              u"Rechnung aktualisieren"_s);
    EXPECT_TRUE(seite->findChild<QWidget *>(u"editorBanner"_s)->isVisibleTo(seite));

    // a second save keeps the draft and its marks; an unticked hours group leaves it
    const auto speichernUndWarten = [&] {
        e.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->hide();
        fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !e.hinweis().isEmpty(); }));
        reAufraeumen();
    };
    fenstereingabe::blaettereUndKlicke(seite->findChild<QCheckBox *>(u"regie_stunden:1"_s));
    reAufraeumen();
    speichernUndWarten();
    EXPECT_EQ(e.hinweis(), u"Rechnung (Entwurf) aktualisiert"_s);
    EXPECT_EQ(rechnungen.liste().first().positionen.size(), 3);
    EXPECT_EQ(rechnungen.liste().size(), 1);
    fenstereingabe::blaettereUndKlicke(seite->findChild<QCheckBox *>(u"regie_stunden:1"_s));
    reAufraeumen();
    speichernUndWarten();
    EXPECT_EQ(rechnungen.liste().first().positionen.size(), 4);

    // Issued, the invoice is shown and no longer rewritten; a new order of the project is
    // offered no record the first invoice billed.
    cloudtest::warte(rechnungen.ausstellen(r.id));
    reAufraeumen();
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"editorSpeichern"_s)->isVisibleTo(seite));
    const AuftragModel nachtrag = e.auftrag(u"Nachtrag"_s, 5000, 1);
    seite = e.oeffne(u"/auftrag/"_s + nachtrag.id + u"/rechnung"_s);
    EXPECT_FALSE(seite->findChild<QCheckBox *>(u"regie_stunden:1"_s));
    EXPECT_FALSE(seite->findChild<QCheckBox *>(u"regie_material:1"_s));
    fenstereingabe::blaettereUndKlicke(seite->findChild<QCheckBox *>(u"editorInklAbgerechnet"_s));
    reAufraeumen();
    EXPECT_TRUE(seite->findChild<QCheckBox *>(u"regie_stunden:1"_s));

    // cancelled, the first invoice bills nothing any more
    cloudtest::warte(rechnungen.stornieren(r.id, u"Falscher Kunde"_s));
    seite = e.oeffne(u"/auftrag/"_s + nachtrag.id + u"/rechnung"_s);
    EXPECT_TRUE(seite->findChild<QCheckBox *>(u"regie_stunden:1"_s));
    EXPECT_TRUE(seite->findChild<QCheckBox *>(u"regie_material:1"_s));
}

// Opened again on its draft, the editor starts from what the draft bills: the surcharge ticked,
// the material at the price typed before, the travel. Saved without a change, it brings the
// draft up to date from the order and keeps the rest, a line of the user's own too, with the
// surcharge reckoned over the lines as they now stand.
TEST(RechnungsEditor, ErneutGeoeffnetBehaeltDerEntwurfWasErAbrechnet)
{
    reUmgebung e;
    cloudtest::warte(e.u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return e.u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::bearbeiten)
            && e.u.kontext->konto().nutzerprofil().profil().has_value();
    }));
    NutzerprofilNotifier &profil = e.u.kontext->konto().nutzerprofil();
    zuschlaege::speichern(profil,
                          {{u"z1"_s, u"Nachtarbeit"_s, 10, zuschlaege::Basis::gesamtsumme, true}});
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return zuschlaege::liste(profil).size() == 1; }));
    e.projekt();
    e.regie.eintraege = {
        {u"stunden:1"_s, true, u"Montage"_s, u"4 h à 65 €"_s, 4, 65, true, {u"s1"_s}},
        {u"material:1"_s, false, u"Kabel NYM"_s, u"3 Stk"_s, 3, 0, true, {u"m1"_s}}};
    AuftragModel auftrag = e.auftrag(u"Lichtband"_s, 10000, 2);

    QWidget *seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QCheckBox *>(u"zuschlag_z1"_s) != nullptr; }));
    fensterdruck::ersetze(seite->findChild<QLineEdit *>(u"preis_material:1"_s), u"12,5"_s);
    fenstereingabe::blaettereUndKlicke(seite->findChild<QCheckBox *>(u"zuschlag_z1"_s));
    fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    RechnungListeNotifier &rechnungen = e.u.kontext->rechnungen().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return rechnungen.liste().size() == 1; }));
    RechnungModel entwurf = rechnungen.liste().first();
    ASSERT_EQ(entwurf.positionen.size(), 4);
    const double skonto = entwurf.skontoProzent;

    // what the draft gained elsewhere: the travel and a line of the user's own
    RechnungPosition anfahrt;
    anfahrt.id = u"anfahrt-1"_s;
    anfahrt.typ = RechnungPositionsTyp::anfahrt;
    anfahrt.bezeichnung = u"Anfahrt"_s;
    anfahrt.beschreibung = u"12 km"_s;
    anfahrt.menge = 12;
    anfahrt.einheit = u"km"_s;
    anfahrt.gesamtInCent = 2400;
    entwurf.positionen << anfahrt << RechnungPosition::neu(u"Entsorgung"_s, 1, u"pauschal"_s, 3500);
    (void)cloudtest::warte(rechnungen.speichern(entwurf));
    auftrag.positionen[0].menge = 3;
    (void)cloudtest::warte(e.u.kontext->auftraege().liste().auftragSpeichern(auftrag));

    seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    reAufraeumen();
    auto *zuschlag = seite->findChild<QCheckBox *>(u"zuschlag_z1"_s);
    ASSERT_TRUE(zuschlag);
    EXPECT_TRUE(zuschlag->isChecked());
    EXPECT_EQ(seite->findChild<QLineEdit *>(u"preis_material:1"_s)->text(), u"12,50"_s);
    EXPECT_TRUE(reText(seite, u"editorAnfahrtBetrag"_s).startsWith(u"24,00"_s))
        << reText(seite, u"editorAnfahrtBetrag"_s).toStdString();
    fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return e.hinweis() == u"Rechnung (Entwurf) aktualisiert"_s;
    })) << e.hinweis().toStdString();
    const RechnungModel r = *rechnungen.rechnung(entwurf.id);
    QStringList zeilen;
    for (const RechnungPosition &p : r.positionen)
        zeilen << p.bezeichnung + u' ' + QString::number(p.gesamtInCent);
    // 300 € + 260 € + 37,50 €, and 10 % of that; the travel is no base of it
    EXPECT_EQ(zeilen,
              (QStringList {u"Lichtband 30000"_s,
                            u"Montage 26000"_s,
                            u"Kabel NYM 3750"_s,
                            u"Nachtarbeit 5975"_s,
                            u"Anfahrt 2400"_s,
                            u"Entsorgung 3500"_s}));
    EXPECT_EQ(r.positionen[4].id, u"anfahrt-1"_s);
    EXPECT_DOUBLE_EQ(r.skontoProzent, skonto);
    EXPECT_EQ(rechnungsbetrag::netto(r), 30000 + 26000 + 3750 + 2400 + 5975 + 3500);
}

// Construction work is taxed by reverse charge only for a customer that builds itself: the
// header and the sums say so, and the saved draft carries the flag; for a private customer the
// same order is taxed as usual and carries the retention note.
TEST(RechnungsEditor, ReverseChargeNachDemKunden)
{
    for (const bool baufirma : {true, false}) {
        SCOPED_TRACE(baufirma ? "Baufirma" : "Privatkunde");
        reUmgebung e;
        cloudtest::registriereMitRechten(*e.u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
        e.projekt();
        KundeModel k = KundeModel::neu(baufirma ? u"K-1"_s : u"K-2"_s,
                                       baufirma ? u"Rohbau Meier GmbH"_s : u"Eva Berg"_s,
                                       e.u.kontext->uhr().jetzt());
        k.bauleistungsEmpfaenger = baufirma;
        k.bpKategorie = baufirma ? BpKategorie::organisation : BpKategorie::person;
        cloudtest::warte(e.u.kontext->kunden().liste().kundeHinzufuegen(k));
        AuftragModel a;
        a.id = ids::uuid();
        a.projektId = u"p1"_s;
        a.kundeId = k.id;
        a.kundenname = k.firma;
        a.bestelltyp = AuftragBestelltyp::bauleistung;
        a.status = AuftragStatus::bestaetigt;
        a.erstelltAm = e.u.kontext->uhr().jetzt();
        AuftragPosition p;
        p.id = u"Verteiler"_s;
        p.bezeichnung = u"Verteiler"_s;
        p.menge = 1;
        p.vkProEinheitInCent = 100000;
        a.positionen = {p};
        cloudtest::warte(e.u.kontext->auftraege().liste().auftragSpeichern(a));

        QWidget *seite = e.oeffne(u"/auftrag/"_s + a.id + u"/rechnung"_s);
        EXPECT_EQ(reText(seite, u"editorKonditionen"_s).contains(u"§13b RC"_s), baufirma)
            << reText(seite, u"editorKonditionen"_s).toStdString();
        const QString summen = reText(seite, u"editorSummen"_s);
        EXPECT_EQ(summen.contains(u"Steuerschuld §13b"_s), baufirma) << summen.toStdString();
        EXPECT_EQ(summen.contains(u"MwSt 19 %: 190,00 €"_s), !baufirma) << summen.toStdString();
    }
}

// The travel card: a site without coordinates is said as such; with them the way from the
// company's address (looked up) is estimated from the straight line, priced by the profile's
// tariff, added to the sums and saved as the invoice's travel line.
TEST(RechnungsEditor, AnfahrtVomFirmenstandort)
{
    reUmgebung e;
    cloudtest::warte(e.u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    NutzerprofilNotifier &profil = e.u.kontext->konto().nutzerprofil();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return e.u.kontext->firma().rechte().darf(Modul::rechnungen, Recht::anlegen)
            && profil.profil().has_value();
    }));
    NutzerprofilModel p = *profil.profil();
    p.strasse = u"Lichtweg 3"_s;
    p.plz = u"80331"_s;
    p.ort = u"München"_s;
    p.kmPauschale = 0.8;
    p.anfahrtFreikilometer = 10;
    p.anfahrtMindestpauschale = 10;
    p.anfahrtHinUndZurueck = true;
    profil.speichern(p);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return profil.profil() && profil.profil()->strasse == u"Lichtweg 3"_s; }));
    e.projekt();
    e.auftrag(u"Lichtband"_s, 10000, 2);
    QWidget *seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    ASSERT_TRUE(seite->findChild<QWidget *>(u"editorStatus"_s)->isVisibleTo(seite));
    auto *knopf = seite->findChild<QPushButton *>(u"editorAnfahrtBerechnen"_s);
    EXPECT_TRUE(reText(seite, u"editorAnfahrt"_s).startsWith(u"Noch nicht berechnet."_s));
    fenstereingabe::blaettereUndKlicke(knopf);
    EXPECT_EQ(reText(seite, u"editorAnfahrtMeldung"_s),
              u"Projekt hat keine GPS-Koordinaten. Bitte in Projektanlage hinterlegen."_s);
    EXPECT_TRUE(e.standort.gefragt.isEmpty());

    // 0.1° of latitude north of the office: 11.12 km straight, 15.6 km driven each way,
    // 2 × 15.567 km − 10 free km = 21.134 km at 0,80 € → 16,91 €
    ProjektModel mitOrt = e.u.kontext->projekte().liste().liste().first();
    mitOrt.breitengrad = 48.237154;
    mitOrt.laengengrad = 11.576124;
    cloudtest::warte(e.u.kontext->projekte().liste().projektAktualisieren(mitOrt));
    e.standort.antwort = anfahrt::Ort {48.137154, 11.576124};
    fenstereingabe::blaettereUndKlicke(knopf);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return reText(seite, u"editorAnfahrt"_s).contains(u"km ×"_s); }));
    EXPECT_EQ(e.standort.gefragt, (QStringList {u"Lichtweg 3, 80331 München"_s}));
    EXPECT_TRUE(reText(seite, u"editorAnfahrt"_s).contains(u"15,6 km × 2 = 31,1 km"_s))
        << reText(seite, u"editorAnfahrt"_s).toStdString();
    EXPECT_TRUE(
        reText(seite, u"editorAnfahrt"_s).contains(u"Luftlinie geschätzt: 15,6 km einfach"_s));
    EXPECT_EQ(reText(seite, u"editorAnfahrtBetrag"_s), u"16,91 €"_s);
    EXPECT_EQ(knopf->text(), u"Neu berechnen"_s);
    EXPECT_FALSE(seite->findChild<QLabel *>(u"editorAnfahrtMeldung"_s)->isVisibleTo(seite));
    EXPECT_TRUE(reText(seite, u"editorSummen"_s).contains(u"216,91 €"_s))
        << reText(seite, u"editorSummen"_s).toStdString();
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            e.u.foto(dunkel ? u"rechnungseditor-anfahrt-dunkel"_s
                            : u"rechnungseditor-anfahrt-hell"_s);
        }
    testthema::anwenden();

    fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    RechnungListeNotifier &rechnungen = e.u.kontext->rechnungen().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return rechnungen.liste().size() == 1; }));
    const RechnungModel r = rechnungen.liste().first();
    ASSERT_EQ(r.positionen.size(), 2);
    EXPECT_EQ(r.positionen[1].typ, RechnungPositionsTyp::anfahrt);
    EXPECT_EQ(r.positionen[1].bezeichnung, u"Anfahrt"_s);
    EXPECT_EQ(r.positionen[1].einheit, u"km"_s);
    EXPECT_EQ(r.positionen[1].gesamtInCent, 1691);
    EXPECT_EQ(r.positionen[1].beschreibung, u"Luftlinie geschätzt: 15,6 km einfach"_s);

    // an address the search does not know is said, the travel found before stays
    e.standort.antwort.reset();
    p.strasse = u"Irgendwo 1"_s;
    profil.speichern(p);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return profil.profil() && profil.profil()->strasse == u"Irgendwo 1"_s; }));
    fenstereingabe::blaettereUndKlicke(knopf);
    QApplication::processEvents();
    EXPECT_TRUE(reText(seite, u"editorAnfahrtMeldung"_s)
                    .startsWith(u"Firmenadresse nicht gefunden: Irgendwo 1, 80331 München"_s));
    EXPECT_FALSE(seite->findChild<QLabel *>(u"editorAnfahrtMeldung"_s)->isVisibleTo(seite));
    EXPECT_EQ(reText(seite, u"editorAnfahrtBetrag"_s), u"16,91 €"_s);
}

// Delivery notes are linked once the invoice is stored: the picker offers every note not yet
// on this invoice, newest first, warns of one on another invoice, and a linked note can be
// unlinked at once.
TEST(RechnungsEditor, LieferscheineVerknuepfen)
{
    reUmgebung e;
    cloudtest::registriereMitRechten(*e.u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    e.lieferscheine.notizen = {
        {u"L1"_s, u"LS-2026-0001"_s, u"Huber GmbH"_s, {}, QDate(2026, 3, 1), 3},
        {u"L2"_s, u"LS-2026-0002"_s, u"Maier KG"_s, u"fremd"_s, QDate(2026, 3, 5), 1}};
    e.projekt();
    e.auftrag(u"Lichtband"_s, 10000, 2);
    QWidget *seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    auto *verknuepfen = seite->findChild<QPushButton *>(u"editorLieferscheinVerknuepfen"_s);
    const auto kartenText = [&] {
        QStringList t;
        for (auto *l :
             seite->findChild<QWidget *>(u"editorLieferscheine"_s)->findChildren<QLabel *>())
            t << l->text();
        return t.join(u'|');
    };
    EXPECT_TRUE(kartenText().contains(u"erst nach dem ersten Speichern"_s));
    EXPECT_FALSE(verknuepfen->isVisibleTo(seite));

    fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    RechnungListeNotifier &rechnungen = e.u.kontext->rechnungen().liste();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return rechnungen.liste().size() == 1; }));
    reAufraeumen();
    const QString rechnungId = rechnungen.liste().first().id;
    EXPECT_TRUE(kartenText().contains(u"Noch keine Lieferscheine verknüpft."_s))
        << kartenText().toStdString();
    ASSERT_TRUE(verknuepfen->isVisibleTo(seite));

    QStringList angeboten;
    e.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->hide();
    fenstereingabe::nachDruck([&] {
        auto *dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        for (auto *z : dialog->findChildren<ListenZeile *>())
            angeboten << z->titel();
        QStringList unter;
        for (auto *l :
             dialog->findChild<ListenZeile *>(u"lieferscheinWahl_L2"_s)->findChildren<QLabel *>())
            if (l->text().contains(u"Pos."_s))
                unter << l->text();
        EXPECT_EQ(unter, QStringList {u"⚠ aktuell andere Rechnung · 1 Pos."_s});
        if (qEnvironmentVariableIsSet("QV_BILDSCHIRMFOTOS"))
            for (const bool dunkel : {false, true}) {
                AppDesign::anwenden(*qApp,
                                    dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
                QApplication::processEvents();
                dialog->grab().save(qEnvironmentVariable("QV_BILDSCHIRMFOTOS")
                                    + (dunkel ? u"/lieferschein-verknuepfen-dunkel.png"_s
                                              : u"/lieferschein-verknuepfen-hell.png"_s));
            }
        testthema::anwenden();
        emit dialog->findChild<ListenZeile *>(u"lieferscheinWahl_L1"_s)->geklickt();
    });
    fenstereingabe::blaettereUndKlicke(verknuepfen);
    EXPECT_EQ(angeboten,
              (QStringList {u"LS-2026-0002 — Maier KG"_s, u"LS-2026-0001 — Huber GmbH"_s}));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return e.hinweis() == u"Lieferschein LS-2026-0001 mit Rechnung (Entwurf) verknüpft."_s;
    })) << e.hinweis().toStdString();
    EXPECT_EQ(e.lieferscheine.notizen[0].rechnungId, rechnungId);
    reAufraeumen();
    EXPECT_TRUE(kartenText().contains(u"LS-2026-0001 — Huber GmbH"_s))
        << kartenText().toStdString();
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            e.u.foto(dunkel ? u"rechnungseditor-lieferscheine-dunkel"_s
                            : u"rechnungseditor-lieferscheine-hell"_s);
        }
    testthema::anwenden();

    // the other invoice's note moves here; then nothing is left to offer
    e.lieferscheine.rechnungSetzen(u"L2"_s, rechnungId);
    e.u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->hide();
    fenstereingabe::blaettereUndKlicke(verknuepfen);
    EXPECT_EQ(e.hinweis(), u"Keine weiteren Lieferscheine verfügbar."_s);

    // the card rows were built anew; the old buttons go with the deferred deletes
    reAufraeumen();
    fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"lieferscheinLoesen_L1"_s));
    QApplication::processEvents();
    reAufraeumen();
    EXPECT_TRUE(e.lieferscheine.notizen[0].rechnungId.isEmpty());
    EXPECT_FALSE(kartenText().contains(u"LS-2026-0001"_s));
    EXPECT_TRUE(kartenText().contains(u"LS-2026-0002 — Maier KG"_s));
}

// The hours a fitter clocked and the material logged on site reach the editor from the
// company's cloud copies; a record another invoice billed is not offered, and the save marks
// what it billed on those copies.
TEST(RechnungsEditor, StempelUndMaterialDerFirma)
{
    reUmgebung e(true);
    AppKontext &k = *e.u.kontext;
    cloudtest::warte(k.anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
    const cloudtest::Firma firma =
        cloudtest::firmaAnlegen(k.funktionen(), "Lichtbau", "handwerksbetrieb");
    // as at the next sign-in: the owner's profile learns the company's key
    k.konto().mitgliedschaft().mitgliedschaftAbgleichen(u"anna@licht.de"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return k.konto().firmenSchluessel() == firma.lizenzSchluessel
            && k.firma().rechte().darf(Modul::rechnungen, Recht::anlegen);
    }));
    const QString basis = u"firmenLizenzen/"_s + firma.lizenzSchluessel + u'/';
    const auto stempel = [&](const QString &id, const QString &ende, const QString &marke) {
        CloudMap d {{u"id"_s, id},
                    {u"monteurUid"_s, u"max"_s},
                    {u"projektId"_s, u"p1"_s},
                    {u"projektName"_s, u"Halle Nord"_s},
                    {u"start"_s, u"2026-03-02T07:00:00"_s},
                    {u"ende"_s, ende},
                    {u"stundensatzArtikelNummer"_s, u"STD-GES"_s},
                    {u"stundensatzVk"_s, 62.5},
                    {u"qualifikation"_s, u"geselle"_s}};
        if (!marke.isEmpty())
            d.insert(sammlungen::abgerechnetInRechnungId, marke);
        cloudtest::warte(k.dokumente().setze(
            basis + sammlungen::stempelzeiten + u'/' + id, d, Schreibart::ersetzen));
    };
    stempel(u"s1"_s, u"2026-03-02T10:30:00"_s, {});
    stempel(u"s2"_s, u"2026-03-02T08:00:00"_s, u"alte-rechnung"_s);
    stempel(u"s3"_s, u"2026-03-02T08:30:00"_s, {});
    cloudtest::warte(k.dokumente().setze(basis + sammlungen::materialNachtraege + u"/m1"_s,
                                         {{u"id"_s, u"m1"_s},
                                          {u"projektId"_s, u"p1"_s},
                                          {u"bezeichnung"_s, u"Abzweigdose"_s},
                                          {u"menge"_s, 6},
                                          {u"einheit"_s, u"Stk"_s}},
                                         Schreibart::ersetzen));
    e.projekt();
    e.auftrag(u"Unterverteilung"_s, 50000, 1);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return k.auftraege().liste().fuerProjekt(u"p1"_s).size() == 1; }));

    QWidget *seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return seite->findChild<QCheckBox *>(u"regie_material:m1"_s) != nullptr; }));
    reAufraeumen();
    // 3.5 h and 1.5 h; the 1 h another invoice billed is left out
    auto *stunden = seite->findChild<QCheckBox *>(u"regie_stunden:STD-GES"_s);
    ASSERT_TRUE(stunden);
    EXPECT_EQ(stunden->text(), u"Geselle\n5 h × 62,50 € = 312,50 €"_s);
    EXPECT_EQ(seite->findChild<QCheckBox *>(u"regie_material:m1"_s)->text(),
              u"Abzweigdose\n6 Stk × 0,00 € = 0,00 €"_s);
    // the order's 500,00 € and the hours
    EXPECT_TRUE(reText(seite, u"editorSummen"_s).contains(u"812,50 €"_s))
        << reText(seite, u"editorSummen"_s).toStdString();
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            e.u.foto(dunkel ? u"rechnungseditor-regie-dunkel"_s : u"rechnungseditor-regie-hell"_s);
        }
    testthema::anwenden();

    fenstereingabe::blaettereUndKlicke(seite->findChild<QPushButton *>(u"editorSpeichern"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !e.hinweis().isEmpty(); }));
    ASSERT_EQ(k.rechnungen().liste().liste().size(), 1);
    const QString rechnungId = k.rechnungen().liste().liste().first().id;
    const auto vermerk = [&](const QString &pfad) {
        return cloudtest::warte(k.dokumente().lies(basis + pfad))
            .daten.value(sammlungen::abgerechnetInRechnungId)
            .textOder();
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return vermerk(sammlungen::materialNachtraege + u"/m1"_s) == rechnungId; }));
    EXPECT_EQ(vermerk(sammlungen::stempelzeiten + u"/s1"_s), rechnungId);
    EXPECT_EQ(vermerk(sammlungen::stempelzeiten + u"/s3"_s), rechnungId);
    EXPECT_EQ(vermerk(sammlungen::stempelzeiten + u"/s2"_s), u"alte-rechnung"_s);

    // opened again, the invoice's own records are still offered, read anew from the cloud
    seite = e.oeffne(u"/projekt/p1/rechnung"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return seite->findChild<QCheckBox *>(u"regie_stunden:STD-GES"_s) != nullptr
            && !k.rechnungen().regie().laedt();
    }));
    EXPECT_TRUE(seite->findChild<QCheckBox *>(u"regie_material:m1"_s));
}

} // namespace rechnungseditortest
