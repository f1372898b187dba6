#pragma once

#include "plattform/Geheimnisspeicher.h"

// Fallback where no secret service answers: one JSON file that only the user may read (0600),
// replaced atomically on every change.
class DateiGeheimnisspeicher final : public Geheimnisspeicher
{
public:
    explicit DateiGeheimnisspeicher(QString dateiPfad);

    void lies(const QString &schluessel, QObject *kontext, Antwort antwort) override;
    void schreibe(const QString &schluessel,
                  const QString &wert,
                  QObject *kontext,
                  Erledigt erledigt) override;
    void entferne(const QString &schluessel, QObject *kontext, Erledigt erledigt) override;

    // The same operations at once, for the keychain wrapper and tests.
    [[nodiscard]] std::optional<QString> liesSofort(const QString &schluessel) const;
    // Return an error text, empty on success.
    QString schreibeSofort(const QString &schluessel, const std::optional<QString> &wert);

private:
    QString m_pfad;
};
