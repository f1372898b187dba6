#pragma once

#include "logik/beleuchtung/LeuchtenAnordnung.h"
#include "logik/beleuchtung/LichtbandAnordnung.h"
#include "logik/beleuchtung/LichtbandKonfig.h"
#include "models/leuchte/LeuchteModel.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Lays out continuous rows of light-band modules of one luminaire in one room: mounting,
// orientation, rows and module pattern, recalculated after every change, with the figures, the
// accessories, the uniformity check and the DALI note. Confirming remembers the settings for
// the luminaire and answers with the modules to place; every other way of closing answers none.
class LichtbandDialog final : public QDialog
{
public:
    struct Eingabe
    {
        LeuchteModel leuchte;
        beleuchtung::AnordnungsRaum raum;
        QString raumName;
        std::optional<int> normZiel;
        lichtband::Start start;
    };
    struct Ergebnis
    {
        QList<LeuchtenInstanz> module;
        int zuege = 0;
        int segmenteProZug = 0;
    };
    using Antwort = std::function<void(const std::optional<Ergebnis> &)>;

    LichtbandDialog(Eingabe eingabe, Antwort antwort, QWidget *parent);

    [[nodiscard]] const lichtband::Einstellungen &einstellungen() const { return m_e; }
    [[nodiscard]] const beleuchtung::LichtbandAnordnungsErgebnis &ergebnis() const
    {
        return m_ergebnis;
    }
    [[nodiscard]] double montagehoeheM() const { return m_eingabe.raum.montagehoeheM; }

    // The smallest uniformity the check accepts.
    static constexpr double u0Mindestens = 0.6;

protected:
    void done(int ergebnis) override;

private:
    void berechnen();
    void baueAnzeige();

    Eingabe m_eingabe;
    Antwort m_antwort;
    lichtband::Einstellungen m_e;
    beleuchtung::LichtbandAnordnungsErgebnis m_ergebnis;
    QWidget *m_inhalt = nullptr;
    QVBoxLayout *m_inhaltLayout = nullptr;
    QPushButton *m_setzen = nullptr;
};
