#include "oberflaeche/seiten/angebote/AngebotPapierArtikel.h"

#include <QStringList>

#include <exception>

namespace angebotpapier {

namespace {

template <typename P>
QFuture<QList<AppArtikel>> frageFuer(const AppArtikelService *katalog, const QList<P> &positionen)
{
    QStringList ids;
    for (const P &p : positionen)
        if (!p.ohneArtikel() && !ids.contains(*p.appArtikelId))
            ids << *p.appArtikelId;
    if (!katalog || ids.isEmpty())
        return QtFuture::makeReadyFuture(QList<AppArtikel> {});
    return katalog->artikelMit(ids);
}

} // namespace

QFuture<QList<AppArtikel>> frage(const AppArtikelService *katalog, const AngebotModel &angebot)
{
    return frageFuer(katalog, angebot.positionen);
}

QFuture<QList<AppArtikel>> frage(const AppArtikelService *katalog, const AuftragModel &auftrag)
{
    return frageFuer(katalog, auftrag.positionen);
}

pdf::AngebotArtikelListe warte(QFuture<QList<AppArtikel>> antwort)
{
    pdf::AngebotArtikelListe liste;
    try {
        for (const AppArtikel &a : antwort.result())
            liste.insert(a.id, {a.artikelnummer, a.hersteller});
    } catch (const std::exception &) {
        return {};
    }
    return liste;
}

} // namespace angebotpapier
