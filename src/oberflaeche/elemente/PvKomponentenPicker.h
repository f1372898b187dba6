#pragma once

#include "logik/material/PvStandardkatalog.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QList>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class SuchListenModell;

// One searchable list of catalogue rows (title, and a dimmed line under it). A click on a row
// reports its index into the rows it was given and closes the sheet; closing it otherwise
// reports nothing.
class SuchListenSheet final : public DialogRahmen
{
    Q_OBJECT

public:
    struct Optionen
    {
        QString titel;
        QList<pvauswahl::Zeile> zeilen;
        // heights as parts of the window's height: at start, least, most
        double hoeheStart = 0.85;
        double hoeheMin = 0.5;
        double hoeheMax = 0.95;
    };

    explicit SuchListenSheet(Optionen optionen, QWidget *parent = nullptr);

    // indexes into the rows, of what the list shows now
    [[nodiscard]] QList<int> gezeigt() const;
    // chooses row `sichtbar` of what the list shows, as a click does
    void waehle(int sichtbar);

signals:
    void gewaehlt(int index);

protected:
    std::optional<QString> pruefen() override;

private:
    void aktualisiere();

    Optionen m_optionen;
    QString m_suche;
    QLineEdit *m_suchFeld = nullptr;
    QListView *m_liste = nullptr;
    SuchListenModell *m_modell = nullptr;
};

// The four component pickers of a PV system over `eltern`'s window, opened with open(), each
// on a fresh copy of the built-in list: `weiter` gets the chosen record, never called when the
// sheet is closed without a choice.
void zeigePvModulPicker(QWidget *eltern, std::function<void(const PvModul &)> weiter);
void zeigeWechselrichterPicker(QWidget *eltern,
                               std::function<void(const PvWechselrichter &)> weiter);
void zeigeSpeicherPicker(QWidget *eltern, std::function<void(const PvSpeicher &)> weiter);
void zeigeWallboxPicker(QWidget *eltern, std::function<void(const Wallbox &)> weiter);
