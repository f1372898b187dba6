#pragma once

#include <QWidget>

class AppKontext;
class QLabel;
class Router;

// The start pages until the full start screens exist: the office start page at "/" greets the
// user with name and company; the construction-site start page of fitters at "/baustelle" says
// where he is. Both offer sign-out.
class StartSeite final : public QWidget
{
public:
    enum class Art { buero, baustelle };

    StartSeite(Art art, AppKontext &kontext, Router *router, QWidget *parent = nullptr);

private:
    void zeigeProfil();

    AppKontext &m_kontext;
    Router *m_router;
    QLabel *m_gruss;
    QLabel *m_firma;
};
