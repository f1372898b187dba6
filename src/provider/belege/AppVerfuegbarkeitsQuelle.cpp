#include "provider/belege/AppVerfuegbarkeitsQuelle.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QFuture>
#include <QObject>

using namespace Qt::StringLiterals;

namespace {

verfuegbarkeit::Kondition verfuegbarkeitKondition(const LieferantKondition &k)
{
    return {verfuegbarkeit::basispunkte(k.rabatt1),
            verfuegbarkeit::basispunkte(k.rabatt2),
            verfuegbarkeit::basispunkte(k.bonus)};
}

} // namespace

AppVerfuegbarkeitsQuelle::AppVerfuegbarkeitsQuelle(const GrosshandelZugaenge &zugaenge,
                                                   const LieferantenStore &lieferanten,
                                                   AppArtikelService &artikel,
                                                   QObject *kontext)
    : m_zugaenge(zugaenge)
    , m_lieferanten(lieferanten)
    , m_artikel(artikel)
    , m_kontext(kontext)
{}

QList<verfuegbarkeit::Zugang> AppVerfuegbarkeitsQuelle::zugaenge() const
{
    QList<verfuegbarkeit::Zugang> aus;
    for (const GrosshandelZugang &z : m_zugaenge.alle()) {
        verfuegbarkeit::Zugang v {
            z.id, z.anzeigename, verfuegbarkeitKondition(z.globaleKondition), {}};
        for (const auto &[gruppe, kondition] : z.rabattGruppen)
            v.rabattGruppen.insert(gruppe, verfuegbarkeitKondition(kondition));
        aus.append(std::move(v));
    }
    return aus;
}

QList<verfuegbarkeit::Lieferant> AppVerfuegbarkeitsQuelle::lieferanten() const
{
    QList<verfuegbarkeit::Lieferant> aus;
    for (const LieferantModel &l : m_lieferanten.liste())
        aus.append({l.id, l.name, l.grosshandelZugangId});
    return aus;
}

QFuture<QList<verfuegbarkeit::KatalogTreffer>>
AppVerfuegbarkeitsQuelle::artikelMitEan(const QString &)
{
    return QtFuture::makeReadyFuture(QList<verfuegbarkeit::KatalogTreffer> {});
}

QFuture<QList<verfuegbarkeit::KatalogTreffer>>
AppVerfuegbarkeitsQuelle::sucheArtikel(const QString &, int)
{
    return QtFuture::makeReadyFuture(QList<verfuegbarkeit::KatalogTreffer> {});
}

QFuture<void>
AppVerfuegbarkeitsQuelle::standardSetzen(const QString &artikelId,
                                         const verfuegbarkeit::StandardLieferant &wahl)
{
    // Written on the article as it is stored now, so a price changed meanwhile elsewhere is
    // not undone by the dialog's older copy.
    AppArtikelService *artikel = &m_artikel;
    QFuture<AppArtikel> gespeichert =
        fortsetzung::wennFertig(m_artikel.artikel(artikelId),
                                m_kontext,
                                [artikel, wahl](const QFuture<std::optional<AppArtikel>> &f) {
                                    std::optional<AppArtikel> a =
                                        QFuture<std::optional<AppArtikel>>(f).result();
                                    if (!a)
                                        throw Fehler(u"Der Artikel ist nicht mehr vorhanden."_s);
                                    a->standardLieferantId = wahl.lieferantId;
                                    a->manuellerEkInCent = wahl.manuellerEkInCent;
                                    a->listenpreisInCent = wahl.listenpreisInCent;
                                    a->rabattGruppe = wahl.rabattGruppe;
                                    a->ekAusKondition = wahl.ekAusKondition;
                                    return artikel->aktualisiere(*a);
                                })
            .unwrap();
    return fortsetzung::wennFertig(gespeichert, m_kontext, [](const AppArtikel &) {});
}

VerfuegbarkeitsArtikel AppVerfuegbarkeitsQuelle::artikelFuer(const AppArtikel &artikel)
{
    VerfuegbarkeitsArtikel v {artikel.id,
                              artikel.bezeichnung,
                              artikel.ean,
                              artikel.herstellerArtNr,
                              artikel.standardLieferantId,
                              {}};
    if (!artikel.standardLieferantId.isEmpty())
        v.quellen.append({true,
                          artikel.standardLieferantId,
                          artikel.listenpreisInCent,
                          artikel.rabattGruppe,
                          artikel.manuellerEkInCent});
    return v;
}
