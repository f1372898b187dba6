#include "provider/datanorm/DatanormKatalogQuelle.h"

#include "provider/artikel/AppArtikel.h"
#include "provider/datanorm/DatanormKatalog.h"

#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

DatanormKatalogQuelle::DatanormKatalogQuelle(DatanormKatalog &katalog,
                                             AppArtikelService &eigene,
                                             std::function<QString()> nutzerId)
    : m_katalog(katalog)
    , m_eigene(eigene)
    , m_nutzerId(std::move(nutzerId))
{}

bool DatanormKatalogQuelle::verfuegbar() const
{
    return m_katalog.anzahlErlaubt() > 0;
}

DatanormArtikel DatanormKatalogQuelle::handelsArtikel(const DatanormArtikelZeile &z)
{
    DatanormArtikel a;
    a.artikelNummer = z.artikelNummer;
    a.kurztext1 = z.bezeichnung1;
    a.kurztext2 = z.bezeichnung2;
    a.ean = z.ean;
    // wholesalers put the maker's short name in the matchcode, the maker's number beside it
    a.hersteller = z.matchcode;
    a.herstellerArtNr = z.alternativeArtikelnummer;
    a.mengenEinheit = z.mengenEinheit;
    a.listenpreisInCent = z.preisInCent;
    a.sonderpreisInCent = z.aktionspreisInCent;
    a.preisEinheit = datanormpreis::faktor(z.preisEinheit);
    a.zugangId = z.zugangId;
    return a;
}

QFuture<QList<DatanormArtikel>> DatanormKatalogQuelle::sucheArtikel(const QString &text,
                                                                    int grenze) const
{
    return m_katalog.sucheArtikel(text, grenze).then([](const QList<DatanormArtikelZeile> &z) {
        QList<DatanormArtikel> treffer;
        treffer.reserve(z.size());
        for (const DatanormArtikelZeile &zeile : z)
            treffer << handelsArtikel(zeile);
        return treffer;
    });
}

QFuture<AppArtikel> DatanormKatalogQuelle::eigenerArtikel(const DatanormArtikel &handel)
{
    AppArtikelService *eigene = &m_eigene;
    const QString nutzer = m_nutzerId ? m_nutzerId() : QString();
    // waits on the catalogue's own worker, never on the interface thread
    return QtConcurrent::run([eigene, handel, nutzer] {
        const qint64 preis = handel.effektiverPreisProStueckInCent();
        const auto gleich = [&handel](const AppArtikel &a) {
            if (!handel.ean.isEmpty())
                return a.ean == handel.ean;
            return !handel.herstellerArtNr.isEmpty() && a.herstellerArtNr == handel.herstellerArtNr
                && a.hersteller.compare(handel.hersteller, Qt::CaseInsensitive) == 0;
        };
        const QString suchwort = !handel.ean.isEmpty() ? handel.ean : handel.herstellerArtNr;
        if (!suchwort.isEmpty()) {
            QFuture<QList<AppArtikel>> f = eigene->suche(suchwort, 50);
            for (AppArtikel a : f.result())
                if (gleich(a)) {
                    if (preis > 0 && a.manuellerEkInCent != preis) {
                        a.manuellerEkInCent = preis;
                        QFuture<AppArtikel> neu = eigene->aktualisiere(a);
                        return neu.result();
                    }
                    return a;
                }
        }
        NeuerAppArtikel n;
        n.bezeichnung =
            handel.bezeichnungVoll().isEmpty() ? handel.artikelNummer : handel.bezeichnungVoll();
        n.ean = handel.ean;
        n.hersteller = handel.hersteller;
        n.herstellerArtNr =
            handel.herstellerArtNr.isEmpty() ? handel.artikelNummer : handel.herstellerArtNr;
        n.manuellerEkInCent = std::max<qint64>(0, preis);
        if (!handel.mengenEinheit.isEmpty())
            n.mengenEinheit = handel.mengenEinheit;
        n.notiz = u"Aus DATANORM, Großhandels-Art.-Nr. "_s + handel.artikelNummer;
        n.besitzerUid = nutzer;
        QFuture<AppArtikel> f = eigene->erstelleManuell(n);
        return f.result();
    });
}
