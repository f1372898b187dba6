#pragma once

#include "logik/pdf/Block.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>

#include <optional>
#include <utility>
#include <variant>

// Measuring: a block becomes positioned drawing elements at a given width. Coordinates are
// points from the block's top left corner.
namespace pdf {

// Text is shaped at ten times the PDF's 72 dpi: Qt rounds line metrics to whole device pixels,
// which at 72 dpi would be whole points.
constexpr int messAufloesungDpi = 720;

// An area with fill and edges; the edges lie inside the rectangle.
struct FlaechenElement
{
    QRectF rechteck;
    std::optional<QColor> fuellung;
    Rahmen rahmen;
};

// The part of one line set in one style.
struct TextElement
{
    QString text;
    TextStil stil;
    // the piece's share of the line box
    QRectF rechteck;
    // origin of the glyph positions, which are in pixels at `messAufloesungDpi`
    QPointF ursprung;
    QList<QGlyphRun> glyphen;
};

struct BildElement
{
    QRectF rechteck;
    QImage bild;
    // set instead of `bild` for a picture decoded at painting
    QByteArray kodiert {};
};

using Element = std::variant<FlaechenElement, TextElement, BildElement>;

struct Gesetzt
{
    qreal breitePt = 0;
    qreal hoehePt = 0;
    // in drawing order
    QList<Element> elemente;
};

// A table measured row by row, so the page flow can break between rows.
struct GesetzteTabelle
{
    std::optional<Gesetzt> kopf;
    QList<Gesetzt> zeilen;
};

// While one lives on a thread, a paragraph met again at the same width is measured once: a
// document set twice (for the page numbers its contents prints) measures its text once. Ends
// with the scope that made it; nothing stays behind.
class SatzGedaechtnis;
// The paragraph from the thread's memory, measured on first sight; needs one alive.
[[nodiscard]] Gesetzt gemerkterText(const Text &text, qreal breitePt);

class SatzGedaechtnis
{
public:
    SatzGedaechtnis();
    ~SatzGedaechtnis();
    SatzGedaechtnis(const SatzGedaechtnis &) = delete;
    SatzGedaechtnis &operator=(const SatzGedaechtnis &) = delete;

private:
    SatzGedaechtnis *m_vorher;
    QHash<QString, Gesetzt> m_texte;

    friend Gesetzt gemerkterText(const Text &text, qreal breitePt);
};

[[nodiscard]] Gesetzt setze(const Block &block, qreal breitePt);
[[nodiscard]] Gesetzt setzeSpalte(const QList<Block> &bloecke, qreal breitePt);
[[nodiscard]] GesetzteTabelle setzeTabelle(const Tabelle &tabelle, qreal breitePt);
// The width the block takes when nothing limits it (text unwrapped), at most `maxPt`.
[[nodiscard]] qreal natuerlicheBreite(const Block &block, qreal maxPt);

[[nodiscard]] QRectF rechteck(const Element &element);
void verschiebe(Element &element, QPointF um);
void haengeAn(Gesetzt &ziel, const Gesetzt &teil, QPointF bei);

// The lowest cut at or above `hoechstensPt` that runs through no text line or image; 0 when
// there is none.
[[nodiscard]] qreal schnittHoehe(const Gesetzt &satz, qreal hoechstensPt);
// Upper and lower part at `schnittPt`; areas running through the cut are divided and lose the
// edge along it.
[[nodiscard]] std::pair<Gesetzt, Gesetzt> teile(const Gesetzt &satz, qreal schnittPt);

} // namespace pdf
