#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Anmeldung;
class Benachrichtiger;
class Einstellungen;
class MahnEskalation;
class Datenbank;
class Dokumente;
class FirmaBereich;
class KontoBereich;
class RechnungListeNotifier;
class SyncRegister;
class Uhr;
class WartungsRechnungen;

// The invoice area: the invoice file, the invoice store with its sync, and the issuer the
// maintenance contracts invoice their periods through.
class RechnungenBereich final : public QObject
{
public:
    struct Dienste
    {
        // the user's documents folder, where the invoice file lies
        QString dokumentenOrdner;
        Uhr &uhr;
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        SyncRegister &syncs;
        const KontoBereich &konto;
        const FirmaBereich &firma;
        // the daily dunning check's memory and notice; no check without them
        Einstellungen *einstellungen = nullptr;
        Benachrichtiger *benachrichtiger = nullptr;
    };

    explicit RechnungenBereich(const Dienste &dienste, QObject *parent = nullptr);
    ~RechnungenBereich() override;

    [[nodiscard]] RechnungListeNotifier &liste() const { return *m_liste; }
    [[nodiscard]] WartungsRechnungen &wartung() const { return *m_wartung; }

private:
    std::unique_ptr<Datenbank> m_datenbank;
    std::unique_ptr<RechnungListeNotifier> m_liste;
    std::unique_ptr<WartungsRechnungen> m_wartung;
    std::unique_ptr<MahnEskalation> m_eskalation;
    QString m_geladenFuer;
    bool m_eskalationGeprueft = false;
};
