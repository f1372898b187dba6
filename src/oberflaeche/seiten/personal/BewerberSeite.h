#pragma once

#include "oberflaeche/seiten/personal/PersonalSatzSeite.h"
#include "provider/arbeitszeit/BewerberStore.h"

#include <QSet>
#include <QString>

class DateiWahl;
class QVBoxLayout;
class QTabWidget;
class Router;
class Uhr;
class UrlOeffner;
struct Bewerber;

// HR's recruiting pipeline: the company's applicants in three tabs by stage, each a card that
// opens to the contact, the cover letter and CV (attached through the file dialog, opened from
// an owner-only copy), the status, the next appointment and removal; a dialog records a new
// applicant. Locked for who may not approve time records.
class BewerberSeite final : public PersonalSatzSeite
{
public:
    // `oeffner` starts mail and phone for the contact buttons and opens the attached files;
    // without one there are no such buttons. Without `dateiWahl` nothing can be attached.
    BewerberSeite(BewerberStore &store,
                  UrlOeffner *oeffner,
                  DateiWahl *dateiWahl,
                  Uhr &uhr,
                  Router *router,
                  QWidget *parent = nullptr);

private:
    bool zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper) override;
    void neu() override;
    [[nodiscard]] QWidget *liste(const QList<Bewerber> &bewerber);
    [[nodiscard]] QWidget *karte(const Bewerber &b, QWidget *eltern);
    [[nodiscard]] QWidget *details(const Bewerber &b, QWidget *eltern);
    void
    anhangZeile(const Bewerber &b, BewerberStore::Anhang art, QVBoxLayout *spalte, QWidget *eltern);
    void anhangWaehlen(const QString &id, BewerberStore::Anhang art);
    void anhangOeffnen(const Bewerber &b, BewerberStore::Anhang art);
    void terminWaehlen(const Bewerber &b);
    // runs a step of the store; a refusal is shown as a notice
    template <typename F> void schritt(F f);

    BewerberStore &m_store;
    UrlOeffner *m_oeffner;
    DateiWahl *m_dateiWahl;
    Uhr &m_uhr;
    int m_reiter = 0;
    QSet<QString> m_offen;
};
