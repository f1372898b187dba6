#include "provider/rechnungen/RechnungenDatenbank.h"

using namespace Qt::StringLiterals;

namespace {

QList<Spalte> rechnungSpalten()
{
    const QString text = u"TEXT NOT NULL DEFAULT ''"_s;
    const QString zahl = u"INTEGER NOT NULL DEFAULT 0"_s;
    const QString liste = u"TEXT NOT NULL DEFAULT '[]'"_s;
    QList<Spalte> s {{u"id"_s, u"TEXT PRIMARY KEY"_s}};
    for (const char *name : {"nummer",
                             "belegArt",
                             "originalRechnungId",
                             "originalRechnungsnummer",
                             "stornoGrund",
                             "projektId",
                             "auftragId",
                             "referenzAuftragsnummer",
                             "kundenname",
                             "kundenAdresse",
                             "kundenAnsprechpartner",
                             "kundenEmail",
                             "kundenTelefon"})
        s << Spalte {QString::fromLatin1(name), text};
    s << Spalte {u"kundenDebitorenkonto"_s, zahl};
    for (const char *name : {"kundenLeitwegId", "bearbeiterName", "bearbeiterFirma"})
        s << Spalte {QString::fromLatin1(name), text};
    s << Spalte {u"erstelltAm"_s, u"TEXT NOT NULL"_s}
      << Spalte {u"geaendertAm"_s, u"TEXT NOT NULL"_s};
    for (const char *name :
         {"versendetAm", "faelligAm", "bezahltAm", "leistungsdatumVon", "leistungsdatumBis"})
        s << Spalte {QString::fromLatin1(name), u"TEXT"_s};
    s << Spalte {u"status"_s, u"TEXT NOT NULL DEFAULT 'entwurf'"_s}
      << Spalte {u"positionen"_s, liste}
      << Spalte {u"mehrwertsteuerProzent"_s, u"REAL NOT NULL DEFAULT 19"_s};
    for (const char *name : {"kleinunternehmer",
                             "reverseCharge",
                             "kleinbetragsrechnung",
                             "bauleistungPrivat",
                             "istBauleistung",
                             "istIgLieferung",
                             "istAusfuhrLieferung",
                             "bezahlterBetragInCent"})
        s << Spalte {QString::fromLatin1(name), zahl};
    s << Spalte {u"zahlungen"_s, liste} << Spalte {u"skontoProzent"_s, u"REAL NOT NULL DEFAULT 0"_s}
      << Spalte {u"skontoTage"_s, zahl} << Spalte {u"mahnSperre"_s, zahl}
      << Spalte {u"mahnSperreGrund"_s, text} << Spalte {u"mahnstufe"_s, zahl}
      << Spalte {u"letzteMahnungAm"_s, u"TEXT"_s} << Spalte {u"mahnungen"_s, liste};
    for (const char *name : {"einleitungsText", "schlussText", "interneNotiz"})
        s << Spalte {QString::fromLatin1(name), text};
    s << Spalte {u"kopfNotizen"_s, liste} << Spalte {u"wartungsvertragId"_s, text}
      << Spalte {u"wartungsPeriode"_s, u"TEXT"_s} << Spalte {u"eigentuemerId"_s, text}
      << Spalte {u"lizenzSchluessel"_s, text} << Spalte {u"freigegebeneUids"_s, liste}
      << Spalte {u"vollzugriffUids"_s, liste};
    return s;
}

} // namespace

namespace rechnungendb {

const BereichsTabelle &rechnungsTabelle()
{
    // Numbers come from the company's counter, so a unique index may guard them.
    static const BereichsTabelle t {
        u"rechnungen"_s, rechnungSpalten(), u"erstelltAm DESC"_s, u"nummer"_s};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = version;
        s.anlegen = [](Datenbank &db) {
            db.ausfuehren(bereich::anlegeSql(rechnungsTabelle()));
            db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_rechnungen_wartung "
                          "ON rechnungen(wartungsvertragId, wartungsPeriode)"_s);
            bereich::legeEindeutigenIndexAn(db, rechnungsTabelle());
        };
        s.grabsteinArten = {u"rechnungen"_s};
        return s;
    }();
    return s;
}

} // namespace rechnungendb
