#pragma once

#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"

#include <QList>

// A document's lines (positions, payments, dunning letters) as a row holds them (JSON text) or
// a cloud map (an array). A line that cannot be read is passed over alone: the lines after it
// stay, so saving the document back loses nothing else.
namespace belegliste {

template <typename T> QList<T> lese(const json::Json &j, const json::LeseKontext &k)
{
    json::Json liste = j;
    if (j.is_string()) {
        try {
            liste = json::detail::jsonAusText(j, k);
        } catch (const json::LeseFehler &) {
            return {};
        }
    }
    QList<T> werte;
    if (!liste.is_array())
        return werte;
    qsizetype i = 0;
    for (const json::Json &e : liste) {
        const json::LeseKontext ek = k.element(i++);
        if (!e.is_object())
            continue;
        try {
            werte.append(json::Art<T>::lese(e, ek));
        } catch (const json::LeseFehler &) {}
    }
    return werte;
}

template <typename T> json::Json schreibe(const QList<T> &werte)
{
    return json::ListeVon<T>::schreibe(werte);
}

} // namespace belegliste

template <typename T>
using BelegListe = json::FormAus<QList<T>, belegliste::lese<T>, belegliste::schreibe<T>>;
