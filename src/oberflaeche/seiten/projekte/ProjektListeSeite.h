#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "plattform/geo/GeoPosition.h"

#include <QPointer>

#include <optional>

class ListenAnsicht;
class ProjektListenModell;
class ProjektStatusAktionen;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class Router;

// All projects of the user: search, status chips, distance from here, selection for status
// changes and export, archive and reactivate from a tile's menu.
class ProjektListeSeite final : public SeitenRahmen
{
    Q_OBJECT

public:
    ProjektListeSeite(const ProjektSeitenDienste &dienste,
                      Router *router,
                      QWidget *parent = nullptr);
    ~ProjektListeSeite() override;

    [[nodiscard]] ProjektListenModell &modell() const { return *m_modell; }
    void standortLaden();
    // The confirmation, then the store; the notice follows the store's answer.
    void archivierenOderReaktivieren(const QString &projektId);
    void statusAendern(int status);
    void ausgewaehlteProjekteExportieren();
    // A project file read back as a new project.
    void projektImportieren();

private:
    QWidget *baueListe();
    void zustandZeigen();
    void auswahlZeigen();
    void geklickt(int zeile);
    void kontextMenue(const QPoint &punkt);
    void verwaltungZeigen();

    ProjektSeitenDienste m_dienste;
    QPointer<Router> m_router;
    ProjektListenModell *m_modell;
    ProjektStatusAktionen *m_aktionen;
    ListenAnsicht *m_ansicht = nullptr;
    QLabel *m_hinweis = nullptr;
    QLabel *m_keinZugriff = nullptr;
    QPushButton *m_neu = nullptr;
    QToolButton *m_aktualisieren = nullptr;
    QTimer *m_langDruck = nullptr;
    bool m_langGedrueckt = false;
    bool m_ortet = false;
};
