#pragma once

#include "provider/projekte/ProjektBaum.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class AnsichtsEinstellungen;
class NormKatalog;
class ProjektOperationen;
class ZeichenZustandNotifier;

// The one place the canvas gets a project's drawing state from: one notifier and one set of
// view values per open project, made when a floor of it is opened and let go when the project
// closes. Whoever holds a pointer across a close must hold it as a QPointer.
class ZeichenZustandRegister final : public QObject
{
    Q_OBJECT

public:
    explicit ZeichenZustandRegister(ProjektOperationen &rahmen,
                                    const NormKatalog *normen = nullptr,
                                    QObject *parent = nullptr);
    ~ZeichenZustandRegister() override;

    // Makes the project's drawing state when it has none yet and opens the floor in it.
    ZeichenZustandNotifier &etageOeffnen(const projekte::KnotenPfad &etage);
    // None while no floor of the project is open.
    [[nodiscard]] ZeichenZustandNotifier *notifier(const QString &projektId) const;
    [[nodiscard]] AnsichtsEinstellungen *ansicht(const QString &projektId) const;
    // Drops the drawing state, its undo steps and its view values; a notifier whose writes are
    // still running goes once they have answered.
    void projektSchliessen(const QString &projektId);
    [[nodiscard]] qsizetype anzahl() const { return m_offen.size(); }

signals:
    void geoeffnet(const QString &projektId);
    void geschlossen(const QString &projektId);

private:
    struct Offen
    {
        std::unique_ptr<ZeichenZustandNotifier> notifier;
        std::unique_ptr<AnsichtsEinstellungen> ansicht;
    };

    ProjektOperationen &m_rahmen;
    const NormKatalog *m_normen;
    std::map<QString, Offen> m_offen;
    // closed, but still waiting for writes whose answer they must hear
    std::vector<Offen> m_schliessend;
};
