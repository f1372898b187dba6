#include "oberflaeche/HauptFenster.h"

#include "logik/pdf/Absender.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/DesktopDrucken.h"
#include "oberflaeche/DesktopTeilen.h"
#include "oberflaeche/DesktopUrlOeffner.h"
#include "oberflaeche/baustelle/BaustellenSeiten.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/AllgemeineSeiten.h"
#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeiten.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeiten.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"
#include "oberflaeche/seiten/belege/BelegSeiten.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"
#include "oberflaeche/seiten/bibliothek/BibliotheksSeiten.h"
#include "oberflaeche/seiten/chat/ChatSeite.h"
#include "oberflaeche/seiten/daten/DatenSeiten.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"
#include "oberflaeche/seiten/einstellungen/EinstellungenSeiten.h"
#include "oberflaeche/seiten/elektro/ElektroSeiten.h"
#include "oberflaeche/seiten/firma/FirmenSeiten.h"
#include "oberflaeche/seiten/forum/ForumSeite.h"
#include "oberflaeche/seiten/gaeb/GaebSeiten.h"
#include "oberflaeche/seiten/kunden/KundenSeiten.h"
#include "oberflaeche/seiten/kunden/KundenSeitenDienste.h"
#include "oberflaeche/seiten/lager/LagerSeiten.h"
#include "oberflaeche/seiten/leuchten/LeuchtenSeiten.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotSeiten.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeiten.h"
#include "oberflaeche/seiten/lieferscheine/LieferscheinSeiten.h"
#include "oberflaeche/seiten/personal/PersonalSeiten.h"
#include "oberflaeche/seiten/planung/PlanungsSeiten.h"
#include "oberflaeche/seiten/projekte/ProjektBesprechungen.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDialoge.h"
#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"
#include "oberflaeche/seiten/start/StartSeiten.h"
#include "oberflaeche/seiten/verteiler/VerteilerSeiten.h"
#include "oberflaeche/seiten/wartung/WartungsSeiten.h"
#include "plattform/BelegAblage.h"
#include "plattform/QtHttpPruefer.h"
#include "plattform/Uhr.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/Audiospieler.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/anfragen/LieferantAngebotListeNotifier.h"
#include "provider/anfragen/ProjektStueckliste.h"
#include "provider/anfragen/UglAnbindung.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anhaenge/AnhaengeBereich.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/anmeldung/SyncAusloeser.h"
#include "provider/arbeitszeit/PersonalBereich.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/aufgaben/AppAufgabenDienst.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/auftraege/AuftraegeBereich.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/AppVerfuegbarkeitsQuelle.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/chat/UngeleseneNachrichten.h"
#include "provider/datanorm/DatanormBereich.h"
#include "provider/datanorm/DatanormKatalog.h"
#include "provider/datenpflege/DsgvoBelege.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/gaeb/GaebBereich.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/lager/BestellAnbindung.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lager/LieferscheinListeNotifier.h"
#include "provider/lager/LieferscheinZuRechnung.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/leuchten/LeuchtenSync.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/KatalogAustausch.h"
#include "provider/lieferanten/LieferantenArtikel.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/normen/NormenKatalogService.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/rechnungen/DateiEingangsDatevExport.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/rechnungen/FirmenRegie.h"
#include "provider/rechnungen/Firmenstandort.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/RechnungenBereich.h"
#include "provider/reklamationen/ReklamationenBereich.h"
#include "provider/reklamationen/RetoureListeNotifier.h"
#include "provider/sync/AusstehendUpload.h"
#include "provider/sync/StorageService.h"
#include "provider/sync/SyncRegister.h"
#include "provider/wartung/WartungBereich.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFuture>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The thin turning ring of the page shown until the sign-in state is known.
class LadeKreis final : public QWidget
{
public:
    explicit LadeKreis(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(36, 36);
        auto *takt = new QTimer(this);
        connect(takt, &QTimer::timeout, this, [this] {
            m_winkel = (m_winkel + 12) % 360;
            update();
        });
        takt->start(16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(farbe::primaer), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(rect().adjusted(2, 2, -2, -2), -m_winkel * 16, 270 * 16);
    }

private:
    int m_winkel = 0;
};

QWidget *ladeSeite()
{
    auto *seite = new QWidget;
    seite->setObjectName(u"ladeSeite"_s);
    seite->setStyleSheet(
        u"QWidget#ladeSeite { background: %1; }"_s.arg(farbe::css(farbe::seiteDunkel)));
    auto *l = new QVBoxLayout(seite);
    l->addStretch();
    l->addWidget(new LadeKreis(seite), 0, Qt::AlignCenter);
    l->addStretch();
    return seite;
}

// The desktop's own colour scheme, for the profile setting "system".
bool systemIstDunkel()
{
    return AppDesign::istDunkel(AppDesign::desktopPalette());
}

WaechterProfil waechterProfil(const NutzerprofilModel &p)
{
    return {p.name, p.firma, p.rolle == NutzerRolle::monteur};
}

} // namespace

HauptFenster::HauptFenster(AppKontext &kontext,
                           UrlOeffner *urlOeffner,
                           Teilen *teilen,
                           QWidget *parent)
    : QMainWindow(parent)
    , m_konto(kontext.konto())
{
    setObjectName(u"hauptFenster"_s);
    setWindowTitle(u"Quorvane"_s);
    resize(1280, 800);
    // As narrow as half a laptop screen or a phone-sized window: every page lays itself out for
    // that width.
    setMinimumSize(480, 560);
    if (!urlOeffner) {
        m_eigenerUrlOeffner = std::make_unique<DesktopUrlOeffner>();
        urlOeffner = m_eigenerUrlOeffner.get();
    }

    if (!teilen) {
        m_eigenesTeilen = std::make_unique<DesktopTeilen>(*urlOeffner);
        teilen = m_eigenesTeilen.get();
    }
    m_wurzel = new QStackedWidget(this);
    m_wurzel->addWidget(ladeSeite());
    m_seiten = new QStackedWidget(m_wurzel);
    m_wurzel->addWidget(m_seiten);
    setCentralWidget(m_wurzel);
    m_hinweise = new Hinweisleiste(this);
    // A task's change can lose against a newer one long after its page was left.
    connect(&kontext.aufgaben().store(),
            &AufgabenStore::fassungUebernommen,
            this,
            [this](const QString &meldung) {
                // long enough to read two sentences
                m_hinweise->zeige(
                    meldung, Hinweisleiste::Art::warnung, 2 * Hinweisleiste::standardDauerMs);
            });
    connect(&kontext.aufgaben().store(),
            &AufgabenStore::hochladenAbgelehnt,
            this,
            [this](const QString &meldung) {
                m_hinweise->zeige(
                    meldung, Hinweisleiste::Art::warnung, 2 * Hinweisleiste::standardDauerMs);
            });

    m_router = new Router(
        m_seiten,
        [this](const QString &ort) {
            WaechterEingaben e;
            e.ort = ort;
            e.angemeldet = m_konto.anmeldeZustand().istAngemeldet();
            e.passwortPflicht = m_konto.passwortPflicht().wert();
            // A profile still loading for the user just signed in is not known yet.
            if (const auto &p = m_konto.nutzerprofil().profil(); p && m_konto.nutzerprofil().gilt())
                e.profil = waechterProfil(*p);
            return e;
        },
        this);
    AppKontext *k = &kontext;
    const konto::SeitenDienste kontoDienste {
        kontext.uhr(), kontext.pfade().dokumente, [k] { return k->neuerAudiorekorder(); }};
    konto::registriereSeiten(*m_router, m_konto, kontoDienste);
    baustellenseiten::registriereSeiten(*m_router, kontext);
    seiten::registriereSeiten(*m_router, kontext.debugFlags(), *urlOeffner);
    auto *projektSeiten = new ProjektSeitenModul({kontext.projekte(),
                                                  kontext.firma(),
                                                  m_konto.nutzerprofil(),
                                                  kontext.einstellungen(),
                                                  kontext.uhr(),
                                                  kontext.pfade().cache + u"/kartenkacheln"_s,
                                                  &kontext.kunden().liste(),
                                                  &kontext.kollaboration(),
                                                  &kontext.wartung().ausProjekt(),
                                                  &kontext.leuchten().store(),
                                                  nullptr,
                                                  &kontext.materialien(),
                                                  &kontext.leuchten().katalog(),
                                                  &kontext.auftraege().liste(),
                                                  &kontext.piktogramme(),
                                                  nullptr,
                                                  &kontext.geheimnisse(),
                                                  urlOeffner,
                                                  &kontext.modelle(),
                                                  &kontext.angebote().angebote(),
                                                  kontext.pfade().dokumente,
                                                  &kontext.artikel(),
                                                  nullptr,
                                                  &kontext.planerDoku(),
                                                  &kontext.aufgaben().dienst(),
                                                  &kontext.datanorm().quelle(),
                                                  &kontext.dateien(),
                                                  &kontext.kamera(),
                                                  &kontext.leuchten().sync(),
                                                  [k] { return k->neuerAudiorekorder(); },
                                                  [k] { return k->neuerAudiospieler(); }},
                                                 m_router);
    projektseiten::registriereSeiten(*m_router, projektSeiten->dienste());
    planungsseiten::registriereSeiten(*m_router,
                                      kontext.projekte().liste(),
                                      &kontext.leuchten().store(),
                                      &kontext.projekte().operationen(),
                                      {},
                                      &kontext.materialien().materialien());
    verteilerseiten::registriereArtikelZuordnung(
        *m_router, kontext.konto().nutzerprofil(), kontext.artikel());
    elektroseiten::registriereSeiten(*m_router,
                                     kontext.projekte().liste(),
                                     &kontext.leuchten().store(),
                                     &kontext.projekte().operationen());
    datenseiten::registriereSeiten(*m_router, kontext);
    firmenseiten::registriereSeiten(*m_router, kontext, *urlOeffner);
    m_lodasDateiWahl = std::make_unique<DialogDateiWahl>();
    personalseiten::registriereSeiten(*m_router, kontext, m_lodasDateiWahl.get(), &*urlOeffner);
    einstellungsseiten::registriereSeiten(
        *m_router,
        kontext,
        *urlOeffner,
        [modul = QPointer<ProjektSeitenModul>(projektSeiten)](const QString &schluessel) {
            if (modul)
                modul->kiSchluesselSetzen(schluessel);
        });
    m_ablage = std::make_unique<StorageService>(kontext.dateien(), kontext.anmeldung());
    const auto audioHochladen = [ablage = m_ablage.get(), anmeldung = &kontext.anmeldung()](
                                    const QString &pfad) -> QFuture<std::optional<QString>> {
        const auto nutzer = anmeldung->nutzer();
        if (!nutzer || nutzer->uid.isEmpty())
            return QtFuture::makeReadyFuture(std::optional<QString>());
        return ablage->hochladen(
            pfad, u"besprechungen/"_s + nutzer->uid + u'/' + QFileInfo(pfad).fileName());
    };
    KundenSeitenDienste kundenDienste {
        kontext.kunden().liste(),
        kontext.firma().rechte(),
        kontext.uhr(),
        *urlOeffner,
        projektSeiten->dienste().geo,
        &kontext.projekte().liste(),
        kontext.pfade().dokumente,
        &kontext.firma().einladungen(),
        &kontext.konto().nutzerprofil(),
        nullptr,
        &kontext.wartung().vertraege(),
        [k, &uhr = kontext.uhr()] {
            return datenpflege::belegeFuerAuskunft(k->angebote().angebote().liste(),
                                                   k->auftraege().liste().liste(),
                                                   k->rechnungen().liste().liste(),
                                                   uhr.jetzt());
        },
        [k] { return k->neuerAudiorekorder(); },
        nullptr,
        kontext.pfade().anwendungsdaten,
        [router = m_router](const QString &id) { router->push(u"/projekt/"_s + id); },
        audioHochladen};
    // a deleted meeting takes its recording's cloud copy along; another account's copy is
    // refused by the cloud and stays
    kundenDienste.audioLoeschen = [ablage = m_ablage.get()](const QString &adresse) {
        if (const auto pfad = StorageService::pfadAusDownloadAdresse(adresse))
            (void)ablage->audioLoeschen(*pfad);
    };
    kundenDienste.neuesProjekt = [router = m_router](const QString &kundennummer) {
        router->push(u"/projekt-anlage?kundennummer="_s
                     + QString::fromLatin1(QUrl::toPercentEncoding(kundennummer)));
    };
    kundenDienste.aufgaben = &kontext.aufgaben().dienst();
    kundenDienste.kamera = &kontext.kamera();
    kundenDienste.neueAufgabe = [router = m_router](const QString &kundeId) {
        router->push(u"/todo/neu?kundeId="_s
                     + QString::fromLatin1(QUrl::toPercentEncoding(kundeId)));
    };
    kundenDienste.oeffneAufgabe = [router = m_router](const QString &id) {
        router->push(u"/todo/"_s + id);
    };
    kundenDienste.aufgabeAnlegen = [k](const TodoAufgabe &aufgabe) {
        return k->aufgaben().dienst().aufgabeHinzufuegen(aufgabe).then([](const TodoAufgabe &) {});
    };
    kundenseiten::registriereSeiten(*m_router, kundenDienste);
    aufgabenseiten::registriereSeiten(*m_router, kontext, urlOeffner);
    UngeleseneNachrichten *ungelesen = chatseiten::registriereSeiten(*m_router, kontext);
    forumseiten::registriereSeiten(*m_router, kontext);
    projektbesprechungen::registriereSeiten(*m_router,
                                            {kontext.projekte().liste(),
                                             kontext.firma().rechte(),
                                             kontext.uhr(),
                                             [k] { return k->neuerAudiorekorder(); },
                                             nullptr,
                                             kontext.pfade().anwendungsdaten,
                                             kontext.pfade().dokumente});
    m_datanormDateiWahl = std::make_unique<DialogDateiWahl>();
    m_httpPruefer = std::make_unique<QtHttpPruefer>();
    m_lieferantenArtikel = std::make_unique<EigeneArtikelVonLieferant>(
        kontext.artikel(), &kontext.lieferanten().katalog());
    m_katalogAustausch = std::make_unique<KatalogAustausch>(
        kontext.lieferanten().katalog(), kontext.uhr(), kontext.datanorm().austausch());
    lieferantenseiten::registriereSeiten(*m_router,
                                         {kontext.lieferanten().liste(),
                                          kontext.firma().rechte(),
                                          kontext.uhr(),
                                          kontext.lieferanten().zugaenge(),
                                          nullptr,
                                          m_katalogAustausch.get(),
                                          kontext.pfade().dokumente,
                                          &kontext.datanorm().katalog(),
                                          m_datanormDateiWahl.get(),
                                          m_lieferantenArtikel.get(),
                                          urlOeffner,
                                          m_httpPruefer.get()});
    m_verfuegbarkeit = std::make_unique<AppVerfuegbarkeitsQuelle>(
        kontext.lieferanten().zugaenge(), kontext.lieferanten().liste(), kontext.artikel(), this);
    m_preislistenDateiWahl = std::make_unique<DialogDateiWahl>();
    lagerseiten::registriereSeiten(
        *m_router,
        kontext.lager(),
        kontext.artikel(),
        kontext.firma().rechte(),
        [anmeldung = &kontext.anmeldung()] {
            const auto nutzer = anmeldung->nutzer();
            return nutzer ? nutzer->uid : QString();
        },
        m_verfuegbarkeit.get(),
        [liste = &kontext.lieferanten().liste()] {
            QList<std::pair<QString, QString>> l;
            for (const LieferantModel &x : liste->aktive())
                l.append({x.id, x.name});
            return l;
        },
        [liste = &kontext.lieferanten().liste(), zugaenge = &kontext.lieferanten().zugaenge()](
            const QString &lieferantId) -> std::optional<GrosshandelZugang> {
            const auto l = liste->lieferant(lieferantId);
            if (!l || l->grosshandelZugangId.isEmpty())
                return std::nullopt;
            return zugaenge->finde(l->grosshandelZugangId);
        },
        m_preislistenDateiWahl.get(),
        [liste = &kontext.lieferanten().liste()](QObject *ziel, std::function<void()> neuLesen) {
            QObject::connect(liste, &LieferantenStore::geaendert, ziel, std::move(neuLesen));
        },
        [liste = &kontext.lieferanten().liste()] { return liste->aktive(); });
    wartungsseiten::registriereSeiten(*m_router,
                                      {kontext.wartung().vertraege(),
                                       kontext.firma().rechte(),
                                       kontext.uhr(),
                                       &kontext.kunden().liste(),
                                       &kontext.projekte().liste()});
    // the travel line starts at the company, found with the project pages' address search
    m_firmenstandort = std::make_unique<GeoFirmenstandort>(projektSeiten->dienste().geo);
    // the sender printed on quotes and orders, and where their PDFs are put and opened
    const std::function<pdf::Absender()> belegAbsender = [profil =
                                                              &kontext.konto().nutzerprofil()] {
        return profil->profil() ? pdf::absenderAus(*profil->profil()) : pdf::Absender {};
    };
    const std::function<PdfAblage(const QByteArray &, const QString &)> belegPdfOeffnen =
        [urlOeffner, ordner = belegablage::ordner(kontext.pfade().dokumente)](const QByteArray &pdf,
                                                                              const QString &name) {
            // The viewer reads the file after this returns, so it outlives the call.
            const belegablage::Abgelegt abgelegt = belegablage::lege(ordner, name, pdf);
            if (abgelegt.pfad.isEmpty())
                return PdfAblage {};
            return PdfAblage {abgelegt.pfad,
                              urlOeffner->oeffne(QUrl::fromLocalFile(abgelegt.pfad))};
        };
    RechnungsSeitenDienste rechnungsDienste {
        kontext.rechnungen().liste(),
        kontext.uhr(),
        *urlOeffner,
        kontext.pfade().dokumente,
        &kontext.konto().nutzerprofil(),
        &kontext.firma().rechte(),
        &kontext.rechnungen().eingang(),
        &kontext.auftraege().liste(),
        &kontext.projekte().liste(),
        &kontext.kunden().liste(),
        &kontext.rechnungen().regie(),
        teilen,
        m_firmenstandort.get(),
        nullptr,
        new LieferscheinZuRechnung(kontext.lager().lieferscheine(), this)};
    rechnungsDienste.folgebelege = &kontext.folgebelege();
    rechnungsDienste.ausgangsLieferscheine = &kontext.lager().lieferscheine();
    rechnungsDienste.reisen = &kontext.personal().reisen();
    rechnungsDienste.kollaboration = &kontext.kollaboration();
    rechnungsseiten::registriereSeiten(*m_router, rechnungsDienste);
    lieferscheinseiten::registriereSeiten(
        *m_router,
        {kontext.lager().lieferscheine(),
         kontext.auftraege().liste(),
         kontext.uhr(),
         &kontext.firma().rechte(),
         &kontext.kollaboration(),
         belegAbsender,
         [belegPdfOeffnen](const QByteArray &pdf, const QString &name) {
             (void)belegPdfOeffnen(pdf, name);
         },
         &kontext.folgebelege()});
    m_eingangsDatev = std::make_unique<DateiEingangsDatevExport>(
        kontext.pfade().dokumente, &kontext.konto().nutzerprofil(), kontext.uhr());
    eingangsrechnungseiten::registriereSeiten(
        *m_router,
        {kontext.rechnungen().eingang(),
         kontext.uhr(),
         &kontext.firma().rechte(),
         &kontext.lieferanten().liste(),
         &kontext.lager().bestellungen(),
         [](QWidget *eltern, const QString &titel) {
             return QFileDialog::getOpenFileName(
                 eltern, titel, {}, u"Rechnungen (*.pdf *.xml *.PDF *.XML)"_s);
         },
         m_eingangsDatev.get(),
         teilen,
         &kontext.projekte().liste(),
         &kontext.kollaboration()});
    lieferantangebotseiten::registriereSeiten(
        *m_router,
        {kontext.anfragen().angebote(),
         kontext.uhr(),
         &kontext.firma().rechte(),
         &kontext.lieferanten().liste(),
         &kontext.anfragen().liste(),
         &kontext.kollaboration(),
         [](QWidget *eltern, const QString &titel) {
             return QFileDialog::getOpenFileName(
                 eltern, titel, {}, u"Angebote (*.pdf *.xml *.PDF *.XML)"_s);
         },
         &kontext.projekte().liste()});
    BestellungSeitenDienste bestellDienste {
        kontext.lager().bestellungen(),
        kontext.uhr(),
        &kontext.firma().rechte(),
        belegAbsender,
        [belegPdfOeffnen](const QByteArray &pdf, const QString &name) {
            (void)belegPdfOeffnen(pdf, name);
        },
        [anmeldung = &kontext.anmeldung()] {
            const auto nutzer = anmeldung->nutzer();
            return nutzer ? nutzer->uid : QString();
        },
        [retouren = &kontext.reklamationen().retouren()](const BestellungModel &b) {
            return retouren->erstellen(retoure::ausBestellung(b)).then([](const RetoureModel &r) {
                return r.id;
            });
        }};
    bestellDienste.kollaboration = &kontext.kollaboration();
    bestellDienste.lieferanten = &kontext.lieferanten().liste();
    bestellDienste.artikel = &kontext.artikel();
    bestellDienste.datanorm = &kontext.datanorm().quelle();
    bestellDienste.teilen = teilen;
    bestellDienste.belegOrdner = belegablage::ordner(kontext.pfade().dokumente);
    bestellDienste.profil = [profil = &kontext.konto().nutzerprofil()] {
        return profil->profil() ? std::optional<NutzerprofilModel>(*profil->profil())
                                : std::nullopt;
    };
    m_bestellAnbindung = std::make_unique<BestellAnbindung>(
        kontext.lieferanten().zugaenge(), kontext.pfade().dokumente, kontext.uhr());
    bestellDienste.grosshandel = m_bestellAnbindung.get();
    bestellDienste.edifact = m_bestellAnbindung.get();
    m_bestellDateiWahl = std::make_unique<DialogDateiWahl>();
    bestellDienste.dateiWahl = m_bestellDateiWahl.get();
    bestellDienste.folgebelege = &kontext.folgebelege();
    bestellDienste.urlOeffner = urlOeffner;
    bestellDienste.anhaenge = &kontext.anhaenge().anhaenge();
    bestellDienste.anhangOrdner = kontext.pfade().cache;
    bestellungseiten::registriereSeiten(*m_router, bestellDienste);
    m_gaebDateiWahl = std::make_unique<DialogDateiWahl>();
    gaebseiten::registriereSeiten(*m_router,
                                  {kontext.gaeb(),
                                   *m_gaebDateiWahl,
                                   kontext.uhr(),
                                   kontext.pfade().dokumente,
                                   teilen,
                                   [liste = &kontext.projekte().liste()](const QString &id) {
                                       for (const ProjektModel &p : liste->liste())
                                           if (p.id == id)
                                               return p.name;
                                       return QString();
                                   },
                                   [profil = &kontext.konto().nutzerprofil()] {
                                       return profil->profil()
                                           ? std::optional<NutzerprofilModel>(*profil->profil())
                                           : std::nullopt;
                                   }});
    m_anfrageStueckliste = std::make_unique<ProjektStueckliste>(
        kontext.projekte().liste(),
        kontext.artikel(),
        [k] { return k->leuchten().store().liste(); },
        [profil = &kontext.konto().nutzerprofil()] { return profil->profil(); });
    m_anfragen = &kontext.anfragen();
    m_anfragen->setzeStueckliste(m_anfrageStueckliste.get());
    {
        AnfrageSeitenDienste d {kontext.anfragen().liste(),
                                kontext.lieferanten().liste(),
                                kontext.anfragen().stueckliste(),
                                kontext.uhr()};
        d.rechte = &kontext.firma().rechte();
        d.kollaboration = &kontext.kollaboration();
        d.angebote = &kontext.angebote().angebote();
        d.projekte = &kontext.projekte().liste();
        d.absender = belegAbsender;
        d.profil = [profil = &kontext.konto().nutzerprofil()] {
            return profil->profil() ? std::optional<NutzerprofilModel>(*profil->profil())
                                    : std::nullopt;
        };
        d.pdfOeffnen = belegPdfOeffnen;
        d.teilen = teilen;
        d.belegOrdner = belegablage::ordner(kontext.pfade().dokumente);
        d.nutzerId = [anmeldung = &kontext.anmeldung()] {
            const auto nutzer = anmeldung->nutzer();
            return nutzer ? nutzer->uid : QString();
        };
        d.artikel = &kontext.artikel();
        d.kunden = &kontext.kunden().liste();
        d.bestellungen = &kontext.lager().bestellungen();
        d.datanorm = &kontext.datanorm().quelle();
        d.folgebelege = &kontext.folgebelege();
        d.lieferantAngebote = &kontext.anfragen().angebote();
        m_uglAnbindung = std::make_unique<UglAnbindung>(kontext.lieferanten().zugaenge(),
                                                        kontext.pfade().dokumente);
        d.grosshandel = m_uglAnbindung.get();
        m_anfrageDateiWahl = std::make_unique<DialogDateiWahl>();
        d.dateiWahl = m_anfrageDateiWahl.get();
        m_anfrageDrucken = std::make_unique<DesktopDrucken>();
        d.drucken = m_anfrageDrucken.get();
        anfrageseiten::registriereSeiten(*m_router, d);
    }
    AuftragSeitenDienste auftragDienste {kontext.auftraege().liste(),
                                         kontext.rechnungen().liste(),
                                         kontext.uhr(),
                                         &kontext.firma().rechte(),
                                         &kontext.kunden().liste(),
                                         &kontext.artikel(),
                                         &kontext.konto().nutzerprofil(),
                                         belegAbsender,
                                         belegPdfOeffnen,
                                         &kontext.kollaboration(),
                                         teilen,
                                         belegablage::ordner(kontext.pfade().dokumente),
                                         &kontext.lieferanten().liste()};
    auftragDienste.angebote = &kontext.angebote().angebote();
    auftragDienste.bestellungen = &kontext.lager().bestellungen();
    auftragDienste.datanorm = &kontext.datanorm().quelle();
    m_reklamationAblage =
        std::make_unique<DialogReklamationAblage>(kontext.reklamationen().reklamationen(), this);
    auftragDienste.reklamationen = m_reklamationAblage.get();
    auftragDienste.folgebelege = &kontext.folgebelege();
    auftragseiten::registriereSeiten(*m_router, auftragDienste);
    {
        ReklamationSeitenDienste d {kontext.reklamationen().reklamationen(),
                                    kontext.reklamationen().retouren(),
                                    kontext.uhr()};
        d.rechte = &kontext.firma().rechte();
        d.kollaboration = &kontext.kollaboration();
        d.kunden = &kontext.kunden().liste();
        d.lieferanten = &kontext.lieferanten().liste();
        d.artikel = &kontext.artikel();
        d.datanorm = &kontext.datanorm().quelle();
        d.rechnungen = &kontext.rechnungen().liste();
        d.absender = belegAbsender;
        d.pdfZeigen = [belegPdfOeffnen](const QByteArray &pdf, const QString &name) {
            (void)belegPdfOeffnen(pdf, name);
        };
        reklamationseiten::registriereSeiten(*m_router, d);
    }
    belegseiten::registriereSeiten(*m_router, {kontext.belegfluss(), &kontext.projekte().liste()});
    angebotseiten::registriereSeiten(*m_router,
                                     {kontext.angebote().angebote(),
                                      kontext.firma().rechte(),
                                      kontext.uhr(),
                                      &kontext.kunden().liste(),
                                      belegAbsender,
                                      belegPdfOeffnen,
                                      teilen,
                                      &kontext.projekte().liste(),
                                      [k] { return k->leuchten().store().liste(); },
                                      &kontext.artikel(),
                                      belegablage::ordner(kontext.pfade().dokumente),
                                      &kontext.lieferanten().liste(),
                                      m_verfuegbarkeit.get(),
                                      &kontext.konto().nutzerprofil(),
                                      &kontext.datanorm().quelle(),
                                      &kontext.folgebelege(),
                                      urlOeffner,
                                      &kontext.kollaboration()});
    leuchtenseiten::registriereSeiten(*m_router, kontext.leuchten(), &kontext.projekte().liste());
    bibliotheksseiten::registriereSeiten(
        *m_router,
        {&kontext.dokumente(),
         [k = &kontext] {
             const auto nutzer = k->anmeldung().nutzer();
             return nutzer ? nutzer->uid : QString();
         },
         leuchtenseiten::eingebetteteDatenbank(kontext.leuchten(), &kontext.projekte().liste()),
         {},
         {},
         {&kontext.anmeldung(), &kontext.dokumente(), &kontext.dateien(), nullptr}});
    auto *startSeiten = new StartSeitenModul(kontext, *urlOeffner, m_router, ungelesen);
    startseiten::registriereSeiten(*m_router, startSeiten->dienste());

    connect(&m_konto.anmeldeZustand(),
            &AnmeldeZustand::geaendert,
            this,
            &HauptFenster::anmeldungGeaendert);
    connect(&m_konto.passwortPflicht(), &PasswortPflichtNotifier::geaendert, this, [this] {
        if (m_routerGestartet)
            m_router->aktualisieren();
    });
    // the profile may have loaded before the window: a change from it counts as well
    if (const auto &p = m_konto.nutzerprofil().profil())
        m_warMonteur = p->rolle == NutzerRolle::monteur;
    connect(&m_konto.nutzerprofil(),
            &NutzerprofilNotifier::geaendert,
            this,
            &HauptFenster::profilGeaendert);

    const SyncRegister *syncs = &kontext.syncs();
    m_sync = new SyncAusloeser(
        kontext.uhr(),
        m_konto.anmeldeZustand(),
        [syncs] { syncs->kurzSyncAusfuehren(); },
        [syncs] { syncs->anmeldeSyncAusfuehren(); },
        [konto = &m_konto] { return konto->firmenSchluessel(); },
        this);
    connect(&m_konto.nutzerprofil(),
            &NutzerprofilNotifier::geaendert,
            m_sync,
            &SyncAusloeser::schluesselPruefen);
    m_sync->starten();
    kontext.ausstehend().starten();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            m_sync->wiederAufgenommen();
    });

    // Once per start: a published norm table replaces the built-in one until the program ends.
    auto *normen =
        new NormenKatalogService({kontext.dateien(), kontext.einstellungen(), kontext.uhr()}, this);
    (void)normen->ladeUndAnwenden();

    themaAnwenden();
    anmeldungGeaendert();
}

HauptFenster::~HauptFenster()
{
    // the inquiry area outlives the window and must not keep asking its bill of materials
    if (m_anfragen)
        m_anfragen->setzeStueckliste(nullptr);
}

void HauptFenster::anmeldungGeaendert()
{
    if (!m_konto.anmeldeZustand().bekannt())
        return;
    if (!m_routerGestartet) {
        // The guard comes into play only once it is known whether a user is signed in.
        m_routerGestartet = true;
        m_wurzel->setCurrentWidget(m_seiten);
        m_router->gehe(u"/"_s);
        return;
    }
    m_router->aktualisieren();
}

void HauptFenster::profilGeaendert()
{
    themaAnwenden();
    const auto &p = m_konto.nutzerprofil().profil();
    const bool monteur = p && p->rolle == NutzerRolle::monteur;
    const bool keinMonteurMehr = p && m_warMonteur && !monteur;
    if (p)
        m_warMonteur = monteur;
    if (!m_routerGestartet)
        return;
    // The guard holds a fitter on the site pages but lets office staff open them on purpose;
    // one whose company has just made him office staff would stay there with no way out.
    if (keinMonteurMehr && m_router->ort().startsWith(u"/baustelle"_s)) {
        m_router->gehe(u"/"_s);
        return;
    }
    m_router->aktualisieren();
}

void HauptFenster::themaAnwenden()
{
    const auto &p = m_konto.nutzerprofil().profil();
    const ThemeMode modus = p ? p->themeMode : ThemeMode::dark;
    const bool dunkel =
        modus == ThemeMode::dark || (modus == ThemeMode::system && systemIstDunkel());
    if (m_themaGesetzt && dunkel == m_dunkel)
        return;
    m_themaGesetzt = true;
    m_dunkel = dunkel;
    AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
}
