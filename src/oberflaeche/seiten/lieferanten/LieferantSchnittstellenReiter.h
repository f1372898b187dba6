#pragma once

#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/seiten/lieferanten/LieferantenSeitenDienste.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QString>

class Formular;
class QWidget;
struct LieferantModel;

// Creates a wholesaler access or edits one: name, provider, login and update cycle. The save
// happens on "Speichern"; a refused save keeps the dialog open with the reason.
class GrosshandelZugangDialog final : public DialogRahmen
{
public:
    // `vorlage` none: a new access with a fresh id
    GrosshandelZugangDialog(GrosshandelZugaenge &zugaenge,
                            const std::optional<GrosshandelZugang> &vorlage,
                            QWidget *parent = nullptr);

    // the access as stored; only valid once the dialog was accepted
    [[nodiscard]] const GrosshandelZugang &gespeichert() const { return m_zugang; }
    [[nodiscard]] Formular *formular() const { return m_formular; }

protected:
    std::optional<QString> pruefen() override;

private:
    GrosshandelZugaenge &m_zugaenge;
    GrosshandelZugang m_zugang;
    Formular *m_formular;
};

// The "Schnittstellen" tab of a wholesaler: the DATANORM state, the file exchange and the
// wholesaler access the supplier points to, with creating, linking, unlinking, editing and
// deleting it. The tab is rebuilt with every change of the supplier or the accesses, so its
// dialogs, answers and notices belong to `seite`, the page that outlives it.
namespace lieferantschnittstellen {

[[nodiscard]] QWidget *
reiter(const LieferantenSeitenDienste &dienste, const LieferantModel &l, QWidget *seite);

} // namespace lieferantschnittstellen
