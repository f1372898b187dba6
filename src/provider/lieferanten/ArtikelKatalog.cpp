#include "provider/lieferanten/ArtikelKatalog.h"

#include "kern/Datum.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Made beside the supplier tables when the file first opens; files of earlier builds that
// already hold the table got their owner column from the supplier schema.
// The columns beyond the ones every build's table had, which an older table gets added.
const std::array<std::pair<const char16_t *, const char16_t *>, 20> katalogSpalten = {{
    {u"hbnNummer", u"TEXT NOT NULL DEFAULT ''"},
    {u"ean", u"TEXT NOT NULL DEFAULT ''"},
    {u"beschreibung", u"TEXT NOT NULL DEFAULT ''"},
    {u"hersteller", u"TEXT NOT NULL DEFAULT ''"},
    {u"kategorie", u"TEXT NOT NULL DEFAULT 'sonstiges'"},
    {u"einheit", u"TEXT NOT NULL DEFAULT 'Stk'"},
    {u"verpackungseinheit", u"INTEGER NOT NULL DEFAULT 1"},
    {u"listenpreisEur", u"REAL NOT NULL DEFAULT 0"},
    {u"rabattProzent", u"REAL NOT NULL DEFAULT 0"},
    {u"einkaufspreisEur", u"REAL NOT NULL DEFAULT 0"},
    {u"preisQuelle", u"TEXT NOT NULL DEFAULT 'manuell'"},
    {u"preisStand", u"TEXT"},
    {u"rabattGruppe", u"TEXT NOT NULL DEFAULT ''"},
    {u"warenGruppe", u"TEXT NOT NULL DEFAULT ''"},
    {u"etimKlasse", u"TEXT NOT NULL DEFAULT ''"},
    {u"bevorzugterLieferant", u"INTEGER NOT NULL DEFAULT 0"},
    {u"sapMaterialNummer", u"TEXT NOT NULL DEFAULT ''"},
    {u"aktiv", u"INTEGER NOT NULL DEFAULT 1"},
    {u"lieferantId", u"TEXT NOT NULL DEFAULT ''"},
    {u"eigentuemerId", u"TEXT NOT NULL DEFAULT ''"},
}};

void legeKatalogAn(Datenbank &db)
{
    QStringList spalten {
        u"id TEXT PRIMARY KEY"_s, u"artikelnummer TEXT NOT NULL"_s, u"bezeichnung TEXT NOT NULL"_s};
    for (const auto &[name, art] : katalogSpalten)
        spalten << QString::fromUtf16(name) + u' ' + QString::fromUtf16(art);
    spalten << u"erstelltAm TEXT NOT NULL"_s << u"geaendertAm TEXT NOT NULL"_s;
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS artikel (%1)"_s.arg(spalten.join(u", "_s)));
    // earlier builds kept fewer columns; the names are our own, never outside input
    const QStringList da = db.spalten(u"artikel"_s);
    for (const auto &[name, art] : katalogSpalten)
        if (!da.contains(QString::fromUtf16(name)))
            db.ausfuehren(u"ALTER TABLE artikel ADD COLUMN %1 %2"_s.arg(QString::fromUtf16(name),
                                                                        QString::fromUtf16(art)));
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_artikel_ean ON artikel (ean) "
                  "WHERE ean <> ''"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_artikel_nummer ON artikel (artikelnummer)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_artikel_lieferant ON artikel (lieferantId)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_artikel_kategorie ON artikel (kategorie)"_s);
}

// The rows of the articles as the signed-in user's, and their columns.
std::pair<QStringList, QList<QVariantList>> zeilenVon(const QList<ArtikelModel> &artikel,
                                                      const QString &uid)
{
    QStringList spalten;
    QList<QVariantList> zeilen;
    zeilen.reserve(artikel.size());
    for (const ArtikelModel &a : artikel) {
        QVariantMap z = a.alsZeile();
        z.insert(u"eigentuemerId"_s, uid);
        if (spalten.isEmpty())
            spalten = z.keys();
        QVariantList werte;
        for (const QString &s : std::as_const(spalten))
            werte.append(z.value(s));
        zeilen.append(werte);
    }
    return {spalten, zeilen};
}

void schreibeZeilen(Datenbank &db, const QList<ArtikelModel> &artikel, const QString &uid)
{
    const auto [spalten, zeilen] = zeilenVon(artikel, uid);
    const QString platz = QStringList(spalten.size(), u"?"_s).join(u", "_s);
    // one transaction: a row the file refuses leaves every other row out too
    db.stapel(
        u"INSERT OR REPLACE INTO artikel (%1) VALUES (%2)"_s.arg(spalten.join(u", "_s), platz),
        zeilen);
}

} // namespace

ArtikelKatalog::ArtikelKatalog(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{
    m_dienste.datenbank.sobaldOffen(legeKatalogAn);
}

const QList<ArtikelModel> &ArtikelKatalog::liste()
{
    const QString uid = m_dienste.nutzerUid ? m_dienste.nutzerUid() : QString();
    if (!m_geladen || uid != m_geladenFuer)
        lade();
    return m_liste;
}

QList<ArtikelModel> ArtikelKatalog::vonLieferant(const QString &lieferantId)
{
    QList<ArtikelModel> von;
    if (lieferantId.isEmpty())
        return von;
    for (const ArtikelModel &a : liste())
        if (a.lieferantId == lieferantId)
            von.append(a);
    return von;
}

void ArtikelKatalog::lade()
{
    const QString uid = m_dienste.nutzerUid ? m_dienste.nutzerUid() : QString();
    QList<ArtikelModel> neu;
    // a file not made yet holds no catalogue; reading it must not make it
    if (m_dienste.datenbank.vorhanden() && m_dienste.datenbank.hatTabelle(u"artikel"_s)) {
        const QDateTime jetzt = m_dienste.uhr.jetzt();
        for (const QVariantMap &z :
             m_dienste.datenbank.abfrage(u"SELECT * FROM artikel WHERE eigentuemerId = ? "
                                         "OR eigentuemerId = '' ORDER BY bezeichnung ASC"_s,
                                         {uid}))
            neu.append(ArtikelModel::ausZeile(z, jetzt));
    }
    m_liste = std::move(neu);
    m_geladen = true;
    m_geladenFuer = uid;
}

void ArtikelKatalog::hinzufuegen(const QList<ArtikelModel> &artikel)
{
    if (artikel.isEmpty())
        return;
    schreibeZeilen(
        m_dienste.datenbank, artikel, m_dienste.nutzerUid ? m_dienste.nutzerUid() : QString());
    lade();
    emit geaendert();
}

ArtikelKatalog::Schreiber ArtikelKatalog::schreiber()
{
    // the first statement makes the file and its catalogue table
    (void)m_dienste.datenbank.hatTabelle(u"artikel"_s);
    (void)m_dienste.datenbank.abfrage(u"SELECT COUNT(*) FROM artikel"_s);
    return {m_dienste.datenbank.pfad(), m_dienste.nutzerUid ? m_dienste.nutzerUid() : QString()};
}

void ArtikelKatalog::neuGeschrieben()
{
    lade();
    emit geaendert();
}

void ArtikelKatalog::Schreiber::schreibe(const QString &lieferantId,
                                         QList<ArtikelModel> &artikel) const
{
    if (artikel.isEmpty())
        return;
    const auto db = Datenbank::oeffne(pfad, lieferantendb::schema());
    QHash<QString, std::pair<QString, QString>> da;
    for (const QVariantMap &z :
         db->abfrage(u"SELECT id, artikelnummer, erstelltAm FROM artikel WHERE lieferantId = ? "
                     "AND (eigentuemerId = ? OR eigentuemerId = '')"_s,
                     {lieferantId, uid}))
        da.insert(z.value(u"artikelnummer"_s).toString(),
                  {z.value(u"id"_s).toString(), z.value(u"erstelltAm"_s).toString()});
    for (ArtikelModel &a : artikel)
        if (const auto alt = da.constFind(a.artikelnummer); alt != da.cend()) {
            a.id = alt->first;
            if (const auto t = datum::ausIso(alt->second))
                a.erstelltAm = *t;
        }
    schreibeZeilen(*db, artikel, uid);
}
