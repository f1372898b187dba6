#pragma once

#include "kern/json/Schema.h"
#include "models/belege/BelegSchemaFelder.h"

#include <QDateTime>
#include <QString>

namespace belegschema {

// What the stored forms of a supplier's documents (his quote, his invoice) share beyond every
// document's: the blocks both store, each with its keys in the order both write them. A kind's
// schema places them among its own keys.
template <typename A> struct EingangsFelder : Felder<A>
{
    // its id, our number from the company's counter and the one the supplier gave it
    void nummern(const char *fremdeNummer, QString A::*feld) const
    {
        this->id();
        this->text("nummer", &A::nummer);
        this->text(fremdeNummer, feld);
    }
    // the purchase order it answers or bills
    void bestellung() const
    {
        this->text("bestellungId", &A::bestellungId);
        this->text("bestellungNummer", &A::bestellungNummer);
    }
    // the document's own date (`datum`) and the day it came in
    void daten(const char *name, QDateTime A::*datum) const
    {
        this->zeit(name, datum);
        this->zeit("eingangsdatum", &A::eingangsdatum);
    }
    // net, tax and gross in cents as entered, and the tax rate
    void summen() const
    {
        this->ganz("nettoSummeInCent", &A::nettoSummeInCent);
        this->ganz("mwstInCent", &A::mwstInCent);
        this->ganz("bruttoSummeInCent", &A::bruttoSummeInCent);
        this->zahl("mehrwertsteuerProzent", &A::mehrwertsteuerProzent, 19.0);
    }
    // the supplier's cash discount: its rate and its days
    void skonto() const
    {
        this->zahl("skontoProzent", &A::skontoProzent, 0.0);
        this->ganz("skontoFristTage", &A::skontoFristTage);
    }
    // the supplier's file and the e-invoice beside it
    void ablage() const
    {
        this->text("pdfPfad", &A::pdfPfad);
        this->text("xmlPfad", &A::xmlPfad);
    }
    // creation and change time; unlike `zeiten`, a copy may lack them (see `restEingang`)
    void stempel() const
    {
        Felder<A>::stempel("erstelltAm", &A::erstelltAm);
        Felder<A>::stempel("geaendertAm", &A::geaendertAm);
    }
    // whom the owner shared it with, to read and to change
    void freigaben() const
    {
        this->liste("freigegebeneUids", &A::freigegebeneUids);
        this->liste("vollzugriffUids", &A::vollzugriffUids);
    }
};

} // namespace belegschema
