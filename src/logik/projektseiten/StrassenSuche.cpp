#include "logik/projektseiten/StrassenSuche.h"

#include "logik/projektseiten/ProjektSeitenTexte.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"

#include <QPointer>

StrassenSuche::StrassenSuche(Geokodierung &geo, Uhr &uhr, QObject *parent)
    : QObject(parent)
    , m_geo(geo)
    , m_uhr(uhr)
{}

StrassenSuche::~StrassenSuche() = default;

void StrassenSuche::strasseGeaendert(const QString &text)
{
    m_pause.reset();
    const QString strasse = text.trimmed();
    if (strasse.size() < mindestZeichen)
        return;
    m_pause = m_uhr.einmal(pauseMs, [this, strasse] { suchen(strasse); });
}

void StrassenSuche::suchen(const QString &text)
{
    ++m_laeuft;
    const int lauf = ++m_letzterLauf;
    emit laeuftGeaendert(true);
    QPointer<StrassenSuche> selbst(this);
    const auto ende = [selbst] {
        if (!selbst)
            return;
        --selbst->m_laeuft;
        emit selbst->laeuftGeaendert(selbst->laeuft());
    };
    fortsetzung::beiFehler(
        fortsetzung::wennFertig(
            fortsetzung::wennFertig(
                m_geo.suche(text),
                this,
                [this, text](const std::optional<AdressTreffer> &erster) {
                    const AdressTreffer ersterTreffer = erster.value_or(AdressTreffer {});
                    const QString ohne = projektseiten::ohneHausnummer(text);
                    if (!ersterTreffer.plz.isEmpty() || ohne.isEmpty() || ohne == text)
                        return QtFuture::makeReadyFuture(ersterTreffer);
                    return fortsetzung::wennFertig(
                        m_geo.suche(ohne),
                        this,
                        [ersterTreffer](const std::optional<AdressTreffer> &zweiter) {
                            if (!zweiter)
                                return ersterTreffer;
                            AdressTreffer t = *zweiter;
                            if (ersterTreffer.position)
                                t.position = ersterTreffer.position;
                            return t;
                        });
                })
                .unwrap(),
            this,
            [this, ende, lauf](const AdressTreffer &treffer) {
                if (lauf == m_letzterLauf)
                    emit gefunden(treffer);
                ende();
            }),
        this,
        // a failed look-up changes nothing
        [ende] { ende(); });
}
