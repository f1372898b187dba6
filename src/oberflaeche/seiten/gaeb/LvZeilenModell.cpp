#include "oberflaeche/seiten/gaeb/LvZeilenModell.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"

#include <QFont>

#include <utility>

using namespace Qt::StringLiterals;

LvZeilenModell::LvZeilenModell(Farben farben, QObject *parent)
    : QAbstractTableModel(parent)
    , m_farben(std::move(farben))
{}

void LvZeilenModell::setzeGliederung(QList<LvGliederung> gliederung)
{
    beginResetModel();
    m_gliederung = std::move(gliederung);
    endResetModel();
}

int LvZeilenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_gliederung.size());
}

int LvZeilenModell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : spalten;
}

QVariant LvZeilenModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_gliederung.size())
        return {};
    const LvGliederung &n = m_gliederung.at(index.row());
    const bool abschnitt = lvgliederung::istAbschnitt(n);
    const bool bepreist = lvgliederung::istBepreist(n);
    // the outline's depth as the indentation of the first column
    const QString einzug(2 * lvgliederung::tiefe(n), u' ');
    switch (rolle) {
    case Qt::DisplayRole:
        if (abschnitt)
            return index.column() == ordnungszahl ? einzug + n.ordnungszahl + u"  "_s + n.kurztext
                                                  : QVariant();
        switch (index.column()) {
        case ordnungszahl:
            return einzug + n.ordnungszahl;
        case text: {
            QString menge = n.menge ? zahl::anzeige(*n.menge, 2) : u"?"_s;
            if (n.einheit)
                menge += u' ' + *n.einheit;
            if (n.bedarfsPosition)
                menge += u"  ·  Bedarfsposition"_s;
            return n.kurztext.section(u'\n', 0, 1) + u'\n' + menge;
        }
        case preis:
            if (!bepreist)
                return u"— ohne EP —"_s;
            if (const auto b = gaeblv::betragCent(n))
                return geld::formatiere(gaeblv::preisCent(n).value_or(0)) + u'\n'
                    + geld::formatiere(*b);
            return geld::formatiere(gaeblv::preisCent(n).value_or(0));
        case zustand:
            return bepreist ? u"✓"_s : u"✎"_s;
        default:
            return {};
        }
    case Qt::ToolTipRole:
        if (n.typ == LvGliederungsTyp::position)
            return u"Position "_s + n.ordnungszahl + u" bepreisen"_s;
        return {};
    case Qt::FontRole:
        if (abschnitt || index.column() == ordnungszahl) {
            QFont f;
            if (abschnitt) {
                f.setWeight(QFont::DemiBold);
                if (n.typ == LvGliederungsTyp::titel)
                    f.setPointSizeF(f.pointSizeF() * 1.2);
            } else {
                f.setFamily(u"monospace"_s);
            }
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        if (abschnitt)
            return {};
        if (index.column() == preis)
            return bepreist ? m_farben.erfolg : m_farben.fehler;
        if (index.column() == zustand)
            return bepreist ? m_farben.erfolg : m_farben.warnung;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == preis || index.column() == zustand)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}
