#include "provider/lieferanten/LieferantenArtikel.h"

#include "provider/artikel/AppArtikel.h"
#include "provider/lieferanten/ArtikelKatalog.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <exception>

EigeneArtikelVonLieferant::EigeneArtikelVonLieferant(AppArtikelService &artikel,
                                                     ArtikelKatalog *katalog)
    : m_artikel(artikel)
    , m_katalog(katalog)
{}

QFuture<QList<LieferantenArtikelZeile>>
EigeneArtikelVonLieferant::vonLieferant(const QString &lieferantId) const
{
    // the catalogue is read here, on the asking thread, which owns the file's connection
    QList<LieferantenArtikelZeile> ausKatalog;
    std::exception_ptr katalogFehler;
    try {
        if (m_katalog)
            for (const ArtikelModel &a : m_katalog->vonLieferant(lieferantId))
                ausKatalog.append({a.bezeichnung,
                                   a.artikelnummer,
                                   a.ean,
                                   std::llround(a.einkaufspreisEur * 100.0)});
    } catch (...) {
        katalogFehler = std::current_exception();
    }
    return m_artikel.alle().then([lieferantId, ausKatalog, katalogFehler](
                                     const QList<AppArtikel> &alle) {
        if (katalogFehler)
            std::rethrow_exception(katalogFehler);
        QList<LieferantenArtikelZeile> zeilen = ausKatalog;
        for (const AppArtikel &a : alle)
            if (!lieferantId.isEmpty() && a.standardLieferantId == lieferantId)
                zeilen.append({a.bezeichnung, a.artikelnummer, a.ean, a.aktuellerEkInCent()});
        QCollator vergleich {QLocale(QLocale::German)};
        vergleich.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(zeilen.begin(), zeilen.end(), [&vergleich](const auto &a, const auto &b) {
            return vergleich.compare(a.bezeichnung, b.bezeichnung) < 0;
        });
        return zeilen;
    });
}
