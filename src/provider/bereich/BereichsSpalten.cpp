#include "provider/bereich/BereichsSpalten.h"

#include "kern/json/Json.h"

using namespace Qt::StringLiterals;

namespace bereich {

namespace {

QString sqlText(const QString &text)
{
    QString t = text;
    return u'\'' + t.replace(u'\'', u"''"_s) + u'\'';
}

QString sqlTyp(json::Speicherart art)
{
    switch (art) {
    case json::Speicherart::ganzzahl:
    case json::Speicherart::flag:
        return u"INTEGER"_s;
    case json::Speicherart::real:
        return u"REAL"_s;
    case json::Speicherart::text:
    case json::Speicherart::struktur:
        break;
    }
    return u"TEXT"_s;
}

QString sqlStandard(const json::Json &wert)
{
    if (wert.is_string())
        return sqlText(json::text(wert.get<std::string>()));
    if (wert.is_boolean())
        return wert.get<bool>() ? u"1"_s : u"0"_s;
    // Numbers as JSON writes them: the shortest text that reads back as the same value.
    if (wert.is_number())
        return QString::fromUtf8(json::schreibe(wert));
    return sqlText(QString::fromUtf8(json::schreibe(wert)));
}

} // namespace

QString definition(const json::FeldBeschreibung &feld)
{
    if (feld.schluessel == "id")
        return u"TEXT PRIMARY KEY"_s;
    const QString typ = sqlTyp(feld.art);
    if (feld.standard.is_null())
        return typ;
    return typ + u" NOT NULL DEFAULT "_s + sqlStandard(feld.standard);
}

QList<Spalte> spaltenAus(const std::vector<json::FeldBeschreibung> &felder, const SpaltenWahl &wahl)
{
    QList<Spalte> spalten;
    for (const json::FeldBeschreibung &feld : felder) {
        const QString name = json::text(feld.schluessel);
        if (feld.nurGelesen || wahl.ohne.contains(name))
            continue;
        spalten << Spalte {name, wahl.definitionen.value(name, definition(feld))};
    }
    spalten << wahl.zusaetzlich;
    return spalten;
}

DatenbankSchema dateiSchema(const BereichsTabelle &tabelle,
                            const SpaltenWahl &wahl,
                            int version,
                            QMap<int, std::function<void(Datenbank &)>> schritte,
                            bool grabsteine)
{
    DatenbankSchema s;
    s.version = version;
    s.anlegen = [tabelle, indizes = wahl.indizes](Datenbank &db) {
        db.ausfuehren(anlegeSql(tabelle));
        for (const Index &i : indizes)
            db.ausfuehren(u"CREATE INDEX IF NOT EXISTS %1 ON %2(%3)"_s.arg(
                i.name, tabelle.tabelle, i.spalten));
        legeEindeutigenIndexAn(db, tabelle);
        legeListenIndexAn(db, tabelle);
    };
    s.schritte = std::move(schritte);
    s.pflichtSpalten = {TabellenSpalten {tabelle.tabelle, tabelle.spalten}};
    QHash<QString, QString> umbenannt;
    for (auto it = wahl.alteNamen.cbegin(); it != wahl.alteNamen.cend(); ++it)
        umbenannt.insert(it.value(), it.key());
    if (!umbenannt.isEmpty())
        s.umbenannt.insert(tabelle.tabelle, umbenannt);
    if (grabsteine)
        s.grabsteinArten = {tabelle.tabelle};
    return s;
}

} // namespace bereich
