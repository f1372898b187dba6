#pragma once

#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/Schluesselbund.h"

#include <memory>

// Secrets in the operating system's key ring. When no secret service answers (a desktop
// without one, a headless machine), it falls back to the owner-only file for the rest of the
// run; secrets an earlier run had to leave in that file are still found there.
class SchluesselbundSpeicher final : public Geheimnisspeicher
{
public:
    SchluesselbundSpeicher(std::unique_ptr<Schluesselbund> schluesselbund, QString ersatzDatei);

    void lies(const QString &schluessel, QObject *kontext, Antwort antwort) override;
    void schreibe(const QString &schluessel,
                  const QString &wert,
                  QObject *kontext,
                  Erledigt erledigt) override;
    void entferne(const QString &schluessel, QObject *kontext, Erledigt erledigt) override;

private:
    std::unique_ptr<Schluesselbund> m_bund;
    std::shared_ptr<DateiGeheimnisspeicher> m_ersatz;
    std::shared_ptr<bool> m_ohneDienst = std::make_shared<bool>(false);
};
