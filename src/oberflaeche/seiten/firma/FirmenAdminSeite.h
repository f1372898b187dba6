#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/firma/FirmenSeitenDienste.h"
#include "provider/firma/FirmenAdminRegeln.h"

#include <QPointer>
#include <QSet>

class FirmenSlotsStore;
class QLineEdit;
class QVBoxLayout;
class Router;
struct MitgliedsEintrag;

// "Firmenverwaltung": the company owner's list of members with search and filters, adding a
// member, and per member his rights, editing, the data-portability export and removal.
class FirmenAdminSeite final : public SeitenRahmen
{
public:
    FirmenAdminSeite(const FirmenSeitenDienste &dienste, Router *router, QWidget *parent = nullptr);

private:
    void zeige();
    void zeigeListe();
    [[nodiscard]] QWidget *filterLeiste();
    [[nodiscard]] QWidget *karte(const MitgliedsEintrag &eintrag);
    void neuerMitarbeiter();
    void bearbeiten(const MitgliedsEintrag &eintrag);
    void exportieren(const MitgliedsEintrag &eintrag);
    void entfernen(const MitgliedsEintrag &eintrag);
    [[nodiscard]] QList<firmenadmin::StundensatzKurz> aktiveSaetze() const;

    FirmenSeitenDienste m_dienste;
    QPointer<Router> m_router;
    QPointer<FirmenSlotsStore> m_liste;
    firmenadmin::Filter m_filter;
    QSet<QString> m_beschaeftigt;
    QWidget *m_koerper;
    QVBoxLayout *m_koerperSpalte;
    QWidget *m_filterLeiste = nullptr;
    QLineEdit *m_suche = nullptr;
    QWidget *m_listenFlaeche = nullptr;
    QVBoxLayout *m_listenSpalte = nullptr;
};
