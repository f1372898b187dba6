#include "oberflaeche/seiten/knx/KnxAdressModell.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Heading rows carry no parent; an address row's internal id is its group's number + 1.
constexpr quintptr ohneEltern = 0;

} // namespace

KnxAdressModell::KnxAdressModell(QObject *parent)
    : QAbstractItemModel(parent)
{}

void KnxAdressModell::setze(const QList<knx::KnxGruppenadresse> &adressen,
                            std::optional<int> hauptgruppe)
{
    beginResetModel();
    m_adressen.clear();
    m_gruppen.clear();
    QHash<QString, int> gruppeJeName;
    for (const auto &a : adressen) {
        if (hauptgruppe && a.haupt != *hauptgruppe)
            continue;
        auto it = gruppeJeName.constFind(a.etageName);
        if (it == gruppeJeName.cend()) {
            it = gruppeJeName.insert(a.etageName, int(m_gruppen.size()));
            m_gruppen.append({a.etageName, {}});
        }
        m_gruppen[*it].zeilen.append(int(m_adressen.size()));
        m_adressen.append(a);
    }
    endResetModel();
}

const knx::KnxGruppenadresse *KnxAdressModell::adresse(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == ohneEltern)
        return nullptr;
    const auto &g = m_gruppen.at(qsizetype(index.internalId() - 1));
    return &m_adressen.at(g.zeilen.at(index.row()));
}

QModelIndex KnxAdressModell::index(int zeile, int spalte, const QModelIndex &eltern) const
{
    if (spalte < 0 || spalte >= columnCount() || zeile < 0)
        return {};
    if (!eltern.isValid())
        return zeile < m_gruppen.size() ? createIndex(zeile, spalte, ohneEltern) : QModelIndex();
    if (eltern.internalId() != ohneEltern || zeile >= m_gruppen.at(eltern.row()).zeilen.size())
        return {};
    return createIndex(zeile, spalte, quintptr(eltern.row()) + 1);
}

QModelIndex KnxAdressModell::parent(const QModelIndex &kind) const
{
    if (!kind.isValid() || kind.internalId() == ohneEltern)
        return {};
    return createIndex(int(kind.internalId() - 1), 0, ohneEltern);
}

int KnxAdressModell::rowCount(const QModelIndex &eltern) const
{
    if (!eltern.isValid())
        return int(m_gruppen.size());
    if (eltern.internalId() != ohneEltern || eltern.column() != 0)
        return 0;
    return int(m_gruppen.at(eltern.row()).zeilen.size());
}

int KnxAdressModell::columnCount(const QModelIndex &) const
{
    return 4;
}

QVariant KnxAdressModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == ohneEltern) {
        const auto &g = m_gruppen.at(index.row());
        if (rolle == Qt::DisplayRole && index.column() == 0)
            return g.name + u"  ·  "_s + QString::number(g.zeilen.size()) + u" GA"_s;
        if (rolle == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    const auto *a = adresse(index);
    if (rolle == Qt::DisplayRole || rolle == Qt::ToolTipRole) {
        switch (index.column()) {
        case 0:
            return a->adresse();
        case 1:
            return a->objekt;
        case 2:
            return a->raumName;
        default:
            // "1.001" of "1.001 switch"
            return rolle == Qt::ToolTipRole ? a->datentyp : a->datentyp.section(u' ', 0, 0);
        }
    }
    if (rolle == Qt::FontRole && index.column() == 0) {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setWeight(QFont::DemiBold);
        return f;
    }
    return {};
}

QVariant KnxAdressModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    static const QStringList koepfe {u"Adresse"_s, u"Objekt"_s, u"Raum"_s, u"Datentyp"_s};
    return koepfe.value(abschnitt);
}
