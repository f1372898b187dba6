#pragma once

#include "models/lieferanten/LieferantModel.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class DatanormKatalog;
class LieferantenArtikelQuelle;
class QLabel;
class QObject;
class QShowEvent;
class QVBoxLayout;
class UrlOeffner;
struct LieferantenArtikelZeile;

// The read-only tabs of a supplier's page: the master-data cards, the articles bought there
// and the meeting notes. Each is built from the supplier as the store holds it and rebuilt with
// the page.
namespace lieferantreiter {

// The header's second line: "Großhandel", with a branch other than the wholesale trade after
// " · "; other suppliers their branch, else "Lieferant".
[[nodiscard]] QString untertitel(const LieferantModel &l);
// What a link row opens: prefix and value ("tel:", "mailto:"); a web site as typed when it
// begins with "http", else with "https://" before it.
[[nodiscard]] QString linkZiel(const QString &praefix, const QString &wert);
// The articles tab's text when the supplier has no article.
[[nodiscard]] QString ohneArtikelText(const LieferantModel &l, qint64 datanormArtikel);
// Counts the trade articles stored for the supplier's wholesaler access off the interface
// thread and hands the count to `gezaehlt` on `kontext`'s thread. Without a catalogue or an
// access, and when counting fails, nothing is called: the tabs keep showing 0.
void zaehleDatanormArtikel(QObject *kontext,
                           DatanormKatalog *katalog,
                           const LieferantModel &l,
                           std::function<void(qint64)> gezaehlt);

// Cards for what is filled: archive note, rating, general, address, main contact, order
// contact, purchasing terms, bank, tax and identification, blocks, accounting mapping. Link
// values open through `oeffner` (none: shown as text).
[[nodiscard]] QWidget *stammdaten(const LieferantModel &l, UrlOeffner *oeffner);
// The supplier's meeting notes, title and up to four lines of text each.
[[nodiscard]] QWidget *notizen(const LieferantModel &l);

} // namespace lieferantreiter

// The articles bought from the supplier, read from `quelle` when the tab is shown; without a
// source or while they load it shows the supplier's empty state, which names the trade
// articles `datanorm` holds for the supplier's access.
class LieferantArtikelReiter final : public QWidget
{
public:
    LieferantArtikelReiter(const LieferantModel &l,
                           const LieferantenArtikelQuelle *quelle,
                           DatanormKatalog *datanorm,
                           QWidget *parent = nullptr);

protected:
    // Read again each time the tab is shown: a catalogue read on another tab meanwhile shows.
    void showEvent(QShowEvent *ereignis) override;

private:
    void lade();
    void zeige(const QList<LieferantenArtikelZeile> &artikel);

    QVBoxLayout *m_spalte;
    const LieferantenArtikelQuelle *m_quelle;
    DatanormKatalog *m_datanorm;
    LieferantModel m_lieferant;
    QString m_leer;
    QLabel *m_leerText = nullptr;
};
