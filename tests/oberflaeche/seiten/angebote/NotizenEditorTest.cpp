#include "oberflaeche/seiten/belege/NotizenEditor.h"

#include "../../Bildschirmfotos.h"
#include "../../FensterBlaettern.h"
#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "hilfen/TestHilfen.h"
#include "logik/pdf/Absender.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/NeuesKonto.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace notizeneditortest {

using namespace Qt::StringLiterals;

namespace {

void neAufraeumen()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The hint follows the first tag in print order; no tag asks for one.
TEST(NotizenEditor, HinweisNachTags)
{
    using Z = BelegNotizZielgruppe;
    const struct
    {
        BelegNotizTags tags;
        QString hinweis;
    } faelle[] = {
        {{}, u"Notiz-Text eingeben — bitte oben Tags wählen wo der Text gedruckt werden soll …"_s},
        {{Z::intern, Z::kundeRechnung}, u"Text auf der Rechnung"_s},
        {{Z::intern}, u"Bearbeitungs-Status, Retoure-Verlauf, Anrufnotiz …"_s},
        {{Z::intern, Z::lieferantBestellung},
         u"Text an Lieferant (Bestell-PDF / UGL) — z.B. „Bestellung nach Angebot AG-XXX\""_s},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(notizeneditor::hinweis(f.tags), f.hinweis);
    EXPECT_EQ(notizeneditor::tagText({Z::kundeAngebot, Z::kundeRechnung}), u"Angebot, Rechnung"_s);
}

// A header note added on the quote page carries the quote's tag, a second tag ticked in its
// menu, its text is stored with every keystroke; removing it hands a shorter list on.
TEST(NotizenEditor, KopfNotizenDesAngebots)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    angebotseiten::registriereSeiten(*u.router,
                                     {angebote,
                                      u.kontext->firma().rechte(),
                                      u.kontext->uhr(),
                                      nullptr,
                                      [] { return pdf::Absender {}; },
                                      {}});
    AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    a.kundenname = u"Huber GmbH"_s;
    a = cloudtest::warte(angebote.angebotSpeichern(a));
    u.router->gehe(u"/angebot/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1280, 900);
    auto *editor = seite->findChild<NotizenEditor *>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->aufgeklappt());
    EXPECT_EQ(seite->findChild<QLabel *>(u"notizenKopf"_s)->text(), u"Kopf-Notizen"_s);

    QList<QList<BelegNotiz>> gemeldet;
    QObject::connect(
        editor, &NotizenEditor::geaendert, [&](const QList<BelegNotiz> &n) { gemeldet << n; });
    fensterdruck::druecke(editor->findChild<QPushButton *>(u"notizHinzufuegen"_s));
    neAufraeumen();
    EXPECT_TRUE(editor->aufgeklappt());
    EXPECT_EQ(seite->findChild<QLabel *>(u"notizenKopf"_s)->text(), u"Kopf-Notizen  (1)"_s);
    ASSERT_EQ(gemeldet.size(), 1);
    EXPECT_EQ(gemeldet[0][0].tags, BelegNotizTags {BelegNotizZielgruppe::kundeAngebot});

    auto *tags = editor->findChild<QToolButton *>(u"notizTags"_s);
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->text(), u"Gedruckt auf: Angebot"_s);
    // the entry rebuilds the rows, so the menu that ran it goes while its press still unwinds
    fensterdruck::menueEintragDruecken(
        tags->menu(), [](const QAction *a) { return a->objectName() == u"tag_kundeRechnung"_s; });
    neAufraeumen();
    EXPECT_EQ(
        editor->notizen()[0].tags,
        (BelegNotizTags {BelegNotizZielgruppe::kundeAngebot, BelegNotizZielgruppe::kundeRechnung}));
    auto *text = editor->findChild<QPlainTextEdit *>(u"notizText"_s);
    EXPECT_EQ(text->placeholderText(), u"Text auf dem Angebot an den Kunden"_s);
    const qsizetype vorher = gemeldet.size();
    fensterdruck::tippe(text, u"Lieferung nur werktags"_s);
    EXPECT_EQ(gemeldet.size(), vorher + 22) << "one report per key";
    EXPECT_EQ(gemeldet.last()[0].text, u"Lieferung nur werktags"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !angebote.speichertNoch(a.id) && angebote.angebot(a.id)->kopfNotizen.size() == 1
            && angebote.angebot(a.id)->kopfNotizen[0].text == u"Lieferung nur werktags"_s;
    }));
    if (bildschirmfotos::gewuenscht())
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            seite->findChild<QScrollArea *>()->ensureWidgetVisible(editor);
            u.foto(dunkel ? u"angebot-notizen-dunkel"_s : u"angebot-notizen-hell"_s);
        }
    testthema::anwenden();

    fensterdruck::druecke(editor->findChild<QPushButton *>(u"notizEntfernen"_s));
    neAufraeumen();
    EXPECT_TRUE(editor->notizen().isEmpty());
    EXPECT_EQ(seite->findChild<QLabel *>(u"notizenKopf"_s)->text(), u"Kopf-Notizen"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !angebote.speichertNoch(a.id) && angebote.angebot(a.id)->kopfNotizen.isEmpty();
    }));
}

// The quote page takes a project's bill of materials after asking to replace its lines: the
// chosen project's luminaires become lines, its customer fills the empty customer fields.
TEST(AngebotProjektImport, StuecklisteWirdZuPositionen)
{
    SeitenUmgebung u;
    cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lumo"_s;
    panel.modellName = u"Panel 600"_s;
    AngebotSeitenDienste d {angebote,
                            u.kontext->firma().rechte(),
                            u.kontext->uhr(),
                            nullptr,
                            [] { return pdf::Absender {}; },
                            {}};
    d.projekte = &u.kontext->projekte().liste();
    d.katalog = [panel] { return QList<LeuchteModel> {panel}; };
    angebotseiten::registriereSeiten(*u.router, d);
    LeuchtenInstanz l;
    l.leuchtenId = u"panel"_s;
    RaumModel raum;
    raum.leuchten = {l, l, l};
    EtageModel e;
    e.raeume = {raum};
    GebaeudeModel b;
    b.etagen = {e};
    GrundstueckModel g;
    g.gebaeude = {b};
    ProjektModel p;
    p.id = u"p1"_s;
    p.name = u"Halle Nord"_s;
    p.kundenname = u"Huber GmbH"_s;
    p.ort = u"Bonn"_s;
    p.grundstuecke = {g};
    cloudtest::warte(u.kontext->projekte().liste().projektHinzufuegen(p));

    AngebotModel a = AngebotModel::entwurf(false, false, u.kontext->uhr().jetzt());
    a.positionen = {AngebotPosition::neu(u"Alt"_s, AngebotKategorie::sonstiges, 1)};
    a = cloudtest::warte(angebote.angebotSpeichern(a));
    u.router->gehe(u"/angebot/"_s + a.id);
    QWidget *seite = u.router->aktuelleSeite();
    u.zeige(seite, 1280, 900);
    auto *knopf = seite->findChild<QPushButton *>(u"angebotProjektImport"_s);
    ASSERT_TRUE(knopf && knopf->isVisibleTo(seite));
    // each dialog runs its own loop; its steps run inside that loop once it is up
    fenstereingabe::wennModal([&](QWidget *modal) {
        auto *frage = qobject_cast<QMessageBox *>(modal);
        ASSERT_TRUE(frage);
        EXPECT_EQ(frage->windowTitle(), u"Positionen ersetzen?"_s);
        fenstereingabe::wennModal([&](QWidget *wahl) {
            ASSERT_EQ(wahl->objectName(), u"projektWahl"_s);
            auto *liste = wahl->findChild<QListWidget *>(u"projektListe"_s);
            auto *suche = wahl->findChild<QLineEdit *>(u"projektSuche"_s);
            ASSERT_TRUE(liste && suche);
            ASSERT_EQ(liste->count(), 1);
            EXPECT_EQ(liste->item(0)->text(), u"Halle Nord · Huber GmbH · 1 Räume"_s);
            fensterdruck::tippe(suche, u"gibts nicht"_s);
            EXPECT_EQ(liste->count(), 0);
            fensterdruck::leere(suche);
            fensterdruck::tippe(suche, u"huber"_s);
            ASSERT_EQ(liste->count(), 1);
            fensterdruck::druecke(wahl->findChild<QPushButton *>(u"dialogPrimaer"_s));
        });
        fensterdruck::druecke(fensterdruck::knopfMitText(frage, u"Ja, überschreiben"_s));
    });
    fensterdruck::druecke(knopf);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
        return !angebote.speichertNoch(a.id) && angebote.angebot(a.id)->projektId == u"p1"_s;
    }));
    const AngebotModel neu = *angebote.angebot(a.id);
    EXPECT_EQ(neu.kundenname, u"Huber GmbH"_s);
    // the name is the quote's own field, not the address's first line
    EXPECT_EQ(neu.kundenAdresse, u"Bonn"_s);
    ASSERT_GE(neu.positionen.size(), 2);
    EXPECT_EQ(neu.positionen[0].bezeichnung, u"Leuchten"_s);
    EXPECT_EQ(neu.positionen[1].bezeichnung, u"Lumo Panel 600"_s);
    EXPECT_EQ(neu.positionen[1].menge, 3);
    for (const AngebotPosition &z : neu.positionen)
        EXPECT_NE(z.bezeichnung, u"Alt"_s);
    EXPECT_EQ(u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s)->text(),
              u"✓ 3 Positionen aus „Halle Nord\" übernommen — 0 automatisch verknüpft"_s)
        << "the luminaires and the two cables of their room; no own articles to link";
}

} // namespace notizeneditortest
