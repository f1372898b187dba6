#include "provider/projekte/ProjekteBereich.h"

#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektBerechnung.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektListeNotifierZugang.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/sync/SyncRegister.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// how long quitting waits at most for a conflict check that does not answer
constexpr int beendenWartezeitMs = 5000;

} // namespace

ProjekteBereich::ProjekteBereich(const Dienste &dienste, QObject *parent)
    : QObject(parent)
    , m_liste(std::make_unique<ProjektListeNotifier>(dienste.einstellungen,
                                                     dienste.anmeldung,
                                                     dienste.dokumente,
                                                     dienste.dateien,
                                                     dienste.uhr,
                                                     dienste.dokumentenOrdner))
    , m_zugang(std::make_unique<ProjektListeNotifierZugang>(*m_liste))
    , m_operationen(std::make_unique<ProjektOperationen>(*m_zugang, dienste.uhr))
    , m_zeichnungen(std::make_unique<ZeichenZustandRegister>(*m_operationen))
    , m_berechnung(std::make_unique<ProjektBerechnung>(*m_operationen))
{
    // The project list is kept per account, so another account never sees it; nothing to clear.
    const auto sync = [this](const QString &schluessel) {
        m_liste->setzeLizenzSchluessel(schluessel);
        (void)m_liste->firestoreSyncAusfuehren();
    };
    dienste.syncs.registriereKurzSync(syncRang::projekte, u"Projekte"_s, sync);
    dienste.syncs.registriereAnmeldeSync(syncRang::projekte, u"Projekte"_s, sync);
    const KontoBereich *konto = &dienste.konto;
    connect(&konto->nutzerprofil(), &NutzerprofilNotifier::geaendert, this, [this, konto] {
        m_liste->setzeLizenzSchluessel(konto->firmenSchluessel());
    });
    // Edits made just before quitting may still wait for the cloud's conflict check; they run
    // while everything they need is there, and the list's saver writes them when it goes.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            (void)m_operationen->abwarten(beendenWartezeitMs);
        });
}

ProjekteBereich::~ProjekteBereich() = default;
