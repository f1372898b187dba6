#pragma once

#include "kern/json/Rest.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace json {
template <typename R> class Schema;
}
struct DatanormArtikel;

// Where an own article is bought and at what price: one source per wholesaler access whose
// DATANORM data the article was matched from, and one per supplier whose price was set by hand
// (a price list, the article sheet).
struct AppArtikelQuelle
{
    QString id;
    QString appArtikelId;
    // the wholesaler access of a DATANORM source; empty for a manual one
    QString zugangId;
    QString datanormArtikelnummer;
    qint64 letzterEkInCent = 0;
    QDateTime letzterEkAm;
    // the supplier of a manual source; empty for a DATANORM one
    QString lieferantId;
    qint64 listenpreisInCent = 0;
    QString rabattGruppe;
    bool manuell = false;
    json::Rest extras;

    friend bool operator==(const AppArtikelQuelle &, const AppArtikelQuelle &) = default;
};

// An article of the company's own master catalogue: what a document line links to, with the
// own number ("QV-00042") shown in article-number columns.
struct AppArtikel
{
    QString id;
    QString artikelnummer;
    QString bezeichnung;
    QString beschreibung;
    QString hersteller;
    QString herstellerArtNr;
    QString ean;
    QString mengenEinheit = QStringLiteral("Stk");
    QString bestellEinheit = QStringLiteral("stueck");
    double verpackungsmenge = 1;
    qint64 listenpreisInCent = 0;
    qint64 manuellerEkInCent = 0;
    QString rabattGruppe;
    bool ekAusKondition = false;
    QString standardLieferantId;
    QString notiz;
    // who created the article; a catalogue emptied by one user keeps the others' articles
    QString besitzerUid;
    QString lizenzSchluessel;
    QStringList freigegebeneUids;
    QStringList vollzugriffUids;
    QDateTime erstelltAm;
    // the time of the last change, stamped by the store on every write
    QDateTime geaendertAm;
    // in the order stored; they travel in the article's row and cloud copy, so a second
    // device learns where the article is bought
    QList<AppArtikelQuelle> quellen;
    json::Rest extras;

    // The newest DATANORM source, of two of the same time the one first in `quellen`.
    [[nodiscard]] std::optional<AppArtikelQuelle> aktuelleDatanormQuelle() const;
    // The newest source of either kind, by the same rule.
    [[nodiscard]] std::optional<AppArtikelQuelle> aktuelleQuelle() const;
    // The purchase price a line takes over when it links the article: the newest DATANORM
    // price that is one (not 0), else the price kept on the article. A supplier's manual price
    // is his source's, never the article's.
    [[nodiscard]] qint64 aktuellerEkInCent() const;
    // Every source manual, or none at all.
    [[nodiscard]] bool istManuell() const;

    friend bool operator==(const AppArtikel &, const AppArtikel &) = default;
};

// What a user types into the dialog for a new own article; the rest takes the defaults.
struct NeuerAppArtikel
{
    QString bezeichnung;
    QString ean;
    QString hersteller;
    QString herstellerArtNr;
    qint64 manuellerEkInCent = 0;
    QString notiz;
    QString mengenEinheit = QStringLiteral("Stk");
    QString bestellEinheit = QStringLiteral("stueck");
    QString besitzerUid;
    QString lizenzSchluessel;
};

// Who looks at the catalogue: his own and ownerless articles without company key or with his
// key, every article of his company, and those shared with him by id.
struct AppArtikelSicht
{
    QString uid;
    QString lizenzSchluessel;
};

// One row of a supplier's price list as it is taken over.
struct PreislistenPosten
{
    QString bezeichnung;
    QString ean;
    QString hersteller;
    QString herstellerArtNr;
    QString mengenEinheit;
    QString rabattGruppe;
    qint64 listenpreisInCent = 0;
    qint64 ekInCent = 0;
};

// A price list of one supplier: rows that find an own article (by EAN, else by maker and maker
// number) set that supplier's purchase source of it, the others become new articles.
struct PreislistenUebernahme
{
    QString lieferantId;
    // the supplier prices by its wholesaler's conditions, so the EK follows the list price
    bool ekAusKondition = false;
    QString besitzerUid;
    QString lizenzSchluessel;
    // Why the user may not create articles or change existing ones, as the rights store says
    // it; nothing when he may. A list that needs a refused right stores nothing. The area
    // store fills both from the rights store, whatever the caller gave.
    std::optional<QString> anlegenVerweigert;
    std::optional<QString> aendernVerweigert;
    QList<PreislistenPosten> posten;
};

struct PreislistenErgebnis
{
    int neu = 0;
    int aktualisiert = 0;
};

// Where an own article is bought and at what price, kept by hand or from a price list.
struct ArtikelBezugsquelle
{
    QString lieferantId;
    bool manuell = true;
    qint64 listenpreisInCent = 0;
    qint64 ekInCent = 0;
    QString rabattGruppe;

    friend bool operator==(const ArtikelBezugsquelle &, const ArtikelBezugsquelle &) = default;
};

// The own-article catalogue as the document pages use it. Searches and writes run off the
// interface thread; their failures reach the caller through the future.
class AppArtikelService
{
public:
    virtual ~AppArtikelService() = default;

    // Articles whose number, designation, EAN, maker or maker number contain every word of
    // `text` (case does not matter), ordered by designation, at most `grenze`.
    [[nodiscard]] virtual QFuture<QList<AppArtikel>> suche(const QString &text,
                                                           int grenze) const = 0;
    // The article with that id, or nothing.
    [[nodiscard]] virtual QFuture<std::optional<AppArtikel>> artikel(const QString &id) const = 0;
    // The articles of those ids that are in the catalogue, in no particular order: one read for
    // a page that shows many (the stock's cards), instead of one answer and one redraw each.
    [[nodiscard]] virtual QFuture<QList<AppArtikel>> artikelMit(const QStringList &ids) const = 0;
    // Gives the article the next free own number and stores it.
    [[nodiscard]] virtual QFuture<AppArtikel> erstelleManuell(const NeuerAppArtikel &neu) = 0;
    // Every article, ordered by number, for the catalogue page.
    [[nodiscard]] virtual QFuture<QList<AppArtikel>> alle() const = 0;
    // Stores the article's fields under its id; number and owner stay as stored.
    [[nodiscard]] virtual QFuture<AppArtikel> aktualisiere(const AppArtikel &artikel) = 0;
    // Deletes one article, refused with the reason when `inBenutzung` (on stock) holds it; its
    // number is never given again.
    [[nodiscard]] virtual QFuture<void> loesche(const QString &id,
                                                const QSet<QString> &inBenutzung) = 0;
    // Deletes the articles that `besitzerUid` created, in one transaction, and gives how many
    // rows it deleted; other users' articles and those in `inBenutzung` (on stock) stay.
    // Numbers of deleted articles are never given again.
    [[nodiscard]] virtual QFuture<int> alleLoeschen(const QString &besitzerUid,
                                                    const QSet<QString> &inBenutzung = {}) = 0;
    // Takes over a whole price list in one transaction: a row the store refuses leaves the
    // catalogue as it was. Later rows find the articles earlier rows created.
    [[nodiscard]] virtual QFuture<PreislistenErgebnis>
    preislisteUebernehmen(const PreislistenUebernahme &liste) = 0;
    // The article's purchase sources, by supplier.
    [[nodiscard]] virtual QFuture<QList<ArtikelBezugsquelle>>
    quellen(const QString &artikelId) const = 0;
    // The own article a wholesaler's trade article is taken over as: the one with its EAN, else
    // the one with its maker and maker number (case does not matter), else a new one. Its
    // source for the trade article's access then holds the trade article's price per piece.
    [[nodiscard]] virtual QFuture<AppArtikel>
    findeOderErstelleAusDatanorm(const DatanormArtikel &handel, const QString &besitzerUid) = 0;
    // Sets the supplier's hand-kept price of the article (one source per supplier) and gives
    // the article as stored; nothing for an empty supplier id.
    [[nodiscard]] virtual QFuture<std::optional<AppArtikel>>
    manuelleQuelleSetzen(const QString &artikelId,
                         qint64 ekInCent,
                         const QString &lieferantId,
                         qint64 listenpreisInCent,
                         const QString &rabattGruppe) = 0;
};

[[nodiscard]] const json::Schema<AppArtikelQuelle> &jsonSchema(const AppArtikelQuelle *);
[[nodiscard]] const json::Schema<AppArtikel> &jsonSchema(const AppArtikel *);

namespace appartikel {

// The maker a wholesaler's first short text begins with ("Jung LS990 Rahmen"): its first word
// when that has three characters or more and begins with a letter; empty otherwise.
[[nodiscard]] QString herstellerAusKurztext(const QString &kurztext);

// Takes over what an editor changes of an article; id, number, owner, sharing, times and
// sources stay as `ziel` has them.
void uebernimmFelder(AppArtikel &ziel, const AppArtikel &quelle);
// Refuses, with the reason, to delete an article that `inBenutzung` (on stock) holds.
void pruefeLoeschbar(const QString &id, const QSet<QString> &inBenutzung);
// The supplier's hand-kept source of the article set to these prices at `am`: one per supplier.
void setzeManuelleQuelle(AppArtikel &a,
                         const QString &lieferantId,
                         qint64 ekInCent,
                         qint64 listenpreisInCent,
                         const QString &rabattGruppe,
                         const QDateTime &am);
// The wholesaler access's DATANORM source of the article set to this price at `am`: one per
// access.
void setzeDatanormQuelle(AppArtikel &a,
                         const QString &zugangId,
                         const QString &datanormArtikelnummer,
                         qint64 ekInCent,
                         const QDateTime &am);

// "QV-" and five digits, the number after the highest own number in use.
[[nodiscard]] QString naechsteNummer(const std::optional<qint64> &hoechste);

// Reads a price as a German user types it ("1.234,50", "12,40", "12.5"); text that is no
// amount, a negative one or one beyond the largest amount gives 0, which `preisFehler` names.
[[nodiscard]] qint64 preisAusEingabe(const QString &text);
// Why `preisAusEingabe` does not take the text, in German; nothing for an empty field or a
// price it reads.
[[nodiscard]] std::optional<QString> preisFehler(const QString &text);

} // namespace appartikel
