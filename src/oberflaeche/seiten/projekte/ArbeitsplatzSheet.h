#pragma once

#include "models/normen/NormBereich.h"

#include <QDialog>
#include <QList>
#include <QRgb>
#include <QString>

#include <functional>
#include <optional>

class FormularTextfeld;
class MesshoehenWahl;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// What the workplace sheet answers: the visual task, the height it is measured at and the name
// put before the three zones' names (may be empty).
struct ArbeitsplatzConfig
{
    NormEintrag norm;
    double nutzebeneM = 0.75;
    QString bezeichnung;
};

// Picks one task of the lighting norm table by system and free text. Closes with the task
// tapped, or without one on "Abbrechen".
class NormAuswahlDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit NormAuswahlDialog(QWidget *parent = nullptr);

    void filterSetzen(std::optional<NormSystem> system);
    void suchtextSetzen(const QString &text);
    [[nodiscard]] const QList<NormEintrag> &treffer() const { return m_treffer; }
    // Closes the dialog with the listed task in row `zeile`.
    void waehlen(int zeile);
    [[nodiscard]] const std::optional<NormEintrag> &auswahl() const { return m_auswahl; }

private:
    void neuSuchen();

    std::optional<NormSystem> m_filter;
    QList<NormEintrag> m_treffer;
    std::optional<NormEintrag> m_auswahl;
    QButtonGroup *m_chips;
    QLineEdit *m_suche;
    QListWidget *m_liste;
};

// Asks the name, the visual task and the measuring height of a workplace whose outline was just
// drawn. Nothing is stored here: the caller builds the three zones around the outline from the
// answer, which arrives once, none for every way of closing without placing.
class ArbeitsplatzSheet final : public QDialog
{
    Q_OBJECT

public:
    explicit ArbeitsplatzSheet(std::function<void(std::optional<ArbeitsplatzConfig>)> antwort,
                               QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<NormEintrag> &auswahl() const { return m_auswahl; }
    [[nodiscard]] MesshoehenWahl *messhoehe() const { return m_messhoehe; }
    // Opens the task dialog; a task picked there becomes the choice and brings its height.
    NormAuswahlDialog *taetigkeitWaehlen();
    void platzieren();

protected:
    void done(int ergebnis) override;

private:
    void auswahlZeigen();

    std::function<void(std::optional<ArbeitsplatzConfig>)> m_antwort;
    std::optional<NormEintrag> m_auswahl;
    std::optional<ArbeitsplatzConfig> m_ergebnis;
    FormularTextfeld *m_name;
    QPushButton *m_taetigkeit;
    QWidget *m_werte;
    QLabel *m_wertLabels[3];
    MesshoehenWahl *m_messhoehe;
    QLabel *m_zonenTexte[3];
    QPushButton *m_platzieren;
};
