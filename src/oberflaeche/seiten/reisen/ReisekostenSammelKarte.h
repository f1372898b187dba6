#pragma once

#include "models/firma/MitgliedsEintrag.h"
#include "models/reisen/Geschaeftsreise.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class DateiWahl;
class Mitarbeiterkreis;
class QVBoxLayout;
class ReiseStore;
class Uhr;
struct NutzerprofilModel;

// The trips released for accounting, company-wide and whatever their month, with one button
// that books them all. Trips starting in another month than the one being settled are marked
// as late; approved trips not yet released are counted in a hint. The run asks, lets the user
// pick the file, writes one DATEV batch of all released trips and then settles them; a file
// that could not be written settles nothing. Bookkeeping and the HR evaluation both host it.
class ReisekostenSammelKarte final : public QWidget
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

    // `monat` as "yyyy-MM": the month being settled.
    ReisekostenSammelKarte(Dienste dienste, const QString &monat, QWidget *parent = nullptr);

    void setzeMonat(const QString &monat);
    // "2025-03"
    [[nodiscard]] static QString monatsKey(const QDateTime &d);

private:
    void neuZeichnen();
    // `mitglieder` the company's active members, whose names the rows show; `eigeneUid` and
    // `eigenerName` name the signed-in user's own trips.
    void zeige(const QList<Geschaeftsreise> &alleReisen,
               const QList<MitgliedsEintrag> &mitglieder,
               const QString &eigeneUid,
               const QString &eigenerName);
    void exportiere(const QList<Geschaeftsreise> &reisen);
    void schreibe(const QList<Geschaeftsreise> &reisen, const QString &pfad);

    Dienste m_d;
    QString m_monat;
    QVBoxLayout *m_spalte;
    QWidget *m_inhalt = nullptr;
};
