#pragma once

#include <QDialog>
#include <QWidget>

class KontoLoeschung;
class QVBoxLayout;
class Router;
struct EinstellungenDienste;

// "Mein Konto": sign-in state, setting up or changing the password, signing out and deleting
// the account, each after its confirmation.
class KontoSektion final : public QWidget
{
public:
    KontoSektion(const EinstellungenDienste &dienste, Router *router, QWidget *parent = nullptr);

private:
    void zeige();
    void passwortDialog(bool aendern);
    void abmelden();
    void loeschen();
    void nachPasswort();

    const EinstellungenDienste &m_dienste;
    Router *m_router;
    KontoLoeschung *m_loeschung;
    QVBoxLayout *m_spalte;
};

// "Konto endgültig löschen?": confirmed only while "LÖSCHEN" is typed.
class KontoLoeschenWarnung final : public QDialog
{
public:
    KontoLoeschenWarnung(const QString &email, QWidget *parent = nullptr);
};
