#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QPlainTextEdit;

// Asks the text of an annotation: one field, Enter breaks the line, three lines visible. "OK"
// answers the text without blanks at its ends; every other way of closing answers none, once.
class TextAnnotationDialog final : public QDialog
{
public:
    using Antwort = std::function<void(std::optional<QString>)>;

    TextAnnotationDialog(const QString &anfang, Antwort antwort, QWidget *parent);

    [[nodiscard]] QPlainTextEdit *feld() const { return m_feld; }

protected:
    void done(int ergebnis) override;

private:
    QPlainTextEdit *m_feld = nullptr;
    Antwort m_antwort;
};
