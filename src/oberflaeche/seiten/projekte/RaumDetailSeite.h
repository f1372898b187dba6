#pragma once

#include "models/projekt/RaumModel.h"
#include "models/projekt/RettungswegModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/RaumBerechnung.h"

#include <QFuture>
#include <QPointer>
#include <QString>

#include <optional>

class QVBoxLayout;
class Router;

// One room before handover: where it lies, its task's target against the calculated value, its
// luminaires with a button that calculates this room alone, the maintenance plan, the measured
// values and the geometry. The page always shows the room as stored; a room deleted meanwhile
// stays as it was last seen.
class RaumDetailSeite final : public SeitenRahmen
{
    Q_OBJECT

public:
    RaumDetailSeite(const ProjektSeitenDienste &dienste,
                    QString projektId,
                    QString raumId,
                    Router *router,
                    QWidget *parent = nullptr);

    // The luminaire card's "Berechnen": calculates on a worker and stores the values in the
    // room; a second tap while one runs is ignored.
    void berechnen();
    [[nodiscard]] bool rechnet() const { return m_inArbeit; }

private:
    // where the room was found, with the names the breadcrumb shows
    struct Ort
    {
        projekte::KnotenPfad pfad;
        QString projekt;
        QString gebaeude;
        QString etage;
        double massstab = 50;
        RaumModel raum;
        QList<RettungswegModel> rettungswege;
    };

    void zeigen();
    // What the room still lacks before handover, closed to its head line until tapped.
    QWidget *checklistenKarte(const RaumModel &raum);
    void gespeichert(const RaumErgebnisWerte &werte);

    ProjektSeitenDienste m_dienste;
    QString m_projektId;
    QString m_raumId;
    QPointer<Router> m_router;
    std::optional<Ort> m_ort;
    QWidget *m_karten;
    QVBoxLayout *m_spalte;
    QFuture<RaumBerechnungsAusgang> m_lauf;
    // from the start of a calculation until its result is stored or refused: the worker may
    // have finished before its answer is handled
    bool m_inArbeit = false;
    // whether the handover checklist is open; it opens closed with the page
    bool m_checklisteOffen = false;
};
