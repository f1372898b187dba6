#pragma once

#include "logik/eulumdat/LdtParseErgebnis.h"
#include "logik/leuchten/LdtImport.h"
#include "models/leuchte/LeuchteModel.h"

#include <QDialog>
#include <QHash>

class FormularTextfeld;
class QComboBox;
class QPushButton;
class QWidget;

// Between reading an EULUMDAT file and storing it: shows the reader's warnings and the table,
// lets the user complete trade data, classification, mounting, dimming, lifetime and the
// data-sheet UGR, asks about the community, and hands back the record to store. Closing it
// another way imports nothing.
class LdtImportDialog final : public QDialog
{
    Q_OBJECT

public:
    LdtImportDialog(const LdtParseErgebnis &ergebnis, const QString &dateiname, QWidget *parent);

    // The record the dialog would return now, before the community question.
    [[nodiscard]] LeuchteModel entwurf() const;

signals:
    void importiert(const LeuchteModel &leuchte);

private:
    QWidget *baueKopf(const QString &dateiname);
    QWidget *baueKlassifikation();
    QWidget *baueMetadaten();
    QWidget *baueElektro();
    QWidget *baueLichttechnik();
    QWidget *baueLebensdauer();
    QWidget *baueMatrix();
    QWidget *segmente(const QString &name,
                      const QList<std::pair<QString, int>> &werte,
                      int gewaehlt,
                      const std::function<void(int)> &setze);
    void bestaetigen();
    void fragCommunity(LeuchteModel leuchte);

    LeuchteModel m_gelesen;
    QStringList m_warnungen;
    ldtimport::Auswahl m_auswahl;
    QHash<QString, FormularTextfeld *> m_felder;
    QComboBox *m_bauart = nullptr;
    QComboBox *m_schiene = nullptr;
    QWidget *m_schieneZeile = nullptr;
    bool m_fertig = false;
};
