#pragma once

#include <QString>

class ArtikelAustausch;
class DateiWahl;
class DatanormKatalog;
class EinkaufsQuelle;
class GrosshandelZugaenge;
class HttpPruefer;
class LieferantenArtikelQuelle;
class LieferantenStore;
class RechteStore;
class Uhr;
class UrlOeffner;

// What the supplier pages use; no page gets the whole context.
struct LieferantenSeitenDienste
{
    LieferantenStore &lieferanten;
    RechteStore &rechte;
    Uhr &uhr;
    GrosshandelZugaenge &zugaenge;
    // the incoming invoices the bonus is reckoned from; none: no purchases yet
    const EinkaufsQuelle *einkaeufe = nullptr;
    // DATANORM export and BMEcat import; none: the tab says they are not available
    ArtikelAustausch *austausch = nullptr;
    // where exported files are written
    QString dokumentenOrdner;
    // the DATANORM import of a wholesaler access and the dialog that picks its files; none: the
    // tab says the import is not available
    DatanormKatalog *datanorm = nullptr;
    DateiWahl *dateiWahl = nullptr;
    // the articles bought from a supplier; none: the articles tab shows the empty state
    const LieferantenArtikelQuelle *artikel = nullptr;
    // opens web sites, mail and telephone links; none: they are shown as text
    UrlOeffner *urlOeffner = nullptr;
    // the connection tests of the access dialog; none: they report that no network is there
    HttpPruefer *http = nullptr;
};
