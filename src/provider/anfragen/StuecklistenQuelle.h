#pragma once

#include "logik/anfragen/AnfrageAssistent.h"
#include "models/belege/AngebotModel.h"

#include <QHash>
#include <QList>
#include <QString>

// Where the wizard gets the bill of materials of a project from. The bill-of-materials page
// hands its rows over; tests give a fixed list.
class StuecklistenQuelle
{
public:
    virtual ~StuecklistenQuelle() = default;
    // The rows in the bill's order; none for a project without one.
    [[nodiscard]] virtual QList<StuecklistenZeile> zeilen(const QString &projektId) const = 0;
    // The quote lines the project's bill of materials gives, headings and subtotals with
    // them, as a quote takes them over; none for a project that is not held.
    [[nodiscard]] virtual QList<AngebotPosition>
    angebotPositionen(const QString &projektId) const = 0;
};

// A fixed set of rows per project: what the bill-of-materials page registers, and what tests
// use.
class FesteStueckliste final : public StuecklistenQuelle
{
public:
    void setze(const QString &projektId, QList<StuecklistenZeile> zeilen)
    {
        m_zeilen.insert(projektId, std::move(zeilen));
    }
    void setzePositionen(const QString &projektId, QList<AngebotPosition> positionen)
    {
        m_positionen.insert(projektId, std::move(positionen));
    }
    [[nodiscard]] QList<StuecklistenZeile> zeilen(const QString &projektId) const override
    {
        return m_zeilen.value(projektId);
    }
    [[nodiscard]] QList<AngebotPosition> angebotPositionen(const QString &projektId) const override
    {
        return m_positionen.value(projektId);
    }

private:
    QHash<QString, QList<StuecklistenZeile>> m_zeilen;
    QHash<QString, QList<AngebotPosition>> m_positionen;
};
