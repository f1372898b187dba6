#include "provider/verteiler/SchaltschrankNotifier.h"

#include "logik/verteiler/BesteckungLaden.h"
#include "logik/verteiler/VerteilerRechner.h"
#include "logik/verteiler/VorschlagUebernahme.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/TechnikOperationen.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace verteiler;

SchaltschrankNotifier::SchaltschrankNotifier(ProjektOperationen &operationen,
                                             QString projektId,
                                             BoardRef board,
                                             AfddPruefung afdd,
                                             QObject *parent)
    : QObject(parent)
    , m_operationen(operationen)
    , m_projektId(std::move(projektId))
    , m_board(std::move(board))
    , m_afdd(std::move(afdd))
{
    m_state.uvId = m_board.text();
    if (const ProjektModel *p = projektMitId(m_operationen.projekte(), m_projektId)) {
        GeladeneBesteckung g = besteckungLaden(*p, m_board, m_afdd);
        m_state.besteckung = std::move(g.besteckung);
        m_state.reihenAnzahl = g.reihenAnzahl;
        m_geladen = g.gefunden;
    }
    reihenNachfuehren();
}

void SchaltschrankNotifier::reihenNachfuehren()
{
    // a sub-distribution board is drawn with the rows of the housing its fitting needs, the same
    // the side panel names; a meter cabinet keeps its fields' rows
    if (!m_board.istZaehlerkasten())
        m_state.reihenAnzahl = uvGehaeuse(m_state.besteckung).reihen.reihen;
}

void SchaltschrankNotifier::veroeffentlichen(Besteckung neu)
{
    m_state.besteckung = std::move(neu);
    reihenNachfuehren();
    ++m_revision;
    m_state.istGespeichert = m_revision == m_gespeicherteRevision;
    auswahlPruefen();
    emit geaendert();
}

void SchaltschrankNotifier::auswahlPruefen()
{
    // undo and take-over may drop the selected element
    if (m_state.ausgewaehltId && indexVon(m_state.besteckung, *m_state.ausgewaehltId) < 0)
        m_state.ausgewaehltId.reset();
}

void SchaltschrankNotifier::ersetzen(Besteckung neu)
{
    if (neu == m_state.besteckung)
        return;
    Besteckung b = m_state.besteckung;
    m_stapel.ausfuehren(std::make_shared<BesteckungErsetzenBefehl>(b, std::move(neu)), b);
    veroeffentlichen(std::move(b));
}

void SchaltschrankNotifier::elementPlatzieren(const SchaltschrankElement &element)
{
    Besteckung b = m_state.besteckung;
    m_stapel.ausfuehren(std::make_shared<ElementPlatzierenBefehl>(element), b);
    veroeffentlichen(std::move(b));
}

bool SchaltschrankNotifier::elementEntfernen(const QString &id)
{
    const qsizetype i = indexVon(m_state.besteckung, id);
    if (i < 0)
        return false;
    Besteckung b = m_state.besteckung;
    m_stapel.ausfuehren(std::make_shared<ElementEntfernenBefehl>(b[i]), b);
    veroeffentlichen(std::move(b));
    return true;
}

bool SchaltschrankNotifier::elementLoeschen(const QString &id)
{
    const qsizetype i = indexVon(m_state.besteckung, id);
    if (i < 0)
        return false;
    Besteckung b = m_state.besteckung;
    b.removeAt(i);
    ersetzen(std::move(b));
    return true;
}

void SchaltschrankNotifier::undo()
{
    Besteckung b = m_state.besteckung;
    if (m_stapel.undo(b))
        veroeffentlichen(std::move(b));
}

void SchaltschrankNotifier::redo()
{
    Besteckung b = m_state.besteckung;
    if (m_stapel.redo(b))
        veroeffentlichen(std::move(b));
}

void SchaltschrankNotifier::elementAuswaehlen(const std::optional<QString> &id)
{
    m_state.ausgewaehltId = id;
    auswahlPruefen();
    emit geaendert();
}

void SchaltschrankNotifier::dragStarten(const SchaltschrankElement &element)
{
    m_state.dragElement = element;
    m_state.dragZiel.reset();
    emit geaendert();
}

void SchaltschrankNotifier::dragAktualisieren(int reihe, int slot)
{
    m_state.dragZiel = ReiheSlot {reihe, slot};
    emit geaendert();
}

void SchaltschrankNotifier::dragAbbrechen()
{
    m_state.dragElement.reset();
    m_state.dragZiel.reset();
    emit geaendert();
}

void SchaltschrankNotifier::zaehlerFeldHinzufuegen()
{
    ersetzen(verteiler::zaehlerFeldHinzufuegen(m_state.besteckung));
}

void SchaltschrankNotifier::zaehlerFeldEntfernen(int feld)
{
    ersetzen(verteiler::zaehlerFeldEntfernen(m_state.besteckung, feld));
}

void SchaltschrankNotifier::feldMarkerHinzufuegen(SchaltschrankElementTyp marker)
{
    ersetzen(verteiler::feldMarkerHinzufuegen(m_state.besteckung, marker));
}

void SchaltschrankNotifier::feldMarkerEntfernen(SchaltschrankElementTyp marker)
{
    ersetzen(verteiler::feldMarkerEntfernen(m_state.besteckung, marker, m_state.reihenAnzahl));
}

void SchaltschrankNotifier::feldInhaltLeeren(int feld, bool istZaehlerFeld)
{
    ersetzen(verteiler::feldInhaltLeeren(m_state.besteckung,
                                         feld,
                                         istZaehlerFeld,
                                         m_state.reihenAnzahl,
                                         m_board.istZaehlerkasten()));
}

bool SchaltschrankNotifier::vorschlagUebernehmen(const Besteckung &vorschlag)
{
    if (vorschlag.isEmpty())
        return false;
    ersetzen(verteiler::vorschlagUebernehmen(
        m_state.besteckung, vorschlag, m_state.reihenAnzahl, m_board.istZaehlerkasten()));
    return true;
}

Besteckung SchaltschrankNotifier::mindestausstattung() const
{
    const ProjektModel *p = projektMitId(m_operationen.projekte(), m_projektId);
    return p ? mindestausstattungFuer(*p, m_board, m_afdd) : Besteckung {};
}

QFuture<BesteckungsSpeicherung> SchaltschrankNotifier::speichern()
{
    if (m_state.istGespeichert)
        return QtFuture::makeReadyFuture(
            BesteckungsSpeicherung {BesteckungsAusgang::uebersprungen, {}});
    const ProjektModel *p = projektMitId(m_operationen.projekte(), m_projektId);
    auto fehler = [](const QString &text) {
        return QtFuture::makeReadyFuture(
            BesteckungsSpeicherung {BesteckungsAusgang::fehlgeschlagen, text});
    };
    if (!p)
        return fehler(u"Das Projekt gibt es nicht mehr."_s);
    TechnikOperationen technik(m_operationen);
    const Besteckung b = m_state.besteckung;
    QFuture<Aenderung> schreiben;
    switch (m_board.art) {
    case BoardRef::Art::projektZaehlerkasten:
        schreiben = technik.zaehlerKastBesteckungAktualisieren(m_projektId, b);
        break;
    case BoardRef::Art::gebaeudeZaehlerkasten: {
        std::optional<QString> grundstueck;
        for (const GrundstueckModel &g : p->grundstuecke)
            for (const GebaeudeModel &geb : g.gebaeude)
                if (!grundstueck && geb.id == m_board.id)
                    grundstueck = g.id;
        if (!grundstueck)
            return fehler(u"Das Gebäude dieses Zählerschranks gibt es nicht mehr."_s);
        projekte::KnotenPfad pfad;
        pfad.projektId = m_projektId;
        pfad.grundstueckId = grundstueck;
        pfad.gebaeudeId = m_board.id;
        schreiben = technik.gebaeudeZaehlerKastBesteckungAktualisieren(pfad, b);
        break;
    }
    case BoardRef::Art::unterverteilung:
        if (!unterverteilung(*p, m_board.id))
            return fehler(u"Die Unterverteilung gibt es nicht mehr."_s);
        schreiben = technik.uvBesteckungAktualisieren(m_projektId, m_board.id, b);
        break;
    }
    const quint64 revision = m_revision;
    return fortsetzung::wennFertig(schreiben, this, [this, revision](const Aenderung &a) {
        if (a.ausgang != Ausgang::angewendet) {
            const QString text = a.fehler.isEmpty()
                ? u"Die Bestückung konnte nicht gespeichert werden."_s
                : a.fehler;
            return BesteckungsSpeicherung {BesteckungsAusgang::fehlgeschlagen, text};
        }
        m_gespeicherteRevision = revision;
        // edits made while the save ran stay unsaved and keep their history
        if (m_revision == revision) {
            m_state.istGespeichert = true;
            m_stapel.leeren();
        }
        emit geaendert();
        return BesteckungsSpeicherung {BesteckungsAusgang::geschrieben, {}};
    });
}
