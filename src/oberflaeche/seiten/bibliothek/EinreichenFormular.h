#pragma once

#include "provider/material/EinreichungsVorgang.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class FormularTextfeld;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// What the submission forms (furniture, texture) share: the busy overlay with the status, the
// notices, the submit button and what follows a submission. A form closed during the upload
// lets the submission run to its end without a notice.
class EinreichenFormular : public QWidget
{
public:
    ~EinreichenFormular() override;

    // Called after a successful submission with the host still shown; the host closes.
    void beiErfolg(std::function<void()> schliessen) { m_schliessen = std::move(schliessen); }

protected:
    // Takes `vorgang` as its child.
    EinreichenFormular(EinreichungsVorgang *vorgang, QWidget *parent);

    [[nodiscard]] EinreichungsVorgang *vorgang() const { return m_vorgang; }
    // the form's own part of the picture, after every change of the submission
    virtual void zeigeAuswahl() {}
    // the submission's notices about a choice, as this host words them
    [[nodiscard]] virtual QString hinweisText(const QString &text) const { return text; }

    void zeigeFehler(const QString &text);
    void zeigeBeschaeftigt();
    // "Einreichen" with the upload icon, disabled while busy; its click calls `einreichen`
    QPushButton *sendeKnopf(std::function<void()> einreichen);

    // The name field with its limit and checks; `hinweis` is the example below it.
    [[nodiscard]] FormularTextfeld *nameFeld(const QString &hinweis);
    // The note's label, box of three lines and count of at most 300, added to `spalte`.
    [[nodiscard]] QPlainTextEdit *notizFeld(const QString &hinweis, QVBoxLayout *spalte);

private:
    QPointer<EinreichungsVorgang> m_vorgang;
    std::function<void()> m_schliessen;
    QPushButton *m_senden = nullptr;
    QWidget *m_overlay;
    QLabel *m_status;
};

// The frame of a submission sheet over the library page: the header with the title and
// "Schließen", the form scrolling below it, its own notices, 85 % of the window's height.
void baueEinreichenBlatt(QDialog *blatt, const QString &titel, EinreichenFormular *formular);
