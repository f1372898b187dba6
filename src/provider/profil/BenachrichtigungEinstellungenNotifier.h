#pragma once

#include "models/profil/BenachrichtigungEinstellungen.h"

#include <QObject>

#include <optional>

class Einstellungen;

// The notification switches on the device, as boolean `notif_` preferences.
class BenachrichtigungEinstellungenNotifier final : public QObject
{
    Q_OBJECT

public:
    explicit BenachrichtigungEinstellungenNotifier(Einstellungen &einstellungen,
                                                   QObject *parent = nullptr);

    // Reads the seven switches; a stored value of another kind makes the loading fail.
    void laden();
    // The loaded switches; none while the loading failed.
    [[nodiscard]] const std::optional<BenachrichtigungEinstellungen> &wert() const
    {
        return m_wert;
    }
    // What the settings page shows: every switch on while nothing is loaded.
    [[nodiscard]] BenachrichtigungEinstellungen angezeigt() const
    {
        return m_wert.value_or(BenachrichtigungEinstellungen {});
    }
    [[nodiscard]] const QString &fehler() const { return m_fehler; }

    // Sets the value first, then writes all seven switches; throws Fehler when a write fails.
    void speichern(const BenachrichtigungEinstellungen &e);

signals:
    void geaendert();

private:
    Einstellungen &m_einstellungen;
    std::optional<BenachrichtigungEinstellungen> m_wert;
    QString m_fehler;
};
