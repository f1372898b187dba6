#pragma once

#include <QString>

#include <functional>

class DateiWahl;
class Dokumente;
class FirmaBereich;
class StundensatzStore;
class Uhr;
class UrlOeffner;

// What the company administration pages use.
struct FirmenSeitenDienste
{
    FirmaBereich &firma;
    Dokumente &dokumente;
    DateiWahl &dateiWahl;
    UrlOeffner &urlOeffner;
    Uhr &uhr;
    // the signed-in address; empty when nobody is signed in
    std::function<QString()> nutzerEmail;
    // the company's hourly rates; without them no rate is offered or shown
    StundensatzStore *stundensaetze = nullptr;
};
