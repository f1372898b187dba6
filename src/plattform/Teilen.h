#pragma once

#include <QString>

// The desktop's share function for documents: the user's mail program gets a file, a subject
// and a text, and the clipboard an address to paste. The application sends no mail itself.
class Teilen
{
public:
    enum class Ausgang {
        geteilt,
        // the user closed the share without sending
        abgelehnt,
        // the desktop tells nothing of what became of it
        unbekannt,
        // no program took the file: neither a mail program nor a viewer could be started
        nichtGeoeffnet
    };

    virtual ~Teilen() = default;
    [[nodiscard]] virtual Ausgang
    teile(const QString &datei, const QString &betreff, const QString &text) = 0;
    virtual void inZwischenablage(const QString &text) = 0;
};
