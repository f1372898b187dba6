#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// A wrapping label that remembers its size hints and the heights it was asked for, per width, as
// long as nothing they depend on changed; labels in the same state share what one measured. Layouts
// ask every wrapping text of a page again after each change anywhere on it, and each answer lays
// the text out anew: for a mark in the colour-emoji font that means decoding its picture once more,
// since FreeType's glyph cache stays off for scaled bitmap fonts.
class UmbruchText : public QLabel
{
public:
    explicit UmbruchText(const QString &text, QWidget *eltern = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] int heightForWidth(int breite) const override;

private:
    // Everything QLabel's measure of a text at a width reads.
    struct Stand
    {
        QString text;
        QFont schrift;
        QMargins raender;
        int rand = 0;
        int einzug = 0;
        int rahmen = 0;
        int mindestBreite = 0;
        int hoechstBreite = 0;
        int ausrichtung = 0;
        int format = 0;
        int bedienung = 0;
        bool bild = false;
        bool kumpel = false;
        Qt::LayoutDirection richtung = Qt::LeftToRight;
        bool operator==(const Stand &) const = default;
    };
    [[nodiscard]] Stand stand() const;
    // What any label in the same state measured: lists repeat the same short texts on every row,
    // so a row built anew measures only what no row measured before.
    struct Geteilt;
    enum class Mass { hinweis, mindestHinweis, hoehe };
    [[nodiscard]] static std::optional<QSize> geteiltGemessen(const Stand &s, Mass m, int breite);
    static void geteiltMerken(const Stand &s, Mass m, int breite, QSize mass);
    // a size hint as remembered, as another label in this state measured it, or measured now
    [[nodiscard]] QSize hinweis(std::optional<QSize> &gemerkt, Mass mass) const;
    // forgets every remembered size when the label is no longer in the state they were taken in
    void pruefeStand() const;

    struct Eintrag
    {
        int breite = -1;
        int hoehe = 0;
    };
    mutable Stand m_stand;
    mutable bool m_hatStand = false;
    mutable std::optional<QSize> m_hinweis;
    mutable std::optional<QSize> m_mindestHinweis;
    // a page asks a handful of widths; beyond that the window is being resized
    mutable std::array<Eintrag, 6> m_hoehen {};
    mutable std::size_t m_naechster = 0;
};
