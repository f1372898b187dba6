#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Audiorekorder;
class DateiWahl;
class FirmenDokumentStore;
class Geheimnisspeicher;
class Routenplaner;
class Funktionen;
class KontoBereich;
class StundensatzStore;
class SyncRegister;
class Uhr;
class UrlOeffner;

// What the settings page and its sections use.
struct EinstellungenDienste
{
    KontoBereich &konto;
    Funktionen &funktionen;
    SyncRegister &syncs;
    FirmenDokumentStore &firmenDokument;
    Uhr &uhr;
    UrlOeffner &urlOeffner;
    DateiWahl &dateiWahl;
    std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder;
    // the user's documents folder
    QString dokumentenOrdner;
    // the installation's administrator addresses, lower case
    QStringList adminAdressen;
    // the company's hourly rates; without them the section is not shown
    StundensatzStore *stundensaetze = nullptr;
    // the user's secrets; without them there is no field for the text service's key
    Geheimnisspeicher *geheimnisse = nullptr;
    // hands a stored (or removed: empty) key of the text service to the running service
    std::function<void(const QString &)> kiSchluesselGesetzt = {};
    // the routing service the invoices' travel line uses; without one it is estimated
    Routenplaner *routen = nullptr;
};
