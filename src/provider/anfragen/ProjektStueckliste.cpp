#include "provider/anfragen/ProjektStueckliste.h"

#include "kern/Log.h"
#include "logik/stueckliste/AngebotPositionen.h"
#include "models/belege/AngebotModel.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/StuecklistenArtikel.h"
#include "provider/projekte/ProjektListeNotifier.h"

using namespace Qt::StringLiterals;

namespace {

AnfrageKategorie projektStuecklisteKategorie(AngebotKategorie k)
{
    switch (k) {
    case AngebotKategorie::leuchten:
        return AnfrageKategorie::leuchten;
    case AngebotKategorie::notbeleuchtung:
        return AnfrageKategorie::notbeleuchtung;
    case AngebotKategorie::schaltstellen:
        return AnfrageKategorie::schaltstellen;
    case AngebotKategorie::wandauslaesse:
        return AnfrageKategorie::wandauslaesse;
    case AngebotKategorie::sensoren:
        return AnfrageKategorie::sensoren;
    case AngebotKategorie::steuerung:
        return AnfrageKategorie::steuerung;
    case AngebotKategorie::verteiler:
        return AnfrageKategorie::verteiler;
    case AngebotKategorie::kabel:
        return AnfrageKategorie::kabel;
    case AngebotKategorie::sonderverbraucher:
        return AnfrageKategorie::sonderverbraucher;
    case AngebotKategorie::service:
    case AngebotKategorie::sonstiges:
        break;
    }
    return AnfrageKategorie::sonstiges;
}

} // namespace

ProjektStueckliste::ProjektStueckliste(const ProjektListeNotifier &projekte,
                                       const AppArtikelService &artikel,
                                       std::function<QList<LeuchteModel>()> katalog,
                                       std::function<std::optional<NutzerprofilModel>()> profil)
    : m_projekte(projekte)
    , m_artikel(artikel)
    , m_katalog(std::move(katalog))
    , m_profil(std::move(profil))
{}

QList<StuecklistenZeile> ProjektStueckliste::zeilen(const QString &projektId) const
{
    const ProjektModel *projekt = nullptr;
    for (const ProjektModel &p : m_projekte.liste())
        if (p.id == projektId)
            projekt = &p;
    if (!projekt)
        return {};
    // The wizard asks once when it opens; the own articles are one local table, read here so
    // every row names the article a quote of the same project would link.
    QList<AppArtikel> artikel;
    try {
        artikel = m_artikel.alle().result();
    } catch (const std::exception &e) {
        logbuch::eintrag(u"Anfrage"_s,
                         u"Eigene Artikel nicht lesbar: "_s + QString::fromUtf8(e.what()));
    }
    QList<StuecklistenZeile> zeilen;
    for (const AngebotPosition &p : stueckliste::stuecklisteZuAngebotPositionen(
             appartikel::fuerStueckliste(artikel), m_katalog(), m_profil(), *projekt)) {
        if (p.typ == AngebotPositionsTyp::zwischensumme)
            continue;
        StuecklistenZeile z;
        z.artikelId = p.appArtikelId.value_or(QString());
        z.bezeichnung = p.bezeichnung;
        z.menge = p.menge;
        z.einheit = p.einheit;
        z.kategorie = projektStuecklisteKategorie(p.kategorie);
        z.ekProEinheitInCent = p.ekProEinheitInCent;
        z.ueberschrift = p.typ == AngebotPositionsTyp::ueberschrift;
        zeilen.append(z);
    }
    return zeilen;
}
