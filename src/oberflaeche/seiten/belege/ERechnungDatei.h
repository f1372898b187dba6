#pragma once

#include "logik/erechnung/RechnungsXmlLeser.h"

#include <QString>

#include <functional>

class QWidget;

// The e-invoice in a file chosen for a supplier's document: an XML file, or one embedded in a
// PDF (ZUGFeRD, Factur-X). An ordinary PDF or another file holds none.
namespace erechnungdatei {

// Reads `pfad` and hands a readable e-invoice with the name of its source ("ZUGFeRD-PDF", or
// `xmlQuelle` for an XML file) to `uebernimm`. An XML file that cannot be opened is named as
// `xmlDatei` ("XML-Datei konnte nicht gelesen werden: …") and one that is no e-invoice as
// "Keine gültige <Quelle>: …" in a notice on `seite`. True when `uebernimm` was called.
bool lies(
    QWidget *seite,
    const QString &pfad,
    const QString &xmlQuelle,
    const QString &xmlDatei,
    const std::function<void(const erechnung::ImportErgebnis &, const QString &quelle)> &uebernimm);

} // namespace erechnungdatei
