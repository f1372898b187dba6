#pragma once

#include "models/firma/MitgliedsEintrag.h"
#include "provider/firma/EmailGebundenerWert.h"

#include <QObject>

#include <memory>
#include <optional>

class Anmeldung;
class Dokumente;
class Einstellungen;
class Uhr;

// The signed-in user's own member record, looked up once per signed-in address by its
// lower-cased e-mail. What it holds of role and rights is remembered on this device, so that
// a start without connection or a failed lookup keeps the last known rights; a failed lookup is
// tried again until it succeeds.
class EigenerEintragStore : public QObject
{
    Q_OBJECT

public:
    EigenerEintragStore(Anmeldung &anmeldung,
                        Dokumente &dokumente,
                        Einstellungen &einstellungen,
                        Uhr &uhr,
                        QObject *parent = nullptr);
    ~EigenerEintragStore() override;

    // The record; nothing while unknown and when the user has none (see `zustand().bekannt()`).
    // A remembered record holds only the fields that decide rights.
    [[nodiscard]] const std::optional<MitgliedsEintrag> &eintrag() const;
    [[nodiscard]] const EmailGebundenerWert<MitgliedsEintrag> &zustand() const { return *m_wert; }
    void neuLaden();

signals:
    void geaendert();

private:
    std::unique_ptr<EmailGebundenerWert<MitgliedsEintrag>> m_wert;
};
