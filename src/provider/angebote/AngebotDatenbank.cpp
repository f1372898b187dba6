#include "provider/angebote/AngebotDatenbank.h"

using namespace Qt::StringLiterals;

namespace {

QList<Spalte> angebotSpalten()
{
    const QString text = u"TEXT NOT NULL DEFAULT ''"_s;
    const QString flag = u"INTEGER NOT NULL DEFAULT 0"_s;
    const QString liste = u"TEXT NOT NULL DEFAULT '[]'"_s;
    QList<Spalte> s {
        {u"id"_s, u"TEXT PRIMARY KEY"_s},
        {u"nummer"_s, text},
        {u"projektId"_s, u"TEXT"_s},
        {u"kundeId"_s, u"TEXT"_s},
    };
    for (const char *t : {"kundenname", "kundenAdresse", "kundenAnsprechpartner", "kundenEmail"})
        s << Spalte {QString::fromLatin1(t), text};
    s << Spalte {u"erstelltAm"_s, u"TEXT NOT NULL"_s}
      << Spalte {u"geaendertAm"_s, u"TEXT NOT NULL"_s} << Spalte {u"versendetAm"_s, u"TEXT"_s}
      << Spalte {u"gueltigBis"_s, u"TEXT"_s}
      << Spalte {u"status"_s, u"TEXT NOT NULL DEFAULT 'entwurf'"_s}
      << Spalte {u"positionen"_s, liste} << Spalte {u"einleitungsText"_s, text}
      << Spalte {u"schlussText"_s, text}
      << Spalte {u"mehrwertsteuerProzent"_s, u"REAL NOT NULL DEFAULT 19"_s}
      << Spalte {u"kleinunternehmer"_s, flag} << Spalte {u"reverseCharge"_s, flag}
      << Spalte {u"kundenBestellnummer"_s, text} << Spalte {u"kundenBestelldatum"_s, u"TEXT"_s};
    for (const char *t : {"kommission", "unsereReferenz", "verkaeuferIntern", "auftragsart"})
        s << Spalte {QString::fromLatin1(t), text};
    s << Spalte {u"wunschtermin"_s, u"TEXT"_s} << Spalte {u"liefertermin"_s, u"TEXT"_s}
      << Spalte {u"zahlungszielTage"_s, u"INTEGER NOT NULL DEFAULT 14"_s}
      << Spalte {u"skontoProzent"_s, u"REAL NOT NULL DEFAULT 0"_s} << Spalte {u"skontoTage"_s, flag}
      << Spalte {u"versandArt"_s, text} << Spalte {u"incoterms"_s, text}
      << Spalte {u"rechnungsempfaengerAbweichend"_s, flag};
    for (const char *t : {"rechnungsempfaengerName",
                          "rechnungsempfaengerAdresse",
                          "rechnungsempfaengerAnsprechpartner",
                          "rechnungsempfaengerEmail"})
        s << Spalte {QString::fromLatin1(t), text};
    s << Spalte {u"leistungsempfaengerAbweichend"_s, flag}
      << Spalte {u"leistungsempfaengerName"_s, text}
      << Spalte {u"leistungsempfaengerAdresse"_s, text}
      << Spalte {u"lieferadresseAbweichend"_s, flag};
    for (const char *t : {"lieferadresseName",
                          "lieferadresseAdresse",
                          "lieferadresseAnsprechpartner",
                          "lieferadresseHinweis",
                          "interneNotiz"})
        s << Spalte {QString::fromLatin1(t), text};
    s << Spalte {u"kopfNotizen"_s, liste} << Spalte {u"sapAngebotsnummer"_s, text}
      << Spalte {u"eigentuemerId"_s, text} << Spalte {u"freigegebeneUids"_s, liste}
      << Spalte {u"vollzugriffUids"_s, liste} << Spalte {u"lizenzSchluessel"_s, text};
    return s;
}

} // namespace

namespace angebotdb {

const BereichsTabelle &angebotsTabelle()
{
    // Numbers come from the company's counter, so a unique index may guard them.
    static const BereichsTabelle t {
        u"angebote"_s, angebotSpalten(), u"erstelltAm DESC"_s, u"nummer"_s};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = version;
        s.anlegen = [](Datenbank &db) {
            db.ausfuehren(bereich::anlegeSql(angebotsTabelle()));
            db.ausfuehren(
                u"CREATE INDEX IF NOT EXISTS idx_angebote_projekt ON angebote(projektId)"_s);
            db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_angebote_kunde ON angebote(kundeId)"_s);
            db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_angebote_status ON angebote(status)"_s);
            bereich::legeEindeutigenIndexAn(db, angebotsTabelle());
        };
        s.grabsteinArten = {u"angebote"_s};
        return s;
    }();
    return s;
}

} // namespace angebotdb
