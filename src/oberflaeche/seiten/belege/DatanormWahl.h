#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QList>

#include <functional>

class QLineEdit;
class QListWidget;

// Picks one trade article of the wholesalers' DATANORM catalogues for a document line: the
// search runs from two characters on, at most 30 hits; "Übernehmen" hands the chosen one on.
class DatanormWahl final : public DialogRahmen
{
public:
    static constexpr int trefferGrenze = 30;

    DatanormWahl(const DatanormQuelle &quelle,
                 std::function<void(const DatanormArtikel &)> gewaehlt,
                 QWidget *parent = nullptr);

protected:
    std::optional<QString> pruefen() override;

private:
    void suche(const QString &text);

    const DatanormQuelle &m_quelle;
    std::function<void(const DatanormArtikel &)> m_gewaehlt;
    QLineEdit *m_suche;
    QListWidget *m_treffer;
    QList<DatanormArtikel> m_artikel;
    // the newest search; an older answer that comes late is dropped
    int m_lauf = 0;
};
