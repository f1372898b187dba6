#pragma once

#include "logik/leuchten/KatalogIndexEintrag.h"
#include "models/leuchte/LeuchteModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

class QObject;
class QStyledItemDelegate;

// a section heading of the picker's list
struct AuswahlKopf
{
    bool katalog = false;
};
using AuswahlZeile = std::variant<AuswahlKopf, LeuchteModel, KatalogIndexEintrag>;

// The rows of the picker's list: a heading per non-empty section, the own luminaires, then the
// catalogue entries, each in its list's order.
class AuswahlListenModell final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override
    {
        const AuswahlZeile *z = zeile(index.row());
        if (!z || (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole))
            return {};
        if (const auto *k = std::get_if<AuswahlKopf>(z))
            return k->katalog ? QStringLiteral("Katalog (Cloud)")
                              : QStringLiteral("Meine Leuchten");
        if (const auto *l = std::get_if<LeuchteModel>(z))
            return l->modellName;
        const auto &e = std::get<KatalogIndexEintrag>(*z);
        return e.modellName && !e.modellName->isEmpty() ? *e.modellName : e.anzeigeName();
    }
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const AuswahlZeile *z = zeile(index.row());
        if (!z || std::holds_alternative<AuswahlKopf>(*z))
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    [[nodiscard]] const AuswahlZeile *zeile(int i) const
    {
        return i >= 0 && i < m_zeilen.size() ? &m_zeilen.at(i) : nullptr;
    }
    void setze(const QList<LeuchteModel> &eigene,
               const QList<KatalogIndexEintrag> &katalog,
               const std::optional<QString> &aktuelleId,
               const QSet<QString> &downloads)
    {
        beginResetModel();
        m_zeilen.clear();
        m_eigene = static_cast<int>(eigene.size());
        m_katalog = static_cast<int>(katalog.size());
        if (!eigene.isEmpty()) {
            m_zeilen.append(AuswahlKopf {false});
            for (const LeuchteModel &l : eigene)
                m_zeilen.append(l);
        }
        if (!katalog.isEmpty()) {
            m_zeilen.append(AuswahlKopf {true});
            for (const KatalogIndexEintrag &e : katalog)
                m_zeilen.append(e);
        }
        m_aktuelleId = aktuelleId;
        m_downloads = downloads;
        endResetModel();
    }
    [[nodiscard]] int eigene() const { return m_eigene; }
    [[nodiscard]] int katalog() const { return m_katalog; }
    [[nodiscard]] bool aktuell(const LeuchteModel &l) const { return m_aktuelleId == l.id; }
    [[nodiscard]] bool laedt(const KatalogIndexEintrag &e) const
    {
        return m_downloads.contains(e.cacheId());
    }

private:
    QList<AuswahlZeile> m_zeilen;
    int m_eigene = 0;
    int m_katalog = 0;
    std::optional<QString> m_aktuelleId;
    QSet<QString> m_downloads;
};

// The painted rows of the picker's list: headings, own rows with their polar diagram and
// catalogue rows with their download badge.
[[nodiscard]] QStyledItemDelegate *auswahlKachel(QObject *eltern);
