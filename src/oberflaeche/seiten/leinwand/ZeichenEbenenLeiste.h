#pragma once

#include "models/zeichnen/ZeichenArten.h"
#include "oberflaeche/seiten/leinwand/ErgebnisOverlay.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QToolButton>

class QVBoxLayout;
class ZeichenZustandNotifier;
struct ZeichenZustand;

// What the layer bar lists, as data: the layers in their order with label, icon and colour,
// which of them show outside installation mode, and what "Alle an" / "Alle aus" switch.
namespace ebenenleiste {

struct EbenenZeile
{
    ZeichenEbene ebene;
    QString label;
    QString icon;
    QRgb farbe;
    // listed outside installation mode too
    bool immer = true;
};

[[nodiscard]] const QList<EbenenZeile> &tabelle();
// The rows the layer flyout lists: all sixteen in installation mode, else thirteen.
[[nodiscard]] QList<EbenenZeile> gelistet(bool installationsModus);
// Every listed layer is shown (a layer without an entry counts as shown).
[[nodiscard]] bool alleSichtbar(const ZeichenZustand &z);
// The layers the header button toggles: all listed ones when all are shown, else only the
// hidden ones, so that all end up shown; layers not listed keep their visibility.
[[nodiscard]] QList<ZeichenEbene> umzuschalten(const ZeichenZustand &z);
// Below 640 px of height the bar takes its compact form.
inline constexpr int kompaktUnter = 640;

} // namespace ebenenleiste

// A floating panel of the bar, opened to the left of its button and level with its top. It
// lies in the window's layer; a press anywhere outside it and its button closes it and still
// reaches what lies below.
class EbenenFlyout final : public QFrame
{
    Q_OBJECT

public:
    EbenenFlyout(QWidget *knopf, int breite, bool mitHoehenGrenze);

    [[nodiscard]] QVBoxLayout *inhalt() const { return m_inhalt; }
    void anlegen();

signals:
    void geschlossen();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QPointer<QWidget> m_knopf;
    QVBoxLayout *m_inhalt;
    int m_breite;
    bool m_mitHoehenGrenze;
};

// The narrow bar on the right edge of the canvas: the layer flyout, the label flyout, the snap
// switch and the lighting results button. It keeps no state of its own: it shows the drawing
// state and calls its operations.
class ZeichenEbenenLeiste final : public QFrame
{
    Q_OBJECT

public:
    ZeichenEbenenLeiste(ZeichenZustandNotifier &notifier,
                        const ErgebnisOverlay::Quellen &ergebnisse,
                        QWidget *parent = nullptr);

    [[nodiscard]] bool kompakt() const { return m_kompakt; }
    [[nodiscard]] ErgebnisPanelButton *ergebnisKnopf() const { return m_ergebnis; }
    // The open flyouts; none while closed.
    [[nodiscard]] EbenenFlyout *ebenenFlyout() const { return m_ebenenFlyout; }
    [[nodiscard]] EbenenFlyout *labelFlyout() const { return m_labelFlyout; }
    void ebenenFlyoutUmschalten();
    void labelFlyoutUmschalten();
    // A place below the results button for buttons other parts of the canvas bring.
    void fuegeHinzu(QWidget *knopf);

protected:
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void zeigen();
    void ebenenZeilen();
    void labelZeilen();
    void masseSetzen();

    ZeichenZustandNotifier &m_n;
    QWidget *m_innen = nullptr;
    QVBoxLayout *m_spalte = nullptr;
    QVBoxLayout *m_haken = nullptr;
    QToolButton *m_ebenenKnopf = nullptr;
    QToolButton *m_labelKnopf = nullptr;
    QToolButton *m_snap = nullptr;
    ErgebnisPanelButton *m_ergebnis = nullptr;
    QPointer<EbenenFlyout> m_ebenenFlyout;
    QPointer<EbenenFlyout> m_labelFlyout;
    bool m_kompakt = false;
};
