#include "oberflaeche/seiten/projekte/ProjektListenModell.h"

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QColor>

ProjektListenModell::ProjektListenModell(ProjektListeNotifier &liste, QObject *parent)
    : QAbstractListModel(parent)
    , m_liste(liste)
{
    connect(&m_liste, &ProjektListeNotifier::geaendert, this, &ProjektListenModell::neuBerechnen);
    neuBerechnen();
}

int ProjektListenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

QVariant ProjektListenModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const QList<ProjektModel> &alle = m_liste.liste();
    const qsizetype stelle = m_zeilen[index.row()];
    if (stelle >= alle.size())
        return {};
    const ProjektModel &p = alle[stelle];
    switch (rolle) {
    case Qt::DisplayRole:
        return p.name;
    case projektIdRolle:
        return p.id;
    case kundeRolle:
        return p.kundenname;
    case adresseRolle:
        return adresseKurz(p);
    case distanzRolle:
        return m_position
            ? QVariant(projektseiten::distanzText(projektseiten::distanzMeter(m_position, p)))
            : QVariant();
    case statusTextRolle:
        return statusBezeichnung(p.status);
    case statusFarbeRolle:
        return QColor::fromRgba(statusFarbe(p.status));
    case ausgewaehltRolle:
        return m_auswahl.contains(p.id);
    default:
        return {};
    }
}

void ProjektListenModell::neuBerechnen()
{
    beginResetModel();
    m_zeilen = projektseiten::gefiltertSortiert(m_liste.liste(), m_filter, m_suche, m_position);
    endResetModel();
}

void ProjektListenModell::setzeFilter(StatusFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    neuBerechnen();
}

void ProjektListenModell::setzeSuche(const QString &suche)
{
    if (suche == m_suche)
        return;
    m_suche = suche;
    neuBerechnen();
}

void ProjektListenModell::setzePosition(const std::optional<GeoPosition> &position)
{
    m_position = position;
    neuBerechnen();
}

void ProjektListenModell::umschalten(const QString &projektId)
{
    if (!m_auswahl.removeOne(projektId))
        m_auswahl.append(projektId);
    emit dataChanged(index(0), index(rowCount() - 1), {ausgewaehltRolle});
    emit auswahlGeaendert();
}

void ProjektListenModell::auswahlAufheben()
{
    if (m_auswahl.isEmpty())
        return;
    m_auswahl.clear();
    emit dataChanged(index(0), index(rowCount() - 1), {ausgewaehltRolle});
    emit auswahlGeaendert();
}
