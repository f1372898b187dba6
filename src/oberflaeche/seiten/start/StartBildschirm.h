#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/start/StartSeitenDienste.h"

#include <QPointer>

class AufgabenVorschau;
class KachelRaster;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class Router;
class SeitenPanel;
class SyncIndikator;

// The home page of a signed-in user: tiles into every area with live status lines, the side
// panel of tasks, milestones and birthdays on wide windows (a task preview on narrow ones), the
// global actions and the full sync with its result. After its first frame it runs the automatic
// backup and the daily dunning check.
class StartBildschirm final : public SeitenRahmen
{
    Q_OBJECT

public:
    StartBildschirm(const StartSeitenDienste &dienste, Router *router, QWidget *parent = nullptr);
    ~StartBildschirm() override;

    // Starts the full sync unless one started here still runs; refused while signed out.
    void synchronisieren();
    [[nodiscard]] bool syncLaeuft() const { return m_syncLaeuft; }
    [[nodiscard]] bool seitenPanelSichtbar() const;
    [[nodiscard]] int seitenPanelBreite() const;
    [[nodiscard]] KachelRaster *raster() const { return m_raster; }

signals:
    // The result of a full sync is shown (for tests: the dialog is open).
    void syncErgebnisGezeigt(const SyncErgebnis &ergebnis);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;

private:
    void baueKopf();
    QWidget *baueKoerper();
    QWidget *baueGruss(QWidget *eltern);
    QWidget *baueFuss();
    void zeigeGruss();
    void abmelden(QPushButton *knopf);
    void baueSchwebend();
    void zeige();
    void ordneBreite();
    void oeffne(const QString &ziel);
    void setzeSyncLaeuft(bool laeuft);
    void planerDokusNacheinander(const SyncErgebnis &ergebnis, QStringList projekte);
    void zeigeErgebnis(const SyncErgebnis &ergebnis);
    void startPruefungen();
    void zeigeEinladungen();

    StartSeitenDienste m_dienste;
    QPointer<Router> m_router;
    bool m_syncLaeuft = false;
    bool m_pruefungenGelaufen = false;
    QToolButton *m_syncKnopf = nullptr;
    QWidget *m_syncRing = nullptr;
    QList<QWidget *> m_breiteAktionen;
    QToolButton *m_menueKnopf = nullptr;
    QToolButton *m_chat = nullptr;
    QLabel *m_gruss = nullptr;
    QLabel *m_firma = nullptr;
    KachelRaster *m_raster = nullptr;
    AufgabenVorschau *m_vorschau = nullptr;
    QFrame *m_teiler = nullptr;
    SeitenPanel *m_panel = nullptr;
    QWidget *m_koerper = nullptr;
    QScrollArea *m_rasterFlaeche = nullptr;
    QPushButton *m_neu = nullptr;
    QPushButton *m_sprache = nullptr;
    QWidget *m_neuMenue = nullptr;
};
