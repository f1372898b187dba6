#pragma once

#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/Geheimnisspeicher.h"

#include <memory>

// The operating system's credential store through QtKeychain. When no secret service answers
// (a desktop without one, a headless machine), it falls back to the owner-only file for the rest
// of the run.
class SchluesselbundSpeicher final : public Geheimnisspeicher
{
public:
    SchluesselbundSpeicher(QString dienstName, QString ersatzDatei);

    void lies(const QString &schluessel, QObject *kontext, Antwort antwort) override;
    void schreibe(const QString &schluessel,
                  const QString &wert,
                  QObject *kontext,
                  Erledigt erledigt) override;
    void entferne(const QString &schluessel, QObject *kontext, Erledigt erledigt) override;

private:
    QString m_dienst;
    std::shared_ptr<DateiGeheimnisspeicher> m_ersatz;
    std::shared_ptr<bool> m_ohneDienst = std::make_shared<bool>(false);
};
