#pragma once

#include "provider/projekte/ProjektOperationen.h"

#include <QDialog>
#include <QFuture>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FehlerBox;
class FormularTextfeld;
class QPushButton;
class QVBoxLayout;

// The form every creation and edit step of sites, buildings and floors asks its values in: a
// head in the kind's colour, text fields, optional further controls and one confirm button. The
// confirm waits for the save it starts, so the sheet closes only once the project holds the
// change, and a refused or failed save stays visible in the sheet.
class AnlageSheet final : public QDialog
{
public:
    struct Feld
    {
        QString name;
        QString label;
        QString hinweis;
        QString text;
        bool pflicht = false;
        bool zahl = false;
        // unit behind the value, e.g. "m"
        QString suffix;
    };

    struct Optionen
    {
        QString name;
        QString titel;
        QString symbol;
        QRgb farbe = 0;
        QList<Feld> felder;
        QString knopf;
    };

    // Gets the texts of the fields in order; none when a required entry is missing, else the
    // save the sheet waits for.
    using Bestaetigen = std::function<std::optional<QFuture<Aenderung>>(const QStringList &texte)>;

    AnlageSheet(const Optionen &optionen, Bestaetigen bestaetigen, QWidget *parent = nullptr);

    // The head every sheet of the building tree shares: the kind's symbol on a tint of its
    // colour, the title and a cross that closes the sheet without saving.
    static QWidget *
    kopfZeile(const QString &titel, const QString &symbol, QRgb farbe, QDialog *sheet);

    // Where a sheet puts its drop-downs and switches, below the text fields.
    [[nodiscard]] QVBoxLayout *zusatz() const { return m_zusatz; }
    [[nodiscard]] QStringList texte() const;

private:
    void bestaetigen();

    Bestaetigen m_bestaetigen;
    QList<FormularTextfeld *> m_felder;
    QVBoxLayout *m_zusatz;
    FehlerBox *m_fehler;
    QPushButton *m_knopf;
};
