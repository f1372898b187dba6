#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/bibliothek/MoebelEinreichenSeite.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Beobachtung;
class Dokumente;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class Router;

// What the library page uses.
struct BibliothekSeitenDienste
{
    Dokumente *dokumente = nullptr;
    // the signed-in user's id; empty when nobody is signed in
    std::function<QString()> nutzerId;
    // the luminaire database in its embedded form
    std::function<QWidget *(Router *router, QWidget *eltern)> leuchten;
    // opens the submission form of a community collection; no button without it
    std::function<void(QWidget *seite, const QString &sammlung)> einreichen;
    // the collections a submission form exists for; empty: every one
    QStringList einreichbar;
    // the submissions' services (furniture and textures); without them neither has a form
    MoebelEinreichenDienste moebel;
};

// The live list of one user's submissions to one community collection, newest first: a
// progress line until the first answer, then a hint (error or nothing submitted yet) or one
// card per submission. Listens only while it exists.
class EinreichungsListe final : public QWidget
{
public:
    struct Optionen
    {
        QString sammlung;
        QString nutzerId;
        QString symbol;
        QString leerTitel;
        QString leerText;
    };

    EinreichungsListe(Dokumente &dokumente, const Optionen &optionen, QWidget *parent = nullptr);
    ~EinreichungsListe() override;

private:
    void zeigeHinweis(const QString &symbol, Ton ton, const QString &titel, const QString &text);

    QStackedWidget *m_stapel;
    std::unique_ptr<Beobachtung> m_beobachtung;
};

// "Meine Bibliothek": the own luminaires, and the furniture and textures the user submitted to
// the community catalogue with their review state, in three tabs.
class BibliothekSeite final : public SeitenRahmen
{
public:
    BibliothekSeite(BibliothekSeitenDienste dienste, Router *router, QWidget *parent = nullptr);

    [[nodiscard]] QTabWidget *tabs() const { return m_tabs; }

private:
    // Whether someone is signed in is read each time a submission tab is shown.
    void baueEinreichungsTab(int index);

    BibliothekSeitenDienste m_dienste;
    QPointer<Router> m_router;
    QTabWidget *m_tabs;
};
