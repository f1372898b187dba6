#pragma once

#include "oberflaeche/design/DialogRahmen.h"

#include <QString>

class Formular;

// Asks why a document is cancelled, blocked or credited; the reason is required and is kept
// with the document. Any kind uses it: the caller names the document and acts on `bestaetigt`.
class StornoDialog final : public DialogRahmen
{
    Q_OBJECT

public:
    // What the dialog says; the plain cancellation fills what is left empty.
    struct Texte
    {
        QString titel;
        // the button that confirms ("Stornieren", "Sperren", "Gutschrift anlegen")
        QString aktion;
        QString beschreibung;
        QString feld;
        QString platzhalter;
        // under the field: what stays booked, whom to tell
        QString hinweis = {};
        QString fehlt = {};
        QString name = {};
    };

    // the plain cancellation of `beleg` ("Angebot AN-…")
    [[nodiscard]] static Texte stornoTexte(const QString &beleg);

    explicit StornoDialog(const QString &beleg, QWidget *parent = nullptr);
    StornoDialog(const Texte &texte, QWidget *parent = nullptr);

    [[nodiscard]] QString grund() const;

signals:
    void bestaetigt(const QString &grund);

protected:
    std::optional<QString> pruefen() override;

private:
    Formular *m_formular = nullptr;
    QString m_fehlt;
};
