#include "provider/lieferanten/LieferantenStore.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "models/lieferanten/LieferantVergleich.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/lieferanten/LieferantenDatenbank.h"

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
    return [this, eintraege] {
        for (const auto &e : eintraege)
            sendeUnterSatz(e.lieferantId,
                           sammlungen::aenderungen,
                           e.id,
                           json::schreibe(e),
                           u"Änderung-Upload"_s);
        emit protokollGeaendert(eintraege.constFirst().lieferantId);
    };
}

// Below the supplier and below its company copy; the local row stays whatever the cloud says.
void LieferantenStore::sendeUnterSatz(const QString &lieferantId,
                                      const QString &sammlung,
                                      const QString &id,
                                      const json::Json &daten,
                                      const QString &operation)
{
    const BereichsNutzer n = m_dienste.nutzer();
    if (n.uid.isEmpty())
        return;
    const CloudMap map = cloud::mapAusJson(daten);
    const QString unter = lieferantId + u'/' + sammlung + u'/' + id;
    const QString pfad = sammlungen::lieferanten + u'/' + unter;
    const QString tag = u"LieferantSync"_s;
    m_dienste.store.dokumente()
        .setze(pfad, map, Schreibart::zusammenfuehren)
        .onFailed([pfad, operation, tag](const std::exception &e) {
            firestoreFehlerLoggen(e, operation, pfad, tag);
        });
    if (n.firmaId.isEmpty())
        return;
    const QString spiegel =
        sammlungen::firmen + u'/' + n.firmaId + u'/' + sammlungen::lieferanten + u'/' + unter;
    m_dienste.store.dokumente()
        .setze(spiegel, map, Schreibart::zusammenfuehren)
        .onFailed([spiegel, tag](const std::exception &e) {
            firestoreFehlerLoggen(e, u"Firmen-Kopie"_s, spiegel, tag);
        });
}

QList<LieferantAenderungModel> LieferantenStore::aenderungenFuerLieferant(const QString &id) const
{
    const BereichsCodec<LieferantAenderungModel> codec(
        lieferantendb::kindTabellen().aenderungen.tabelle.spaltenNamen());
    QList<LieferantAenderungModel> liste;
    for (
        const QVariantMap &z : m_dienste.store.datenbank().abfrage(
            u"SELECT * FROM lieferant_aenderungen WHERE lieferantId = ? ORDER BY zeitpunkt DESC, rowid DESC"_s,
            {id})) {
        try {
            liste << codec.ausZeile(z);
        } catch (const std::exception &e) {
            logbuch::eintrag(u"LieferantSync"_s, u"Änderung übersprungen: "_s + fehlerText(e));
        }
    }
    return liste;
}

QList<LieferantAktivitaetModel> LieferantenStore::aktivitaetenFuerLieferant(const QString &id) const
{
    const BereichsCodec<LieferantAktivitaetModel> codec(
        lieferantendb::kindTabellen().aktivitaeten.tabelle.spaltenNamen());
    QList<LieferantAktivitaetModel> liste;
    for (
        const QVariantMap &z : m_dienste.store.datenbank().abfrage(
            u"SELECT * FROM lieferant_aktivitaeten WHERE lieferantId = ? ORDER BY datum DESC, rowid DESC"_s,
            {id})) {
        try {
            liste << codec.ausZeile(z);
        } catch (const std::exception &e) {
            logbuch::eintrag(u"LieferantSync"_s, u"Aktivität übersprungen: "_s + fehlerText(e));
        }
    }
    return liste;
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
                       aktivitaet.id,
                       json::schreibe(aktivitaet),
                       u"Aktivität-Upload"_s);
        emit protokollGeaendert(aktivitaet.lieferantId);
    });
}

QFuture<void> LieferantenStore::synchronisiere()
{
    return m_dienste.store.synchronisiere();
}

void LieferantenStore::leeren()
{
    m_dienste.store.leeren();
}
