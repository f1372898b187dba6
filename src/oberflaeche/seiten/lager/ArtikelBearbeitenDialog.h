#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class Formular;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One own article's fields as the user types them; the number is shown, never edited. Its
// purchase price is typed ("EK direkt") or computed from the list price with the conditions
// of the standard supplier's wholesaler access ("Liste + Rabatt").
class ArtikelBearbeitenDialog final : public DialogRahmen
{
public:
    using ZugangFuer = std::function<std::optional<GrosshandelZugang>(const QString &)>;

    // `lieferanten`: the suppliers (id, name) to choose the standard supplier from;
    // `zugangFuer`: the wholesaler access a supplier is linked to
    ArtikelBearbeitenDialog(const QString &nummer,
                            const AppArtikel &artikel,
                            QWidget *parent,
                            const QList<std::pair<QString, QString>> &lieferanten = {},
                            ZugangFuer zugangFuer = {});

    // `vorlage` with the typed fields; only valid once `pruefen` passed.
    [[nodiscard]] AppArtikel ergebnis() const;

protected:
    std::optional<QString> pruefen() override;

private:
    // the typed packing quantity, 1 when empty; none when it is no quantity above 0
    [[nodiscard]] std::optional<double> verpackung() const;
    [[nodiscard]] QString lieferantId() const;
    [[nodiscard]] std::optional<GrosshandelZugang> zugang() const;
    // the purchase price "Liste + Rabatt" gives for the typed list price
    [[nodiscard]] qint64 berechneterEk() const;
    void zeigeHinweis();
    void zeigePreis();

    AppArtikel m_vorlage;
    ZugangFuer m_zugangFuer;
    // the standard-supplier choice's ids in the order of its entries; the first is none
    QStringList m_lieferantIds;
    QStringList m_lieferantNamen;
    Formular *m_formular;
    Formular *m_notiz = nullptr;
    QLabel *m_packHinweis = nullptr;
    bool m_ausKondition = false;
    // the discount group as stored or chosen; kept when the access no longer lists it
    QString m_rabattGruppe;
    // the access the group choice was filled for
    QString m_gruppenZugang;
    QPushButton *m_direkt = nullptr;
    QPushButton *m_liste = nullptr;
    QLabel *m_ekLabel = nullptr;
    QLineEdit *m_ek = nullptr;
    QLineEdit *m_listenpreis = nullptr;
    QLabel *m_zugangHinweis = nullptr;
    QLabel *m_gruppeLabel = nullptr;
    QComboBox *m_gruppe = nullptr;
    QLabel *m_vorschau = nullptr;
};
