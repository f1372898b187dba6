#include "provider/projektseiten/ProjektStammdaten.h"

namespace {

// One list of the text fields, so that reading, writing and trimming cannot drift apart.
template <typename A, typename B, typename F> void jedesTextfeld(A &a, B &b, F f)
{
    f(a.name, b.name);
    f(a.strasse, b.strasse);
    f(a.plz, b.plz);
    f(a.ort, b.ort);
    f(a.kundennummer, b.kundennummer);
    f(a.kundenname, b.kundenname);
    f(a.kundenAnsprechpartner, b.kundenAnsprechpartner);
    f(a.kundenEmail, b.kundenEmail);
    f(a.kundenTelefon, b.kundenTelefon);
    f(a.bearbeiterName, b.bearbeiterName);
    f(a.bearbeiterFirma, b.bearbeiterFirma);
    f(a.bearbeiterTelefon, b.bearbeiterTelefon);
    f(a.bearbeiterEmail, b.bearbeiterEmail);
    f(a.notizen, b.notizen);
}

} // namespace

namespace projektseiten {

ProjektStammdaten stammdatenAus(const ProjektModel &projekt)
{
    ProjektStammdaten d;
    jedesTextfeld(d, projekt, [](QString &ziel, const QString &quelle) { ziel = quelle; });
    d.breitengrad = projekt.breitengrad;
    d.laengengrad = projekt.laengengrad;
    d.planungsAbschluss = projekt.planungsAbschluss;
    d.angebotsAbgabe = projekt.angebotsAbgabe;
    d.vergabeDatum = projekt.vergabeDatum;
    return d;
}

void uebertrage(const ProjektStammdaten &daten, ProjektModel &projekt)
{
    jedesTextfeld(projekt, daten, [](QString &ziel, const QString &quelle) { ziel = quelle; });
    projekt.breitengrad = daten.breitengrad;
    projekt.laengengrad = daten.laengengrad;
    projekt.planungsAbschluss = daten.planungsAbschluss;
    projekt.angebotsAbgabe = daten.angebotsAbgabe;
    projekt.vergabeDatum = daten.vergabeDatum;
}

ProjektStammdaten getrimmt(ProjektStammdaten daten)
{
    ProjektStammdaten leer;
    jedesTextfeld(daten, leer, [](QString &feld, QString &) { feld = feld.trimmed(); });
    return daten;
}

} // namespace projektseiten
