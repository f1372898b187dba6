#include "provider/bereich/BereichsModul.h"

#include "plattform/Pfade.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Bereichsschutz.h"
#include "provider/AppDienste.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmaStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

BereichsModulBasis::Dienste BereichsModulBasis::imDokumentOrdner(const AppDienste &app,
                                                                 const KontoBereich &konto,
                                                                 const FirmaBereich &firma)
{
    return {app.pfade.dokumente, app.dokumente, app.uhr, app.anmeldung, konto, firma};
}

std::function<void(Modul, Recht)> BereichsModulBasis::rechteVon(const FirmaBereich &firma)
{
    const FirmaBereich *f = &firma;
    return [f](Modul modul, Recht recht) { f->rechte().verlange(modul, recht); };
}

BereichsModulBasis::BereichsModulBasis(const QString &pfad,
                                       const DatenbankSchema &schema,
                                       const Dienste &dienste,
                                       QObject *parent)
    : QObject(parent)
    , m_datenbank(Datenbank::oeffneBeimErstenGebrauch(pfad, schema))
    , m_konto(dienste.konto)
    , m_firma(dienste.firma)
{
    const KontoBereich *konto = &dienste.konto;
    const FirmaBereich *firma = &dienste.firma;
    Anmeldung *anmeldung = &dienste.anmeldung;
    if (dienste.persoenlich) {
        m_nutzer = [anmeldung] {
            const auto n = anmeldung->nutzer();
            return BereichsNutzer {n ? n->uid : QString(), {}, {}};
        };
        return;
    }
    m_nutzer = [konto, firma, anmeldung] {
        const auto n = anmeldung->nutzer();
        const RechteStore &rechte = firma->rechte();
        return BereichsNutzer {n ? n->uid : QString(),
                               konto->firmenSchluessel(),
                               firma->firma().firmaId(),
                               rechte.grundlage().eintragBekannt
                                   ? std::optional<RechteMatrix>(rechte.meineRechte())
                                   : std::nullopt};
    };
}

BereichsModulBasis::~BereichsModulBasis() = default;

void BereichsModulBasis::folgeNutzer(std::function<void()> laden,
                                     std::function<void(const BereichsNutzer &)> danach)
{
    m_laden = std::move(laden);
    m_danach = std::move(danach);
    if (!m_folgt) {
        m_folgt = true;
        connect(&m_konto.anmeldeZustand(),
                &AnmeldeZustand::geaendert,
                this,
                &BereichsModulBasis::pruefeNutzer);
        connect(&m_konto.nutzerprofil(),
                &NutzerprofilNotifier::geaendert,
                this,
                &BereichsModulBasis::pruefeNutzer);
    }
    pruefeNutzer();
}

void BereichsModulBasis::pruefeNutzer()
{
    const BereichsNutzer n = m_nutzer();
    const QString fuer = n.uid + u'|' + n.lizenzSchluessel;
    if (fuer != m_geladenFuer) {
        m_geladenFuer = fuer;
        if (m_laden)
            m_laden();
    }
    if (m_danach)
        m_danach(n);
}

void BereichsModulBasis::folgeLeserecht(const QString &sammlung, std::function<void()> abgleichen)
{
    const RechteStore *rechte = &m_firma.rechte();
    // Unknown rights leave nothing out, as the round itself. Where the module follows the
    // record, each kind newly admitted counts as well.
    const auto lesbar = [rechte, sammlung] {
        if (!rechte->grundlage().eintragBekannt)
            return QStringList {u"*"_s};
        const auto sieht = [rechte](Modul m) { return rechte->modulSichtbar(m); };
        if (!bereichsschutz::firmaLesbar(sammlung, sieht))
            return QStringList {};
        return QStringList {u"+"_s} + bereichsschutz::firmaLesbareWerte(sammlung, sieht);
    };
    auto vorher = std::make_shared<QStringList>(lesbar());
    connect(rechte,
            &RechteStore::geaendert,
            this,
            [lesbar, vorher, abgleichen = std::move(abgleichen)] {
                const QStringList jetzt = lesbar();
                const bool neu = !vorher->contains(u"*"_s)
                    && std::any_of(jetzt.cbegin(), jetzt.cend(), [&](const QString &w) {
                           return !vorher->contains(w);
                       });
                if (neu && abgleichen)
                    abgleichen();
                *vorher = jetzt;
            });
}
