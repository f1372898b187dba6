#pragma once

#include "models/arbeitszeit/MitarbeiterDokument.h"

#include <QFrame>
#include <QString>

class QLabel;
class QToolButton;
class QVBoxLayout;

// Parts the personnel-file pages share.
namespace akteteile {

// "Lohnabrechnung · 04.05.2026"
[[nodiscard]] QString typUndDatum(const MitarbeiterDokument &d);
// the title, or the type's label when it is empty
[[nodiscard]] QString titelVon(const MitarbeiterDokument &d);
// a centred grey text
[[nodiscard]] QLabel *mittig(const QString &text, QWidget *eltern, const QString &name);

} // namespace akteteile

// A row that opens and closes its body from its header: symbol, title and a subtitle, with an
// arrow at the end. A click on the header or on the arrow, or Space on the arrow, toggles it.
class KlappKarte final : public QFrame
{
public:
    KlappKarte(const QString &symbolName,
               const QString &titel,
               const QString &untertitel,
               QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *koerper() const { return m_koerper; }
    // the arrow; `toggled` follows every opening and closing
    [[nodiscard]] QToolButton *pfeil() const { return m_pfeil; }
    [[nodiscard]] bool offen() const;
    void setzeOffen(bool offen);
    void setzeUntertitel(const QString &text);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QWidget *m_kopf;
    QLabel *m_untertitel;
    QToolButton *m_pfeil;
    QWidget *m_inhalt;
    QVBoxLayout *m_koerper;
};
