#pragma once

#include "models/projekt/ProjektModel.h"
#include "models/projekt/ProjektPresence.h"
#include "provider/kollaboration/Sperren.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Beobachtung;
class Wecker;

// A newer server version met local work that is not in the cloud yet. Both stay until the user
// chooses: the local project in the list, the server's here.
struct KonfliktInfo
{
    // the rooms of the floor the user holds locked
    QStringList raumIds;
    QString hinweis;
    std::optional<ProjektModel> serverProjekt;

    bool operator==(const KonfliktInfo &) const = default;
};

struct KollaborationsZustand
{
    std::optional<KonfliktInfo> konflikt;
    // the floor whose lock this program took and still renews
    std::optional<QString> gehalteEtageId;
    quint32 eigeneKollaborationsFarbe = 0xFF00BCD4;

    bool operator==(const KollaborationsZustand &) const = default;
};

// Working together on one project: the user's presence (entered when the project is first
// opened, beating every 20 s until the sign-out or the program's end, also after the project
// closed), his colour, the floor lock he holds for the canvas (held and renewed until released
// or lost, also when the canvas closed) and the pending write conflict.
class KollaborationsNotifier : public QObject
{
    Q_OBJECT

public:
    // Colours users are told apart by, in the order they are handed out.
    static const QList<quint32> &palette();

    KollaborationsNotifier(QString projektId,
                           KollaborationsDienste dienste,
                           QObject *parent = nullptr);
    ~KollaborationsNotifier() override;

    [[nodiscard]] const QString &projektId() const { return m_projektId; }
    [[nodiscard]] const KollaborationsZustand &zustand() const { return m_zustand; }
    // The users whose last beat lies within the window at the cloud's time now; the window is
    // judged again every few seconds, so a user whose program ended drops out.
    [[nodiscard]] QList<ProjektPresence> anwesende() const;

    // Enters the user's presence with the first colour nobody else present uses.
    QFuture<void> presenceEintragen();
    // The presence was entered for a user (whether or not the cloud took it).
    [[nodiscard]] bool eingetragen() const { return !m_eingetragenFuer.isEmpty(); }
    // True when the floor lock was taken; renewed until released or lost.
    QFuture<bool> etageLockErwerben(const QString &etageId);
    QFuture<void> etageLockFreigeben();
    // A report while one is pending replaces it.
    void konfliktMelden(const KonfliktInfo &konflikt);
    void konfliktGeklaert();
    // The user signs out or the program ends: the floor lock and the presence entry go.
    QFuture<void> beenden();

signals:
    void geaendert();
    void anwesendeGeaendert();
    // How an attempt to take a floor lock ended.
    void etageLockErgebnis(const QString &etageId, bool genommen);

private:
    void setze(KollaborationsZustand zustand);
    void anwesendePruefen();
    QFuture<bool> etageGenommen(const QString &etageId, const QString &uid);

    QString m_projektId;
    KollaborationsDienste m_dienste;
    KollaborationsZustand m_zustand;
    QList<ProjektPresence> m_eintraege;
    QList<ProjektPresence> m_anwesend;
    std::unique_ptr<Beobachtung> m_presenceStrom;
    std::unique_ptr<Wecker> m_presenceTakt;
    std::unique_ptr<Wecker> m_fensterPruefung;
    std::unique_ptr<Wecker> m_etagenHeartbeat;
    // the uid the presence entry and floor lock were written for
    QString m_eingetragenFuer;
    QString m_etageGehaltenFuer;
};
