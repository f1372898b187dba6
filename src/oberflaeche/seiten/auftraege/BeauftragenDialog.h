#pragma once

#include "models/belege/AuftragModel.h"
#include "oberflaeche/design/DialogRahmen.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Formular;
struct ProjektModel;

// "Auftrag beauftragen": a project commissioned directly, without a quote. The order takes the
// project's customer as it stands now; its number comes from the company's counter unless the
// user types one no other order carries.
class BeauftragenDialog final : public DialogRahmen
{
public:
    BeauftragenDialog(const ProjektModel &projekt,
                      QList<AuftragModel> vorhandene,
                      QWidget *parent = nullptr);

    // The confirmed order to store, for the project, as of `jetzt`.
    [[nodiscard]] AuftragModel auftrag(const QDateTime &jetzt, const QString &incoterms) const;

protected:
    std::optional<QString> pruefen() override;

private:
    [[nodiscard]] QString feld(const QString &name) const;

    const ProjektModel &m_projekt;
    QList<AuftragModel> m_vorhandene;
    Formular *m_formular = nullptr;
};

namespace beauftragen {

// The street on the first line, postcode and town on the second; empty lines dropped.
[[nodiscard]] QString kundenAdresse(const ProjektModel &projekt);

} // namespace beauftragen
