#include "provider/lieferanten/LieferantenDatenbank.h"

#include "models/lieferanten/LieferantModel.h"
#include "provider/bereich/BereichsSpalten.h"
#include "provider/kunden/PartnerSpalten.h"

using namespace Qt::StringLiterals;

namespace lieferantendb::detail {

const QString textLeer = u"TEXT NOT NULL DEFAULT ''"_s;

// The declarations files were made with where the schema would say otherwise.
const bereich::SpaltenWahl &lieferantenWahl()
{
    static const bereich::SpaltenWahl w = [] {
        bereich::SpaltenWahl w;
        for (const QString &name : {u"name"_s, u"erstelltAm"_s, u"geaendertAm"_s})
            w.definitionen.insert(name, u"TEXT NOT NULL"_s);
        w.definitionen.insert(u"mindestbestellwert"_s, u"REAL NOT NULL DEFAULT 0"_s);
        w.definitionen.insert(u"frachtfreiAbWert"_s, u"REAL NOT NULL DEFAULT 0"_s);
        w.definitionen.insert(u"skontoProzent"_s, u"REAL NOT NULL DEFAULT 0"_s);
        w.definitionen.insert(u"bpRollen"_s, u"TEXT NOT NULL DEFAULT '[\"lieferant\"]'"_s);
        return w;
    }();
    return w;
}

const QList<Spalte> &lieferantenSpalten()
{
    static const QList<Spalte> s = bereich::spaltenVon<LieferantModel>(lieferantenWahl());
    return s;
}

QString deklaration(const QString &name)
{
    for (const Spalte &s : lieferantenSpalten())
        if (s.name == name)
            return s.definition;
    return textLeer;
}

void fuegeFehlendeHinzu(Datenbank &db, const QString &tabelle, const QList<Spalte> &spalten)
{
    const QStringList vorhanden = db.spalten(tabelle);
    for (const Spalte &s : spalten)
        if (!vorhanden.contains(s.name))
            db.ausfuehren(u"ALTER TABLE "_s + tabelle + u" ADD COLUMN "_s + s.name + u' '
                          + s.definition);
}

void fuegeLieferantenSpaltenHinzu(Datenbank &db, const QStringList &namen)
{
    QList<Spalte> spalten;
    for (const QString &n : namen)
        spalten.append({n, deklaration(n)});
    fuegeFehlendeHinzu(db, u"lieferanten"_s, spalten);
}

// Whether the cloud holds a journal row: a row written offline, or one the cloud refused, goes
// again with the next sync. Rows of earlier files have no mark and go once more: the cloud
// merges a row it holds already into itself.
void legeVersandMarkenAn(Datenbank &db)
{
    for (const partnerspalten::KindTabelle *k :
         {&kindTabellen().aktivitaeten, &kindTabellen().aenderungen})
        fuegeFehlendeHinzu(
            db, k->tabelle.tabelle, {{u"hochgeladen"_s, u"INTEGER NOT NULL DEFAULT 0"_s}});
}

QMap<int, std::function<void(Datenbank &)>> schritte()
{
    const auto spalten = [](QStringList namen) {
        return [namen](Datenbank &db) { fuegeLieferantenSpaltenHinzu(db, namen); };
    };
    QMap<int, std::function<void(Datenbank &)>> s;
    s.insert(2, [](Datenbank &db) {
        fuegeLieferantenSpaltenHinzu(
            db,
            QStringList {u"branche"_s,
                         u"umsatzsteuerId"_s,
                         u"steuernummer"_s,
                         u"zahlungszielTageEinkauf"_s,
                         u"lieferzeitTageStandard"_s,
                         u"mindestbestellwert"_s,
                         u"frachtfreiAbWert"_s,
                         u"zahlungsbedingungEinkauf"_s,
                         u"lieferantSeit"_s,
                         u"bewertung"_s,
                         u"tags"_s,
                         u"naechsterKontakt"_s,
                         u"archiviert"_s,
                         u"archivierungsgrund"_s,
                         u"adresseFreitext"_s}
                + partnerspalten::stammUndBank() + partnerspalten::erpAbgleich()
                + QStringList {u"bestellsperre"_s, u"zahlungssperre"_s, u"wareneingangssperre"_s}
                + partnerspalten::sperreUndHerkunft()
                + QStringList {u"dsgvoHinweisVersendetAm"_s,
                               u"dsgvoHinweisAnEmail"_s,
                               u"istGrosshandel"_s,
                               u"grosshandelZugangId"_s,
                               u"ansprechpartner"_s,
                               u"versandAdressen"_s,
                               u"besprechungsNotizen"_s,
                               u"eigentuemerId"_s,
                               u"freigegebeneUids"_s,
                               u"vollzugriffUids"_s});
        partnerspalten::legeKindTabellenAn(db, kindTabellen());
    });
    s.insert(3, spalten({u"kontaktEmail"_s, u"kontaktTelefon"_s, u"uglDialekt"_s}));
    s.insert(4, spalten({u"datevKreditorenkonto"_s, u"skontoProzent"_s, u"skontoFristTage"_s}));
    s.insert(5, spalten({u"zahlungsart"_s}));
    s.insert(6, spalten({u"hrAbteilung"_s}));
    s.insert(7,
             spalten({u"erbringtBauleistungen"_s,
                      u"freistellungsBescheinigungNr"_s,
                      u"freistellungsBescheinigungBis"_s}));
    s.insert(8, spalten({u"glnNummer"_s, u"ilnNummer"_s}));
    // The article table of earlier builds lives in this file too; a file without it has none.
    s.insert(9, [](Datenbank &db) {
        if (!db.spalten(u"artikel"_s).isEmpty())
            fuegeFehlendeHinzu(db, u"artikel"_s, {{u"eigentuemerId"_s, textLeer}});
    });
    // No earlier step added the company key, yet every load and sync reads it: files of
    // versions 1 to 9 got it only when they were made new.
    s.insert(10, spalten({u"lizenzSchluessel"_s}));
    s.insert(11, legeVersandMarkenAn);
    return s;
}

} // namespace lieferantendb::detail

namespace lieferantendb {

using namespace detail;

const BereichsTabelle &lieferantenTabelle()
{
    static const BereichsTabelle t {u"lieferanten"_s, lieferantenSpalten(), u"name ASC"_s, {}};
    return t;
}

const partnerspalten::KindTabellen &kindTabellen()
{
    static const partnerspalten::KindTabellen t =
        partnerspalten::kindTabellen(u"lieferantId"_s,
                                     u"TEXT NOT NULL"_s,
                                     {u"lieferant_aktivitaeten"_s, u"idx_la_lieferant"_s},
                                     {u"lieferant_aenderungen"_s, u"idx_lae_lieferant"_s});
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s = bereich::dateiSchema(
            lieferantenTabelle(), lieferantenWahl(), version, schritte(), false);
        s.anlegen = [neu = s.anlegen](Datenbank &db) {
            neu(db);
            partnerspalten::legeKindTabellenAn(db, kindTabellen());
            legeVersandMarkenAn(db);
        };
        return s;
    }();
    return s;
}

} // namespace lieferantendb
