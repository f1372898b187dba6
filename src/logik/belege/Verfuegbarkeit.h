#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

// Where an own article can be bought and at what price: the hits of the wholesalers'
// catalogues priced with each access's conditions, and the article's sources kept by hand,
// cheapest first. Discounts are basis points (1 % = 100), so the prices stay exact.
namespace verfuegbarkeit {

struct Kondition
{
    qint64 rabatt1Bp = 0;
    qint64 rabatt2Bp = 0;
    qint64 bonusBp = 0;
    bool operator==(const Kondition &) const = default;
};

struct Zugang
{
    QString id;
    QString anzeigename;
    Kondition global;
    // by discount group; without any the global condition applies to every group
    QHash<QString, Kondition> rabattGruppen;

    // The group's condition; an access with groups but not this one gives no discount.
    [[nodiscard]] Kondition konditionFuer(const QString &rabattGruppe) const;
};

struct KatalogTreffer
{
    QString zugangId;
    QString artikelNummer;
    qint64 preisInCent = 0;
    QString rabattGruppe;
};

struct Quelle
{
    bool manuell = false;
    QString lieferantId;
    qint64 listenpreisInCent = 0;
    QString rabattGruppe;
    qint64 letzterEkInCent = 0;
};

struct Lieferant
{
    QString id;
    QString name;
    QString grosshandelZugangId;
};

struct Treffer
{
    QString quelle;
    qint64 listenpreisInCent = 0;
    QString rabattGruppe;
    qint64 ekInCent = 0;
    QString artikelNummer;
    bool manuell = false;
    QString lieferantId;
    bool operator==(const Treffer &) const = default;
};

// What taking a row's supplier as the article's standard supplier writes to the article: the
// supplier and the row's prices; the purchase price follows the conditions only where the row
// has a list price.
struct StandardLieferant
{
    QString lieferantId;
    qint64 manuellerEkInCent = 0;
    qint64 listenpreisInCent = 0;
    QString rabattGruppe;
    bool ekAusKondition = false;
    bool operator==(const StandardLieferant &) const = default;
};

[[nodiscard]] StandardLieferant alsStandard(const Treffer &t);

// The list price less the three discounts one after the other: 100 € at 30/10/2 % gives
// 61,74 €, 10,45 € less 10 % gives 9,41 €.
[[nodiscard]] qint64 einkaufspreis(qint64 listenpreisInCent, const Kondition &k);
// A percentage as a real ("30", "2.5") in basis points.
[[nodiscard]] qint64 basispunkte(double prozent);

// Catalogue hits in their order, then the manual sources, sorted by purchase price (stable).
// A hit of an access the user does not have is listed at its list price.
[[nodiscard]] QList<Treffer> treffer(const QList<KatalogTreffer> &katalog,
                                     const QList<Quelle> &quellen,
                                     const QList<Zugang> &zugaenge,
                                     const QList<Lieferant> &lieferanten);

// "19,99 €", as every amount the user reads.
[[nodiscard]] QString preisText(qint64 cent);
// "Liste 100,00 € · RG A1 · Art. 4711 · manuell", each part only where it applies.
[[nodiscard]] QString detailZeile(const Treffer &t);

} // namespace verfuegbarkeit
