#pragma once

#include "models/belege/BestellungModel.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "provider/lager/BestellungListeNotifier.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class DateiWahl;
class Formular;
class QLabel;
class QPushButton;
class QToolButton;

// A file a document refers to: its name or what stands for none, a button that removes it and
// one that chooses it in the system's file dialog (hidden without one). The file stays where
// it is; only its path is kept.
class AnhangZeile final : public QWidget
{
public:
    struct Optionen
    {
        QString name;
        QString label;
        // shown while no file is chosen
        QString leer;
        // the choose button's text while no file is chosen; "Ändern" once one is
        QString waehlen;
        QString wegTipp;
        // the file dialog's title
        QString titel;
        QString pfad;
    };

    AnhangZeile(const Optionen &optionen, DateiWahl *wahl, QWidget *parent);

    [[nodiscard]] const QString &pfad() const { return m_pfad; }
    void setzePfad(const QString &pfad);

private:
    Optionen m_optionen;
    DateiWahl *m_wahl;
    QString m_pfad;
    QLabel *m_name = nullptr;
    QToolButton *m_weg = nullptr;
    QPushButton *m_waehlen = nullptr;
};

// The goods-receipt sheet: the supplier's delivery-note number, the delivery's day (the
// moment the sheet opened unless another day is chosen), the delivery note's file, and one
// quantity per line still open (cancelled lines take none), filled with what is still owed.
class WareneingangDialog final : public DialogRahmen
{
public:
    WareneingangDialog(const BestellungModel &bestellung,
                       const QDateTime &jetzt,
                       DateiWahl *dateiWahl,
                       QWidget *parent);

    // valid once `pruefen` passed
    [[nodiscard]] WareneingangsErgebnis ergebnis() const;
    [[nodiscard]] Formular *formular() const { return m_formular; }
    // the line ids the sheet asks for, in line order
    [[nodiscard]] const QList<QString> &zeilen() const { return m_zeilen; }

protected:
    std::optional<QString> pruefen() override;

private:
    QList<QString> m_zeilen;
    QDateTime m_geoeffnet;
    Formular *m_formular;
    AnhangZeile *m_anhang = nullptr;
};

// The supplier's order confirmation: its number and day, the confirmed delivery date (none
// keeps the order's), its file and the price of each line as confirmed, so that a changed
// price is taken over.
class AuftragsbestaetigungDialog final : public DialogRahmen
{
public:
    struct Werte
    {
        QString nummer;
        QDateTime datum;
        std::optional<QDateTime> liefertermin;
        // empty: the order refers to no file
        QString pdfPfad;
        // line id → confirmed price in cents, only where it differs from the order's
        QHash<QString, qint64> preise;
    };

    AuftragsbestaetigungDialog(const BestellungModel &bestellung,
                               const QDateTime &jetzt,
                               DateiWahl *dateiWahl,
                               QWidget *parent);

    // valid once `pruefen` passed
    [[nodiscard]] Werte werte() const;
    [[nodiscard]] Formular *formular() const { return m_formular; }

protected:
    std::optional<QString> pruefen() override;

private:
    BestellungModel m_bestellung;
    QDateTime m_geoeffnet;
    Formular *m_formular;
    AnhangZeile *m_anhang = nullptr;
};

namespace bestelldialog {

// "10", "2,5": the quantity still owed on a line, never below 0
[[nodiscard]] QString offeneMenge(const BestellPositionModel &p);
// "Pos. 10 · Panel LED"
[[nodiscard]] QString zeilenTitel(const BestellPositionModel &p);
// "Bestellt: 10 Stk · Bisher: 4 Stk · Offen: 6 Stk", " · ⚠ kein Artikel" without own article
[[nodiscard]] QString zeilenStand(const BestellPositionModel &p);
// the last part of a path behind "/" or "\"; the path itself when it has none
[[nodiscard]] QString dateiname(const QString &pfad);
// "Bestellung löschen?" with "Abbrechen" and a red "Löschen"; true only for "Löschen"
[[nodiscard]] bool bestaetigeLoeschen(QWidget *eltern, const QString &frage);

} // namespace bestelldialog
