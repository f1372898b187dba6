#pragma once

#include "models/kunden/AnsprechpartnerModel.h"
#include "models/kunden/KundenLieferadresse.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QDate>

#include <optional>

class Formular;
class QFrame;

// Adds or edits one contact person: salutation, title, first and last name (a legacy single
// name can be split), role, department, phone numbers, mail, address, birthday and language.
class AnsprechpartnerDialog final : public DialogRahmen
{
public:
    AnsprechpartnerDialog(std::optional<AnsprechpartnerModel> bisher,
                          const QDate &heute,
                          QWidget *parent = nullptr);

    [[nodiscard]] Formular *formular() const { return m_formular; }
    // The contact to save, none when it has no name at all (then nothing is saved).
    [[nodiscard]] std::optional<AnsprechpartnerModel> ergebnis() const;

private:
    void splitten();
    void sichtbarkeit();

    std::optional<AnsprechpartnerModel> m_bisher;
    Formular *m_formular;
    QFrame *m_bestand = nullptr;
    QString m_bestandsname;
    QDate m_geburtstagGezeigt;
};

// Adds or edits one delivery address; street and town are required.
class LieferadresseDialog final : public DialogRahmen
{
public:
    explicit LieferadresseDialog(std::optional<KundenLieferadresse> bisher,
                                 QWidget *parent = nullptr);

    [[nodiscard]] Formular *formular() const { return m_formular; }
    [[nodiscard]] KundenLieferadresse ergebnis() const;

private:
    std::optional<KundenLieferadresse> m_bisher;
    Formular *m_formular;
};
