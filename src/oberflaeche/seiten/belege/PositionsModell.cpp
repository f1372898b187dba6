#include "oberflaeche/seiten/belege/PositionsModell.h"

#include "logik/belege/WartungsAnzeige.h"

using namespace Qt::StringLiterals;

void PositionsModell::setzePositionen(const QList<RechnungPosition> &positionen)
{
    beginResetModel();
    m_positionen = positionen;
    endResetModel();
}

void PositionsModell::setzeLoeschSymbol(const QIcon &symbol)
{
    m_loeschSymbol = symbol;
    if (!m_positionen.isEmpty())
        emit dataChanged(index(0, loeschen), index(rowCount() - 1, loeschen));
}

int PositionsModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_positionen.size());
}

int PositionsModell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : anzahl;
}

QVariant PositionsModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_positionen.size())
        return {};
    const RechnungPosition &p = m_positionen[index.row()];
    if (rolle == Qt::TextAlignmentRole) {
        const bool zahl =
            index.column() == menge || index.column() == einzelpreis || index.column() == gesamt;
        return QVariant::fromValue(Qt::AlignVCenter | (zahl ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (rolle == Qt::DecorationRole && index.column() == loeschen)
        return m_loeschSymbol;
    if (rolle == Qt::ToolTipRole && index.column() == loeschen)
        return u"Position löschen"_s;
    if (rolle != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case nummer:
        return QString::number(p.positionsNummer);
    case text:
        return p.beschreibung.isEmpty() ? p.bezeichnung : p.bezeichnung + u'\n' + p.beschreibung;
    case menge:
        return wartungsanzeige::menge(p.menge);
    case einheit:
        return p.einheit;
    case einzelpreis:
        return wartungsanzeige::betrag(p.einzelpreisInCent);
    case gesamt:
        return wartungsanzeige::betrag(p.gesamtInCent);
    default:
        return {};
    }
}

QVariant PositionsModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    switch (abschnitt) {
    case nummer:
        return u"Pos."_s;
    case text:
        return u"Bezeichnung"_s;
    case menge:
        return u"Menge"_s;
    case einheit:
        return u"Einheit"_s;
    case einzelpreis:
        return u"Einzelpreis"_s;
    case gesamt:
        return u"Gesamt"_s;
    default:
        return QString();
    }
}
