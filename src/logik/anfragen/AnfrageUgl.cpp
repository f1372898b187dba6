#include "logik/anfragen/AnfrageUgl.h"

#include "kern/Zahl.h"

#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype auHinweiseGezeigt = 5;
constexpr qint64 auNummernSchritt = 10;

} // namespace

namespace anfrageugl {

QString importTitel(const UglImportErgebnis &e)
{
    return e.preiseUebernommen > 0 ? u"UGL-Import erfolgreich"_s : u"UGL-Import ohne Treffer"_s;
}

QString zusammenfassung(const UglImportErgebnis &e)
{
    QStringList teile {
        u"%1 / %2 Positionen mit EK befüllt"_s.arg(e.preiseUebernommen).arg(e.gesamt)};
    if (e.ohneTreffer > 0)
        teile << u"%1 GH-Positionen ohne Match"_s.arg(e.ohneTreffer);
    if (!e.warnungen.isEmpty())
        teile << zahl::anzahl(e.warnungen.size(), u"Warnung"_s, u"Warnungen"_s);
    return teile.join(u" · "_s);
}

QStringList gezeigteHinweise(const QStringList &hinweise)
{
    QStringList z;
    for (const QString &h : hinweise.first(std::min(hinweise.size(), auHinweiseGezeigt)))
        z << u"• "_s + h;
    if (hinweise.size() > auHinweiseGezeigt)
        z << u"… und "_s + QString::number(hinweise.size() - auHinweiseGezeigt) + u" weitere"_s;
    return z;
}

QString dateiname(const QString &pfad)
{
    const qsizetype schnitt = std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/'));
    return pfad.mid(schnitt + 1);
}

LieferantAngebotEntwurf lieferantAngebot(const AnfrageModel &a,
                                         const std::optional<LieferantModel> &l)
{
    LieferantAngebotEntwurf e;
    e.lieferantId = a.lieferantId;
    e.lieferantenname = a.lieferantenname;
    e.lieferantenAdresse = a.lieferantenAdresse;
    e.lieferantenKundennummer = a.lieferantenKundennummer;
    e.lieferantenAnsprechpartner = a.lieferantenAnsprechpartner;
    e.lieferantenEmail = a.lieferantenEmail;
    e.anfrageId = a.id;
    e.anfrageNummer = a.nummer;
    e.projektId = a.projektId.value_or(QString());
    if (l) {
        e.skontoProzent = l->skontoProzent;
        e.skontoFristTage = l->skontoFristTage;
    }
    qint64 nummer = 0;
    for (const AnfragePosition &p : a.positionen) {
        // A supplier quote has item lines only: a heading, a subtotal, the blank row or a line
        // never asked for would stand in it as an item of 1 × 0 €.
        if (!p.zaehlt())
            continue;
        LieferantAngebotPosition z;
        z.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        z.positionsNummer = nummer += auNummernSchritt;
        z.bezeichnung = p.bezeichnung;
        z.beschreibung = p.beschreibung;
        z.menge = p.menge;
        z.einheit = p.einheit;
        z.appArtikelId = p.appArtikelId;
        z.ean = p.ean;
        z.lieferantenArtikelnummer = p.lieferantenArtikelnummer;
        z.bestellEinheit = p.bestellEinheit;
        z.verpackungsmenge = p.verpackungsmenge;
        z.ekProEinheitInCent = p.ekProEinheitInCent;
        z.quellAnfragePositionId = p.id;
        e.positionen << z;
    }
    return e;
}

} // namespace anfrageugl
