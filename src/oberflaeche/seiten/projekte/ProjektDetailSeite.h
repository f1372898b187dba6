#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"

#include <QPointer>
#include <QString>

class ProjektSpeedDial;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class Router;
struct ProjektModel;
struct SpeedDialEintrag;

// The hub of one project: its master data, dates and building overview, the app bar's output,
// cockpit, plan archive and edit actions, and the speed dial of the planning steps. The project
// is fetched from the cloud when the page opens and a put-off push goes out when it closes.
class ProjektDetailSeite final : public SeitenRahmen
{
    Q_OBJECT

public:
    ProjektDetailSeite(const ProjektSeitenDienste &dienste,
                       QString projektId,
                       Router *router,
                       QWidget *parent = nullptr);
    ~ProjektDetailSeite() override;

    [[nodiscard]] ProjektSpeedDial &speedDial() const { return *m_speedDial; }
    void speedDialGewaehlt(const SpeedDialEintrag &eintrag);

private:
    void zeigen();
    void fuelle(const ProjektModel &projekt);
    void zeigeMeldung(const QString &titel, const QString &text);
    void schnelldoku();

    ProjektSeitenDienste m_dienste;
    QString m_id;
    QPointer<Router> m_router;
    QStackedWidget *m_stapel;
    QLabel *m_meldung;
    QWidget *m_inhalt;
    QVBoxLayout *m_spalte;
    QWidget *m_aktionen;
    ProjektSpeedDial *m_speedDial;
};
