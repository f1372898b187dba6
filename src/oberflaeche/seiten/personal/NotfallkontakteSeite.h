#pragma once

#include "oberflaeche/seiten/personal/PersonalSatzSeite.h"

class Mitarbeiterkreis;
class NotfallkontaktStore;
class Router;
class UrlOeffner;

// One member's emergency contacts, a card each in the order of their priority, with an editor
// for a new or a changed one. The member himself keeps his list; for any other member the page
// needs HR's approval right and is locked without it.
class NotfallkontakteSeite final : public PersonalSatzSeite
{
public:
    // `oeffner` starts the phone for the call buttons; without one there are none.
    NotfallkontakteSeite(NotfallkontaktStore &store,
                         Mitarbeiterkreis &kreis,
                         UrlOeffner *oeffner,
                         int slotNr,
                         Router *router,
                         QWidget *parent = nullptr);

private:
    bool zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper) override;
    void neu() override { zeigeEditor(QString()); }
    void zeigeEditor(const QString &id);

    NotfallkontaktStore &m_store;
    UrlOeffner *m_oeffner;
    int m_slotNr;
};

// The signed-in employee's own list: the page above for his member record, once it is found.
class MeineNotfallkontakteSeite final : public QWidget
{
public:
    MeineNotfallkontakteSeite(NotfallkontaktStore &store,
                              Mitarbeiterkreis &kreis,
                              UrlOeffner *oeffner,
                              Router *router,
                              QWidget *parent = nullptr);

private:
    void neuZeichnen();

    NotfallkontaktStore &m_store;
    Mitarbeiterkreis &m_kreis;
    UrlOeffner *m_oeffner;
    Router *m_router;
    QWidget *m_inhalt = nullptr;
    int m_slot = -1;
};
