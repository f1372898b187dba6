#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"

#include "logik/beleuchtung/GelaendeBerechnung.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/Beschriftung.h"
#include "logik/planung/StripeAbschlussWahl.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AktionsReihe.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/elemente/MaterialPickerSheet.h"
#include "oberflaeche/elemente/MoebelEditor.h"
#include "oberflaeche/elemente/MoebelPickerSheet.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "oberflaeche/seiten/leinwand/BrandschutzPicker.h"
#include "oberflaeche/seiten/leinwand/DachDialog.h"
#include "oberflaeche/seiten/leinwand/GrundrissImport.h"
#include "oberflaeche/seiten/leinwand/InstallationsBanner.h"
#include "oberflaeche/seiten/leinwand/InstallationsDialoge.h"
#include "oberflaeche/seiten/leinwand/KiVorschlagAblauf.h"
#include "oberflaeche/seiten/leinwand/KontextLeiste.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeiteTeile.h"
#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"
#include "oberflaeche/seiten/leinwand/MasszahlDialog.h"
#include "oberflaeche/seiten/leinwand/NotlichtErgebnisKarte.h"
#include "oberflaeche/seiten/leinwand/OeffnungsDialog.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/RettungszeichenDialog.h"
#include "oberflaeche/seiten/leinwand/RzlKonfigDialog.h"
#include "oberflaeche/seiten/leinwand/SonnenZeitDialog.h"
#include "oberflaeche/seiten/leinwand/StripeAbschlussDialog.h"
#include "oberflaeche/seiten/leinwand/TageslichtPanel.h"
#include "oberflaeche/seiten/leinwand/TuerFensterEditor.h"
#include "oberflaeche/seiten/leinwand/VerlaufHinweise.h"
#include "oberflaeche/seiten/leinwand/ZeichenEbenenLeiste.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "oberflaeche/seiten/projekte/GebaeudeSheets.h"
#include "oberflaeche/seiten/projekte/RaumBearbeitenSheet.h"
#include "oberflaeche/seiten/projekte/ZonenSheet.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/kollaboration/EtagenSperre.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/material/MaterialBibliothek.h"
#include "provider/material/MaterialStore.h"
#include "provider/material/VorlagenKatalog.h"
#include "provider/planung/KiPlacementNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ErgebnisOperationen.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/AnnotationsPanelInhalt.h"
#include "provider/zeichnen/BauwerkPanelInhalt.h"
#include "provider/zeichnen/BerechnungsUebernahme.h"
#include "provider/zeichnen/CanvasCommand.h"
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
#include "provider/zeichnen/OeffnungsOperationen.h"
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

#include <QDialog>
#include <QPointer>
#include <QPolygonF>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace leinwandseite {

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

QString ebenenTitel(const QList<ProjektModel> &liste, const projekte::KnotenPfad &ebene)
{
    if (ebene.gebaeudeId) {
        const GebaeudeModel *b = projekte::findeGebaeude(liste, ebene);
        return b && !b->bezeichnung.isEmpty() ? b->bezeichnung : u"Gebäude"_s;
    }
    const GrundstueckModel *g = projekte::findeGrundstueck(liste, ebene);
    return g && !g->bezeichnung.isEmpty() ? g->bezeichnung : u"Grundstück"_s;
}

} // namespace leinwandseite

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
    const auto pfad = leinwandseite::etagenPfad(m_projekte->liste(), m_projektId, *ziel.etageId);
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
                PolygonOperationen {*n}.zoneSpeichern(raumId, *ergebnis);
        },
        this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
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
    const double hoehe = StripeAbschlussWahl::standardHoeheM(raum->deckenhoehe);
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
                                 {m_pfad,
                                  etage->pixelProMeter,
                                  plan::sichtbareWelt(m_leinwand->ansicht(), m_leinwand->size()),
                                  !etage->aussenHuelle.isEmpty(),
                                  m_dienste.uhr});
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
                WerkzeugOperationen {*m_notifier}.sonnenZeitpunktSetzen(*dialog->ergebnis());
        });
        dialog->open();
    };
    h.stripeAbschliessen = [this] { stripeAbschliessen(); };
    // the chosen kind is placed by the next taps; dismissing the sheet changes nothing
    h.brandschutzWaehlen = [this] {
        zeigeBrandschutzSymbolPicker(this, [n = QPointer(m_notifier)](BrandschutzSymbol art) {
            if (!n)
                return;
            ObjektAuswahlOperationen {*n}.aktuellesBrandschutzSymbolSetzen(art);
            WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::brandschutzSymbolSetzen);
        });
    };
    h.oeffnungsDialog = [this](WandOeffnungsTyp typ) {
        ergebnisdialog::oeffne(
            new OeffnungsDialog(typ, this),
            this,
            [](const OeffnungsDialog &d) { return d.wahl().ergebnis(); },
            [n = QPointer(m_notifier)](const std::optional<OeffnungsMasse> &masse) {
                if (n && masse)
                    OeffnungsOperationen {*n}.oeffnungsmasseSetzen(*masse);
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

std::optional<LeinwandSeite::GebaeudeFund>
LeinwandSeite::gebaeudeImProjekt(const QString &gebaeudeId) const
{
    const ProjektModel *p =
        m_projekte ? projekte::findeProjekt(m_projekte->liste(), m_projektId) : nullptr;
    if (!p)
        return std::nullopt;
    for (const auto &g : p->grundstuecke)
        for (const auto &b : g.gebaeude)
            if (b.id == gebaeudeId)
                return GebaeudeFund {{m_projektId, g.id, b.id}, &b};
    return std::nullopt;
}

void LeinwandSeite::dachKonfigurieren(const QString &gebaeudeId)
{
    const auto fund = m_notifier ? gebaeudeImProjekt(gebaeudeId) : std::nullopt;
    if (!fund)
        return;
    ergebnisdialog::oeffne(
        new DachDialog(fund->gebaeude->dach, this),
        this,
        [](const DachDialog &d) { return d.ergebnis(); },
        [n = QPointer(m_notifier), ort = fund->ort](const DachDialogErgebnis &e) {
            if (!n)
                return;
            if (e.entfernen)
                ObjektAuswahlOperationen {*n}.elementAbwaehlen(ElementArt::dach);
            n->schreibeGebaeude(ort, [dach = e.dach](GebaeudeModel &x) { x.dach = dach; });
        });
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
    zeigeMoebelPicker(
        this,
        m_dienste.bibliothek->moebel(),
        m_dienste.bibliothek->sanitaer(),
        [n](const MoebelPickerErgebnis &e) {
            if (!n)
                return;
            if (e.sanitaer) {
                ObjektAuswahlOperationen {*n}.aktuellesSanitaerPresetSetzen(e.sanitaer);
                WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::sanitaerSetzen);
            } else if (e.moebel) {
                ObjektAuswahlOperationen {*n}.aktuellesMoebelPresetSetzen(e.moebel);
                WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::moebelSetzen);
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
                            ObjektAuswahlOperationen {*n}.aktuellesMalMaterialSetzen(m);
                            WerkzeugOperationen {*n}.werkzeugWaehlen(
                                ZeichenWerkzeug::materialFaerben);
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
                LeuchtenOperationen {*m_notifier}.leuchteVorbereitenFuerPlatzierung(id);
                m_notifier->aendere([w](ZeichenZustand &z) {
                    z.pendingPiktogramm = w.piktogramm;
                    z.pendingErkennungsweiteM = w.erkennungsweiteM;
                });
                WerkzeugOperationen {*m_notifier}.werkzeugWaehlen(werkzeug);
                m_werkzeugLeiste->zeigePlatzierenFlyout(werkzeug, id, false);
            });
        return;
    }
    LeuchtenOperationen {*m_notifier}.leuchteVorbereitenFuerPlatzierung(t.id);
    if (t.bauart == Bauart::ledStripe) {
        m_notifier->stripes().stripeVarianteSetzen(t.id);
        WerkzeugOperationen {*m_notifier}.werkzeugWaehlen(ZeichenWerkzeug::ledStripeZeichnen);
        Hinweisleiste::zeigeIn(
            this,
            u"LED-Stripe „"_s + t.modellName
                + u"\" aktiv. Eckpunkte am Raum-Polygon anklicken (mind. 2 Punkte) → "
                  u"Doppeltipp oder „Abschl.\"-Button öffnet die Konfiguration "
                  u"(Farbtemperatur, RGBW, Montagehöhe). Live-Länge wird unten in der "
                  u"Statusleiste angezeigt."_s,
            Hinweisleiste::Art::warnung,
            6000);
        return;
    }
    WerkzeugOperationen {*m_notifier}.werkzeugWaehlen(werkzeug);
    m_werkzeugLeiste->zeigePlatzierenFlyout(werkzeug, t.id, t.bauart == Bauart::lichtbandeinsatz);
}
