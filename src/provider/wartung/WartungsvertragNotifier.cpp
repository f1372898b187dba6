#include "provider/wartung/WartungsvertragNotifier.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/wartung/WartungsAbrechnung.h"
#include "provider/wartung/WartungsDatenbank.h"

#include <QFutureWatcher>
#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

const QString wartungsTag = u"WartungSync"_s;

BereichsArt<WartungsvertragModel> wartungsvertragArt()
{
    using V = WartungsvertragModel;
    BereichsArt<V> a;
    a.tabelle = wartungsdb::vertragsTabelle();
    a.schema = wartungsdb::schema();
    a.sammlung = sammlungen::wartungsvertraege;
    a.firmenSammlung = sammlungen::wartungsvertraege;
    a.tag = wartungsTag;
    a.id = &V::id;
    a.geaendertAm = &V::geaendertAm;
    a.eigentuemerId = &V::eigentuemerId;
    a.lizenzSchluessel = &V::lizenzSchluessel;
    a.vollzugriffUids = &V::vollzugriffUids;
    a.eindeutig = &V::nummer;
    a.grabsteine = true;
    a.vor = [](const V &x, const V &y) { return x.naechsteFaelligkeit < y.naechsteFaelligkeit; };
    return a;
}

QString loeschVerbot(const WartungsvertragModel &v)
{
    return u"Wartungsvertrag "_s + v.nummer
        + u" kann nicht gelöscht werden — aktive/gekündigte Verträge müssen als "
          "Dauerschuld-verhältnis 10 Jahre aufbewahrt werden (§147 AO). Vorher beenden."_s;
}

// What a contract is as a document: numbered "WV-", no draft state (a contract saved without a
// number keeps its state and gets one at a later save), no cancellation. Its row is
// `wartungsvertraege` of `belegsammlung::alle()`.
BelegArt vertragsArt()
{
    BelegArt a;
    a.art = u"wartungsvertrag"_s;
    a.praefix = WartungsvertragNotifier::praefix;
    a.sammlung = sammlungen::wartungsvertraege;
    a.entwurfStatus.clear();
    a.route = u"/wartungsvertrag/:id"_s;
    a.darstellung = {u"Wartungsvertrag"_s, u"handyman"_s};
    a.imGraph = false;
    return a;
}

// Its template lines keep the numbers the page gave them.
constexpr BelegFelder<WartungsvertragModel, RechnungPosition> vertragsFelder {
    &WartungsvertragModel::nummer};

// What the invoicing moves is never taken from the caller's copy, so a page's working copy
// cannot rewind a period already invoiced; the creation time stays the first save's.
void behalteAbrechnung(WartungsvertragModel &v, const WartungsvertragModel &gespeichert)
{
    v.naechsteFaelligkeit = gespeichert.naechsteFaelligkeit;
    v.letzteGenerierung = gespeichert.letzteGenerierung;
    v.generierteRechnungenAnzahl = gespeichert.generierteRechnungenAnzahl;
    v.erstelltAm = gespeichert.erstelltAm;
}

} // namespace

BereichsArt<WartungsvertragModel> WartungsvertragNotifier::art()
{
    return wartungsvertragArt();
}

WartungsvertragNotifier::WartungsvertragNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_eigenerStore(
          m_dienste.store
              ? nullptr
              : std::make_unique<BereichsStore<WartungsvertragModel>>(
                  wartungsvertragArt(),
                  BereichsStore<WartungsvertragModel>::Dienste {
                      m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_store(m_dienste.store ? m_dienste.store : m_eigenerStore.get())
    , m_nummern(std::make_unique<Nummernkreis>(Nummernkreis::Dienste {
          m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_belege(std::make_unique<Belege>(
          vertragsArt(), vertragsFelder, *m_store, *m_nummern, behalteAbrechnung))
    , m_abrechnung(std::make_unique<WartungsAbrechnung>(WartungsAbrechnung::Dienste {
          m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer, m_dienste.aussteller}))
{
    connect(m_store, &BereichsStoreBasis::geaendert, this, &WartungsvertragNotifier::geaendert);
}

WartungsvertragNotifier::~WartungsvertragNotifier() = default;

const QList<WartungsvertragModel> &WartungsvertragNotifier::liste() const
{
    return m_store->liste();
}

std::optional<WartungsvertragModel> WartungsvertragNotifier::vertrag(const QString &id) const
{
    return m_store->finde(id);
}

bool WartungsvertragNotifier::laedt() const
{
    return m_store->laedt();
}

const QString &WartungsvertragNotifier::ladeFehler() const
{
    return m_store->ladeFehler();
}

QFuture<void> WartungsvertragNotifier::laden()
{
    return m_store->laden();
}

void WartungsvertragNotifier::ladeJetzt()
{
    m_store->ladeJetzt();
}

QFuture<WartungsvertragModel>
WartungsvertragNotifier::vertragSpeichern(WartungsvertragModel vertrag)
{
    const BereichsNutzer n = m_dienste.nutzer();
    if (vertrag.eigentuemerId.isEmpty())
        vertrag.eigentuemerId = n.uid;
    if (vertrag.lizenzSchluessel.isEmpty())
        vertrag.lizenzSchluessel = n.lizenzSchluessel;
    // The continuation only unpacks a value: no context needed, nothing touched.
    return m_belege->speichern(std::move(vertrag))
        .then([](const BelegGespeichert<WartungsvertragModel> &g) { return g.beleg; });
}

QFuture<void> WartungsvertragNotifier::vertragLoeschen(const QString &id)
{
    const auto v = m_store->finde(id);
    if (v && v->status != VertragsStatus::beendet)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(Fehler(loeschVerbot(*v))));
    return m_store->entferne(id);
}

QFuture<void> WartungsvertragNotifier::synchronisiere()
{
    return m_store->synchronisiere();
}

void WartungsvertragNotifier::leeren()
{
    m_store->leeren();
}

QFuture<WartungsLauf> WartungsvertragNotifier::vertraegePruefenUndGenerieren()
{
    // A second run beside the first would ask for the same periods; the reservation keeps
    // them apart, but it needs the cloud, and offline nothing would.
    if (m_lauf.isValid() && !m_lauf.isFinished())
        return m_lauf;
    auto versprechen = std::make_shared<QPromise<WartungsLauf>>();
    versprechen->start();
    m_lauf = versprechen->future();
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    QList<WartungsvertragModel> faellige;
    for (const auto &v : m_store->liste()) {
        if (!v.istFaelligZu(jetzt))
            continue;
        // A contract without amounts (a proposal not priced yet) would give a 0,00 € invoice.
        if (v.nettoSummeInCent() == 0) {
            logbuch::eintrag(wartungsTag,
                             u"Generierung übersprungen "_s + v.nummer + u" (ohne Betrag)"_s);
            continue;
        }
        faellige << v;
    }
    auto lauf = std::make_shared<WartungsLauf>();
    lauf->faellig = static_cast<int>(faellige.size());
    pruefeNaechsten(std::move(faellige), lauf, versprechen);
    return m_lauf;
}

void WartungsvertragNotifier::pruefeNaechsten(QList<WartungsvertragModel> faellige,
                                              std::shared_ptr<WartungsLauf> lauf,
                                              std::shared_ptr<QPromise<WartungsLauf>> versprechen)
{
    if (faellige.isEmpty()) {
        versprechen->addResult(*lauf);
        versprechen->finish();
        return;
    }
    const WartungsvertragModel v = faellige.takeFirst();
    const QDateTime periode = v.naechsteFaelligkeit;
    const auto weiter = [this, faellige, lauf, versprechen] {
        pruefeNaechsten(faellige, lauf, versprechen);
    };
    fortsetzung::frage(
        this,
        wartungsTag,
        [this, v] {
            return m_abrechnung->rechneAb({v.id, v.naechsteFaelligkeit.date()});
        },
        [this, v, periode, lauf, weiter](const AbrechnungsAusgang &ausgang) {
            abrechnungsFehlerSetzen(v.id, ausgang.fehler);
            if (!ausgang.fehler.isEmpty()) {
                ++lauf->fehlgeschlagen;
                logbuch::eintrag(wartungsTag,
                                 u"Generierung Fehler "_s + v.nummer + u": "_s + ausgang.fehler);
                weiter();
                return;
            }
            if (!ausgang.rechnungId) {
                // Invoiced elsewhere, or here by a run whose own step forward failed: the copy
                // moves on too, else it would wait on a period that is done for good.
                fortsetzung::frage(
                    this,
                    wartungsTag,
                    [this, v] {
                        return m_abrechnung->istAbgerechnet({v.id, v.naechsteFaelligkeit.date()});
                    },
                    [this, v, periode, weiter](bool abgerechnet) {
                        if (!abgerechnet) {
                            weiter();
                            return;
                        }
                        fortsetzung::wennFertig(
                            rueckeVor(v.id, periode), this, [weiter](QFuture<void>) { weiter(); });
                    },
                    [weiter](const QString &) { weiter(); });
                return;
            }
            ++lauf->erzeugt;
            auto schritt = rueckeVor(v.id, periode);
            fortsetzung::wennFertig(schritt, this, [v, weiter](QFuture<void> beendet) {
                try {
                    beendet.waitForFinished();
                } catch (const std::exception &e) {
                    logbuch::eintrag(wartungsTag,
                                     u"Generierung Fehler "_s + v.nummer + u": "_s + fehlerText(e));
                }
                weiter();
            });
        },
        [this, v, lauf, weiter](const QString &fehler) {
            logbuch::eintrag(wartungsTag, u"Generierung Fehler "_s + v.nummer + u": "_s + fehler);
            ++lauf->fehlgeschlagen;
            abrechnungsFehlerSetzen(v.id, fehler);
            weiter();
        });
}

QString WartungsvertragNotifier::abrechnungsFehler(const QString &vertragId) const
{
    return m_abrechnungsFehler.value(vertragId);
}

void WartungsvertragNotifier::abrechnungsFehlerSetzen(const QString &vertragId,
                                                      const QString &fehler)
{
    if (m_abrechnungsFehler.value(vertragId) == fehler)
        return;
    if (fehler.isEmpty())
        m_abrechnungsFehler.remove(vertragId);
    else
        m_abrechnungsFehler.insert(vertragId, fehler);
    emit geaendert();
}

QFuture<void> WartungsvertragNotifier::rueckeVor(const QString &id, const QDateTime &periode)
{
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    // The period moves on from its own due date, so an overdue contract catches up one period
    // per run; a copy already moved on (by a sync) is left as it is.
    return m_store->aendere(id, [periode, jetzt](WartungsvertragModel &s) {
        if (s.naechsteFaelligkeit != periode)
            return;
        s.naechsteFaelligkeit = wartungsvertrag::naechsteFaelligkeit(s.intervall, periode);
        s.letzteGenerierung = jetzt;
        ++s.generierteRechnungenAnzahl;
    });
}
