#pragma once

#include "oberflaeche/seiten/personal/PersonalSatzSeite.h"

#include <QHash>

class DateiWahl;
class MitarbeiterDokumentStore;
class Router;
class Uhr;

// One employee's personnel file for HR: how complete it is, his documents grouped by type
// (payslips and sick notes also by year), and the upload, release and removal of documents.
// Without HR's approval right the page is locked.
class MitarbeiterDokumenteSeite final : public PersonalSatzSeite
{
public:
    // `dateiWahl` asks for the file to upload; without one no file can be chosen.
    MitarbeiterDokumenteSeite(MitarbeiterDokumentStore &store,
                              Uhr &uhr,
                              DateiWahl *dateiWahl,
                              int slotNr,
                              Router *router,
                              QWidget *parent = nullptr);

private:
    bool zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper) override;
    void neu() override;
    void loeschenBestaetigen(const QString &id);
    // Opens or closes a fold-out as the user left it before the page was drawn again.
    void merke(class KlappKarte *karte, const QString &schluessel, bool anfangs);

    MitarbeiterDokumentStore &m_store;
    Uhr &m_uhr;
    DateiWahl *m_dateiWahl;
    int m_slotNr;
    // the fold-outs' states by group, year or document: a release redraws the page
    QHash<QString, bool> m_offen;
};
