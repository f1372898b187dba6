#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"
#include "provider/zeichnen/EtageLaden.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/LeuchtenZugOperationen.h"
#include "provider/zeichnen/PunktOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/StripeOperationen.h"

#include <QPromise>

#include <algorithm>

using namespace Qt::StringLiterals;

// How the writes of one step ended, answered once the last of them has.
struct ZeichenZustandNotifier::Schrittergebnis
{
    QPromise<Aenderung> versprechen;
    int offen = 0;
    Aenderung erstes;
};

ZeichenZustandNotifier::ZeichenZustandNotifier(QString projektId,
                                               ProjektOperationen &rahmen,
                                               const NormKatalog *normen,
                                               QObject *parent)
    : QObject(parent)
    , m_projektId(std::move(projektId))
    , m_rahmen(rahmen)
    , m_etageLaden(std::make_unique<EtageLaden>(*this, normen))
    , m_punkte(std::make_unique<PunktOperationen>(*this))
    , m_leuchtenZug(std::make_unique<LeuchtenZugOperationen>(*this))
    , m_stripes(std::make_unique<StripeOperationen>(*this))
    , m_kabel(std::make_unique<KabelOperationen>(*this))
    , m_rettungswege(std::make_unique<RettungswegOperationen>(*this))
    , m_geraete(std::make_unique<GeraeteOperationen>(*this))
{}

ZeichenZustandNotifier::~ZeichenZustandNotifier() = default;

bool ZeichenZustandNotifier::aendere(const std::function<void(ZeichenZustand &)> &aenderung)
{
    ZeichenZustand neu = m_zustand;
    aenderung(neu);
    zeichnen::knxSchrittOhneWandauslassBeenden(neu);
    if (neu == m_zustand)
        return false;
    const QSet<QString> veraltetVorher = m_zustand.veralteteRaumIds;
    m_zustand = std::move(neu);
    if (m_zustand.veralteteRaumIds != veraltetVorher)
        veraltetSpeichern(veraltetVorher);
    emit geaendert();
    return true;
}

void ZeichenZustandNotifier::veraltetSpeichern(const QSet<QString> &vorher)
{
    for (const QString &raumId : std::as_const(m_zustand.veralteteRaumIds)) {
        if (vorher.contains(raumId))
            continue;
        const std::optional<projekte::KnotenPfad> pfad = raumPfad(raumId);
        if (!pfad)
            continue;
        const RaumModel *raum = projekte::findeRaum(m_rahmen.projekte(), *pfad);
        // A room without a result has nothing to outdate; one already marked needs no write.
        if (!raum || raum->ergebnisVeraltet || (!raum->emMittelwert && !raum->luxGitterDaten))
            continue;
        AenderungsArt art;
        art.konfliktEtageId = pfad->etageId;
        // Not part of the step that outdated the room: its undo leaves the result outdated too.
        beobachte(m_rahmen.aendereRaum(*pfad, art, [](RaumModel &r) { r.ergebnisVeraltet = true; }),
                  {});
    }
}

QFuture<Aenderung> ZeichenZustandNotifier::commandAusfuehren(std::unique_ptr<CanvasCommand> befehl)
{
    const std::shared_ptr<CanvasCommand> geteilt = std::move(befehl);
    std::vector<QFuture<Aenderung>> schreiben;
    std::vector<QFuture<Aenderung>> *aeusserer = std::exchange(m_sammler, &schreiben);
    const ZeichenZustand vorher = m_zustand;
    try {
        m_stack.ausfuehren(geteilt, *this);
    } catch (const std::exception &e) {
        // A factory or reader that throws leaves the state as it was and the step unrecorded.
        m_sammler = aeusserer;
        aendere([&](ZeichenZustand &z) { z = vorher; });
        const QString text = fehlerText(e);
        melde(text);
        for (auto &s : schreiben)
            beobachte(std::move(s), {});
        return QtFuture::makeReadyFuture(Aenderung {Ausgang::fehlgeschlagen, text});
    }
    m_sammler = aeusserer;
    // a step that writes only the project (an outdoor luminaire, a column on the site) leaves
    // the drawing as it was; the toolbar's undo must still learn of it
    if (m_zustand == vorher)
        emit geaendert();
    if (schreiben.empty())
        return QtFuture::makeReadyFuture(Aenderung {});
    auto schritt = std::make_shared<Schrittergebnis>();
    schritt->versprechen.start();
    schritt->offen = static_cast<int>(schreiben.size());
    QFuture<Aenderung> antwort = schritt->versprechen.future();
    for (auto &s : schreiben)
        beobachte(std::move(s), geteilt, schritt);
    return antwort;
}

void ZeichenZustandNotifier::undo()
{
    if (!m_zustand.stripeAktivePunkte.isEmpty()) {
        aendere([](ZeichenZustand &z) { z.stripeAktivePunkte.removeLast(); });
        return;
    }
    if (!m_zustand.aktivePunkte.isEmpty()) {
        aendere([](ZeichenZustand &z) { z.aktivePunkte.removeLast(); });
        return;
    }
    std::vector<QFuture<Aenderung>> schreiben;
    std::vector<QFuture<Aenderung>> *aeusserer = std::exchange(m_sammler, &schreiben);
    const ZeichenZustand vorher = m_zustand;
    try {
        m_stack.undo(*this);
    } catch (const std::exception &e) {
        melde(fehlerText(e));
    }
    m_sammler = aeusserer;
    // as above: the last step gone may leave nothing to undo
    if (m_zustand == vorher)
        emit geaendert();
    for (auto &s : schreiben)
        beobachte(std::move(s), {});
}

void ZeichenZustandNotifier::redo()
{
    std::vector<QFuture<Aenderung>> schreiben;
    std::vector<QFuture<Aenderung>> *aeusserer = std::exchange(m_sammler, &schreiben);
    const ZeichenZustand vorher = m_zustand;
    std::shared_ptr<CanvasCommand> befehl;
    try {
        befehl = m_stack.redo(*this);
    } catch (const std::exception &e) {
        aendere([&](ZeichenZustand &z) { z = vorher; });
        melde(fehlerText(e));
    }
    m_sammler = aeusserer;
    for (auto &s : schreiben)
        beobachte(std::move(s), befehl);
}

void ZeichenZustandNotifier::commandStackLeeren()
{
    const std::size_t n = m_stack.leeren();
    if (n == 0)
        return;
    aendere([n](ZeichenZustand &z) {
        z.commandStackVerwurfAnzahl = static_cast<int>(n);
        ++z.commandStackVerwurfSequenz;
    });
}

const ProjektModel *ZeichenZustandNotifier::projekt() const
{
    return projekte::findeProjekt(m_rahmen.projekte(), m_projektId);
}

std::optional<projekte::KnotenPfad> ZeichenZustandNotifier::raumPfad(const QString &raumId) const
{
    const projekte::RaumOrt ort = projekte::findeRaumOrt(projekt(), raumId);
    if (!ort.raum)
        return std::nullopt;
    return projekte::KnotenPfad {
        m_projektId, ort.grundstueck->id, ort.gebaeude->id, ort.etage->id, raumId};
}

std::optional<EtageModel> ZeichenZustandNotifier::offeneEtage() const
{
    const ProjektModel *p = projekt();
    if (!p || !m_etage)
        return std::nullopt;
    const EtageModel *etage = projekte::findeEtage({*p}, *m_etage);
    return etage ? std::optional(*etage) : std::nullopt;
}

std::optional<projekte::KnotenPfad> ZeichenZustandNotifier::etagePfad(const QString &etageId) const
{
    const ProjektModel *p = projekt();
    if (!p)
        return std::nullopt;
    for (const GrundstueckModel &g : p->grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                if (e.id == etageId)
                    return projekte::KnotenPfad {m_projektId, g.id, b.id, e.id, {}};
    return std::nullopt;
}

void ZeichenZustandNotifier::etageOeffnen(const projekte::KnotenPfad &etage)
{
    m_etage = etage;
    m_etage->raumId.reset();
    // The address every write of this floor carries is where the project holds the floor, found
    // once here; a site or building id handed in (the navigation's choice) is never trusted.
    if (const ProjektModel *p = projekt(); p && etage.etageId) {
        bool gefunden = false;
        for (const GrundstueckModel &g : p->grundstuecke)
            for (const GebaeudeModel &b : g.gebaeude)
                for (const EtageModel &e : b.etagen)
                    if (!gefunden && e.id == *etage.etageId) {
                        m_etage->grundstueckId = g.id;
                        m_etage->gebaeudeId = b.id;
                        gefunden = true;
                    }
    }
    const QList<ProjektModel> &liste = m_rahmen.projekte();
    const EtageModel *e = projekte::findeEtage(liste, *m_etage);
    const GrundstueckModel *g = projekte::findeGrundstueck(liste, *m_etage);
    const GebaeudeModel *b = projekte::findeGebaeude(liste, *m_etage);
    if (e && g && b)
        m_etageLaden->canvasAusEtageModellLaden(*e, *g, *b, m_zustand.installationsModus);
}

void ZeichenZustandNotifier::schreibeRaum(const QString &raumId,
                                          std::function<void(RaumModel &)> aenderung)
{
    std::optional<projekte::KnotenPfad> pfad = raumPfad(raumId);
    // A room drawn on the open floor whose own write still waits for its turn is not in the
    // project yet; its edits queue behind that write on the open floor's address, so a luminaire
    // placed at once is not lost.
    if (!pfad && m_etage && std::ranges::any_of(m_zustand.raumPolygone, [&](const CadPolygon &p) {
            return p.id == raumId;
        })) {
        pfad = m_etage;
        pfad->raumId = raumId;
    }
    if (!pfad) {
        // Drawn but neither stored nor on the open floor: the step must not stay as if it were
        // stored, so it answers like a write whose room has gone.
        sammeln(QtFuture::makeReadyFuture(
            Aenderung {Ausgang::keinZiel, u"Den Raum gibt es im Projekt nicht mehr."_s}));
        return;
    }
    AenderungsArt art;
    art.konfliktEtageId = pfad->etageId;
    sammeln(m_rahmen.aendereRaum(*pfad, art, std::move(aenderung)));
}

void ZeichenZustandNotifier::sammeln(QFuture<Aenderung> schreiben)
{
    if (m_sammler)
        m_sammler->push_back(std::move(schreiben));
    else
        beobachte(std::move(schreiben), {});
}

void ZeichenZustandNotifier::schreibeEtage(std::function<void(EtageModel &)> aenderung)
{
    if (m_etage)
        schreibeEtage(*m_etage, std::move(aenderung));
}

QFuture<Aenderung>
ZeichenZustandNotifier::schreibeEtage(const projekte::KnotenPfad &etage,
                                      std::function<void(EtageModel &)> aenderung)
{
    AenderungsArt art;
    art.konfliktEtageId = etage.etageId;
    QFuture<Aenderung> schreiben = m_rahmen.aendereEtage(etage, art, std::move(aenderung));
    sammeln(schreiben);
    return schreiben;
}

void ZeichenZustandNotifier::schreibeGrundstueck(const projekte::KnotenPfad &ort,
                                                 std::function<void(GrundstueckModel &)> aenderung)
{
    projekte::KnotenPfad pfad {ort.projektId, ort.grundstueckId, {}, {}, {}};
    sammeln(m_rahmen.aendereGrundstueck(pfad, {}, std::move(aenderung)));
}

void ZeichenZustandNotifier::schreibeGebaeude(const projekte::KnotenPfad &ort,
                                              std::function<void(GebaeudeModel &)> aenderung)
{
    projekte::KnotenPfad pfad {ort.projektId, ort.grundstueckId, ort.gebaeudeId, {}, {}};
    sammeln(m_rahmen.aendereGebaeude(pfad, {}, std::move(aenderung)));
}

void ZeichenZustandNotifier::schreibeProjekt(std::function<void(ProjektModel &)> aenderung)
{
    sammeln(m_rahmen.aendereProjekt(m_projektId, {}, std::move(aenderung)));
}

void ZeichenZustandNotifier::melde(const QString &text)
{
    emit hinweis(text);
}

void ZeichenZustandNotifier::beobachte(QFuture<Aenderung> schreiben,
                                       std::weak_ptr<CanvasCommand> befehl,
                                       std::shared_ptr<Schrittergebnis> schritt)
{
    if (schreiben.isFinished()) {
        schreibenBeendet(schreiben.result(), befehl, schritt);
        return;
    }
    ++m_offeneSchreiben;
    // Through a watcher the notifier owns: a write still running when the canvas closes
    // answers nobody, where `then(this, …)` would call into the dead notifier.
    (void)fortsetzung::wennFertig(
        schreiben, this, [this, befehl, schritt](const QFuture<Aenderung> &f) {
            const Aenderung ergebnis = f.result();
            --m_offeneSchreiben;
            schreibenBeendet(ergebnis, befehl, schritt);
            if (m_offeneSchreiben == 0)
                emit alleSchreibenBeantwortet();
        });
}

void ZeichenZustandNotifier::schreibenBeendet(const Aenderung &ergebnis,
                                              const std::weak_ptr<CanvasCommand> &befehl,
                                              const std::shared_ptr<Schrittergebnis> &schritt)
{
    if (ergebnis.ausgang != Ausgang::angewendet) {
        if (const auto b = befehl.lock())
            m_stack.entfernen(b.get());
        m_gespeichertesFaellig = true;
        // a step whose writes fail together is announced once
        const bool schonGemeldet = schritt && schritt->erstes.ausgang != Ausgang::angewendet;
        switch (schonGemeldet ? Ausgang::angewendet : ergebnis.ausgang) {
        case Ausgang::konflikt:
            melde(u"Das Projekt wurde inzwischen an anderer Stelle geändert. Die Änderung "
                  "wurde nicht gespeichert."_s);
            break;
        case Ausgang::keinZiel:
            melde(u"Die Änderung wurde nicht gespeichert. "_s + ergebnis.fehler);
            break;
        case Ausgang::fehlgeschlagen:
            melde(u"Die Änderung konnte nicht gespeichert werden: "_s + ergebnis.fehler);
            break;
        case Ausgang::angewendet:
            break;
        }
    }
    if (m_gespeichertesFaellig && m_rahmen.wartend(m_projektId) == 0)
        gespeichertesZeigen();
    if (schritt) {
        if (ergebnis.ausgang != Ausgang::angewendet
            && schritt->erstes.ausgang == Ausgang::angewendet)
            schritt->erstes = ergebnis;
        if (--schritt->offen == 0) {
            schritt->versprechen.addResult(schritt->erstes);
            schritt->versprechen.finish();
        }
    }
}

void ZeichenZustandNotifier::gespeichertesZeigen()
{
    m_gespeichertesFaellig = false;
    if (!m_etage)
        return;
    const QList<ProjektModel> &liste = m_rahmen.projekte();
    const EtageModel *e = projekte::findeEtage(liste, *m_etage);
    const GrundstueckModel *g = projekte::findeGrundstueck(liste, *m_etage);
    const GebaeudeModel *b = projekte::findeGebaeude(liste, *m_etage);
    if (!e || !g || !b)
        return;
    aendere([&](ZeichenZustand &z) { m_etageLaden->uebernehmen(z, *e, *g, *b); });
}
