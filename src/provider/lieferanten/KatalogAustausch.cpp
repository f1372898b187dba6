#include "provider/lieferanten/KatalogAustausch.h"

#include "kern/Fehler.h"
#include "logik/datanorm/DatanormWriter.h"
#include "logik/preislisten/Bmecat.h"
#include "models/lieferanten/LieferantModel.h"
#include "plattform/Uhr.h"
#include "provider/lieferanten/ArtikelKatalog.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

using namespace Qt::StringLiterals;

KatalogAustausch::KatalogAustausch(ArtikelKatalog &katalog, Uhr &uhr, ArtikelAustausch &sonst)
    : m_katalog(katalog)
    , m_uhr(uhr)
    , m_sonst(sonst)
{}

std::variant<ArtikelAustausch::Export, QString>
KatalogAustausch::exportiereDatanorm(const LieferantModel &lieferant, const QString &ordner)
{
    QList<DatanormExportArtikel> liste;
    try {
        for (const ArtikelModel &a : m_katalog.vonLieferant(lieferant.id)) {
            DatanormExportArtikel e;
            e.artikelnummer = a.artikelnummer;
            e.hbnNummer = a.hbnNummer;
            e.ean = a.ean;
            e.bezeichnung = a.bezeichnung;
            e.beschreibung = a.beschreibung;
            e.einheit = a.einheit;
            e.verpackungseinheit = a.verpackungseinheit > 0 ? double(a.verpackungseinheit) : 1;
            e.einkaufspreisEur = a.einkaufspreisEur;
            e.rabattGruppe = a.rabattGruppe;
            e.warenGruppe = a.warenGruppe;
            liste << e;
        }
    } catch (const std::exception &f) {
        return u"Katalog nicht lesbar: "_s + fehlerText(f);
    }
    if (liste.isEmpty())
        return m_sonst.exportiereDatanorm(lieferant, ordner);
    const DatanormExportErgebnis e =
        datanorm::exportieren(liste, lieferant.ilnNummer, lieferant.name, m_uhr.jetzt());
    // the name is made of letters, digits, "_" and "-" only, so it stays in the folder
    const QString pfad = QDir(ordner).filePath(e.dateiname);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(e.inhalt.toUtf8()) < 0 || !f.commit())
        return u"DATANORM-Datei nicht geschrieben: "_s + f.errorString();
    return Export {pfad, e.anzahl};
}

std::variant<ArtikelAustausch::BmecatBericht, QString>
KatalogAustausch::importiereBmecat(const LieferantModel &lieferant, const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    if (f.size() > bmecat::hoechsteGroesse)
        return u"Die Datei ist größer als 256 MB."_s;
    try {
        bmecat::Ergebnis e = bmecat::lese(lieferant.id, f.readAll(), m_uhr.jetzt());
        // A catalogue read again (next year's prices) updates its articles instead of adding
        // each a second time: the supplier's article number names the article.
        QHash<QString, ArtikelModel> da;
        for (const ArtikelModel &a : m_katalog.vonLieferant(lieferant.id))
            da.insert(a.artikelnummer, a);
        for (ArtikelModel &a : e.artikel)
            if (const auto alt = da.constFind(a.artikelnummer); alt != da.cend()) {
                a.id = alt->id;
                a.erstelltAm = alt->erstelltAm;
            }
        m_katalog.hinzufuegen(e.artikel);
        return BmecatBericht {e.version,
                              e.katalogName,
                              e.lieferantName,
                              e.artikel.size(),
                              e.anzahlMitEtim(),
                              e.warnungen};
    } catch (const std::exception &fehler) {
        return fehlerText(fehler);
    }
}
