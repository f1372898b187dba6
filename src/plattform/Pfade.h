#pragma once

#include <QString>

// The folders the application writes to. Tests build them all below one temporary folder,
// so that no test ever touches the real home.
struct Pfade
{
    // per-user application-support folder
    QString anwendungsdaten;
    // the user's documents folder: area databases, exports, attachments
    QString dokumente;
    QString temp;
    QString cache;

    // The names the standard folders are found by ("Quorvane/Quorvane" below the user's data
    // folder). Set before any folder is asked for, by the window and by the command-line
    // commands alike, so that both find the same home.
    static void anwendungBenennen();
    // The operating system's standard folders of the signed-in user.
    [[nodiscard]] static Pfade standard();
    // Every folder below `wurzel`.
    [[nodiscard]] static Pfade unter(const QString &wurzel);

    // "torvalumen_pro" below the application-support folder: home of the database factory,
    // of `leuchten.db` and of the preferences.
    [[nodiscard]] QString datenbankOrdner() const;
    // "torvalumen_" + bereich + ".db" in the documents folder.
    [[nodiscard]] QString bereichsDatenbank(const QString &bereich) const;

    bool operator==(const Pfade &) const = default;
};
