#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/HoererRegister.h"
#include "plattform/cloud/SchreibStapel.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

// What both document backends do alike: a single write travels as a batch of one, and the
// listeners live in a register that the backend answers once it has read for them. How a batch
// is applied and when listeners hear again is each backend's own.
class RegisterDokumente : public QObject, public Dokumente
{
public:
    ~RegisterDokumente() override;

    QFuture<void> setze(const QString &pfad, const CloudMap &daten, Schreibart art) final;
    QFuture<void> aktualisiere(const QString &pfad, const CloudMap &felder) final;
    QFuture<void> loesche(const QString &pfad) final;
    QFuture<void> schreibe(const SchreibStapel &stapel) final;

    std::unique_ptr<Beobachtung> beobachte(const QString &pfad,
                                           QObject *kontext,
                                           DokumentAntwort antwort,
                                           FehlerAntwort fehler) final;
    std::unique_ptr<Beobachtung> beobachte(const Abfrage &abfrage,
                                           QObject *kontext,
                                           AbfrageAntwort antwort,
                                           FehlerAntwort fehler) final;
    std::unique_ptr<Beobachtung>
    beobachteSynchron(QObject *kontext, std::function<void()> imTakt, FehlerAntwort fehler) final;

protected:
    using Hoerer = HoererRegister::Hoerer;
    using Antwort = HoererRegister::Antwort;

    RegisterDokumente();

    // Applies the writes together, all or none.
    virtual QFuture<void> schreibeVorgaenge(const QList<Schreibvorgang> &vorgaenge) = 0;
    // A listener has joined and must hear the current state.
    virtual void hoererGemeldet() = 0;

    [[nodiscard]] HoererRegister &hoererRegister() { return *m_register; }

    // Any failure of a backend's machinery reaches callers as a cloud error.
    [[nodiscard]] static CloudFehler alsCloudFehler(std::exception_ptr fehler);

private:
    std::unique_ptr<Beobachtung> melde(Hoerer hoerer);

    std::shared_ptr<HoererRegister> m_register;
};
