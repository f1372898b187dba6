#pragma once

#include "kern/json/Knoten.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"

#include <QList>
#include <QVariant>

#include <string>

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

// The same lines read where they lie on a parsed tape: a document of many lines spent most of
// its load building a value tree of them first.
template <typename T> QList<T> leseBand(const json::Knoten &j, const json::LeseKontext &k)
{
    if (j.typ() == json::Knoten::Typ::text)
        return belegliste::lese<T>(j.alsJson(), k);
    QList<T> werte;
    if (j.typ() != json::Knoten::Typ::liste)
        return werte;
    werte.reserve(static_cast<qsizetype>(j.groesse()));
    qsizetype i = 0;
    json::Knoten::Laeufer l = j.laeufer();
    json::Knoten e;
    while (l.naechstes(e)) {
        const json::LeseKontext ek = k.element(i++);
        if (e.typ() != json::Knoten::Typ::objekt)
            continue;
        try {
            werte.append(json::detail::mitForm<json::Art<T>>(e, ek));
        } catch (const json::LeseFehler &) {}
    }
    return werte;
}

template <typename T> json::Json schreibe(const QList<T> &werte)
{
    return json::ListeVon<T>::schreibe(werte);
}

// The stored form of such a list for a schema's field. Not `BelegListe`: that name is the
// provider's list of a kind's records, and a page may see both.
template <typename T> struct Form
{
    static QList<T> lese(const json::Json &j, const json::LeseKontext &k)
    {
        return belegliste::lese<T>(j, k);
    }
    static QList<T> lese(const json::Knoten &j, const json::LeseKontext &k)
    {
        return belegliste::leseBand<T>(j, k);
    }
    static json::Json schreibe(const QList<T> &w) { return belegliste::schreibe<T>(w); }
    static void schreibeText(const QList<T> &w, std::string &aus)
    {
        json::ListeVon<T>::schreibeText(w, aus);
    }
    static QVariant zelle(const QList<T> &w) { return json::ListeVon<T>::zelle(w); }
};

} // namespace belegliste
