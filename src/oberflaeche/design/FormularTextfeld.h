#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QColor;
class QLabel;
class QLineEdit;

// The e-mail check of optional e-mail fields: nothing for an empty or valid address, else
// "Bitte eine gültige E-Mail-Adresse eingeben".
[[nodiscard]] std::optional<QString> validiereEmailFormular(const QString &text);

// The eye at the end of a password field: shows and hides what was typed (in `mit` too, the
// repeated password), its tooltip and name saying which it will do. `groesse` is the icon's.
QAction *passwortAuge(QLineEdit *feld, int groesse = 20, QLineEdit *mit = nullptr);

// A labelled single-line input that takes part in the validation of its form.
class FormularTextfeld final : public QWidget
{
public:
    enum class Tastatur { text, email, telefon, zahl };
    using Validator = std::function<std::optional<QString>(const QString &)>;

    struct Optionen
    {
        QString label;
        QString hinweis;
        bool pflicht = false;
        Tastatur tastatur = Tastatur::text;
        QIcon icon;
        // Replaces the required check when given.
        Validator validator;
        std::function<void(const QString &)> onChanged;
    };

    explicit FormularTextfeld(Optionen optionen, QWidget *parent = nullptr);
    // A field named `name`: `label` above it, `hinweis` in it while empty, typed with
    // `tastatur`; `geaendert` hears every change.
    [[nodiscard]] static FormularTextfeld *
    benannt(QWidget *eltern,
            const QString &name,
            const QString &label,
            const QString &hinweis = {},
            Tastatur tastatur = Tastatur::text,
            std::function<void(const QString &)> geaendert = {});
    // A text field named `name` with the symbol `symbolName` in front, in `farbe`.
    [[nodiscard]] static FormularTextfeld *mitSymbol(QWidget *eltern,
                                                     const QString &name,
                                                     const QString &label,
                                                     const QString &hinweis,
                                                     bool pflicht,
                                                     const QString &symbolName,
                                                     const QColor &farbe);

    [[nodiscard]] QString text() const;
    void setzeText(const QString &text);
    [[nodiscard]] QLineEdit *eingabe() const { return m_eingabe; }

    // Checks the field, shows the message under it and returns it; nothing when it passes.
    std::optional<QString> pruefe();

    // Checks every FormularTextfeld below `formular`; true when all pass.
    static bool pruefeAlle(QWidget *formular);

private:
    Optionen m_optionen;
    QLineEdit *m_eingabe;
    QLabel *m_meldung;
};
