#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"

#include "logik/beleuchtung/GelaendeBerechnung.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/Beschriftung.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/verteiler/BesteckungLaden.h"
#include "models/elemente/DachData.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AktionsReihe.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FortschrittsKarte.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/elemente/MaterialPickerSheet.h"
#include "oberflaeche/elemente/MoebelEditor.h"
#include "oberflaeche/elemente/MoebelPickerSheet.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "oberflaeche/seiten/leinwand/BrandschutzPicker.h"
#include "oberflaeche/seiten/leinwand/DachDialog.h"
#include "oberflaeche/seiten/leinwand/GrundrissImport.h"
#include "oberflaeche/seiten/leinwand/InstallationsBanner.h"
#include "oberflaeche/seiten/leinwand/KiVorschlagAblauf.h"
#include "oberflaeche/seiten/leinwand/KontextLeiste.h"
#include "oberflaeche/seiten/leinwand/LeinwandKuerzel.h"
#include "oberflaeche/seiten/leinwand/LeinwandSteuerung.h"
#include "oberflaeche/seiten/leinwand/LeistenSchiene.h"
#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"
#include "oberflaeche/seiten/leinwand/MasszahlDialog.h"
#include "oberflaeche/seiten/leinwand/OeffnungsDialog.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/RettungszeichenDialog.h"
#include "oberflaeche/seiten/leinwand/RzlKonfigDialog.h"
#include "oberflaeche/seiten/leinwand/SonnenZeitDialog.h"
#include "oberflaeche/seiten/leinwand/TuerFensterEditor.h"
#include "oberflaeche/seiten/leinwand/VerlaufHinweise.h"
#include "oberflaeche/seiten/leinwand/ZeichenEbenenLeiste.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "oberflaeche/seiten/planung/InstallationsDialoge.h"
#include "oberflaeche/seiten/planung/NotlichtErgebnisKarte.h"
#include "oberflaeche/seiten/planung/StripeAbschlussDialog.h"
#include "oberflaeche/seiten/planung/TageslichtPanel.h"
#include "oberflaeche/seiten/projekte/ErgebnisUebersichtPanel.h"
#include "oberflaeche/seiten/projekte/GebaeudeSheets.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/ZonenSheet.h"
#include "oberflaeche/seiten/sperren/EtagenSperrPlakette.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"
#include "plattform/Uhr.h"
#include "provider/kollaboration/EtagenSperre.h"
#include "provider/kollaboration/WennFertig.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/material/MaterialStore.h"
#include "provider/material/VorlagenKatalog.h"
#include "provider/planung/KiAutoPlacementService.h"
#include "provider/planung/KiPlacementNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ErgebnisOperationen.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/AnnotationsPanelInhalt.h"
#include "provider/zeichnen/BauwerkPanelInhalt.h"
#include "provider/zeichnen/BerechnungsUebernahme.h"
#include "provider/zeichnen/CanvasCommand.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/EntfernenOperationen.h"
#include "provider/zeichnen/GruppenPanelInhalt.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/KabelVerlegungsWahl.h"
#include "provider/zeichnen/KnxTasterPanelInhalt.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenPanelInhalt.h"
#include "provider/zeichnen/NotlichtPanelInhalt.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/ObjektPanelInhalt.h"
#include "provider/zeichnen/OeffnungsPanelInhalt.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/RzlPanelInhalt.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"
#include "provider/zeichnen/TextPanelInhalt.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLayoutItem>
#include <QMessageBox>
#include <QPointer>
#include <QPolygonF>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct SichtKnopf
{
    LeinwandSicht sicht;
    QString name;
    QString text;
    QString symbolName;
};

// a deletion's notice stays a little longer than others, so its undo can be reached
constexpr int loeschHinweisDauerMs = 3500;

// set once the user ticked "Hinweis nicht mehr anzeigen" before a calculation
const QString moebelHinweisSchluessel = u"lichtberechnung_moebel_hinweis_unterdrueckt"_s;

// A roof taken off its building, kept for the undo.
struct DachWeg
{
    projekte::KnotenPfad gebaeude;
    DachData dach;
};

std::optional<beleuchtung::BerechnungsMethode> methodeAus(const NutzerprofilNotifier *profil)
{
    if (!profil || !profil->profil())
        return std::nullopt;
    switch (profil->profil()->berechnungsMethode) {
    case BerechnungsMethode::ueberschlag:
        return beleuchtung::BerechnungsMethode::ueberschlag;
    case BerechnungsMethode::raytracing:
        return beleuchtung::BerechnungsMethode::raytracing;
    case BerechnungsMethode::radiosity:
        break;
    }
    return beleuchtung::BerechnungsMethode::radiosity;
}

// a view button showing its 18 px symbol alone
constexpr int sichtSymbolBreite = 30;

// below this header width the floor's lock badge shows its symbols alone
constexpr int plaketteKompaktUnter = 800;

// the least plan beside both bars on the narrowest window
constexpr int planMinBreite = 200;

// the results beside the plan: room name and three chips fit
constexpr int ergebnisBreite = 340;

// The results beside the plan, as wide as a room name and three chips; on a window too narrow
// for that beside the plan they lie over it (`SpaltenAnordnung`).
class ErgebnisSpalte final : public QScrollArea
{
public:
    explicit ErgebnisSpalte(QWidget *parent)
        : QScrollArea(parent)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        return {ergebnisBreite, QScrollArea::sizeHint().height()};
    }
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return {0, QScrollArea::minimumSizeHint().height()};
    }
};

// The page is as wide as the window: the plan needs every pixel.
constexpr int leinwandMaxBreite = 100000;

// The row above the plan: it tells the page its width, so the view switch can give way before
// the actions vanish into their menu.
class KopfZeile : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void(int)> breiteGeaendert;

protected:
    void resizeEvent(QResizeEvent *ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        if (breiteGeaendert)
            breiteGeaendert(ereignis->size().width());
    }
};

std::optional<projekte::KnotenPfad>
etagenPfad(const QList<ProjektModel> &liste, const QString &projektId, const QString &etageId)
{
    const ProjektModel *p = projekte::findeProjekt(liste, projektId);
    if (!p)
        return std::nullopt;
    for (const auto &g : p->grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen)
                if (e.id == etageId)
                    return projekte::KnotenPfad {projektId, g.id, b.id, e.id};
    return std::nullopt;
}

QString etagenTitel(const QList<ProjektModel> &liste, const projekte::KnotenPfad &pfad)
{
    const GebaeudeModel *b = projekte::findeGebaeude(liste, pfad);
    const EtageModel *e = projekte::findeEtage(liste, pfad);
    if (!b || !e)
        return u"Plan"_s;
    return b->bezeichnung + u" · "_s + e->bezeichnung;
}

// A building or site shown whole: its own name, the kind when it has none.
QString ebenenTitel(const QList<ProjektModel> &liste, const projekte::KnotenPfad &ebene)
{
    if (ebene.gebaeudeId) {
        const GebaeudeModel *b = projekte::findeGebaeude(liste, ebene);
        return b && !b->bezeichnung.isEmpty() ? b->bezeichnung : u"Gebäude"_s;
    }
    const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene);
    return g && !g->bezeichnung.isEmpty() ? g->bezeichnung : u"Grundstück"_s;
}

} // namespace

LeinwandSeite::LeinwandSeite(const ProjektListeNotifier &projekte,
                             ZeichenZustandRegister &zeichnungen,
                             const QString &projektId,
                             const QString &etageId,
                             Router *router,
                             const Dienste &dienste,
                             QWidget *parent)
    : QWidget(parent)
    , m_router(router)
    , m_projektId(projektId)
    , m_dienste(dienste)
{
    setObjectName(u"LeinwandSeite"_s);
    const QList<ProjektModel> &liste = projekte.liste();
    const auto pfad = etagenPfad(liste, projektId, etageId);
    auto *rahmen = new SeitenRahmen({pfad ? etagenTitel(liste, *pfad) : u"Plan"_s,
                                     leinwandMaxBreite,
                                     [this] {
                                         if (m_router && m_router->kannZurueck())
                                             m_router->pop();
                                     },
                                     false},
                                    this);
    rahmen->setzeSymbol(u"architecture"_s, Ton::primaer);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rahmen);

    if (!pfad) {
        auto *fehler = new FehlerBox(rahmen);
        fehler->zeige(u"Diese Etage gibt es im Projekt nicht mehr."_s);
        rahmen->inhalt()->addWidget(fehler);
        rahmen->inhalt()->addStretch();
        return;
    }
    ZeichenZustandNotifier &notifier = zeichnungen.etageOeffnen(*pfad);
    m_notifier = &notifier;
    // the switch between plan and sections sits in the body, where its tones read
    auto *kopf = new KopfZeile(rahmen);
    kopf->setObjectName(u"leinwandKopf"_s);
    auto *leiste = new QHBoxLayout(kopf);
    leiste->setContentsMargins(0, 0, 0, 0);
    rahmen->inhalt()->addWidget(kopf);
    rahmen->inhalt()->addWidget(
        new InstallationsBanner(notifier, projekte, *pfad, router, dienste.einstellungen, rahmen));
    m_leinwand = new ZeichenLeinwand(notifier, rahmen);
    m_leinwand->setzePiktogramme(dienste.piktogramme);
    leinwandkuerzel::einrichten(this, m_leinwand);
    auto *mitte = new QHBoxLayout;
    mitte->setContentsMargins(0, 0, 0, 0);
    m_werkzeugLeiste = new ZeichenWerkzeugLeiste(notifier, {}, werkzeugHost(), rahmen);
    auto *schieneLinks = new LeistenSchiene(m_werkzeugLeiste, LeistenSchiene::Seite::links, rahmen);
    mitte->addWidget(schieneLinks);
    mitte->addWidget(m_leinwand, 1);
    // the layer bar on the plan's right edge, in a column of its own: over the plan it would
    // take presses meant for the plan
    m_ebenenLeiste =
        new ZeichenEbenenLeiste(notifier,
                                {projekte,
                                 notifier,
                                 projektId,
                                 [leuchten = dienste.leuchten] {
                                     return leuchten ? leuchten->liste() : QList<LeuchteModel>();
                                 }},
                                rahmen);
    auto *schieneRechts = new LeistenSchiene(m_ebenenLeiste, LeistenSchiene::Seite::rechts, rahmen);
    mitte->addWidget(schieneRechts);
    // on a narrow window both bars slide away and come back with the plan's edge handles
    m_leisten = new LeistenUmschalter(*schieneLinks, *schieneRechts, *m_leinwand, *this);
    // the property panel of the selected element, beside the plan
    // the installation rows stand before and after the luminaire rows in their order of
    // precedence: six before, the cable strand after
    panel::InstallationsRueckrufe rueckrufe = installationsRueckrufe(
        this,
        notifier,
        [this](const panel::Absicht &a) {
            if (m_panel)
                m_panel->fuehreAus(a);
        },
        [leuchten = dienste.leuchten] {
            return leuchten ? leuchten->liste() : QList<LeuchteModel>();
        });
    rueckrufe.uvBestuecken = [this](const QString &uvId) {
        QPointer<Router> router = m_router;
        const ProjektModel *p =
            m_projekte ? verteiler::projektMitId(m_projekte->liste(), m_projektId) : nullptr;
        if (!router || !p)
            return;
        const QString ort = u"/projekt/%1/schaltschrank-editor"_s.arg(m_projektId);
        const QVariantMap wert = verteiler::editorParamsAuf(*p, uvId).alsWert();
        QTimer::singleShot(0, router, [router, ort, wert] { router->push(ort, wert); });
    };
    const QList<panel::Eintrag> installation = panel::installationsEintraege(notifier, rueckrufe);
    panel::AnnotationsDienste annotationen;
    annotationen.masszahlBearbeiten = [this](const QString &id, const QString &bisher) {
        auto *dialog = new MasszahlDialog(bisher, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this, [this, dialog, id] {
            if (m_panel)
                m_panel->fuehreAus(panel::masszahlSetzen(id, dialog->text()));
        });
        dialog->open();
    };
    panel::ObjektDienste objekte = objektDienste(notifier);
    objekte.auswahl = rueckrufe.auswahl;
    panel::BauwerkDienste bauwerk = bauwerkDienste(notifier);
    if (dienste.ki) {
        m_kiDienst = std::make_shared<KiAutoPlacementService>(*dienste.ki);
        m_ki = new KiPlacementNotifier(
            *m_kiDienst, kivorschlag::dienste(projekte, notifier, *pfad, dienste.leuchten), this);
        bauwerk.kiVorschlag = [this, n = &notifier](const QString &raumId) {
            if (!m_ki || !m_projekte)
                return;
            kivorschlag::starte(this,
                                *m_ki,
                                *m_projekte,
                                *n,
                                m_pfad,
                                m_dienste.leuchten,
                                raumId,
                                [this](const QString &t) {
                                    Hinweisleiste::zeigeIn(
                                        this, t, Hinweisleiste::Art::fehler, 4000);
                                });
        };
    }
    m_panel = new PanelAnsicht(
        notifier,
        // the sign, the strip and the roof first, then dimension and line, then a room's wall
        // devices, furniture and sanitary objects, and the distribution devices; a
        // multi-selection and a group before their single luminaires
        QList<panel::Eintrag> {panel::schildEintrag(objekte)} + installation.mid(0, 1)
            + QList<panel::Eintrag> {panel::dachEintrag(bauwerk)}
            + panel::annotationsEintraege(std::move(annotationen))
            // the push-buttons' step on an outlet before the outlet's own content
            + QList<panel::Eintrag> {panel::knxTasterEintrag(notifier)} + installation.mid(1, 2)
            + panel::moebelEintraege(objekte) + panel::architekturEintraege(objekte)
            + installation.mid(3, installation.size() - 4)
            + QList<panel::Eintrag> {panel::notleuchtenEintrag(notlichtDienste(notifier))}
            + panel::rettungsEintraege()
            + QList<panel::Eintrag> {panel::mehrfachEintrag(mehrfachDienste(notifier)),
                                     panel::gruppenEintrag(gruppenDienste(notifier))}
            + panel::inhaltsTabelle(
                [this, n = &notifier](const QString &raumId, const QString &id) {
                    leuchteLoeschen(*n, raumId, id);
                },
                [n = QPointer(&notifier),
                 rueckrufe](const panel::Kontext &k, const QString &raumId, const QString &id) {
                    return n ? panel::twHclSteuerungen(k, *n, rueckrufe, raumId, id) : std::nullopt;
                },
                &notifier)
            + installation.mid(installation.size() - 1)
            + QList<panel::Eintrag> {panel::textEintrag(textDienste(notifier)),
                                     panel::oeffnungsEintrag(
                                         {&notifier,
                                          [l = QPointer(m_leinwand)] {
                                              if (l)
                                                  l->auswahlLoeschen();
                                          },
                                          [this](const QString &raumId, const WandOeffnung &o) {
                                              tuerFensterBearbeiten(raumId, o);
                                          }}),
                                     panel::rzlEintrag(rzlDienste(notifier))}
            // site, building, room and, last of all, the zone
            + panel::bauwerkEintraege(bauwerk),
        [this](const QString &text) {
            Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::fehler);
        },
        rahmen);
    mitte->addWidget(m_panel);
    // a narrow window lays the panel over the plan, so the plan keeps a usable width
    new PanelAnordnung(*m_panel, *mitte, mitte->indexOf(m_panel), *m_leinwand, *this);
    m_leinwand->setMinimumWidth(planMinBreite);
    // texts live in the project alone: their edits show when the store has them
    connect(
        &projekte, &ProjektListeNotifier::geaendert, m_panel, &PanelAnsicht::spaeterAktualisieren);
    m_ergebnisse = new ErgebnisSpalte(rahmen);
    m_ergebnisse->setObjectName(u"leinwandErgebnisse"_s);
    m_ergebnisse->setWidgetResizable(true);
    m_ergebnisse->setFrameShape(QFrame::NoFrame);
    m_ergebnisse->hide();
    mitte->addWidget(m_ergebnisse);
    // a narrow window lays the results over the plan too; the property panel goes first
    m_ergebnisAnordnung =
        new SpaltenAnordnung(*m_ergebnisse, ergebnisBreite, *mitte, *m_leinwand, *this, m_panel);
    rahmen->inhalt()->addLayout(mitte, 1);
    m_pfad = *pfad;
    m_projekte = &projekte;
    m_kontext = new KontextLeiste(
        projekte,
        notifier,
        *pfad,
        [this](const projekte::KnotenPfad &ziel) { etageWechseln(ziel); },
        rahmen);
    rahmen->fuegeAktionHinzu(m_kontext);
    m_kontext->setzeEbenenWahl([this](const std::optional<projekte::KnotenPfad> &ebene) {
        if (m_leinwand)
            m_leinwand->setzeUebersicht(ebene);
        titelZeigen();
    });
    // a building or floor renamed in its sheet is named so at once
    connect(&projekte, &ProjektListeNotifier::geaendert, this, &LeinwandSeite::titelZeigen);
    m_werkzeugLeiste->setzeDachAbfrage([this] { return dachInfo(); });
    connect(&projekte,
            &ProjektListeNotifier::geaendert,
            m_werkzeugLeiste,
            &ZeichenWerkzeugLeiste::aktualisieren);
    if (const LeuchtenStore *leuchten = dienste.leuchten) {
        // the catalogue types the plan draws footprints and the info strip from
        m_leinwand->setzeLeuchtenTypen(leuchten->liste());
        connect(leuchten, &LeuchtenStore::geaendert, m_leinwand, [l = m_leinwand, leuchten] {
            l->setzeLeuchtenTypen(leuchten->liste());
        });
    }
    // The page follows the canvas onto a floor drawn there, as it follows a copied floor: its
    // buttons must act on the floor shown.
    connect(m_leinwand,
            &ZeichenLeinwand::raumBearbeitenGewuenscht,
            this,
            [this](const QString &raumId) { raumBearbeiten(raumId); });
    connect(m_leinwand, &ZeichenLeinwand::etageAngelegt, this, [this](const QString &etageId) {
        QPointer<Router> router = m_router;
        if (!router)
            return;
        const QString ort = u"/projekt/%1?etage=%2"_s.arg(m_projektId, etageId);
        QTimer::singleShot(0, router, [router, ort] {
            if (router->kannZurueck())
                router->pop();
            router->push(ort);
        });
    });
    connect(m_leinwand, &ZeichenLeinwand::hinweis, this, [this](const QString &text, bool fehler) {
        Hinweisleiste::zeigeIn(
            this, text, fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::erfolg);
    });
    connect(m_leinwand, &ZeichenLeinwand::warnHinweis, this, [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::warnung);
    });
    connect(m_leinwand,
            &ZeichenLeinwand::loeschHinweis,
            this,
            [this](const QString &text, std::function<void()> rueckgaengig) {
                Hinweisleiste::zeigeMitAktionIn(this,
                                                text,
                                                Hinweisleiste::Art::fehler,
                                                u"Rückgängig"_s,
                                                std::move(rueckgaengig),
                                                loeschHinweisDauerMs);
            });
    // edits written to the store alone (furniture, signs, texts) must show without a state change
    connect(&projekte,
            &ProjektListeNotifier::geaendert,
            m_leinwand,
            &ZeichenLeinwand::projektGeaendert);
    connect(&projekte, &ProjektListeNotifier::geaendert, this, &LeinwandSeite::ergebnisseZeigen);
    // the note on what the values are follows the chosen calculation method
    if (m_dienste.profil)
        connect(m_dienste.profil,
                &NutzerprofilNotifier::geaendert,
                this,
                &LeinwandSeite::ergebnisseZeigen);
    m_leinwand->setzeModellLader(dienste.modelle);
    if (MaterialBibliothek *b = dienste.bibliothek) {
        // the pieces show the models of the catalogue entries they were placed from
        const auto vorlagen = [l = m_leinwand, b] {
            l->setzeModellVorlagen(b->moebel().liste(), b->sanitaer().liste());
        };
        vorlagen();
        connect(&b->moebel(), &VorlagenKatalogSignale::geaendert, m_leinwand, vorlagen);
        connect(&b->sanitaer(), &VorlagenKatalogSignale::geaendert, m_leinwand, vorlagen);
        // the 3D view paints with the materials' colours
        MaterialStore *materialien = &b->materialien();
        m_leinwand->setzeMaterialien(materialien->liste());
        connect(materialien, &MaterialStore::geaendert, m_leinwand, [l = m_leinwand, materialien] {
            l->setzeMaterialien(materialien->liste());
        });
    }
    // the 3D view's lightmaps follow the user's 3D quality
    if (const NutzerprofilNotifier *profil = m_dienste.profil) {
        const auto qualitaet = [l = m_leinwand, profil] {
            l->setzeDreiDQualitaet(profil->profil() ? profil->profil()->dreiDQualitaet
                                                    : DreiDQualitaet::normal);
        };
        qualitaet();
        connect(profil, &NutzerprofilNotifier::geaendert, m_leinwand, qualitaet);
    }
    verlaufhinweise::zeigen(this, notifier);
    // a closed cable branch asks for its laying method once, after the frame that closed it
    connect(&notifier,
            &ZeichenZustandNotifier::geaendert,
            this,
            [this,
             n = &notifier,
             vorher = notifier.zustand().kabelstrangWartetAufVerlegungsart]() mutable {
                const bool jetzt = n->zustand().kabelstrangWartetAufVerlegungsart;
                if (jetzt && !vorher)
                    QTimer::singleShot(0, this, [this, n] { kabelVerlegungsartFragen(*n); });
                vorher = jetzt;
            });
    connect(&notifier, &ZeichenZustandNotifier::hinweis, this, [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::info);
    });

    const SichtKnopf knoepfe[] = {
        {LeinwandSicht::draufsicht, u"sichtDraufsicht"_s, u"Grundriss"_s, u"crop_square"_s},
        {LeinwandSicht::nordSchnitt, u"sichtNord"_s, u"Nord"_s, u"north"_s},
        {LeinwandSicht::suedSchnitt, u"sichtSued"_s, u"Süd"_s, u"south"_s},
        {LeinwandSicht::ostSchnitt, u"sichtOst"_s, u"Ost"_s, u"east"_s},
        {LeinwandSicht::westSchnitt, u"sichtWest"_s, u"West"_s, u"west"_s},
        {LeinwandSicht::dreiD, u"sicht3D"_s, u"3D"_s, u"view_in_ar"_s},
    };
    QList<QPushButton *> sichtKnoepfe;
    for (const SichtKnopf &k : knoepfe) {
        auto *knopf = design::textKnopf(k.text, rahmen);
        knopf->setObjectName(k.name);
        knopf->setToolTip(k.text);
        sichtKnoepfe.append(knopf);
        leiste->addWidget(knopf);
    }
    // the view shown reads in the accent colour, the others stay quiet; on a narrow window the
    // buttons keep only their symbols, tinted the same way
    struct SichtStand
    {
        qsizetype aktiv = 0;
        // the window is too narrow for labels, or the header row is
        bool schmal = false;
        bool kopfEng = false;
    };
    auto stand = std::make_shared<SichtStand>();
    std::vector<QString> namen;
    std::vector<QString> symbole;
    for (const SichtKnopf &k : knoepfe) {
        namen.push_back(k.text);
        symbole.push_back(k.symbolName);
    }
    const auto sichtZeigen = [sichtKnoepfe, namen, symbole, stand, rahmen] {
        for (qsizetype i = 0; i < sichtKnoepfe.size(); ++i) {
            const Ton ton = i == stand->aktiv ? Ton::akzent : Ton::neutral;
            design::setzeTon(sichtKnoepfe[i], ton);
            const bool nurSymbol = stand->schmal || stand->kopfEng;
            sichtKnoepfe[i]->setText(nurSymbol ? QString() : namen[std::size_t(i)]);
            // six symbols in a row on a narrow window: tight around their symbol
            if (nurSymbol) {
                sichtKnoepfe[i]->setFixedWidth(sichtSymbolBreite);
            } else {
                sichtKnoepfe[i]->setMinimumWidth(0);
                sichtKnoepfe[i]->setMaximumWidth(QWIDGETSIZE_MAX);
            }
            sichtKnoepfe[i]->setIcon(
                nurSymbol ? symbol::icon(symbole[std::size_t(i)],
                                         ton == Ton::akzent ? AppDesign::tonFarbe(
                                             Ton::akzent, AppDesign::istDunkel(rahmen))
                                                            : AppDesign::textSekundaer(rahmen),
                                         18)
                          : QIcon());
        }
    };
    for (qsizetype i = 0; i < sichtKnoepfe.size(); ++i)
        connect(sichtKnoepfe[i],
                &QPushButton::clicked,
                m_leinwand,
                [l = m_leinwand, s = knoepfe[i].sicht, sichtZeigen, stand, i] {
                    l->setzeSicht(s);
                    stand->aktiv = i;
                    sichtZeigen();
                });
    // the gaps around the view controls close on a narrow window
    const auto luecken = std::make_shared<std::array<QSpacerItem *, 2>>(std::array {
        new QSpacerItem(abstaende::normal, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        new QSpacerItem(abstaende::normal, 0, QSizePolicy::Fixed, QSizePolicy::Minimum)});
    leiste->addSpacerItem((*luecken)[0]);
    m_steuerung = new LeinwandSteuerung(*m_leinwand, rahmen);
    connect(m_steuerung,
            &LeinwandSteuerung::schmalGeaendert,
            rahmen,
            [sichtZeigen, stand](bool schmal) {
                stand->schmal = schmal;
                sichtZeigen();
            });
    stand->schmal = m_steuerung->schmal();
    sichtZeigen();
    if (const EtageModel *e = projekte::findeEtage(liste, m_pfad))
        m_steuerung->kompass()->setzeWinkel(e->nordwinkelGrad);
    // the floor's north is stored once the rose is let go, not on every step of the turn
    connect(m_steuerung->kompass(), &KompassKnopf::losgelassen, this, [this](double grad) {
        if (m_notifier)
            m_notifier->schreibeEtage(m_pfad, [grad](EtageModel &e) { e.nordwinkelGrad = grad; });
    });
    leiste->addWidget(m_steuerung);
    leiste->addSpacerItem((*luecken)[1]);
    leiste->addStretch();
    // on a narrow window the actions keep their symbols, and the last ones move to "Mehr"
    auto *aktionen = new design::AktionsReihe(u"leinwandMehr"_s, kopf);
    aktionen->setObjectName(u"leinwandAktionen"_s);
    if (KollaborationsBereich *kollaboration = dienste.kollaboration) {
        // it only shows the lock and takes or frees it; whether an edit may go ahead is asked of
        // the lock where the edit happens
        m_sperrPlakette = new EtagenSperrPlakette(*kollaboration, projektId, etageId, rahmen);
        leiste->addWidget(m_sperrPlakette);
        const auto fremd = [p = QPointer(m_sperrPlakette)] {
            return p && p->sperre().stand() == EtagenSperre::Stand::fremd;
        };
        m_leinwand->setzeSperrAbfrage(fremd);
        if (m_panel)
            m_panel->setzeSperrAbfrage(fremd);
    }
    if (dienste.berechnung) {
        auto *berechnen = design::primaerKnopf(u"Berechnen"_s, rahmen, u"calculate"_s);
        berechnen->setObjectName(u"leinwandBerechnen"_s);
        connect(berechnen, &QPushButton::clicked, this, &LeinwandSeite::berechnen);
        aktionen->fuegeHinzu(berechnen);
        m_karte = new FortschrittsKarte({u"Beleuchtung wird berechnet …"_s,
                                         u"Raum"_s,
                                         u"Wird nach dem laufenden Raum beendet …"_s},
                                        m_leinwand);
        connect(m_karte, &FortschrittsKarte::abbrechen, this, [this] { m_lauf.cancel(); });
    }
    auto *ergebnisse = design::konturKnopf(u"Ergebnisse"_s, rahmen, u"insert_chart"_s);
    ergebnisse->setObjectName(u"leinwandErgebnisseKnopf"_s);
    connect(ergebnisse, &QPushButton::clicked, this, [this] {
        m_ergebnisse->setVisible(!m_ergebnisse->isVisible());
        ergebnisseZeigen();
    });
    aktionen->fuegeHinzu(ergebnisse);
    if (dienste.dateiWahl && dienste.uhr) {
        auto *importieren =
            design::konturKnopf(u"Grundriss importieren"_s, rahmen, u"upload_file"_s);
        importieren->setObjectName(u"leinwandGrundrissImport"_s);
        connect(importieren, &QPushButton::clicked, this, &LeinwandSeite::grundrissImportieren);
        aktionen->fuegeHinzu(importieren);
    }
    auto *bearbeiten = design::konturKnopf(u"Bearbeiten"_s, rahmen, u"edit"_s);
    bearbeiten->setObjectName(u"leinwandBearbeiten"_s);
    bearbeiten->setToolTip(u"Den ausgewählten Raum oder die ausgewählte Zone bearbeiten"_s);
    const auto waehlbar = [bearbeiten, n = &notifier] {
        const ZeichenZustand &z = n->zustand();
        bearbeiten->setEnabled(z.ausgewaehltesRaumPolygonId || z.ausgewaehltesZonenPolygonId);
    };
    waehlbar();
    connect(&notifier, &ZeichenZustandNotifier::geaendert, bearbeiten, waehlbar);
    connect(bearbeiten, &QPushButton::clicked, this, [this, n = &notifier] {
        const ZeichenZustand &z = n->zustand();
        if (z.ausgewaehltesRaumPolygonId)
            raumBearbeiten(*z.ausgewaehltesRaumPolygonId);
        else if (z.ausgewaehltesZonenPolygonId)
            zoneBearbeiten(*z.ausgewaehltesZonenPolygonId);
    });
    aktionen->fuegeHinzu(bearbeiten);
    auto *einpassen = design::konturKnopf(u"Einpassen"_s, rahmen, u"fit_screen"_s);
    einpassen->setObjectName(u"leinwandEinpassen"_s);
    connect(einpassen, &QPushButton::clicked, m_leinwand, &ZeichenLeinwand::einpassen);
    aktionen->fuegeHinzu(einpassen);
    auto *kopieren = design::konturKnopf(u"Etage duplizieren"_s, rahmen, u"content_copy"_s);
    kopieren->setObjectName(u"leinwandEtageKopieren"_s);
    connect(kopieren, &QPushButton::clicked, this, &LeinwandSeite::etageKopieren);
    aktionen->fuegeHinzu(kopieren);
    leiste->addWidget(aktionen);
    // Labels of the views give way first, once the actions would have to drop theirs; the
    // sum is taken with labels shown, so the choice does not swing back and forth.
    kopf->breiteGeaendert =
        [sichtKnoepfe, namen, aktionen, steuerung = m_steuerung, sichtZeigen, stand, leiste](
            int breite) {
            int sichtVoll = 0;
            for (qsizetype i = 0; i < sichtKnoepfe.size(); ++i) {
                QPushButton *k = sichtKnoepfe[i];
                const QString gezeigt = k->text();
                const QIcon symbolBild = k->icon();
                k->setIcon(QIcon());
                k->setText(namen[std::size_t(i)]);
                sichtVoll += k->sizeHint().width();
                k->setText(gezeigt);
                k->setIcon(symbolBild);
            }
            int rest = steuerung->isVisible() ? steuerung->sizeHint().width() : 0;
            for (int i = 0; i < leiste->count(); ++i) {
                QLayoutItem *teil = leiste->itemAt(i);
                if (teil->spacerItem())
                    rest += teil->spacerItem()->sizeHint().width();
                else if (QWidget *w = teil->widget(); w && w->isVisible() && w != steuerung
                         && w != aktionen && !sichtKnoepfe.contains(w))
                    rest += w->sizeHint().width();
            }
            rest += (leiste->count() - 1) * leiste->spacing();
            const bool eng = breite < sichtVoll + rest + aktionen->breiteFuer(1);
            if (eng == stand->kopfEng)
                return;
            stand->kopfEng = eng;
            sichtZeigen();
        };
    // the lock badge gives up its texts first: its symbol and button still tell it
    kopf->breiteGeaendert = [davor = std::move(kopf->breiteGeaendert),
                             plakette = QPointer(m_sperrPlakette),
                             luecken,
                             leiste](int breite) {
        const bool kompakt = breite < plaketteKompaktUnter;
        if (plakette)
            plakette->setzeKompakt(kompakt);
        for (QSpacerItem *l : *luecken)
            l->changeSize(kompakt ? 0 : abstaende::normal, 0, QSizePolicy::Fixed);
        leiste->setSpacing(kompakt ? abstaende::eng : -1);
        leiste->invalidate();
        davor(breite);
    };
    m_leinwand->setFocus();
}

void LeinwandSeite::etageKopieren()
{
    if (!m_notifier)
        return;
    // The copy queues behind the floor's edits still waiting, so it copies what the drawing shows.
    gebaeudesheets::etageDuplizieren(
        this, m_notifier->rahmen(), m_pfad, [this](const QString &neueId) {
            projekte::KnotenPfad neu = m_pfad;
            neu.etageId = neueId;
            const EtageModel *e = projekte::findeEtage(m_notifier->rahmen().projekte(), neu);
            const QString text = u"Etage „"_s + (e ? e->bezeichnung : QString())
                + u"\" angelegt – liegt exakt übereinander."_s;
            QPointer<Router> router = m_router;
            if (!router) {
                Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::erfolg);
                return;
            }
            // The canvas moves onto the copy; opening another floor empties the undo steps, so
            // none reaches back to the floor left. The copy's notice comes after that one's.
            const QString ort = u"/projekt/%1?etage=%2"_s.arg(m_projektId, neueId);
            QTimer::singleShot(0, router, [router, ort, text] {
                if (router->kannZurueck())
                    router->pop();
                router->push(ort);
                Hinweisleiste::zeigeIn(router->aktuelleSeite(), text, Hinweisleiste::Art::erfolg);
            });
        });
}

void LeinwandSeite::etageWechseln(const projekte::KnotenPfad &ziel)
{
    if (!m_projekte || !ziel.etageId)
        return;
    // the floor's place in the tree decides where it is opened, not what the bar had chosen
    const auto pfad = etagenPfad(m_projekte->liste(), m_projektId, *ziel.etageId);
    if (!pfad)
        return;
    if (*pfad == m_pfad) {
        if (m_leinwand)
            m_leinwand->einpassen();
        return;
    }
    QPointer<Router> router = m_router;
    if (!router)
        return;
    // Edits still on their way keep the floor they were made on, so the page may go at once.
    const QString ort = u"/projekt/%1?etage=%2"_s.arg(m_projektId, *pfad->etageId);
    QTimer::singleShot(0, router, [router, ort] {
        if (router->kannZurueck())
            router->pop();
        router->push(ort);
    });
}

RaumBearbeitenSheet *LeinwandSeite::raumBearbeiten(const QString &raumId)
{
    if (!m_notifier)
        return nullptr;
    // the room as the tree holds it; one only drawn and not stored yet has nothing to edit
    const auto pfad = m_notifier->raumPfad(raumId);
    if (!pfad || !projekte::findeRaum(m_notifier->rahmen().projekte(), *pfad)) {
        Hinweisleiste::zeigeIn(
            this, u"Der Raum ist noch nicht gespeichert."_s, Hinweisleiste::Art::info);
        return nullptr;
    }
    auto *sheet = new RaumBearbeitenSheet(
        *m_notifier,
        *pfad,
        m_dienste.leuchten ? m_dienste.leuchten->liste() : QList<LeuchteModel> {},
        this,
        m_dienste.bibliothek ? &m_dienste.bibliothek->materialien() : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::accepted, this, [this] {
        Hinweisleiste::zeigeIn(this, u"Raum gespeichert."_s, Hinweisleiste::Art::erfolg);
    });
    sheet->open();
    return sheet;
}

ZonenSheet *LeinwandSeite::zoneBearbeiten(const QString &zonenId)
{
    if (!m_notifier)
        return nullptr;
    const ZeichenZustand &z = m_notifier->zustand();
    // a room's own zone is the room: its values are edited in the room's sheet
    std::optional<QString> raumId;
    for (auto it = z.raumZonenZuordnung.cbegin(); it != z.raumZonenZuordnung.cend(); ++it)
        if (it.value().contains(zonenId))
            raumId = it.key();
    if (raumId == zonenId) {
        raumBearbeiten(zonenId);
        return nullptr;
    }
    const auto zone = z.zonenModelle.find(zonenId);
    const auto pfad = raumId ? m_notifier->raumPfad(*raumId) : std::nullopt;
    const RaumModel *raum =
        pfad ? projekte::findeRaum(m_notifier->rahmen().projekte(), *pfad) : nullptr;
    if (zone == z.zonenModelle.cend() || !raum) {
        Hinweisleiste::zeigeIn(
            this, u"Die Zone gehört zu keinem gespeicherten Raum."_s, Hinweisleiste::Art::info);
        return nullptr;
    }
    ZonenSheet::Vorgabe v;
    v.projektId = m_projektId;
    v.bestehende = zone.value();
    v.raum = *raum;
    auto *sheet = new ZonenSheet(
        v,
        [this, n = QPointer(m_notifier), raumId = *raumId](std::optional<ZonenModel> ergebnis) {
            if (n && ergebnis)
                n->polygone().zoneSpeichern(raumId, *ergebnis);
        },
        this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

void LeinwandSeite::berechnen()
{
    if (!m_dienste.berechnung || !m_notifier || m_lauf.isRunning())
        return;
    Einstellungen *einstellungen = m_dienste.einstellungen;
    if (einstellungen && einstellungen->flag(moebelHinweisSchluessel).value_or(false)) {
        berechnungStarten();
        return;
    }
    auto *d = new QMessageBox(QMessageBox::Information,
                              u"Hinweis zur Lichtberechnung"_s,
                              u"Hinweis zur Lichtberechnung"_s,
                              QMessageBox::NoButton,
                              this);
    d->setInformativeText(
        u"Die Lichtberechnung erfolgt nach DIN EN 12464-1 OHNE Möbel-Einfluss. Em, Emin, Emax, "
        u"Uo, UGR und die Heatmap zeigen die Werte des leeren Raums.\n\nMöbel sind reine "
        u"3D-Visualisierung und beeinflussen ausschließlich den Decken-/Wand-Bounce in der "
        u"3D-Ansicht."_s);
    d->setObjectName(u"berechnungsHinweis"_s);
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto *nichtMehr = new QCheckBox(u"Hinweis nicht mehr anzeigen"_s, d);
    d->setCheckBox(nichtMehr);
    d->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QAbstractButton *los = d->addButton(u"Berechnen"_s, QMessageBox::AcceptRole);
    connect(d, &QMessageBox::finished, this, [this, d, los, nichtMehr, einstellungen] {
        if (d->clickedButton() != los)
            return;
        if (nichtMehr->isChecked() && einstellungen)
            einstellungen->setzeFlag(moebelHinweisSchluessel, true);
        berechnungStarten();
    });
    d->open();
}

void LeinwandSeite::berechnungStarten()
{
    if (m_lauf.isRunning())
        return;
    beleuchtung::Katalog katalog;
    if (m_dienste.leuchten)
        for (const LeuchteModel &l : m_dienste.leuchten->liste())
            katalog.insert(l.id, l);
    ProjektBerechnungsOptionen optionen;
    optionen.methode = methodeAus(m_dienste.profil);
    QPointer<FortschrittsKarte> karte(m_karte);
    optionen.onFortschritt = [karte](int fertig, int gesamt, const QString &raum) {
        if (karte)
            karte->setzeFortschritt(fertig, gesamt, raum);
    };
    m_karte->zeige();
    m_lauf = m_dienste.berechnung->projektBerechnen(m_projektId, katalog, optionen);
    (void)fortsetzung::wennFertig(
        m_lauf, this, [this](const QFuture<ProjektBerechnungsErgebnis> &f) {
            berechnungBeendet(f);
        });
}

void LeinwandSeite::berechnungBeendet(const QFuture<ProjektBerechnungsErgebnis> &lauf)
{
    m_karte->hide();
    // a cancelled run hands back no value and writes nothing
    if (lauf.isCanceled() || lauf.resultCount() == 0) {
        Hinweisleiste::zeigeIn(
            this, u"Berechnung abgebrochen – nichts gespeichert."_s, Hinweisleiste::Art::info);
        return;
    }
    const ProjektBerechnungsErgebnis ergebnis = lauf.result();
    switch (ergebnis.ausgang) {
    case LaufAusgang::fertig:
        break;
    case LaufAusgang::abgebrochen:
        Hinweisleiste::zeigeIn(
            this, u"Berechnung abgebrochen – nichts gespeichert."_s, Hinweisleiste::Art::info);
        return;
    case LaufAusgang::fehlgeschlagen:
        Hinweisleiste::zeigeIn(
            this, u"Berechnung fehlgeschlagen: "_s + ergebnis.fehler, Hinweisleiste::Art::fehler);
        return;
    }
    if (m_notifier) {
        zeichnen::berechnungUebernehmen(*m_notifier, ergebnis.raeume);
        antipanikBerechnen();
    }
    if (!ergebnis.raeume.isEmpty()) {
        m_ergebnisse->show();
        ergebnisseZeigen();
    }
    // Left-out luminaires make the result incomplete: the notice says so and stays longer.
    Hinweisleiste::zeigeIn(this,
                           zeichnen::berechnungsHinweis(ergebnis.raeume.size(), ergebnis.hinweise),
                           ergebnis.raeume.isEmpty()         ? Hinweisleiste::Art::fehler
                               : ergebnis.hinweise.isEmpty() ? Hinweisleiste::Art::erfolg
                                                             : Hinweisleiste::Art::info,
                           ergebnis.hinweise.isEmpty() ? Hinweisleiste::standardDauerMs
                                                       : 3 * Hinweisleiste::standardDauerMs);
}

void LeinwandSeite::gelaendeBerechnen(const QString &grundstueckId)
{
    if (!m_projekte)
        return;
    // the site as it stands now; edits made while the worker runs are not part of the run
    std::optional<GrundstueckModel> grundstueck;
    if (const ProjektModel *p = projekte::findeProjekt(m_projekte->liste(), m_projektId))
        for (const GrundstueckModel &g : p->grundstuecke)
            if (g.id == grundstueckId)
                grundstueck = g;
    if (!grundstueck)
        return;
    if (grundstueck->leuchten.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this,
            u"Keine Außenleuchten platziert — zuerst Leuchten im Gelände setzen."_s,
            Hinweisleiste::Art::warnung,
            3000);
        return;
    }
    if (grundstueck->gelaendePolygone.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this,
            u"Kein Gelände-Polygon vorhanden — zuerst Grundstück-Umriss zeichnen."_s,
            Hinweisleiste::Art::warnung,
            3000);
        return;
    }
    beleuchtung::Katalog katalog;
    if (m_dienste.leuchten)
        for (const LeuchteModel &l : m_dienste.leuchten->liste())
            katalog.insert(l.id, l);
    if (katalog.isEmpty())
        return;
    const std::optional<beleuchtung::GelaendeAuftrag> auftrag =
        beleuchtung::GelaendeBerechnung::auftragFuer(*grundstueck, katalog);
    if (!auftrag || !(auftrag->grenzen.maxX > auftrag->grenzen.minX)
        || !(auftrag->grenzen.maxY > auftrag->grenzen.minY))
        return;
    Hinweisleiste::zeigeIn(
        this, u"Gelände-Beleuchtung wird berechnet …"_s, Hinweisleiste::Art::info, 2000);
    const projekte::KnotenPfad pfad {m_projektId, grundstueckId};
    (void)fortsetzung::wennFertig(
        beleuchtung::GelaendeBerechnung::starte(*auftrag),
        this,
        [this, pfad, notifier = QPointer(m_notifier)](
            const QFuture<beleuchtung::AussenErgebnis> &lauf) {
            const beleuchtung::AussenErgebnis e =
                lauf.resultCount() > 0 ? lauf.result() : beleuchtung::AussenErgebnis {};
            if (!e.hatWerte()) {
                // an earlier stored result stays
                Hinweisleiste::zeigeIn(
                    this,
                    u"Gelände-Berechnung: kein Ergebnis (Leuchten zu schwach?)."_s,
                    Hinweisleiste::Art::fehler,
                    3000);
                return;
            }
            if (!notifier)
                return;
            GrundstueckModel werte;
            beleuchtung::GelaendeBerechnung::uebernimm(werte, e);
            GelaendeErgebnis speichern;
            speichern.gelaendeLuxGitter = werte.gelaendeLuxGitter.value_or(projekt::Gitter {});
            speichern.gelaendeLuxOriginXM = werte.gelaendeLuxOriginXM.value_or(0);
            speichern.gelaendeLuxOriginYM = werte.gelaendeLuxOriginYM.value_or(0);
            speichern.gelaendeLuxSchrittXM = werte.gelaendeLuxSchrittXM.value_or(0);
            speichern.gelaendeLuxSchrittYM = werte.gelaendeLuxSchrittYM.value_or(0);
            if (werte.fassadenPatchLux && !werte.fassadenPatchLux->isEmpty())
                speichern.fassadenPatchLux = werte.fassadenPatchLux;
            (void)fortsetzung::wennFertig(
                ErgebnisOperationen(notifier->rahmen())
                    .grundstueckGelaendeLuxSpeichern(pfad, speichern),
                this,
                [this](const Aenderung &a) {
                    if (a.ausgang == Ausgang::angewendet)
                        Hinweisleiste::zeigeIn(
                            this,
                            u"Gelände-Beleuchtung berechnet — 3D-Ansicht aktualisiert."_s,
                            Hinweisleiste::Art::erfolg,
                            3000);
                    else
                        Hinweisleiste::zeigeIn(this,
                                               u"Gelände-Beleuchtung nicht gespeichert: "_s
                                                   + (a.fehler.isEmpty()
                                                          ? u"das Grundstück ist nicht mehr da."_s
                                                          : a.fehler),
                                               Hinweisleiste::Art::fehler);
                });
        });
}

void LeinwandSeite::antipanikBerechnen()
{
    zeichnen::AntipanikAuftrag auftrag = zeichnen::antipanikAuftrag(m_notifier->zustand());
    if (auftrag.bereiche.isEmpty())
        return;
    beleuchtung::Katalog katalog;
    if (m_dienste.leuchten)
        for (const LeuchteModel &l : m_dienste.leuchten->liste())
            katalog.insert(l.id, l);
    // the area grids are small, but the page never waits for a calculation
    (void)fortsetzung::wennFertig(
        hintergrund::lauf([auftrag = std::move(auftrag), katalog = std::move(katalog)] {
            return zeichnen::antipanikBerechnen(auftrag, katalog);
        }),
        this,
        [this,
         notifier = QPointer(m_notifier)](const QMap<QString, AntipanikErgebnis> &ergebnisse) {
            if (!notifier || notifier != m_notifier)
                return;
            zeichnen::antipanikUebernehmen(*notifier, ergebnisse);
            ergebnisseZeigen();
        });
}

void LeinwandSeite::ergebnisseZeigen()
{
    if (!m_ergebnisse || !m_ergebnisse->isVisible() || !m_projekte)
        return;
    const QList<ProjektModel> &liste = m_projekte->liste();
    const GebaeudeModel *b = projekte::findeGebaeude(liste, m_pfad);
    const EtageModel *e = projekte::findeEtage(liste, m_pfad);
    if (!b || !e)
        return;
    // the card as high as its rows, the rest of the column empty
    auto *spalte = new QWidget;
    auto *l = new QVBoxLayout(spalte);
    l->setContentsMargins(0, 0, 0, 0);
    const bool mitProfil = m_dienste.profil && m_dienste.profil->profil();
    l->addWidget(new ErgebnisUebersichtPanel(
        projektseiten::ergebnisZeilen(*b, *e),
        b->bezeichnung + u" · "_s + e->bezeichnung,
        nullptr,
        mitProfil ? projektseiten::werteHinweis(m_dienste.profil->profil()->berechnungsMethode)
                  : QString()));
    // the daylight of every room with a window, by the area method
    auto *tageslicht =
        new Karte({u"Tageslicht"_s, u"wb_sunny"_s, Ton::primaer, Karte::Grund::flaeche});
    tageslicht->setObjectName(u"leinwandTageslicht"_s);
    for (const RaumModel &r : e->raeume) {
        if (!tageslichtpanel::inhalt(r))
            continue;
        tageslicht->fuegeHinzu(design::text(r.bezeichnung, TextStil::abschnitt, tageslicht));
        tageslicht->fuegeHinzu(new TageslichtPanelWidget(r, tageslicht));
    }
    bool mitNotlicht = !e->rettungswege.isEmpty();
    for (const RaumModel &r : e->raeume) {
        mitNotlicht = mitNotlicht || r.hatAntipanikBereich;
        for (const LeuchtenInstanz &x : r.leuchten)
            mitNotlicht = mitNotlicht || x.kontext == LeuchtenKontext::rettungszeichen;
    }
    if (mitNotlicht)
        l->addWidget(new NotlichtErgebnisKarte(*e));
    if (tageslicht->findChild<TageslichtPanelWidget *>())
        l->addWidget(tageslicht);
    else
        delete tageslicht;
    l->addStretch();
    delete m_ergebnisse->takeWidget();
    m_ergebnisse->setWidget(spalte);
}

void LeinwandSeite::kabelVerlegungsartFragen(ZeichenZustandNotifier &notifier)
{
    const ZeichenZustand &z = notifier.zustand();
    if (!z.kabelstrangWartetAufVerlegungsart)
        return;
    const QPointer<ZeichenZustandNotifier> n(&notifier);
    auto *dialog =
        new KabelVerlegungsartDialog(KabelVerlegungsWahl::aus(z.letzteVerlegungsart,
                                                              z.letzterLeerrohrDurchmesser,
                                                              z.letzteKabelkanalGroesse,
                                                              z.letzteKabelpritscheBreite),
                                     this);
    connect(dialog, &QDialog::rejected, this, [n] {
        if (n) {
            n->kabel().kabelstrangVerlegungsartOffenLassen();
            n->kabel().kabelstrangFolgePunktStarten();
        }
    });
    ergebnisdialog::oeffne(
        dialog,
        this,
        [](const KabelVerlegungsartDialog &d) { return d.wahl().ergebnis(); },
        [n](const KabelVerlegungsWahl::Ergebnis &e) {
            if (!n)
                return;
            n->kabel().kabelstrangVerlegungsartSetzen(e.art, e.kanal, e.pritsche, e.leerrohr);
            n->kabel().kabelstrangFolgePunktStarten();
        },
        {.danebenSchliesst = false});
}

void LeinwandSeite::stripeAbschliessen()
{
    if (!m_notifier || !m_projekte)
        return;
    const ZeichenZustand &z = m_notifier->zustand();
    const QList<QPointF> punkte = z.stripeAktivePunkte;
    const auto melde = [this](const QString &t) {
        Hinweisleiste::zeigeIn(this, t, Hinweisleiste::Art::fehler);
    };
    std::optional<LeuchteModel> variante;
    if (z.stripeAktiveVarianteId && m_dienste.leuchten)
        for (const LeuchteModel &l : m_dienste.leuchten->liste())
            if (l.id == *z.stripeAktiveVarianteId)
                variante = l;
    if (!variante) {
        melde(u"Erst einen LED-Stripe aus der Bibliothek wählen."_s);
        return;
    }
    if (punkte.size() < 2)
        return;
    // the strip belongs to the room its first point lies in
    QString raumId;
    for (const CadPolygon &r : z.raumPolygone)
        if (r.punkte.size() >= 3
            && QPolygonF(r.punkte).containsPoint(punkte.first(), Qt::OddEvenFill)) {
            raumId = r.id;
            break;
        }
    projekte::KnotenPfad pfad = m_pfad;
    pfad.raumId = raumId;
    const RaumModel *raum =
        raumId.isEmpty() ? nullptr : projekte::findeRaum(m_projekte->liste(), pfad);
    if (!raum) {
        melde(u"Der LED-Stripe muss in einem gespeicherten Raum beginnen."_s);
        return;
    }
    const double hoehe = raum->deckenhoehe > 0 ? raum->deckenhoehe : 2.5;
    ergebnisdialog::oeffne(
        new StripeAbschlussDialog(m_notifier->stripes().stripeAktiveLaengeM(),
                                  hoehe,
                                  variante->lichtstromProMeterLm,
                                  this),
        this,
        [](const StripeAbschlussDialog &d) { return d.wahl().ergebnis(); },
        [n = QPointer(m_notifier), raumId, punkte, v = *variante](
            const zeichnen::StripeAbschluss &abschluss) {
            if (n)
                n->stripes().stripeAbschliessen(raumId, abschluss, punkte, v);
        });
}

void LeinwandSeite::grundrissImportieren()
{
    const EtageModel *etage = projekte::findeEtage(m_projekte->liste(), m_pfad);
    if (!etage || !m_notifier || !m_dienste.dateiWahl || !m_dienste.uhr) {
        Hinweisleiste::zeigeIn(
            this, u"Bitte zuerst eine Etage auswählen."_s, Hinweisleiste::Art::fehler);
        return;
    }
    grundrissimport::importieren(this,
                                 *m_dienste.dateiWahl,
                                 *m_notifier,
                                 m_pfad,
                                 etage->pixelProMeter,
                                 plan::sichtbareWelt(m_leinwand->ansicht(), m_leinwand->size()),
                                 !etage->aussenHuelle.isEmpty(),
                                 *m_dienste.uhr);
}

werkzeugleiste::LeistenHost LeinwandSeite::werkzeugHost()
{
    werkzeugleiste::LeistenHost h;
    // the page is only there with its floor open
    if (m_dienste.dateiWahl && m_dienste.uhr)
        h.grundrissImportieren = [this] { grundrissImportieren(); };
    if (m_dienste.berechnung)
        h.berechnen = [this] { berechnen(); };
    h.etageKopieren = [this] { etageKopieren(); };
    h.kabelAutoGenerieren = [this] {
        if (m_notifier)
            m_notifier->kabel().kabelAutoGenerierenImHintergrund();
    };
    h.dachAktion = [this] {
        if (const auto id = dachInfo().gebaeudeId)
            dachKonfigurieren(*id);
    };
    h.leuchteWaehlen = [this](ZeichenWerkzeug w) { leuchteWaehlen(w); };
    h.rzlKonfigurieren = [this] { rzlKonfigurieren(); };
    // a long press on the daylight button: the sun position's date and time
    h.sonnenZeitpunktWaehlen = [this] {
        if (!m_notifier)
            return;
        const QDate heute = m_dienste.uhr ? m_dienste.uhr->jetzt().date() : QDate::currentDate();
        auto *dialog =
            new SonnenZeitDialog(m_notifier->zustand().sonnenZeitpunktEffektiv(heute), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this, [this, dialog] {
            if (m_notifier && dialog->ergebnis())
                m_notifier->werkzeuge().sonnenZeitpunktSetzen(*dialog->ergebnis());
        });
        dialog->open();
    };
    h.stripeAbschliessen = [this] { stripeAbschliessen(); };
    // the chosen kind is placed by the next taps; dismissing the sheet changes nothing
    h.brandschutzWaehlen = [this] {
        zeigeBrandschutzSymbolPicker(this, [n = QPointer(m_notifier)](BrandschutzSymbol art) {
            if (!n)
                return;
            n->objekte().aktuellesBrandschutzSymbolSetzen(art);
            n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::brandschutzSymbolSetzen);
        });
    };
    h.oeffnungsDialog = [this](WandOeffnungsTyp typ) {
        ergebnisdialog::oeffne(
            new OeffnungsDialog(typ, this),
            this,
            [](const OeffnungsDialog &d) { return d.wahl().ergebnis(); },
            [n = QPointer(m_notifier)](const std::optional<OeffnungsMasse> &masse) {
                if (n && masse)
                    n->oeffnungen().oeffnungsmasseSetzen(*masse);
            });
    };
    if (m_dienste.bibliothek) {
        h.moebelWaehlen = [this] { moebelWaehlen(); };
        h.materialWaehlen = [this] { malMaterialWaehlen(); };
    }
    return h;
}

void LeinwandSeite::rzlKonfigurieren()
{
    if (!m_notifier)
        return;
    auto *dialog = new RzlKonfigDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const auto &k = dialog->ergebnis();
        if (!k || !m_notifier)
            return;
        const QList<LeuchteModel> typen =
            m_dienste.leuchten ? m_dienste.leuchten->liste() : QList<LeuchteModel>();
        if (rzlKonfigUebernehmen(*m_notifier, *k, typen))
            return;
        // no exit-sign type in the library: the picker offers the catalogue's and an import
        Hinweisleiste::zeigeIn(this,
                               u"Keine Rettungszeichenleuchte in der Bibliothek – bitte eine "
                               "auswählen."_s,
                               Hinweisleiste::Art::info);
        leuchteWaehlen(ZeichenWerkzeug::rettungszeichenleuchteSetzen);
    });
    dialog->open();
}

void LeinwandSeite::dachKonfigurieren(const QString &gebaeudeId)
{
    if (!m_notifier || !m_projekte)
        return;
    const ProjektModel *p = projekte::findeProjekt(m_projekte->liste(), m_projektId);
    if (!p)
        return;
    for (const auto &g : p->grundstuecke)
        for (const auto &b : g.gebaeude) {
            if (b.id != gebaeudeId)
                continue;
            const projekte::KnotenPfad ort {m_projektId, g.id, b.id};
            ergebnisdialog::oeffne(
                new DachDialog(b.dach, this),
                this,
                [](const DachDialog &d) { return d.ergebnis(); },
                [n = QPointer(m_notifier), ort](const DachDialogErgebnis &e) {
                    if (!n)
                        return;
                    if (e.entfernen)
                        n->objekte().dachAuswaehlen(std::nullopt);
                    n->schreibeGebaeude(ort, [dach = e.dach](GebaeudeModel &x) { x.dach = dach; });
                });
            return;
        }
}

void LeinwandSeite::tuerFensterBearbeiten(const QString &raumId, const WandOeffnung &oeffnung)
{
    ergebnisdialog::oeffne(
        new TuerFensterEditor(oeffnung, this),
        this,
        [](const TuerFensterEditor &d) { return d.ergebnis(); },
        [this, raumId](const WandOeffnung &neu) {
            if (!m_panel)
                return;
            panel::Absicht a;
            a.speicher = [n = QPointer(m_notifier), raumId, neu] {
                return n ? panel::oeffnungUebernehmen(*n, raumId, neu)
                         : QtFuture::makeReadyFuture(panel::SchreibErgebnis::nichtGefunden);
            };
            m_panel->fuehreAus(a);
        });
}

werkzeugleiste::DachInfo LeinwandSeite::dachInfo() const
{
    werkzeugleiste::DachInfo d;
    if (!m_projekte || !m_pfad.etageId)
        return d;
    const GebaeudeModel *b = projekte::findeGebaeude(m_projekte->liste(), m_pfad);
    if (!b)
        return d;
    d.gebaeudeId = b->id;
    d.hatDach = b->dach.has_value();
    // of two floors sharing the highest number, the first stored counts as the top one
    const EtageModel *oben = nullptr;
    for (const EtageModel &e : b->etagen)
        if (!oben || e.etageNummer > oben->etageNummer)
            oben = &e;
    d.obersteEtage = oben && oben->id == *m_pfad.etageId;
    return d;
}

void LeinwandSeite::moebelWaehlen()
{
    if (!m_notifier || !m_dienste.bibliothek)
        return;
    QPointer<ZeichenZustandNotifier> n(m_notifier);
    zeigeMoebelPicker(this,
                      m_dienste.bibliothek->moebel(),
                      m_dienste.bibliothek->sanitaer(),
                      [n](const MoebelPickerErgebnis &e) {
                          if (!n)
                              return;
                          if (e.sanitaer) {
                              n->objekte().aktuellesSanitaerPresetSetzen(e.sanitaer);
                              n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::sanitaerSetzen);
                          } else if (e.moebel) {
                              n->objekte().aktuellesMoebelPresetSetzen(e.moebel);
                              n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::moebelSetzen);
                          }
                      });
}

void LeinwandSeite::malMaterialWaehlen()
{
    if (!m_notifier || !m_dienste.bibliothek)
        return;
    QPointer<ZeichenZustandNotifier> n(m_notifier);
    zeigeMaterialPicker(this,
                        m_dienste.bibliothek->materialien(),
                        {u"Material/Farbe zum Malen wählen"_s, MaterialAspekt::optik, std::nullopt},
                        [n](const Material &m) {
                            if (!n)
                                return;
                            n->objekte().aktuellesMalMaterialSetzen(m);
                            n->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::materialFaerben);
                        });
}

void LeinwandSeite::leuchteWaehlen(ZeichenWerkzeug werkzeug)
{
    if (!m_notifier || !m_werkzeugLeiste)
        return;
    if (!m_dienste.leuchten) {
        Hinweisleiste::zeigeIn(
            this, u"Die Leuchtenbibliothek ist nicht verfügbar."_s, Hinweisleiste::Art::fehler);
        return;
    }
    const bool notleuchte = werkzeug == ZeichenWerkzeug::notleuchteSetzen;
    const bool rzl = werkzeug == ZeichenWerkzeug::rettungszeichenleuchteSetzen;
    LeuchtenAuswahlDialog::Eingabe eingabe;
    eingabe.art = notleuchte ? LeuchteTyp::notleuchte
        : rzl                ? LeuchteTyp::rettungszeichenleuchte
                             : LeuchteTyp::normal;
    eingabe.aktuelleId = m_notifier->zustand().pendingLeuchtenId;
    eingabe.filterAngeboten = !notleuchte && !rzl;
    // A tool whose picker was closed keeps the type prepared before: an exit sign is never
    // placed with a general luminaire chosen for another tool.
    auto *dialog = new LeuchtenAuswahlDialog(
        {*m_dienste.leuchten, m_dienste.katalog, m_dienste.dateiWahl},
        eingabe,
        [this, werkzeug](const std::optional<LeuchteModel> &gewaehlt) {
            if (gewaehlt)
                leuchteVorbereiten(werkzeug, *gewaehlt);
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void LeinwandSeite::leuchteVorbereiten(ZeichenWerkzeug werkzeug, const LeuchteModel &t)
{
    if (!m_notifier || !m_werkzeugLeiste)
        return;
    if (werkzeug == ZeichenWerkzeug::rettungszeichenleuchteSetzen) {
        // the sign and its distance first; cancelled, nothing is placed and the tool stays
        ergebnisdialog::oeffne(
            new RettungszeichenDialog(this),
            this,
            [](const RettungszeichenDialog &d) { return d.wahl(); },
            [this, werkzeug, id = t.id](const RettungszeichenWahl &w) {
                if (!m_notifier || !m_werkzeugLeiste)
                    return;
                m_notifier->leuchten().leuchteVorbereitenFuerPlatzierung(id);
                m_notifier->aendere([w](ZeichenZustand &z) {
                    z.pendingPiktogramm = w.piktogramm;
                    z.pendingErkennungsweiteM = w.erkennungsweiteM;
                });
                m_notifier->werkzeuge().werkzeugWaehlen(werkzeug);
                m_werkzeugLeiste->zeigePlatzierenFlyout(werkzeug, id, false);
            });
        return;
    }
    m_notifier->leuchten().leuchteVorbereitenFuerPlatzierung(t.id);
    if (t.bauart == Bauart::ledStripe) {
        m_notifier->stripes().stripeVarianteSetzen(t.id);
        m_notifier->werkzeuge().werkzeugWaehlen(ZeichenWerkzeug::ledStripeZeichnen);
        Hinweisleiste::zeigeIn(
            this,
            u"LED-Stripe „"_s + t.modellName
                + u"\" aktiv. Eckpunkte am Raum-Polygon antippen (mind. 2 Punkte) → "
                  u"Doppeltipp oder „Abschl.\"-Button öffnet die Konfiguration "
                  u"(Farbtemperatur, RGBW, Montagehöhe). Live-Länge wird unten in der "
                  u"Statusleiste angezeigt."_s,
            Hinweisleiste::Art::warnung,
            6000);
        return;
    }
    m_notifier->werkzeuge().werkzeugWaehlen(werkzeug);
    m_werkzeugLeiste->zeigePlatzierenFlyout(werkzeug, t.id, t.bauart == Bauart::lichtbandeinsatz);
}

void LeinwandSeite::leuchteLoeschen(ZeichenZustandNotifier &n,
                                    const QString &raumId,
                                    const QString &id)
{
    loeschHinweis(n,
                  n.leuchten().leuchteEntfernen(raumId, id),
                  u"Leuchte gelöscht"_s,
                  u"Die Leuchte wurde nicht gelöscht."_s);
}

panel::GruppenDienste LeinwandSeite::gruppenDienste(ZeichenZustandNotifier &n)
{
    panel::GruppenDienste d;
    d.istLichtbandeinsatz =
        [leuchten = QPointer<const LeuchtenStore>(m_dienste.leuchten)](const QString &leuchtenId) {
            if (leuchten)
                for (const LeuchteModel &t : leuchten->liste())
                    if (t.id == leuchtenId)
                        return t.bauart == Bauart::lichtbandeinsatz;
            return false;
        };
    d.lichtbandKonfigurieren = [this](const QString &gruppenId) {
        if (m_leinwand)
            m_leinwand->lichtbandNeuKonfigurieren(gruppenId);
    };
    d.gruppeLoeschen = [this, notifier = QPointer(&n)](const QString &gruppenId) {
        if (notifier)
            loeschHinweis(*notifier,
                          panel::gruppeEntfernen(*notifier, gruppenId),
                          u"Gruppe gelöscht"_s,
                          u"Die Gruppe wurde nicht gelöscht."_s);
    };
    return d;
}

panel::MehrfachDienste LeinwandSeite::mehrfachDienste(ZeichenZustandNotifier &n)
{
    panel::MehrfachDienste d;
    d.auswahlLoeschen = [this, notifier = QPointer(&n)] {
        if (!notifier)
            return;
        const qsizetype anzahl = notifier->zustand().ausgewaehlteLeuchtenIds.size();
        loeschHinweis(*notifier,
                      panel::auswahlEntfernen(*notifier),
                      QString::number(anzahl) + u" Leuchten gelöscht"_s,
                      u"Die Leuchten wurden nicht gelöscht."_s);
    };
    return d;
}

panel::NotlichtDienste LeinwandSeite::notlichtDienste(ZeichenZustandNotifier &n)
{
    panel::NotlichtDienste d;
    d.notleuchteLoeschen = [this, notifier = QPointer(&n)](const QString &raumId,
                                                           const QString &id) {
        if (notifier)
            loeschHinweis(*notifier,
                          notifier->sicherheit().notleuchteEntfernen(raumId, id),
                          u"Notleuchte gelöscht"_s,
                          u"Die Notleuchte wurde nicht gelöscht."_s);
    };
    d.hinweis = [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::erfolg, 3000);
    };
    return d;
}

panel::RzlDienste LeinwandSeite::rzlDienste(ZeichenZustandNotifier &n)
{
    panel::RzlDienste d;
    d.loeschen = [this, notifier = QPointer(&n)](const QString &raumId, const QString &id) {
        if (notifier)
            loeschHinweis(*notifier,
                          notifier->leuchten().leuchteEntfernen(raumId, id),
                          u"Rettungszeichen gelöscht"_s,
                          u"Das Rettungszeichen wurde nicht gelöscht."_s);
    };
    d.hinweis = [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::erfolg, 3000);
    };
    d.zentralbatterieHinweis = [this] {
        auto *dialog = new DialogRahmen({u"Zentralbatterieanlage"_s, u"Verstanden"_s, 440}, this);
        dialog->setObjectName(u"zentralbatterieHinweis"_s);
        auto *text =
            new QLabel(u"Bei Zentralbatterieanlagen muss vor Ort geprüft werden:\n\n"
                       "• Typ der Anlage (z.B. nach DIN EN 50171)\n"
                       "• Mit oder ohne Einzelleuchtenüberwachung\n"
                       "• Tatsächliche Betriebsdauer der Anlage (1h / 3h / 8h)\n"
                       "• Ob alle angeschlossenen Leuchten kompatibel sind\n\n"
                       "Die Angabe hier dient nur der Dokumentation des Bestandsgebäudes."_s,
                       dialog);
        text->setWordWrap(true);
        dialog->koerper()->addWidget(text);
        // a notice to read, not a choice: its one button closes it
        for (QPushButton *k : dialog->findChildren<QPushButton *>())
            if (k != dialog->primaerKnopf())
                k->hide();
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    };
    return d;
}

void LeinwandSeite::loeschHinweis(ZeichenZustandNotifier &n,
                                  QFuture<Aenderung> loeschen,
                                  const QString &erfolg,
                                  const QString &fehlschlag)
{
    // the deletion is one undo step; its notice offers that step back while the page lives,
    // and only while it is still the last one: never an edit made after it
    const CanvasCommand *befehl = n.commandStack().letzter();
    (void)fortsetzung::wennFertig(
        std::move(loeschen),
        this,
        [this, notifier = QPointer(&n), erfolg, fehlschlag, befehl](const QFuture<Aenderung> &f) {
            const Aenderung a = f.result();
            if (a.ausgang != Ausgang::angewendet) {
                Hinweisleiste::zeigeIn(
                    this, a.fehler.isEmpty() ? fehlschlag : a.fehler, Hinweisleiste::Art::fehler);
                return;
            }
            Hinweisleiste::zeigeMitAktionIn(
                this,
                erfolg,
                Hinweisleiste::Art::fehler,
                u"Rückgängig"_s,
                [notifier, befehl] {
                    if (notifier && befehl && notifier->commandStack().letzter() == befehl)
                        notifier->undo();
                },
                loeschHinweisDauerMs);
        });
}

panel::ObjektDienste LeinwandSeite::objektDienste(ZeichenZustandNotifier &n)
{
    panel::ObjektDienste d;
    d.notifier = &n;
    d.piktogramme = m_dienste.piktogramme;
    d.auswahlLoeschen = [this] {
        if (m_leinwand)
            m_leinwand->auswahlLoeschen();
    };
    // the editors answer after the click that opened them: their write runs through the panel
    d.moebelBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId,
                                                         const MoebelInstanz &m) {
        zeigeMoebelEditor(this, m, [this, notifier, etageId](const MoebelInstanz &neu) {
            if (m_panel && notifier)
                m_panel->fuehreAus(
                    {{},
                     [notifier, etageId, neu] {
                         return panel::moebelAendern(
                             *notifier, etageId, neu.id, [neu](MoebelInstanz &x) { x = neu; });
                     },
                     {}});
        });
    };
    d.sanitaerBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId,
                                                           const SanitaerInstanz &s) {
        zeigeSanitaerEditor(this, s, [this, notifier, etageId](const SanitaerInstanz &neu) {
            if (m_panel && notifier)
                m_panel->fuehreAus(
                    {{},
                     [notifier, etageId, neu] {
                         return panel::sanitaerAendern(
                             *notifier, etageId, neu.id, [neu](SanitaerInstanz &x) { x = neu; });
                     },
                     {}});
        });
    };
    d.notizBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId,
                                                        const BrandschutzSymbolInstanz &s) {
        auto *dialog = new QInputDialog(this);
        dialog->setObjectName(u"schildNotiz"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(u"Notiz"_s);
        dialog->setLabelText(u"Notiz (z.B. Standort)"_s);
        dialog->setTextValue(s.notiz.value_or(QString()));
        dialog->setOkButtonText(u"Übernehmen"_s);
        dialog->setCancelButtonText(u"Abbrechen"_s);
        connect(dialog,
                &QInputDialog::textValueSelected,
                this,
                [this, notifier, etageId, id = s.id](const QString &text) {
                    if (!m_panel || !notifier)
                        return;
                    m_panel->fuehreAus(
                        {{},
                         [notifier, etageId, id, notiz = panel::notizAus(text)] {
                             return panel::schildAendern(
                                 *notifier, etageId, id, [notiz](BrandschutzSymbolInstanz &x) {
                                     x.notiz = notiz;
                                 });
                         },
                         {}});
                });
        dialog->open();
    };
    return d;
}

void LeinwandSeite::bauwerkLoeschen(QPointer<ZeichenZustandNotifier> notifier,
                                    LoeschBestaetigung art,
                                    const QString &id)
{
    auto *dialog = new BestaetigungsDialog(
        BestaetigungsDialog::text(art),
        [this, notifier, art, id](bool ja) {
            if (!ja || !notifier)
                return;
            EntfernenOperationen &e = notifier->entfernen();
            QFuture<Aenderung> loeschen = art == LoeschBestaetigung::gebaeude
                ? e.gebaeudeLoeschen(id)
                : e.grundstueckLoeschen(id);
            // the floor shown may have gone with it: the page must not stay on a dead floor
            (void)fortsetzung::wennFertig(
                std::move(loeschen), this, [this](const QFuture<Aenderung> &) {
                    etageVerlassenWennGeloescht();
                });
        },
        this);
    dialog->open();
}

void LeinwandSeite::titelZeigen()
{
    if (!m_projekte || !m_leinwand)
        return;
    auto *titel = findChild<QLabel *>(u"seitenTitel"_s);
    if (!titel)
        return;
    const QList<ProjektModel> &liste = m_projekte->liste();
    const std::optional<projekte::KnotenPfad> &ebene = m_leinwand->uebersicht();
    const QString text = ebene ? ebenenTitel(liste, *ebene) : etagenTitel(liste, m_pfad);
    if (titel->text() != text)
        titel->setText(text);
}

void LeinwandSeite::etageVerlassenWennGeloescht()
{
    if (!m_projekte || !m_router || projekte::findeEtage(m_projekte->liste(), m_pfad))
        return;
    QString ort;
    if (const ProjektModel *p = projekte::findeProjekt(m_projekte->liste(), m_projektId))
        for (const GrundstueckModel &g : p->grundstuecke)
            for (const GebaeudeModel &b : g.gebaeude)
                for (const EtageModel &e : b.etagen)
                    if (ort.isEmpty())
                        ort = u"/projekt/%1?etage=%2"_s.arg(m_projektId, e.id);
    QPointer<Router> router = m_router;
    QTimer::singleShot(0, router, [router, ort] {
        if (router->kannZurueck())
            router->pop();
        // without another floor the project's own page is where the user continues
        if (!ort.isEmpty())
            router->push(ort);
    });
}

panel::BauwerkDienste LeinwandSeite::bauwerkDienste(ZeichenZustandNotifier &n)
{
    panel::BauwerkDienste d;
    d.notifier = &n;
    d.raumBearbeiten = [this](const QString &id) { raumBearbeiten(id); };
    // the building's site by a walk of the project, not from the navigation
    d.gebaeudeBearbeiten = [this, notifier = QPointer(&n)](const QString &id) {
        if (!notifier)
            return;
        if (const ProjektModel *p =
                projekte::findeProjekt(notifier->rahmen().projekte(), m_projektId))
            for (const GrundstueckModel &g : p->grundstuecke)
                for (const GebaeudeModel &b : g.gebaeude)
                    if (b.id == id) {
                        gebaeudesheets::gebaeudeBearbeiten(
                            this, notifier->rahmen(), {m_projektId, g.id, b.id});
                        return;
                    }
    };
    // the open floor while its plan is shown; a whole building's or site's plan shows none
    d.offeneEtage = [this]() -> std::optional<QString> {
        if (!m_leinwand || m_leinwand->uebersicht())
            return std::nullopt;
        return m_pfad.etageId;
    };
    d.etageBearbeiten = [this, notifier = QPointer(&n)](const QString &etageId) {
        if (!notifier)
            return;
        if (const auto pfad = etagenPfad(notifier->rahmen().projekte(), m_projektId, etageId))
            gebaeudesheets::etageBearbeiten(this, notifier->rahmen(), *pfad);
    };
    d.grundstueckBearbeiten = [this, notifier = QPointer(&n)](const QString &id) {
        if (notifier)
            gebaeudesheets::grundstueckBearbeiten(this, notifier->rahmen(), {m_projektId, id});
    };
    d.zoneBearbeiten = [this](const QString &id) { zoneBearbeiten(id); };
    d.raumLoeschen = [this, notifier = QPointer(&n)](const QString &id) {
        auto *dialog = new BestaetigungsDialog(
            BestaetigungsDialog::text(LoeschBestaetigung::raum),
            [notifier, id](bool ja) {
                if (ja && notifier)
                    notifier->entfernen().raumEntfernen(id);
            },
            this);
        dialog->open();
    };
    d.gebaeudeLoeschen = [this, notifier = QPointer(&n)](const QString &id) {
        bauwerkLoeschen(notifier, LoeschBestaetigung::gebaeude, id);
    };
    d.grundstueckLoeschen = [this, notifier = QPointer(&n)](const QString &id) {
        bauwerkLoeschen(notifier, LoeschBestaetigung::grundstueck, id);
    };
    d.grundstueckBerechnen = [this](const QString &id) { gelaendeBerechnen(id); };
    d.zoneLoeschen = [this, notifier = QPointer(&n)](const QString &raumId, const ZonenModel &z) {
        const QString name = z.name.isEmpty() ? u"Zone"_s : z.name;
        auto *dialog = new BestaetigungsDialog(
            {u"Zone löschen?"_s, u"„"_s + name + u"\" wird unwiderruflich entfernt."_s, false},
            [notifier, raumId, id = z.id](bool ja) {
                if (!ja || !notifier)
                    return;
                notifier->polygone().zonenModellLoeschen(raumId, id);
                notifier->polygone().zonenPolygonAuswaehlen(std::nullopt);
                if (!raumId.isEmpty())
                    notifier->schreibeRaum(raumId, [id](RaumModel &r) {
                        r.zusatzZonen.removeIf([&](const ZonenModel &x) { return x.id == id; });
                    });
            },
            this);
        dialog->open();
    };
    d.dachBearbeiten = [this](const QString &gebaeudeId) { dachKonfigurieren(gebaeudeId); };
    // asked first, then one step of the undo history that its notice offers back
    d.dachLoeschen = [this, notifier = QPointer(&n)](const QString &gebaeudeId) {
        if (!notifier || !m_projekte)
            return;
        const ProjektModel *p = projekte::findeProjekt(m_projekte->liste(), m_projektId);
        if (!p)
            return;
        for (const auto &g : p->grundstuecke)
            for (const auto &b : g.gebaeude) {
                if (b.id != gebaeudeId)
                    continue;
                if (!b.dach)
                    return;
                DachWeg weg {{m_projektId, g.id, b.id}, *b.dach};
                auto *dialog = new BestaetigungsDialog(
                    {u"Dach entfernen?"_s, u"Das Dach des Gebäudes wird entfernt."_s},
                    [this, notifier, weg](bool ja) {
                        if (!ja || !notifier)
                            return;
                        loeschHinweis(*notifier,
                                      notifier->commandAusfuehren(paarCommand<DachWeg>(
                                          u"DachEntfernenCommand"_s,
                                          weg,
                                          [](ZeichenZustandNotifier &z, const DachWeg &w) {
                                              z.objekte().dachAuswaehlen(std::nullopt);
                                              z.schreibeGebaeude(w.gebaeude, [](GebaeudeModel &x) {
                                                  x.dach.reset();
                                              });
                                          },
                                          [](ZeichenZustandNotifier &z, const DachWeg &w) {
                                              z.schreibeGebaeude(w.gebaeude,
                                                                 [dach = w.dach](GebaeudeModel &x) {
                                                                     x.dach = dach;
                                                                 });
                                          })),
                                      u"Dach entfernt"_s,
                                      u"Das Dach wurde nicht entfernt."_s);
                    },
                    this);
                dialog->open();
                return;
            }
    };
    return d;
}

panel::TextDienste LeinwandSeite::textDienste(ZeichenZustandNotifier &n)
{
    panel::TextDienste d;
    d.notifier = &n;
    d.finde = [this](const QString &id) -> std::optional<TextAnnotationInstanz> {
        const EtageModel *e =
            m_projekte ? projekte::findeEtage(m_projekte->liste(), m_pfad) : nullptr;
        if (e)
            for (const TextAnnotationInstanz &t : e->textAnnotationen)
                if (t.id == id)
                    return t;
        return std::nullopt;
    };
    d.textBearbeiten = [this, notifier = QPointer(&n)](const TextAnnotationInstanz &t) {
        auto *dialog = new QInputDialog(this);
        dialog->setObjectName(u"textBearbeiten"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(u"Text"_s);
        dialog->setLabelText(u"Text"_s);
        dialog->setTextValue(t.text);
        dialog->setOkButtonText(u"Übernehmen"_s);
        dialog->setCancelButtonText(u"Abbrechen"_s);
        connect(
            dialog,
            &QInputDialog::textValueSelected,
            this,
            [this, notifier, id = t.id](const QString &text) {
                if (!notifier)
                    return;
                // an empty text is stored as it is
                panel::fuehreAus(
                    {{},
                     [notifier, id, text] {
                         return panel::textAendern(
                             *notifier, id, [text](TextAnnotationInstanz &x) { x.text = text; });
                     },
                     {}},
                    *notifier,
                    this,
                    [this](const QString &meldung) {
                        Hinweisleiste::zeigeIn(this, meldung, Hinweisleiste::Art::fehler);
                    });
            });
        dialog->open();
    };
    return d;
}
