#pragma once

#include <QString>

// What a typed search is matched against: "weissbrot" finds "Weißbrot", "muller" and "mueller"
// both find "Müller", capitals never matter.
namespace suchtext {

// Lower case, ß as "ss", ä/ö/ü as "ae"/"oe"/"ue", every other accent dropped.
[[nodiscard]] QString umschrieben(const QString &text);
// Lower case, ß as "ss", every accent dropped (ä as "a").
[[nodiscard]] QString ohneAkzente(const QString &text);

// A text in both forms, kept by the caller for many searches; no match spans the two forms.
[[nodiscard]] QString vergleichsform(const QString &text);

// A typed search in both forms, made once per keystroke.
struct Begriff
{
    QString umschrieben;
    QString ohneAkzente;

    [[nodiscard]] static Begriff aus(const QString &suche);
    [[nodiscard]] bool leer() const { return umschrieben.isEmpty(); }
    // Whether `vergleichsform` (of a text) contains the search in one of its forms.
    [[nodiscard]] bool in(const QString &vergleichsform) const;
};

} // namespace suchtext
