#pragma once

#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"

#include <QPointer>

#include <optional>

class KartenAnsicht;
class Karte;
class QLabel;
class QPushButton;
class QStackedWidget;
class Router;

namespace projektseiten {
class DunklerChip;
class RunderKnopf;
} // namespace projektseiten

// Every project with coordinates on the site-plan map, with a counter, an information card for
// the tapped project and the user's own position.
class LageplanSeite final : public SeitenRahmen
{
    Q_OBJECT

public:
    LageplanSeite(const ProjektSeitenDienste &dienste, Router *router, QWidget *parent = nullptr);

    [[nodiscard]] KartenAnsicht &karte() const { return *m_karte; }
    void markerGetippt(const QString &id);
    void standortAktualisieren();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QWidget *baueLeer();
    QWidget *baueKarte();
    void zeigen();
    void platziere();
    void karteZeigen();

    ProjektSeitenDienste m_dienste;
    QPointer<Router> m_router;
    QStackedWidget *m_stapel;
    QLabel *m_status;
    QWidget *m_leer;
    QLabel *m_leerText;
    QPushButton *m_leerKnopf;
    QWidget *m_kartenFlaeche;
    KartenAnsicht *m_karte;
    projektseiten::DunklerChip *m_zaehler;
    Karte *m_info;
    QLabel *m_infoName;
    QLabel *m_infoAdresse;
    QLabel *m_infoKoordinaten;
    projektseiten::RunderKnopf *m_standort;
    std::optional<ProjektModel> m_gewaehlt;
    bool m_kameraGesetzt = false;
    bool m_ortet = false;
    bool m_leerNeu = true;
};
