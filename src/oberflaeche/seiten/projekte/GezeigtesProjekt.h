#pragma once

#include "models/projekt/ProjektModel.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>

class ProjektListeNotifier;
class QObject;

// What a page last built from the project list: the route's project, the list's held, loading
// and failed state shown in its place. The version the cloud stamps on an uploaded project shows
// nowhere and is left out: a page rebuilt whole for it alone would close a choice the user has
// open and drop text typed but not yet saved, after every upload of the user's own edits.
class GezeigtesProjekt
{
public:
    // `liste` may be null (a calculator without a project): nothing then ever changes.
    GezeigtesProjekt(const ProjektListeNotifier *liste, QString projektId);
    ~GezeigtesProjekt();
    GezeigtesProjekt(const GezeigtesProjekt &) = delete;
    GezeigtesProjekt &operator=(const GezeigtesProjekt &) = delete;

    // Takes what the list holds now as shown; called where the page builds from it.
    void merken();
    // Whether the list now differs from what was last taken as shown; true before the first.
    [[nodiscard]] bool geaendert() const;
    // Runs `neuBauen` on `kontext` for each change of the list that touches what was shown,
    // and takes the new state as shown before it runs.
    void folgen(const QObject *kontext, std::function<void()> neuBauen);

private:
    struct Stand
    {
        std::optional<ProjektModel> projekt;
        bool gehalten = false;
        bool laedt = false;
        std::optional<QString> fehler;

        bool operator==(const Stand &) const = default;
    };
    [[nodiscard]] Stand jetzt() const;

    const ProjektListeNotifier *m_liste;
    QString m_projektId;
    std::optional<Stand> m_gezeigt;
    QMetaObject::Connection m_verbindung;
};
