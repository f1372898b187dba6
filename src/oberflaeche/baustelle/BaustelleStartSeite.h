#pragma once

#include "models/arbeitszeit/EinsatzTermin.h"
#include "oberflaeche/baustelle/BaustellenDienste.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QList>
#include <QString>

class AnmeldeZustand;
class AuthNotifier;
class EinsatzTermineStore;
class KontoBereich;
class Mitarbeiterkreis;
class NutzerprofilNotifier;
class QPushButton;
class QShowEvent;
class QVBoxLayout;
class Router;
class StundensatzStore;

// "/baustelle", the fitter's workplace on the construction site: who works, today's and this
// week's hours, his appointments, the project time clock, his projects and the site material
// he used; with the upload state and sign-out in the bar, and his attendance clock and the
// legal pages below.
class BaustelleStartSeite final : public SeitenRahmen
{
public:
    // A place the page leads to.
    struct Ziel
    {
        QString titel;
        QString untertitel;
        QString symbolName;
        QString ort;
    };

    struct Dienste
    {
        KontoBereich &konto;
        EinsatzTermineStore &termine;
        Mitarbeiterkreis &kreis;
        StundensatzStore &stundensaetze;
        BaustellenDienste baustelle;
    };

    BaustelleStartSeite(Dienste dienste, Router *router, QWidget *parent = nullptr);

    // The fitter's own attendance clock and working-time account.
    [[nodiscard]] static QList<Ziel> zeiterfassung();
    // The legal pages, in the order shown.
    [[nodiscard]] static QList<Ziel> weitere();

    // The appointments of the card: those of the fitter's member number in this week (Monday
    // 00:00 to the next Monday 00:00, local), and of them today's.
    struct MeineTermine
    {
        QList<EinsatzTermin> woche;
        QList<EinsatzTermin> heute;
    };

protected:
    void showEvent(QShowEvent *e) override;

private:
    void zeigeProfil();
    void zeigeKopf();
    void zeigeTermine();
    [[nodiscard]] MeineTermine meineTermine() const;
    QWidget *baueZiele(const QString &titel, const QList<Ziel> &ziele);
    QWidget *baueProjekte();
    void abmelden();

    Dienste m_d;
    AuthNotifier &m_auth;
    NutzerprofilNotifier &m_profil;
    AnmeldeZustand &m_anmeldeZustand;
    Router *m_router;
    QPushButton *m_abmelden = nullptr;
    QWidget *m_laden = nullptr;
    QWidget *m_koerper = nullptr;
    QVBoxLayout *m_kopfPlatz = nullptr;
    QWidget *m_kopf = nullptr;
    QVBoxLayout *m_terminePlatz = nullptr;
    QWidget *m_termineKarte = nullptr;
};
