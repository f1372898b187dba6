#include "plattform/cloud/postgres/PostgresDokumente.h"

#include "kern/json/Json.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/heim/AbfrageAuswertung.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/DokumentFelder.h"
#include "plattform/cloud/postgres/PostgresAnmeldung.h"
#include "plattform/cloud/postgres/PostgresArbeiter.h"
#include "plattform/cloud/postgres/PostgresDatenLeser.h"
#include "plattform/cloud/postgres/PostgresSendezeit.h"

#include <QByteArrayView>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The form writes travel in: the stored form of values (timestamps as {"$zeit": µs},
// non-finite reals as {"$real": ...}, keys beginning with "$" escaped by one more), and
// transforms as {"$transform": kind, "werte": [...]}, which the server resolves.
json::Json pgSonderwertZu(const CloudWert &wert);

QString pgSchluesselZu(const QString &feld)
{
    return feld.startsWith(u'$') ? u'$' + feld : feld;
}

constexpr cloud::JsonDialekt pgSchreibForm {nullptr, pgSonderwertZu, pgSchluesselZu, nullptr};

const char *pgTransformName(FeldTransform t)
{
    switch (t) {
    case FeldTransform::serverZeit:
        return "serverZeit";
    case FeldTransform::arrayVereinigung:
        return "arrayVereinigung";
    case FeldTransform::arrayEntfernen:
        return "arrayEntfernen";
    case FeldTransform::erhoehen:
        return "erhoehen";
    case FeldTransform::feldLoeschen:
        return "feldLoeschen";
    }
    return "";
}

json::Json pgSonderwertZu(const CloudWert &wert)
{
    if (const auto zeit = wert.zeit())
        return json::Json {{"$zeit", std::int64_t(zeit->mikrosekunden)}};
    if (const auto t = wert.transform()) {
        json::Json werte = json::Json::array();
        for (const CloudWert &w : wert.operanden())
            werte.push_back(cloud::zuJson(w, pgSchreibForm));
        return json::Json {{"$transform", pgTransformName(*t)}, {"werte", werte}};
    }
    const double r = wert.zahl().value_or(0);
    return json::Json {{"$real", std::isnan(r) ? "NaN" : (r > 0 ? "Infinity" : "-Infinity")}};
}

const char *pgSchreibartName(Schreibvorgang::Art art)
{
    switch (art) {
    case Schreibvorgang::Art::ersetzen:
        return "ersetzen";
    case Schreibvorgang::Art::zusammenfuehren:
        return "zusammenfuehren";
    case Schreibvorgang::Art::aktualisieren:
        return "aktualisieren";
    case Schreibvorgang::Art::loeschen:
        return "loeschen";
    }
    return "";
}

PgWert pgJson(const json::Json &j)
{
    return PgWert {json::schreibe(j), false};
}

// What an equality or array-contains filter pins down, as a containment test: the field at its
// dotted path holding the value.
json::Json pgEnthaltung(const QString &feld, const CloudWert &wert)
{
    json::Json j = cloud::zuJson(wert, pgSchreibForm);
    const QStringList teile = feld.split(u'.');
    for (auto it = teile.crbegin(); it != teile.crend(); ++it)
        j = json::Json {{json::utf8(pgSchluesselZu(*it)), j}};
    return j;
}

// The server's tag of a document's collection, a collection or a collection group; empty when
// it gives none (something the account may not listen to as a whole).
QByteArray pgKennung(PostgresVerbindung &db, const QString &wert, const QString &art)
{
    try {
        const PgZeilen z = db.ausfuehren(u"SELECT qv.hoerkennung($1, $2)"_s,
                                         {PgWert::text(wert), PgWert::text(art)});
        return z.leer() || !z.zeilen[0][0] ? QByteArray() : *z.zeilen[0][0];
    } catch (const CloudFehler &f) {
        if (f.code() == u"unavailable"_s)
            throw;
        return {};
    }
}

constexpr int pgLebenszeichenMs = 2000;

// Transactions read without locking and write with what they read as a precondition, so two
// that meet make one of them try again. Hundreds of writers on one document (a company's
// counter at the start of a day) meet again and again: each try waits a random time up to a
// bound that doubles, so they spread out, and only after this many tries, some seconds in all,
// the caller hears that it did not go through.
constexpr int pgTransaktionsVersuche = 40;
constexpr int pgLaengsteWarteMs = 400;

class PgTransaktion final : public Transaktion
{
public:
    explicit PgTransaktion(PostgresVerbindung &db)
        : m_db(db)
    {}

    Dokument lies(const QString &pfad) override
    {
        if (!m_vorgaenge.isEmpty())
            throw CloudFehler(u"invalid-argument"_s,
                              u"Eine Transaktion liest, bevor sie schreibt"_s);
        heim::pruefeDokumentPfad(pfad);
        const PgZeilen z = m_db.ausfuehren(
            u"SELECT daten::text, version FROM qv.lesen_mit_stand($1)"_s, {PgWert::text(pfad)});
        Dokument d {pfad, heim::idVon(pfad), false, {}};
        std::optional<qint64> version;
        if (!z.leer() && z.zeilen[0][0]) {
            d.existiert = true;
            d.daten = heim::dekodiere(*z.zeilen[0][0]);
            version = z.text(0, 1).toLongLong();
        }
        if (!m_gelesen.contains(pfad))
            m_gelesen.insert(pfad, version);
        return d;
    }
    void setze(const QString &pfad, const CloudMap &daten, Schreibart art) override
    {
        m_stapel.setze(pfad, daten, art);
        m_vorgaenge = m_stapel.vorgaenge();
    }
    void aktualisiere(const QString &pfad, const CloudMap &felder) override
    {
        m_stapel.aktualisiere(pfad, felder);
        m_vorgaenge = m_stapel.vorgaenge();
    }
    void loesche(const QString &pfad) override
    {
        m_stapel.loesche(pfad);
        m_vorgaenge = m_stapel.vorgaenge();
    }

    [[nodiscard]] const QList<Schreibvorgang> &vorgaenge() const { return m_vorgaenge; }
    [[nodiscard]] const QMap<QString, std::optional<qint64>> &gelesen() const { return m_gelesen; }

private:
    PostgresVerbindung &m_db;
    SchreibStapel m_stapel;
    QList<Schreibvorgang> m_vorgaenge;
    // what each read found: its version, or none for a missing document
    QMap<QString, std::optional<qint64>> m_gelesen;
};

} // namespace

PostgresDokumente::PostgresDokumente(PostgresArbeiter &arbeiter,
                                     const PostgresAnmeldung &anmeldung,
                                     Uhr &uhr,
                                     int wiederverbindenMs)
    : m_arbeiter(arbeiter)
    , m_anmeldung(anmeldung)
    , m_uhr(uhr)
    , m_wiederverbindenMs(wiederverbindenMs)
{}

PostgresDokumente::~PostgresDokumente()
{
    beenden();
}

void PostgresDokumente::beenden()
{
    m_beendet = true;
    m_lebenszeichen.reset();
    m_wiederverbinden.reset();
    m_melder.reset();
    m_hoerVerbindung.reset();
}

Dokument PostgresDokumente::liesMit(PostgresVerbindung &db, const QString &pfad)
{
    heim::pruefeDokumentPfad(pfad);
    const PgZeilen z = db.ausfuehren(u"SELECT qv.lesen($1)::text"_s, {PgWert::text(pfad)});
    Dokument d {pfad, heim::idVon(pfad), false, {}};
    if (!z.leer() && z.zeilen[0][0]) {
        d.existiert = true;
        d.daten = heim::dekodiere(*z.zeilen[0][0]);
    }
    return d;
}

QList<PgWert> PostgresDokumente::abfrageParameter(const Abfrage &abfrage)
{
    json::Json alle = json::Json::array();
    json::Json eines = json::Json::array();
    for (const Bedingung &b : abfrage.bedingungen) {
        if (b.vergleich == Vergleich::gleich)
            alle.push_back(pgEnthaltung(b.feld, b.wert));
        else if (b.vergleich == Vergleich::enthaelt)
            alle.push_back(pgEnthaltung(b.feld, CloudListe {b.wert}));
        else if (b.vergleich == Vergleich::in) {
            json::Json oder = json::Json::array();
            for (const CloudWert &w : b.wert.liste())
                oder.push_back(pgEnthaltung(b.feld, w));
            eines.push_back(oder);
        }
    }
    return {PgWert::text(abfrage.sammlung),
            PgWert::text(abfrage.sammlungsGruppe ? u"true"_s : u"false"_s),
            pgJson(alle),
            pgJson(eines)};
}

PgErgebnis PostgresDokumente::abfrageAntwort(PostgresVerbindung &db, const Abfrage &abfrage)
{
    heim::pruefeAbfrage(abfrage);
    // The server refuses a query that could find a document the caller may not read, and
    // narrows down by collection and by what the equality, array-contains and "in" filters pin.
    // A top-level field that must not hold a text or a flag leaves out, before the rows' read
    // rules, the documents holding exactly that (the unread messages from the other one).
    json::Json ohne = json::Json::array();
    for (const Bedingung &b : abfrage.bedingungen)
        if (b.vergleich == Vergleich::ungleich && (b.wert.text() || b.wert.flag())
            && !b.feld.contains(u'.') && !b.feld.startsWith(u'$'))
            ohne.push_back(json::Json {{json::utf8(b.feld), cloud::zuJson(b.wert, pgSchreibForm)}});
    if (ohne.empty())
        return db.ergebnis(
            u"SELECT pfad, daten::text FROM qv.abfragen($1, $2, $3::jsonb, $4::jsonb)"_s,
            abfrageParameter(abfrage));
    QList<PgWert> parameter = abfrageParameter(abfrage);
    parameter.append(pgJson(ohne));
    return db.ergebnis(
        u"SELECT pfad, daten::text FROM qv.abfragen($1, $2, $3::jsonb, $4::jsonb, $5::jsonb)"_s,
        parameter);
}

QList<Dokument> PostgresDokumente::frageMit(PostgresVerbindung &db, const Abfrage &abfrage)
{
    return heim::ordneUndBegrenze(frageMit(db, abfrage, nullptr), abfrage);
}

QList<Dokument>
PostgresDokumente::frageMit(PostgresVerbindung &db, const Abfrage &abfrage, Vorrat &vorrat)
{
    const PgErgebnis ergebnis = abfrageAntwort(db, abfrage);
    const int anzahl = ergebnis.anzahl();
    QList<Dokument> dokumente;
    dokumente.reserve(anzahl);
    PostgresDatenLeser leser;
    Vorrat neu;
    neu.reserve(anzahl);
    // A listener hears every change of its collection and mostly gets its documents back as
    // they were: comparing the text costs far less than reading it.
    for (int i = 0; i < anzahl; ++i) {
        QByteArray pfad = ergebnis.wert(i, 0).toByteArray();
        const QByteArrayView text = ergebnis.wert(i, 1);
        Gelesen g;
        if (const auto it = vorrat.constFind(pfad); it != vorrat.constEnd() && it->text == text) {
            g = *it;
        } else {
            g.text = text.toByteArray();
            g.dokument.pfad = QString::fromUtf8(pfad);
            g.dokument.id = heim::idVon(g.dokument.pfad);
            g.dokument.existiert = true;
            g.dokument.daten = leser.lies(text);
            g.passt = heim::passt(g.dokument.daten, abfrage);
        }
        if (g.passt)
            dokumente.append(g.dokument);
        neu.insert(std::move(pfad), std::move(g));
    }
    vorrat = std::move(neu);
    return heim::ordneUndBegrenze(std::move(dokumente), abfrage);
}

QList<Dokument> PostgresDokumente::frageMit(PostgresVerbindung &db,
                                            const Abfrage &abfrage,
                                            QList<QByteArray> *texte)
{
    // The exact comparison, the order and the limit follow here, by the same rules the embedded
    // home applies.
    QList<Dokument> dokumente;
    // One reader for the whole answer, so that its documents share their field names.
    PostgresDatenLeser leser;
    // For an answer as text only the fields of the filters and the order are read; a document
    // is read whole only where its text needs the plain spelling.
    const auto felder = texte ? abfrageFelder(abfrage) : std::nullopt;
    DokumentFelderLeser felderLeser;
    const auto nimm = [&](QByteArrayView pfad, QByteArrayView text) {
        Dokument d;
        d.pfad = QString::fromUtf8(pfad);
        d.id = heim::idVon(d.pfad);
        d.existiert = true;
        std::optional<CloudMap> teil = felder ? felderLeser.lies(text, *felder) : std::nullopt;
        const bool ganz = !teil;
        d.daten = teil ? *std::move(teil) : leser.lies(text);
        if (!heim::passt(d.daten, abfrage))
            return false;
        if (texte)
            texte->append(!heim::brauchtKlartext(text) ? text.toByteArray()
                              : ganz                   ? heim::klartext(text, d.daten)
                                                       : heim::klartext(text, leser.lies(text)));
        dokumente.append(std::move(d));
        return true;
    };
    if (pgsendezeit::geeignet(abfrage)) {
        heim::pruefeAbfrage(abfrage);
        const qsizetype vorher = texte ? texte->size() : 0;
        if (pgsendezeit::lies(db, abfrage, nimm))
            return dokumente;
        dokumente.clear();
        if (texte)
            texte->resize(vorher);
    }
    const PgErgebnis ergebnis = abfrageAntwort(db, abfrage);
    const int anzahl = ergebnis.anzahl();
    dokumente.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        nimm(ergebnis.wert(i, 0), ergebnis.wert(i, 1));
    return dokumente;
}

void PostgresDokumente::schreibeMit(PostgresVerbindung &db,
                                    const QList<Schreibvorgang> &vorgaenge,
                                    const QMap<QString, std::optional<qint64>> &gelesen)
{
    const auto vorher = [](const std::optional<qint64> &version) {
        return version ? json::Json {{"version", *version}} : json::Json {{"fehlt", true}};
    };
    QSet<QString> geprueft;
    json::Json liste = json::Json::array();
    for (const Schreibvorgang &v : vorgaenge) {
        heim::pruefeDokumentPfad(v.pfad);
        json::Json vorgang = {{"art", pgSchreibartName(v.art)},
                              {"pfad", json::utf8(v.pfad)},
                              {"daten", cloud::zuJson(v.daten, pgSchreibForm)}};
        // Only a document's first write meets it as it was read.
        if (const auto it = gelesen.constFind(v.pfad);
            it != gelesen.constEnd() && !geprueft.contains(v.pfad)) {
            vorgang["vorher"] = vorher(*it);
            geprueft.insert(v.pfad);
        }
        liste.push_back(std::move(vorgang));
    }
    // What was read and not written must still be as it was read.
    for (auto it = gelesen.constBegin(); it != gelesen.constEnd(); ++it)
        if (!geprueft.contains(it.key()))
            liste.push_back({{"art", "pruefen"},
                             {"pfad", json::utf8(it.key())},
                             {"vorher", vorher(it.value())}});
    db.ausfuehren(u"SELECT qv.schreiben($1::jsonb)"_s, {pgJson(liste)});
}

QFuture<Dokument> PostgresDokumente::lies(const QString &pfad, Quelle)
{
    return m_arbeiter.imServer([pfad](PostgresPlatz &p) { return liesMit(p.db(), pfad); });
}

QFuture<QList<Dokument>> PostgresDokumente::abfragen(const Abfrage &abfrage)
{
    return m_arbeiter.imServer([abfrage](PostgresPlatz &p) { return frageMit(p.db(), abfrage); });
}

QFuture<QList<DokumentText>> PostgresDokumente::abfragenText(const Abfrage &abfrage)
{
    return m_arbeiter.imServer([abfrage](PostgresPlatz &p) {
        QList<QByteArray> texte;
        QList<Dokument> dokumente = frageMit(p.db(), abfrage, &texte);
        return heim::ordneUndBegrenzeTexte(std::move(dokumente), std::move(texte), abfrage);
    });
}

QFuture<qint64> PostgresDokumente::zaehle(const Abfrage &abfrage)
{
    return m_arbeiter.imServer(
        [abfrage](PostgresPlatz &p) { return qint64(frageMit(p.db(), abfrage).size()); });
}

QFuture<void> PostgresDokumente::schreibeVorgaenge(const QList<Schreibvorgang> &vorgaenge)
{
    return fortsetzung::wennFertig(
        m_arbeiter.imServer([vorgaenge](PostgresPlatz &p) { schreibeMit(p.db(), vorgaenge); }),
        this,
        [this] { abgleichen(std::nullopt); });
}

QFuture<void> PostgresDokumente::fuehreTransaktionAus(std::function<void(Transaktion &)> arbeit)
{
    return fortsetzung::wennFertig(
        m_arbeiter.imServer([arbeit = std::move(arbeit)](PostgresPlatz &p) {
            for (int versuch = 1;; ++versuch) {
                try {
                    PostgresVerbindung &db = p.db();
                    PgTransaktion t(db);
                    arbeit(t);
                    if (!t.vorgaenge().isEmpty())
                        schreibeMit(db, t.vorgaenge(), t.gelesen());
                    return;
                } catch (const CloudFehler &f) {
                    // Another client wrote what this one read: read again and decide anew.
                    if (f.code() != u"aborted"_s)
                        throw;
                    if (versuch >= pgTransaktionsVersuche)
                        throw CloudFehler(u"aborted"_s,
                                          u"Die Transaktion kam nach mehreren Versuchen nicht "
                                          "durch"_s);
                    // Those that met spread out, so that the next round does not meet again.
                    const int grenze = std::min(pgLaengsteWarteMs, 4 << std::min(versuch, 10));
                    QThread::msleep(QRandomGenerator::global()->bounded(1, grenze + 1));
                }
            }
        }),
        this,
        [this] { abgleichen(std::nullopt); });
}

void PostgresDokumente::verbinden()
{
    if (m_beendet)
        return;
    m_melder.reset();
    m_lebenszeichen.reset();
    m_hoerVerbindung.reset();
    m_wiederverbinden.reset();
    const PgKonto konto = m_anmeldung.konto();
    const qint64 runde = ++m_verbindungsRunde;
    fortsetzung::wennFertig(
        m_arbeiter.imServer([konto](PostgresPlatz &p) {
            auto v = std::make_shared<std::unique_ptr<PostgresVerbindung>>();
            // Nobody signed in hears nothing: the server gives no session without an account.
            if (konto.uid.isEmpty())
                return v;
            *v = p.verbinde(konto);
            // Each signed-in account gets a channel of its own, on which the server announces
            // only what it may read.
            QString kanal;
            try {
                kanal = (*v)->ausfuehren(u"SELECT qv.hoerkanal()"_s).text(0, 0);
            } catch (const CloudFehler &f) {
                if (f.code() != u"permission-denied"_s)
                    throw;
                v->reset();
                return v;
            }
            static const QRegularExpression form(u"^qv_[0-9a-f]+$"_s);
            if (!form.match(kanal).hasMatch())
                throw CloudFehler(u"internal"_s, u"Unerwarteter Kanalname"_s);
            (*v)->ausfuehren(u"LISTEN "_s + kanal);
            (*v)->leerlaufLesen();
            return v;
        }),
        this,
        [this, runde](QFuture<std::shared_ptr<std::unique_ptr<PostgresVerbindung>>> f) {
            if (m_beendet || runde != m_verbindungsRunde)
                return;
            try {
                m_hoerVerbindung = std::move(*f.result());
            } catch (const CloudFehler &fehler) {
                // A refused secret is not tried again; the next sign-in connects anew.
                if (fehler.code() != u"unauthenticated"_s)
                    verbindungVerloren();
                return;
            } catch (...) {
                verbindungVerloren();
                return;
            }
            // Tags belong to the account; whoever listens now asks anew.
            for (auto &[id, h] : hoererRegister().hoerer())
                h.kennung.reset();
            if (!m_hoerVerbindung) {
                abgleichen(std::nullopt);
                return;
            }
            m_melder = std::make_unique<QSocketNotifier>(m_hoerVerbindung->socket(),
                                                         QSocketNotifier::Read);
            connect(m_melder.get(), &QSocketNotifier::activated, this, [this] { hoeren(); });
            // Changes come only when there are some; the pulse says the server is there also
            // when nothing changes, and a connection the server closed is noticed here.
            // Posted, because a lost connection ends this very timer.
            m_lebenszeichen = m_uhr.periodisch(pgLebenszeichenMs, [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        hoeren();
                        if (m_hoerVerbindung)
                            m_hoerVerbindung->wachHalten();
                        if (m_hoerVerbindung && !m_laeuft && !m_nochmal)
                            hoererRegister().takt();
                    },
                    Qt::QueuedConnection);
            });
            // Whatever changed while nobody listened: everyone reads again.
            abgleichen(std::nullopt);
        });
}

void PostgresDokumente::hoeren()
{
    if (!m_hoerVerbindung)
        return;
    QStringList meldungen;
    try {
        meldungen = m_hoerVerbindung->benachrichtigungen();
    } catch (const CloudFehler &) {
        verbindungVerloren();
        return;
    }
    if (!m_hoerVerbindung->offen()) {
        verbindungVerloren();
        return;
    }
    if (meldungen.isEmpty())
        return;
    QSet<QByteArray> summen;
    for (const QString &m : std::as_const(meldungen))
        for (const QString &teil : m.split(u' '))
            summen.insert(teil.toLatin1());
    abgleichen(summen);
}

void PostgresDokumente::verbindungVerloren()
{
    m_melder.reset();
    m_lebenszeichen.reset();
    m_hoerVerbindung.reset();
    if (m_beendet)
        return;
    m_wiederverbinden = m_uhr.einmal(m_wiederverbindenMs, [this] { verbinden(); });
}

void PostgresDokumente::abgleichen(const std::optional<QSet<QByteArray>> &geaendert)
{
    if (m_beendet)
        return;
    if (m_laeuft) {
        if (!m_nochmal)
            m_nochmal = geaendert;
        else if (*m_nochmal && geaendert)
            (*m_nochmal)->unite(*geaendert);
        else
            m_nochmal = std::optional<QSet<QByteArray>>();
        return;
    }
    struct Frage
    {
        qint64 id;
        std::optional<QString> pfad;
        Abfrage abfrage;
        bool kennungFragen;
    };
    QList<Frage> fragen;
    QSet<qint64> lebende;
    for (const auto &[id, h] : hoererRegister().hoerer()) {
        lebende.insert(id);
        if (geaendert && h.kennung && !h.kennung->isEmpty() && !geaendert->contains(*h.kennung))
            continue;
        fragen.append({id, h.pfad, h.abfrage, !h.kennung.has_value()});
    }
    m_laeuft = true;
    fortsetzung::wennFertig(m_arbeiter.imServer([fragen, lebende, vorraete = m_vorraete](
                                                    PostgresPlatz &p) {
        std::erase_if(*vorraete, [&](const auto &v) { return !lebende.contains(v.first); });
        Runde runde;
        for (const auto &f : fragen) {
            try {
                if (f.kennungFragen)
                    runde.kennungen.emplace(
                        f.id,
                        f.pfad
                            ? pgKennung(p.db(), *f.pfad, u"dokument"_s)
                            : pgKennung(p.db(),
                                        f.abfrage.sammlung,
                                        f.abfrage.sammlungsGruppe ? u"gruppe"_s : u"sammlung"_s));
                if (f.pfad)
                    runde.antworten.emplace(f.id, QList<Dokument> {liesMit(p.db(), *f.pfad)});
                else
                    runde.antworten.emplace(f.id, frageMit(p.db(), f.abfrage, (*vorraete)[f.id]));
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
                                    const Runde runde = f.result();
                                    for (const auto &[id, kennung] : runde.kennungen)
                                        if (auto it = hoererRegister().hoerer().find(id);
                                            it != hoererRegister().hoerer().end())
                                            it->second.kennung = kennung;
                                    verteile(runde.antworten);
                                } catch (...) {}
                                if (m_nochmal) {
                                    const auto nochmal = *m_nochmal;
                                    m_nochmal.reset();
                                    abgleichen(nochmal);
                                }
                            });
}

void PostgresDokumente::verteile(const std::map<qint64, Antwort> &antworten)
{
    bool unterbrochen = false;
    for (const auto &[id, antwort] : antworten) {
        // A lost connection is no answer: the listener stays and hears the state once the
        // server is back.
        if (const auto *fehler = std::get_if<CloudFehler>(&antwort);
            fehler && fehler->code() == u"unavailable"_s) {
            unterbrochen = true;
            continue;
        }
        hoererRegister().beantworte(id, antwort);
    }
    if (unterbrochen) {
        if (!m_wiederverbinden)
            verbindungVerloren();
        return;
    }
    if (m_nochmal)
        return;
    hoererRegister().takt();
}
