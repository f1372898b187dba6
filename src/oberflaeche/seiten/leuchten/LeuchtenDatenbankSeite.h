#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/leuchten/LeuchtenSeitenDienste.h"

#include <QHash>
#include <QPointer>

class KatalogListenModell;
class LeuchtenListenModell;
class QLabel;
class QLineEdit;
class QListView;
class QScrollArea;
class QStackedWidget;
class Router;
struct KatalogIndexEintrag;
struct LeuchteModel;

// The own luminaire library and the cloud catalogue: search, filter chips, the own types with
// their polar diagrams and below them the catalogue entries not yet in the library, in one
// scrolling list; opens a type's data sheet, deletes types no project uses, downloads
// catalogue entries, imports EULUMDAT files through the review dialog.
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
    // Downloads the entry into the library; it then moves from "Katalog" to "Importiert".
    void ladeKatalogEintrag(const KatalogIndexEintrag &eintrag);

protected:
    void changeEvent(QEvent *ereignis) override;

private:
    QWidget *baueSuche();
    QWidget *baueFilterLeiste();
    void fuelleFilterLeiste();
    QWidget *baueInhalt();
    QWidget *baueKatalogTeil(QWidget *eltern);
    void aktualisiere();
    void importiereDatei(const QString &pfad);
    void zeigeHinweis(const QString &text, bool fehler = false);

    LeuchtenSeitenDienste m_dienste;
    QPointer<Router> m_router;
    LeuchtenListenModell *m_modell = nullptr;
    QLineEdit *m_suche = nullptr;
    QWidget *m_chips = nullptr;
    // each chip's state when the row was last built
    QHash<QString, bool> m_chipZustand;
    QStackedWidget *m_inhalt = nullptr;
    QWidget *m_listenSeite = nullptr;
    QLabel *m_kopf = nullptr;
    QListView *m_liste = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_leer = nullptr;
    QScrollArea *m_flaeche = nullptr;
    KatalogListenModell *m_katalogModell = nullptr;
    QListView *m_katalogListe = nullptr;
    QWidget *m_katalogLaedt = nullptr;
    QWidget *m_banner = nullptr;
    QWidget *m_katalogKopfZeile = nullptr;
    QLabel *m_katalogKopf = nullptr;
    QWidget *m_katalogRing = nullptr;
};
