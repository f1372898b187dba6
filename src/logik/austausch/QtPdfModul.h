#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

// Qt's PDF reader (the plan underlay, printing a finished PDF, reading a supplier's quote) is a
// module of its own (`quorvane_qtpdf.so` beside the program), opened by the first PDF read: the
// reader is a browser engine's PDF library of many megabytes that every start would map and
// relocate for nothing. Only Qt's value types and the ones below cross.
namespace qtpdf {

inline constexpr int modulVersion = 1;
inline constexpr auto modulDatei = u"quorvane_qtpdf.so";
inline constexpr char modulEintritt[] = "quorvane_qtpdfmodul";

enum class Ladefehler {
    keiner,
    dateiFehlt,
    ungueltig,
    passwortGeschuetzt,
    unbekannt,
};

// One open document; it lives in the thread that opened it.
class Dokument
{
public:
    virtual ~Dokument() = default;
    [[nodiscard]] virtual int seiten() const = 0;
    // In points (1/72 inch).
    [[nodiscard]] virtual QSizeF punkte(int seite) const = 0;
    // The page drawn to exactly `groesse`, transparent where the page has no background.
    [[nodiscard]] virtual QImage male(int seite, QSize groesse) = 0;
    [[nodiscard]] virtual QString text(int seite) = 0;
};

struct Modul
{
    int version = 0;
    // None, with the reason in `fehler`, when the file does not open.
    std::unique_ptr<Dokument> (*oeffne)(const QString &pfad, Ladefehler &fehler) = nullptr;
};

// The module in the running program's own folder.
[[nodiscard]] QString modulPfad();
// The module at `pfad` (absolute); none, logged with its reason, when it is missing or does
// not fit.
[[nodiscard]] const Modul *ladeModul(const QString &pfad);
// The program's module, opened at the first call and kept; none when it cannot be.
[[nodiscard]] const Modul *modul();
// Opens `pfad` with the program's module; the reason also when the module is missing
// (`fehltText`).
[[nodiscard]] std::unique_ptr<Dokument> oeffne(const QString &pfad, Ladefehler &fehler);
// What a user reads when the program's module is missing.
[[nodiscard]] QString fehltText();

} // namespace qtpdf
