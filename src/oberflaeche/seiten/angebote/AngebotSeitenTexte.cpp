#include "models/belege/AngebotModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/angebote/AngebotDetailSeite.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"

#include <QString>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace angebotsdetail {

std::pair<int, int> ohnePreis(const AngebotModel &a)
{
    int ohne = 0;
    int alle = 0;
    for (const AngebotPosition &p : a.positionen) {
        if (!p.traegtBetrag() || p.istLeerSkelett())
            continue;
        ++alle;
        if (p.gesamtSummeInCent() == 0)
            ++ohne;
    }
    return {ohne, alle};
}

} // namespace angebotsdetail

void meldePdfAblage(const QWidget *seite, const PdfAblage &ablage)
{
    if (ablage.pfad.isEmpty())
        Hinweisleiste::zeigeIn(
            seite, u"Fehler: PDF konnte nicht gespeichert werden."_s, Hinweisleiste::Art::fehler);
    else
        // where the file went, also when a viewer opened it: the user looks for it again later
        Hinweisleiste::zeigeIn(seite, pdfAblageText(ablage), Hinweisleiste::Art::info);
}

QString pdfAblageText(const PdfAblage &ablage)
{
    return ablage.geoeffnet
        ? u"PDF gespeichert und geöffnet: "_s + ablage.pfad
        : u"PDF gespeichert: "_s + ablage.pfad + u" (kein Programm zum Anzeigen gefunden)"_s;
}
