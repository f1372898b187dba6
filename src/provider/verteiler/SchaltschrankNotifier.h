#pragma once

#include "logik/verteiler/Besteckung.h"
#include "logik/verteiler/BoardRef.h"
#include "logik/verteiler/Mindestausstattung.h"
#include "provider/verteiler/BesteckungsBefehle.h"
#include "provider/zeichnen/BefehlsStapel.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <optional>

class ProjektOperationen;

// What the board editor shows of one board.
struct SchaltschrankState
{
    QString uvId;
    verteiler::Besteckung besteckung;
    int reihenAnzahl = verteiler::reihenUv;
    std::optional<QString> ausgewaehltId;
    std::optional<SchaltschrankElement> dragElement;
    std::optional<verteiler::ReiheSlot> dragZiel;
    bool istGespeichert = true;
};

// How a save ended, as the editor reports it.
enum class BesteckungsAusgang {
    geschrieben,
    // nothing had changed since the last save
    uebersprungen,
    fehlgeschlagen,
};

struct BesteckungsSpeicherung
{
    BesteckungsAusgang ausgang = BesteckungsAusgang::uebersprungen;
    QString fehler;
};

// The state of one board and every edit of it. Each fitting change counts a revision; a save
// remembers the revision it wrote, so edits made while it runs stay unsaved.
class SchaltschrankNotifier : public QObject
{
    Q_OBJECT

public:
    using Stapel = BefehlsStapel<BesteckungsBefehl, verteiler::Besteckung>;

    // Loads at once from the project list as it is now.
    SchaltschrankNotifier(ProjektOperationen &operationen,
                          QString projektId,
                          BoardRef board,
                          verteiler::AfddPruefung afdd = {},
                          QObject *parent = nullptr);

    [[nodiscard]] const SchaltschrankState &state() const { return m_state; }
    [[nodiscard]] const BoardRef &board() const { return m_board; }
    [[nodiscard]] const QString &projektId() const { return m_projektId; }
    [[nodiscard]] quint64 revision() const { return m_revision; }
    [[nodiscard]] bool geladen() const { return m_geladen; }

    void elementPlatzieren(const SchaltschrankElement &element);
    // false when no element has the id (a selection gone stale): nothing changes then
    bool elementEntfernen(const QString &id);
    // Takes the element out of the fitting altogether (moved to another board).
    bool elementLoeschen(const QString &id);
    void undo();
    void redo();
    [[nodiscard]] bool kannRueckgaengig() const { return !m_stapel.leer(); }
    [[nodiscard]] bool kannWiederherstellen() const { return m_stapel.kannRedo(); }

    void elementAuswaehlen(const std::optional<QString> &id);
    void dragStarten(const SchaltschrankElement &element);
    void dragAktualisieren(int reihe, int slot);
    void dragAbbrechen();

    // Field operations and the take-over are undoable as one step each.
    void zaehlerFeldHinzufuegen();
    void zaehlerFeldEntfernen(int feld);
    void feldMarkerHinzufuegen(SchaltschrankElementTyp marker);
    void feldMarkerEntfernen(SchaltschrankElementTyp marker);
    void feldInhaltLeeren(int feld, bool istZaehlerFeld);
    // An empty proposal (project not loaded, board without rooms) changes nothing and gives
    // false: it would wipe every device.
    bool vorschlagUebernehmen(const verteiler::Besteckung &vorschlag);
    // The minimum equipment of this board from the project as it is now.
    [[nodiscard]] verteiler::Besteckung mindestausstattung() const;

    QFuture<BesteckungsSpeicherung> speichern();

signals:
    void geaendert();

private:
    void ersetzen(verteiler::Besteckung neu);
    void veroeffentlichen(verteiler::Besteckung neu);
    void auswahlPruefen();
    void reihenNachfuehren();

    ProjektOperationen &m_operationen;
    QString m_projektId;
    BoardRef m_board;
    verteiler::AfddPruefung m_afdd;
    SchaltschrankState m_state;
    Stapel m_stapel;
    quint64 m_revision = 0;
    quint64 m_gespeicherteRevision = 0;
    bool m_geladen = false;
};
