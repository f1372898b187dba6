#pragma once

#include "logik/projektseiten/KontextWahl.h"
#include "provider/projekte/ProjektBaum.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class ProjektListeNotifier;
class QEvent;
class ZeichenZustandNotifier;

namespace design {
class AktionsReihe;
}

// The chain of site, building, floor and room above the drawing: a chip where there is one to
// pick, a menu where there are more. Picking a site or building only narrows what the next menu
// offers; picking a floor moves the drawing there, picking a room focuses the canvas on it.
class KontextLeiste final : public QWidget
{
    Q_OBJECT

public:
    // `etageWechseln` gets the path of the floor chosen, also when it is the open one.
    KontextLeiste(const ProjektListeNotifier &projekte,
                  ZeichenZustandNotifier &notifier,
                  const projekte::KnotenPfad &etage,
                  std::function<void(const projekte::KnotenPfad &)> etageWechseln,
                  QWidget *parent = nullptr);

    // Told the level the bar now stands on: a site or building picked whole (no floor in the
    // path), or none once a floor is picked again.
    void setzeEbenenWahl(std::function<void(const std::optional<projekte::KnotenPfad> &)> wahl);
    // Shows the project as it now stands.
    void aktualisieren();
    // The items' picks, as a click on a chip or a menu entry makes them.
    void grundstueckWaehlen(const QString &id);
    void gebaeudeWaehlen(const QString &id);
    void etageWaehlen(const QString &id);
    void raumWaehlen(const QString &id);

    // At most what the bar leaves once its other parts, the title whole among them, have what
    // they ask for; never less than the chain with its middle folded. The chain would otherwise
    // take the room it can only fill with padding, and cut the title short.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *ereignis) override;
    bool event(QEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    const ProjektListeNotifier &m_projekte;
    QPointer<ZeichenZustandNotifier> m_n;
    std::function<void(const projekte::KnotenPfad &)> m_etageWechseln;
    std::function<void(const std::optional<projekte::KnotenPfad> &)> m_ebenenWahl;
    QString m_projektId;
    // the floor open in the drawing: what the bar falls back to
    projekte::KnotenPfad m_offen;
    std::optional<QString> m_grundstueckId;
    std::optional<QString> m_gebaeudeId;
    std::optional<QString> m_etageId;
    // on a narrow window the items keep only their symbols, their names in the tooltips
    design::AktionsReihe *m_reihe;
    // what the bar shows and in which secondary colour: a change of the project elsewhere
    // leaves the same chain, and its chips are kept
    std::optional<std::pair<QList<projektseiten::KontextElement>, QRgb>> m_gezeigt;
};
