#pragma once

#include "provider/kollaboration/OeffnungsHalt.h"
#include "provider/kollaboration/Sperren.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class Anmeldung;
struct AppDienste;
class CloudUhr;
class Dateien;
class Dokumente;
class DokumentSperre;
class EtagenSperre;
class KollaborationsNotifier;
class KollaborationsService;
class KontoBereich;
class ProjektListeNotifier;
class ProjekteBereich;
class ProjektLiveSync;
class ProjektSyncService;
class Uhr;

// Working together: the document locks of the pages opened, and for each project opened the
// presence, the floor lock, the live stream and its conflicts. Each is made at the first opening
// and lives on when its page closes: a lock stays held and renewed until the user gives it up
// ("Freigeben", a take-over, the canvas badge), a presence beats on. The sign-out gives
// everything up and discards it, so the next user starts with nothing of the last one's; at the
// program's end everything is given up too, and what the cloud does not take lapses.
class KollaborationsBereich : public QObject
{
    Q_OBJECT

public:
    // Gives up its locks and presence before the account signs out, while it may still delete
    // them.
    // `eigenerName` names the user on his locks and presence where his account has no name.
    KollaborationsBereich(const AppDienste &dienste,
                          ProjekteBereich &projekte,
                          KontoBereich &konto,
                          std::function<QString()> eigenerName = {},
                          QObject *parent = nullptr);
    ~KollaborationsBereich() override;

    [[nodiscard]] KollaborationsService &service() const { return *m_service; }
    [[nodiscard]] CloudUhr &cloudUhr() const { return *m_cloudUhr; }

    // A document page opens: the first opening takes the lock; the hold tells the lock while
    // the page is shown.
    [[nodiscard]] std::unique_ptr<OeffnungsHalt> dokumentOeffnen(DokumentArt art,
                                                                 const QString &id);
    // The lock of a document opened since the last sign-out; null before.
    [[nodiscard]] DokumentSperre *dokumentSperre(DokumentArt art, const QString &id) const;

    // A project is opened: the first opening enters the presence and starts the live stream.
    KollaborationsNotifier &projektOeffnen(const QString &projektId);
    // The collaboration state of a project opened since the last sign-out; null before.
    [[nodiscard]] KollaborationsNotifier *kollaboration(const QString &projektId) const;
    [[nodiscard]] ProjektLiveSync *liveSync(const QString &projektId) const;
    // The lock of one floor for the canvas badge.
    [[nodiscard]] std::unique_ptr<EtagenSperre> etagenSperre(const QString &projektId,
                                                             const QString &etageId);

    // The user's answer to the pending write conflict of a project; the conflict is cleared.
    QFuture<void> konfliktLoesen(const QString &projektId, bool serverVersionLaden);

    // Before the sign-out and at the program's end: every lock and presence entry goes, and
    // what held them is discarded. The cloud takes the work at once, so ending the cloud right
    // after still carries it out.
    QFuture<void> allesFreigeben();

private:
    struct Dienste
    {
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        Dateien &dateien;
        Uhr &uhr;
        ProjektListeNotifier &projektListe;
        std::function<QString()> eigenerName;
    };
    struct ProjektEintrag;

    [[nodiscard]] KollaborationsDienste kollaborationsDienste() const;
    void projekteVerwerfen();

    Dienste m_dienste;
    std::unique_ptr<CloudUhr> m_cloudUhr;
    std::unique_ptr<KollaborationsService> m_service;
    std::unique_ptr<ProjektSyncService> m_projektDateien;
    std::map<QString, std::unique_ptr<DokumentSperre>> m_dokumente;
    std::map<QString, ProjektEintrag> m_projekte;
};
