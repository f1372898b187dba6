#pragma once

#include "kern/EnumTabelle.h"
#include "kern/NamensTabelle.h"

#include <QList>
#include <QString>

#include <type_traits>

// An enumeration of a document kind whose header declares its one table as
// `const EnumTabelle<E, D> &belegTabelle(E)`: the codec's name table, the German label and the
// values in the table's order are read from it here, so the kind defines the table and nothing
// that forwards to it.
template <typename E>
concept BelegAufzaehlung = std::is_enum_v<E> && requires(E e)
{
    belegTabelle(e).namen();
};

// the stored names, as the JSON codec finds them by argument lookup
template <BelegAufzaehlung E> [[nodiscard]] const NamensTabelle<E> &namensTabelle(E e)
{
    return belegTabelle(e).namen();
}

template <BelegAufzaehlung E> [[nodiscard]] QString bezeichnung(E wert)
{
    return belegTabelle(wert).bezeichnung(wert);
}

// every value in the table's order, as a choice offers them
template <BelegAufzaehlung E> [[nodiscard]] const QList<E> &alleWerte()
{
    static const QList<E> l = belegTabelle(E {}).werte();
    return l;
}
