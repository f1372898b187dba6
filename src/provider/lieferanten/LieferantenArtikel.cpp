#include "provider/lieferanten/LieferantenArtikel.h"

#include "provider/artikel/AppArtikel.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

EigeneArtikelVonLieferant::EigeneArtikelVonLieferant(AppArtikelService &artikel)
    : m_artikel(artikel)
{}

QFuture<QList<LieferantenArtikelZeile>>
EigeneArtikelVonLieferant::vonLieferant(const QString &lieferantId) const
{
    return m_artikel.alle().then([lieferantId](const QList<AppArtikel> &alle) {
        QList<LieferantenArtikelZeile> zeilen;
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
