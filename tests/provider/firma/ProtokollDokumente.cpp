#include "ProtokollDokumente.h"

#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/SchreibStapel.h"
#include "plattform/cloud/heim/HeimArbeitsplatz.h"

#include <QPromise>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString vergleichsZeichen(Vergleich v)
{
    switch (v) {
    case Vergleich::gleich:
        return u"=="_s;
    case Vergleich::ungleich:
        return u"!="_s;
    case Vergleich::kleiner:
        return u"<"_s;
    case Vergleich::kleinerGleich:
        return u"<="_s;
    case Vergleich::groesser:
        return u">"_s;
    case Vergleich::groesserGleich:
        return u">="_s;
    case Vergleich::enthaelt:
        return u" enthält "_s;
    case Vergleich::in:
        return u" in "_s;
    }
    return {};
}

QString alsText(const CloudWert &w)
{
    if (w.art() == CloudWert::Art::liste) {
        QStringList teile;
        for (const CloudWert &e : w.liste())
            teile << alsText(e);
        return u"["_s + teile.join(u',') + u"]"_s;
    }
    if (const auto t = w.text())
        return *t;
    return QString::fromUtf8(json::schreibe(cloud::zuJson(w)));
}

class KeineBeobachtung final : public Beobachtung
{};

// The home's answer, waited for without running the event loop, so that a store sees it as at
// once as from any synchronous store.
template <typename T> T sofort(QFuture<T> zukunft)
{
    zukunft.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return zukunft.result();
}

// Reads through the home and keeps the writes for the end; a document written earlier in the
// same transaction is not read back, as no caller does that.
class ProtokollTransaktion final : public Transaktion
{
public:
    explicit ProtokollTransaktion(std::function<Dokument(const QString &)> leser)
        : m_leser(std::move(leser))
    {}

    Dokument lies(const QString &pfad) override { return m_leser(pfad); }
    void setze(const QString &pfad, const CloudMap &daten, Schreibart art) override
    {
        vorgaenge.append({art == Schreibart::zusammenfuehren ? Schreibvorgang::Art::zusammenfuehren
                                                             : Schreibvorgang::Art::ersetzen,
                          pfad,
                          daten});
    }
    void aktualisiere(const QString &pfad, const CloudMap &felder) override
    {
        vorgaenge.append({Schreibvorgang::Art::aktualisieren, pfad, felder});
    }
    void loesche(const QString &pfad) override
    {
        vorgaenge.append({Schreibvorgang::Art::loeschen, pfad, {}});
    }

    QList<Schreibvorgang> vorgaenge;

private:
    std::function<Dokument(const QString &)> m_leser;
};

} // namespace

ProtokollDokumente::ProtokollDokumente()
    : m_heim(CloudHeimOptionen {m_ordner.filePath(u"heim"_s), 1000, 500}, m_uhr, nullptr)
{
    // Starting hands its last step to the event loop; no store is listening yet.
    cloudtest::warte(m_heim.starte());
}

ProtokollDokumente::~ProtokollDokumente() = default;

void ProtokollDokumente::lege(const QString &pfad, const CloudMap &daten)
{
    schreibeImHeim({{Schreibvorgang::Art::ersetzen, pfad, daten}});
}

std::optional<CloudMap> ProtokollDokumente::daten(const QString &pfad)
{
    const Dokument d = sofort(m_heim.imHeim([pfad, jetzt = m_heim.jetzt()](HeimArbeitsplatz &p) {
        return p.dokumente.lies(heim::Aufrufer::alsServer(), pfad, jetzt);
    }));
    if (!d.existiert)
        return std::nullopt;
    return d.daten;
}

void ProtokollDokumente::schreibeImHeim(const QList<Schreibvorgang> &vorgaenge)
{
    sofort(m_heim.imHeim([vorgaenge, jetzt = m_heim.jetzt()](HeimArbeitsplatz &p) {
        p.dokumente.schreibe(heim::Aufrufer::alsServer(), vorgaenge, jetzt);
    }));
}

void ProtokollDokumente::freigeben()
{
    const auto wartend = std::exchange(m_wartend, {});
    for (const auto &antwort : wartend)
        antwort();
}

template <typename T>
QFuture<T> ProtokollDokumente::antworte(const QString &zeile, std::function<T()> berechne)
{
    m_protokoll << zeile;
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> zukunft = promise->future();
    auto antwort = [this, zeile, promise, berechne = std::move(berechne)] {
        try {
            if (stoerung) {
                if (const auto fehler = stoerung(zeile))
                    throw *fehler;
            }
            if constexpr (std::is_void_v<T>)
                berechne();
            else
                promise->addResult(berechne());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    };
    if (anhalten)
        m_wartend.append(antwort);
    else
        antwort();
    return zukunft;
}

QString ProtokollDokumente::beschreibe(const Abfrage &abfrage)
{
    QString text =
        u"abfrage "_s + (abfrage.sammlungsGruppe ? u"gruppe:"_s : QString()) + abfrage.sammlung;
    for (const Bedingung &b : abfrage.bedingungen)
        text += u' ' + b.feld + vergleichsZeichen(b.vergleich) + alsText(b.wert);
    for (const Sortierung &s : abfrage.sortierungen)
        text += u" sortiert:"_s + s.feld + (s.absteigend ? u"↓"_s : u"↑"_s);
    if (abfrage.grenze)
        text += u" grenze:"_s + QString::number(*abfrage.grenze);
    return text;
}

QFuture<Dokument> ProtokollDokumente::lies(const QString &pfad, Quelle)
{
    return antworte<Dokument>(u"lies "_s + pfad, [this, pfad] {
        return sofort(m_heim.imHeim([pfad, jetzt = m_heim.jetzt()](HeimArbeitsplatz &p) {
            return p.dokumente.lies(heim::Aufrufer::alsServer(), pfad, jetzt);
        }));
    });
}

QFuture<QList<Dokument>> ProtokollDokumente::abfragen(const Abfrage &abfrage)
{
    return antworte<QList<Dokument>>(beschreibe(abfrage), [this, abfrage] {
        return sofort(m_heim.imHeim([abfrage, jetzt = m_heim.jetzt()](HeimArbeitsplatz &p) {
            return p.dokumente.abfragen(heim::Aufrufer::alsServer(), abfrage, jetzt);
        }));
    });
}

QFuture<qint64> ProtokollDokumente::zaehle(const Abfrage &abfrage)
{
    return antworte<qint64>(u"zaehle "_s + beschreibe(abfrage), [this, abfrage] {
        return qint64(sofort(m_heim.imHeim([abfrage, jetzt = m_heim.jetzt()](HeimArbeitsplatz &p) {
                          return p.dokumente.abfragen(heim::Aufrufer::alsServer(), abfrage, jetzt);
                      })).size());
    });
}

QFuture<void> ProtokollDokumente::setze(const QString &pfad, const CloudMap &daten, Schreibart art)
{
    return antworte<void>(u"setze "_s + pfad, [this, pfad, daten, art] {
        schreibeImHeim({{art == Schreibart::zusammenfuehren ? Schreibvorgang::Art::zusammenfuehren
                                                            : Schreibvorgang::Art::ersetzen,
                         pfad,
                         daten}});
    });
}

QFuture<void> ProtokollDokumente::aktualisiere(const QString &pfad, const CloudMap &felder)
{
    return antworte<void>(u"aktualisiere "_s + pfad, [this, pfad, felder] {
        schreibeImHeim({{Schreibvorgang::Art::aktualisieren, pfad, felder}});
    });
}

QFuture<void> ProtokollDokumente::loesche(const QString &pfad)
{
    return antworte<void>(u"loesche "_s + pfad, [this, pfad] {
        schreibeImHeim({{Schreibvorgang::Art::loeschen, pfad, {}}});
    });
}

QFuture<void> ProtokollDokumente::schreibe(const SchreibStapel &stapel)
{
    QStringList pfade;
    for (const Schreibvorgang &v : stapel.vorgaenge())
        pfade << v.pfad;
    m_stapel << pfade;
    return antworte<void>(u"stapel"_s,
                          [this, vorgaenge = stapel.vorgaenge()] { schreibeImHeim(vorgaenge); });
}

QFuture<void> ProtokollDokumente::fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit)
{
    return antworte<void>(u"transaktion"_s, [this, arbeit = std::move(arbeit)] {
        // Answers come one at a time on the test's thread, so reading first and writing all at
        // the end is as atomic as the home's own transactions.
        ProtokollTransaktion t([this](const QString &pfad) {
            return sofort(m_heim.imHeim([pfad, jetzt = m_heim.jetzt()](HeimArbeitsplatz &p) {
                return p.dokumente.lies(heim::Aufrufer::alsServer(), pfad, jetzt);
            }));
        });
        arbeit(t);
        if (!t.vorgaenge.isEmpty())
            schreibeImHeim(t.vorgaenge);
    });
}

std::unique_ptr<Beobachtung>
ProtokollDokumente::beobachte(const QString &, QObject *, DokumentAntwort, FehlerAntwort)
{
    return std::make_unique<KeineBeobachtung>();
}

std::unique_ptr<Beobachtung>
ProtokollDokumente::beobachte(const Abfrage &, QObject *, AbfrageAntwort, FehlerAntwort)
{
    return std::make_unique<KeineBeobachtung>();
}

std::unique_ptr<Beobachtung>
ProtokollDokumente::beobachteSynchron(QObject *, std::function<void()>, FehlerAntwort)
{
    return std::make_unique<KeineBeobachtung>();
}
