#pragma once

#include "kern/json/Json.h"
#include "logik/heizlast/Hydraulik.h"
#include "models/elemente/HydraulischerStrang.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class ProjektListeNotifier;
class ProjektOperationen;
struct ProjektModel;

struct HydraulischerAbgleichZustand
{
    QList<HydraulischerStrang> straenge;
    // of the last calculation; never stored
    std::optional<HydraulischerAbgleichErgebnis> ergebnis;
    bool berechnetMitVerfahrenB = false;
};

// The heating circuits of one project while they are edited and balanced. The circuits are
// stored in the project at each edit; every change of the project list takes them from the
// stored project again. A shown result is dropped when the circuits changed, so the user
// calculates anew, and is calculated again on the stored project when they did not.
class HydraulischerAbgleichStore : public QObject
{
    Q_OBJECT

public:
    HydraulischerAbgleichStore(const ProjektListeNotifier &liste,
                               ProjektOperationen *operationen,
                               QString projektId,
                               QObject *parent = nullptr);

    [[nodiscard]] const HydraulischerAbgleichZustand &zustand() const { return m_zustand; }
    [[nodiscard]] const QString &projektId() const { return m_projektId; }

    void strangHinzufuegen(const HydraulischerStrang &strang);
    void strangAktualisieren(const HydraulischerStrang &strang);
    void strangLoeschen(const QString &strangId);
    // A standard circuit for every heated room that has none yet; stored, then calculated.
    // Answers how many were added.
    int autoStraengeErzeugen();
    // Procedure B on the circuits; without circuits procedure A on the rooms' demand.
    void berechnen();

    // The first generator's spread, 7 K without one.
    [[nodiscard]] static double spreizungVon(const ProjektModel &projekt);
    // Every room with a demand, in the order of the tree; rooms of one name stay apart.
    [[nodiscard]] static QList<RaumLast> raumLasten(const ProjektModel &projekt);

signals:
    void geaendert();
    // the circuits could not be stored; the state is the stored one again
    void speichernFehlgeschlagen(const QString &fehler);

private:
    void ausListe();
    [[nodiscard]] const ProjektModel *projekt() const;
    void speichern();

    const ProjektListeNotifier &m_liste;
    ProjektOperationen *m_operationen;
    QString m_projektId;
    HydraulischerAbgleichZustand m_zustand;
    // stored entries that do not read as circuits; written back as they are
    QList<json::Json> m_unlesbar;
};
