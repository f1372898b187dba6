#include "logik/pdf/Aufzeichnung.h"

#include <algorithm>

namespace pdf {

void Aufzeichnung::beginneSeite(int index, const QSizeF &)
{
    m_seite = index;
    m_seiten = std::max(m_seiten, index + 1);
}

Aufzeichnung::Eintrag &Aufzeichnung::neu(Eintrag::Art art, const QRectF &rechteck)
{
    Eintrag e;
    e.art = art;
    e.seite = m_seite;
    e.rechteck = rechteck;
    m_eintraege.append(e);
    return m_eintraege.last();
}

void Aufzeichnung::zeichne(const FlaechenElement &flaeche)
{
    Eintrag &e = neu(Eintrag::Art::flaeche, flaeche.rechteck);
    e.fuellung = flaeche.fuellung;
    e.rahmen = flaeche.rahmen;
}

void Aufzeichnung::zeichne(const TextElement &text)
{
    Eintrag &e = neu(Eintrag::Art::text, text.rechteck);
    e.text = text.text;
    e.stil = text.stil;
}

void Aufzeichnung::zeichne(const BildElement &bild)
{
    neu(Eintrag::Art::bild, bild.rechteck);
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
