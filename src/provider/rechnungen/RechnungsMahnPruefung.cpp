#include "provider/rechnungen/RechnungsMahnPruefung.h"

#include "models/profil/NutzerprofilModel.h"
#include "plattform/Uhr.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/MahnEskalation.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QPromise>

#include <memory>

RechnungsMahnPruefung::RechnungsMahnPruefung(RechnungListeNotifier &liste,
                                             const NutzerprofilNotifier &profil,
                                             MahnEskalation &eskalation,
                                             Uhr &uhr,
                                             QObject *parent)
    : QObject(parent)
    , m_liste(liste)
    , m_profil(profil)
    , m_eskalation(eskalation)
    , m_uhr(uhr)
    , m_takt(uhr.periodisch(taktMs, [this] { imTakt(); }))
{}

RechnungsMahnPruefung::~RechnungsMahnPruefung() = default;

QFuture<void>
RechnungsMahnPruefung::pruefeUndBenachrichtige(const std::optional<NutzerprofilModel> &profil)
{
    if (!m_liste.laedt()) {
        pruefe(profil ? profil : m_profil.profil());
        return QtFuture::makeReadyFuture();
    }
    // Waits for the list: a check on a list still loading would find nothing due.
    auto versprechen = std::make_shared<QPromise<void>>();
    QFuture<void> zukunft = versprechen->future();
    versprechen->start();
    auto verbindung = std::make_shared<QMetaObject::Connection>();
    *verbindung = connect(
        &m_liste, &RechnungListeNotifier::geaendert, this, [this, profil, versprechen, verbindung] {
            if (m_liste.laedt())
                return;
            disconnect(*verbindung);
            pruefe(profil ? profil : m_profil.profil());
            versprechen->finish();
        });
    return zukunft;
}

void RechnungsMahnPruefung::pruefe(const std::optional<NutzerprofilModel> &profil)
{
    m_gestartet = true;
    m_eskalation.pruefeUndBenachrichtige(profil, m_liste.liste());
}

void RechnungsMahnPruefung::imTakt()
{
    if (!m_gestartet || m_liste.laedt())
        return;
    pruefe(m_profil.profil());
}
