// Every page the main window registers, reached through the router as a signed-in planner
// reaches it, in both themes, as narrow as a phone-sized window, at a usual width and on a large
// desktop: the window takes the width given, no horizontal scroll bar, nothing clipped,
// nothing laid over another text, no "&" turned into an underlined letter. With
// QV_BILDSCHIRMFOTOS set, a picture of each lands in that folder.

#include "FensterDruck.h"
#include "FensterEingabe.h"
#include "GestaltPruefung.h"
#include "hilfen/TestHilfen.h"
#include "kern/Log.h"
#include "logik/kunden/Besprechungen.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/StillerOeffner.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/router/Router.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/navigation/Routen.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace alleseitentest {

using namespace Qt::StringLiterals;
using namespace gestalt;

namespace {

struct Breite
{
    int breite;
    int hoehe;
};
constexpr Breite breiten[] = {{480, 800}, {1000, 700}, {1400, 900}};

// The innermost parts of a scroll area's body that need more width than the area shows: where
// to look when it scrolls sideways.
QStringList zuBreit(QScrollArea *flaeche)
{
    const int breite = flaeche->viewport()->width();
    const auto breiter = [breite](QWidget *w) {
        return w->isVisible() && w->minimumSizeHint().width() > breite;
    };
    QStringList namen;
    for (QWidget *w : flaeche->widget()->findChildren<QWidget *>()) {
        if (!breiter(w))
            continue;
        const auto kinder = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::none_of(kinder.cbegin(), kinder.cend(), breiter))
            namen << u"%1 (%2, %3 px)"_s.arg(w->objectName(),
                                             QString::fromLatin1(w->metaObject()->className()),
                                             QString::number(w->minimumSizeHint().width()));
    }
    return namen;
}

// Scroll areas of the page that scroll sideways: the page is wider than its window. Strips made
// to scroll sideways (a row of filter chips, never scrolled up and down) are meant so.
QStringList seitwaerts(QWidget *seite)
{
    QStringList befunde;
    for (QScrollArea *f : seite->findChildren<QScrollArea *>())
        if (f->isVisibleTo(seite) && f->horizontalScrollBar()->isVisible()
            && f->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            befunde << u"seitwärts rollbar: "_s + f->objectName() + u" in "_s
                    + QString::fromLatin1(f->parentWidget()->metaObject()->className())
                    + u", zu breit: "_s + zuBreit(f).join(u", "_s);
    return befunde;
}

// The main window of a planner who signed up and finished the onboarding, with a customer and
// a project, so that pages with an id show a record.
struct AngemeldetesFenster
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    StillerOeffner oeffner;
    std::unique_ptr<HauptFenster> fenster;
    QString projektId;
    QString kundeId;

    AngemeldetesFenster()
    {
        kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        cloudtest::warteBis([&] { return !kontext->konto().nutzerprofil().laedt(); });
        fenster = std::make_unique<HauptFenster>(*kontext, &oeffner);
        fenster->resize(1280, 800);
        fenster->show();
        warteAuf(u"/login"_s);
        klicke(u"loginMitEmail"_s);
        klicke(u"loginModusWechseln"_s);
        tippe(u"loginEmail"_s, u"anna@licht.de"_s);
        tippe(u"loginPasswort"_s, u"geheim123"_s);
        klicke(u"loginAbsenden"_s);
        warteAuf(u"/onboarding"_s);
        tippe(u"onboardingFirma"_s, u"Licht & Raum GmbH"_s);
        tippe(u"onboardingName"_s, u"Anna Licht"_s);
        klicke(u"onboardingWeiter"_s);
        klicke(u"onboardingAbschliessen"_s);
        warteAuf(u"/"_s);

        const QDateTime jetzt = kontext->uhr().jetzt();
        KundeModel kunde = KundeModel::neu(u"K-1001"_s, u"Huber & Söhne Elektro GmbH"_s, jetzt);
        kunde.strasse = u"Lindenstraße 12"_s;
        kunde.plz = u"89073"_s;
        kunde.ort = u"Ulm"_s;
        kunde.ansprechpartner = {AnsprechpartnerModel::neu(
            u"Anna Berg"_s, u"anna.berg@huber-elektro.de"_s, u"0731 44 55 60"_s)};
        cloudtest::warte(kontext->kunden().liste().store().fuegeHinzu(kunde));
        kundeId = kunde.id;
        ProjektListeNotifier &liste = kontext->projekte().liste();
        cloudtest::warteBis([&] { return liste.listeGehalten(); });
        ProjektModel p = neuesProjekt(u"Bürohaus Lindenhof & Halle"_s, Zeitpunkt(jetzt));
        p.kundennummer = kunde.kundennummer;
        // one floor, so the canvas opens too
        GrundstueckModel g;
        g.id = u"g"_s;
        GebaeudeModel haus;
        haus.id = u"b"_s;
        haus.bezeichnung = u"Haus A"_s;
        EtageModel eg;
        eg.id = u"eg"_s;
        eg.bezeichnung = u"Erdgeschoss"_s;
        eg.deckenhoehe = 2.8;
        haus.etagen = {eg};
        g.gebaeude = {haus};
        p.grundstuecke = {g};
        projektId = p.id;
        (void)liste.internalZustandAktualisieren({p});
        cloudtest::warteBis([&] { return !liste.liste().isEmpty(); });
    }
    ~AngemeldetesFenster()
    {
        kontext->projekte().liste().schreibenAbwarten();
        fenster.reset();
    }

    [[nodiscard]] QString ort() const { return fenster->router().ort(); }
    void warteAuf(const QString &ziel)
    {
        cloudtest::warteBis(
            [&] { return ort() == ziel && !kontext->konto().nutzerprofil().laedt(); });
        QCoreApplication::processEvents();
    }
    template <typename T> T *finde(const QString &name)
    {
        auto *w = fenster->router().aktuelleSeite()->findChild<T *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    void tippe(const QString &feld, const QString &text)
    {
        fensterdruck::ersetze(finde<FormularTextfeld>(feld)->eingabe(), text);
    }
    void klicke(const QString &knopf) { fenstereingabe::klicke(finde<QPushButton>(knopf)); }

    // A location of the route with its parameters filled by the records made above.
    [[nodiscard]] QString ortVon(const QString &muster) const
    {
        QStringList teile = muster.split(u'/');
        for (QString &t : teile) {
            if (!t.startsWith(u':'))
                continue;
            // a parameter may carry the query behind it (`:id?etage=eg`): only the name is filled
            const qsizetype frage = t.indexOf(u'?');
            const QString name = t.left(frage);
            const QString anfrage = frage < 0 ? QString() : t.mid(frage);
            if ((name == u":id"_s || name == u":projektId"_s) && muster.startsWith(u"/projekt/"_s))
                t = projektId + anfrage;
            else if (name == u":id"_s && muster.startsWith(u"/kunden/"_s))
                t = kundeId + anfrage;
            else
                t = u"1"_s + anfrage;
        }
        return teile.join(u'/');
    }
};

// Every pattern the router matches with the page it shows, children under their parent; the
// project page once more with a floor, which opens the canvas.
QList<std::pair<QString, QString>> alleRouten(const QList<Route> &registriert)
{
    QList<std::pair<QString, QString>> routen {{u"/projekt/:id?etage=eg"_s, u"LeinwandSeite"_s}};
    std::function<void(const QList<Route> &, const QString &)> sammle =
        [&](const QList<Route> &tabelle, const QString &vorne) {
            for (const Route &r : tabelle) {
                const QString muster = vorne.isEmpty() ? r.muster : vorne + u'/' + r.muster;
                routen.append({muster, r.seite});
                sammle(r.kinder, muster);
            }
        };
    sammle(registriert, {});
    return routen;
}

// Pages fill in what their stores answer a few turns of the event loop after they are built;
// the layout is judged once that has settled. The pages the router replaced go first in each
// turn, as in the application's event loop, where they go before the window is drawn: turns
// taken from the test's own body never delete what was left for later, every earlier page would
// stay in the stack and cost each page switch after it, and a page deleted after the drawing has
// the whole window drawn once more.
void warteEinwenig()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

} // namespace

// One case per theme and width, so they run side by side, each signed in on a home of its own.
struct RoutenAnsicht
{
    bool dunkel;
    Breite breite;
};

class SeitenGestaltRouten : public ::testing::TestWithParam<RoutenAnsicht>
{};

TEST_P(SeitenGestaltRouten, JedeSeiteDerRouten)
{
    const bool dunkel = GetParam().dunkel;
    const Breite b = GetParam().breite;
    const logbuch::Mitschnitt still;
    AngemeldetesFenster f;
    Router &router = f.fenster->router();
    int geprueft = 0;
    f.kontext->konto().nutzerprofil().themeModeAendern(dunkel ? ThemeMode::dark : ThemeMode::light);
    warteEinwenig();
    ASSERT_EQ(f.fenster->dunkel(), dunkel);
    const QColor seitenFarbe = f.fenster->palette().color(QPalette::Window);
    for (const auto &[muster, klasse] : alleRouten(router.routen())) {
        if (!router.hatSeite(klasse) && klasse != u"LeinwandSeite"_s)
            continue;
        const QString ort = f.ortVon(muster);
        f.fenster->resize(b.breite, b.hoehe);
        router.gehe(ort);
        warteEinwenig();
        QWidget *seite = router.aktuelleSeite();
        const QString bezeichnung =
            u"%1_%2_%3"_s.arg(klasse, dunkel ? u"dunkel"_s : u"hell"_s, QString::number(b.breite));
        SCOPED_TRACE((bezeichnung + u" "_s + ort).toStdString());
        EXPECT_EQ(f.fenster->width(), b.breite) << "die Seite braucht mehr Breite";
        EXPECT_EQ(seitwaerts(seite), QStringList {});
        EXPECT_EQ(abgeschnitten(seite), QStringList {});
        EXPECT_EQ(ueberlappend(seite), QStringList {});
        EXPECT_EQ(kuerzel(seite), QStringList {});
        EXPECT_EQ(unlesbar(seite, seitenFarbe), QStringList {});
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
            QDir().mkpath(ordner);
            f.fenster->grab().save(QDir(ordner).filePath(u"route_"_s + bezeichnung + u".png"_s));
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 10);
}

INSTANTIATE_TEST_SUITE_P(SeitenGestalt,
                         SeitenGestaltRouten,
                         ::testing::Values(RoutenAnsicht {true, breiten[0]},
                                           RoutenAnsicht {true, breiten[1]},
                                           RoutenAnsicht {true, breiten[2]},
                                           RoutenAnsicht {false, breiten[0]},
                                           RoutenAnsicht {false, breiten[1]},
                                           RoutenAnsicht {false, breiten[2]}),
                         [](const ::testing::TestParamInfo<RoutenAnsicht> &info) {
                             return std::string(info.param.dunkel ? "dunkel_" : "hell_")
                                 + std::to_string(info.param.breite.breite);
                         });

// The customer page with its header open and every tab shown, in both themes at every width:
// contacts, delivery addresses, meetings and the timeline reflow rather than widen the page.
TEST_P(SeitenGestaltRouten, KundenseiteJederReiter)
{
    const bool dunkel = GetParam().dunkel;
    const Breite b = GetParam().breite;
    const logbuch::Mitschnitt still;
    AngemeldetesFenster f;
    f.kontext->konto().nutzerprofil().themeModeAendern(dunkel ? ThemeMode::dark : ThemeMode::light);
    warteEinwenig();
    KundenListeNotifier &kunden = f.kontext->kunden().liste();
    KundenLieferadresse l;
    l.id = u"l1"_s;
    l.bezeichnung = u"Baustelle Neubau Verwaltungsgebäude Nord"_s;
    l.strasse = u"Industriestraße 140"_s;
    l.plz = u"89079"_s;
    l.ort = u"Ulm-Donautal"_s;
    l.ansprechpartner = u"Polier Bernd Maier"_s;
    l.telefon = u"0731 123456789"_s;
    l.email = u"bauleitung.nord@huber-elektro.de"_s;
    l.hinweis = u"Tor 3, Mo–Fr 7–15 Uhr, Anlieferung nur nach Anmeldung"_s;
    l.istStandard = true;
    cloudtest::warte(kunden.lieferadresseHinzufuegen(f.kundeId, l));
    BesprechungsNotizenModel n = BesprechungsNotizenModel::neu(f.kontext->uhr().jetzt());
    n.titel = u"Angebotsgespräch Beleuchtung Halle 2 mit Bauherr und Planer"_s;
    n.sprecher = {{u"s1"_s, u"Anna Berg"_s}};
    n.segmente = {{u"g1"_s, 0, 4000, u"s1"_s, u"Wir brauchen 500 lx in der Halle."_s}};
    n.status = NotizenStatus::abgeschlossen;
    cloudtest::warte(kunden.besprechungsNotizHinzufuegen(f.kundeId, n.zuJson()));
    cloudtest::warte(kunden.kundeAktualisieren(
        f.kundeId, [](KundeModel &k) { k.webseite = u"https://www.huber-elektro.de"_s; }));
    f.fenster->resize(b.breite, b.hoehe);
    f.fenster->router().gehe(u"/kunden/"_s + f.kundeId);
    warteEinwenig();
    QWidget *seite = f.fenster->router().aktuelleSeite();
    auto *umschalten = seite->findChild<QWidget *>(u"kundeKopfUmschalten"_s);
    ASSERT_TRUE(umschalten);
    QWidget *fenster = umschalten->window();
    QTest::mouseClick(fenster->windowHandle(),
                      Qt::LeftButton,
                      {},
                      umschalten->mapTo(fenster, umschalten->rect().center()));
    warteEinwenig();
    ASSERT_TRUE(seite->findChild<QWidget *>(u"lieferadresse_l1"_s));
    const QColor seitenFarbe = f.fenster->palette().color(QPalette::Window);
    auto *reiter = seite->findChild<QTabWidget *>(u"kundeReiter"_s);
    ASSERT_TRUE(reiter);
    for (int i = 0; i < reiter->count(); ++i) {
        // the page may draw its body anew while it waits: the tabs are found each time
        const auto findeReiter = [&] {
            reiter = seite->findChild<QTabWidget *>(u"kundeReiter"_s);
            return reiter != nullptr;
        };
        ASSERT_TRUE(findeReiter());
        // the page scrolled to the tabs, as the user scrolls to reach and read them
        const auto zumReiter = [&reiter] {
            for (QWidget *w = reiter->parentWidget(); w; w = w->parentWidget())
                if (auto *rolle = qobject_cast<QScrollArea *>(w)) {
                    rolle->verticalScrollBar()->setValue(
                        reiter->mapTo(rolle->widget(), QPoint()).y());
                    break;
                }
        };
        zumReiter();
        warteEinwenig();
        ASSERT_TRUE(findeReiter());
        fensterdruck::drueckeReiter(reiter, i);
        warteEinwenig();
        ASSERT_TRUE(findeReiter());
        zumReiter();
        warteEinwenig();
        ASSERT_TRUE(findeReiter());
        const QString bezeichnung = u"kunde_%1_%2_%3"_s.arg(
            reiter->tabText(i), dunkel ? u"dunkel"_s : u"hell"_s, QString::number(b.breite));
        SCOPED_TRACE(bezeichnung.toStdString());
        EXPECT_EQ(f.fenster->width(), b.breite) << "die Seite braucht mehr Breite";
        EXPECT_EQ(seitwaerts(seite), QStringList {});
        EXPECT_EQ(abgeschnitten(seite), QStringList {});
        EXPECT_EQ(ueberlappend(seite), QStringList {});
        EXPECT_EQ(unlesbar(seite, seitenFarbe), QStringList {});
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
            QDir().mkpath(ordner);
            f.fenster->grab().save(QDir(ordner).filePath(bezeichnung + u".png"_s));
        }
    }
}

// The new-project form while the customer suggestions are open, at every width: the fields
// below move down, none is cut in half; "weissbrot" style spellings find the customer.
TEST(SeitenGestalt, ProjektAnlageMitOffenenKundenvorschlaegen)
{
    const logbuch::Mitschnitt still;
    AngemeldetesFenster f;
    for (const Breite b : breiten) {
        f.fenster->resize(b.breite, b.hoehe);
        f.fenster->router().gehe(u"/projekt-anlage"_s);
        warteEinwenig();
        QWidget *seite = f.fenster->router().aktuelleSeite();
        // FormularTextfeld has no meta-object of its own: its line edit is found instead.
        QLineEdit *suche = nullptr;
        for (QLineEdit *e : seite->findChildren<QLineEdit *>())
            if (e->placeholderText().startsWith(u"Firmenname oder Kundennummer"_s))
                suche = e;
        ASSERT_TRUE(suche);
        QHash<QLineEdit *, int> hoehen;
        for (QLineEdit *e : seite->findChildren<QLineEdit *>())
            hoehen.insert(e, e->height());
        suche->setFocus();
        QTest::keyClicks(suche, u"soehne"_s);
        warteEinwenig();
        auto *vorschlaege = seite->findChild<QWidget *>(u"kundenVorschlaege"_s);
        ASSERT_TRUE(vorschlaege);
        SCOPED_TRACE(b.breite);
        EXPECT_TRUE(vorschlaege->isVisibleTo(seite));
        EXPECT_EQ(abgeschnitten(seite), QStringList {});
        EXPECT_EQ(ueberlappend(seite), QStringList {});
        // no field is squeezed by the list
        for (QLineEdit *e : seite->findChildren<QLineEdit *>()) {
            if (e->isVisibleTo(seite)) {
                EXPECT_GE(e->height(), hoehen.value(e)) << e->placeholderText().toStdString();
            }
        }
        if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS"); !ordner.isEmpty()) {
            QDir().mkpath(ordner);
            f.fenster->grab().save(
                QDir(ordner).filePath(u"projekt_anlage_vorschlaege_%1.png"_s.arg(b.breite)));
        }
    }
}

// From the customer's projects tab to a stored project of that customer, as the main window
// wires it: a number with a blank and a slash survives the address unchanged.
TEST(KundenProjekte, NeuesProjektFuerDiesenKundenTraegtSeineNummer)
{
    const logbuch::Mitschnitt still;
    AngemeldetesFenster f;
    KundenListeNotifier &kunden = f.kontext->kunden().liste();
    cloudtest::warte(
        kunden.kundeAktualisieren(f.kundeId, [](KundeModel &k) { k.kundennummer = u"K 10/01"_s; }));
    f.fenster->router().gehe(u"/kunden/"_s + f.kundeId);
    warteEinwenig();
    QWidget *seite = f.fenster->router().aktuelleSeite();
    auto *reiter = seite->findChild<QTabWidget *>(u"kundeReiter"_s);
    ASSERT_TRUE(reiter);
    ASSERT_EQ(reiter->tabText(0), u"Projekte"_s);
    fensterdruck::drueckeReiter(reiter, 0);
    warteEinwenig();
    auto *neu =
        f.fenster->router().aktuelleSeite()->findChild<QPushButton *>(u"kundeNeuesProjekt"_s);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->text(), u"Neues Projekt für diesen Kunden"_s);
    fensterdruck::druecke(neu);
    cloudtest::warteBis([&] {
        return f.fenster->router().aktuelleSeite()->objectName() == u"projektAnlageSeite"_s;
    });
    warteEinwenig();
    QWidget *anlage = f.fenster->router().aktuelleSeite();
    auto *nummer = anlage->findChild<QLineEdit *>(u"field_kundennummer"_s);
    ASSERT_TRUE(nummer);
    EXPECT_EQ(nummer->text(), u"K 10/01"_s);
    // the number links the stored customer, so the form shows whom the project is for
    auto *name = anlage->findChild<QLineEdit *>(u"field_kundenname"_s);
    ASSERT_TRUE(name);
    cloudtest::warteBis([&] { return !name->text().isEmpty(); });
    EXPECT_EQ(name->text(), u"Huber & Söhne Elektro GmbH"_s);

    fensterdruck::ueberschreibe(anlage->findChild<QLineEdit *>(u"field_projektname"_s),
                                u"Werkhalle Nord"_s);
    fensterdruck::druecke(anlage->findChild<QPushButton *>(u"btn_projekt_speichern"_s));
    ProjektListeNotifier &liste = f.kontext->projekte().liste();
    cloudtest::warteBis([&] { return liste.liste().size() == 2; });
    const auto it = std::ranges::find(liste.liste(), u"Werkhalle Nord"_s, &ProjektModel::name);
    ASSERT_NE(it, liste.liste().end());
    EXPECT_EQ(it->kundennummer, u"K 10/01"_s);
    EXPECT_EQ(it->kundenname, u"Huber & Söhne Elektro GmbH"_s);

    // back on the customer's page at once, while the save still ends, the tab lists it
    const QString neueId = it->id;
    f.fenster->router().gehe(u"/kunden/"_s + f.kundeId);
    warteEinwenig();
    EXPECT_TRUE(
        f.fenster->router().aktuelleSeite()->findChild<QWidget *>(u"kundeProjekt_"_s + neueId));
}

// A customer entered in the CRM after the project was made is linked from the project's form by
// part of its name: the suggestion pressed, the project saved, it carries that customer's number
// and name, and the customer's page lists it.
TEST(KundenProjekte, SpaeterAngelegterKundeWirdUeberDenNamenVerknuepft)
{
    const logbuch::Mitschnitt still;
    AngemeldetesFenster f;
    KundeModel spaeter =
        KundeModel::neu(u"K-1002"_s, u"Stadtwerke Ulm GmbH"_s, f.kontext->uhr().jetzt());
    cloudtest::warte(f.kontext->kunden().liste().store().fuegeHinzu(spaeter));
    f.fenster->router().gehe(u"/projekt/"_s + f.projektId);
    warteEinwenig();
    fensterdruck::druecke(
        f.fenster->router().aktuelleSeite()->findChild<QToolButton *>(u"btn_bearbeiten"_s));
    cloudtest::warteBis([&] {
        return f.fenster->router().aktuelleSeite()->objectName() == u"projektAnlageSeite"_s;
    });
    warteEinwenig();
    QWidget *anlage = f.fenster->router().aktuelleSeite();
    QLineEdit *suche = nullptr;
    for (QLineEdit *e : anlage->findChildren<QLineEdit *>())
        if (e->placeholderText().startsWith(u"Firmenname oder Kundennummer"_s))
            suche = e;
    ASSERT_TRUE(suche);
    fensterdruck::tippe(suche, u"stadtwerke"_s);
    warteEinwenig();
    auto *vorschlaege = anlage->findChild<QListWidget *>(u"kundenVorschlaege"_s);
    ASSERT_TRUE(vorschlaege && vorschlaege->isVisible());
    ASSERT_EQ(vorschlaege->count(), 1);
    fensterdruck::drueckeZeile(vorschlaege, 0);
    EXPECT_EQ(anlage->findChild<QLineEdit *>(u"field_kundennummer"_s)->text(), u"K-1002"_s);
    EXPECT_EQ(anlage->findChild<QLineEdit *>(u"field_kundenname"_s)->text(),
              u"Stadtwerke Ulm GmbH"_s);
    fensterdruck::druecke(anlage->findChild<QPushButton *>(u"btn_projekt_speichern"_s));
    ProjektListeNotifier &liste = f.kontext->projekte().liste();
    cloudtest::warteBis([&] {
        const ProjektModel *p = projekte::findeProjekt(liste.liste(), f.projektId);
        return p && p->kundennummer == u"K-1002"_s;
    });
    const ProjektModel *p = projekte::findeProjekt(liste.liste(), f.projektId);
    EXPECT_EQ(p->kundenname, u"Stadtwerke Ulm GmbH"_s);
    f.fenster->router().gehe(u"/kunden/"_s + spaeter.id);
    warteEinwenig();
    EXPECT_TRUE(f.fenster->router().aktuelleSeite()->findChild<QWidget *>(u"kundeProjekt_"_s
                                                                          + f.projektId));
}

} // namespace alleseitentest
