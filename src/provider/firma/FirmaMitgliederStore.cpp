#include "provider/firma/FirmaMitgliederStore.h"

#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"
#include "provider/firma/FirmaStore.h"

using namespace Qt::StringLiterals;

FirmaMitgliederStore::FirmaMitgliederStore(FirmaStore &firma,
                                           Dokumente &dokumente,
                                           Uhr &uhr,
                                           QObject *parent)
    : QObject(parent)
    , m_firma(firma)
    , m_dokumente(dokumente)
    , m_uhr(uhr)
{
    connect(&m_firma, &FirmaStore::geaendert, this, &FirmaMitgliederStore::folge);
    folge();
}

void FirmaMitgliederStore::folge()
{
    const QString firmaId = m_firma.firmaId();
    if (firmaId == m_firmaId)
        return;
    m_firmaId = firmaId;
    const quint64 lauf = ++m_lauf;
    m_liste.clear();
    m_fehler.reset();
    m_laedt = firma::istDokumentId(firmaId);
    emit geaendert();
    if (!m_laedt)
        return;
    const Abfrage abfrage =
        Abfrage::auf(sammlungen::firmen + u'/' + firmaId + u'/' + sammlungen::mitglieder)
            .sortiertNach(u"hinzugefuegtAm"_s);
    fortsetzung::frage(
        this,
        u"Firma"_s,
        [this, abfrage] { return m_dokumente.abfragen(abfrage); },
        [this, lauf](const QList<Dokument> &dokumente) {
            if (lauf != m_lauf)
                return;
            QList<FirmaMitglied> liste;
            try {
                for (const Dokument &d : dokumente)
                    liste.append(firma::firmaMitgliedAus(cloud::zuJson(d.daten), m_uhr.jetzt()));
            } catch (const json::LeseFehler &f) {
                logbuch::eintrag(u"Firma"_s, u"Mitgliederliste unlesbar: "_s + f.meldung());
                m_laedt = false;
                m_fehler = f.meldung();
                emit geaendert();
                return;
            }
            m_liste = std::move(liste);
            m_laedt = false;
            emit geaendert();
        },
        [this, lauf](const QString &fehler) {
            if (lauf != m_lauf)
                return;
            logbuch::eintrag(u"Firma"_s, u"Mitgliederliste nicht geladen: "_s + fehler);
            m_laedt = false;
            m_fehler = fehler;
            emit geaendert();
        });
}
