#include "logik/pdf/Aufzeichnung.h"

#include <algorithm>

namespace pdf {

void Aufzeichnung::beginneSeite(int index, const QSizeF &)
{
    m_seite = index;
    m_seiten = std::max(m_seiten, index + 1);
}

void Aufzeichnung::zeichne(const FlaechenElement &flaeche)
{
    Eintrag e;
    e.art = Eintrag::Art::flaeche;
    e.seite = m_seite;
    e.rechteck = flaeche.rechteck;
    e.fuellung = flaeche.fuellung;
    e.rahmen = flaeche.rahmen;
    m_eintraege.append(e);
}

void Aufzeichnung::zeichne(const TextElement &text)
{
    Eintrag e;
    e.art = Eintrag::Art::text;
    e.seite = m_seite;
    e.rechteck = text.rechteck;
    e.text = text.text;
    e.stil = text.stil;
    m_eintraege.append(e);
}

void Aufzeichnung::zeichne(const BildElement &bild)
{
    Eintrag e;
    e.art = Eintrag::Art::bild;
    e.seite = m_seite;
    e.rechteck = bild.rechteck;
    m_eintraege.append(e);
}

QList<Aufzeichnung::Eintrag> Aufzeichnung::texte(int seite) const
{
    QList<Eintrag> ergebnis;
    for (const Eintrag &e : m_eintraege)
        if (e.art == Eintrag::Art::text && e.seite == seite)
            ergebnis.append(e);
    std::stable_sort(ergebnis.begin(), ergebnis.end(), [](const Eintrag &a, const Eintrag &b) {
        if (qAbs(a.rechteck.top() - b.rechteck.top()) > 0.5)
            return a.rechteck.top() < b.rechteck.top();
        return a.rechteck.left() < b.rechteck.left();
    });
    return ergebnis;
}

std::optional<Aufzeichnung::Eintrag> Aufzeichnung::finde(const QString &text) const
{
    for (const Eintrag &e : m_eintraege)
        if (e.art == Eintrag::Art::text && e.text == text)
            return e;
    return std::nullopt;
}

Aufzeichnung aufzeichnen(const GesetztesDokument &dokument)
{
    Aufzeichnung aufzeichnung;
    male(dokument, aufzeichnung);
    return aufzeichnung;
}

} // namespace pdf
