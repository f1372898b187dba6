#pragma once

#include "logik/projektseiten/ProjektListenLogik.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class ProjektListeNotifier;

// The projects the list page shows: filtered, searched and sorted from the store's list, one row
// per project. A change of the store, the filter, the search or the position resets the rows;
// the list view draws only the rows in sight, so thousands of projects stay smooth.
class ProjektListenModell : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Rolle {
        projektIdRolle = Qt::UserRole + 1,
        kundeRolle,
        adresseRolle,
        distanzRolle,
        statusTextRolle,
        statusFarbeRolle,
        ausgewaehltRolle,
    };

    explicit ProjektListenModell(ProjektListeNotifier &liste, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;

    void setzeFilter(StatusFilter filter);
    void setzeSuche(const QString &suche);
    void setzePosition(const std::optional<GeoPosition> &position);
    [[nodiscard]] StatusFilter filter() const { return m_filter; }
    [[nodiscard]] const QString &suche() const { return m_suche; }

    // The selection in the order the projects were chosen.
    [[nodiscard]] const QStringList &auswahl() const { return m_auswahl; }
    void umschalten(const QString &projektId);
    void auswahlAufheben();

signals:
    void auswahlGeaendert();

private:
    void neuBerechnen();

    ProjektListeNotifier &m_liste;
    StatusFilter m_filter = StatusFilter::inArbeit;
    QString m_suche;
    std::optional<GeoPosition> m_position;
    QList<qsizetype> m_zeilen;
    QStringList m_auswahl;
};
