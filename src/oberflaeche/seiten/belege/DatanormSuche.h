#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QList>
#include <QTimer>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

// Finds an article in the wholesalers' DATANORM catalogues for a document line: a pause of 220 ms
// after typing (Enter searches at once), at least two characters, at most 30 hits; only the answer
// to the latest text is shown. "Übernehmen" closes with the chosen article.
class DatanormSuche final : public DialogRahmen
{
public:
    static constexpr int verzoegerungMs = 220;
    static constexpr int grenze = 30;

    DatanormSuche(DatanormQuelle &quelle, const QString &start, QWidget *parent = nullptr);

    [[nodiscard]] std::optional<DatanormArtikel> gewaehlt() const;
    [[nodiscard]] const QList<DatanormArtikel> &treffer() const { return m_treffer; }

protected:
    std::optional<QString> pruefen() override;

private:
    void suche();

    DatanormQuelle &m_quelle;
    QLineEdit *m_feld;
    QListWidget *m_liste;
    QLabel *m_stand;
    QTimer m_pause;
    QList<DatanormArtikel> m_treffer;
    quint64 m_anfrage = 0;
};
