#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QList>
#include <QString>

#include <initializer_list>

// How the states of a document kind look wherever they are shown (the head, the menu, the
// list's tile): a tone and a symbol per state, one row each in the kind's table.
template <typename E> class StatusAussehen
{
public:
    struct Zeile
    {
        E status;
        Ton ton;
        QString symbol;
    };

    StatusAussehen(std::initializer_list<Zeile> zeilen)
        : m_zeilen(zeilen)
    {}

    [[nodiscard]] bool enthaelt(E s) const { return finde(s) != nullptr; }
    // a state without a row of its own looks as the table's last row
    [[nodiscard]] Ton ton(E s) const { return von(s).ton; }
    [[nodiscard]] QString symbol(E s) const { return von(s).symbol; }

private:
    [[nodiscard]] const Zeile *finde(E s) const
    {
        for (const Zeile &z : m_zeilen)
            if (z.status == s)
                return &z;
        return nullptr;
    }
    [[nodiscard]] const Zeile &von(E s) const
    {
        const Zeile *z = finde(s);
        return z ? *z : m_zeilen.constLast();
    }

    QList<Zeile> m_zeilen;
};

// The table of a kind's states, defined beside its pages and declared in their header; the
// tone and symbol of a state wherever it is shown come from there.
template <typename E> [[nodiscard]] const StatusAussehen<E> &statusAussehen();
template <typename E> [[nodiscard]] Ton statusTon(E s)
{
    return statusAussehen<E>().ton(s);
}
template <typename E> [[nodiscard]] QString statusSymbol(E s)
{
    return statusAussehen<E>().symbol(s);
}
