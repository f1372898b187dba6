#pragma once

#include "models/kunden/KundeModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The customer numbers of a list, then of each customer taken: a batch gets the refusal of
// adding its customers one by one, without a pass over the list per customer.
class KundenNummern
{
public:
    explicit KundenNummern(const QList<KundeModel> &liste);
    // The refusal of `neu` when its number is taken; otherwise nothing, and the number is taken.
    [[nodiscard]] std::optional<QString> nimm(const KundeModel &neu);

private:
    // number → the company of the first customer holding it
    QHash<QString, QString> m_firmen;
};
