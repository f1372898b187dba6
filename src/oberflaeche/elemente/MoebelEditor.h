#pragma once

#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <functional>

class QLabel;
class QLineEdit;
class QSlider;

// Edits one placed furniture object: name, sizes, rotation in the plan and the maker text.
// Every accepted field change goes into a working copy at once; "Übernehmen" reports it,
// "Abbrechen" reports nothing. Type, position and materials are not edited here.
class MoebelEditor final : public DialogRahmen
{
    Q_OBJECT

public:
    explicit MoebelEditor(const MoebelInstanz &moebel, QWidget *parent = nullptr);
    [[nodiscard]] const MoebelInstanz &arbeitskopie() const { return m_m; }

signals:
    void uebernommen(const MoebelInstanz &moebel);

protected:
    std::optional<QString> pruefen() override;

private:
    MoebelInstanz m_m;
    QLabel *m_name = nullptr;
};

// The same for a sanitary object, without a height and with the fresh-water connection's
// height override; the line under the heading shows the effective height and the drain.
class SanitaerEditor final : public DialogRahmen
{
    Q_OBJECT

public:
    explicit SanitaerEditor(const SanitaerInstanz &sanitaer, QWidget *parent = nullptr);
    [[nodiscard]] const SanitaerInstanz &arbeitskopie() const { return m_s; }

signals:
    void uebernommen(const SanitaerInstanz &sanitaer);

protected:
    std::optional<QString> pruefen() override;

private:
    SanitaerInstanz m_s;
    QLabel *m_zeile = nullptr;
};

// Open the editors with open(); `weiter` gets the edited object, never called on cancel.
void zeigeMoebelEditor(QWidget *eltern,
                       const MoebelInstanz &moebel,
                       std::function<void(const MoebelInstanz &)> weiter);
void zeigeSanitaerEditor(QWidget *eltern,
                         const SanitaerInstanz &sanitaer,
                         std::function<void(const SanitaerInstanz &)> weiter);
