#pragma once

#include "oberflaeche/design/DialogRahmen.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QLineEdit;

// Writing a dunning letter: the fee of its level and the new deadline the letter names, both
// proposed and both the user's to change.
class MahnungDialog final : public DialogRahmen
{
public:
    struct Angaben
    {
        int stufe = 1;
        QString rechnungsnummer;
        qint64 offenInCent = 0;
        qint64 gebuehrInCent = 0;
        QDate heute;
        QDate frist;
    };

    struct Wahl
    {
        QDate frist;
        qint64 gebuehrInCent = 0;
    };

    explicit MahnungDialog(const Angaben &angaben, QWidget *parent = nullptr);

    [[nodiscard]] Wahl wahl() const;

protected:
    std::optional<QString> pruefen() override;

private:
    QLineEdit *m_gebuehr;
    QDateEdit *m_frist;
};
