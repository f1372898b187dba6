#pragma once

#include "provider/artikel/AppArtikel.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The own-article catalogue of the quote pages' tests.
namespace angebotstest {

// The own-article catalogue in memory; counts the searches that reach it.
class ArtikelImSpeicher final : public AppArtikelService
{
public:
    QList<AppArtikel> artikelListe;
    QStringList abfragen;

    QFuture<QList<AppArtikel>> suche(const QString &text, int grenze) const override
    {
        const_cast<ArtikelImSpeicher *>(this)->abfragen << text;
        QList<AppArtikel> treffer;
        for (const AppArtikel &a : artikelListe)
            if (treffer.size() < grenze
                && (a.bezeichnung.contains(text, Qt::CaseInsensitive)
                    || a.artikelnummer.contains(text, Qt::CaseInsensitive)))
                treffer << a;
        return QtFuture::makeReadyFuture(treffer);
    }
    QFuture<std::optional<AppArtikel>> artikel(const QString &id) const override
    {
        for (const AppArtikel &a : artikelListe)
            if (a.id == id)
                return QtFuture::makeReadyFuture(std::optional(a));
        return QtFuture::makeReadyFuture(std::optional<AppArtikel>());
    }
    QFuture<QList<AppArtikel>> artikelMit(const QStringList &ids) const override
    {
        QList<AppArtikel> treffer;
        for (const AppArtikel &a : artikelListe)
            if (ids.contains(a.id))
                treffer << a;
        return QtFuture::makeReadyFuture(treffer);
    }
    QFuture<QList<AppArtikel>> alle() const override
    {
        QList<AppArtikel> kopie = artikelListe;
        return QtFuture::makeReadyFuture(std::move(kopie));
    }
    QFuture<AppArtikel> aktualisiere(const AppArtikel &artikel) override
    {
        return QtFuture::makeReadyFuture(artikel);
    }
    QFuture<void> loesche(const QString &, const QSet<QString> &) override
    {
        return QtFuture::makeReadyFuture();
    }
    QFuture<int> alleLoeschen(const QString &, const QSet<QString> &) override
    {
        return QtFuture::makeReadyFuture(0);
    }
    QFuture<PreislistenErgebnis> preislisteUebernehmen(const PreislistenUebernahme &) override
    {
        return QtFuture::makeReadyFuture(PreislistenErgebnis {});
    }
    QFuture<QList<ArtikelBezugsquelle>> quellen(const QString &) const override
    {
        return QtFuture::makeReadyFuture(QList<ArtikelBezugsquelle> {});
    }
    QFuture<AppArtikel> findeOderErstelleAusDatanorm(const DatanormArtikel &,
                                                     const QString &) override
    {
        return QtFuture::makeReadyFuture(AppArtikel {});
    }
    QFuture<std::optional<AppArtikel>>
    manuelleQuelleSetzen(const QString &, qint64, const QString &, qint64, const QString &) override
    {
        return QtFuture::makeReadyFuture(std::optional<AppArtikel>());
    }
    QFuture<AppArtikel> erstelleManuell(const NeuerAppArtikel &neu) override
    {
        AppArtikel a;
        a.id = QStringLiteral("neu-%1").arg(artikelListe.size() + 1);
        a.artikelnummer = appartikel::naechsteNummer(artikelListe.size());
        a.bezeichnung = neu.bezeichnung;
        a.ean = neu.ean;
        a.hersteller = neu.hersteller;
        a.herstellerArtNr = neu.herstellerArtNr;
        a.manuellerEkInCent = neu.manuellerEkInCent;
        a.notiz = neu.notiz;
        artikelListe << a;
        return QtFuture::makeReadyFuture(a);
    }
};

} // namespace angebotstest
