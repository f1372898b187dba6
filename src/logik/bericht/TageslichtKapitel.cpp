#include "logik/bericht/TageslichtKapitel.h"

#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/ProjektGang.h"
#include "logik/planung/TageslichtEngine.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

bool raumHatTageslichtFenster(const RaumModel &r)
{
    return std::ranges::any_of(
        r.oeffnungen, [](const WandOeffnung &o) { return o.typ == WandOeffnungsTyp::fenster; });
}

BerichtZelle tageslichtKlassenZelle(TageslichtKlasse k)
{
    const QString text = tageslicht::anzeige(k);
    return k == TageslichtKlasse::unzureichend ? BerichtZelle(text, schlechtRot)
                                               : BerichtZelle(text, gutGruen);
}

} // namespace

std::optional<Kapitel> tageslichtKapitel(const ProjektModel &projekt)
{
    QList<QList<BerichtZelle>> zeilen;
    fuerJedenRaum(projekt, [&](const GebaeudeModel &b, const EtageModel &e, const RaumModel &r) {
        if (!raumHatTageslichtFenster(r))
            return;
        const double quotient = TageslichtEngine::tageslichtquotientBerechnen(r);
        zeilen.append({r.bezeichnung,
                       etagenTitel(b, e),
                       zahlText(TageslichtEngine::fensterFlaecheBerechnen(r), 2) + u" m²"_s,
                       zahlText(TageslichtEngine::fensterFlaechenanteilBerechnen(r), 1) + u" %"_s,
                       zahlText(quotient, 1) + u" %"_s,
                       tageslichtKlassenZelle(TageslichtEngine::klasse(quotient))});
    });
    if (zeilen.isEmpty())
        return std::nullopt;
    Kapitel k;
    k.titel = u"Tageslicht"_s;
    k.fussTitel = k.titel;
    k.inhalt.append(kapitelKopf(k.titel));
    k.inhalt.append(
        fliesstext(u"Tageslichtquotient nach dem Flächenverfahren unter bedecktem Himmel "
                   u"(10 000 lx); wirksame Fensterfläche mit Lichttransmission und "
                   u"Verschattung, Einstufung nach DIN EN 17037."_s));
    k.inhalt.append(pdf::abstand(6));
    k.inhalt.append(tabelle({{u"Raum"_s, {}, pdf::Ausrichtung::links},
                             {u"Etage"_s, 100, pdf::Ausrichtung::links},
                             {u"Fensterfläche"_s, 70, pdf::Ausrichtung::rechts},
                             {u"Anteil"_s, 45, pdf::Ausrichtung::rechts},
                             {u"Quotient D"_s, 60, pdf::Ausrichtung::rechts},
                             {u"Einstufung"_s, 85, pdf::Ausrichtung::links}},
                            zeilen));
    return k;
}

} // namespace bericht
