#pragma once

#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"
#include "models/kunden/AktivitaetModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The journal of a business partner, one layout for customers and suppliers: the change-log
// entry and the activity, each keyed by the partner's id under its own name ("kundeId",
// "lieferantId"). Read-back defaults: a fresh id, the current local time.
namespace partner {

constexpr unsigned protokollZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using ProtokollZeit = json::IsoZeitForm<protokollZeitform>;
using ProtokollOptZeit = json::OptionaleIsoZeit<protokollZeitform>;

template <typename R>
json::Schema<R> aenderungSchema(const char *besitzerSchluessel, QString R::*besitzer)
{
    json::Schema<R> s;
    s.feld("id", &R::id);
    s.feld(besitzerSchluessel, besitzer);
    s.template feld<QDateTime, ProtokollZeit>("zeitpunkt", &R::zeitpunkt);
    s.feld("feld", &R::feld);
    s.feld("alterWert", &R::alterWert);
    s.feld("neuerWert", &R::neuerWert);
    s.feld("nutzerUid", &R::nutzerUid);
    s.feld("nutzerName", &R::nutzerName);
    s.extras(&R::extras);
    s.nachLesen([](R &a, const json::Json &, const json::LeseKontext &) {
        if (a.id.isEmpty())
            a.id = ids::uuid();
        if (!a.zeitpunkt.isValid())
            a.zeitpunkt = QDateTime::currentDateTime();
    });
    return s;
}

template <typename R>
json::Schema<R> aktivitaetSchema(const char *besitzerSchluessel, QString R::*besitzer)
{
    json::Schema<R> s;
    s.feld("id", &R::id);
    s.feld(besitzerSchluessel, besitzer);
    s.feld("typ", &R::typ).sonst(AktivitaetTyp::sonstiges);
    s.template feld<QDateTime, ProtokollZeit>("datum", &R::datum);
    s.feld("beschreibung", &R::beschreibung);
    s.feld("ergebnis", &R::ergebnis);
    s.feld("naechsteAktion", &R::naechsteAktion);
    s.template feld<std::optional<QDateTime>, ProtokollOptZeit>("naechsteAktionAm",
                                                                &R::naechsteAktionAm);
    s.feld("ansprechpartnerId", &R::ansprechpartnerId);
    s.feld("projektId", &R::projektId);
    s.template feld<QList<AktivitaetAnhang>, json::AusText<QList<AktivitaetAnhang>>>("anhaenge",
                                                                                     &R::anhaenge)
        .sonst({});
    s.feld("nutzerUid", &R::nutzerUid);
    s.feld("nutzerName", &R::nutzerName);
    s.extras(&R::extras);
    s.nachLesen([](R &m, const json::Json &, const json::LeseKontext &) {
        if (m.id.isEmpty())
            m.id = ids::uuid();
        if (!m.datum.isValid())
            m.datum = QDateTime::currentDateTime();
    });
    return s;
}

} // namespace partner
