#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Anmeldung;
class Datenbank;
class Dokumente;
class FirmaBereich;
class KontoBereich;
class RechnungsAussteller;
class SyncRegister;
class Uhr;
class WartungsvertragNotifier;

// The maintenance area: the contract file, the contract store with its sync and the due check,
// which runs after each sync so that it sees what other devices invoiced.
class WartungBereich final : public QObject
{
public:
    struct Dienste
    {
        // the user's documents folder, where the maintenance file lies
        QString dokumentenOrdner;
        Uhr &uhr;
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        SyncRegister &syncs;
        const KontoBereich &konto;
        const FirmaBereich &firma;
        // the invoice area's issuer; a stand-in that issues none when null
        RechnungsAussteller *aussteller = nullptr;
    };

    explicit WartungBereich(const Dienste &dienste, QObject *parent = nullptr);
    ~WartungBereich() override;

    [[nodiscard]] WartungsvertragNotifier &vertraege() const { return *m_vertraege; }

private:
    std::unique_ptr<RechnungsAussteller> m_ersatzAussteller;
    std::unique_ptr<Datenbank> m_datenbank;
    std::unique_ptr<WartungsvertragNotifier> m_vertraege;
    QString m_geladenFuer;
};
