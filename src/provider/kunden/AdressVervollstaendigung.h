#pragma once

#include "plattform/AdressSuche.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Uhr;
class Wecker;

// Proposes postcode and town while a street is typed: 700 ms after the last edit of a street
// of at least 5 characters it asks the search, and once more without the house number when
// the first answer has no postcode. Only the newest lookup may apply its answer.
class AdressVervollstaendigung final : public QObject
{
    Q_OBJECT

public:
    static constexpr int verzoegerungMs = 700;
    static constexpr int mindestLaenge = 5;

    AdressVervollstaendigung(AdressSuche &suche, Uhr &uhr, QObject *parent = nullptr);
    ~AdressVervollstaendigung() override;

    void strasseGeaendert(const QString &strasse);
    [[nodiscard]] bool sucht() const { return m_laeuft > 0; }

    // The street without its house number ("Hauptstraße 5a" → "Hauptstraße").
    [[nodiscard]] static QString ohneHausnummer(const QString &strasse);

signals:
    void gefunden(const AdressTreffer &treffer);
    void suchtGeaendert(bool sucht);

private:
    void starte(const QString &strasse);
    void fertig(int lauf, const AdressTreffer &treffer);

    AdressSuche &m_suche;
    Uhr &m_uhr;
    std::unique_ptr<Wecker> m_wecker;
    int m_laeuft = 0;
    int m_letzterLauf = 0;
};
