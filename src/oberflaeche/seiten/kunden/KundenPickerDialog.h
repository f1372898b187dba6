#pragma once

#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenAuswahl.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QStackedWidget;

// Picks the customer of a document: search the customers by company or number and take one,
// or type a customer by hand who is not kept in the customer store. The list is the store's
// as it was when the dialog opened.
class KundenPickerDialog final : public QDialog
{
    Q_OBJECT

public:
    KundenPickerDialog(QList<KundeModel> kunden, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<KundenAuswahlErgebnis> &ergebnis() const
    {
        return m_ergebnis;
    }

signals:
    void gewaehlt(const KundenAuswahlErgebnis &ergebnis);

private:
    QWidget *baueSuche();
    QWidget *baueManuell();
    void filtere();
    void nimm(const KundenAuswahlErgebnis &ergebnis);

    QList<KundeModel> m_kunden;
    QList<qsizetype> m_treffer;
    std::optional<KundenAuswahlErgebnis> m_ergebnis;
    QStackedWidget *m_seiten = nullptr;
    QLineEdit *m_suche = nullptr;
    QListWidget *m_liste = nullptr;
};
