#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;

// Asks why an irreversible data-maintenance action is taken; the reason goes into the audit
// log. Confirming needs a reason that is not blank.
class BegruendungDialog final : public QDialog
{
public:
    BegruendungDialog(const QString &titel,
                      const QString &erklaerung,
                      std::function<void(const QString &begruendung)> bestaetigt,
                      QWidget *parent = nullptr);

private:
    QPlainTextEdit *m_text;
};
