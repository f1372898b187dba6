#pragma once

#include "logik/projektseiten/ZonenAnlage.h"

#include <QDialog>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

class FormularTextfeld;
class QComboBox;
class QLabel;
class QPushButton;

// The three measuring heights a zone or workplace is planned at: floor, desk and standing work.
// A height that is none of them (taken from a task) marks no tile and stays until one is tapped.
class MesshoehenWahl final : public QWidget
{
    Q_OBJECT

public:
    MesshoehenWahl(double hoeheM, QRgb farbe, QWidget *parent = nullptr);

    [[nodiscard]] double hoeheM() const { return m_hoehe; }
    void setzeHoehe(double hoeheM);
    // The tile marked, or none.
    [[nodiscard]] std::optional<int> markiert() const;

private:
    void markieren();

    double m_hoehe;
    QList<QPushButton *> m_kacheln;
};

// Asks the name, lighting task and measuring height of a zone: a new one just drawn inside a
// room, or one being edited. The answer arrives once: the zone, or none for every way of closing
// without "Speichern".
class ZonenSheet final : public QDialog
{
    Q_OBJECT

public:
    struct Vorgabe
    {
        QString projektId;
        std::optional<ZonenModel> bestehende;
        // the drawn outline's area in m² and its points; new zones only
        double flaecheM2 = 0;
        QList<QPointF> geometrie;
        std::optional<RaumModel> raum;
    };

    ZonenSheet(Vorgabe vorgabe,
               std::function<void(std::optional<ZonenModel>)> antwort,
               QWidget *parent = nullptr);

    [[nodiscard]] MesshoehenWahl *messhoehe() const { return m_messhoehe; }
    // Picks the task of the list by its text; an empty text removes the choice.
    void normWaehlen(const QString &text);
    void speichern();

protected:
    void done(int ergebnis) override;

private:
    void normGeaendert();

    Vorgabe m_vorgabe;
    std::function<void(std::optional<ZonenModel>)> m_antwort;
    QList<NormEintrag> m_aufgaben;
    FormularTextfeld *m_name;
    QComboBox *m_norm;
    QWidget *m_werte;
    QLabel *m_wertLabels[4];
    MesshoehenWahl *m_messhoehe;
    std::optional<ZonenModel> m_ergebnis;
};
