#pragma once

#include <QWidget>

class AppKontext;
class FehlerBox;
class FormularTextfeld;
class QPushButton;
class QVBoxLayout;
class Router;

// The page at "/passwort-festlegen": a member replaces the initial password of his invitation,
// or signs out.
class PasswortFestlegenSeite final : public QWidget
{
public:
    PasswortFestlegenSeite(AppKontext &kontext, Router *router, QWidget *parent = nullptr);

    // The identity service's code of a refused password change as the page's error text.
    [[nodiscard]] static QString fehlerText(const QString &code, const QString &meldung);

private:
    void baueKopf(QVBoxLayout *spalte, QWidget *eltern);
    void baueFelder(QVBoxLayout *spalte, QWidget *eltern);
    void speichern();
    void abmelden();
    void setzeSpeichernd(bool an);

    AppKontext &m_kontext;
    Router *m_router;
    FormularTextfeld *m_neu;
    FormularTextfeld *m_wiederholung;
    FehlerBox *m_fehler;
    QPushButton *m_festlegen;
    QPushButton *m_abmelden;
};
