#include "logik/bericht/BerichtBausteine.h"

#include "kern/Zahl.h"
#include "logik/bericht/BerichtText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

constexpr qreal kopfLinienPt = 0.5;

pdf::TextStil stil(qreal groessePt, bool fett = false, const QColor &farbe = QColor(0, 0, 0))
{
    pdf::TextStil s;
    s.groessePt = groessePt;
    s.fett = fett;
    s.farbe = farbe;
    return s;
}

pdf::Breite breiteVon(const BerichtSpalte &s)
{
    return s.breitePt ? pdf::Breite::festPt(*s.breitePt) : pdf::Breite::anteilig();
}

} // namespace

pdf::Block kapitelKopf(const QString &titel)
{
    return pdf::Spalte {
        {pdf::text(bereinigt(titel), stil(kapitelPt, true, kopfPetrol)), pdf::abstand(8)}};
}

pdf::Block abschnittKopf(const QString &titel)
{
    return pdf::Spalte {{pdf::abstand(6),
                         pdf::text(bereinigt(titel), stil(abschnittPt, true, kopfPetrol)),
                         pdf::abstand(4)}};
}

pdf::Block fliesstext(const QString &text)
{
    return pdf::text(bereinigt(text), stil(textPt));
}

pdf::Block hinweis(const QString &text)
{
    return pdf::text(bereinigt(text), stil(tabellenPt, false, hinweisGrau));
}

pdf::Block fehlendeDaten(const QString &text)
{
    pdf::Box box;
    box.inhalt = {fliesstext(text)};
    box.innenPt = QMarginsF(10, 10, 10, 10);
    box.fuellung = QColor(0xF5, 0xF7, 0xFA);
    box.rahmen = pdf::Rahmen::ringsum(kopfLinienPt, schlechtRot);
    return box;
}

pdf::Block tabelle(const QList<BerichtSpalte> &spalten, const QList<QList<BerichtZelle>> &zeilen)
{
    pdf::Tabelle t;
    pdf::TabellenZeile kopf;
    kopf.fuellung = tabellenKopfOrange;
    for (const BerichtSpalte &s : spalten) {
        t.spalten.append(pdf::TabellenSpalte {breiteVon(s), s.ausrichtung});
        kopf.zellen.append({pdf::text(bereinigt(s.titel), stil(tabellenPt, true, Qt::white))});
    }
    t.kopf = kopf;
    t.zeilenLinie = pdf::Kante {0.25, QColor(0xCF, 0xD8, 0xDC)};
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        pdf::TabellenZeile z;
        if (i % 2 == 1)
            z.fuellung = zebraGrau;
        for (qsizetype spalte = 0; spalte < spalten.size(); ++spalte) {
            const BerichtZelle zelle =
                spalte < zeilen[i].size() ? zeilen[i][spalte] : BerichtZelle(QString());
            z.zellen.append({pdf::text(
                bereinigt(zelle.text),
                stil(tabellenPt, zelle.farbe.has_value(), zelle.farbe.value_or(Qt::black)))});
        }
        t.zeilen.append(z);
    }
    return t;
}

pdf::Block fusszeile(const QString &datum, const QString &kapitel, int seite, int seiten)
{
    const pdf::TextStil s = stil(fussPt, false, hinweisGrau);
    pdf::Zeile zeile;
    zeile.zellen = {
        pdf::Zelle {pdf::Breite::anteilig(), {pdf::text(datum, s)}},
        pdf::Zelle {pdf::Breite::anteilig(),
                    {pdf::text(bereinigt(kapitel), s, pdf::Ausrichtung::mitte)}},
        pdf::Zelle {
            pdf::Breite::anteilig(),
            {pdf::text(u"Seite %1 / %2"_s.arg(seite).arg(seiten), s, pdf::Ausrichtung::rechts)}}};
    pdf::Box box;
    box.inhalt = {zeile};
    box.innenPt = QMarginsF(0, 2, 0, 0);
    box.rahmen.oben = pdf::Kante {kopfLinienPt, hinweisGrau};
    return box;
}

QString zahlText(std::optional<double> wert, int stellen)
{
    if (!wert || !std::isfinite(*wert))
        return u"–"_s;
    return zahl::fest(*wert, stellen, u',');
}

} // namespace bericht
