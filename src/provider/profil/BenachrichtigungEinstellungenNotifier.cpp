/*
 * Moves the notification switches between the settings store and one value in memory, and tells
 * listeners through geaendert when that value or the error text is renewed.
 */
#include "provider/profil/BenachrichtigungEinstellungenNotifier.h"

#include "plattform/Einstellungen.h"

using namespace Qt::StringLiterals;

BenachrichtigungEinstellungenNotifier::BenachrichtigungEinstellungenNotifier(
    Einstellungen &einstellungen, QObject *parent)
    : QObject(parent)
    , m_einstellungen(einstellungen)
{}

void BenachrichtigungEinstellungenNotifier::laden()
{
    QMap<QString, std::optional<bool>> werte;
    m_fehler.clear();
    for (const QString &k : BenachrichtigungEinstellungen::schluessel()) {
        const auto flag = m_einstellungen.flag(k);
        // A missing key is no error and goes on as an empty flag; a key that exists without
        // yielding a boolean ends the loading with no value.
        if (!flag && m_einstellungen.enthaelt(k)) {
            m_fehler = u"Kein Wahrheitswert unter "_s + k;
            m_wert.reset();
            emit geaendert();
            return;
        }
        werte.insert(k, flag);
    }
    m_wert = BenachrichtigungEinstellungen::fromPrefs(werte);
    emit geaendert();
}

void BenachrichtigungEinstellungenNotifier::speichern(const BenachrichtigungEinstellungen &e)
{
    m_wert = e;
    m_wert->adminMitteilungen = true;
    m_fehler.clear();
    emit geaendert();
    for (const auto &[schluessel, an] : e.toPrefs())
        m_einstellungen.setzeFlag(schluessel, an);
}
