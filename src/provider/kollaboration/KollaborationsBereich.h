#pragma once

#include "provider/kollaboration/OeffnungsHalt.h"
#include "provider/kollaboration/Sperren.h"

#include <QFuture>
#include <QObject>
#include <QString>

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

// Working together: document locks of the open document pages, and for each open project the
// presence, the floor lock, the live stream and its conflicts. Everything a page opens here is
// given up when its last page closes, when the user signs out and when the program ends; locks
// and presence do not outlive the work they announce.
class KollaborationsBereich : public QObject
{
    Q_OBJECT

public:
    // Gives up its locks and presence before the account signs out, while it may still delete
    // them.
    KollaborationsBereich(const AppDienste &dienste,
                          ProjekteBereich &projekte,
                          KontoBereich &konto,
                          QObject *parent = nullptr);
    ~KollaborationsBereich() override;

    [[nodiscard]] KollaborationsService &service() const { return *m_service; }
    [[nodiscard]] CloudUhr &cloudUhr() const { return *m_cloudUhr; }

    // A document page opens: the first one takes the lock.
    [[nodiscard]] std::unique_ptr<OeffnungsHalt> dokumentOeffnen(DokumentArt art,
                                                                 const QString &id);
    // The lock of an open document; null when no page holds it open.
    [[nodiscard]] DokumentSperre *dokumentSperre(DokumentArt art, const QString &id) const;

    // A project page opens: the first one enters the presence and starts the live stream.
    [[nodiscard]] std::unique_ptr<OeffnungsHalt> projektOeffnen(const QString &projektId);
    // The collaboration state of an open project; null when it is not open.
    [[nodiscard]] KollaborationsNotifier *kollaboration(const QString &projektId) const;
    [[nodiscard]] ProjektLiveSync *liveSync(const QString &projektId) const;
    // The lock of one floor for the canvas badge.
    [[nodiscard]] std::unique_ptr<EtagenSperre> etagenSperre(const QString &projektId,
                                                             const QString &etageId);

    // The user's answer to the pending write conflict of a project; the conflict is cleared.
    QFuture<void> konfliktLoesen(const QString &projektId, bool serverVersionLaden);

    // Before the sign-out and at the program's end: every lock and presence entry goes. The
    // cloud takes the work at once, so ending the cloud right after still carries it out.
    QFuture<void> allesFreigeben();

private:
    struct Dienste
    {
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        Dateien &dateien;
        Uhr &uhr;
        ProjektListeNotifier &projektListe;
    };
    struct DokumentEintrag;
    struct ProjektEintrag;

    [[nodiscard]] KollaborationsDienste kollaborationsDienste() const;
    void dokumentLoslassen(const QString &schluessel);
    void projektLoslassen(const QString &projektId);

    Dienste m_dienste;
    std::unique_ptr<CloudUhr> m_cloudUhr;
    std::unique_ptr<KollaborationsService> m_service;
    std::unique_ptr<ProjektSyncService> m_projektDateien;
    std::map<QString, DokumentEintrag> m_dokumente;
    std::map<QString, ProjektEintrag> m_projekte;
};
