#pragma once

#include "logik/pdf/Block.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The look every chapter of the project report shares: heads, notes, the one table and the
// footer.
namespace bericht {

inline const QColor kopfPetrol(0x00, 0x83, 0x8F);
inline const QColor tabellenKopfOrange(0xF3, 0x9C, 0x12);
inline const QColor zebraGrau(0xEC, 0xF0, 0xF1);
inline const QColor hinweisGrau(0x90, 0xA4, 0xAE);
inline const QColor gutGruen(0x2E, 0xCC, 0x71);
inline const QColor schlechtRot(0xE7, 0x4C, 0x3C);

inline constexpr qreal kapitelPt = 16;
inline constexpr qreal abschnittPt = 12;
inline constexpr qreal textPt = 10;
inline constexpr qreal tabellenPt = 8.5;
inline constexpr qreal fussPt = 8;

// Qt's PNG quality that gives zlib level 1: the report's pictures are encoded once each and
// decoded once when painted, so speed counts more than the last percent of size.
inline constexpr int schnellesPng = 85;

struct BerichtSpalte
{
    QString titel;
    // none: a share of what the fixed columns leave
    std::optional<qreal> breitePt;
    pdf::Ausrichtung ausrichtung = pdf::Ausrichtung::links;
};

// A cell's text and, for verdicts, its colour.
struct BerichtZelle
{
    QString text;
    std::optional<QColor> farbe;

    BerichtZelle(const QString &t) // NOLINT(google-explicit-constructor): most cells are text
        : text(t)
    {}
    BerichtZelle(const QString &t, const QColor &f)
        : text(t)
        , farbe(f)
    {}
};

// The chapter head the contents and the footers find the chapter by.
[[nodiscard]] pdf::Block kapitelKopf(const QString &titel);
[[nodiscard]] pdf::Block abschnittKopf(const QString &titel);
[[nodiscard]] pdf::Block fliesstext(const QString &text);
[[nodiscard]] pdf::Block hinweis(const QString &text);
// A framed notice for a chapter without data.
[[nodiscard]] pdf::Block fehlendeDaten(const QString &text);

// The one table of the report: an orange head row repeated on every page the table continues
// on, every second row shaded.
[[nodiscard]] pdf::Block tabelle(const QList<BerichtSpalte> &spalten,
                                 const QList<QList<BerichtZelle>> &zeilen);

// "07.03.2025 · Notbeleuchtung · Seite 3 / 9" under a thin rule.
[[nodiscard]] pdf::Block
fusszeile(const QString &datum, const QString &kapitel, int seite, int seiten);

// German decimals ("1,25"); "–" for none.
[[nodiscard]] QString zahlText(std::optional<double> wert, int stellen);

} // namespace bericht
