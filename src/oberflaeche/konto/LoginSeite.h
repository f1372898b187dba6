#pragma once

#include <QWidget>

class AppKontext;
class FehlerBox;
class FormularTextfeld;
class QLabel;
class QPushButton;
class QStackedWidget;
class Router;

// The page at "/login": sign-in, registration and the password-reset e-mail.
class LoginSeite final : public QWidget
{
public:
    LoginSeite(AppKontext &kontext, Router *router, QWidget *parent = nullptr);

private:
    QWidget *baueKopf();
    QWidget *baueErsteAnsicht();
    QWidget *baueFormular();
    FormularTextfeld *bauePasswortFeld(QWidget *eltern);
    void verbinde();
    void zeigeZustand();
    void setzeRegistrierung(bool an);
    void absenden();
    void anmeldungAbschliessen();
    void passwortZuruecksetzen();

    AppKontext &m_kontext;
    Router *m_router;
    QStackedWidget *m_ansichten;
    QPushButton *m_mitEmail;
    FehlerBox *m_fehlerErsteAnsicht;
    QLabel *m_ueberschrift;
    FormularTextfeld *m_email;
    FormularTextfeld *m_passwort;
    FehlerBox *m_fehlerFormular;
    QPushButton *m_zurueck;
    QPushButton *m_absenden;
    QLabel *m_frage;
    QPushButton *m_umschalten;
    QPushButton *m_vergessen;
    bool m_registrierung = false;
    bool m_abschliessen = false;
};
