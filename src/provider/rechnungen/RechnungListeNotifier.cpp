#include "provider/rechnungen/RechnungListeNotifier.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/rechnungen/RechnungenDatenbank.h"
#include "provider/rechnungen/StempelAbrechnung.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

const QString rechnungTag = u"RechnungSync"_s;

BereichsArt<RechnungModel> rechnungArt()
{
    using V = RechnungModel;
    BereichsArt<V> a;
    a.tabelle = rechnungendb::rechnungsTabelle();
    a.schema = rechnungendb::schema();
    a.sammlung = sammlungen::rechnungen;
    a.firmenSammlung = sammlungen::rechnungen;
    a.tag = rechnungTag;
    a.id = &V::id;
    a.geaendertAm = &V::geaendertAm;
    a.eigentuemerId = &V::eigentuemerId;
    a.lizenzSchluessel = &V::lizenzSchluessel;
    a.vollzugriffUids = &V::vollzugriffUids;
    a.eindeutig = &V::nummer;
    a.grabsteine = true;
    a.vor = [](const V &x, const V &y) { return x.erstelltAm > y.erstelltAm; };
    // A payment booked on one device and a dunning letter written on another both stay.
    a.vereinige = [](V &satz, const V &andere) {
        return rechnungsbuchung::vereinige(satz, andere);
    };
    return a;
}

BelegArt rechnungBelegArt()
{
    BelegArt a;
    a.art = u"rechnung"_s;
    a.praefix = rechnung::praefix(RechnungBelegart::rechnung);
    a.sammlung = sammlungen::rechnungen;
    a.entwurfStatus.clear();
    a.route = u"/rechnung/:id"_s;
    a.darstellung = {u"Ausg.-Rechnung"_s, u"outbox"_s, 0xFF2ECC71};
    return a;
}

// An issued invoice is a booking record: a later save takes only its internal note. The
// journal and the dunning letters move only through their own operations.
void behalteAusgestellt(RechnungModel &r, const RechnungModel &gespeichert)
{
    if (gespeichert.status != RechnungStatus::entwurf) {
        const QString notiz = r.interneNotiz;
        r = gespeichert;
        r.interneNotiz = notiz;
        return;
    }
    r.zahlungen = gespeichert.zahlungen;
    r.bezahlterBetragInCent = gespeichert.bezahlterBetragInCent;
    r.mahnungen = gespeichert.mahnungen;
    r.mahnstufe = gespeichert.mahnstufe;
    r.letzteMahnungAm = gespeichert.letzteMahnungAm;
}

template <typename R> QFuture<R> rechnungFehlschlag(const QString &text)
{
    return QtFuture::makeExceptionalFuture<R>(std::make_exception_ptr(Fehler(text)));
}

const QString keineNummer =
    u"Keine Belegnummer verfügbar: Bitte mit Verbindung erneut versuchen."_s;

} // namespace

BereichsArt<RechnungModel> RechnungListeNotifier::art()
{
    return rechnungArt();
}

RechnungListeNotifier::RechnungListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_eigenerStore(
          m_dienste.store
              ? nullptr
              : std::make_unique<BereichsStore<RechnungModel>>(
                  rechnungArt(),
                  BereichsStore<RechnungModel>::Dienste {
                      m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_store(m_dienste.store ? m_dienste.store : m_eigenerStore.get())
    , m_nummern(std::make_unique<Nummernkreis>(Nummernkreis::Dienste {
          m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_belege(std::make_unique<Belege>(
          rechnungBelegArt(),
          BelegFelder<RechnungModel, RechnungPosition> {&RechnungModel::nummer,
                                                        nullptr,
                                                        nullptr,
                                                        &RechnungModel::positionen,
                                                        &RechnungPosition::positionsNummer},
          *m_store,
          *m_nummern,
          behalteAusgestellt))
{
    // Drafts are never numbered: a number is an issued invoice's.
    m_belege->setzeNummernWahl([](const RechnungModel &r) -> std::optional<QString> {
        if (r.status == RechnungStatus::entwurf)
            return std::nullopt;
        return rechnung::praefix(r.belegArt);
    });
    m_belege->setzeOhneNummer([](RechnungModel &r) { r.status = RechnungStatus::entwurf; });
    connect(m_store, &BereichsStoreBasis::geaendert, this, &RechnungListeNotifier::geaendert);
}

RechnungListeNotifier::~RechnungListeNotifier() = default;

const QList<RechnungModel> &RechnungListeNotifier::liste() const
{
    return m_store->liste();
}

std::optional<RechnungModel> RechnungListeNotifier::rechnung(const QString &id) const
{
    return m_store->finde(id);
}

bool RechnungListeNotifier::laedt() const
{
    return m_store->laedt();
}

QFuture<void> RechnungListeNotifier::laden()
{
    return m_store->laden();
}

void RechnungListeNotifier::ladeJetzt()
{
    m_store->ladeJetzt();
}

QFuture<void> RechnungListeNotifier::synchronisiere()
{
    return m_store->synchronisiere();
}

void RechnungListeNotifier::leeren()
{
    m_store->leeren();
}

QFuture<BelegGespeichert<RechnungModel>> RechnungListeNotifier::speichern(RechnungModel r)
{
    // A new invoice needs the right to create, a stored one (draft or not) the right to edit.
    const bool neu = !m_store->finde(r.id).has_value();
    if (const auto nein = verweigert(neu ? Recht::anlegen : Recht::bearbeiten))
        return rechnungFehlschlag<BelegGespeichert<RechnungModel>>(*nein);
    const BereichsNutzer n = m_dienste.nutzer();
    if (r.eigentuemerId.isEmpty())
        r.eigentuemerId = n.uid;
    if (r.lizenzSchluessel.isEmpty())
        r.lizenzSchluessel = n.lizenzSchluessel;
    const auto vorher = m_store->finde(r.id);
    const bool hatteQuellen = vorher && !stempelabrechnung::quellenVon(*vorher).leer();
    QFuture<BelegGespeichert<RechnungModel>> gespeichert = m_belege->speichern(std::move(r));
    // The time clock's copies learn which invoice billed them once the invoice is stored: a
    // re-save frees what it billed before and marks what it bills now. A failed mark is
    // logged and leaves the invoice as saved; its own lines keep the record.
    fortsetzung::wennFertig(
        gespeichert,
        this,
        [this, hatteQuellen, neu](const QFuture<BelegGespeichert<RechnungModel>> &f) {
            if (f.resultCount() == 0)
                return;
            const RechnungModel beleg = f.result().beleg;
            const auto quellen = stempelabrechnung::quellenVon(beleg);
            if (beleg.lizenzSchluessel.isEmpty() || (!hatteQuellen && quellen.leer()))
                return;
            Dokumente *cloud = &m_dienste.dokumente;
            const QFuture<void> frei = neu ? QtFuture::makeReadyFuture()
                                           : stempelabrechnung::entferneMarkierungenFuerRechnung(
                                               *cloud, beleg.lizenzSchluessel, beleg.id, this);
            fortsetzung::wennFertig(
                frei, this, [this, cloud, beleg, quellen](const QFuture<void> &) {
                    (void)stempelabrechnung::markiereAlsAbgerechnet(
                        *cloud, beleg.lizenzSchluessel, beleg.id, quellen, this);
                });
        });
    return gespeichert;
}

std::optional<QString> RechnungListeNotifier::verweigert(Recht recht) const
{
    if (!m_dienste.verlange)
        return std::nullopt;
    try {
        m_dienste.verlange(Modul::rechnungen, recht);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return std::nullopt;
}

QFuture<BelegGespeichert<RechnungModel>>
RechnungListeNotifier::ausstellen(const QString &id,
                                  const std::optional<QDate> &rechnungsdatum,
                                  const std::optional<QString> &kundenAdresse)
{
    if (const auto nein = verweigert(Recht::bearbeiten))
        return rechnungFehlschlag<BelegGespeichert<RechnungModel>>(*nein);
    auto r = m_store->finde(id);
    if (!r)
        return rechnungFehlschlag<BelegGespeichert<RechnungModel>>(u"Rechnung nicht gefunden."_s);
    if (r->status == RechnungStatus::entwurf) {
        // The invoice is dated the day it is issued or the day chosen; its payment term moves
        // along.
        QDateTime jetzt = m_dienste.uhr.jetzt();
        if (rechnungsdatum && rechnungsdatum->isValid())
            jetzt.setDate(*rechnungsdatum);
        if (r->faelligAm)
            r->faelligAm = jetzt.addDays(r->erstelltAm.daysTo(*r->faelligAm));
        r->erstelltAm = jetzt;
        if (kundenAdresse)
            r->kundenAdresse = *kundenAdresse;
        r->status = RechnungStatus::erstellt;
    }
    return speichern(*r);
}

QFuture<void> RechnungListeNotifier::aendereMitBuchung(
    const QString &id, std::function<rechnungsbuchung::Ergebnis(RechnungModel)> buchung)
{
    return m_store->aendere(
        id,
        [buchung](RechnungModel &r) {
            auto e = buchung(r);
            if (const auto *fehler = std::get_if<QString>(&e))
                throw Fehler(*fehler);
            r = std::get<RechnungModel>(std::move(e));
        },
        {},
        u"Rechnung nicht gefunden."_s);
}

QFuture<void> RechnungListeNotifier::zahlungErfassen(const QString &id,
                                                     const rechnungsbuchung::Zahlungseingang &z)
{
    if (const auto nein = verweigert(Recht::bearbeiten))
        return rechnungFehlschlag<void>(*nein);
    Uhr *uhr = &m_dienste.uhr;
    const QString uid = m_dienste.nutzer().uid;
    return aendereMitBuchung(id, [z, uhr, uid](RechnungModel r) {
        return rechnungsbuchung::zahlungBuchen(std::move(r), z, uhr->jetzt(), uid);
    });
}

QFuture<void> RechnungListeNotifier::zahlungStornieren(const QString &id, const QString &zahlungId)
{
    if (const auto nein = verweigert(Recht::bearbeiten))
        return rechnungFehlschlag<void>(*nein);
    Uhr *uhr = &m_dienste.uhr;
    const QString uid = m_dienste.nutzer().uid;
    return aendereMitBuchung(id, [zahlungId, uhr, uid](RechnungModel r) {
        return rechnungsbuchung::zahlungStornieren(std::move(r), zahlungId, uhr->jetzt(), uid);
    });
}

QFuture<void> RechnungListeNotifier::alsVersendetMarkieren(const QString &id)
{
    if (const auto nein = verweigert(Recht::bearbeiten))
        return rechnungFehlschlag<void>(*nein);
    Uhr *uhr = &m_dienste.uhr;
    return aendereMitBuchung(id, [uhr](RechnungModel r) {
        return rechnungsbuchung::alsVersendet(std::move(r), uhr->jetzt());
    });
}

QFuture<void>
RechnungListeNotifier::mahnSperreSetzen(const QString &id, bool gesperrt, const QString &grund)
{
    if (const auto nein = verweigert(Recht::bearbeiten))
        return rechnungFehlschlag<void>(*nein);
    return m_store->aendere(
        id,
        [gesperrt, grund](RechnungModel &r) {
            r.mahnSperre = gesperrt;
            r.mahnSperreGrund = gesperrt ? grund : QString();
        },
        {},
        u"Rechnung nicht gefunden."_s);
}

template <typename R>
QFuture<R> RechnungListeNotifier::mitNummer(const QString &praefix,
                                            std::function<QFuture<R>(const QString &)> weiter)
{
    auto versprechen = std::make_shared<QPromise<R>>();
    versprechen->start();
    QFuture<R> zukunft = versprechen->future();
    const auto scheitern = [versprechen](const QString &text) {
        versprechen->setException(std::make_exception_ptr(Fehler(text)));
        versprechen->finish();
    };
    fortsetzung::frage(
        this,
        rechnungTag,
        [this, praefix] { return m_nummern->naechste(praefix); },
        [this, weiter, versprechen, scheitern](const std::optional<QString> &nummer) {
            if (!nummer) {
                scheitern(keineNummer);
                return;
            }
            fortsetzung::wennFertig(weiter(*nummer), this, [versprechen](const QFuture<R> &f) {
                try {
                    versprechen->addResult(f.result());
                } catch (...) {
                    versprechen->setException(std::current_exception());
                }
                versprechen->finish();
            });
        },
        [scheitern](const QString &) { scheitern(keineNummer); });
    return zukunft;
}

QFuture<MahnungModel> RechnungListeNotifier::mahnungAnlegen(
    const QString &id, int stufe, const std::optional<QDateTime> &faelligAm, qint64 gebuehrInCent)
{
    if (const auto nein = verweigert(Recht::freigeben))
        return rechnungFehlschlag<MahnungModel>(*nein);
    const auto r = m_store->finde(id);
    if (!r)
        return rechnungFehlschlag<MahnungModel>(u"Rechnung nicht gefunden."_s);
    if (r->mahnSperre)
        return rechnungFehlschlag<MahnungModel>(
            u"Für diese Rechnung ist eine Mahnsperre gesetzt."_s);
    if (stufe < 1 || stufe > 3)
        return rechnungFehlschlag<MahnungModel>(u"Mahnstufe muss zwischen 1 und 3 liegen."_s);
    if (r->status == RechnungStatus::entwurf || r->status == RechnungStatus::storniert)
        return rechnungFehlschlag<MahnungModel>(
            u"Nur erstellte, nicht stornierte Rechnungen können gemahnt werden."_s);
    return mitNummer<MahnungModel>(
        rechnung::mahnPraefix(stufe),
        [this, id, stufe, faelligAm, gebuehrInCent](const QString &nummer) {
            MahnungModel m =
                MahnungModel::neu(id, stufe, faelligAm, gebuehrInCent, m_dienste.uhr.jetzt());
            m.nummer = nummer;
            const QFuture<void> schritt = m_store->aendere(
                id,
                [m](RechnungModel &r) {
                    if (r.mahnSperre)
                        throw Fehler(u"Für diese Rechnung ist eine Mahnsperre gesetzt."_s);
                    r.mahnungen << m;
                    r.mahnstufe = m.stufe;
                    r.letzteMahnungAm = m.datum;
                },
                {},
                u"Rechnung nicht gefunden."_s);
            return fortsetzung::wennFertig(schritt, this, [m](const QFuture<void> &f) {
                QFuture<void>(f).waitForFinished();
                return m;
            });
        });
}

QFuture<RechnungModel> RechnungListeNotifier::stornieren(const QString &id, const QString &grund)
{
    if (const auto nein = verweigert(Recht::freigeben))
        return rechnungFehlschlag<RechnungModel>(*nein);
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return rechnungFehlschlag<RechnungModel>(beleg::grundPflicht);
    const auto o = m_store->finde(id);
    if (!o)
        return rechnungFehlschlag<RechnungModel>(u"Rechnung nicht gefunden."_s);
    if (o->belegArt != RechnungBelegart::rechnung)
        return rechnungFehlschlag<RechnungModel>(u"Nur Rechnungen können storniert werden."_s);
    if (o->status == RechnungStatus::storniert)
        return rechnungFehlschlag<RechnungModel>(u"Die Rechnung ist bereits storniert."_s);
    if (o->status == RechnungStatus::entwurf)
        return rechnungFehlschlag<RechnungModel>(
            u"Ein Entwurf hat keine Nummer und wird nicht storniert."_s);
    return mitNummer<RechnungModel>(
        rechnung::praefix(RechnungBelegart::storno), [this, id, g](const QString &nummer) {
            const auto original = m_store->finde(id);
            if (!original)
                return rechnungFehlschlag<RechnungModel>(u"Rechnung nicht gefunden."_s);
            const RechnungModel s = rechnungsbuchung::storno(
                *original, nummer, g, m_dienste.nutzer().uid, m_dienste.uhr.jetzt());
            // Both steps share the store's queue; the original is only marked once the
            // cancellation invoice is stored.
            auto gespeichert = std::make_shared<bool>(false);
            (void)m_store->fuegeHinzu(
                s, {}, [gespeichert](const RechnungModel &) { *gespeichert = true; });
            const QFuture<void> markiert = m_store->aendere(id, [gespeichert](RechnungModel &r) {
                if (!*gespeichert)
                    throw Fehler(u"Storno-Rechnung konnte nicht gespeichert werden."_s);
                r.status = RechnungStatus::storniert;
            });
            return fortsetzung::wennFertig(markiert, this, [this, s](const QFuture<void> &f) {
                QFuture<void>(f).waitForFinished();
                // the cancelled invoice's rows may be billed again; the cancellation stands
                // whatever the cloud answers
                const QString id = s.originalRechnungId;
                fortsetzung::wennFertig(
                    stempelabrechnung::entferneMarkierungenFuerRechnung(
                        m_dienste.dokumente, s.lizenzSchluessel, id, this),
                    this,
                    [id](const QFuture<void> &frei) {
                        try {
                            QFuture<void>(frei).waitForFinished();
                        } catch (...) {
                            logbuch::eintrag(
                                u"Abrechnung"_s,
                                u"Storno: Markierungs-Aufhebung scheiterte für "_s + id + u": "_s
                                    + fortsetzung::fehlerTextVon(std::current_exception()));
                        }
                    });
                return s;
            });
        });
}

QFuture<RechnungModel>
RechnungListeNotifier::gutschriftErstellen(const std::optional<QString> &bezugId,
                                           const RechnungModel::Entwurf &angaben,
                                           const QString &grund)
{
    if (const auto nein = verweigert(Recht::freigeben))
        return rechnungFehlschlag<RechnungModel>(*nein);
    const std::optional<RechnungModel> bezug =
        bezugId && !bezugId->isEmpty() ? m_store->finde(*bezugId) : std::nullopt;
    return mitNummer<RechnungModel>(
        rechnung::praefix(RechnungBelegart::gutschrift),
        [this, bezug, angaben, grund](const QString &nummer) {
            const BereichsNutzer n = m_dienste.nutzer();
            RechnungModel g = rechnungsbuchung::gutschrift(
                bezug, angaben, nummer, grund, n.uid, m_dienste.uhr.jetzt());
            if (g.lizenzSchluessel.isEmpty())
                g.lizenzSchluessel = n.lizenzSchluessel;
            rechnungsposition::nummeriere(g.positionen);
            return fortsetzung::wennFertig(
                m_store->fuegeHinzu(g), this, [g](const QFuture<void> &f) {
                    QFuture<void>(f).waitForFinished();
                    return g;
                });
        });
}
