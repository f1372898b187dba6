#pragma once

#include "models/aufgaben/AufgabeModel.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QWidget;

// "E-Mail ablegen": a filed e-mail as text, its subject, sender and day; "Speichern" with no
// subject does nothing.
class TodoEmailAblageDialog final : public DialogRahmen
{
public:
    // Opens over `eltern`; `fertig` gets the new attachment, nothing when cancelled. `heute`
    // is the last day offered.
    static void oeffne(QWidget *eltern,
                       std::function<QDate()> heute,
                       std::function<void(const AufgabenAnhangModel &)> fertig);

    // what "Speichern" made; none before
    [[nodiscard]] const std::optional<AufgabenAnhangModel> &ergebnis() const { return m_ergebnis; }

protected:
    std::optional<QString> pruefen() override;

private:
    TodoEmailAblageDialog(std::function<QDate()> heute, QWidget *parent);
    void waehleDatum();

    std::function<QDate()> m_heute;
    QLineEdit *m_betreff = nullptr;
    QLineEdit *m_absender = nullptr;
    QPushButton *m_datumKnopf = nullptr;
    std::optional<QDate> m_datum;
    std::optional<AufgabenAnhangModel> m_ergebnis;
};

// "Link hinzufügen": an address as typed and its optional title; "Hinzufügen" with no address
// does nothing.
class TodoLinkDialog final : public DialogRahmen
{
public:
    static void oeffne(QWidget *eltern, std::function<void(const AufgabenAnhangModel &)> fertig);

    // what "Hinzufügen" made; none before
    [[nodiscard]] const std::optional<AufgabenAnhangModel> &ergebnis() const { return m_ergebnis; }

protected:
    std::optional<QString> pruefen() override;

private:
    explicit TodoLinkDialog(QWidget *parent);

    QLineEdit *m_adresse = nullptr;
    QLineEdit *m_titel = nullptr;
    std::optional<AufgabenAnhangModel> m_ergebnis;
};
