#include "models/kunden/AktivitaetModel.h"

#include "kern/Id.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Schema.h"
#include "kern/json/Tolerant.h"

using namespace Qt::StringLiterals;

namespace {
constexpr unsigned aktivitaetZeitform = json::isoUngueltigBeiFehler | json::isoLokal;
using AktivitaetZeit = json::IsoZeitForm<aktivitaetZeitform>;
using AktivitaetOptZeit = json::OptionaleIsoZeit<aktivitaetZeitform>;
} // namespace

bool AktivitaetAnhang::istPdf() const
{
    return dateityp == u"application/pdf"_s || dateiname.toLower().endsWith(u".pdf"_s);
}

const json::Schema<AktivitaetAnhang> &jsonSchema(const AktivitaetAnhang *)
{
    using A = AktivitaetAnhang;
    static const json::Schema<A> s = [] {
        json::Schema<A> s;
        s.feld("id", &A::id);
        s.feld("dateiname", &A::dateiname);
        s.feld("dateipfad", &A::dateipfad);
        s.feld("storageUrl", &A::storageUrl);
        s.feld("dateityp", &A::dateityp);
        s.feld<std::optional<qint64>, json::Optional<qint64, json::EuroAlsCent>>("wert",
                                                                                 &A::wertCent);
        s.feld<std::optional<QDateTime>, AktivitaetOptZeit>("angebotsDate", &A::angebotsDate);
        s.feld<QDateTime, AktivitaetZeit>("hinzugefuegtAm", &A::hinzugefuegtAm);
        s.extras(&A::extras);
        s.nachLesen([](A &a, const json::Json &, const json::LeseKontext &) {
            if (a.id.isEmpty())
                a.id = ids::uuid();
            if (!a.hinzugefuegtAm.isValid())
                a.hinzugefuegtAm = QDateTime::currentDateTime();
        });
        return s;
    }();
    return s;
}

const json::Schema<AktivitaetModel> &jsonSchema(const AktivitaetModel *)
{
    using M = AktivitaetModel;
    static const json::Schema<M> s = [] {
        json::Schema<M> s;
        s.feld("id", &M::id);
        s.feld("kundeId", &M::kundeId);
        s.feld("typ", &M::typ).sonst(AktivitaetTyp::sonstiges);
        s.feld<QDateTime, AktivitaetZeit>("datum", &M::datum);
        s.feld("beschreibung", &M::beschreibung);
        s.feld("ergebnis", &M::ergebnis);
        s.feld("naechsteAktion", &M::naechsteAktion);
        s.feld<std::optional<QDateTime>, AktivitaetOptZeit>("naechsteAktionAm",
                                                            &M::naechsteAktionAm);
        s.feld("ansprechpartnerId", &M::ansprechpartnerId);
        s.feld("projektId", &M::projektId);
        s.feld<QList<AktivitaetAnhang>, json::AusText<QList<AktivitaetAnhang>>>("anhaenge",
                                                                                &M::anhaenge)
            .sonst({});
        s.feld("nutzerUid", &M::nutzerUid);
        s.feld("nutzerName", &M::nutzerName);
        s.extras(&M::extras);
        s.nachLesen([](M &m, const json::Json &, const json::LeseKontext &) {
            if (m.id.isEmpty())
                m.id = ids::uuid();
            if (!m.datum.isValid())
                m.datum = QDateTime::currentDateTime();
        });
        return s;
    }();
    return s;
}
