#include "provider/anfragen/ProjektStueckliste.h"

#include "kern/Log.h"
#include "kern/NamensTabelle.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "logik/stueckliste/AngebotPositionen.h"
#include "models/belege/AngebotModel.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/StuecklistenArtikel.h"
#include "provider/projekte/ProjektListeNotifier.h"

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
    return stueckliste::stuecklisteZuAngebotPositionen(
        appartikel::fuerStueckliste(artikel), m_katalog(), m_profil(), *projekt);
}

QList<StuecklistenZeile> ProjektStueckliste::zeilen(const QString &projektId) const
{
    QList<StuecklistenZeile> zeilen;
    for (const AngebotPosition &p : angebotPositionen(projektId)) {
        if (p.typ == AngebotPositionsTyp::zwischensumme)
            continue;
        StuecklistenZeile z;
        z.artikelId = p.appArtikelId.value_or(QString());
        z.bezeichnung = p.bezeichnung;
        z.menge = p.menge;
        z.einheit = p.einheit;
        z.kategorie =
            anfragen::kategorieAusName(namensTabelle(AngebotKategorie {}).name(p.kategorie));
        z.ekProEinheitInCent = p.ekProEinheitInCent;
        z.ueberschrift = p.typ == AngebotPositionsTyp::ueberschrift;
        zeilen.append(z);
    }
    return zeilen;
}
