#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Anmeldung;
class Benachrichtiger;
class Datenbank;
class Dokumente;
class FirmaBereich;
class KontoBereich;
class KundenListeNotifier;
class SyncRegister;
class Uhr;

// The customer area: the customer file, the customer store and its sync, which follows the
// signed-in user, the company key and the company id.
class KundenBereich final : public QObject
{
public:
    struct Dienste
    {
        // the user's documents folder, where the customer file lies
        QString dokumentenOrdner;
        Uhr &uhr;
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        SyncRegister &syncs;
        const KontoBereich &konto;
        const FirmaBereich &firma;
        Benachrichtiger &benachrichtiger;
    };

    explicit KundenBereich(const Dienste &dienste, QObject *parent = nullptr);
    ~KundenBereich() override;

    [[nodiscard]] KundenListeNotifier &liste() const { return *m_liste; }
    [[nodiscard]] Datenbank &datenbank() const { return *m_datenbank; }

private:
    std::unique_ptr<Datenbank> m_datenbank;
    std::unique_ptr<KundenListeNotifier> m_liste;
    QString m_geladenFuer;
};
