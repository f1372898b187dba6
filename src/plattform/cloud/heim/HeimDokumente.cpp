#include "plattform/cloud/heim/HeimDokumente.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/HeimAnmeldung.h"
#include "plattform/cloud/heim/HeimArbeiter.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

using namespace Qt::StringLiterals;

// Removes its listener from the register when destroyed; harmless once the register is gone.
class HeimDokumente::Abmeldung final : public Beobachtung
{
public:
    Abmeldung(std::weak_ptr<Register> reg, qint64 id, bool takt)
        : m_register(std::move(reg))
        , m_id(id)
        , m_takt(takt)
    {}
    ~Abmeldung() override
    {
        if (auto reg = m_register.lock()) {
            if (m_takt)
                reg->takt.erase(m_id);
            else
                reg->hoerer.erase(m_id);
        }
    }

private:
    std::weak_ptr<Register> m_register;
    qint64 m_id;
    bool m_takt;
};

namespace {

// Any failure of the cloud home's machinery reaches callers as a cloud error.
CloudFehler alsCloudFehler(std::exception_ptr fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const CloudFehler &f) {
        return f;
    } catch (const std::exception &e) {
        return CloudFehler(u"unavailable"_s, fehlerText(e));
    } catch (...) {
        return CloudFehler(u"unavailable"_s, u"Unbekannter Fehler"_s);
    }
}

} // namespace

HeimDokumente::HeimDokumente(HeimArbeiter &arbeiter, const HeimAnmeldung &anmeldung)
    : m_arbeiter(arbeiter)
    , m_anmeldung(anmeldung)
    , m_register(std::make_shared<Register>())
{}

HeimDokumente::~HeimDokumente() = default;

QFuture<Dokument> HeimDokumente::lies(const QString &pfad, Quelle)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return m_arbeiter.imHeim(
        [wer, pfad, jetzt](HeimArbeitsplatz &p) { return p.dokumente.lies(wer, pfad, jetzt); });
}

QFuture<QList<Dokument>> HeimDokumente::abfragen(const Abfrage &abfrage)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return m_arbeiter.imHeim([wer, abfrage, jetzt](HeimArbeitsplatz &p) {
        return p.dokumente.abfragen(wer, abfrage, jetzt);
    });
}

QFuture<qint64> HeimDokumente::zaehle(const Abfrage &abfrage)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return m_arbeiter.imHeim([wer, abfrage, jetzt](HeimArbeitsplatz &p) {
        return qint64(p.dokumente.abfragen(wer, abfrage, jetzt).size());
    });
}

QFuture<void> HeimDokumente::schreibeVorgaenge(const QList<Schreibvorgang> &vorgaenge)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(m_arbeiter.imHeim([wer, vorgaenge, jetzt](HeimArbeitsplatz &p) {
        p.dokumente.schreibe(wer, vorgaenge, jetzt);
    }),
                                   this,
                                   [this] { abgleichen(true); });
}

QFuture<void> HeimDokumente::setze(const QString &pfad, const CloudMap &daten, Schreibart art)
{
    SchreibStapel s;
    s.setze(pfad, daten, art);
    return schreibeVorgaenge(s.vorgaenge());
}

QFuture<void> HeimDokumente::aktualisiere(const QString &pfad, const CloudMap &felder)
{
    SchreibStapel s;
    s.aktualisiere(pfad, felder);
    return schreibeVorgaenge(s.vorgaenge());
}

QFuture<void> HeimDokumente::loesche(const QString &pfad)
{
    SchreibStapel s;
    s.loesche(pfad);
    return schreibeVorgaenge(s.vorgaenge());
}

QFuture<void> HeimDokumente::schreibe(const SchreibStapel &stapel)
{
    return schreibeVorgaenge(stapel.vorgaenge());
}

QFuture<void> HeimDokumente::fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit)
{
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    return fortsetzung::wennFertig(
        m_arbeiter.imHeim([wer, arbeit = std::move(arbeit), jetzt](HeimArbeitsplatz &p) {
            p.dokumente.transaktion(wer, arbeit, jetzt);
        }),
        this,
        [this] { abgleichen(true); });
}

std::unique_ptr<Beobachtung> HeimDokumente::beobachte(const QString &pfad,
                                                      QObject *kontext,
                                                      DokumentAntwort antwort,
                                                      FehlerAntwort fehler)
{
    const qint64 id = m_register->naechsteId++;
    Hoerer h;
    h.kontext = kontext;
    h.pfad = pfad;
    h.dokumentAntwort = std::move(antwort);
    h.fehler = std::move(fehler);
    m_register->hoerer.emplace(id, std::move(h));
    abgleichen(true);
    return std::make_unique<Abmeldung>(m_register, id, false);
}

std::unique_ptr<Beobachtung> HeimDokumente::beobachte(const Abfrage &abfrage,
                                                      QObject *kontext,
                                                      AbfrageAntwort antwort,
                                                      FehlerAntwort fehler)
{
    const qint64 id = m_register->naechsteId++;
    Hoerer h;
    h.kontext = kontext;
    h.abfrage = abfrage;
    h.abfrageAntwort = std::move(antwort);
    h.fehler = std::move(fehler);
    m_register->hoerer.emplace(id, std::move(h));
    abgleichen(true);
    return std::make_unique<Abmeldung>(m_register, id, false);
}

std::unique_ptr<Beobachtung> HeimDokumente::beobachteSynchron(QObject *kontext,
                                                              std::function<void()> imTakt,
                                                              FehlerAntwort fehler)
{
    const qint64 id = m_register->naechsteId++;
    m_register->takt.emplace(id, TaktHoerer {kontext, std::move(imTakt), std::move(fehler)});
    return std::make_unique<Abmeldung>(m_register, id, true);
}

void HeimDokumente::abgleichen(bool erzwingen)
{
    if (m_laeuft) {
        m_nochmal = true;
        m_nochmalErzwingen = m_nochmalErzwingen || erzwingen;
        return;
    }
    struct Frage
    {
        qint64 id;
        std::optional<QString> pfad;
        Abfrage abfrage;
    };
    QList<Frage> fragen;
    for (const auto &[id, h] : m_register->hoerer)
        fragen.append({id, h.pfad, h.abfrage});
    m_laeuft = true;
    const auto wer = m_anmeldung.aufrufer();
    const auto jetzt = m_arbeiter.jetzt();
    fortsetzung::wennFertig(m_arbeiter.imHeim([fragen, wer, jetzt, erzwingen](HeimArbeitsplatz &p) {
        Runde runde;
        const qint64 version = p.dokumente.datenVersion();
        runde.geaendert = erzwingen || version != p.gesehenVersion;
        p.gesehenVersion = version;
        if (!runde.geaendert)
            return runde;
        for (const auto &f : fragen) {
            try {
                if (f.pfad)
                    runde.antworten.emplace(
                        f.id, QList<Dokument> {p.dokumente.lies(wer, *f.pfad, jetzt)});
                else
                    runde.antworten.emplace(f.id, p.dokumente.abfragen(wer, f.abfrage, jetzt));
            } catch (...) {
                runde.antworten.emplace(f.id, alsCloudFehler(std::current_exception()));
            }
        }
        return runde;
    }),
                            this,
                            [this](QFuture<Runde> f) {
                                m_laeuft = false;
                                try {
                                    verteile(f.result());
                                } catch (...) {
                                    taktFehler(alsCloudFehler(std::current_exception()));
                                }
                                if (m_nochmal) {
                                    const bool erzwingen = m_nochmalErzwingen;
                                    m_nochmal = false;
                                    m_nochmalErzwingen = false;
                                    abgleichen(erzwingen);
                                }
                            });
}

void HeimDokumente::verteile(const Runde &runde)
{
    // The register may change while callbacks run; work from ids.
    for (const auto &[id, antwort] : runde.antworten) {
        auto it = m_register->hoerer.find(id);
        if (it == m_register->hoerer.end())
            continue;
        Hoerer &h = it->second;
        if (!h.kontext) {
            m_register->hoerer.erase(it);
            continue;
        }
        if (const auto *fehler = std::get_if<CloudFehler>(&antwort)) {
            const FehlerAntwort melde = h.fehler;
            m_register->hoerer.erase(it);
            if (melde)
                melde(*fehler);
            continue;
        }
        const auto &dokumente = std::get<QList<Dokument>>(antwort);
        if (h.zuletzt == dokumente)
            continue;
        h.zuletzt = dokumente;
        if (h.pfad) {
            const DokumentAntwort melde = h.dokumentAntwort;
            if (melde)
                melde(dokumente.value(0));
        } else {
            const AbfrageAntwort melde = h.abfrageAntwort;
            if (melde)
                melde(dokumente);
        }
    }
    QList<std::function<void()>> takt;
    for (const auto &[id, t] : m_register->takt)
        if (t.kontext && t.imTakt)
            takt.append(t.imTakt);
    for (const auto &aufruf : takt)
        aufruf();
}

void HeimDokumente::taktFehler(const CloudFehler &fehler)
{
    QList<FehlerAntwort> melden;
    for (const auto &[id, t] : m_register->takt)
        if (t.kontext && t.fehler)
            melden.append(t.fehler);
    for (const auto &melde : melden)
        melde(fehler);
}
