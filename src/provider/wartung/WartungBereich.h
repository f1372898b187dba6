#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Anmeldung;
class Datenbank;
class Dokumente;
class FirmaBereich;
class KontoBereich;
class KundenListeNotifier;
class RechnungsAussteller;
class SyncRegister;
class Uhr;
class WartungsvertragAusProjekt;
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
        // the customers a proposal from a project is addressed to; may be missing
        const KundenListeNotifier *kunden = nullptr;
    };

    explicit WartungBereich(const Dienste &dienste, QObject *parent = nullptr);
    ~WartungBereich() override;

    [[nodiscard]] WartungsvertragNotifier &vertraege() const { return *m_vertraege; }
    [[nodiscard]] WartungsvertragAusProjekt &ausProjekt() const { return *m_ausProjekt; }

private:
    std::unique_ptr<RechnungsAussteller> m_ersatzAussteller;
    std::unique_ptr<Datenbank> m_datenbank;
    std::unique_ptr<WartungsvertragNotifier> m_vertraege;
    std::unique_ptr<WartungsvertragAusProjekt> m_ausProjekt;
    QString m_geladenFuer;
};
