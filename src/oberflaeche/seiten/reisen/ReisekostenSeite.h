#pragma once

#include "models/firma/MitgliedsEintrag.h"
#include "models/reisen/Geschaeftsreise.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class DateiWahl;
class Mitarbeiterkreis;
class QVBoxLayout;
class ReiseStore;
class Router;
class Uhr;
struct NutzerprofilModel;

// The trips released for accounting, company-wide and whatever their month, with one button
// that books them all. Trips starting in another month than the one being settled are marked
// as late; approved trips not yet released are counted in a hint.
class ReisekostenSammelKarte final : public QWidget
{
public:
    using Export = std::function<void(const QList<Geschaeftsreise> &)>;
    explicit ReisekostenSammelKarte(Export exportieren, QWidget *parent = nullptr);

    // `monat` as "yyyy-MM"; `mitglieder` the company's active members, whose names the rows
    // show; `eigeneUid` and `eigenerName` name the signed-in user's own trips.
    void zeige(const QString &monat,
               const QList<Geschaeftsreise> &alleReisen,
               const QList<MitgliedsEintrag> &mitglieder,
               const QString &eigeneUid,
               const QString &eigenerName);

private:
    Export m_exportieren;
    QVBoxLayout *m_spalte;
    QWidget *m_inhalt = nullptr;
};

// "/buchhaltung/reisekosten": the collective card for the current month and the workflow.
// The run asks, lets the user pick the file, writes one DATEV batch of all released trips and
// then settles them; a file that could not be written settles nothing.
class BuchhaltungReisekostenSeite final : public SeitenRahmen
{
public:
    struct Dienste
    {
        ReiseStore &reisen;
        Mitarbeiterkreis &kreis;
        Uhr &uhr;
        DateiWahl *dateiWahl = nullptr;
        std::function<const NutzerprofilModel *()> profil;
    };

    BuchhaltungReisekostenSeite(Dienste dienste, Router *router, QWidget *parent = nullptr);

private:
    void neuZeichnen();
    void exportiere(const QList<Geschaeftsreise> &reisen);
    void schreibe(const QList<Geschaeftsreise> &reisen, const QString &pfad);

    Dienste m_d;
    ReisekostenSammelKarte *m_karte;
};
