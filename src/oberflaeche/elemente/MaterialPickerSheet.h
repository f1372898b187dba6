#pragma once

#include "logik/material/MaterialFilter.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QList>
#include <QPointer>

class MaterialStore;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class MaterialListenModell;

// Chooses a material from the material store: narrowed by a required aspect, a place of use,
// a category and a search text. A click on a row (or "Auswählen") reports the material.
class MaterialPickerSheet final : public DialogRahmen
{
    Q_OBJECT

public:
    struct Optionen
    {
        QString titel;
        MaterialAspekt pflichtAspekt = MaterialAspekt::alle;
        std::optional<Einsatzort> einsatzort;
    };

    MaterialPickerSheet(MaterialStore &store, const Optionen &optionen, QWidget *parent = nullptr);

    [[nodiscard]] const MaterialFilter &filter() const { return m_filter; }
    [[nodiscard]] qsizetype trefferAnzahl() const;

signals:
    void gewaehlt(const Material &material);

protected:
    std::optional<QString> pruefen() override;

private:
    QWidget *baueChips(const QString &name,
                       const QString &alleText,
                       const QList<QPair<QString, int>> &werte,
                       const std::function<void(int)> &waehle);
    void aktualisiere();
    void waehle(int zeile);

    QPointer<MaterialStore> m_store;
    MaterialFilter m_filter;
    QLineEdit *m_suche = nullptr;
    QStackedWidget *m_stapel = nullptr;
    QListView *m_liste = nullptr;
    QLabel *m_leer = nullptr;
    MaterialListenModell *m_modell = nullptr;
};

// Opens the picker with open(); `weiter` gets the chosen material, never called on cancel.
void zeigeMaterialPicker(QWidget *eltern,
                         MaterialStore &store,
                         const MaterialPickerSheet::Optionen &optionen,
                         std::function<void(const Material &)> weiter);
