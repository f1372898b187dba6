#include "provider/artikel/DatanormVerknuepfung.h"

#include "logik/datanorm/DatanormAutoLookup.h"
#include "plattform/Fortsetzung.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QObject>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace datanormverknuepfung {

namespace {

struct Lauf
{
    DatanormQuelle *quelle = nullptr;
    QList<AngebotPosition> zeilen;
    qsizetype gesamt = 0;
    qsizetype stelle = 0;
    bool viele = false;
    QPointer<QObject> kontext;
    Fortschritt fortschritt;
    fortsetzung::GehaltenesVersprechen<QList<AngebotPosition>> halt;
};

void schritt(const std::shared_ptr<Lauf> &lauf);

void naechste(const std::shared_ptr<Lauf> &lauf)
{
    ++lauf->stelle;
    if (lauf->fortschritt)
        lauf->fortschritt(lauf->stelle, lauf->gesamt);
    schritt(lauf);
}

void verknuepfeMit(const std::shared_ptr<Lauf> &lauf, const DatanormArtikel &hit)
{
    QFuture<AppArtikel> eigen;
    try {
        eigen = lauf->quelle->eigenerArtikel(hit);
    } catch (const std::exception &) {
        naechste(lauf);
        return;
    }
    (void)fortsetzung::wennFertig(eigen, lauf->kontext, [lauf, hit](const QFuture<AppArtikel> &f) {
        try {
            const AppArtikel a = f.result();
            AngebotPosition &z = lauf->zeilen[lauf->stelle];
            z = datanormlookup::verknuepft(
                z, {a.id, a.aktuellerEkInCent(), a.standardLieferantId}, hit.zugangId, lauf->viele);
        } catch (const std::exception &) {
            // the own article catalogue failed for this line: it stays as it was
        }
        naechste(lauf);
    });
}

void schritt(const std::shared_ptr<Lauf> &lauf)
{
    while (lauf->stelle < lauf->gesamt
           && !datanormlookup::brauchtSuche(lauf->zeilen[lauf->stelle])) {
        ++lauf->stelle;
        if (lauf->fortschritt)
            lauf->fortschritt(lauf->stelle, lauf->gesamt);
    }
    if (lauf->stelle >= lauf->gesamt) {
        lauf->halt.versprechen.addResult(lauf->zeilen);
        lauf->halt.versprechen.finish();
        lauf->halt.gehalten = true;
        return;
    }
    const QString nummer = lauf->zeilen[lauf->stelle].quellArtikelnummer;
    QFuture<QList<DatanormArtikel>> suche;
    try {
        suche = lauf->quelle->sucheArtikel(nummer, datanormlookup::suchGrenze(lauf->viele));
    } catch (const std::exception &) {
        naechste(lauf);
        return;
    }
    (void)fortsetzung::wennFertig(
        suche, lauf->kontext, [lauf, nummer](const QFuture<QList<DatanormArtikel>> &f) {
            std::optional<DatanormArtikel> hit;
            try {
                hit = datanormlookup::waehleAus(f.result(), nummer, lauf->viele);
            } catch (const std::exception &) {
                // a failed search leaves the line
            }
            if (!hit) {
                naechste(lauf);
                return;
            }
            verknuepfeMit(lauf, *hit);
        });
}

} // namespace

qsizetype mitQuellNummer(const QList<AngebotPosition> &zeilen)
{
    qsizetype n = 0;
    for (const AngebotPosition &z : zeilen)
        n += datanormlookup::brauchtSuche(z);
    return n;
}

QFuture<QList<AngebotPosition>> verknuepfe(DatanormQuelle &quelle,
                                           const QList<AngebotPosition> &zeilen,
                                           QObject *kontext,
                                           Fortschritt fortschritt)
{
    auto lauf = std::make_shared<Lauf>();
    lauf->quelle = &quelle;
    lauf->zeilen = zeilen;
    lauf->gesamt = zeilen.size();
    // two or more accesses are compared by price; one or none is not many
    lauf->viele = quelle.anzahlZugaenge() > 1;
    lauf->kontext = kontext;
    lauf->fortschritt = std::move(fortschritt);
    QFuture<QList<AngebotPosition>> ergebnis = lauf->halt.versprechen.future();
    schritt(lauf);
    return ergebnis;
}

} // namespace datanormverknuepfung
