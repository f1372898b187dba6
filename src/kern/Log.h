#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The application log: plain one-line entries on the console, each beginning with a bracketed
// tag naming the component. Tests capture the lines with `logbuch::Mitschnitt`.
namespace logbuch {

using Senke = std::function<void(const QString &zeile)>;

// Writes one line as it stands; safe from any thread.
void zeile(const QString &text);
// "[" + tag + "] " + text
void eintrag(const QString &tag, const QString &text);

// A cloud write that failed for any reason but a permission refusal:
// "[" + tag + "] ✗ " + operation + " " + pfad + ": " + fehler
[[nodiscard]] QString fehlschlag(const QString &tag,
                                 const QString &operation,
                                 const QString &pfad,
                                 const QString &fehler);
// A refusal by the cloud store's access rules:
// "[" + tag + "] 🚫 RULES BLOCKIEREN " + operation + " → " + pfad + " — " + meldung
[[nodiscard]] QString regelBlockiert(const QString &tag,
                                     const QString &operation,
                                     const QString &pfad,
                                     const QString &meldung);

// Width of the header and closing lines of an error block, in box-drawing characters.
constexpr int blockBreite = 28;

// The four lines of an error block: a header with `wort` framed by U+2550 to 28 characters,
// the error's text, its stack and a closing line of 28 U+2550.
[[nodiscard]] QStringList
fehlerBlock(const QString &wort, const QString &fehler, const QString &stapel);
// Prints the block one line per call.
void block(const QString &wort, const QString &fehler, const QString &stapel);

// Captures every line written while it lives, instead of printing it.
class Mitschnitt
{
public:
    Mitschnitt();
    ~Mitschnitt();
    Mitschnitt(const Mitschnitt &) = delete;
    Mitschnitt &operator=(const Mitschnitt &) = delete;

    [[nodiscard]] QStringList zeilen() const;
    [[nodiscard]] bool enthaelt(const QString &teil) const;

private:
    struct Daten;
    std::shared_ptr<Daten> m_daten;
    Senke m_vorher;
};

// Replaces the sink and returns the previous one; an empty sink restores the console.
Senke setzeSenke(Senke senke);

} // namespace logbuch
