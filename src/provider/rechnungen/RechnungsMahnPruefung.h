#pragma once

#include "provider/start/StartNachbarn.h"

#include <QObject>

#include <memory>
#include <optional>

class MahnEskalation;
class NutzerprofilNotifier;
class RechnungListeNotifier;
class Uhr;
class Wecker;
struct NutzerprofilModel;

// The dunning check of the open invoices: once the start screen asks, when the invoice list
// has loaded, and from then on at every tick of the app's clock while the application stays
// open, so an invoice that reaches its threshold on the third day of an open session is
// announced that day. Each run announces only what was not announced that day.
class RechnungsMahnPruefung final : public QObject, public MahnPruefung
{
public:
    // How often the open invoices are looked at again.
    static constexpr int taktMs = 15 * 60 * 1000;

    RechnungsMahnPruefung(RechnungListeNotifier &liste,
                          const NutzerprofilNotifier &profil,
                          MahnEskalation &eskalation,
                          Uhr &uhr,
                          QObject *parent = nullptr);
    ~RechnungsMahnPruefung() override;

    // Finishes once the check ran, after the invoice list has loaded.
    [[nodiscard]] QFuture<void>
    pruefeUndBenachrichtige(const std::optional<NutzerprofilModel> &profil) override;

private:
    void pruefe(const std::optional<NutzerprofilModel> &profil);
    void imTakt();

    RechnungListeNotifier &m_liste;
    const NutzerprofilNotifier &m_profil;
    MahnEskalation &m_eskalation;
    Uhr &m_uhr;
    std::unique_ptr<Wecker> m_takt;
    // the timer's runs wait for the start screen's first
    bool m_gestartet = false;
};
