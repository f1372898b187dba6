#include "provider/auftraege/AuftragDatanorm.h"

#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/DatanormQuelle.h"

namespace auftrag {

qint64 datanormPreisInCent(const DatanormArtikel &handel, const AppArtikel &eigen)
{
    const qint64 preis = handel.effektiverPreisProStueckInCent();
    return preis >= 1 ? preis : eigen.aktuellerEkInCent();
}

AuftragPosition
datanormUebernehmen(AuftragPosition zeile, const DatanormArtikel &handel, const AppArtikel &eigen)
{
    const qint64 preis = datanormPreisInCent(handel, eigen);
    zeile.appArtikelId = eigen.id;
    zeile.bezeichnung = eigen.bezeichnung;
    if (!eigen.mengenEinheit.isEmpty())
        zeile.einheit = eigen.mengenEinheit;
    zeile.ekProEinheitInCent = eigen.aktuellerEkInCent();
    if (preis >= 1)
        zeile.vkProEinheitInCent = preis;
    if (zeile.lieferantId.isEmpty())
        zeile.lieferantId = eigen.standardLieferantId;
    return zeile;
}

} // namespace auftrag
