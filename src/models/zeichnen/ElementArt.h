#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

// The kinds of element the canvas selects, drags and draws one by one. What a kind means
// (where it is stored, its centre, turn and scale, its painters) is its row in the element-kind
// table of the plan painters; the drawing state only names kinds and ids.
enum class ElementArt {
    leuchte,
    moebel,
    sanitaer,
    // architecture in the order the plan draws it
    schacht,
    stuetze,
    aufzug,
    treppe,
    schornstein,
    gelaender,
    brandschutzSymbol,
    oeffnung,
    wandauslass,
    sensor,
    verteilerdose,
    unterverteilung,
    heizkreisverteiler,
    textAnnotation,
    rettungszeichen,
    // outlines and what stands on them, by the id of their holder
    dach,
    // routes, by their own id; a vertex is a part
    rettungsweg,
    // a cable strand by its own id; a branch is a part
    kabelstrang,
    // the outlines of the open floor by their own id; a corner is a part
    raum,
    zone,
    gebaeude,
    gelaende,
    // annotations of the open floor by their own id
    bemassung,
    pfeilLinie,
    // a room's anti-panic area, by the room's id
    antipanik,
    // a room's LED strip, a luminaire group by its group id, the floor's background image
    stripe,
    leuchtenGruppe,
    hintergrundBild,
};

// A set of kinds, small enough to be a column of the kind table.
class ArtMenge
{
public:
    constexpr ArtMenge() = default;
    constexpr ArtMenge(std::initializer_list<ElementArt> arten)
    {
        for (const ElementArt art : arten)
            m_bits |= bit(art);
    }

    [[nodiscard]] constexpr bool enthaelt(ElementArt art) const { return (m_bits & bit(art)) != 0; }
    [[nodiscard]] constexpr bool leer() const { return m_bits == 0; }
    [[nodiscard]] constexpr ArtMenge operator|(ArtMenge andere) const
    {
        ArtMenge summe;
        summe.m_bits = m_bits | andere.m_bits;
        return summe;
    }

    constexpr bool operator==(const ArtMenge &) const = default;

private:
    static constexpr std::uint64_t bit(ElementArt art)
    {
        return std::uint64_t {1} << static_cast<unsigned>(art);
    }

    std::uint64_t m_bits = 0;
};

// A part of an element: one vertex of a route, by its branch and its index on it; one corner of
// an outline, by its index (`ast` 0); one branch of a cable strand, by `ast` alone.
struct ElementTeil
{
    int ast = 0;
    int punkt = 0;

    bool operator==(const ElementTeil &) const = default;
};

// One placed element: its kind, its id and the room or floor that holds it (`ortId`, empty for
// kinds found by id alone), and where it addresses one part of it, that part.
struct ElementRef
{
    ElementArt art = ElementArt::leuchte;
    QString id;
    QString ortId {};
    std::optional<ElementTeil> teil {};

    bool operator==(const ElementRef &) const = default;
};

// The selected elements, at most one of each kind: selecting one kind leaves the others as
// they are; which ones a tap empties is the caller's rule.
class ElementAuswahl
{
public:
    ElementAuswahl() = default;
    ElementAuswahl(std::initializer_list<ElementRef> elemente)
    {
        for (const ElementRef &e : elemente)
            setze(e);
    }

    [[nodiscard]] std::optional<ElementRef> von(ElementArt art) const
    {
        const auto it = finde(art);
        return it != m_elemente.cend() ? std::optional(*it) : std::nullopt;
    }
    [[nodiscard]] std::optional<QString> id(ElementArt art) const
    {
        const auto it = finde(art);
        return it != m_elemente.cend() ? std::optional(it->id) : std::nullopt;
    }
    [[nodiscard]] bool hat(ElementArt art) const { return finde(art) != m_elemente.cend(); }
    // True when `id` is the selected element of that kind.
    [[nodiscard]] bool ist(ElementArt art, const QString &id) const
    {
        const auto it = finde(art);
        return it != m_elemente.cend() && it->id == id;
    }
    [[nodiscard]] bool leer() const { return m_elemente.isEmpty(); }
    // In the order of the kinds.
    [[nodiscard]] const QList<ElementRef> &elemente() const { return m_elemente; }

    // Takes the place of the kind's selection.
    void setze(const ElementRef &element)
    {
        const auto stelle =
            std::lower_bound(m_elemente.begin(),
                             m_elemente.end(),
                             element.art,
                             [](const ElementRef &e, ElementArt a) { return e.art < a; });
        if (stelle != m_elemente.end() && stelle->art == element.art)
            *stelle = element;
        else
            m_elemente.insert(stelle, element);
    }
    // None empties the kind's selection.
    void setze(ElementArt art, const std::optional<QString> &id, const QString &ortId = {})
    {
        if (id)
            setze(ElementRef {art, *id, ortId});
        else
            leere(art);
    }
    void leere(ElementArt art)
    {
        m_elemente.removeIf([art](const ElementRef &e) { return e.art == art; });
    }
    void leere(ArtMenge arten)
    {
        m_elemente.removeIf([arten](const ElementRef &e) { return arten.enthaelt(e.art); });
    }
    template <typename Bedingung> void leereWenn(Bedingung bedingung)
    {
        m_elemente.removeIf([&](const ElementRef &e) { return bedingung(e.art); });
    }

    bool operator==(const ElementAuswahl &) const = default;

private:
    [[nodiscard]] QList<ElementRef>::const_iterator finde(ElementArt art) const
    {
        return std::find_if(m_elemente.cbegin(), m_elemente.cend(), [art](const ElementRef &e) {
            return e.art == art;
        });
    }

    // sorted by kind, so two selections of the same elements compare equal
    QList<ElementRef> m_elemente;
};
