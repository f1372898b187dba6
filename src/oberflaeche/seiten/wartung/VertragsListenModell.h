#pragma once

#include "models/belege/WartungsvertragModel.h"

#include <QAbstractListModel>

class Uhr;
class WartungsvertragNotifier;

// The contracts of the list page in the store's order, one row each.
class VertragsListenModell final : public QAbstractListModel
{
    Q_OBJECT

public:
    VertragsListenModell(WartungsvertragNotifier &vertraege, Uhr &uhr, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;

    // The contract of a row; valid until the next change of the store.
    [[nodiscard]] const WartungsvertragModel *vertrag(int zeile) const;
    [[nodiscard]] QDateTime jetzt() const;
    // Why the last due check could not invoice the contract of a row; empty when nothing failed.
    [[nodiscard]] QString abrechnungsFehler(int zeile) const;

private:
    WartungsvertragNotifier &m_vertraege;
    Uhr &m_uhr;
};
