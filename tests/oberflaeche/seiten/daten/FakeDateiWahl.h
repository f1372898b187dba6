#pragma once

#include "oberflaeche/seiten/daten/DateiWahl.h"

// Answers every dialog at once with the path set for it; none: cancelled.
class FakeDateiWahl final : public DateiWahl
{
public:
    std::optional<QString> ordnerAntwort;
    std::optional<QString> oeffnenAntwort;
    std::optional<QString> speichernAntwort;
    QString letzterTitel;

    void ordner(QWidget *, const QString &titel, Antwort antwort) override
    {
        letzterTitel = titel;
        antwort(ordnerAntwort);
    }
    void oeffnen(QWidget *, const QString &titel, const QString &, Antwort antwort) override
    {
        letzterTitel = titel;
        antwort(oeffnenAntwort);
    }
    void speichern(QWidget *, const QString &titel, const QString &, Antwort antwort) override
    {
        letzterTitel = titel;
        antwort(speichernAntwort);
    }
};
