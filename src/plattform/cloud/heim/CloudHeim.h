#pragma once

#include "kern/json/Json.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/CloudZugang.h"
#include "plattform/cloud/heim/CloudHeimOptionen.h"
#include "plattform/cloud/heim/HeimArbeiter.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QObject>

#include <memory>
#include <type_traits>

class Geheimnisspeicher;
class HeimAnmeldung;
class HeimDateien;
class HeimDokumente;
class HeimFunktionen;
class Uhr;
class Wecker;
struct HeimArbeitsplatz;

// The embedded cloud: identity, documents, files and functions on a folder of this machine.
// All database work runs on one worker thread of its own; results come back as futures.
class CloudHeim final : public QObject, public CloudZugang
{
public:
    // `sitzungen` keeps the session across restarts (may be null: sign-ins last one run).
    CloudHeim(CloudHeimOptionen optionen,
              Uhr &uhr,
              Geheimnisspeicher *sitzungen,
              QObject *parent = nullptr);
    ~CloudHeim() override;

    QFuture<void> starte() override;
    Anmeldung &anmeldung() override;
    Dokumente &dokumente() override;
    Dateien &dateien() override;
    Funktionen &funktionen() override;

    // Stops looking for changes and waits for the work in flight; nothing is delivered after.
    void beenden() override;

    [[nodiscard]] const CloudHeimOptionen &optionen() const { return m_optionen; }
    [[nodiscard]] Uhr &uhr() const { return m_uhr; }
    [[nodiscard]] Zeitstempel jetzt() const;
    // The signed-in account as the access rules see it.
    [[nodiscard]] heim::Aufrufer aufrufer() const;

    // The platform's step that no account may take: a company's licence for the owner's
    // account, found by its e-mail (see HeimFunktionsdienste::firmenlizenzAnlegen). Answers
    // `lizenzSchluessel` and `firmaId`.
    [[nodiscard]] QFuture<json::Json> firmenlizenzAnlegen(const QString &email,
                                                          const QString &name,
                                                          const QString &branche,
                                                          int plaetze);

    // Runs `arbeit` with the worker's objects on the worker thread. Its exceptions reach the
    // future unchanged.
    template <typename F>
    auto imHeim(F arbeit) -> QFuture<std::invoke_result_t<F, HeimArbeitsplatz &>>
    {
        return m_arbeiter.imHeim(std::move(arbeit));
    }

private:
    CloudHeimOptionen m_optionen;
    Uhr &m_uhr;
    HeimArbeiter m_arbeiter;
    std::unique_ptr<HeimAnmeldung> m_anmeldung;
    std::unique_ptr<HeimDokumente> m_dokumente;
    std::unique_ptr<HeimDateien> m_dateien;
    std::unique_ptr<HeimFunktionen> m_funktionen;
    std::unique_ptr<Wecker> m_abgleich;
    bool m_beendet = false;
};
