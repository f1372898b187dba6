#include "provider/firma/FirmenSlotsStore.h"

#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

FirmenSlotsStore::FirmenSlotsStore(Dokumente &dokumente, QString lizenzSchluessel, QObject *parent)
    : QObject(parent)
    , m_dokumente(dokumente)
    , m_lizenzSchluessel(std::move(lizenzSchluessel))
{
    laden();
}

void FirmenSlotsStore::laden()
{
    const quint64 lauf = ++m_lauf;
    m_laedt = true;
    emit geaendert();
    const Abfrage abfrage = Abfrage::auf(sammlungen::mitgliedsEintraege)
                                .wo(u"lizenzSchluessel"_s, Vergleich::gleich, m_lizenzSchluessel);
    fortsetzung::frage(
        this,
        u"FirmenSlots"_s,
        [this, abfrage] { return m_dokumente.abfragen(abfrage); },
        [this, lauf](const QList<Dokument> &dokumente) {
            if (lauf != m_lauf)
                return;
            QList<MitgliedsEintrag> liste;
            liste.reserve(dokumente.size());
            for (const Dokument &d : dokumente)
                liste.append(firma::leseMitgliedsEintrag(d));
            std::stable_sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) {
                return a.slotNr < b.slotNr;
            });
            m_liste = std::move(liste);
            m_geladen = true;
            m_laedt = false;
            m_fehler.reset();
            emit geaendert();
        },
        [this, lauf](const QString &fehler) {
            if (lauf != m_lauf)
                return;
            logbuch::eintrag(u"FirmenSlots"_s,
                             u"Mitglieder von "_s + m_lizenzSchluessel + u" nicht geladen: "_s
                                 + fehler);
            m_laedt = false;
            m_fehler = fehler;
            emit geaendert();
        });
}
