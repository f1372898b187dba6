#pragma once

#include "models/elemente/KabelstrangAst.h"

#include <QString>

#include <optional>

// The choice of the cable laying dialog: a laying method and the one size that belongs to it.
// All three sizes are kept while the dialog is open, so switching methods back and forth shows
// the size chosen before.
struct KabelVerlegungsWahl
{
    struct Ergebnis
    {
        KabelVerlegungsart art = KabelVerlegungsart::putz;
        std::optional<LeerrohrDurchmesser> leerrohr;
        std::optional<KabelkanalGroesse> kanal;
        std::optional<KabelpritscheBreite> pritsche;

        bool operator==(const Ergebnis &) const = default;
    };

    // none: the dialog highlights no method (a stored `leerrohr`, which is not offered)
    KabelVerlegungsart art = KabelVerlegungsart::putz;
    LeerrohrDurchmesser leerrohr = LeerrohrDurchmesser::m25;
    KabelkanalGroesse kanal = KabelkanalGroesse::k60x40;
    KabelpritscheBreite pritsche = KabelpritscheBreite::b200;

    [[nodiscard]] static KabelVerlegungsWahl aus(std::optional<KabelVerlegungsart> art,
                                                 std::optional<LeerrohrDurchmesser> leerrohr,
                                                 std::optional<KabelkanalGroesse> kanal,
                                                 std::optional<KabelpritscheBreite> pritsche);
    // the method with exactly the size of its section; none for `leerrohr`
    [[nodiscard]] Ergebnis ergebnis() const;
};

namespace kabelverlegung {
// "Unter Putz", "Kabelpritsche", …
[[nodiscard]] QString artLabel(KabelVerlegungsart art);
// the size that belongs to the method after a blank (" M25"); empty when
// the branch holds none
[[nodiscard]] QString groesseLabel(const KabelstrangAst &ast);
} // namespace kabelverlegung
