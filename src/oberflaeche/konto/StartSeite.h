#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QList>
#include <QString>

#include <functional>

class AnmeldeZustand;
class AuthNotifier;
class KontoBereich;
class NutzerprofilNotifier;
class QLabel;
class QPushButton;
class Router;
class StempelNotifier;
class Uhr;
struct ProjektModel;

// The fitter's workplace at "/baustelle" until its full form exists: it greets the fitter with
// name, company and qualification, says what it holds, offers sign-out after a question and the
// legal pages, and lists what is still to come with the module that brings it.
class StartSeite final : public SeitenRahmen
{
public:
    // A place the start page leads to.
    struct Ziel
    {
        QString titel;
        QString untertitel;
        QString symbolName;
        QString ort;
    };

    StartSeite(KontoBereich &kontoBereich, Uhr &uhr, Router *router, QWidget *parent = nullptr);

    // Adds the card of the project time stamps below the greeting.
    void zeigeProjektzeit(StempelNotifier &stempel, std::function<QList<ProjektModel>()> projekte);

    // The fitter's own time clock and working-time account.
    [[nodiscard]] static QList<Ziel> zeiterfassung();
    // The legal pages, in the order shown.
    [[nodiscard]] static QList<Ziel> weitere();
    // What the page will offer and the module each comes with; shown, not pressable.
    [[nodiscard]] static QList<Ziel> demnaechst();

private:
    QWidget *baueBegruessung();
    QWidget *baueZiele(const QString &titel, const QList<Ziel> &ziele);
    QWidget *baueDemnaechst();
    QPushButton *baueAbmelden();
    void abmelden(QPushButton *knopf);
    void zeigeProfil();

    AuthNotifier &m_auth;
    NutzerprofilNotifier &m_profil;
    AnmeldeZustand &m_anmeldeZustand;
    Uhr &m_uhr;
    Router *m_router;
    QLabel *m_gruss = nullptr;
    QLabel *m_firma = nullptr;
    QLabel *m_qualifikation = nullptr;
    int m_nachBegruessung = 0;
};
