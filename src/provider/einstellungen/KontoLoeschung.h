#pragma once

#include "provider/einstellungen/KontoRegeln.h"

#include <QObject>

#include <functional>
#include <optional>

class AuthNotifier;
class Funktionen;
class NutzerprofilNotifier;
class SyncRegister;

// Deleting the signed-in account: the cloud deletes it with its data and checks on its side
// who may; afterwards this device forgets the account's local data as well and signs out.
class KontoLoeschung : public QObject
{
    Q_OBJECT

public:
    using Antwort = std::function<void(const std::optional<konto::LoeschZaehler> &zaehler,
                                       const std::optional<QString> &fehler)>;

    KontoLoeschung(Funktionen &funktionen,
                   AuthNotifier &auth,
                   SyncRegister &syncs,
                   NutzerprofilNotifier &profil,
                   QObject *parent = nullptr);

    // The failure's text is "Löschen fehlgeschlagen: " and the cloud's message; the account
    // then stays signed in and nothing local is touched.
    void loeschen(Antwort antwort);

private:
    Funktionen &m_funktionen;
    AuthNotifier &m_auth;
    SyncRegister &m_syncs;
    NutzerprofilNotifier &m_profil;
};
