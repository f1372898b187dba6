#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"

#include "logik/beleuchtung/LichtbandKonfig.h"
#include "logik/lichtansicht/MoebelMesh.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/GeisterUmrisse.h"
#include "logik/plan/Schnitt.h"
#include "logik/raster/Gizmo3D.h"
#include "models/elemente/SchaltgruppeModel.h"
#include "models/leuchte/Wartungsfaktor.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/leinwand/AutomatikVorschauDialog.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "oberflaeche/seiten/leinwand/BrandschutzPicker.h"
#include "oberflaeche/seiten/leinwand/BrandschutzSchilder.h"
#include "oberflaeche/seiten/leinwand/DreiDAnsicht.h"
#include "oberflaeche/seiten/leinwand/LeinwandKuerzel.h"
#include "oberflaeche/seiten/leinwand/LeinwandOverlays.h"
#include "oberflaeche/seiten/leinwand/LeinwandTasten.h"
#include "oberflaeche/seiten/leinwand/LeuchtenZwischenablage.h"
#include "oberflaeche/seiten/leinwand/LichtbandDialog.h"
#include "oberflaeche/seiten/leinwand/RaumAnlegenDialog.h"
#include "oberflaeche/seiten/leinwand/RaumAuswahlDialog.h"
#include "oberflaeche/seiten/leinwand/ReihenDialog.h"
#include "oberflaeche/seiten/leinwand/SensorDialog.h"
#include "oberflaeche/seiten/leinwand/TextAnnotationDialog.h"
#include "oberflaeche/seiten/leinwand/UmrissSheets.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "oberflaeche/seiten/planung/UvKonfigDialog.h"
#include "oberflaeche/seiten/planung/WandauslassKonfigDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/SystemUhr.h"
#include "provider/dreid/GlbMeshLader.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/GestenAutomat.h"
#include "provider/zeichnen/Griffe.h"
#include "provider/zeichnen/GruppenPanelInhalt.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/LeuchtenVorschlag.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/SammelCommand.h"
#include "provider/zeichnen/SchnittEbene.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QDateTime>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QTimer>
#include <QTouchEvent>
#include <QUuid>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb leinwandGrund = 0xFF0E1117;
// One notch of a mouse wheel.
constexpr double radRaster = 120;
constexpr double radZoomSchritt = 1.1;

QList<plan::Umriss> umrisse(const QList<CadPolygon> &polygone)
{
    QList<plan::Umriss> liste;
    liste.reserve(polygone.size());
    for (const CadPolygon &p : polygone)
        liste.append({p.id, p.punkte, p.bezeichnung.value_or(QString())});
    return liste;
}

const EtageModel *findeEtageIn(const ProjektModel &p, const projekte::KnotenPfad &pfad)
{
    for (const auto &g : p.grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen)
                if (e.id == pfad.etageId)
                    return &e;
    return nullptr;
}

} // namespace

schnitt::Richtung richtungVon(LeinwandSicht sicht)
{
    switch (sicht) {
    case LeinwandSicht::suedSchnitt:
        return schnitt::Richtung::sued;
    case LeinwandSicht::ostSchnitt:
        return schnitt::Richtung::ost;
    case LeinwandSicht::westSchnitt:
        return schnitt::Richtung::west;
    case LeinwandSicht::nordSchnitt:
    case LeinwandSicht::draufsicht:
    case LeinwandSicht::dreiD:
        break;
    }
    return schnitt::Richtung::nord;
}

ZeichenLeinwand::ZeichenLeinwand(ZeichenZustandNotifier &notifier, QWidget *parent)
    : QWidget(parent)
    , m_n(&notifier)
    , m_eigeneUhr(std::make_unique<SystemUhr>())
{
    setObjectName(u"zeichenLeinwand"_s);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
    m_planMaler.setzeBildPuffer(true);
    m_tasten = std::make_unique<LeinwandTasten>(
        notifier,
        LeuchtenZwischenablage::global(),
        [this](const QString &text, bool fehler) { emit hinweis(text, fehler); },
        [] { return QDateTime::currentMSecsSinceEpoch() * 1000; },
        [this](LoeschBestaetigung art, std::function<void(bool)> antwort) {
            auto *dialog =
                new BestaetigungsDialog(BestaetigungsDialog::text(art), std::move(antwort), this);
            dialog->open();
        },
        [this](const QString &text) {
            if (m_bedienung)
                m_bedienung->loeschHinweis(text);
        });
    // Every change repaints: comparing inputs by identity would miss edits that only reach the
    // project store, and a repaint is cheap next to a missed one.
    connect(&notifier, &ZeichenZustandNotifier::geaendert, this, qOverload<>(&QWidget::update));
    m_dreiD = std::make_unique<DreiDAnsicht>(DreiDAnsicht::Dienste {
        this,
        [this] { return dreiDAuftrag(); },
        [this] { return m_sicht == LeinwandSicht::dreiD; },
        [this](const std::optional<QString> &id) { waehleIn3D(id); },
        // the handles move on the open floor's own heights, so a building's or site's picture,
        // where that floor stands on the others, shows none
        [this] { return m_uebersicht ? std::nullopt : gewaehltesRettungszeichen(); },
        [this](const raster::GizmoLage &lage) {
            if (const auto ziel = gewaehltesRettungszeichen(); ziel && m_n)
                m_n->sicherheit().rettungszeichenGizmoSetzen(
                    m_n->zustand().auswahl.id(ElementArt::rettungszeichen).value_or(QString()),
                    QPointF(lage.positionM.x, lage.positionM.y),
                    lage.hoeheM);
        },
        [this](const raster::GizmoLage &start) {
            if (const auto id =
                    m_n ? m_n->zustand().auswahl.id(ElementArt::rettungszeichen) : std::nullopt)
                m_n->sicherheit().rettungszeichenGizmoAbschliessen(
                    *id, QPointF(start.positionM.x, start.positionM.y), start.hoeheM);
        },
        [this]() -> std::optional<QString> {
            return m_n && !m_uebersicht ? m_n->zustand().auswahl.id(ElementArt::leuchte)
                                        : std::nullopt;
        },
        [this] {
            return m_n && m_n->zustand().aktivesWerkzeug == ZeichenWerkzeug::materialFaerben;
        },
        [this](const std::optional<raster::MalZiel3D> &ziel) {
            if (m_bedienung)
                m_bedienung->malen3D(ziel);
        },
        [this](const raster::GizmoGriff &griff, const geo3d::Vec2 &druck, const geo3d::Vec2 &los) {
            gizmoGezogen(griff, druck, los);
        },
    });
    connect(&notifier, &ZeichenZustandNotifier::geaendert, this, [this] {
        if (m_sicht == LeinwandSicht::dreiD)
            m_dreiD->neuZeichnen();
    });
    PlanBedienung::Dienste dienste;
    dienste.ansicht = [this] { return m_ansicht; };
    dienste.setzeAnsicht = [this](const plan::Ansicht &a) { setzeAnsicht(a); };
    dienste.raumFragen = [this](double hoeheM,
                                double flaecheM2,
                                std::function<void(std::optional<RaumModel>)> f) {
        // a new room starts with the project's maintenance factor
        const ProjektModel *p = m_n ? m_n->projekt() : nullptr;
        (new RaumAnlegenDialog(
             hoeheM, flaecheM2, std::move(f), this, p ? p->wartungsfaktor : standardWartungsfaktor))
            ->open();
    };
    dienste.bestaetigen = [this](const QString &label, std::function<void(bool)> antwort) {
        (new BestaetigungsDialog(BestaetigungsDialog::textFuer(label), std::move(antwort), this))
            ->open();
    };
    dienste.melden = [this](const QString &text,
                            PlanBedienung::HinweisArt art,
                            std::function<void()> rueckgaengig) {
        if (rueckgaengig)
            emit loeschHinweis(text, std::move(rueckgaengig));
        else if (art == PlanBedienung::HinweisArt::warnung)
            emit warnHinweis(text);
        else
            emit hinweis(text, art == PlanBedienung::HinweisArt::fehler);
    };
    dienste.grundstueckFragen = [this](double flaeche, auto antwort) {
        umrisssheets::grundstueck(this, flaeche, std::move(antwort));
    };
    dienste.gebaeudeFragen = [this](double flaeche, auto antwort) {
        umrisssheets::gebaeude(this, flaeche, std::move(antwort));
    };
    dienste.zoneFragen = [this](const std::optional<RaumModel> &raum,
                                double flaeche,
                                const QList<QPointF> &,
                                std::function<void(std::optional<ZonenModel>)> antwort) {
        umrisssheets::zone(this, raum, flaeche, std::move(antwort));
    };
    dienste.arbeitsplatzFragen = [this](auto antwort) {
        umrisssheets::arbeitsplatz(this, std::move(antwort));
    };
    dienste.etageWaehlen = [this](const projekte::KnotenPfad &etage) {
        if (etage.etageId)
            emit etageAngelegt(*etage.etageId);
    };
    dienste.sensorFragen = [this](double hoeheM, auto antwort) {
        sensorFragen(hoeheM, std::move(antwort));
    };
    dienste.wandauslassFelderFragen = [this](const QString &titel, auto antwort) {
        // a tap beside it must not drop the fields composed so far
        ergebnisdialog::oeffne(
            new WandauslassKonfigDialog({titel, std::nullopt, std::nullopt, false}, this),
            this,
            [](const WandauslassKonfigDialog &d) { return d.zustand().ergebnis(); },
            std::move(antwort),
            {false});
    };
    dienste.uvFragen = [this](const UvKonfigEingabe &eingabe, auto antwort) {
        // a tap beside it must not drop the board's settings chosen so far
        ergebnisdialog::oeffne(
            new UvKonfigDialog(eingabe, this),
            this,
            [](const UvKonfigDialog &d) { return d.zustand().ergebnis(); },
            [antwort = std::move(antwort)](const UvKonfigErgebnis &e) { antwort(e); },
            {false});
    };
    dienste.automatischAnordnen = [this](const QString &raumId) { automatischAnordnen(raumId); };
    dienste.raumBearbeiten = [this](const QString &raumId) {
        emit raumBearbeitenGewuenscht(raumId);
    };
    dienste.leuchtenGroesseM = [this](const QString &leuchtenId) {
        const auto typ = m_leuchtenTypen.constFind(leuchtenId);
        return typ == m_leuchtenTypen.constEnd()
            ? 0.0
            : std::max({typ->laengeM, typ->breiteM, typ->durchmesserM});
    };
    dienste.leuchtenTypBekannt = [this](const QString &leuchtenId) {
        return m_leuchtenTypen.contains(leuchtenId);
    };
    dienste.lichtbandAnordnen = [this](const QString &raumId) { lichtbandAnordnen(raumId); };
    dienste.textFragen = [this](const QString &anfang, auto antwort) {
        (new TextAnnotationDialog(anfang, std::move(antwort), this))->open();
    };
    dienste.reiheFragen = [this](const PlanBedienung::ReihenFrage &frage, auto antwort) {
        const auto typ = m_leuchtenTypen.constFind(frage.leuchtenId);
        (new ReihenDialog(frage,
                          typ == m_leuchtenTypen.constEnd() ? std::nullopt : std::optional(*typ),
                          std::move(antwort),
                          this))
            ->open();
    };
    dienste.raumWaehlen = [this](const QList<CadPolygon> &raeume, auto antwort) {
        zeigeRaumAuswahlDialog(this, raeume, std::move(antwort));
    };
    dienste.gesperrt = [this] { return m_fremdGesperrt && m_fremdGesperrt(); };
    dienste.schildSetzen = [this](QPointF punkt) {
        if (!m_n)
            return;
        if (m_n->zustand().aktuellesBrandschutzSymbol) {
            BrandschutzSchilder(*m_n).setzen(punkt, m_ansicht.scale);
            return;
        }
        // no kind chosen yet: the picker's answer is placed where the user tapped
        zeigeBrandschutzSymbolPicker(this, [this, punkt](BrandschutzSymbol art) {
            if (!m_n)
                return;
            m_n->objekte().aktuellesBrandschutzSymbolSetzen(art);
            BrandschutzSchilder(*m_n).setzen(punkt, m_ansicht.scale);
        });
    };
    m_bedienung = std::make_unique<PlanBedienung>(notifier, std::move(dienste));
    m_gesten = std::make_unique<GestenAutomat>(*m_bedienung, *m_eigeneUhr);
    // a project closed under the canvas takes its hands along, timers of a held press included
    connect(&notifier, &QObject::destroyed, this, [this] {
        m_gesten.reset();
        m_bedienung.reset();
    });
    // pinching on a touch screen; a touchpad's pinch arrives as a native gesture
    for (const QInputDevice *geraet : QInputDevice::devices())
        if (geraet->type() == QInputDevice::DeviceType::TouchScreen)
            setAttribute(Qt::WA_AcceptTouchEvents);
    m_overlays = std::make_unique<LeinwandOverlays>(*this);
    connect(&notifier, &ZeichenZustandNotifier::geaendert, this, [this] {
        m_overlays->aktualisieren();
    });
    m_overlays->aktualisieren();
}

ZeichenLeinwand::~ZeichenLeinwand()
{
    // the pieces' lit models do not outlive the drawing they were lit in
    lichtansicht::leereAoCache();
}

void ZeichenLeinwand::auswahlLoeschen()
{
    if (m_n && m_tasten)
        m_tasten->loeschen();
}

ZeichenZustandNotifier *ZeichenLeinwand::notifier() const
{
    return m_n;
}

void ZeichenLeinwand::setzeAnsicht(const plan::Ansicht &ansicht)
{
    if (ansicht == m_ansicht)
        return;
    m_ansicht = ansicht;
    m_overlays->aktualisieren();
    update();
    emit ansichtGeaendert();
}

void ZeichenLeinwand::setzeSicht(LeinwandSicht sicht)
{
    if (sicht == m_sicht)
        return;
    m_sicht = sicht;
    m_dreiD->fokusVerloren();
    einpassen();
    m_overlays->aktualisieren();
    update();
    emit ansichtGeaendert();
}

void ZeichenLeinwand::sensorFragen(double deckenhoeheM,
                                   std::function<void(std::optional<SensorInstanz>)> antwort)
{
    auto *dialog = new SensorDialog(
        deckenhoeheM,
        [antwort = std::move(antwort)](const std::optional<SensorDialog::Konfig> &k) {
            if (!k) {
                antwort(std::nullopt);
                return;
            }
            SensorInstanz s;
            s.montagehoeheM = k->montagehoeheM;
            s.typ = k->typ;
            s.technologie = k->technologie;
            s.protokoll = k->protokoll;
            s.montageArt = k->montageArt;
            s.reichweiteM = k->reichweiteM;
            antwort(s);
        },
        this);
    dialog->open();
}

void ZeichenLeinwand::automatischAnordnen(const QString &raumId)
{
    if (!m_n || !m_n->zustand().pendingLeuchtenId)
        return;
    const auto typ = m_leuchtenTypen.constFind(*m_n->zustand().pendingLeuchtenId);
    if (typ == m_leuchtenTypen.constEnd()) {
        emit hinweis(u"Der Leuchtentyp ist nicht geladen."_s, true);
        return;
    }
    AutomatikVorschauDialog::Eingabe ein;
    ein.leuchte = *typ;
    const RaumFuerAnordnung raum = raumFuerAnordnung(raumId);
    ein.raum = raum.raum;
    ein.raumName = raum.name;
    ein.normZiel = raum.normZiel;
    ein.raum.montagehoeheM = ein.raum.raumHoeheM;
    auto *dialog = new AutomatikVorschauDialog(
        std::move(ein),
        [this, n = m_n, raumId](const std::optional<beleuchtung::AnordnungsErgebnis> &a) {
            if (!a || !n)
                return;
            // one confirmation, one group
            const QString gruppe = QUuid::createUuid().toString(QUuid::WithoutBraces);
            QList<LeuchtenInstanz> neu = a->instanzen;
            for (LeuchtenInstanz &l : neu)
                l.gruppenId = gruppe;
            const QString text =
                QString::number(neu.size()) + u" Leuchten gesetzt · "_s + a->beschreibung;
            fortsetzung::wennFertig(
                leuchtenvorschlag::uebernehmen(
                    *n, raumId, neu, leuchtenvorschlag::Art::hinzufuegen),
                this,
                [this, text](const QFuture<Aenderung> &f) {
                    const Aenderung a = f.result();
                    if (a.ausgang == Ausgang::angewendet)
                        emit hinweis(text, false);
                    else
                        emit hinweis(a.fehler.isEmpty() ? u"Die Leuchten wurden nicht gesetzt."_s
                                                        : a.fehler,
                                     true);
                });
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

ZeichenLeinwand::RaumFuerAnordnung ZeichenLeinwand::raumFuerAnordnung(const QString &raumId) const
{
    RaumFuerAnordnung a;
    if (m_n)
        for (const CadPolygon &p : m_n->zustand().raumPolygone)
            if (p.id == raumId) {
                a.raum.polygon = p.punkte;
                a.name = p.bezeichnung.value_or(QString());
            }
    // a room not stored yet is judged under the usual office conditions
    a.raum.raumHoeheM = 3;
    if (const auto e = etage())
        for (const RaumModel &r : e->raeume)
            if (r.id == raumId) {
                if (!r.bezeichnung.isEmpty())
                    a.name = r.bezeichnung;
                if (r.deckenhoehe > 0)
                    a.raum.raumHoeheM = r.deckenhoehe;
                a.raum.nutzebeneM = r.nutzebeneM;
                a.raum.reflexionDecke = r.reflexionsgradDecke;
                a.raum.reflexionWaende = r.reflexionsgradWand;
                a.raum.reflexionBoden = r.reflexionsgradBoden;
                a.raum.wartungsfaktor = r.wartungsfaktor;
                if (const auto ziel = DinNormenDaten::emSollFuer(r.normBereich))
                    a.normZiel = int(*ziel);
            }
    return a;
}

void ZeichenLeinwand::lichtbandAnordnen(const QString &raumId)
{
    if (!m_n || !m_n->zustand().pendingLeuchtenId)
        return;
    const auto typ = m_leuchtenTypen.constFind(*m_n->zustand().pendingLeuchtenId);
    if (typ == m_leuchtenTypen.constEnd()) {
        emit hinweis(u"Der Leuchtentyp ist nicht geladen."_s, true);
        return;
    }
    const RaumFuerAnordnung raum = raumFuerAnordnung(raumId);
    LichtbandDialog::Eingabe ein {*typ, raum.raum, raum.name, raum.normZiel, {}};
    auto *dialog = new LichtbandDialog(
        std::move(ein),
        [this, n = m_n, raumId](const std::optional<LichtbandDialog::Ergebnis> &band) {
            if (!n)
                return;
            // confirmed or not, the next tap places single luminaires again
            n->aendere([](ZeichenZustand &z) { z.leuchtenLichtbandModus = false; });
            if (!band)
                return;
            const QString text = QString::number(band->module.size())
                + u" Lichtband-Segmente gesetzt · "_s + QString::number(band->zuege) + u" Züge à "_s
                + QString::number(band->segmenteProZug);
            fortsetzung::wennFertig(
                leuchtenvorschlag::uebernehmen(
                    *n, raumId, band->module, leuchtenvorschlag::Art::hinzufuegen),
                this,
                [this, text](const QFuture<Aenderung> &f) {
                    const Aenderung a = f.result();
                    if (a.ausgang == Ausgang::angewendet)
                        emit warnHinweis(text);
                    else
                        emit hinweis(a.fehler.isEmpty() ? u"Das Lichtband wurde nicht gesetzt."_s
                                                        : a.fehler,
                                     true);
                });
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void ZeichenLeinwand::lichtbandNeuKonfigurieren(const QString &gruppenId)
{
    if (!m_n)
        return;
    QString raumId;
    std::optional<QString> typId;
    const auto &proRaum = m_n->zustand().leuchtenProRaum;
    for (auto it = proRaum.cbegin(); it != proRaum.cend() && !typId; ++it)
        for (const LeuchtenInstanz &l : *it)
            if (l.gruppenId == gruppenId) {
                raumId = it.key();
                typId = l.leuchtenId;
                break;
            }
    if (!typId)
        return;
    const auto typ = m_leuchtenTypen.constFind(*typId);
    if (typ == m_leuchtenTypen.constEnd()) {
        emit hinweis(u"Der Leuchtentyp ist nicht geladen."_s, true);
        return;
    }
    const RaumFuerAnordnung raum = raumFuerAnordnung(raumId);
    // the dialog opens on the band as it stands: its rows, direction and pattern
    QList<LeuchtenInstanz> mitglieder;
    for (const QList<LeuchtenInstanz> &leuchten : proRaum)
        for (const LeuchtenInstanz &l : leuchten)
            if (l.gruppenId == gruppenId)
                mitglieder.append(l);
    QList<QPointF> umrissM;
    for (const CadPolygon &p : m_n->zustand().raumPolygone)
        if (p.id == raumId)
            for (const QPointF &punkt : p.punkte)
                umrissM.append(punkt / plan::einheitenProMeter);
    LichtbandDialog::Eingabe ein {*typ,
                                  raum.raum,
                                  raum.name,
                                  raum.normZiel,
                                  lichtband::bandLesen(mitglieder, umrissM, typ->laengeM)};
    // the band stays as it is until the new one is confirmed: "Abbrechen" keeps it
    auto *dialog = new LichtbandDialog(
        std::move(ein),
        [this, n = m_n, raumId, gruppenId](const std::optional<LichtbandDialog::Ergebnis> &band) {
            if (!n || !band)
                return;
            std::vector<std::unique_ptr<CanvasCommand>> teile;
            if (auto weg = panel::gruppeEntfernenCommand(*n, gruppenId))
                teile.push_back(std::move(weg));
            auto neu = leuchtenvorschlag::command(
                *n, raumId, band->module, leuchtenvorschlag::Art::hinzufuegen);
            if (!neu) {
                emit hinweis(u"Den Raum gibt es im Projekt nicht mehr."_s, true);
                return;
            }
            teile.push_back(std::move(neu));
            const QString text = QString::number(band->module.size())
                + u" Lichtband-Segmente gesetzt · "_s + QString::number(band->zuege) + u" Züge à "_s
                + QString::number(band->segmenteProZug);
            fortsetzung::wennFertig(
                n->commandAusfuehren(std::make_unique<SammelCommand>(
                    u"LichtbandNeuKonfigurierenCommand"_s, std::move(teile))),
                this,
                [this, text](const QFuture<Aenderung> &f) {
                    const Aenderung a = f.result();
                    if (a.ausgang == Ausgang::angewendet)
                        emit warnHinweis(text);
                    else
                        emit hinweis(a.fehler.isEmpty() ? u"Das Lichtband wurde nicht gesetzt."_s
                                                        : a.fehler,
                                     true);
                });
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void ZeichenLeinwand::setzeDreiDQualitaet(DreiDQualitaet qualitaet)
{
    m_dreiDQualitaet = qualitaet;
    if (m_sicht == LeinwandSicht::dreiD)
        m_dreiD->neuZeichnen();
}

void ZeichenLeinwand::setzeLeuchtenTypen(const QList<LeuchteModel> &typen)
{
    m_leuchtenTypen.clear();
    for (const LeuchteModel &t : typen)
        m_leuchtenTypen.insert(t.id, t);
    m_overlays->aktualisieren();
    update();
}

void ZeichenLeinwand::setzePiktogramme(PiktogrammCache *cache)
{
    if (m_piktogramme)
        disconnect(m_piktogramme, nullptr, this, nullptr);
    m_piktogramme = cache;
    if (!cache)
        return;
    connect(cache, &PiktogrammCache::wurdeGeladen, this, qOverload<>(&QWidget::update));
    // after the first frame, so opening a plan never waits for the artwork
    if (!cache->geladen())
        QTimer::singleShot(0, cache, [cache] { (void)cache->preload(); });
}

void ZeichenLeinwand::projektGeaendert()
{
    m_overlays->aktualisieren();
    update();
}

void ZeichenLeinwand::setzeSperrAbfrage(std::function<bool()> fremdGesperrt)
{
    m_fremdGesperrt = std::move(fremdGesperrt);
}

void ZeichenLeinwand::setzeUhr(Uhr &uhr)
{
    if (m_bedienung)
        m_gesten = std::make_unique<GestenAutomat>(*m_bedienung, uhr);
}

std::optional<EtageModel> ZeichenLeinwand::etage() const
{
    if (!m_n)
        return std::nullopt;
    const ProjektModel *p = m_n->projekt();
    const auto pfad = m_n->etagenKontext();
    if (!p || !pfad)
        return std::nullopt;
    const EtageModel *e = findeEtageIn(*p, *pfad);
    return e ? std::optional(*e) : std::nullopt;
}

void ZeichenLeinwand::setzeModellLader(GlbMeshLader *lader)
{
    m_modelle = lader;
}

void ZeichenLeinwand::setzeModellVorlagen(const QList<MoebelPreset> &moebel,
                                          const QList<SanitaerPreset> &sanitaer)
{
    QHash<QString, QString> adressen;
    const auto nimm = [&adressen](const auto &vorlagen) {
        for (const auto &v : vorlagen) {
            const QString adresse = v.mesh3dUrl.value_or(QString()).trimmed();
            if (!v.bezeichnung.isEmpty() && !adresse.isEmpty())
                adressen.insert(v.bezeichnung, adresse);
        }
    };
    nimm(moebel);
    nimm(sanitaer);
    if (adressen == m_vorlagenModelle)
        return;
    m_vorlagenModelle = std::move(adressen);
    if (m_sicht == LeinwandSicht::dreiD)
        m_dreiD->neuZeichnen();
    else
        update();
}

void ZeichenLeinwand::setzeUebersicht(const std::optional<projekte::KnotenPfad> &ebene)
{
    std::optional<projekte::KnotenPfad> neu = ebene;
    // a floor named is the open floor's level
    if (neu && (neu->etageId || !neu->grundstueckId))
        neu.reset();
    if (neu == m_uebersicht)
        return;
    m_uebersicht = std::move(neu);
    // what was selected on the open floor is not shown on a whole site or building, nor what
    // was picked there on the floor, so neither a key nor a panel may act on it
    if (m_n)
        m_n->aendere([](ZeichenZustand &z) { zeichnen::leereAlleAuswahlen(z); });
    m_schnittZug.reset();
    m_schnittLeer.reset();
    m_uebersichtDruck.reset();
    if (m_sicht == LeinwandSicht::dreiD)
        m_dreiD->neuZeichnen();
    else
        // another level stands elsewhere and is of another size
        einpassen();
    update();
}

bool ZeichenLeinwand::uebersichtImPlan() const
{
    if (m_sicht != LeinwandSicht::draufsicht || !m_uebersicht || !m_n)
        return false;
    const schnittebene::PlanUebersicht u =
        schnittebene::planUebersicht(m_n->rahmen().projekte(), *m_uebersicht);
    return !u.gebaeude.isEmpty() || !u.raeume.isEmpty();
}

void ZeichenLeinwand::setzeMaterialien(const QList<Material> &materialien)
{
    dreid::MaterialFarben farben = dreid::materialFarben(materialien);
    if (farben == m_materialFarben)
        return;
    m_materialFarben = std::move(farben);
    if (m_sicht == LeinwandSicht::dreiD)
        m_dreiD->neuZeichnen();
}

std::optional<dreid::EtagenSzenenAuftrag> ZeichenLeinwand::dreiDAuftrag()
{
    std::optional<EtageModel> e = etage();
    if (!m_n || (!e && !m_uebersicht))
        return std::nullopt;
    const ZeichenZustand &z = m_n->zustand();
    // the 3D view shows the luminaires where the drawing has them, so a sign dragged by its
    // axis handles moves in the picture before the drag's step is stored
    const auto wieGezeichnet = [&z](EtageModel &etage) {
        for (RaumModel &r : etage.raeume)
            if (const auto it = z.leuchtenProRaum.constFind(r.id);
                it != z.leuchtenProRaum.constEnd())
                r.leuchten = *it;
    };
    dreid::EtagenSzenenAuftrag a;
    if (m_uebersicht) {
        const QList<ProjektModel> &liste = m_n->rahmen().projekte();
        const projekte::KnotenPfad &ort = *m_uebersicht;
        const GrundstueckModel *grundstueck = projekte::findeGrundstueck(liste, ort);
        if (!grundstueck)
            return std::nullopt;
        a.grundstueck = *grundstueck;
        if (ort.gebaeudeId) {
            const GebaeudeModel *gebaeude = projekte::findeGebaeude(liste, ort);
            if (!gebaeude)
                return std::nullopt;
            a.umfang = dreid::SzenenUmfang::gebaeude;
            a.gebaeude = *gebaeude;
            // the building's own terrain: the other buildings of the site are not shown
            a.grundstueck->gebaeude.clear();
        } else {
            a.umfang = dreid::SzenenUmfang::grundstueck;
        }
        QList<EtageModel> etagen;
        const auto offen = m_n->etagenKontext();
        const auto mitOffenerEtage = [&](GebaeudeModel &g) {
            for (EtageModel &etage : g.etagen) {
                if (offen && etage.id == offen->etageId)
                    wieGezeichnet(etage);
                etagen.append(etage);
            }
        };
        if (a.gebaeude)
            mitOffenerEtage(*a.gebaeude);
        else
            for (GebaeudeModel &g : a.grundstueck->gebaeude)
                mitOffenerEtage(g);
        a.typen = dreid::genutzteTypen(etagen, m_leuchtenTypen);
        a.farben = dreid::szenenFarben(
            etagen, a.gebaeude ? QList {*a.gebaeude} : a.grundstueck->gebaeude, m_materialFarben);
    } else {
        wieGezeichnet(*e);
        a.typen = dreid::genutzteTypen(*e, m_leuchtenTypen);
        a.farben = dreid::szenenFarben({*e}, {}, m_materialFarben);
        a.etage = std::move(*e);
        a.lvkSichtbar = z.ebeneSichtbar.value(ZeichenEbene::lvkDraufsicht, false);
        a.einzelraumId = z.einzelraumId;
    }
    a.qualitaet = m_dreiDQualitaet;
    if (!m_modelle)
        return a;
    for (const LeuchteModel &t : std::as_const(a.typen))
        if (GlbMeshLader::Mesh m = modell(t.modell3dUrl.value_or(QString()).trimmed()))
            a.leuchtenMeshes.insert(t.id, std::move(m));
    if (m_vorlagenModelle.isEmpty())
        return a;
    const auto stuecke = [&](const EtageModel &etage) {
        const auto nimm = [&](const auto &liste) {
            for (const auto &k : liste)
                if (k.bezeichnung)
                    if (GlbMeshLader::Mesh m = modell(m_vorlagenModelle.value(*k.bezeichnung)))
                        a.moebelMeshes.insert(k.id, std::move(m));
        };
        nimm(etage.moebel);
        nimm(etage.sanitaer);
    };
    if (a.umfang == dreid::SzenenUmfang::etage)
        stuecke(a.etage);
    else if (a.gebaeude)
        for (const EtageModel &etage : std::as_const(a.gebaeude->etagen))
            stuecke(etage);
    else if (a.grundstueck)
        for (const GebaeudeModel &g : std::as_const(a.grundstueck->gebaeude))
            for (const EtageModel &etage : g.etagen)
                stuecke(etage);
    return a;
}

GlbMeshLader::Mesh ZeichenLeinwand::modell(const QString &adresse)
{
    if (!m_modelle || adresse.isEmpty())
        return nullptr;
    if (GlbMeshLader::Mesh m = m_modelle->geladen(adresse))
        return m;
    if (m_modellAngefragt.contains(adresse))
        return nullptr;
    m_modellAngefragt.insert(adresse);
    // the scene is built anew, or the plan or section drawn again, once the model is there
    (void)fortsetzung::wennFertig(
        m_modelle->lade(adresse), this, [this](const QFuture<GlbMeshLader::Mesh> &) {
            if (m_sicht == LeinwandSicht::dreiD)
                m_dreiD->neuZeichnen();
            else
                update();
        });
    return nullptr;
}

void ZeichenLeinwand::moebelModelleAnfragen()
{
    if (!m_modelle || m_vorlagenModelle.isEmpty() || !m_n)
        return;
    // on every repaint: the stored floor is read in place, not copied
    const ProjektModel *p = m_n->projekt();
    const auto pfad = m_n->etagenKontext();
    const EtageModel *e = p && pfad ? findeEtageIn(*p, *pfad) : nullptr;
    if (!e)
        return;
    for (const MoebelInstanz &k : e->moebel)
        if (k.bezeichnung)
            (void)modell(m_vorlagenModelle.value(*k.bezeichnung));
}

QHash<QString, plan::MoebelModell> ZeichenLeinwand::moebelModelle(const EtageModel &etage) const
{
    QHash<QString, plan::MoebelModell> r;
    if (!m_modelle || m_vorlagenModelle.isEmpty())
        return r;
    // sanitary objects keep their symbols and profiles
    for (const MoebelInstanz &k : etage.moebel) {
        if (!k.bezeichnung)
            continue;
        const QString adresse = m_vorlagenModelle.value(*k.bezeichnung);
        if (adresse.isEmpty())
            continue;
        if (GlbMeshLader::Mesh m = m_modelle->geladen(adresse))
            r.insert(k.id, plan::MoebelModell {adresse, std::move(m)});
    }
    return r;
}

std::optional<raster::GizmoLage> ZeichenLeinwand::gewaehltesRettungszeichen() const
{
    if (!m_n)
        return std::nullopt;
    const ZeichenZustand &z = m_n->zustand();
    const std::optional<QString> id = z.auswahl.id(ElementArt::rettungszeichen);
    if (!id)
        return std::nullopt;
    for (const QList<LeuchtenInstanz> &liste : z.leuchtenProRaum)
        for (const LeuchtenInstanz &l : liste)
            if (l.id == *id && l.kontext == LeuchtenKontext::rettungszeichen)
                return raster::GizmoLage {{l.position.x(), l.position.y()}, l.montagehoeheM};
    return std::nullopt;
}

void ZeichenLeinwand::waehleIn3D(const std::optional<QString> &id)
{
    if (!m_n)
        return;
    // Furniture, sanitary objects, exit signs and luminaires are selected in the 3D view; any
    // other hit, or none, clears the selection.
    std::optional<ElementRef> treffer;
    if (const std::optional<EtageModel> e = id ? etage() : std::nullopt) {
        for (const MoebelInstanz &m : e->moebel)
            if (!treffer && m.id == *id)
                treffer = ElementRef {ElementArt::moebel, *id, e->id};
        for (const SanitaerInstanz &s : e->sanitaer)
            if (!treffer && s.id == *id)
                treffer = ElementRef {ElementArt::sanitaer, *id, e->id};
        for (const RaumModel &r : e->raeume)
            for (const LeuchtenInstanz &l : r.leuchten)
                if (!treffer && l.id == *id)
                    treffer = ElementRef {l.kontext == LeuchtenKontext::rettungszeichen
                                              ? ElementArt::rettungszeichen
                                              : ElementArt::leuchte,
                                          *id,
                                          r.id};
    }
    m_n->aendere([&](ZeichenZustand &z) {
        z.auswahl = {};
        if (treffer)
            z.auswahl.setze(*treffer);
    });
}

void ZeichenLeinwand::gizmoGezogen(const raster::GizmoGriff &griff,
                                   const geo3d::Vec2 &druck,
                                   const geo3d::Vec2 &los)
{
    if (!m_n || (m_fremdGesperrt && m_fremdGesperrt()))
        return;
    const auto ref = m_n->zustand().auswahl.von(ElementArt::leuchte);
    if (!ref)
        return;
    struct Lage
    {
        QString raumId;
        QString id;
        QPointF vorherM;
        double vorherHoeheM = 0;
        QPointF nachherM;
        double nachherHoeheM = 0;
    };
    const std::optional<EtageModel> e = etage();
    const double decke = e && e->deckenhoehe > 0 ? e->deckenhoehe : 2.8;
    for (const LeuchtenInstanz &l : m_n->zustand().leuchtenProRaum.value(ref->ortId)) {
        if (l.id != ref->id)
            continue;
        const double hoehe = schnitt::leuchtenHoeheM(l.montagehoeheM, decke);
        const raster::GizmoLage lage =
            raster::gizmoBewegen(griff, {{l.position.x(), l.position.y()}, hoehe}, druck, los);
        const Lage schritt {ref->ortId,
                            l.id,
                            l.position,
                            l.montagehoeheM,
                            {lage.positionM.x, lage.positionM.y},
                            griff.achse == 2 ? lage.hoeheM : l.montagehoeheM};
        if (schritt.nachherM == schritt.vorherM && schritt.nachherHoeheM == schritt.vorherHoeheM)
            return;
        // one step of the undo history, stored with the room like every luminaire edit
        fortsetzung::wennFertig(
            m_n->commandAusfuehren(paarCommand<Lage>(
                u"LeuchteGizmoCommand"_s,
                schritt,
                [](ZeichenZustandNotifier &n, const Lage &x) {
                    n.leuchtenEigenschaften().aendereLeuchte(
                        // by value: the project's write may run after the step is gone
                        x.raumId,
                        x.id,
                        [p = x.nachherM, h = x.nachherHoeheM](LeuchtenInstanz &neu) {
                            neu.position = p;
                            neu.montagehoeheM = h;
                        });
                },
                [](ZeichenZustandNotifier &n, const Lage &x) {
                    n.leuchtenEigenschaften().aendereLeuchte(
                        // by value: the project's write may run after the step is gone
                        x.raumId,
                        x.id,
                        [p = x.vorherM, h = x.vorherHoeheM](LeuchtenInstanz &neu) {
                            neu.position = p;
                            neu.montagehoeheM = h;
                        });
                })),
            this,
            [this](const QFuture<Aenderung> &f) {
                if (f.result().ausgang == Ausgang::fehlgeschlagen)
                    emit hinweis(u"Die Leuchte wurde nicht verschoben."_s, true);
            });
        return;
    }
}

void ZeichenLeinwand::einpassen()
{
    if (!m_n)
        return;
    if (m_sicht == LeinwandSicht::dreiD) {
        m_dreiD->einpassen();
        return;
    }
    const ZeichenZustand &z = m_n->zustand();
    QList<QList<QPointF>> punkte;
    for (const CadPolygon &p : z.raumPolygone)
        if (!z.einzelraumId || p.id == *z.einzelraumId)
            punkte.append(p.punkte);
    std::optional<plan::Ansicht> neu;
    // the building's outline belongs to the floor's plan: a hull taken over before any room is
    // drawn is what there is to see
    QList<QList<QPointF>> planPunkte = punkte;
    if (!z.einzelraumId)
        for (const CadPolygon &p : z.gebaeudePolygone)
            planPunkte.append(p.punkte);
    plan::PlanEingabe ebene;
    if (m_sicht == LeinwandSicht::draufsicht && m_uebersicht
        && schnittebene::planFuellen(ebene, m_n->rahmen().projekte(), *m_uebersicht)) {
        neu = plan::planEinpassen(schnittebene::planUmrisse(ebene), size());
    } else if (m_sicht == LeinwandSicht::draufsicht) {
        neu = plan::planEinpassen(planPunkte, size());
    } else if (m_uebersicht) {
        neu = schnittebene::einpassen(schnittEingabe(), size());
    } else {
        const auto richtung = richtungVon(m_sicht);
        const auto e = etage();
        const double hoehe = (e ? e->deckenhoehe : 2.8) * plan::einheitenProMeter;
        bool erster = true;
        double u0 = 0, u1 = 0;
        for (const auto &umriss : std::as_const(punkte)) {
            if (umriss.size() <= 2)
                continue;
            for (const QPointF &p : umriss) {
                const double u = schnitt::projiziere(p, richtung);
                u0 = erster ? u : std::min(u0, u);
                u1 = erster ? u : std::max(u1, u);
                erster = false;
            }
        }
        if (!erster)
            neu = plan::schnittEinpassen(u0, u1, hoehe, -hoehe / 2, size());
    }
    if (neu)
        setzeAnsicht(*neu);
}

plan::PlanEingabe ZeichenLeinwand::planEingabe() const
{
    plan::PlanEingabe e;
    e.ansicht = m_ansicht;
    if (!m_n)
        return e;
    const ZeichenZustand &z = m_n->zustand();
    for (auto it = z.ebeneSichtbar.cbegin(); it != z.ebeneSichtbar.cend(); ++it)
        if (!it.value())
            e.ausgeblendet.insert(it.key());
    if (m_uebersicht) {
        e.bezeichnungenSichtbar = z.bezeichnungenSichtbar;
        e.piktogramme = m_piktogramme.data();
        e.auswahl = z.auswahl;
        e.ausgewaehltesRaumId = z.ausgewaehltesRaumPolygonId;
        e.ausgewaehltesGebaeudeId = z.ausgewaehltesGebaeudePolygonId;
        e.ausgewaehltesGelaendeId = z.ausgewaehltesGelaendePolygonId;
        e.leuchtenTypen = m_leuchtenTypen;
        if (schnittebene::planFuellen(e, m_n->rahmen().projekte(), *m_uebersicht))
            return e;
    }
    e.gelaende = umrisse(z.gelaendePolygone);
    e.gebaeude = umrisse(z.gebaeudePolygone);
    e.raeume = umrisse(z.raumPolygone);
    e.zonen = umrisse(z.zonenPolygone);
    e.arbeitsplaetze = umrisse(z.arbeitsplatzPolygone);
    for (const LuxGitterOverlay &g : z.luxGitter)
        e.luxGitter.append({g.raumId, g.ursprung, g.schrittX, g.schrittY, g.werte, g.emSoll});
    for (const auto &liste : z.leuchtenProRaum)
        e.leuchten += liste;
    e.leuchtenTypen = m_leuchtenTypen;
    e.piktogramme = m_piktogramme.data();
    // footprints of all luminaires only when the layer is switched on; no entry means off
    e.alleFootprints = z.ebeneSichtbar.value(ZeichenEbene::lvkDraufsicht, false);
    e.ausgewaehlteGruppenId = z.ausgewaehlteGruppenId;
    e.ausgewaehlteLeuchtenIds = z.ausgewaehlteLeuchtenIds;
    e.leuchtenLabels = z.leuchtenLabels;
    // switch-group badges show in single-room mode only
    if (z.einzelraumModus)
        for (auto raum = z.leuchtenProRaum.cbegin(); raum != z.leuchtenProRaum.cend(); ++raum) {
            const auto gruppen = z.schaltgruppenProRaum.constFind(raum.key());
            if (gruppen == z.schaltgruppenProRaum.cend() || gruppen->isEmpty())
                continue;
            for (const LeuchtenInstanz &l : raum.value())
                for (const SchaltgruppeModel &g : *gruppen)
                    if (g.leuchtenInstanzIds.contains(l.id)) {
                        e.schaltgruppeJeLeuchte.insert(l.id, g.gruppenNummer);
                        break;
                    }
        }
    e.hintergrundBild = z.hintergrundBild;
    if (z.hintergrundBildImage)
        e.hintergrundBildImage = *z.hintergrundBildImage;
    e.hintergrundBildAusgewaehlt = z.hintergrundBildAusgewaehlt;
    for (const CadPolyline &k : z.kabelstrangPolylines)
        e.kabelstraenge.append({k.id,
                                k.aeste,
                                k.bezeichnung.value_or(QString()),
                                k.eintrittsAstIndizes,
                                k.wandDurchbruchAstIndizes});
    e.ausgewaehlterKabelstrangId = z.ausgewaehlterKabelstrangId;
    e.kabelEbeneAktiv = z.aktiveEbene == ZeichenEbene::kabelstrang;
    e.auswahl = z.auswahl;
    if (z.zug)
        e.zug = z.zug->ziel;
    if (z.einzelraumModus)
        e.einzelraumId = z.einzelraumId;
    e.bezeichnungenSichtbar = z.bezeichnungenSichtbar;
    e.zonenLabels = z.zonenLabels;
    e.installationsModus = z.installationsModus;
    // tool, pointer and what is being drawn
    e.werkzeug = z.aktivesWerkzeug;
    e.aktiveEbene = z.aktiveEbene;
    e.cursorPosition = z.cursorPosition;
    e.snapAktiv = z.snapAktiv;
    e.snapPosition = z.snapPosition;
    e.aktivePunkte = z.aktivePunkte;
    e.linearModus = z.leuchtenLinearModus || z.notleuchteLinearModus || z.rzlLinearModus;
    e.linearStartpunkt = z.linearStartpunkt;
    e.massbandPunkt1 = z.massbandPunkt1;
    e.massbandPunkt2 = z.massbandPunkt2;
    if (z.wandSnap)
        e.wandSnapPunkt = z.wandSnap->punkt;
    if (z.rahmenStart && z.rahmenEnde)
        e.auswahlRahmen = QRectF(*z.rahmenStart, *z.rahmenEnde);
    // escape routes, rows, strips
    for (const CadPolyline &r : z.rettungswegPolylines)
        e.rettungswege.append({r.id, r.aeste});
    e.aktiverRettungswegAst = z.aktiverRettungswegAst;
    e.aktiverKabelstrangAst = z.aktiverKabelstrangAst;
    e.antipanikBereiche = z.antipanikBereiche;
    for (const LeuchtenReihe &r : z.leuchtenReihen)
        e.leuchtenReihen.append({r.start, r.ende});
    for (const SicherheitsReihe &r : z.notleuchteReihen)
        e.notleuchteReihen.append({r.startpunkt, r.endpunkt});
    for (const SicherheitsReihe &r : z.rzlReihen)
        e.rzlReihen.append({r.startpunkt, r.endpunkt});
    if (z.ausgewaehlteStripeGruppe)
        e.ausgewaehlteStripeGruppeId = z.ausgewaehlteStripeGruppe->stripeId;
    e.stripeAktivePunkte = z.stripeAktivePunkte;
    // installation devices
    e.hervorgehobenerWaId = z.hervorgehobenerWaId;
    e.installationsUnterSchritt = z.installationsUnterSchritt;
    e.kabelmodusAktiv = z.kabelmodusAktiv;
    e.kabelSchritt = z.kabelSchritt;
    e.kabelZielraumId = z.kabelZielraumId;
    // architecture, transforms, annotations
    e.transformModus = z.aktiverTransformMode;
    e.skalierungLaeuft = z.dragScaleHandle.has_value();
    e.pfeilLinien = z.pfeilLinienAktuell;
    e.pfeilLinieAusgewaehltId = z.pfeilLinieAusgewaehltId;
    e.pfeilLinieVorschauStartM = z.pfeilLinieVorschauStartM;
    e.bemassungen = z.bemassungenAktuell;
    e.bemassungAusgewaehltId = z.bemassungAusgewaehltId;
    e.bemassungVorschauP1 = z.bemassungVorschauP1;
    // selected outlines and dragged vertices
    e.ausgewaehltesRaumId = z.ausgewaehltesRaumPolygonId;
    e.dragPunktIndex = z.dragPunktIndex;
    e.ausgewaehltesZonenId = z.ausgewaehltesZonenPolygonId;
    e.dragZonenPunktIndex = z.dragZonenPunktIndex;
    e.ausgewaehltesGebaeudeId = z.ausgewaehltesGebaeudePolygonId;
    e.dragGebaeudePunktIndex = z.dragGebaeudePunktIndex;
    e.ausgewaehltesGelaendeId = z.ausgewaehltesGelaendePolygonId;
    e.dragGelaendePunktIndex = z.dragGelaendePunktIndex;
    e.ausgewaehlterRettungswegId = z.ausgewaehlterRettungswegId;
    if (z.dragRettungswegAstIdx && z.dragRettungswegPunktIdx)
        e.dragRettungswegPunkt =
            plan::ZugPunkt {*z.dragRettungswegAstIdx, *z.dragRettungswegPunktIdx};
    if (const auto etage = this->etage()) {
        for (const RaumModel &r : etage->raeume) {
            if (!r.oeffnungen.isEmpty())
                e.raumOeffnungen.insert(r.id, r.oeffnungen);
            if (!r.wandauslaesse.isEmpty())
                e.wandauslaesseProRaum.insert(r.id, r.wandauslaesse);
            if (!r.sensoren.isEmpty())
                e.sensorenProRaum.insert(r.id, r.sensoren);
            if (!r.verteilerdosen.isEmpty())
                e.verteilerdosenProRaum.insert(r.id, r.verteilerdosen);
        }
        e.moebelModelle = moebelModelle(*etage);
        e.etage = *etage;
    }
    // columns of the open building and of the open site
    const auto pfad = m_n->etagenKontext();
    if (const ProjektModel *p = m_n->projekt(); p && pfad && pfad->etageId)
        e.geister = plan::geisterUnter(*p, *pfad->etageId);
    if (const ProjektModel *p = m_n->projekt(); p && pfad)
        for (const auto &g : p->grundstuecke) {
            if (g.id != pfad->grundstueckId)
                continue;
            e.grundstueckStuetzen = g.stuetzen;
            for (const auto &b : g.gebaeude)
                if (!pfad->gebaeudeId || b.id == *pfad->gebaeudeId)
                    e.gebaeudeStuetzen += b.stuetzen;
        }
    // a handle drag shows the element as the pointer has it; the project gets it at the end
    if (const auto &v = z.griffVorschau) {
        griffe::lageAnwenden(e.etage, v->art, v->id, v->lage);
        if (v->art == ElementArt::stuetze) {
            griffe::lageAnwenden(e.gebaeudeStuetzen, v->id, v->lage);
            griffe::lageAnwenden(e.grundstueckStuetzen, v->id, v->lage);
        }
    }
    return e;
}

plan::SchnittEingabe ZeichenLeinwand::schnittEingabe() const
{
    plan::SchnittEingabe s;
    s.ansicht = m_ansicht;
    if (!m_n)
        return s;
    const ZeichenZustand &z = m_n->zustand();
    s.geometrie.richtung = richtungVon(m_sicht);
    for (const CadPolygon &p : z.raumPolygone)
        s.geometrie.raeume.append({p.id, p.punkte});
    if (z.einzelraumModus)
        s.geometrie.einzelraumId = z.einzelraumId;
    for (const auto &liste : z.leuchtenProRaum)
        s.geometrie.leuchten += liste;
    if (const auto etage = this->etage()) {
        s.geometrie.raumHoeheM = etage->deckenhoehe;
        s.geometrie.moebel = etage->moebel;
        s.geometrie.sanitaer = etage->sanitaer;
        for (const RaumModel &r : etage->raeume)
            if (!r.oeffnungen.isEmpty())
                s.geometrie.raumOeffnungen.insert(r.id, r.oeffnungen);
        s.geometrie.etage = *etage;
        s.moebelModelle = moebelModelle(*etage);
    }
    if (m_schnittZug && m_schnittZug->bewegt()) {
        if (m_schnittZug->art() == SchnittZug::Art::decke) {
            s.geometrie.raumHoeheM = m_schnittZug->hoeheM();
            // columns and chimneys without a height of their own follow the ceiling
            if (s.geometrie.etage)
                s.geometrie.etage->deckenhoehe = m_schnittZug->hoeheM();
        } else if (m_schnittZug->art() == SchnittZug::Art::oeffnung) {
            s.geometrie.raumOeffnungen.insert(m_schnittZug->raumId(),
                                              m_schnittZug->oeffnungenJetzt());
        } else if (m_schnittZug->art() == SchnittZug::Art::neigung
                   || m_schnittZug->art() == SchnittZug::Art::groesse
                   || m_schnittZug->art() == SchnittZug::Art::koerper) {
            m_schnittZug->zeigeIn(s.geometrie);
        }
    }
    s.ausgewaehltesObjektId = plan::schnittRahmenId(z.auswahl);
    for (auto it = z.ebeneSichtbar.cbegin(); it != z.ebeneSichtbar.cend(); ++it)
        if (!it.value())
            s.ausgeblendet.insert(it.key());
    s.lichtkegelSichtbar = z.ebeneSichtbar.value(ZeichenEbene::lvkDraufsicht, false);
    s.gebaeudeUmrisse = umrisse(z.gebaeudePolygone);
    s.zonenUmrisse = umrisse(z.zonenPolygone);
    for (const CadPolygon &p : z.raumPolygone)
        s.raumNamen.insert(p.id, p.bezeichnung.value_or(QString()));
    s.leuchtenTypen = m_leuchtenTypen;
    // the architecture profiles show a drag's preview too
    s.etage = s.geometrie.etage;
    s.transformModus = z.aktiverTransformMode;
    s.auswahl = z.auswahl;
    s.skalierungLaeuft = z.dragScaleHandleSeiten.has_value()
        || (m_schnittZug && m_schnittZug->art() == SchnittZug::Art::groesse
            && m_schnittZug->bewegt());
    s.werkzeug = z.aktivesWerkzeug;
    s.cursorPosition = z.cursorPosition;
    s.massbandPunkt1 = z.massbandPunkt1;
    s.massbandPunkt2 = z.massbandPunkt2;
    s.bemassungVorschauP1 = z.bemassungVorschauP1;
    s.bemassungen = z.bemassungenAktuell;
    if (m_uebersicht && schnittebene::fuellen(s, m_n->rahmen().projekte(), *m_uebersicht)
        && m_schnittZug && m_schnittZug->gebaeude() && s.grundstueckGebaeude) {
        // the grabbed building is marked and stands where the pointer has it
        s.gezogenesGebaeudeId = m_schnittZug->gebaeude()->gebaeudeId;
        for (GebaeudeModel &b : *s.grundstueckGebaeude)
            if (b.id == s.gezogenesGebaeudeId && m_schnittZug->bewegt())
                b.gelaendeversatzM = m_schnittZug->hoeheM();
    }
    // a dragged luminaire stands where the pointer has it, on the open floor or a building's
    if (m_schnittZug) {
        m_schnittZug->zeigeLeuchteIn(s.geometrie);
        // so does a body of a building's floor, which the stack draws as stored
        if (s.geometrie.gebaeudeEtagen && m_schnittZug->bewegt()
            && m_schnittZug->art() == SchnittZug::Art::koerper)
            m_schnittZug->zeigeIn(s.geometrie);
    }
    return s;
}

void ZeichenLeinwand::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(leinwandGrund));
    p.setRenderHint(QPainter::Antialiasing);
    if (m_sicht != LeinwandSicht::dreiD)
        moebelModelleAnfragen();
    if (m_sicht == LeinwandSicht::draufsicht)
        m_planMaler.paint(p, planEingabe(), size());
    else if (m_sicht == LeinwandSicht::dreiD)
        m_dreiD->paint(p);
    else
        m_schnittMaler.paint(p, schnittEingabe(), size());
}

void ZeichenLeinwand::wheelEvent(QWheelEvent *ereignis)
{
    ereignis->accept();
    if (m_sicht == LeinwandSicht::dreiD) {
        m_dreiD->rad(ereignis);
        return;
    }
    if (!m_gesten)
        return;
    const QPointF pos = ereignis->position();
    const double dy = static_cast<double>(ereignis->angleDelta().y());
    if (ereignis->modifiers() & Qt::ControlModifier) {
        // Ctrl+wheel and a touchpad's pinch-to-zoom, which arrives the same way, zoom like a pinch
        if (dy != 0)
            m_gesten->zoomUm(pos, std::pow(radZoomSchritt, dy / radRaster));
        return;
    }
    if (!ereignis->pixelDelta().isNull() && ereignis->source() == Qt::MouseEventNotSynthesized
        && ereignis->phase() != Qt::NoScrollPhase) {
        // two fingers on a touchpad scroll the plan
        m_gesten->sekundaerBewegt(QPointF(ereignis->pixelDelta()));
        return;
    }
    // Qt counts a turn away from the user as positive; the plan counts scrolling down as positive
    setzeAnsicht(plan::radZoom(m_ansicht, -dy, pos));
}

void ZeichenLeinwand::mousePressEvent(QMouseEvent *ereignis)
{
    setFocus(Qt::MouseFocusReason);
    // a touch screen's fingers come as touch events; their mouse copies would count twice
    if (ereignis->source() != Qt::MouseEventNotSynthesized || !m_n || !m_gesten)
        return;
    if (m_sicht == LeinwandSicht::dreiD) {
        m_dreiD->mausDruck(ereignis);
        return;
    }
    const QPointF pos = ereignis->position();
    if (ereignis->button() == Qt::RightButton) {
        m_rechtsZuletzt = pos;
        m_gesten->zeigerRunter(ZeigerArt::maus, true, pos);
    } else if (ereignis->button() == Qt::LeftButton && uebersichtImPlan()) {
        m_uebersichtDruck = pos;
    } else if (ereignis->button() == Qt::LeftButton && m_sicht == LeinwandSicht::draufsicht) {
        m_linksGedrueckt = true;
        m_gesten->zeigerRunter(ZeigerArt::maus, false, pos);
        m_gesten->start(pos, 1);
    } else if (ereignis->button() == Qt::LeftButton && m_bedienung && m_bedienung->misst()) {
        m_schnittMessen = true;
        m_bedienung->schnittMessCursor(m_ansicht.zuWelt(pos));
    } else if (ereignis->button() == Qt::LeftButton && !(m_fremdGesperrt && m_fremdGesperrt())) {
        const plan::SchnittEingabe s = schnittEingabe();
        const QPointF q = m_ansicht.zuWelt(pos);
        if (m_uebersicht && schnittebene::istGrundstueck(*m_uebersicht)) {
            // a site's section offers its buildings' terrain and nothing else
            m_schnittZug = s.grundstueckGebaeude
                ? SchnittZug::gelaendeGreifen(
                    *s.grundstueckGebaeude, *m_uebersicht, s.geometrie.richtung, q, m_ansicht.scale)
                : std::nullopt;
            update();
            return;
        }
        m_schnittZug =
            SchnittZug::greifen(m_n->zustand(), s.geometrie, q, m_ansicht.scale, &m_schnittZyklus);
        if (m_schnittZug && m_schnittZug->auswahl())
            m_n->objekte().elementAuswaehlen(*m_schnittZug->auswahl());
        else if (!m_schnittZug)
            m_schnittLeer = pos;
    }
}

void ZeichenLeinwand::mouseMoveEvent(QMouseEvent *ereignis)
{
    if (ereignis->source() != Qt::MouseEventNotSynthesized || !m_n || !m_gesten)
        return;
    if (m_sicht == LeinwandSicht::dreiD) {
        m_dreiD->mausBewegung(ereignis);
        return;
    }
    const QPointF pos = ereignis->position();
    // panning needs the right button alone; with the left one held too it is no pan
    if (ereignis->buttons() == Qt::RightButton && m_rechtsZuletzt) {
        const QPointF delta = pos - *m_rechtsZuletzt;
        m_rechtsZuletzt = pos;
        m_gesten->sekundaerBewegt(delta);
        return;
    }
    if (m_sicht != LeinwandSicht::draufsicht) {
        const bool messen = m_schnittMessen ? ereignis->buttons() == Qt::LeftButton
                                            : ereignis->buttons() == Qt::NoButton;
        if (messen && m_bedienung && m_bedienung->misst()) {
            m_bedienung->schnittMessCursor(m_ansicht.zuWelt(pos));
            update();
            return;
        }
        if (m_schnittZug && ereignis->buttons() == Qt::LeftButton
            && m_schnittZug->bewegen(m_ansicht.zuWelt(pos)))
            update();
        return;
    }
    if (m_linksGedrueckt && ereignis->buttons() == Qt::LeftButton)
        m_gesten->update(pos, 1, 1);
    else if (ereignis->buttons() == Qt::NoButton && !uebersichtImPlan())
        m_bedienung->schweben(m_ansicht.zuWelt(pos),
                              ereignis->modifiers().testFlag(Qt::ShiftModifier));
}

void ZeichenLeinwand::schnittZugBeenden()
{
    const std::optional<SchnittZug> zug = std::exchange(m_schnittZug, std::nullopt);
    if (!zug || !m_n)
        return;
    auto schritt = zug->schritt(m_n->etagenKontext());
    update();
    if (!schritt)
        return;
    // the picture showed the new value; a write that fails must not leave it looking stored
    fortsetzung::wennFertig(
        m_n->commandAusfuehren(std::move(schritt)), this, [this](const QFuture<Aenderung> &f) {
            const Aenderung a = f.result();
            if (a.ausgang == Ausgang::konflikt)
                emit hinweis(u"Nicht gespeichert: das Projekt wurde inzwischen geändert."_s, true);
            else if (a.ausgang == Ausgang::fehlgeschlagen)
                emit hinweis(a.fehler.isEmpty() ? u"Die Änderung wurde nicht gespeichert."_s
                                                : a.fehler,
                             true);
        });
}

void ZeichenLeinwand::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->source() != Qt::MouseEventNotSynthesized || !m_n || !m_gesten)
        return;
    if (m_sicht == LeinwandSicht::dreiD) {
        m_dreiD->mausLos(ereignis);
        return;
    }
    const QPointF pos = ereignis->position();
    if (ereignis->button() == Qt::RightButton) {
        m_rechtsZuletzt.reset();
        m_gesten->zeigerHoch(pos);
        return;
    }
    if (ereignis->button() == Qt::LeftButton && m_schnittMessen) {
        m_schnittMessen = false;
        if (m_bedienung)
            m_bedienung->schnittMessen(m_ansicht.zuWelt(pos),
                                       plan::bemassungsEbene(schnittEingabe().geometrie.richtung));
        update();
        return;
    }
    if (ereignis->button() == Qt::LeftButton && m_schnittZug) {
        schnittZugBeenden();
        return;
    }
    if (ereignis->button() == Qt::LeftButton && m_schnittLeer) {
        // a tap beside every element lets the objects go; a drag there changes nothing
        const QPointF druck = *std::exchange(m_schnittLeer, std::nullopt);
        if (QLineF(druck, pos).length() < SchnittZug::schwellePx)
            m_n->aendere([](ZeichenZustand &z) {
                plan::leere(z.auswahl, plan::Abwahl::mitObjekten);
                z.auswahl.leere(ElementArt::oeffnung);
            });
        return;
    }
    if (ereignis->button() == Qt::LeftButton && m_uebersichtDruck) {
        const QPointF druck = *std::exchange(m_uebersichtDruck, std::nullopt);
        if (m_bedienung && m_uebersicht && QLineF(druck, pos).length() < GestenAutomat::slopMausPx)
            m_bedienung->uebersichtTippen(m_ansicht.zuWelt(pos), *m_uebersicht);
        update();
        return;
    }
    if (ereignis->button() != Qt::LeftButton || !m_linksGedrueckt)
        return;
    m_linksGedrueckt = false;
    m_gesten->ende();
    m_gesten->zeigerHoch(pos);
}

bool ZeichenLeinwand::event(QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::NativeGesture: {
        auto *geste = static_cast<QNativeGestureEvent *>(ereignis);
        if (geste->gestureType() == Qt::ZoomNativeGesture && m_gesten)
            m_gesten->zoomUm(geste->position(), 1 + geste->value());
        return true;
    }
    case QEvent::ShortcutOverride: {
        // with the focus here the keys come as keys, so the 3D view sees them pressed and
        // released; the page's shortcuts stand in only while the focus rests elsewhere on it
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (leinwandkuerzel::istKuerzel(taste->key(), taste->modifiers())) {
            ereignis->accept();
            return true;
        }
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (m_gesten && m_sicht == LeinwandSicht::draufsicht)
            beruehrung(ereignis);
        ereignis->accept();
        return true;
    default:
        break;
    }
    return QWidget::event(ereignis);
}

void ZeichenLeinwand::beruehrung(QEvent *ereignis)
{
    auto *t = static_cast<QTouchEvent *>(ereignis);
    QList<QPointF> punkte;
    for (const QEventPoint &p : t->points())
        if (p.state() != QEventPoint::Released)
            punkte.append(p.position());
    const auto mitte = [&] {
        QPointF summe;
        for (const QPointF &p : std::as_const(punkte))
            summe += p;
        return punkte.isEmpty() ? summe : summe / static_cast<double>(punkte.size());
    }();
    const auto spanne = [&] {
        double summe = 0;
        for (const QPointF &p : std::as_const(punkte))
            summe += QLineF(p, mitte).length();
        return punkte.isEmpty() ? 0.0 : summe / static_cast<double>(punkte.size());
    }();
    const int anzahl = static_cast<int>(punkte.size());
    if (ereignis->type() == QEvent::TouchCancel) {
        m_gesten->update(mitte, 1, 2);
        m_gesten->ende();
        for (int i = 0; i < m_finger; ++i)
            m_gesten->zeigerAbbruch();
        m_finger = 0;
        return;
    }
    if (ereignis->type() == QEvent::TouchBegin) {
        for (int i = 0; i < anzahl; ++i)
            m_gesten->zeigerRunter(ZeigerArt::beruehrung, false, mitte);
        m_finger = anzahl;
        m_basisSpanne = spanne;
        m_gesten->start(mitte, anzahl);
        return;
    }
    if (anzahl == 0 || ereignis->type() == QEvent::TouchEnd) {
        m_gesten->ende();
        for (int i = 0; i < m_finger; ++i)
            m_gesten->zeigerHoch(mitte);
        m_finger = 0;
        return;
    }
    if (anzahl != m_finger) {
        // a finger came or went: the zoom goes on from here without a jump
        for (int i = m_finger; i < anzahl; ++i)
            m_gesten->zeigerRunter(ZeigerArt::beruehrung, false, mitte);
        m_finger = anzahl;
        m_basisSpanne = spanne;
        m_gesten->neueBasis(mitte);
    }
    const double skala = m_basisSpanne > 0 && anzahl >= 2 ? spanne / m_basisSpanne : 1;
    m_gesten->update(mitte, skala, anzahl);
}

void ZeichenLeinwand::keyPressEvent(QKeyEvent *ereignis)
{
    // on a floor another user holds, only backing out and copying stay: no nudge, delete, paste
    const bool kopieren =
        ereignis->key() == Qt::Key_C && (ereignis->modifiers() & Qt::ControlModifier);
    if (m_fremdGesperrt && m_fremdGesperrt() && ereignis->key() != Qt::Key_Escape && !kopieren) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    if (m_sicht == LeinwandSicht::dreiD && m_dreiD->taste(ereignis, true)) {
        ereignis->accept();
        return;
    }
    if (m_n && m_tasten->taste(ereignis->key(), ereignis->modifiers()))
        ereignis->accept();
    else
        QWidget::keyPressEvent(ereignis);
}

void ZeichenLeinwand::keyReleaseEvent(QKeyEvent *ereignis)
{
    if (m_sicht == LeinwandSicht::dreiD && m_dreiD->taste(ereignis, false))
        ereignis->accept();
    else
        QWidget::keyReleaseEvent(ereignis);
}

void ZeichenLeinwand::focusOutEvent(QFocusEvent *ereignis)
{
    // a key released elsewhere must not keep the camera walking
    m_dreiD->fokusVerloren();
    QWidget::focusOutEvent(ereignis);
}

void ZeichenLeinwand::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    m_overlays->aktualisieren();
    // the first real size places the floor; later resizes keep the user's view
    if (!m_eingepasst && width() > 0 && height() > 0) {
        m_eingepasst = true;
        einpassen();
    }
}
