#pragma once

#include "logik/beleuchtung/LeuchtenAnordnung.h"
#include "models/leuchte/LeuchteModel.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

// Shows the grid the lighting engine proposes for one room and lets the user change the
// mounting height and fix the columns or rows. The answer arrives once: the proposal to place,
// or none for every way of closing without placing.
class AutomatikVorschauDialog final : public QDialog
{
public:
    struct Eingabe
    {
        LeuchteModel leuchte;
        beleuchtung::AnordnungsRaum raum;
        QString raumName;
        std::optional<int> normZiel;
    };

    AutomatikVorschauDialog(
        Eingabe eingabe,
        std::function<void(const std::optional<beleuchtung::AnordnungsErgebnis> &)> antwort,
        QWidget *parent);

    [[nodiscard]] const beleuchtung::AnordnungsErgebnis &ergebnis() const { return m_ergebnis; }
    [[nodiscard]] double montagehoeheM() const { return m_eingabe.raum.montagehoeheM; }
    [[nodiscard]] int spalten() const;
    [[nodiscard]] int reihen() const;

    static constexpr double hoeheMin = 1.5;
    static constexpr double hoeheMax = 12.0;
    static constexpr int anzahlMax = 50;

protected:
    void done(int ergebnis) override;

private:
    void berechnen();
    void nxAendern(int schritt);
    void nyAendern(int schritt);
    void hoeheAendern(double schritt);

    Eingabe m_eingabe;
    std::function<void(const std::optional<beleuchtung::AnordnungsErgebnis> &)> m_antwort;
    std::optional<int> m_nx;
    std::optional<int> m_ny;
    beleuchtung::AnordnungsErgebnis m_ergebnis;
    QLabel *m_hoehe = nullptr;
    QLabel *m_nxText = nullptr;
    QLabel *m_nyText = nullptr;
    QLabel *m_nxSchloss = nullptr;
    QLabel *m_nySchloss = nullptr;
    QPushButton *m_zuruecksetzen = nullptr;
    QLabel *m_beschreibung = nullptr;
    QWidget *m_raster = nullptr;
    QLabel *m_anzahl = nullptr;
    QLabel *m_em = nullptr;
    QPushButton *m_setzen = nullptr;
};
