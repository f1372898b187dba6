#include "oberflaeche/seiten/leinwand/LeinwandOverlays.h"

#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/leinwand/DreiDAnsicht.h"
#include "oberflaeche/seiten/leinwand/HintergrundBildPanel.h"
#include "oberflaeche/seiten/leinwand/LeinwandPlakette.h"
#include "oberflaeche/seiten/leinwand/LeuchteInfoLeiste.h"
#include "oberflaeche/seiten/leinwand/OverlayInhalte.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/TransformModeChip.h"
#include "oberflaeche/seiten/leinwand/WaKabelKonfigPanel.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "plattform/Fortsetzung.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/InstallationsPanelInhalt.h"
#include "provider/zeichnen/ObjektZentrum.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// The canvas keeps these bands free for its tool bars: 136 px on the left, the column of view
// buttons on the right, the top band for banners; the layer row sits above the status line.
constexpr int overlaysLinks = 136;
constexpr int overlaysLinksSchnitt = 72;
constexpr int overlaysRechts = 60;
constexpr int overlaysAbstand = 8;
constexpr int overlaysOben = 58;
constexpr int overlaysInfoOben = 60;
constexpr int overlaysUnten = 44;
// The angle display sits beside and below the pointer so it never hides the point drawn.
constexpr QPoint overlaysWinkelVersatz(18, 12);
constexpr int overlaysWinkelBreite = 108;
// the outlet cable card keeps clear of the layer row and the status line
constexpr int overlaysKabelUnten = 76;
constexpr int overlaysKabelBreite = 380;

// A plan narrower than the band between the bars has its bars beside it, not over it: the
// views at its foot then start at its own edge.
int overlaysLinksUnten(int planBreite)
{
    return planBreite - overlaysLinks - overlaysRechts < 120 ? overlaysAbstand : overlaysLinks;
}

// A view stretched across the top band between the given margins.
void overlaysQuer(QWidget *w, int links, int breite)
{
    const int b = std::max(breite - links - overlaysRechts, w->sizeHint().width());
    w->setGeometry(links, overlaysOben, b, w->sizeHint().height());
}

} // namespace

LeinwandOverlays::LeinwandOverlays(ZeichenLeinwand &leinwand)
    : m_leinwand(leinwand)
    , m_seitenBanner(new LeinwandPlakette(u"seitenansichtBanner"_s, &leinwand))
    , m_einzelraum(new LeinwandPlakette(u"einzelraumBanner"_s, &leinwand))
    , m_ebene(new LeinwandPlakette(u"ebeneInfo"_s, &leinwand))
    , m_punkte(new LeinwandPlakette(u"punkteAnzeige"_s, &leinwand))
    , m_winkel(new LeinwandPlakette(u"winkelAnzeige"_s, &leinwand))
    , m_leuchteInfo(new LeuchteInfoLeiste(&leinwand))
    , m_chip(new TransformModeChip(&leinwand))
    , m_status(new LeinwandPlakette(u"statusZeile"_s, &leinwand))
{
    // what only tells passes the pointer on to the drawing beneath
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_seitenBanner, m_ebene, m_punkte, m_winkel, m_leuchteInfo, m_status})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(m_einzelraum, &LeinwandPlakette::aktionGeklickt, m_einzelraum, [this] {
        if (ZeichenZustandNotifier *n = m_leinwand.notifier())
            PolygonOperationen {*n}.einzelraumVerlassen();
    });
    QObject::connect(m_chip, &TransformModeChip::gewaehlt, m_chip, [this](TransformMode modus) {
        if (ZeichenZustandNotifier *n = m_leinwand.notifier())
            WerkzeugOperationen {*n}.transformModeSetzen(modus);
    });
}

void LeinwandOverlays::aktualisieren()
{
    ZeichenZustandNotifier *n = m_leinwand.notifier();
    if (!n) {
        for (QWidget *w : std::initializer_list<QWidget *> {m_seitenBanner,
                                                            m_einzelraum,
                                                            m_ebene,
                                                            m_punkte,
                                                            m_winkel,
                                                            m_leuchteInfo,
                                                            m_chip,
                                                            m_status})
            w->hide();
        if (m_bild)
            m_bild->hide();
        if (m_kabel)
            m_kabel->hide();
        return;
    }
    const ZeichenZustand &z = n->zustand();
    const int breite = m_leinwand.width();
    const int hoehe = m_leinwand.height();
    const bool plan = m_leinwand.sicht() == LeinwandSicht::draufsicht;

    if (const auto hinweis = overlay::seitenansichtBanner(m_leinwand.sicht(), z.aktivesWerkzeug)) {
        m_seitenBanner->zeige(*hinweis);
        if (m_leinwand.sicht() == LeinwandSicht::dreiD) {
            // beside the orbit/pan switch the 3D view paints into its top left corner, or under
            // it where the canvas is too narrow for the whole line beside it
            const QRectF schalter =
                m_leinwand.dreiD().schwenkenKnopf().united(m_leinwand.dreiD().verschiebenKnopf());
            const QSize groesse = m_seitenBanner->sizeHint();
            QPoint ecke(int(std::ceil(schalter.right())) + overlaysAbstand, int(schalter.top()));
            if (ecke.x() + groesse.width() > breite - overlaysAbstand)
                ecke = {int(schalter.left()), int(std::ceil(schalter.bottom())) + overlaysAbstand};
            m_seitenBanner->setGeometry(
                ecke.x(),
                ecke.y(),
                std::max(0, std::min(groesse.width(), breite - ecke.x() - overlaysAbstand)),
                groesse.height());
        } else {
            overlaysQuer(m_seitenBanner, overlaysLinksSchnitt, breite);
        }
        m_seitenBanner->show();
    } else {
        m_seitenBanner->hide();
    }

    if (z.einzelraumModus && !z.installationsModus && !z.kabelmodusAktiv) {
        QString name = u"Raum"_s;
        for (const CadPolygon &p : z.raumPolygone)
            if (z.einzelraumId && p.id == *z.einzelraumId) {
                name = p.bezeichnung.value_or(name);
                break;
            }
        m_einzelraum->zeige(overlay::einzelraumBanner(name));
        overlaysQuer(m_einzelraum, overlaysLinks, breite);
        m_einzelraum->show();
    } else {
        m_einzelraum->hide();
    }

    m_ebene->zeige(overlay::ebeneInfo(z.aktiveEbene));
    m_ebene->resize(m_ebene->sizeHint());
    m_ebene->move(overlaysLinksUnten(breite), hoehe - overlaysUnten - m_ebene->height());
    m_ebene->show();
    if (const auto punkte = overlay::punkteAnzeige(z.aktivePunkte.size())) {
        m_punkte->zeige(*punkte);
        m_punkte->resize(m_punkte->sizeHint());
        m_punkte->move(breite - overlaysRechts - m_punkte->width(),
                       hoehe - overlaysUnten - m_punkte->height());
        m_punkte->show();
    } else {
        m_punkte->hide();
    }

    std::optional<WinkelMessung> messung;
    if (plan && z.aktivesWerkzeug == ZeichenWerkzeug::polygonZeichnen && !z.aktivePunkte.isEmpty()
        && z.snapPosition) {
        const qsizetype anzahl = z.aktivePunkte.size();
        messung = overlay::winkelMessung(z.aktivePunkte.last(),
                                         *z.snapPosition,
                                         anzahl >= 2 ? std::optional(z.aktivePunkte[anzahl - 2])
                                                     : std::nullopt);
    }
    if (messung) {
        m_winkel->zeige(overlay::winkelAnzeige(*messung));
        m_winkel->resize(overlaysWinkelBreite, m_winkel->sizeHint().height());
        m_winkel->move(m_leinwand.ansicht().zuBildschirm(*z.snapPosition).toPoint()
                       + overlaysWinkelVersatz);
        m_winkel->show();
    } else {
        m_winkel->hide();
    }

    leuchteInfoAktualisieren();
    chipAktualisieren();
    statusAktualisieren();
    if (!m_bild)
        m_bild = new HintergrundBildPanel(*n, &m_leinwand);
    m_bild->aktualisieren();
    if (m_bild->isVisible()) {
        m_bild->adjustSize();
        m_bild->move(breite - overlaysRechts - m_bild->width(),
                     hoehe - overlaysUnten - 8 - m_bild->height());
        m_bild->raise();
    }
    kabelKonfigAktualisieren();
}

void LeinwandOverlays::kabelKonfigAktualisieren()
{
    ZeichenZustandNotifier *n = m_leinwand.notifier();
    const auto eingaben = wakabel::eingaben(*n);
    if (!eingaben || m_leinwand.sicht() != LeinwandSicht::draufsicht) {
        if (m_kabel)
            m_kabel->hide();
        return;
    }
    if (!m_kabel)
        m_kabel = new WaKabelKonfigPanel(&m_leinwand);
    const QPointer<ZeichenZustandNotifier> zeiger(n);
    WaKabelKonfigPanel::Rueckrufe r;
    r.schliessen = [zeiger] {
        if (zeiger)
            InstallationsOperationen {*zeiger}.kabelKonfigWaAuswaehlen();
    };
    r.ok = [this, zeiger](KabelFuehrungsart fuehrung, const QString &abgang) {
        if (!zeiger)
            return;
        QFuture<Aenderung> gelegt = wakabel::konfigurieren(*zeiger, fuehrung, abgang);
        InstallationsOperationen {*zeiger}.kabelKonfigWaAuswaehlen();
        // told once the floor holds the cable; a refusal was told by the drawing state
        fortsetzung::wennFertig(gelegt, &m_leinwand, [this, abgang](const Aenderung &e) {
            if (e.ausgang == Ausgang::angewendet)
                emit m_leinwand.hinweis(u"WA konfiguriert, Abgang: "_s + abgang, false);
        });
    };
    if (eingaben->raumId)
        r.loeschen = [zeiger, raumId = *eingaben->raumId, waId = eingaben->waId] {
            if (!zeiger)
                return;
            InstallationsOperationen {*zeiger}.kabelKonfigWaAuswaehlen();
            // the outlet panel's own removal, so the canvas's undo brings it back
            panel::mitLoeschSchritten(*zeiger, {}).wandauslassLoeschen(raumId, waId);
        };
    m_kabel->zeige(*eingaben, std::move(r));
    // Between the bars while they leave room for it, else across the plan: a narrow plan put
    // the card past its right edge. The property panel laid over a narrow plan takes its
    // foot, so the card goes to the top there, or its "OK" lay under the panel.
    const int zwischen = m_leinwand.width() - overlaysLinks - overlaysRechts;
    const int ganz = std::max(0, m_leinwand.width() - 2 * overlaysAbstand);
    const bool zwischenDenLeisten = zwischen >= overlaysKabelBreite;
    const int breite = std::min(overlaysKabelBreite, zwischenDenLeisten ? zwischen : ganz);
    m_kabel->setFixedWidth(breite);
    m_kabel->adjustSize();
    const auto *panel =
        m_leinwand.findChild<const PanelAnsicht *>(QString(), Qt::FindDirectChildrenOnly);
    const bool panelUeberPlan = panel && panel->schwebend();
    const int x = zwischenDenLeisten ? overlaysLinks + (zwischen - breite) / 2
                                     : (m_leinwand.width() - breite) / 2;
    const int y = panelUeberPlan ? overlaysOben + overlaysAbstand
                                 : m_leinwand.height() - overlaysKabelUnten - m_kabel->height();
    m_kabel->move(x, std::max(0, y));
    m_kabel->show();
    m_kabel->raise();
}

void LeinwandOverlays::statusAktualisieren()
{
    const ZeichenZustand &z = m_leinwand.notifier()->zustand();
    int wandauslaesse = -1;
    // the floor is read only where the hint depends on it
    const ZeichenZustandNotifier &n = *m_leinwand.notifier();
    if (z.aktivesWerkzeug == ZeichenWerkzeug::wandauslassSetzen && z.einzelraumId && n.projekt()
        && n.etagenKontext()) {
        wandauslaesse = 0;
        for (const auto &g : n.projekt()->grundstuecke)
            for (const auto &b : g.gebaeude)
                for (const auto &e : b.etagen)
                    if (e.id == n.etagenKontext()->etageId)
                        for (const RaumModel &r : e.raeume)
                            if (r.id == *z.einzelraumId)
                                wandauslaesse = static_cast<int>(r.wandauslaesse.size());
    }
    const auto zeile = overlay::statusZeile(overlay::statusHinweis(z, wandauslaesse));
    const int ebeneY = m_leinwand.height() - overlaysUnten - m_ebene->height();
    m_ebene->move(m_ebene->x(), ebeneY);
    if (!zeile) {
        m_status->hide();
        return;
    }
    m_status->zeige(*zeile);
    // one line where it fits the band between the bars; on a narrow window it breaks into more
    // rather than losing its end. A plan narrower than that band has its bars beside it, not
    // over it: the box then takes the plan's own width and stays inside its edges.
    const int links = overlaysLinksUnten(m_leinwand.width());
    const int frei = links == overlaysAbstand
        ? std::max(1, m_leinwand.width() - 2 * overlaysAbstand)
        : m_leinwand.width() - overlaysLinks - overlaysRechts;
    m_status->setzeUmbruch(false);
    const QSize eineZeile = m_status->sizeHint();
    const int breite = std::min(eineZeile.width(), frei);
    m_status->setzeUmbruch(breite < eineZeile.width());
    m_status->resize(
        breite, breite < eineZeile.width() ? m_status->heightForWidth(breite) : eineZeile.height());
    m_status->move(links + (frei - breite) / 2, m_leinwand.height() - 8 - m_status->height());
    m_status->show();
    // a status broken into lines grows upwards: the layer row stays above it
    const QRect ebene(m_ebene->x(), ebeneY, m_ebene->width(), m_ebene->height());
    if (ebene.intersects(m_status->geometry()))
        m_ebene->move(m_ebene->x(), m_status->y() - overlaysAbstand - m_ebene->height());
}

void LeinwandOverlays::leuchteInfoAktualisieren()
{
    const ZeichenZustand &z = m_leinwand.notifier()->zustand();
    std::optional<LeuchteModel> typ;
    if (const auto auswahl = z.auswahl.von(ElementArt::leuchte))
        for (const LeuchtenInstanz &l : z.leuchtenProRaum.value(auswahl->ortId))
            if (l.id == auswahl->id) {
                const auto it = m_leinwand.leuchtenTypen().constFind(l.leuchtenId);
                if (it != m_leinwand.leuchtenTypen().constEnd())
                    typ = *it;
                break;
            }
    if (!typ) {
        m_leuchteInfo->hide();
        return;
    }
    m_leuchteInfo->zeige(*typ);
    m_leuchteInfo->move(m_leinwand.width() - overlaysRechts - m_leuchteInfo->width(),
                        overlaysInfoOben);
    m_leuchteInfo->show();
}

void LeinwandOverlays::chipAktualisieren()
{
    ZeichenZustandNotifier *n = m_leinwand.notifier();
    const ZeichenZustand &z = n->zustand();
    const bool plan = m_leinwand.sicht() == LeinwandSicht::draufsicht;
    const auto zentrum = plan
        ? zeichnen::objektZentrumPlan(z, n->projekt())
        : zeichnen::objektZentrumSchnitt(
            z, n->projekt(), richtungVon(m_leinwand.sicht()), m_leinwand.ansicht());
    if (!zentrum) {
        m_chip->hide();
        return;
    }
    m_chip->zeige(z.aktiverTransformMode,
                  plan ? zeichnen::transformWahlPlan(z) : zeichnen::transformWahlSchnitt(z));
    m_chip->move(plan ? TransformModeChip::eckeImPlan(*zentrum, m_leinwand.ansicht())
                      : TransformModeChip::eckeImSchnitt(*zentrum));
    m_chip->show();
    m_chip->raise();
}
