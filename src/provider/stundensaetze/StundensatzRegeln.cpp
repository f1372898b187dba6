#include "provider/stundensaetze/StundensatzRegeln.h"

#include "kern/Geld.h"
#include "kern/Runden.h"
#include "kern/Zahl.h"

using namespace Qt::StringLiterals;

namespace stundensaetze {

QString qualifikationsLabel(Qualifikation q)
{
    QString name = namensTabelle(Qualifikation {}).name(q);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString standardArtikelNummer(Qualifikation q)
{
    return u"STD-"_s + namensTabelle(Qualifikation {}).name(q).left(3).toUpper();
}

qint64 centAusEingabe(const QString &text)
{
    return geld::liesSkaliert(text.trimmed(), 2).value_or(0);
}

QString eingabeText(qint64 cent)
{
    return zahl::anzeige(geld::inEuro(cent), 2);
}

QString ganzeEuro(qint64 cent)
{
    return QString::number(runden::ganz(geld::inEuro(cent))) + u"€"_s;
}

Pruefung
pruefe(const QString &bezeichnung, const QString &artikelNummer, const QString &verkaufspreis)
{
    Pruefung p;
    if (bezeichnung.trimmed().isEmpty())
        p.bezeichnung = u"Pflichtfeld"_s;
    if (artikelNummer.trimmed().isEmpty())
        p.artikelNummer = u"Pflichtfeld"_s;
    if (centAusEingabe(verkaufspreis) <= 0)
        p.verkaufspreis = u"VK > 0"_s;
    return p;
}

} // namespace stundensaetze
