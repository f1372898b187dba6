#include "plattform/cloud/heim/HeimDokumentSpeicher.h"

#include "kern/EnumTabelle.h"
#include "kern/Log.h"
#include "plattform/Datenbank.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/heim/AbfrageAuswertung.h"
#include "plattform/cloud/heim/DokumentDaten.h"
#include "plattform/cloud/heim/DokumentFelder.h"
#include "plattform/cloud/postgres/PostgresDatenLeser.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int transaktionsVersuche = 5;
// Hosted document stores refuse larger documents; refusing them here too keeps a design that
// only works on the embedded home from being built. Whole projects travel as files.
constexpr qsizetype groessteDokumentBytes = 1024 * 1024;
const QString serverVersion = u"serverVersion"_s;

QString operationsName(Schreibvorgang::Art art)
{
    using A = Schreibvorgang::Art;
    static const EnumTabelle<A> t {
        {enumWert<A::ersetzen>, u"setzen"_s},
        {enumWert<A::zusammenfuehren>, u"zusammenführen"_s},
        {enumWert<A::aktualisieren>, u"aktualisieren"_s},
        {enumWert<A::loeschen>, u"löschen"_s},
    };
    return t.bezeichnung(art);
}

// projekte/{id}: the version the conflict check of a save compares.
bool hatServerVersion(const QString &pfad)
{
    return pfad.startsWith(sammlungen::projekte + u'/') && pfad.count(u'/') == 1;
}

// A top-level field name that SQLite's JSON path can address without quoting.
bool einfacherFeldname(const QString &feld)
{
    static const QRegularExpression muster(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return muster.match(feld).hasMatch();
}

// The column kept beside the documents for a field, empty for any other field.
QString feldSpalte(const QString &feld)
{
    if (feld == u"eigentuemerId"_s)
        return u"eigentuemer_id"_s;
    if (feld == u"lizenzSchluessel"_s)
        return u"lizenz_schluessel"_s;
    return {};
}

// The lists whose entries are kept in `dokument_listen`.
bool istGefuehrteListe(const QString &feld)
{
    return feld == u"freigegebeneUids"_s || feld == u"vollzugriffUids"_s;
}

// The fields a query on the documents' text has to read, when the read rule of its collection
// looks at a few fields only; nothing otherwise.
std::optional<QList<QByteArray>> teilFelder(const Abfrage &abfrage)
{
    if (abfrage.sammlungsGruppe)
        return std::nullopt;
    const auto regelFelder = heim::leseRegelFelder(abfrage.sammlung);
    if (!regelFelder)
        return std::nullopt;
    return abfrageFelder(abfrage, *regelFelder);
}

// The SQL comparison of a filter that compares in order, empty for any other.
QString sqlVergleich(Vergleich v)
{
    switch (v) {
    case Vergleich::gleich:
        return u"="_s;
    case Vergleich::kleiner:
        return u"<"_s;
    case Vergleich::kleinerGleich:
        return u"<="_s;
    case Vergleich::groesser:
        return u">"_s;
    case Vergleich::groesserGleich:
        return u">="_s;
    case Vergleich::ungleich:
    case Vergleich::enthaelt:
    case Vergleich::in:
        return {};
    }
    return {};
}

// Wraps the ever-running SQLite transaction of a write.
class SchreibTransaktion
{
public:
    explicit SchreibTransaktion(Datenbank &db)
        : m_db(db)
    {
        // IMMEDIATE takes the write lock at once, so that two processes never both read and
        // then fail to write.
        m_db.ausfuehren(u"BEGIN IMMEDIATE"_s);
    }
    ~SchreibTransaktion()
    {
        if (!m_fertig) {
            try {
                m_db.ausfuehren(u"ROLLBACK"_s);
            } catch (...) {}
        }
    }
    void bestaetige()
    {
        m_db.ausfuehren(u"COMMIT"_s);
        m_fertig = true;
    }

private:
    Datenbank &m_db;
    bool m_fertig = false;
};

// Whether an invitation may be accepted by an account depends on when the cloud made it, so the
// client's value never counts: a new invitation, or one sent to another address, gets the
// cloud's time; any other write keeps the stored stamp. The backend's own writes may bring one.
void stempleEinladung(const heim::Aufrufer &wer,
                      const std::optional<CloudMap> &vorher,
                      CloudMap &nachher,
                      Zeitstempel jetzt)
{
    const QString &feld = sammlungen::einladungCloudErstelltAm;
    const QString adresse = u"empfaengerEmail"_s;
    if (vorher && vorher->value(adresse) == nachher.value(adresse)) {
        if (vorher->contains(feld))
            nachher.insert(feld, vorher->value(feld));
        else
            nachher.remove(feld);
        return;
    }
    if (wer.server && nachher.value(feld).zeit())
        return;
    nachher.insert(feld, CloudWert(jetzt));
}

} // namespace

// Looks documents up for the rules, from the same connection, so inside a write it sees the
// write's own earlier changes.
class HeimDokumentSpeicher::Quelle final : public heim::RegelQuelle
{
public:
    explicit Quelle(const HeimDokumentSpeicher &speicher)
        : m_speicher(speicher)
    {}

    std::optional<CloudMap> dokument(const QString &pfad) const override
    {
        if (!heim::istDokumentPfad(pfad))
            return std::nullopt;
        const auto z = m_speicher.zeile(pfad);
        return z ? std::optional(z->daten) : std::nullopt;
    }

    QList<CloudMap>
    dokumenteMit(const QString &sammlung, const QString &feld, const QString &wert) const override
    {
        QList<CloudMap> ergebnis;
        if (!einfacherFeldname(feld))
            return ergebnis;
        const auto zeilen = m_speicher.m_db.abfrage(
            u"SELECT daten FROM dokumente WHERE sammlung = ? AND json_extract(daten, '$.%1') = ?"_s
                .arg(feld),
            {sammlung, wert});
        for (const auto &z : zeilen)
            ergebnis.append(heim::dekodiere(z.value(u"daten"_s).toByteArray()));
        return ergebnis;
    }

    std::optional<Zeitstempel> kontoAngelegtAm(const QString &uid) const override
    {
        const auto z =
            m_speicher.m_db.eine(u"SELECT erstellt_am FROM konten WHERE uid = ?"_s, {uid});
        if (!z)
            return std::nullopt;
        return Zeitstempel {z->value(u"erstellt_am"_s).toLongLong()};
    }

private:
    const HeimDokumentSpeicher &m_speicher;
};

// Remembers what the rules looked up, for the many documents of one query: membership is
// asked once per company, not once per document.
class HeimDokumentSpeicher::GemerkteQuelle final : public heim::RegelQuelle
{
public:
    explicit GemerkteQuelle(const heim::RegelQuelle &quelle)
        : m_quelle(quelle)
    {}

    std::optional<CloudMap> dokument(const QString &pfad) const override
    {
        const auto it = m_dokumente.constFind(pfad);
        if (it != m_dokumente.cend())
            return it.value();
        return *m_dokumente.insert(pfad, m_quelle.dokument(pfad));
    }

    QList<CloudMap>
    dokumenteMit(const QString &sammlung, const QString &feld, const QString &wert) const override
    {
        const QString schluessel = sammlung + u'\n' + feld + u'\n' + wert;
        const auto it = m_listen.constFind(schluessel);
        if (it != m_listen.cend())
            return it.value();
        return *m_listen.insert(schluessel, m_quelle.dokumenteMit(sammlung, feld, wert));
    }

    std::optional<Zeitstempel> kontoAngelegtAm(const QString &uid) const override
    {
        return m_quelle.kontoAngelegtAm(uid);
    }

private:
    const heim::RegelQuelle &m_quelle;
    mutable QHash<QString, std::optional<CloudMap>> m_dokumente;
    mutable QHash<QString, QList<CloudMap>> m_listen;
};

class HeimDokumentSpeicher::HeimTransaktion final : public Transaktion
{
public:
    HeimTransaktion(HeimDokumentSpeicher &speicher, const heim::Aufrufer &wer, Zeitstempel jetzt)
        : m_speicher(speicher)
        , m_wer(wer)
        , m_jetzt(jetzt)
    {}

    Dokument lies(const QString &pfad) override
    {
        if (!m_vorgaenge.isEmpty())
            throw CloudFehler(u"invalid-argument"_s,
                              u"In einer Transaktion wird vor dem Schreiben gelesen"_s);
        heim::pruefeDokumentPfad(pfad);
        const auto z = m_speicher.zeile(pfad);
        m_gelesen.insert(pfad, z ? z->version : 0);
        m_speicher.pruefe({m_wer,
                           heim::Zugriff::lesen,
                           pfad,
                           z ? std::optional(z->daten) : std::nullopt,
                           std::nullopt,
                           m_jetzt},
                          u"lesen"_s);
        if (!z)
            return {pfad, heim::idVon(pfad), false, {}};
        auto verdeckt = heim::verdeckteFassung(m_wer, pfad, z->daten, m_speicher.regelQuelle());
        return {pfad, heim::idVon(pfad), true, verdeckt ? *std::move(verdeckt) : z->daten};
    }
    void setze(const QString &pfad, const CloudMap &daten, Schreibart art) override
    {
        m_vorgaenge.append({art == Schreibart::ersetzen ? Schreibvorgang::Art::ersetzen
                                                        : Schreibvorgang::Art::zusammenfuehren,
                            pfad,
                            daten});
    }
    void aktualisiere(const QString &pfad, const CloudMap &felder) override
    {
        m_vorgaenge.append({Schreibvorgang::Art::aktualisieren, pfad, felder});
    }
    void loesche(const QString &pfad) override
    {
        m_vorgaenge.append({Schreibvorgang::Art::loeschen, pfad, {}});
    }

    [[nodiscard]] bool nochAktuell() const
    {
        for (auto it = m_gelesen.cbegin(); it != m_gelesen.cend(); ++it) {
            const auto z = m_speicher.zeile(it.key());
            if ((z ? z->version : 0) != it.value())
                return false;
        }
        return true;
    }
    [[nodiscard]] const QList<Schreibvorgang> &vorgaenge() const { return m_vorgaenge; }

private:
    HeimDokumentSpeicher &m_speicher;
    heim::Aufrufer m_wer;
    Zeitstempel m_jetzt;
    QHash<QString, qint64> m_gelesen;
    QList<Schreibvorgang> m_vorgaenge;
};

HeimDokumentSpeicher::HeimDokumentSpeicher(Datenbank &db)
    : m_db(db)
    , m_quelle(std::make_unique<Quelle>(*this))
{}

HeimDokumentSpeicher::~HeimDokumentSpeicher() = default;

const heim::RegelQuelle &HeimDokumentSpeicher::regelQuelle() const
{
    return *m_quelle;
}

std::optional<HeimDokumentSpeicher::Zeile> HeimDokumentSpeicher::zeile(const QString &pfad) const
{
    const auto z = m_db.eine(u"SELECT daten, version FROM dokumente WHERE pfad = ?"_s, {pfad});
    if (!z)
        return std::nullopt;
    return Zeile {heim::dekodiere(z->value(u"daten"_s).toByteArray()),
                  z->value(u"version"_s).toLongLong()};
}

void HeimDokumentSpeicher::pruefe(const heim::RegelFall &fall, const QString &operation) const
{
    if (const auto grund = heim::verweigert(fall, *m_quelle)) {
        logbuch::zeile(logbuch::regelBlockiert(u"CloudHeim"_s, operation, fall.pfad, *grund));
        throw CloudFehler(u"permission-denied"_s, *grund);
    }
}

Dokument
HeimDokumentSpeicher::lies(const heim::Aufrufer &wer, const QString &pfad, Zeitstempel jetzt)
{
    heim::pruefeDokumentPfad(pfad);
    const auto z = zeile(pfad);
    const heim::RegelFall fall {wer,
                                heim::Zugriff::lesen,
                                pfad,
                                z ? std::optional(z->daten) : std::nullopt,
                                std::nullopt,
                                jetzt};
    // A refusal here would tell that the record behind the path exists.
    if (wer.angemeldet() && heim::fehltStattVerweigert(pfad) && heim::verweigert(fall, *m_quelle))
        return {pfad, heim::idVon(pfad), false, {}};
    pruefe(fall, u"lesen"_s);
    if (!z)
        return {pfad, heim::idVon(pfad), false, {}};
    auto verdeckt = heim::verdeckteFassung(wer, pfad, z->daten, *m_quelle);
    return {pfad, heim::idVon(pfad), true, verdeckt ? *std::move(verdeckt) : z->daten};
}

QList<Dokument>
HeimDokumentSpeicher::abfragen(const heim::Aufrufer &wer, const Abfrage &abfrage, Zeitstempel jetzt)
{
    QList<Dokument> treffer;
    durchsuche(wer,
               abfrage,
               jetzt,
               false,
               [&](const QString &pfad, QByteArrayView, CloudMap &&daten, bool) {
                   treffer.append({pfad, heim::idVon(pfad), true, std::move(daten)});
               });
    return heim::ordneUndBegrenze(std::move(treffer), abfrage);
}

QList<DokumentText> HeimDokumentSpeicher::abfragenText(const heim::Aufrufer &wer,
                                                       const Abfrage &abfrage,
                                                       Zeitstempel jetzt)
{
    QList<Dokument> treffer;
    QList<QByteArray> texte;
    PostgresDatenLeser leser;
    durchsuche(wer,
               abfrage,
               jetzt,
               true,
               [&](const QString &pfad, QByteArrayView text, CloudMap &&daten, bool ganz) {
                   // `daten` may hold only the fields the query looked at; a text in need of the
                   // plain spelling is read whole for it.
                   texte.append(!heim::brauchtKlartext(text) ? text.toByteArray()
                                    : ganz                   ? heim::klartext(text, daten)
                                           : heim::klartext(text, leser.lies(text)));
                   treffer.append({pfad, heim::idVon(pfad), true, std::move(daten)});
               });
    return heim::ordneUndBegrenzeTexte(std::move(treffer), std::move(texte), abfrage);
}

void HeimDokumentSpeicher::durchsuche(
    const heim::Aufrufer &wer,
    const Abfrage &abfrage,
    Zeitstempel jetzt,
    bool nurText,
    const std::function<void(const QString &, QByteArrayView, CloudMap &&, bool)> &treffer)
{
    heim::pruefeAbfrage(abfrage);
    if (abfrage.sammlungsGruppe ? (abfrage.sammlung.isEmpty() || abfrage.sammlung.contains(u'/'))
                                : !heim::istSammlungsPfad(abfrage.sammlung))
        throw CloudFehler(u"invalid-argument"_s, u"Ungültige Sammlung: "_s + abfrage.sammlung);
    // Decided on the query alone, before any document is read; the log names the collection,
    // which the caller gave, and never a document he may not see.
    if (const auto grund = heim::abfrageVerweigert(wer, abfrage, *m_quelle, jetzt)) {
        logbuch::zeile(logbuch::regelBlockiert(u"CloudHeim"_s,
                                               u"abfragen"_s,
                                               (abfrage.sammlungsGruppe ? u"gruppe:"_s : QString())
                                                   + abfrage.sammlung,
                                               *grund));
        throw CloudFehler(u"permission-denied"_s, *grund);
    }

    // The first equality or array-contains filter on a plain field narrows the candidates in
    // SQL, through the fields kept beside the documents where it names one; every filter is
    // then checked on the documents themselves.
    QString wo = abfrage.sammlungsGruppe ? u"gruppe = ?"_s : u"sammlung = ?"_s;
    QVariantList werte {abfrage.sammlung};
    for (const auto &b : abfrage.bedingungen) {
        const auto text = b.wert.text();
        if (!text || !einfacherFeldname(b.feld))
            continue;
        if (b.vergleich == Vergleich::gleich) {
            if (const QString spalte = feldSpalte(b.feld); !spalte.isEmpty())
                wo += u" AND %1 = ?"_s.arg(spalte);
            else
                wo += u" AND json_extract(daten, '$.%1') = ?"_s.arg(b.feld);
            werte.append(*text);
            break;
        }
        if (b.vergleich == Vergleich::enthaelt) {
            if (istGefuehrteListe(b.feld)) {
                wo += u" AND pfad IN (SELECT pfad FROM dokument_listen WHERE feld = ? AND "
                      "wert = ?)"_s;
                werte.append(b.feld);
            } else {
                wo += u" AND EXISTS (SELECT 1 FROM json_each(daten, '$.%1') WHERE value = ?)"_s.arg(
                    b.feld);
            }
            werte.append(*text);
            break;
        }
    }
    // Else the first equality to a flag (the unread messages of a chat): JSON's true and false
    // read as 1 and 0 in SQL; a stored number 1 or 0 passes too and fails the check after.
    if (werte.size() == 1) {
        for (const auto &b : abfrage.bedingungen) {
            if (const auto flag = b.wert.flag();
                flag && b.vergleich == Vergleich::gleich && einfacherFeldname(b.feld)) {
                // the read flag of messages is kept as its JSON kind, in an index
                if (b.feld == u"gelesen"_s) {
                    wo += u" AND gelesen = ?"_s;
                    werte.append(*flag ? u"true"_s : u"false"_s);
                    // the unread messages from the other one, in the same index: a text sender
                    // equal to the one excluded is all it leaves out
                    for (const auto &u : abfrage.bedingungen)
                        if (const auto von = u.wert.text();
                            von && u.feld == u"senderUid"_s && u.vergleich == Vergleich::ungleich) {
                            wo += u" AND (sender_uid IS NULL OR sender_uid <> ?)"_s;
                            werte.append(*von);
                        }
                } else {
                    wo += u" AND json_extract(daten, '$.%1') = ?"_s.arg(b.feld);
                    werte.append(int(*flag));
                }
                break;
            }
        }
    }
    const GemerkteQuelle quelle(*m_quelle);
    const auto darf = [&](const QString &pfad, const CloudMap &daten) {
        // The query's constraints admit only readable documents; should a rule ever grant on
        // something a query cannot pin, the document is left out, never named in a refusal.
        return !heim::verweigert({wer, heim::Zugriff::lesen, pfad, daten, std::nullopt, jetzt},
                                 quelle);
    };
    // The documents of the answer that stay in it once ordered: they count towards the limit.
    qsizetype angenommen = 0;
    const auto nimm = [&](const QString &pfad, QByteArrayView text, CloudMap &&daten, bool ganz) {
        if (std::all_of(abfrage.sortierungen.cbegin(),
                        abfrage.sortierungen.cend(),
                        [&](const auto &s) { return cloud::feld(daten, s.feld).has_value(); }))
            ++angenommen;
        treffer(pfad, text, std::move(daten), ganz);
    };
    // Read in one pass, without a JSON tree; the documents of one answer share field names.
    PostgresDatenLeser leser;
    const auto felder = nurText ? teilFelder(abfrage) : std::nullopt;
    DokumentFelderLeser felderLeser;
    std::optional<bool> letzteAntwort;
    std::function<void(const ZeilenSicht &)> zeile;
    if (!felder) {
        zeile = [&](const ZeilenSicht &z) {
            const QString pfad = QString::fromUtf8(z.text(0));
            const std::string_view gespeichert = z.text(1);
            const QByteArrayView text(gespeichert.data(), qsizetype(gespeichert.size()));
            CloudMap daten = leser.lies(text);
            if (!darf(pfad, daten))
                return;
            // Filters see only what the caller receives, so that none tells a hidden value.
            if (auto verdeckt = heim::verdeckteFassung(wer, pfad, daten, quelle)) {
                if (!heim::passt(*verdeckt, abfrage))
                    return;
                const QByteArray kodiert = heim::kodiere(*verdeckt);
                nimm(pfad, kodiert, *std::move(verdeckt), true);
                return;
            }
            if (heim::passt(daten, abfrage))
                nimm(pfad, text, std::move(daten), true);
        };
    } else {
        // Filters, order and read rule look at a few fields only: the documents are decided on
        // those, and only one that needs it is read whole. The read rule of such a collection
        // answers alike for every document of the same fields, whatever its id, so a run of
        // documents that agree in them (one owner, no shares) is decided once.
        zeile = [&](const ZeilenSicht &z) {
            const std::string_view gespeichert = z.text(1);
            const QByteArrayView text(gespeichert.data(), qsizetype(gespeichert.size()));
            std::optional<CloudMap> teil = felderLeser.lies(text, *felder);
            const bool ganz = !teil;
            if (!ganz && letzteAntwort && felderLeser.wieZuvor()) {
                if (*letzteAntwort)
                    nimm(QString::fromUtf8(z.text(0)), text, *std::move(teil), false);
                return;
            }
            const QString pfad = QString::fromUtf8(z.text(0));
            CloudMap daten = teil ? *std::move(teil) : leser.lies(text);
            const bool ja = heim::passt(daten, abfrage) && darf(pfad, daten);
            letzteAntwort = ganz ? std::nullopt : std::optional(ja);
            if (ja)
                nimm(pfad, text, std::move(daten), ganz);
        };
    }
    if (abfrage.grenze && !abfrage.sortierungen.isEmpty()
        && einfacherFeldname(abfrage.sortierungen.first().feld)) {
        liesGeordnet(wo, werte, abfrage, angenommen, zeile);
        return;
    }
    m_db.durchlaufe(u"SELECT pfad, daten FROM dokumente WHERE "_s + wo, werte, zeile);
}

// A limited, ordered query reads the order field of every candidate only, orders them by it
// and reads whole documents in that order until the limit is reached: the last 100 messages
// of a long chat cost 100 documents, not the chat. The order field's values are read as the
// documents' reader reads them and compared as the answer compares them, so the documents
// read are those the full sort would have kept; a run of equal values is always read whole,
// since the rest of the order decides within it.
void HeimDokumentSpeicher::liesGeordnet(const QString &wo,
                                        const QVariantList &werte,
                                        const Abfrage &abfrage,
                                        const qsizetype &angenommen,
                                        const std::function<void(const ZeilenSicht &)> &zeile)
{
    const Sortierung &erste = abfrage.sortierungen.first();
    if (liesGeordnetUeberSpalte(wo, werte, abfrage, angenommen, zeile))
        return;
    const QString feld = u"'$.%1'"_s.arg(erste.feld);
    std::vector<OrdnungsEintrag> eintraege;
    PostgresDatenLeser leser;
    m_db.durchlaufe(
        u"SELECT rowid, json_type(daten, %1), json_extract(daten, %1), CASE WHEN "
        "json_type(daten, %1) IN ('text', 'true', 'false', 'null') THEN NULL ELSE daten -> %1 "
        "END FROM dokumente WHERE %2 AND json_type(daten, %1) IS NOT NULL"_s.arg(feld, wo),
        werte,
        [&](const ZeilenSicht &z) {
            const std::string_view art = z.text(1);
            CloudWert wert;
            if (art == "text") {
                const std::string_view t = z.text(2);
                wert = CloudWert(QString::fromUtf8(t.data(), qsizetype(t.size())));
            } else if (art == "true" || art == "false") {
                wert = CloudWert(art == "true");
            } else if (art != "null") {
                const std::string_view t = z.text(3);
                QByteArray huelle = QByteArrayLiteral("{\"w\":");
                huelle.append(t.data(), qsizetype(t.size()));
                huelle.append('}');
                wert = leser.lies(huelle).value(u"w"_s);
            }
            eintraege.push_back({z.ganz(0), std::move(wert)});
        });
    const bool aufsteigend = erste.absteigend == abfrage.grenzeVonHinten;
    std::sort(eintraege.begin(),
              eintraege.end(),
              [&](const OrdnungsEintrag &a, const OrdnungsEintrag &b) {
                  const auto c = cloud::vergleiche(a.wert, b.wert);
                  return aufsteigend ? c < 0 : c > 0;
              });
    liesInOrdnung(eintraege, abfrage, angenommen, zeile);
}

// Reads whole documents in the order of `eintraege` until the limit is reached, a run of equal
// values always whole.
void HeimDokumentSpeicher::liesInOrdnung(const std::vector<OrdnungsEintrag> &eintraege,
                                         const Abfrage &abfrage,
                                         const qsizetype &angenommen,
                                         const std::function<void(const ZeilenSicht &)> &zeile)
{
    const bool aufsteigend = abfrage.sortierungen.first().absteigend == abfrage.grenzeVonHinten;
    const auto zuerst = [&](const OrdnungsEintrag &a, const OrdnungsEintrag &b) {
        const auto c = cloud::vergleiche(a.wert, b.wert);
        return aufsteigend ? c < 0 : c > 0;
    };
    constexpr std::size_t hoechstensJeAnweisung = 500;
    const auto grenze = qsizetype(*abfrage.grenze);
    std::size_t pos = 0;
    while (pos < eintraege.size() && angenommen < grenze) {
        std::size_t ende = std::min(
            eintraege.size(), pos + std::size_t(std::max<qsizetype>(grenze - angenommen, 16)));
        while (ende < eintraege.size() && !zuerst(eintraege[ende - 1], eintraege[ende]))
            ++ende;
        for (std::size_t von = pos; von < ende; von += hoechstensJeAnweisung) {
            const std::size_t bis = std::min(ende, von + hoechstensJeAnweisung);
            QVariantList zeilen;
            zeilen.reserve(qsizetype(bis - von));
            for (std::size_t i = von; i < bis; ++i)
                zeilen.append(eintraege[i].zeile);
            const QStringList fragen(zeilen.size(), u"?"_s);
            m_db.durchlaufe(u"SELECT pfad, daten FROM dokumente WHERE rowid IN (%1)"_s.arg(
                                fragen.join(u", "_s)),
                            zeilen,
                            zeile);
        }
        pos = ende;
    }
}

// The chat's order field is kept as a column in an index: when every candidate has it there,
// the newest (or oldest) entries come from the index in runs a little longer than what the
// limit still needs, each run completed by the values equal to its last, until the limit is
// reached. A range filter on the field narrows the index read. Else nothing is read, and the
// caller orders the candidates itself.
bool HeimDokumentSpeicher::liesGeordnetUeberSpalte(
    const QString &wo,
    const QVariantList &werte,
    const Abfrage &abfrage,
    const qsizetype &angenommen,
    const std::function<void(const ZeilenSicht &)> &zeile)
{
    const Sortierung &erste = abfrage.sortierungen.first();
    // the index is kept per collection; a group's documents are ordered by the caller
    if (erste.feld != u"gesendtAm"_s || abfrage.sammlungsGruppe)
        return false;
    const QString spalte = u"gesendt_am"_s;
    const auto anzahl = [&](const QString &bedingung) {
        return m_db
            .eine(u"SELECT count(*) AS n FROM dokumente WHERE %1%2"_s.arg(wo, bedingung), werte)
            ->value(u"n"_s)
            .toLongLong();
    };
    const QString mitSpalte = u" AND %1 IS NOT NULL"_s.arg(spalte);
    if (anzahl(QString()) != anzahl(mitSpalte))
        return false;
    // ASCII text bounds compare in SQL as the answer compares them
    static const QRegularExpression ascii(u"^[ -~]*$"_s);
    QString bereich = mitSpalte;
    QVariantList bereichsWerte = werte;
    for (const Bedingung &b : abfrage.bedingungen) {
        const auto text = b.wert.text();
        if (b.feld != erste.feld || !text || !ascii.match(*text).hasMatch())
            continue;
        if (const QString zeichen = sqlVergleich(b.vergleich); !zeichen.isEmpty()) {
            bereich += u" AND %1 %2 ?"_s.arg(spalte, zeichen);
            bereichsWerte.append(*text);
        }
    }
    const bool aufsteigend = erste.absteigend == abfrage.grenzeVonHinten;
    const auto grenze = qsizetype(*abfrage.grenze);
    std::optional<QString> letzter;
    while (angenommen < grenze) {
        QVariantList w = bereichsWerte;
        QString weiter;
        if (letzter) {
            weiter = u" AND %1 %2 ?"_s.arg(spalte, aufsteigend ? u">"_s : u"<"_s);
            w.append(*letzter);
        }
        w.append(qint64(grenze - angenommen + 16));
        std::vector<OrdnungsEintrag> eintraege;
        const auto sammle = [&](const ZeilenSicht &z) {
            const std::string_view t = z.text(1);
            eintraege.push_back(
                {z.ganz(0), CloudWert(QString::fromUtf8(t.data(), qsizetype(t.size())))});
        };
        m_db.durchlaufe(
            u"SELECT rowid, %1 FROM dokumente WHERE %2%3%4 ORDER BY %1 %5 LIMIT ?"_s.arg(
                spalte, wo, bereich, weiter, aufsteigend ? u"ASC"_s : u"DESC"_s),
            w,
            sammle);
        if (eintraege.empty())
            break;
        // the run of the last value whole: the rest of the order decides within it
        const QString letzterWert = eintraege.back().wert.textOder();
        std::erase_if(eintraege,
                      [&](const OrdnungsEintrag &e) { return e.wert.textOder() == letzterWert; });
        QVariantList lauf = bereichsWerte;
        lauf.append(letzterWert);
        m_db.durchlaufe(
            u"SELECT rowid, %1 FROM dokumente WHERE %2%3 AND %1 = ?"_s.arg(spalte, wo, bereich),
            lauf,
            sammle);
        letzter = letzterWert;
        liesInOrdnung(eintraege, abfrage, angenommen, zeile);
    }
    return true;
}

void HeimDokumentSpeicher::wendeAn(const heim::Aufrufer &wer,
                                   const QList<Schreibvorgang> &vorgaenge,
                                   Zeitstempel jetzt)
{
    const auto zaehler = m_db.eine(u"SELECT wert FROM zaehler WHERE name = 'schreibvorgang'"_s)
                             ->value(u"wert"_s)
                             .toLongLong()
        + 1;
    m_db.ausfuehren(u"UPDATE zaehler SET wert = ? WHERE name = 'schreibvorgang'"_s, {zaehler});
    for (const auto &v : vorgaenge) {
        heim::pruefeDokumentPfad(v.pfad);
        const auto alt = zeile(v.pfad);
        const std::optional<CloudMap> vorher = alt ? std::optional(alt->daten) : std::nullopt;
        std::optional<CloudMap> nachher = heim::nachDemSchreiben(vorher, v, jetzt);
        if (nachher && heim::sammlungVon(v.pfad) == sammlungen::einladungen)
            stempleEinladung(wer, vorher, *nachher, jetzt);
        const bool versioniert = hatServerVersion(v.pfad) && nachher;
        if (versioniert) {
            // The client's value never counts: the rules see the stored one, then it is raised.
            if (vorher && vorher->contains(serverVersion))
                nachher->insert(serverVersion, vorher->value(serverVersion));
            else
                nachher->remove(serverVersion);
        }
        const heim::Zugriff zugriff = !nachher ? heim::Zugriff::loeschen
            : vorher                           ? heim::Zugriff::aendern
                                               : heim::Zugriff::anlegen;
        pruefe({wer, zugriff, v.pfad, vorher, nachher, jetzt}, operationsName(v.art));
        if (!nachher) {
            m_db.ausfuehren(u"DELETE FROM dokumente WHERE pfad = ?"_s, {v.pfad});
            continue;
        }
        if (versioniert) {
            const qint64 bisher = vorher
                ? vorher->value(serverVersion)
                      .ganz()
                      .value_or(qint64(vorher->value(serverVersion).zahl().value_or(0)))
                : 0;
            nachher->insert(serverVersion, CloudWert(bisher + 1));
        }
        const QByteArray kodiert = heim::kodiere(*nachher);
        if (kodiert.size() > groessteDokumentBytes)
            throw CloudFehler(u"invalid-argument"_s,
                              u"Das Dokument %1 ist mit %2 Bytes größer als die erlaubten "
                              "%3 Bytes (1 MiB)"_s.arg(v.pfad)
                                  .arg(kodiert.size())
                                  .arg(groessteDokumentBytes));
        const QString sammlung = heim::sammlungVon(v.pfad);
        m_db.ausfuehren(
            u"INSERT INTO dokumente (pfad, sammlung, gruppe, daten, version) "
            "VALUES (?, ?, ?, ?, ?) ON CONFLICT (pfad) DO UPDATE SET "
            "daten = excluded.daten, version = excluded.version"_s,
            {v.pfad, sammlung, heim::idVon(sammlung), QString::fromUtf8(kodiert), zaehler});
    }
}

void HeimDokumentSpeicher::schreibe(const heim::Aufrufer &wer,
                                    const QList<Schreibvorgang> &vorgaenge,
                                    Zeitstempel jetzt)
{
    if (vorgaenge.isEmpty())
        return;
    SchreibTransaktion t(m_db);
    wendeAn(wer, vorgaenge, jetzt);
    t.bestaetige();
}

void HeimDokumentSpeicher::transaktion(const heim::Aufrufer &wer,
                                       const std::function<void(Transaktion &)> &arbeit,
                                       Zeitstempel jetzt)
{
    for (int versuch = 0; versuch < transaktionsVersuche; ++versuch) {
        HeimTransaktion t(*this, wer, jetzt);
        arbeit(t);
        SchreibTransaktion sql(m_db);
        if (!t.nochAktuell())
            continue;
        wendeAn(wer, t.vorgaenge(), jetzt);
        sql.bestaetige();
        return;
    }
    throw CloudFehler(u"aborted"_s, u"Transaktion nach mehreren Versuchen aufgegeben"_s);
}

qint64 HeimDokumentSpeicher::datenVersion() const
{
    return m_db.eine(u"PRAGMA data_version"_s)->value(u"data_version"_s).toLongLong();
}
