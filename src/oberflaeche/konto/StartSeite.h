#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QList>
#include <QString>

class AnmeldeZustand;
class AppKontext;
class AuthNotifier;
class NutzerprofilNotifier;
class QLabel;
class QPushButton;
class Router;
class Uhr;

// The start pages until the full start screens exist: the office start page at "/" greets the
// user with name and company and leads to every area; the construction-site start page of
// fitters at "/baustelle" says where he is. Both offer sign-out and the legal pages.
class StartSeite final : public SeitenRahmen
{
public:
    enum class Art { buero, baustelle };

    // A place the start page leads to.
    struct Ziel
    {
        QString titel;
        QString untertitel;
        QString symbolName;
        QString ort;
    };

    StartSeite(Art art, AppKontext &kontext, Router *router, QWidget *parent = nullptr);

    // The areas and the legal and developer pages, in the order shown.
    [[nodiscard]] static QList<Ziel> bereiche(Art art);
    [[nodiscard]] static QList<Ziel> weitere(Art art);

private:
    QWidget *baueBegruessung(Art art);
    QWidget *baueZiele(const QString &titel, const QList<Ziel> &ziele);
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
};
