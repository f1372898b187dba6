#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVarLengthArray>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QPainter;

namespace plan {

// The values that decide how one symbol looks, apart from where it stands. Two symbols with the
// same key must paint the same pixels around their origin.
class StempelSchluessel
{
public:
    // `art` names the painter, so keys of different symbols never meet.
    explicit StempelSchluessel(const char *art);
    StempelSchluessel &operator<<(double wert);
    StempelSchluessel &operator<<(const QString &text);
    [[nodiscard]] QByteArrayView bytes() const { return {m_bytes.constData(), m_bytes.size()}; }

private:
    friend class StempelSpeicher;
    // A key is made for every symbol of every repaint: on the stack, a luminaire's values and
    // two labels need no allocation.
    QVarLengthArray<char, 256> m_bytes;
};

// A callable borrowed for the length of one call. A std::function of a lambda that captures more
// than two references allocates, and the symbols of a repaint pass two such lambdas each.
template <typename Signatur> class Aufruf;
template <typename R, typename... A> class Aufruf<R(A...)>
{
public:
    template <typename F>
    requires(
        !std::is_same_v<std::remove_cvref_t<F>,
                        Aufruf> && std::is_invocable_r_v<R, std::remove_reference_t<F> &, A...>)
        // implicit, so that a lambda is passed as it is
        Aufruf(F &&f)
        : m_objekt(const_cast<void *>(static_cast<const void *>(std::addressof(f))))
        , m_rufe([](void *objekt, A... argumente) -> R {
            return std::invoke(*static_cast<std::remove_reference_t<F> *>(objekt),
                               std::forward<A>(argumente)...);
        })
    {}
    R operator()(A... argumente) const { return m_rufe(m_objekt, std::forward<A>(argumente)...); }

private:
    void *m_objekt;
    R (*m_rufe)(void *, A...);
};

// A floor repeats the same few symbols by the thousand: one luminaire type in two turns, a
// handful of furniture kinds, one outlet marker. Stroking and filling each of them antialiased
// costs more than the rest of a repaint, so on a raster surface each look is drawn once into a
// small picture and then blitted.
//
// A picture is kept per look and per position of the symbol's origin within its screen pixel,
// in steps of 1/8 px: a symbol stands at most 1/16 px from where it would be drawn directly, and
// a whole plan needs at most 64 pictures per look. Only the current zoom and pixel density are
// kept.
class StempelSpeicher
{
public:
    // Paints the symbol that `zeichne` draws around `ort` (drawing units) through the painter's
    // current transform. `huelle` holds every pixel it paints, in drawing units relative to
    // `ort`; the picture is cut to what was painted. On a surface or transform a picture cannot
    // stand for (vectors, a turned view, transparency), `zeichne` paints on `maler` directly.
    void zeichne(QPainter &maler,
                 StempelSchluessel schluessel,
                 const QPointF &ort,
                 const QRectF &huelle,
                 Aufruf<void(QPainter &)> zeichne);
    // The same with the hull worked out only when the look is not kept yet.
    void zeichne(QPainter &maler,
                 StempelSchluessel schluessel,
                 const QPointF &ort,
                 Aufruf<QRectF()> huelleVon,
                 Aufruf<void(QPainter &)> zeichne);

    // The part of the surface that is shown, in its logical pixels, while the painter draws on
    // it through nothing but the plan's view: a symbol whose hull lies wholly outside is left
    // out before any of its paths is built. None draws every symbol.
    void setzeSichtbar(const std::optional<QRectF> &flaeche) { m_sichtbar = flaeche; }

    // How many pictures were drawn since the start, for tests and diagnostics.
    [[nodiscard]] int bildZeichnungen() const { return m_bildZeichnungen; }
    [[nodiscard]] qsizetype anzahl() const { return m_bilder.size(); }

private:
    struct Bild
    {
        QImage bild;
        // the picture's top left corner from the origin's whole pixel, device pixels
        QPoint versatz;
        // the hull the look was drawn with, drawing units from its origin
        QRectF huelle;
    };
    QHash<QByteArray, Bild> m_bilder;
    std::optional<QRectF> m_sichtbar;
    double m_skalierung = 0;
    double m_dpr = 0;
    int m_bildZeichnungen = 0;
};

} // namespace plan
