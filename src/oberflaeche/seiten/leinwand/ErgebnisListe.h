#pragma once

#include "provider/zeichnen/ErgebnisPanelInhalt.h"

#include <QList>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QPainter;

// The room cards of one tab, painted rather than built of widgets: a floor of hundreds of rooms
// must rebuild within a frame while the drawing changes. Only the cards in view are painted; a
// tap on a card's title row folds it.
class ErgebnisListe final : public QWidget
{
    Q_OBJECT

public:
    explicit ErgebnisListe(QWidget *parent = nullptr);

    // The cards folded by the user stay folded while the panel lives.
    void setzeInhalt(const ergebnispanel::Inhalt &inhalt);
    // Every text the cards show, in order, for the tests and for reading aloud.
    [[nodiscard]] QStringList texte() const;
    [[nodiscard]] QSize sizeHint() const override;
    // Folds or unfolds the card of a room, as a tap on its title does.
    void umschalten(const QString &raumId);
    [[nodiscard]] bool zugeklappt(const QString &raumId) const { return m_zu.contains(raumId); }
    // The title row of a room's card in the list's coordinates; empty when not shown.
    [[nodiscard]] QRect titelZeile(const QString &raumId) const;
    // how many cards are shown in full; the others wait as their title rows
    [[nodiscard]] int vollstaendig() const;

    // One painted line of a card, laid out top to bottom.
    struct Element
    {
        enum class Art {
            kartenAnfang,
            titel,
            trenner,
            abschnitt,
            text,
            leuchte,
            zeile,
            chips,
            notKopf,
            notWerte,
            notVerhaeltnis,
            hinweis,
            kartenEnde,
        };
        Art art = Art::text;
        QString raumId;
        QString text;
        QString neben;
        QStringList details;
        QRgb farbe = 0;
        // the badge of a section heading: none, met or failed
        std::optional<bool> plakette;
        ergebnispanel::Zeile zeile;
        QList<ergebnispanel::Chip> chips;
        int einzug = 0;
        int y = 0;
        int hoehe = 0;
    };

    // One card's lines, from its own top; kept while its card is the same.
    struct Teil
    {
        // empty for the floor's heading above the emergency cards
        QString raumId;
        quint64 fassung = 0;
        bool zu = false;
        // only the title row, held at the height of a built card until it is built
        bool platzhalter = false;
        int y = 0;
        int hoehe = 0;
        QList<Element> elemente;
    };

signals:
    // A card shown only as its title row came into view: the first `anzahl` cards are wanted
    // in full.
    void kartenGebraucht(int anzahl);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void anordnen();
    void maleElement(QPainter &p, const Element &e, int w);
    // how many cards come up to and including `teil`
    [[nodiscard]] int kartenBis(QList<Teil>::const_iterator teil) const;

    ergebnispanel::Inhalt m_inhalt;
    QSet<QString> m_zu;
    QList<Teil> m_teile;
    ergebnispanel::Reiter m_reiter = ergebnispanel::Reiter::allgemein;
    int m_hoehe = 0;
};
