#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QUrl>

class MitarbeiterDokumentStore;
class Mitarbeiterkreis;
class Router;
class UrlOeffner;

// The signed-in employee's own personnel file: the documents his employer released to him,
// newest first, each opened with the desktop's program for its download address or, where it
// was not uploaded, for the file on this computer. Any signed-in member may open it; it shows
// nothing but his own released documents.
class MeineAkteSeite final : public SeitenRahmen
{
public:
    // `oeffner` hands addresses and files to the desktop; without one nothing opens.
    MeineAkteSeite(MitarbeiterDokumentStore &store,
                   Mitarbeiterkreis &kreis,
                   UrlOeffner *oeffner,
                   Router *router,
                   QWidget *parent = nullptr);

private:
    void neuZeichnen();
    void oeffnen(const struct MitarbeiterDokument &d);
    void zeigeGeoeffnet(const QUrl &adresse);

    MitarbeiterDokumentStore &m_store;
    UrlOeffner *m_oeffner;
    QWidget *m_koerper = nullptr;
};
