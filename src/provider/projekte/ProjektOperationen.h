#pragma once

#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeHalter.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ProjektListeZugang;
class Uhr;

// How an edit of the project tree ended. A caller records an undo step only for `angewendet`.
enum class Ausgang {
    angewendet,
    // the cloud holds a newer version; nothing was changed
    konflikt,
    // the change or its save at once failed; the list is as it was
    fehlgeschlagen,
    // the node the change was for is no longer in the project (deleted meanwhile, or never
    // stored); nothing was changed
    keinZiel,
};

struct Aenderung
{
    Ausgang ausgang = Ausgang::angewendet;
    // why it failed
    QString fehler;

    bool operator==(const Aenderung &) const = default;
};

// How one edit reaches the store.
struct AenderungsArt
{
    // the floor whose rooms a conflict with a newer cloud version concerns; none: no check
    std::optional<QString> konfliktEtageId;
    Sicherung sicherung = Sicherung::spaeter;
    // queue the changed project for the next cloud push
    bool hochladenVormerken = false;
};

// The one way an edit reaches a project of the list: the change runs on the list as it is when
// the change runs, never on a copy taken before a wait, and the result goes to the store. Edits
// of one project run in the order they were called; an edit that waits for the conflict check
// holds back every later edit of the same project, so it is never overtaken. Edits with nothing
// to wait for run before the call returns.
class ProjektOperationen : public QObject
{
    Q_OBJECT

public:
    // The change gets the whole list and the time to stamp; it may throw Fehler to refuse, and
    // then nothing is handed over.
    using Aenderer = std::function<void(QList<ProjektModel> &liste, const QDateTime &jetzt)>;

    ProjektOperationen(ProjektListeZugang &zugang, Uhr &uhr, QObject *parent = nullptr);
    ~ProjektOperationen() override;

    [[nodiscard]] const QList<ProjektModel> &projekte() const;

    QFuture<Aenderung>
    aendern(const QString &projektId, const AenderungsArt &art, Aenderer aenderer);

    // The same for one level of the tree, found by `pfad` (every node that matches). When no
    // node matches, nothing is handed over and the answer is `keinZiel`.
    QFuture<Aenderung> aendereProjekt(const QString &projektId,
                                      const AenderungsArt &art,
                                      std::function<void(ProjektModel &)> aenderung);
    QFuture<Aenderung> aendereGrundstueck(const projekte::KnotenPfad &pfad,
                                          const AenderungsArt &art,
                                          std::function<void(GrundstueckModel &)> aenderung);
    QFuture<Aenderung> aendereGebaeude(const projekte::KnotenPfad &pfad,
                                       const AenderungsArt &art,
                                       std::function<void(GebaeudeModel &)> aenderung);
    QFuture<Aenderung> aendereEtage(const projekte::KnotenPfad &pfad,
                                    const AenderungsArt &art,
                                    std::function<void(EtageModel &)> aenderung);
    QFuture<Aenderung> aendereRaum(const projekte::KnotenPfad &pfad,
                                   const AenderungsArt &art,
                                   std::function<void(RaumModel &)> aenderung);

    // Edits of the project still waiting for their turn, the running one included.
    [[nodiscard]] qsizetype wartend(const QString &projektId) const;
    // The same over every project.
    [[nodiscard]] qsizetype wartendInsgesamt() const;
    // Lets the waiting edits run (conflict checks answering) for at most `hoechstensMs`, so that
    // an application ending does not drop edits made just before. True when none waits any more.
    bool abwarten(int hoechstensMs);

private:
    struct Auftrag
    {
        AenderungsArt art;
        Aenderer aenderer;
        std::shared_ptr<QPromise<Aenderung>> versprechen;
        bool wirdGeprueft = false;
    };

    void weiter(const QString &projektId);
    [[nodiscard]] Aenderung ausfuehren(const QString &projektId, const Auftrag &auftrag);
    void konfliktGeprueft(const QString &projektId, bool konflikt);

    ProjektListeZugang &m_zugang;
    Uhr &m_uhr;
    QHash<QString, QList<Auftrag>> m_schlangen;
};
