#pragma once

#include "models/elemente/GebaeudeKlasse.h"
#include "oberflaeche/seiten/planung/PlanungsSeite.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"

#include <QByteArray>
#include <QList>

class QToolButton;
struct Brandabschnitt;
struct EtageModel;
struct GebaeudeModel;

// Every floor of a project against the model building code's limits of the project's building
// class, the class itself chosen on the page, and the escape and rescue plan as a PDF. The
// checks are redone from the project list on every change; the page keeps no state of its own
// but a running export.
class BrandschutzSeite final : public PlanungsSeite
{
public:
    BrandschutzSeite(const ProjektSeitenDienste &dienste,
                     QString projektId,
                     Router *router,
                     QWidget *parent = nullptr);

private:
    void zeigen();
    QWidget *klassenKarte(const ProjektModel &p);
    QWidget *etagenKarte(const GebaeudeModel &gebaeude,
                         const EtageModel &etage,
                         GebaeudeKlasse klasse,
                         const QList<Brandabschnitt> &abschnitte);
    void klasseWaehlen(int index);
    void exportiereRettungsplan();
    void speichern(const QString &projektName, const QByteArray &pdf);
    void setzeLaeuft(bool laeuft);

    ProjektSeitenDienste m_dienste;
    QToolButton *m_pdf = nullptr;
    bool m_laeuft = false;
};
