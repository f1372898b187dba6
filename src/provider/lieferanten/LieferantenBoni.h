#pragma once

#include "models/lieferanten/LieferantModel.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// One incoming invoice as the bonus evaluation reads it.
struct Einkauf
{
    QString lieferantId;
    qint64 nettoCent = 0;
    QDate rechnungsdatum;
    bool storniert = false;
};

// The yearly bonus the company can expect from each supplier on its purchases.
namespace lieferantenboni {

// The years of the invoices that are not cancelled, newest first.
[[nodiscard]] QList<int> verfuegbareJahre(const QList<Einkauf> &einkaeufe);
// The year list of the page: `gewaehlt` and the invoices' years, newest first, each once.
[[nodiscard]] QList<int> jahresListe(int gewaehlt, const QList<Einkauf> &einkaeufe);
// One row per supplier with purchases in `jahr`, largest bonus first.
[[nodiscard]] QList<LieferantBonusZeile> berechne(int jahr,
                                                  const QList<LieferantModel> &lieferanten,
                                                  const QList<Einkauf> &einkaeufe,
                                                  const QList<GrosshandelZugang> &zugaenge);
[[nodiscard]] qint64 gesamtEinkaufCent(const QList<LieferantBonusZeile> &zeilen);
[[nodiscard]] qint64 gesamtBonusCent(const QList<LieferantBonusZeile> &zeilen);
// The CSV file with its byte-order mark, ";" between fields and decimal commas.
[[nodiscard]] QByteArray csv(const QList<LieferantBonusZeile> &zeilen, int jahr);

} // namespace lieferantenboni
