#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The user's on/off switches for notifications; every switch is on by default.
struct BenachrichtigungEinstellungen
{
    bool neueChatNachricht = true;
    bool kontaktAnfrage = true;
    bool kontaktAngenommen = true;
    bool forumErwaehnung = true;
    bool forumAntwortAufEigene = true;
    // Always on: never stored, read or switched.
    bool adminMitteilungen = true;
    bool kundenGeburtstag = true;
    bool todoErinnerung = true;

    bool operator==(const BenachrichtigungEinstellungen &) const = default;

    // The seven stored switches by preference key, in table order.
    [[nodiscard]] QList<std::pair<QString, bool>> toPrefs() const;
    // A missing key reads as on.
    [[nodiscard]] static BenachrichtigungEinstellungen
    fromPrefs(const QMap<QString, std::optional<bool>> &werte);
    [[nodiscard]] static const QStringList &schluessel();
};
