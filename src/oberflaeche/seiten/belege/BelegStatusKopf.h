#pragma once

#include "oberflaeche/design/AppDesign.h"

#include <QList>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;

// The head of a document page, the same for every kind: kind and number, the state as a
// coloured chip, one line of facts (customer, dates) and the amount on the right, or below
// them where the window is too narrow for both.
class BelegStatusKopf final : public QWidget
{
public:
    struct Angaben
    {
        // without kind and number the head has no title: a page whose bar names the document
        // starts with the state
        QString art;
        QString nummer;
        QString status;
        Ton ton = Ton::neutral;
        QStringList fakten;
        QString betrag;
        // e.g. "Storniert am …: Grund", shown under the facts; none when empty
        QString hinweis;
        // the state's icon in the state's colour before the chip; none when empty
        QString symbol;
        // a record's own heading of any length in place of kind and number (a task's title):
        // where space runs short it ends in "…" instead of widening the page
        QString name = {};
    };

    explicit BelegStatusKopf(QWidget *parent = nullptr);
    void setze(const Angaben &angaben);
    // a small line above the amount in the right column ("12 Positionen"); none when empty
    void setzeUeberBetrag(const QString &text);
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;

private:
    void ordne(int breite);
    [[nodiscard]] int titelBreite() const;
    void zeichneSymbol();

    QBoxLayout *m_zeile;
    // name and chip: side by side, or the chip below where the name leaves it no room
    QBoxLayout *m_oben;
    QLabel *m_name;
    QLabel *m_titel;
    QLabel *m_symbol;
    QLabel *m_status;
    QString m_symbolName;
    Ton m_ton = Ton::neutral;
    QLabel *m_fakten;
    QWidget *m_rechts;
    QLabel *m_ueberBetrag;
    QLabel *m_betrag;
    QLabel *m_hinweis;
};
