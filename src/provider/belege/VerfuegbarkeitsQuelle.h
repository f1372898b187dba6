#pragma once

#include "logik/belege/Verfuegbarkeit.h"

#include <QFuture>
#include <QList>
#include <QString>

// An own article as the price check reads it.
struct VerfuegbarkeitsArtikel
{
    QString id;
    QString bezeichnung;
    QString ean;
    QString herstellerArtNr;
    QString standardLieferantId;
    QList<verfuegbarkeit::Quelle> quellen;
    bool operator==(const VerfuegbarkeitsArtikel &) const = default;
};

// What the price check asks of the article, supplier and wholesaler areas: the user's
// wholesaler accesses and suppliers as loaded, the catalogue searches over the accesses he may
// use, and the article's standard supplier. Those areas fill it once they exist.
class VerfuegbarkeitsQuelle
{
public:
    virtual ~VerfuegbarkeitsQuelle() = default;

    [[nodiscard]] virtual QList<verfuegbarkeit::Zugang> zugaenge() const = 0;
    [[nodiscard]] virtual QList<verfuegbarkeit::Lieferant> lieferanten() const = 0;
    // The catalogue articles with exactly this EAN.
    [[nodiscard]] virtual QFuture<QList<verfuegbarkeit::KatalogTreffer>>
    artikelMitEan(const QString &ean) = 0;
    // The catalogue articles in which every word of `text` occurs, at most `limit`.
    [[nodiscard]] virtual QFuture<QList<verfuegbarkeit::KatalogTreffer>>
    sucheArtikel(const QString &text, int limit) = 0;
    // Stores the supplier and prices on the article; fails as the article store does.
    [[nodiscard]] virtual QFuture<void>
    standardSetzen(const QString &artikelId, const verfuegbarkeit::StandardLieferant &wahl) = 0;
};
