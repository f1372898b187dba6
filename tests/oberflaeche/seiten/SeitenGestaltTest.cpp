// Every page as a new user sees it, in both themes, at the smallest and a usual window size:
// nothing clipped, nothing overlapping, text readable on the theme's page colour. With
// QV_BILDSCHIRMFOTOS set, a picture of each lands in that folder.

#include "../FensterBlaettern.h"
#include "../FensterDruck.h"
#include "../GestaltPruefung.h"
#include "../SeitenUmgebung.h"
#include "SeitenGestaltUmgebung.h"
#include "SeitenGestaltWarten.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/baustelle/BaustellenSeiten.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/konto/LoginSeite.h"
#include "oberflaeche/konto/OnboardingSeite.h"
#include "oberflaeche/konto/PasswortFestlegenSeite.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/AgbSeite.h"
#include "oberflaeche/seiten/DatenschutzSeite.h"
#include "oberflaeche/seiten/DebugEinstellungenSeite.h"
#include "oberflaeche/seiten/ImpressumSeite.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/belege/BelegflussSeite.h"
#include "oberflaeche/seiten/belege/VerfuegbarkeitDialog.h"
#include "oberflaeche/seiten/daten/CloudBackupEditor.h"
#include "oberflaeche/seiten/daten/DatenaustauschSeite.h"
#include "oberflaeche/seiten/datenpflege/DatenpflegeSeite.h"
#include "oberflaeche/seiten/einstellungen/StundensatzDialog.h"
#include "oberflaeche/seiten/einstellungen/ZuschlagDialog.h"
#include "oberflaeche/seiten/kunden/KundeDetailSeite.h"
#include "oberflaeche/seiten/kunden/KundenListeSeite.h"
#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchteDatenblattDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchtenDatenbankSeite.h"
#include "oberflaeche/seiten/start/HilfeSeite.h"
#include "oberflaeche/seiten/wartung/PositionDialog.h"
#include "oberflaeche/seiten/wartung/VertragAnlegenDialog.h"
#include "oberflaeche/seiten/wartung/WartungsSeiten.h"
#include "provider/backup/BackupBereich.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/navigation/Routen.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QTabBar>

#include <functional>
#include <gtest/gtest.h>
#include <ranges>
#include <utility>

using namespace Qt::StringLiterals;

namespace seitengestalttest {

using namespace Qt::StringLiterals;

using namespace gestalt;

namespace {

struct Groesse
{
    int breite;
    int hoehe;
};

// As narrow as a phone-sized window, the main window's minimum height, a large desktop.
constexpr Groesse groessen[] = {{480, 800}, {1000, 560}, {1400, 900}};

QWidget *ueberRouter(Router *r, const QString &ort)
{
    r->gehe(ort);
    QWidget *seite = r->aktuelleSeite();
    EXPECT_NE(seite->objectName(), u"platzhalterSeite"_s) << ort.toStdString();
    return seite;
}

// The data maintenance page on one tab, once its documents have arrived.
QWidget *datenpflegeTab(AppKontext &k, Router *r, QWidget *eltern, int tab, const QString &art = {})
{
    static StilleDateiWahl wahl;
    auto *seite = new DatenpflegeSeite(datenpflegeMitBelegen(k), wahl, r, eltern);
    EXPECT_TRUE(cloudtest::warteBisHoechstens([seite] {
        return seite->findChild<QWidget *>(u"art_rechnungen"_s)
            && !seite->findChild<ListenZeile *>(u"art_rechnungen"_s)
                    ->findChild<QLabel *>(u"zeilenUntertitel"_s)
                    ->text()
                    .startsWith(u"Lädt"_s);
    }));
    if (!art.isEmpty())
        seite->oeffneArt(art);
    else
        seite->zeigeTab(tab);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    return seite;
}

// The library with the standard types and one import, once it has loaded.
QWidget *leuchtenSeite(AppKontext &k, Router *r, QWidget *eltern)
{
    static StilleDateiWahl wahl;
    LeuchtenStore &store = k.leuchten().store();
    cloudtest::warteBis([&store] { return !store.laedt(); });
    if (!store.finde(u"unplausibel.ldt"_s)) {
        LeuchteModel l = *gestaltLdt().leuchte;
        l.manuellUgr = 18;
        store.hinzufuegen(l);
        cloudtest::warteBis([&store] { return !store.laedt(); });
    }
    return new LeuchtenDatenbankSeite({store, &k.projekte().liste(), wahl}, r, eltern);
}

struct SeitenFall
{
    QString name;
    // Built inside the page stack, as the router builds its pages; dialogs are built alone.
    std::function<QWidget *(AppKontext &, Router *, QWidget *eltern)> baue;
};

const QList<SeitenFall> &seitenFaelle()
{
    static const QList<SeitenFall> faelle {
        {u"anmeldung"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return new LoginSeite(k.konto(), r, eltern);
         }},
        {u"anmeldung_formular"_s,
         [](AppKontext &k, Router *r, QWidget *) -> QWidget * {
             // opened as a window of its own for the press; the caller then takes it in
             auto *s = new LoginSeite(k.konto(), r);
             s->resize(1000, 800);
             s->show();
             QApplication::processEvents();
             fenstereingabe::blaettereUndKlicke(s->findChild<QPushButton *>(u"loginMitEmail"_s));
             s->hide();
             return s;
         }},
        {u"onboarding"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return new OnboardingSeite(
                 k.konto(),
                 {k.uhr(), k.pfade().dokumente, [&k] { return k.neuerAudiorekorder(); }},
                 r,
                 eltern);
         }},
        {u"passwort_festlegen"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return new PasswortFestlegenSeite(k.konto(), r, eltern);
         }},
        {u"start"_s, [](AppKontext &, Router *r, QWidget *) { return ueberRouter(r, u"/"_s); }},
        {u"baustelle"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) {
             return baustellenseiten::neueStartSeite(k, r, eltern);
         }},
        {u"hub_vertrieb"_s,
         [](AppKontext &, Router *r, QWidget *) { return ueberRouter(r, u"/hub-vertrieb"_s); }},
        {u"hub_einkauf"_s,
         [](AppKontext &, Router *r, QWidget *) { return ueberRouter(r, u"/hub-einkauf"_s); }},
        {u"hilfe"_s,
         [](AppKontext &, Router *r, QWidget *) {
             QWidget *seite = ueberRouter(r, u"/hilfe"_s);
             static_cast<HilfeSeite *>(seite)->tippeKarte(0);
             return seite;
         }},
        {u"mein_profil"_s,
         [](AppKontext &, Router *r, QWidget *) {
             return ueberRouter(r, u"/personal/mein-profil"_s);
         }},
        {u"agb"_s,
         [](AppKontext &, Router *, QWidget *eltern) -> QWidget * {
             return new AgbSeite([] {}, eltern);
         }},
        {u"impressum"_s,
         [](AppKontext &, Router *, QWidget *eltern) -> QWidget * {
             return new ImpressumSeite([] {}, eltern);
         }},
        {u"datenschutz"_s,
         [](AppKontext &, Router *, QWidget *eltern) -> QWidget * {
             static StillerOeffner oeffner;
             return new DatenschutzSeite(
                 oeffner, [] {}, eltern);
         }},
        {u"debug"_s,
         [](AppKontext &k, Router *, QWidget *eltern) -> QWidget * {
             return new DebugEinstellungenSeite(
                 k.debugFlags(), [] {}, eltern);
         }},
        {u"kunden"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return new KundenListeSeite(kundenDienste(k), r, eltern);
         }},
        {u"kunde"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             const KundenSeitenDienste d = kundenDienste(k);
             return new KundeDetailSeite(d, d.kunden.liste().first().id, r, eltern);
         }},
        {u"wartungsvertraege"_s,
         [](AppKontext &k, Router *r, QWidget *) {
             (void)wartungsvertraegeMitDaten(k);
             return ueberRouter(mitWartungsseiten(k, r), u"/wartungsvertraege"_s);
         }},
        {u"wartungsvertrag"_s,
         [](AppKontext &k, Router *r, QWidget *) {
             return ueberRouter(mitWartungsseiten(k, r),
                                u"/wartungsvertrag/"_s + wartungsvertraegeMitDaten(k));
         }},
        {u"wartungsvertrag_positionen"_s,
         [](AppKontext &k, Router *r, QWidget *) {
             QWidget *seite = ueberRouter(r, u"/wartungsvertrag/"_s + wartungsvertraegeMitDaten(k));
             // The lower cards: the body scrolled down to the position table.
             seite->resize(1280, 800);
             seite->show();
             QApplication::processEvents();
             if (auto *flaeche = seite->findChild<QScrollArea *>())
                 flaeche->ensureWidgetVisible(seite->findChild<QWidget *>(u"detailNotiz"_s));
             return seite;
         }},
        {u"angebot"_s,
         [](AppKontext &k, Router *r, QWidget *) {
             return ueberRouter(mitAngebotsseiten(k, r), u"/angebot/"_s + angebotMitPositionen(k));
         }},
        {u"belegfluss"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             static GestaltBelegfluss quelle;
             return new BelegflussSeite(
                 {quelle, &k.projekte().liste()}, {u"angebot"_s, u"Q1"_s, {}}, r, eltern);
         }},
        {u"belegfluss_leer"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return new BelegflussSeite({k.belegfluss(), nullptr}, {{}, {}, u"P9"_s}, r, eltern);
         }},
        {u"stundensatz_anlegen"_s,
         [](AppKontext &k, Router *, QWidget *) -> QWidget * {
             return new StundensatzDialog(k.stundensaetze(), std::nullopt, [] { return u"K"_s; });
         }},
        {u"zuschlag_anlegen"_s,
         [](AppKontext &k, Router *, QWidget *) -> QWidget * {
             return new ZuschlagDialog(k.konto().nutzerprofil(), std::nullopt);
         }},
        {u"vertrag_anlegen"_s,
         [](AppKontext &k, Router *, QWidget *) -> QWidget * {
             return new VertragAnlegenDialog(k.uhr().jetzt());
         }},
        {u"position_bearbeiten"_s,
         [](AppKontext &, Router *, QWidget *) -> QWidget * {
             auto p = RechnungPosition::neu(u"Akkutausch Notleuchten"_s, 2.5, u"Stk"_s, 2450);
             p.beschreibung = u"inkl. Entsorgung"_s;
             return new PositionDialog(p);
         }},
        {u"anhaenge"_s,
         [](AppKontext &k, Router *, QWidget *) -> QWidget * { return anhaengeSheet(k, true); }},
        {u"anhaenge_leer"_s,
         [](AppKontext &k, Router *, QWidget *) -> QWidget * { return anhaengeSheet(k, false); }},
        {u"anhang_hochladen"_s,
         [](AppKontext &k, Router *, QWidget *) -> QWidget * {
             auto *d = new AnhangUploadDialog(u"AB_Elektro_Huber_4711.PDF"_s,
                                              {{u"L1"_s, u"10 · LED-Panel 62x62 4000 K"_s}},
                                              k.uhr().jetzt().date());
             d->setzeDatum(QDate(2026, 2, 3));
             return d;
         }},
        {u"verfuegbarkeit"_s,
         [](AppKontext &, Router *, QWidget *) -> QWidget * {
             static GestaltVerfuegbarkeit quelle;
             VerfuegbarkeitsArtikel a {u"A1"_s,
                                       u"LED-Panel 62x62 4000 K 36 W UGR<19 weiß"_s,
                                       u"4049889123456"_s,
                                       {},
                                       u"L3"_s,
                                       {{true, u"L3"_s, 0, {}, 12890}}};
             return new VerfuegbarkeitDialog(quelle, a);
         }},
        {u"datenpflege"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return datenpflegeTab(k, r, eltern, 0);
         }},
        {u"datenpflege_rechnungen"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return datenpflegeTab(k, r, eltern, 0, u"rechnungen"_s);
         }},
        {u"datenpflege_personen"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return datenpflegeTab(k, r, eltern, 1);
         }},
        {u"datenpflege_audit"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             return datenpflegeTab(k, r, eltern, 2);
         }},
        {u"leuchten"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) { return leuchtenSeite(k, r, eltern); }},
        {u"ldt_import"_s,
         [](AppKontext &, Router *, QWidget *) -> QWidget * {
             return new LdtImportDialog(gestaltLdt(), u"unplausibel.ldt"_s, nullptr);
         }},
        {u"leuchte_datenblatt"_s,
         [](AppKontext &, Router *, QWidget *) -> QWidget * {
             LeuchteModel l = *gestaltLdt().leuchte;
             l.ean = u"4012345678901"_s;
             l.listenpreisEur = 149;
             return new LeuchteDatenblattDialog(l);
         }},
        {u"datenaustausch"_s,
         [](AppKontext &k, Router *r, QWidget *eltern) -> QWidget * {
             static StilleDateiWahl wahl;
             return new DatenaustauschSeite({k.backup(), wahl, {}}, r, eltern);
         }},
    };
    return faelle;
}

// The internal page names of every route the application matches, which a user must never
// read: the main window's router holds them all once the page folders have registered theirs.
QStringList seitenNamen(AppKontext &kontext)
{
    const HauptFenster fenster(kontext);
    QStringList namen;
    std::function<void(const QList<Route> &)> sammle = [&](const QList<Route> &routen) {
        for (const Route &r : routen) {
            namen << r.seite;
            sammle(r.kinder);
        }
    };
    sammle(fenster.router().routen());
    return namen;
}

void pruefeSeite(QWidget *seite, const QString &bezeichnung, const DesignThema &thema)
{
    SCOPED_TRACE(bezeichnung.toStdString());
    EXPECT_EQ(abgeschnitten(seite), QStringList {});
    EXPECT_EQ(ueberlappend(seite), QStringList {});
    EXPECT_EQ(kuerzel(seite), QStringList {});
    EXPECT_EQ(seitwaerts(seite), QStringList {});
    EXPECT_EQ(engeBetragsSpalten(seite), QStringList {});
    const QColor seitenFarbe = thema.palette.color(QPalette::Window);
    EXPECT_EQ(unlesbar(seite, seitenFarbe), QStringList {});
    // The page's own background is the theme's page colour, not one fixed for one theme. Only
    // the corner read is painted: a picture of the whole page cost more than all other checks.
    const QImage bild = seite->grab(QRect(0, seite->height() - 3, 3, 1)).toImage();
    EXPECT_EQ(bild.pixelColor(2, 0).name(), seitenFarbe.name());
}

} // namespace

TEST(SeitenGestalt, JedeSeiteInBeidenThemenUndGroessen)
{
    SeitenUmgebung u;
    // signed in with a few customers from the first page on, so that every page shows the
    // same world in both themes whatever the order of the cases
    (void)kundenDienste(*u.kontext);
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const SeitenFall &fall : seitenFaelle()) {
            // Built once per theme on a large desktop and then narrowed, as a user drags the
            // window's edge; the route walk builds every routed page fresh at each width.
            QWidget *seite = fall.baue(*u.kontext, u.router.get(), u.stapel);
            bool gezeigt = false;
            for (const Groesse g : std::views::reverse(groessen)) {
                if (!std::exchange(gezeigt, true))
                    u.zeige(seite, g.breite, g.hoehe);
                else
                    u.fenster.resize(g.breite, g.hoehe);
                const QString bezeichnung = u"%1_%2_%3"_s.arg(
                    fall.name, dunkel ? u"dunkel"_s : u"hell"_s, QString::number(g.breite));
                ASSERT_TRUE(seitengestalt::bisRuhig(seite)) << bezeichnung.toStdString();
                pruefeSeite(seite, bezeichnung, thema);
                u.foto(bezeichnung);
            }
            u.stapel->removeWidget(seite);
            delete seite;
        }
    }
}

TEST(SeitenGestalt, PlatzhalterLesbarUndOhneKlassennamen)
{
    SeitenUmgebung u;
    const QStringList klassen = seitenNamen(*u.kontext);
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const Groesse g : groessen) {
            u.router->gehe(u"/kunden"_s);
            QWidget *seite = u.router->aktuelleSeite();
            ASSERT_EQ(seite->objectName(), u"platzhalterSeite"_s);
            u.fenster.resize(g.breite, g.hoehe);
            u.fenster.show();
            QApplication::processEvents();
            QApplication::processEvents();
            const QString bezeichnung = u"platzhalter_%1_%2"_s.arg(dunkel ? u"dunkel"_s : u"hell"_s,
                                                                   QString::number(g.breite));
            pruefeSeite(seite, bezeichnung, thema);
            u.foto(bezeichnung);
            for (const QLabel *l : seite->findChildren<QLabel *>())
                for (const QString &klasse : klassen)
                    EXPECT_FALSE(l->text().contains(klasse)) << l->text().toStdString();
        }
    }
}

// The start screen as wide as a desktop and as narrow as a phone-sized window, in both themes:
// side panel beside the grid, or the task preview below it.
TEST(SeitenGestalt, StartBildschirmBreitUndSchmal)
{
    SeitenUmgebung u;
    (void)kundenDienste(*u.kontext);
    // A few projects in progress with milestones around today, for the appointments tab.
    ProjektListeNotifier &liste = u.kontext->projekte().liste();
    cloudtest::warteBis([&] { return liste.listeGehalten(); });
    const QDateTime jetzt = u.kontext->uhr().jetzt();
    QList<ProjektModel> projekte;
    const std::pair<QString, int> termine[] = {{u"Schule Süd – Turnhalle"_s, -2},
                                               {u"Bürohaus Lindenhof"_s, 0},
                                               {u"Klinik Nordflügel"_s, 9}};
    for (const auto &[name, tage] : termine) {
        ProjektModel p = neuesProjekt(name, Zeitpunkt(jetzt));
        p.planungsAbschluss = jetzt.addDays(tage);
        projekte << p;
    }
    (void)liste.internalZustandAktualisieren(projekte);
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const Groesse g : {Groesse {1400, 900}, Groesse {480, 860}}) {
            QWidget *seite = ueberRouter(u.router.get(), u"/"_s);
            u.zeige(seite, g.breite, g.hoehe);
            const QString bezeichnung = u"startbildschirm_%1_%2"_s.arg(
                dunkel ? u"dunkel"_s : u"hell"_s, QString::number(g.breite));
            pruefeSeite(seite, bezeichnung, thema);
            u.foto(bezeichnung);
            if (auto *reiter = seite->findChild<QTabBar *>(u"panelReiter"_s);
                reiter && reiter->isVisibleTo(seite)) {
                fensterdruck::drueckeReiter(reiter, 1);
                QApplication::processEvents();
                u.foto(bezeichnung + u"_termine"_s);
            }
            u.stapel->removeWidget(seite);
            delete seite;
        }
    }
    liste.schreibenAbwarten();
}

// The editor of the copy to the user's own server, set up and with a refused plain http
// address, in both themes.
TEST(SeitenGestalt, CloudBackupEditorInBeidenThemen)
{
    SeitenUmgebung u;
    for (const bool dunkel : {true, false}) {
        const DesignThema thema = dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme();
        AppDesign::anwenden(*qApp, thema);
        for (const bool klartext : {false, true}) {
            BackupCloudKonfig k {BackupCloudZiel::webdav,
                                 klartext ? u"http://cloud.example.de/remote.php/dav/files/eva/"_s
                                          : u"https://cloud.example.de/remote.php/dav/files/eva/"_s,
                                 u"eva"_s,
                                 u"geheim"_s,
                                 u"quorvane-backups"_s,
                                 true};
            CloudBackupEditor editor(u.kontext->backup().cloud(), &u.kontext->backup(), {}, k, {});
            editor.resize(620, editor.sizeHint().height());
            editor.show();
            QApplication::processEvents();
            const QString bezeichnung = u"cloud_editor%1_%2"_s.arg(
                klartext ? u"_http"_s : QString(), dunkel ? u"dunkel"_s : u"hell"_s);
            SCOPED_TRACE(bezeichnung.toStdString());
            EXPECT_EQ(abgeschnitten(&editor), QStringList {});
            EXPECT_EQ(ueberlappend(&editor), QStringList {});
            if (const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
                !ordner.isEmpty())
                editor.grab().save(QDir(ordner).filePath(bezeichnung + u".png"_s));
        }
    }
}

} // namespace seitengestalttest
