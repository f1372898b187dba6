#pragma once

#include <QWidget>

class KontoBereich;
class QLabel;
class Router;
class Uhr;

// The start pages until the full start screens exist: the office start page at "/" greets the
// user with name and company; the construction-site start page of fitters at "/baustelle" says
// where he is. Both offer sign-out.
class StartSeite final : public QWidget
{
public:
    enum class Art { buero, baustelle };

    StartSeite(
        Art art, KontoBereich &kontoBereich, Uhr &uhr, Router *router, QWidget *parent = nullptr);

private:
    void zeigeProfil();

    KontoBereich &m_konto;
    Uhr &m_uhr;
    Router *m_router;
    QLabel *m_gruss;
    QLabel *m_firma;
};
