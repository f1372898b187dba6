#include "provider/rechnungen/MahnEskalation.h"

#include "kern/Log.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "plattform/Benachrichtiger.h"
#include "plattform/Einstellungen.h"
#include "plattform/Uhr.h"

using namespace Qt::StringLiterals;

MahnEskalation::MahnEskalation(Einstellungen &einstellungen,
                               Benachrichtiger &benachrichtiger,
                               Uhr &uhr)
    : m_einstellungen(einstellungen)
    , m_benachrichtiger(benachrichtiger)
    , m_uhr(uhr)
{}

bool MahnEskalation::pruefeUndBenachrichtige(const std::optional<NutzerprofilModel> &profil,
                                             const QList<RechnungModel> &rechnungen)
{
    if (!profil)
        return false;
    const mahneskalation::Schwellen schwellen {
        profil->mahnstufe1NachTagen, profil->mahnstufe2NachTagen, profil->mahnstufe3NachTagen};
    if (schwellen.aus())
        return false;
    const QDateTime jetzt = m_uhr.jetzt();
    const auto vorschlaege = mahneskalation::sammle(rechnungen, schwellen, jetzt);
    if (vorschlaege.isEmpty())
        return false;
    const QString heute = jetzt.date().toString(u"yyyy-MM-dd"_s);
    const QStringList gemeldet = m_einstellungen.text(datumSchluessel) == heute
        ? m_einstellungen.liste(listenSchluessel).value_or(QStringList())
        : QStringList();
    const auto meldung = mahneskalation::meldung(vorschlaege, gemeldet);
    if (!meldung)
        return false;
    try {
        m_benachrichtiger.zeige(meldung->titel, meldung->text);
    } catch (const std::exception &e) {
        logbuch::eintrag(u"MahnEskalation"_s,
                         u"Benachrichtigung fehlgeschlagen: "_s + QString::fromUtf8(e.what()));
    }
    m_einstellungen.setzeText(datumSchluessel, heute);
    m_einstellungen.setzeListe(listenSchluessel, meldung->gemeldet);
    return true;
}
