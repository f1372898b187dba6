#include "provider/lieferanten/LieferantenStore.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "models/lieferanten/LieferantVergleich.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/bereich/BereichsAbgleich.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/kunden/PartnerSpalten.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

std::optional<QFuture<void>> lieferantVerweigert(const std::function<void(Modul, Recht)> &verlange,
                                                 Recht recht)
{
    if (!verlange)
        return std::nullopt;
    try {
        verlange(Modul::lieferanten, recht);
    } catch (...) {
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
    return std::nullopt;
}

const QString journalTag = u"LieferantSync"_s;

// A journal table's own columns, without its upload mark: the row as the cloud keeps it.
QString auswahl(const BereichsTabelle &t)
{
    return u"SELECT "_s + t.spaltenNamen().join(u", "_s) + u" FROM "_s + t.tabelle;
}

template <typename M>
QList<M> liesZeilen(const Datenbank &db,
                    const BereichsTabelle &t,
                    const QString &rest,
                    const QVariantList &werte,
                    const QString &warum)
{
    const BereichsCodec<M> codec(t.spaltenNamen());
    QList<M> liste;
    for (const QVariantMap &z : db.abfrage(auswahl(t) + rest, werte)) {
        try {
            liste << codec.ausZeile(z);
        } catch (const std::exception &e) {
            logbuch::eintrag(journalTag, warum + fehlerText(e));
        }
    }
    return liste;
}

QString markierung(const QString &tabelle)
{
    return u"UPDATE "_s + tabelle + u" SET hochgeladen = 1 WHERE id = ?"_s;
}

} // namespace

BereichsArt<LieferantModel> LieferantenStore::art()
{
    using L = LieferantModel;
    BereichsArt<L> a;
    a.tabelle = lieferantendb::lieferantenTabelle();
    a.schema = lieferantendb::schema();
    bereich::teileSammlung(a, sammlungen::lieferanten, false);
    a.tag = u"LieferantenSync"_s;
    // as the database orders "name ASC": code unit by code unit
    a.vor = [](const L &x, const L &y) { return x.name < y.name; };
    return a;
}

LieferantenStore::LieferantenStore(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_versand(
          m_dienste.store.datenbank(), m_dienste.store.dokumente(), journalTag, u"Journal-Upload"_s)
{
    connect(&m_dienste.store, &BereichsStoreBasis::geaendert, this, &LieferantenStore::geaendert);
}

const QList<LieferantModel> &LieferantenStore::liste() const
{
    return m_dienste.store.liste();
}

QList<LieferantModel> LieferantenStore::aktive() const
{
    QList<LieferantModel> a;
    for (const LieferantModel &l : liste())
        if (!l.archiviert)
            a.append(l);
    return a;
}

std::optional<LieferantModel> LieferantenStore::lieferant(const QString &id) const
{
    return m_dienste.store.finde(id);
}

bool LieferantenStore::laedt() const
{
    return m_dienste.store.laedt();
}

const QString &LieferantenStore::ladeFehler() const
{
    return m_dienste.store.ladeFehler();
}

bool LieferantenStore::darf(Recht recht) const
{
    return !lieferantVerweigert(m_dienste.verlange, recht).has_value();
}

QFuture<void> LieferantenStore::laden()
{
    return m_dienste.store.laden();
}

QFuture<void> LieferantenStore::hinzufuegen(LieferantModel lieferant)
{
    if (auto nein = lieferantVerweigert(m_dienste.verlange, Recht::anlegen))
        return *nein;
    const BereichsNutzer n = m_dienste.nutzer();
    if (lieferant.eigentuemerId.isEmpty() && !n.uid.isEmpty())
        lieferant.eigentuemerId = n.uid;
    // The company's members see the new supplier at once, not after the next sync stamps it.
    if (lieferant.lizenzSchluessel.isEmpty())
        lieferant.lizenzSchluessel = n.lizenzSchluessel;
    return m_dienste.store.fuegeHinzu(std::move(lieferant), {}, [this](const LieferantModel &l) {
        const auto senden = protokolliere({LieferantAenderungModel::neu(
            {}, u"angelegt"_s, l.id, l.name, m_dienste.store.jetzt())});
        if (senden)
            senden();
    });
}

QFuture<void> LieferantenStore::aktualisieren(const QString &id, Aenderung aenderung)
{
    if (auto nein = lieferantVerweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    return m_dienste.store.aendere(
        id,
        std::move(aenderung),
        [this](const LieferantModel &alt, const LieferantModel &neu) {
            QList<LieferantAenderungModel> eintraege;
            const QDateTime jetzt = m_dienste.store.jetzt();
            for (const FeldDifferenz &d : lieferanten::vergleiche(neu, alt))
                eintraege << LieferantAenderungModel::neu(d.alt, d.feld, neu.id, d.neu, jetzt);
            return protokolliere(eintraege);
        },
        u"Lieferant nicht gefunden"_s);
}

QFuture<void>
LieferantenStore::schalteArchiv(const QString &id, bool archiviert, const QString &grund)
{
    if (auto nein = lieferantVerweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    return m_dienste.store.aendere(
        id,
        [archiviert, grund](LieferantModel &l) {
            l.archiviert = archiviert;
            l.archivierungsgrund = grund;
        },
        [this, archiviert, grund](const LieferantModel &, const LieferantModel &neu) {
            const QDateTime jetzt = m_dienste.store.jetzt();
            return protokolliere(
                {archiviert ? LieferantAenderungModel::neu(
                     u"aktiv"_s, u"archiviert"_s, neu.id, u"archiviert: "_s + grund, jetzt)
                            : LieferantAenderungModel::neu(
                                u"archiviert"_s, u"reaktiviert"_s, neu.id, u"aktiv"_s, jetzt)});
        },
        u"Lieferant nicht gefunden"_s);
}

QFuture<void> LieferantenStore::archivieren(const QString &id, const QString &grund)
{
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(Fehler(u"Bitte einen Grund für die Archivierung angeben."_s)));
    return schalteArchiv(id, true, g);
}

QFuture<void> LieferantenStore::reaktivieren(const QString &id)
{
    return schalteArchiv(id, false, {});
}

std::function<void()>
LieferantenStore::protokolliere(const QList<LieferantAenderungModel> &eintraege)
{
    if (eintraege.isEmpty())
        return {};
    Datenbank &db = m_dienste.store.datenbank();
    const BereichsTabelle &t = lieferantendb::kindTabellen().aenderungen.tabelle;
    const BereichsCodec<LieferantAenderungModel> codec(t.spaltenNamen());
    db.transaktion([&] {
        for (const auto &e : eintraege)
            bereich::schreibe(db, t, codec.zeile(e));
    });
    return [this, eintraege, tabelle = t.tabelle] {
        for (const auto &e : eintraege)
            sendeUnterSatz(
                e.lieferantId, sammlungen::aenderungen, tabelle, e.id, json::schreibe(e));
        emit protokollGeaendert(eintraege.constFirst().lieferantId);
    };
}

// Below the supplier and below its company copy; the local row stays whatever the cloud says.
ZeilenVersand::Zeile LieferantenStore::unterSatz(const BereichsNutzer &n,
                                                 const QString &lieferantId,
                                                 const QString &sammlung,
                                                 const QString &tabelle,
                                                 const QString &id,
                                                 const json::Json &daten) const
{
    const CloudMap map = cloud::mapAusJson(daten);
    const QString unter = lieferantId + u'/' + sammlung + u'/' + id;
    ZeilenVersand::Zeile z {
        {{sammlungen::lieferanten + u'/' + unter, map}}, markierung(tabelle), {id}};
    if (!n.firmaId.isEmpty())
        z.dokumente.append(
            {sammlungen::firmen + u'/' + n.firmaId + u'/' + sammlungen::lieferanten + u'/' + unter,
             map});
    return z;
}

void LieferantenStore::sendeUnterSatz(const QString &lieferantId,
                                      const QString &sammlung,
                                      const QString &tabelle,
                                      const QString &id,
                                      const json::Json &daten)
{
    const BereichsNutzer n = m_dienste.nutzer();
    // the supplier's own rule: a row the cloud would refuse waits for rights that let it go
    const auto lieferant = m_dienste.store.finde(lieferantId);
    if (!lieferant || !bereich::darfHochladen(m_dienste.store.art(), *lieferant, n))
        return;
    m_versand.sende(unterSatz(n, lieferantId, sammlung, tabelle, id, daten));
}

void LieferantenStore::sendeOffene()
{
    // each row with its company copy: as many writes to a batch as the records' sync makes
    // of 250 records
    constexpr qsizetype zeilenJeStapel = 250;
    const BereichsNutzer n = m_dienste.nutzer();
    if (n.uid.isEmpty())
        return;
    const Datenbank &db = m_dienste.store.datenbank();
    const partnerspalten::KindTabellen &t = lieferantendb::kindTabellen();
    const QString offen = u" WHERE hochgeladen = 0"_s;
    const auto aktivitaeten = liesZeilen<LieferantAktivitaetModel>(
        db, t.aktivitaeten.tabelle, offen, {}, u"✗ Aktivität nicht gesendet: "_s);
    const auto aenderungen = liesZeilen<LieferantAenderungModel>(
        db, t.aenderungen.tabelle, offen, {}, u"✗ Änderung nicht gesendet: "_s);
    if (aktivitaeten.isEmpty() && aenderungen.isEmpty())
        return;
    // the same rule as the supplier's own upload: what the cloud would refuse waits here
    QSet<QString> beschreibbar;
    for (const LieferantModel &l : liste())
        if (bereich::darfHochladen(m_dienste.store.art(), l, n))
            beschreibbar.insert(l.id);
    QList<ZeilenVersand::Zeile> zeilen;
    const auto nimm = [&](const auto &saetze, const auto &sammlung, const auto &tabelle) {
        for (const auto &s : saetze)
            if (beschreibbar.contains(s.lieferantId))
                zeilen << unterSatz(n, s.lieferantId, sammlung, tabelle, s.id, json::schreibe(s));
    };
    nimm(aktivitaeten, sammlungen::aktivitaeten, t.aktivitaeten.tabelle.tabelle);
    nimm(aenderungen, sammlungen::aenderungen, t.aenderungen.tabelle.tabelle);
    m_versand.sende(zeilen, zeilenJeStapel);
}

QList<LieferantAenderungModel> LieferantenStore::aenderungenFuerLieferant(const QString &id) const
{
    return liesZeilen<LieferantAenderungModel>(
        m_dienste.store.datenbank(),
        lieferantendb::kindTabellen().aenderungen.tabelle,
        u" WHERE lieferantId = ? ORDER BY zeitpunkt DESC, rowid DESC"_s,
        {id},
        u"Änderung übersprungen: "_s);
}

QList<LieferantAktivitaetModel> LieferantenStore::aktivitaetenFuerLieferant(const QString &id) const
{
    return liesZeilen<LieferantAktivitaetModel>(
        m_dienste.store.datenbank(),
        lieferantendb::kindTabellen().aktivitaeten.tabelle,
        u" WHERE lieferantId = ? ORDER BY datum DESC, rowid DESC"_s,
        {id},
        u"Aktivität übersprungen: "_s);
}

QFuture<void> LieferantenStore::aktivitaetHinzufuegen(LieferantAktivitaetModel aktivitaet)
{
    if (auto nein = lieferantVerweigert(m_dienste.verlange, Recht::bearbeiten))
        return *nein;
    return m_dienste.store.inReihe([this, aktivitaet] {
        Datenbank &db = m_dienste.store.datenbank();
        const BereichsTabelle &t = lieferantendb::kindTabellen().aktivitaeten.tabelle;
        const BereichsCodec<LieferantAktivitaetModel> codec(t.spaltenNamen());
        bereich::schreibe(db, t, codec.zeile(aktivitaet));
        sendeUnterSatz(aktivitaet.lieferantId,
                       sammlungen::aktivitaeten,
                       t.tabelle,
                       aktivitaet.id,
                       json::schreibe(aktivitaet));
        emit protokollGeaendert(aktivitaet.lieferantId);
    });
}

QFuture<void> LieferantenStore::synchronisiere()
{
    // rows after the suppliers: a row is written below a supplier the cloud holds
    return fortsetzung::wennFertig(
        m_dienste.store.synchronisiere(), this, [this] { sendeOffene(); });
}

void LieferantenStore::leeren()
{
    m_dienste.store.leeren();
    m_versand.vergiss();
}
