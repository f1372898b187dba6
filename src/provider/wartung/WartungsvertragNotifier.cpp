#include "provider/wartung/WartungsvertragNotifier.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/belege/BelegListe.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/wartung/WartungsAbrechnung.h"
#include "provider/wartung/WartungsvertragDefinition.h"

#include <QFutureWatcher>
#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

QString loeschVerbot(const WartungsvertragModel &v)
{
    return u"Wartungsvertrag "_s + v.nummer
        + u" kann nicht gelöscht werden — aktive/gekündigte Verträge müssen als "
          "Dauerschuld-verhältnis 10 Jahre aufbewahrt werden (§147 AO). Vorher beenden."_s;
}

} // namespace

BereichsArt<WartungsvertragModel> WartungsvertragNotifier::art()
{
    return wartungsvertrag::definition().bereich;
}

WartungsvertragNotifier::WartungsvertragNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_liste(std::make_unique<Liste>(wartungsvertrag::definition(),
                                      Liste::Dienste {m_dienste.datenbank,
                                                      m_dienste.dokumente,
                                                      m_dienste.uhr,
                                                      m_dienste.nutzer,
                                                      m_dienste.store}))
    , m_abrechnung(std::make_unique<WartungsAbrechnung>(WartungsAbrechnung::Dienste {
          m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer, m_dienste.aussteller}))
{
    connect(&m_liste->store(),
            &BereichsStoreBasis::geaendert,
            this,
            &WartungsvertragNotifier::geaendert);
}

WartungsvertragNotifier::~WartungsvertragNotifier() = default;

BereichsStore<WartungsvertragModel> &WartungsvertragNotifier::store() const
{
    return m_liste->store();
}

Nummernkreis &WartungsvertragNotifier::nummernkreis() const
{
    return m_liste->nummernkreis();
}

WartungsvertragNotifier::Belege &WartungsvertragNotifier::belege() const
{
    return m_liste->belege();
}

const QList<WartungsvertragModel> &WartungsvertragNotifier::liste() const
{
    return m_liste->store().liste();
}

std::optional<WartungsvertragModel> WartungsvertragNotifier::vertrag(const QString &id) const
{
    return m_liste->store().finde(id);
}

bool WartungsvertragNotifier::laedt() const
{
    return m_liste->store().laedt();
}

const QString &WartungsvertragNotifier::ladeFehler() const
{
    return m_liste->store().ladeFehler();
}

QFuture<void> WartungsvertragNotifier::laden()
{
    return m_liste->store().laden();
}

void WartungsvertragNotifier::ladeJetzt()
{
    m_liste->store().ladeJetzt();
}

QFuture<WartungsvertragModel>
WartungsvertragNotifier::vertragSpeichern(WartungsvertragModel vertrag)
{
    m_liste->stempele(vertrag);
    // The continuation only unpacks a value: no context needed, nothing touched.
    return m_liste->belege()
        .speichern(std::move(vertrag))
        .then([](const BelegGespeichert<WartungsvertragModel> &g) { return g.beleg; });
}

QFuture<void> WartungsvertragNotifier::vertragLoeschen(const QString &id)
{
    const auto v = m_liste->store().finde(id);
    if (v && v->status != VertragsStatus::beendet)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(Fehler(loeschVerbot(*v))));
    return m_liste->store().entferne(id);
}

QFuture<void> WartungsvertragNotifier::synchronisiere()
{
    return m_liste->store().synchronisiere();
}

void WartungsvertragNotifier::leeren()
{
    m_liste->store().leeren();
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
    for (const auto &v : m_liste->store().liste()) {
        if (!v.istFaelligZu(jetzt))
            continue;
        // A contract without amounts (a proposal not priced yet) would give a 0,00 € invoice.
        if (v.nettoSummeInCent() == 0) {
            logbuch::eintrag(wartungsvertrag::definition().bereich.tag,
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
        wartungsvertrag::definition().bereich.tag,
        [this, v] {
            return m_abrechnung->rechneAb({v.id, v.naechsteFaelligkeit.date()});
        },
        [this, v, periode, lauf, weiter](const AbrechnungsAusgang &ausgang) {
            abrechnungsFehlerSetzen(v.id, ausgang.fehler);
            if (!ausgang.fehler.isEmpty()) {
                ++lauf->fehlgeschlagen;
                logbuch::eintrag(wartungsvertrag::definition().bereich.tag,
                                 u"Generierung Fehler "_s + v.nummer + u": "_s + ausgang.fehler);
                weiter();
                return;
            }
            if (!ausgang.rechnungId) {
                // Invoiced elsewhere, or here by a run whose own step forward failed: the copy
                // moves on too, else it would wait on a period that is done for good.
                fortsetzung::frage(
                    this,
                    wartungsvertrag::definition().bereich.tag,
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
                    logbuch::eintrag(wartungsvertrag::definition().bereich.tag,
                                     u"Generierung Fehler "_s + v.nummer + u": "_s + fehlerText(e));
                }
                weiter();
            });
        },
        [this, v, lauf, weiter](const QString &fehler) {
            logbuch::eintrag(wartungsvertrag::definition().bereich.tag,
                             u"Generierung Fehler "_s + v.nummer + u": "_s + fehler);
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
    return m_liste->store().aendere(id, [periode, jetzt](WartungsvertragModel &s) {
        if (s.naechsteFaelligkeit != periode)
            return;
        s.naechsteFaelligkeit = wartungsvertrag::naechsteFaelligkeit(s.intervall, periode);
        s.letzteGenerierung = jetzt;
        ++s.generierteRechnungenAnzahl;
    });
}
