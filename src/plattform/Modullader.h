#pragma once

#include <QString>
#include <QStringView>

// A library that pulls many others and that few runs need is a module of our own, opened at its
// first use: every other start would load and relocate it and what it brings for nothing. A
// module lies in the running program's own folder, never on the loader's search path, where a
// module of another build could lie; it exports one function that returns its table, and every
// table starts with the version both sides were built with.
namespace modullader {

struct Angabe
{
    // the log tag of the lines a failed load writes
    QStringView tag;
    // how the log names the module ("Audiomodul")
    QStringView name;
    // the one name the module exports
    const char *eintritt = nullptr;
    int version = 0;
};

// `datei` in the running program's own folder.
[[nodiscard]] QString daneben(QStringView datei);

namespace detail {
struct Geoeffnet
{
    void *griff = nullptr;
    const void *tabelle = nullptr;
};
[[nodiscard]] Geoeffnet oeffne(const QString &pfad, const Angabe &angabe);
void verwirf(const Geoeffnet &geoeffnet, const QString &pfad, const Angabe &angabe);
} // namespace detail

// The table of the module at `pfad` (absolute); none when the file is missing, is no module of
// this kind, has another version or lacks a function (`vollstaendig`), each logged with its
// reason. The loader keeps one copy however often it is asked; a module is never unloaded, as
// the libraries it brought may have started threads of their own.
template <class Tabelle>
[[nodiscard]] const Tabelle *
lade(const QString &pfad, const Angabe &angabe, bool (*vollstaendig)(const Tabelle &))
{
    const detail::Geoeffnet g = detail::oeffne(pfad, angabe);
    if (!g.griff)
        return nullptr;
    const auto *t = static_cast<const Tabelle *>(g.tabelle);
    if (!t || t->version != angabe.version || !vollstaendig(*t)) {
        detail::verwirf(g, pfad, angabe);
        return nullptr;
    }
    return t;
}

} // namespace modullader
