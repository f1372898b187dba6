#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"

#include "logik/beleuchtung/LichtbandKonfig.h"
#include "logik/lichtansicht/MoebelMesh.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/GeisterUmrisse.h"
#include "logik/plan/Schnitt.h"
#include "logik/raster/Gizmo3D.h"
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
#include "oberflaeche/seiten/leinwand/UvKonfigDialog.h"
#include "oberflaeche/seiten/leinwand/WandauslassKonfigDialog.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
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
#include <QPainter>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb leinwandGrund = 0xFF0E1117;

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
                SicherheitsOperationen {*m_n}.rettungszeichenGizmoSetzen(
                    m_n->zustand().auswahl.id(ElementArt::rettungszeichen).value_or(QString()),
                    QPointF(lage.positionM.x, lage.positionM.y),
                    lage.hoeheM);
        },
        [this](const raster::GizmoLage &start) {
            if (const auto id =
                    m_n ? m_n->zustand().auswahl.id(ElementArt::rettungszeichen) : std::nullopt)
                SicherheitsOperationen {*m_n}.rettungszeichenGizmoAbschliessen(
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
            ObjektAuswahlOperationen {*m_n}.aktuellesBrandschutzSymbolSetzen(art);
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
    const LeuchteModel *typ = wartenderTyp();
    if (!typ)
        return;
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

namespace {

QString gesetztText(const LichtbandDialog::Ergebnis &band)
{
    return QString::number(band.module.size()) + u" Lichtband-Segmente gesetzt · "_s
        + QString::number(band.zuege) + u" Züge à "_s + QString::number(band.segmenteProZug);
}

} // namespace

const LeuchteModel *ZeichenLeinwand::geladenerTyp(const QString &typId)
{
    const auto typ = m_leuchtenTypen.constFind(typId);
    if (typ != m_leuchtenTypen.constEnd())
        return &*typ;
    emit hinweis(u"Der Leuchtentyp ist nicht geladen."_s, true);
    return nullptr;
}

const LeuchteModel *ZeichenLeinwand::wartenderTyp()
{
    if (!m_n || !m_n->zustand().pendingLeuchtenId)
        return nullptr;
    return geladenerTyp(*m_n->zustand().pendingLeuchtenId);
}

void ZeichenLeinwand::lichtbandMelden(const QFuture<Aenderung> &laeuft, const QString &text)
{
    fortsetzung::wennFertig(laeuft, this, [this, text](const QFuture<Aenderung> &f) {
        const Aenderung a = f.result();
        if (a.ausgang == Ausgang::angewendet)
            emit warnHinweis(text);
        else
            emit hinweis(a.fehler.isEmpty() ? u"Das Lichtband wurde nicht gesetzt."_s : a.fehler,
                         true);
    });
}

void ZeichenLeinwand::lichtbandAnordnen(const QString &raumId)
{
    const LeuchteModel *typ = wartenderTyp();
    if (!typ)
        return;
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
            lichtbandMelden(leuchtenvorschlag::uebernehmen(
                                *n, raumId, band->module, leuchtenvorschlag::Art::hinzufuegen),
                            gesetztText(*band));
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
    const LeuchteModel *typ = geladenerTyp(*typId);
    if (!typ)
        return;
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
            lichtbandMelden(n->commandAusfuehren(std::make_unique<SammelCommand>(
                                u"LichtbandNeuKonfigurierenCommand"_s, std::move(teile))),
                            gesetztText(*band));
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
}

void ZeichenLeinwand::piktogrammeAnfordern()
{
    PiktogrammCache *cache = m_piktogramme.data();
    if (!cache || cache->geladen() || !m_n)
        return;
    // Only a floor with signs needs the artwork: rasterising every sign for a plan without one
    // costs a worker the first frame's time. After that frame, so opening a plan never waits.
    const ProjektModel *p = m_n->projekt();
    const auto pfad = m_n->etagenKontext();
    const EtageModel *e = p && pfad ? findeEtageIn(*p, *pfad) : nullptr;
    if (e && !e->brandschutzSymbole.isEmpty())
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

void ZeichenLeinwand::paintEvent(QPaintEvent *)
{
    piktogrammeAnfordern();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_sicht != LeinwandSicht::dreiD)
        moebelModelleAnfragen();
    if (m_sicht != LeinwandSicht::draufsicht && m_sicht != LeinwandSicht::dreiD) {
        // the section fills its own ground
        m_schnittMaler.paintAufGrund(p, schnittEingabe(), size(), leinwandGrund);
        return;
    }
    if (m_sicht == LeinwandSicht::draufsicht) {
        // the plan's kept picture holds the ground
        m_planMaler.paintAufGrund(p, planEingabe(), size(), leinwandGrund);
        return;
    }
    p.fillRect(rect(), QColor::fromRgba(leinwandGrund));
    m_dreiD->paint(p);
}
