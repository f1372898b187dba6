#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektListe.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Einstellungen;
class Uhr;
class Wecker;

// Keeps the project list of each user in the preferences, one entry per user: written at once or
// 300 ms after the last change, so that a burst of edits is written once. Stored entries this
// build cannot read are held here and written back with every save.
class ProjektListeSpeicher
{
public:
    ProjektListeSpeicher(Einstellungen &einstellungen, Uhr &uhr);
    // A pending edit is not lost when the application ends within 300 ms of it.
    ~ProjektListeSpeicher();

    ProjektListeSpeicher(const ProjektListeSpeicher &) = delete;
    ProjektListeSpeicher &operator=(const ProjektListeSpeicher &) = delete;

    // From now on saves go to `uid`'s entry; "" is the list kept while nobody is signed in. A
    // pending save is first written under the user it was made for.
    void nutzerSetzen(const QString &uid);
    // The user's list. The single list of an older version becomes the list of the first user
    // who signs in, unless he has one; it is removed either way. Throws when the preferences
    // fail; the user's list then counts as empty.
    [[nodiscard]] QList<ProjektModel> laden();

    // Stored entries of the loaded user that this build cannot read.
    [[nodiscard]] const QList<UnlesbaresProjekt> &unlesbar() const { return m_unlesbar; }

    // Writes `liste` 300 ms after the last call; only the newest list of a burst is written.
    void spaeterSpeichern(const QList<ProjektModel> &liste);
    // Writes `liste` now and drops a pending save, whose list it replaces. Throws when the write
    // fails; the pending save then stays pending, so its edits are still written.
    void sofortSpeichern(const QList<ProjektModel> &liste);
    // Writes a pending save now. Nobody waits for it: a failure goes to the background error log.
    void ausstehendesSchreiben();

private:
    struct Ausstehend
    {
        QList<ProjektModel> liste;
        QString uid;
        QList<UnlesbaresProjekt> unlesbar;
    };

    void migriereLegacyDaten(const QString &uid);
    void schreiben(const Ausstehend &eintrag);

    Einstellungen &m_einstellungen;
    Uhr &m_uhr;
    QString m_uid;
    QList<UnlesbaresProjekt> m_unlesbar;
    std::optional<Ausstehend> m_ausstehend;
    std::unique_ptr<Wecker> m_wecker;
};
