#pragma once

#include "oberflaeche/design/DialogRahmen.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The PV data of a house connection, as the dialog returns them.
struct PvEingabe
{
    bool vorhanden = false;
    std::optional<double> leistungKWp;
    bool mitSpeicher = false;
    int einspeiseZaehlerAnzahl = 1;

    bool operator==(const PvEingabe &) const = default;
};

class PvKonfigDialog final : public DialogRahmen
{
public:
    PvKonfigDialog(const PvEingabe &start, int zaehlerAnzahl, QWidget *parent = nullptr);

    // Without PV no power, no storage and one feed-in meter. A power that is no finite number
    // ("NaN", "Infinity", "abc") is no power.
    [[nodiscard]] PvEingabe ergebnis() const;

private:
    void zeige();

    int m_zaehler = 1;
    int m_einspeise = 1;
    QCheckBox *m_vorhanden = nullptr;
    QWidget *m_details = nullptr;
    QLineEdit *m_leistung = nullptr;
    QWidget *m_einspeiseZeile = nullptr;
    QLabel *m_einspeiseWert = nullptr;
    QLabel *m_einspeiseText = nullptr;
    QPushButton *m_minus = nullptr;
    QPushButton *m_plus = nullptr;
    QCheckBox *m_speicher = nullptr;
    QLabel *m_info = nullptr;
};

// "Netzbetreiber auswählen": every operator of the table, the current one marked. Closes with
// the chosen operator's id.
class NetzbetreiberAuswahl final : public QDialog
{
public:
    NetzbetreiberAuswahl(const std::optional<QString> &aktuell, QWidget *parent = nullptr);

    [[nodiscard]] const QString &gewaehlt() const { return m_gewaehlt; }

private:
    QString m_gewaehlt;
};
