#pragma once

#include "logik/pdf/Maler.h"

#include <QList>

namespace pdf {

// The recording backend: what would be drawn where, for tests of layout and pagination.
class Aufzeichnung : public Maler
{
public:
    struct Eintrag
    {
        enum class Art { flaeche, text, bild };
        Art art = Art::text;
        // from 0
        int seite = 0;
        QRectF rechteck;
        // text only
        QString text;
        TextStil stil;
        // area only
        std::optional<QColor> fuellung;
        Rahmen rahmen;
    };

    void beginneSeite(int index, const QSizeF &groessePt) override;
    void zeichne(const FlaechenElement &flaeche) override;
    void zeichne(const TextElement &text) override;
    void zeichne(const BildElement &bild) override;

    [[nodiscard]] const QList<Eintrag> &eintraege() const { return m_eintraege; }
    [[nodiscard]] int seiten() const { return m_seiten; }
    // The texts of one page, top to bottom and left to right.
    [[nodiscard]] QList<Eintrag> texte(int seite) const;
    // The first text entry equal to `text`, on any page.
    [[nodiscard]] std::optional<Eintrag> finde(const QString &text) const;

private:
    // a new entry of `art` on the current page, appended
    Eintrag &neu(Eintrag::Art art, const QRectF &rechteck);

    QList<Eintrag> m_eintraege;
    int m_seite = -1;
    int m_seiten = 0;
};

[[nodiscard]] Aufzeichnung aufzeichnen(const GesetztesDokument &dokument);

} // namespace pdf
