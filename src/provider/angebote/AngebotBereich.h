#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Anmeldung;
class AngebotListeNotifier;
class AuftragsAblage;
class Datenbank;
class Dokumente;
class FirmaBereich;
class KontoBereich;
class SyncRegister;
class Uhr;

// The quote area: the quote file, the quote store with its sync, reloaded when the user or
// his company changes.
class AngebotBereich final : public QObject
{
public:
    struct Dienste
    {
        // the user's documents folder, where the quote file lies
        QString dokumentenOrdner;
        Uhr &uhr;
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        SyncRegister &syncs;
        const KontoBereich &konto;
        const FirmaBereich &firma;
        // the order area; a stand-in that refuses when null
        AuftragsAblage *auftraege = nullptr;
    };

    explicit AngebotBereich(const Dienste &dienste, QObject *parent = nullptr);
    ~AngebotBereich() override;

    [[nodiscard]] AngebotListeNotifier &angebote() const { return *m_angebote; }

private:
    std::unique_ptr<AuftragsAblage> m_ersatzAuftraege;
    std::unique_ptr<Datenbank> m_datenbank;
    std::unique_ptr<AngebotListeNotifier> m_angebote;
    QString m_geladenFuer;
};
