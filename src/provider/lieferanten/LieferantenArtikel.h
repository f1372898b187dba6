#pragma once

#include <QFuture>
#include <QList>
#include <QString>

class AppArtikelService;
class ArtikelKatalog;

// An article as the supplier's page lists it: name, number, EAN and purchase price.
struct LieferantenArtikelZeile
{
    QString bezeichnung;
    QString artikelnummer;
    QString ean;
    qint64 einkaufspreisCent = 0;

    friend bool operator==(const LieferantenArtikelZeile &,
                           const LieferantenArtikelZeile &) = default;
};

// The articles bought from one supplier, for the supplier's "Artikel" tab.
class LieferantenArtikelQuelle
{
public:
    virtual ~LieferantenArtikelQuelle() = default;

    // The supplier's articles ordered by designation; the future fails when they cannot be read.
    [[nodiscard]] virtual QFuture<QList<LieferantenArtikelZeile>>
    vonLieferant(const QString &lieferantId) const = 0;
};

// The own articles whose standard supplier is the supplier, the articles the company buys
// there, and the supplier's articles of the general catalogue (its BMEcat catalogue).
class EigeneArtikelVonLieferant final : public LieferantenArtikelQuelle
{
public:
    explicit EigeneArtikelVonLieferant(AppArtikelService &artikel,
                                       ArtikelKatalog *katalog = nullptr);

    [[nodiscard]] QFuture<QList<LieferantenArtikelZeile>>
    vonLieferant(const QString &lieferantId) const override;

private:
    AppArtikelService &m_artikel;
    ArtikelKatalog *m_katalog;
};
