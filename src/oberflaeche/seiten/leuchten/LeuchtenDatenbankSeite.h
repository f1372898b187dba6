#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/leuchten/LeuchtenSeitenDienste.h"

#include <QPointer>

class LeuchtenListenModell;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class Router;
struct LeuchteModel;

// The own luminaire library: search, filter chips and the list of types with their polar
// diagrams; opens a type's data sheet, deletes types no project uses, imports EULUMDAT files
// through the review dialog.
class LeuchtenDatenbankSeite final : public SeitenRahmen
{
public:
    LeuchtenDatenbankSeite(const LeuchtenSeitenDienste &dienste,
                           Router *router,
                           QWidget *parent = nullptr);

    // The import: choose a file, read it, review it, store it.
    void starteLdtImport();
    // Asks, then deletes the type unless a project uses it.
    void bestaetigeLoeschen(const LeuchteModel &leuchte);
    void loescheNachPruefung(const LeuchteModel &leuchte);
    void zeigeDatenblatt(const LeuchteModel &leuchte);

private:
    QWidget *baueSuche();
    QWidget *baueFilterLeiste();
    void fuelleFilterLeiste();
    QWidget *baueInhalt();
    void aktualisiere();
    void importiereDatei(const QString &pfad);
    void zeigeHinweis(const QString &text, bool fehler = false);

    LeuchtenSeitenDienste m_dienste;
    QPointer<Router> m_router;
    LeuchtenListenModell *m_modell = nullptr;
    QLineEdit *m_suche = nullptr;
    QWidget *m_chips = nullptr;
    QStackedWidget *m_inhalt = nullptr;
    QWidget *m_listenSeite = nullptr;
    QLabel *m_kopf = nullptr;
    QListView *m_liste = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_leer = nullptr;
};
