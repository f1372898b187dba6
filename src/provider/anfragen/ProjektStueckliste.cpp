#include "provider/anfragen/ProjektStueckliste.h"

#include "kern/Log.h"
#include "kern/NamensTabelle.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "logik/stueckliste/AngebotPositionen.h"
#include "models/belege/AngebotModel.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/StuecklistenArtikel.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QHash>

using namespace Qt::StringLiterals;

ProjektStueckliste::ProjektStueckliste(const ProjektListeNotifier &projekte,
                                       const AppArtikelService &artikel,
                                       std::function<QList<LeuchteModel>()> katalog,
                                       std::function<std::optional<NutzerprofilModel>()> profil)
    : m_projekte(projekte)
    , m_artikel(artikel)
    , m_katalog(std::move(katalog))
    , m_profil(std::move(profil))
{}

QList<AngebotPosition> ProjektStueckliste::angebotPositionen(const QString &projektId) const
{
    return positionenMitArtikeln(projektId).first;
}

std::pair<QList<AngebotPosition>, QList<AppArtikel>>
ProjektStueckliste::positionenMitArtikeln(const QString &projektId) const
{
    const ProjektModel *projekt = nullptr;
    for (const ProjektModel &p : m_projekte.liste())
        if (p.id == projektId)
            projekt = &p;
    if (!projekt)
        return {};
    // Asked once per wizard or import; the own articles are one local table, read here so
    // every row names the article a quote of the same project would link.
    QList<AppArtikel> artikel;
    try {
        artikel = m_artikel.alle().result();
    } catch (const std::exception &e) {
        logbuch::eintrag(u"Anfrage"_s,
                         u"Eigene Artikel nicht lesbar: "_s + QString::fromUtf8(e.what()));
    }
    return {stueckliste::stuecklisteZuAngebotPositionen(
                appartikel::fuerStueckliste(artikel), m_katalog(), m_profil(), *projekt),
            artikel};
}

QList<StuecklistenZeile> ProjektStueckliste::zeilen(const QString &projektId) const
{
    const auto [positionen, artikel] = positionenMitArtikeln(projektId);
    QHash<QString, QString> eanVon;
    for (const AppArtikel &a : artikel)
        if (!eanVon.contains(a.id))
            eanVon.insert(a.id, a.ean);
    QList<StuecklistenZeile> zeilen;
    for (const AngebotPosition &p : positionen) {
        if (p.typ == AngebotPositionsTyp::zwischensumme)
            continue;
        StuecklistenZeile z;
        z.artikelId = p.appArtikelId.value_or(QString());
        z.bezeichnung = p.bezeichnung;
        z.beschreibung = p.beschreibung;
        z.menge = p.menge;
        z.einheit = p.einheit;
        z.kategorie =
            anfragen::kategorieAusName(namensTabelle(AngebotKategorie {}).name(p.kategorie));
        z.ekProEinheitInCent = p.ekProEinheitInCent;
        z.ueberschrift = p.typ == AngebotPositionsTyp::ueberschrift;
        z.ean = eanVon.value(z.artikelId);
        z.quellArtikelnummer = p.quellArtikelnummer;
        z.bestellEinheit = bestelleinheit::vonKey(p.bestellEinheit);
        z.verpackungsmenge = p.verpackungsmenge;
        zeilen.append(z);
    }
    return zeilen;
}
