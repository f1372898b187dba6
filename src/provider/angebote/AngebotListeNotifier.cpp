#include "provider/angebote/AngebotListeNotifier.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/belege/BelegflussArten.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/angebote/AngebotDatenbank.h"
#include "provider/angebote/AuftragsAblage.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"

#include <QPromise>

using namespace Qt::StringLiterals;

namespace {

const QString angebotTag = u"AngebotSync"_s;

BereichsArt<AngebotModel> angebotBereichsArt()
{
    using A = AngebotModel;
    BereichsArt<A> a;
    a.tabelle = angebotdb::angebotsTabelle();
    a.schema = angebotdb::schema();
    a.sammlung = sammlungen::angebote;
    a.firmenSammlung = sammlungen::angebote;
    a.tag = angebotTag;
    a.id = &A::id;
    a.geaendertAm = &A::geaendertAm;
    a.eigentuemerId = &A::eigentuemerId;
    a.lizenzSchluessel = &A::lizenzSchluessel;
    a.vollzugriffUids = &A::vollzugriffUids;
    a.eindeutig = &A::nummer;
    a.grabsteine = true;
    a.vor = [](const A &x, const A &y) { return x.erstelltAm > y.erstelltAm; };
    return a;
}

// The quote's row of the document flow, with what the document frame adds: the "AN" counter.
// Its state is no text, so a quote saved without number simply stays the draft it is.
BelegArt angebotBelegArt()
{
    BelegArt a;
    for (const BelegArt &f : belegfluss::arten())
        if (f.art == u"angebot"_s)
            a = f;
    a.praefix = AngebotListeNotifier::praefix;
    a.stornoStatus = u"storniert"_s;
    a.entwurfStatus.clear();
    return a;
}

constexpr BelegFelder<AngebotModel, AngebotPosition> angebotFelder {
    &AngebotModel::nummer,
    nullptr,
    nullptr,
    &AngebotModel::positionen,
    &AngebotPosition::positionsNummer};

// The creation time stays the first save's.
void behalteAngebot(AngebotModel &a, const AngebotModel &gespeichert)
{
    a.erstelltAm = gespeichert.erstelltAm;
}

template <typename T> QFuture<T> fehlschlag(const QString &meldung)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(Fehler(meldung)));
}

QString meldungAus(QFuture<void> zukunft)
{
    try {
        zukunft.waitForFinished();
    } catch (const Fehler &f) {
        return f.meldung();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Unbekannter Fehler"_s;
    }
    return {};
}

} // namespace

namespace angebot {

std::optional<QString> stornoVerbot(const AngebotModel &angebot)
{
    switch (angebot.status) {
    case AngebotStatus::versendet:
    case AngebotStatus::angenommen:
    case AngebotStatus::abgelehnt:
        return std::nullopt;
    case AngebotStatus::entwurf:
    case AngebotStatus::storniert:
    case AngebotStatus::archiviert:
        break;
    }
    return u"Angebot "_s + angebot.nummer + u" kann im Status \""_s + bezeichnung(angebot.status)
        + u"\" nicht storniert werden."_s;
}

} // namespace angebot

BereichsArt<AngebotModel> AngebotListeNotifier::art()
{
    return angebotBereichsArt();
}

AngebotListeNotifier::AngebotListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_eigenerStore(
          m_dienste.store
              ? nullptr
              : std::make_unique<BereichsStore<AngebotModel>>(
                  angebotBereichsArt(),
                  BereichsStore<AngebotModel>::Dienste {
                      m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_store(m_dienste.store ? m_dienste.store : m_eigenerStore.get())
    , m_nummern(std::make_unique<Nummernkreis>(Nummernkreis::Dienste {
          m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_belege(std::make_unique<Belege>(
          angebotBelegArt(), angebotFelder, *m_store, *m_nummern, behalteAngebot))
{
    connect(m_store, &BereichsStoreBasis::geaendert, this, &AngebotListeNotifier::geaendert);
}

AngebotListeNotifier::~AngebotListeNotifier() = default;

const QList<AngebotModel> &AngebotListeNotifier::liste() const
{
    return m_store->liste();
}

std::optional<AngebotModel> AngebotListeNotifier::angebot(const QString &id) const
{
    return m_store->finde(id);
}

QList<AngebotModel> AngebotListeNotifier::fuerProjekt(const QString &projektId) const
{
    QList<AngebotModel> l;
    for (const AngebotModel &a : m_store->liste())
        if (a.projektId == projektId)
            l << a;
    return l;
}

bool AngebotListeNotifier::laedt() const
{
    return m_store->laedt();
}

const QString &AngebotListeNotifier::ladeFehler() const
{
    return m_store->ladeFehler();
}

void AngebotListeNotifier::ladeJetzt()
{
    m_store->ladeJetzt();
}

QFuture<AngebotModel> AngebotListeNotifier::angebotSpeichern(AngebotModel angebot)
{
    const BereichsNutzer n = m_dienste.nutzer();
    if (angebot.eigentuemerId.isEmpty())
        angebot.eigentuemerId = n.uid;
    if (angebot.lizenzSchluessel.isEmpty())
        angebot.lizenzSchluessel = n.lizenzSchluessel;
    // The continuation only unpacks a value: no context needed, nothing touched.
    return m_belege->speichern(std::move(angebot))
        .then([](const BelegGespeichert<AngebotModel> &g) { return g.beleg; });
}

void AngebotListeNotifier::arbeitskopieSpeichern(const AngebotModel &angebot)
{
    m_wartend.insert(angebot.id, angebot);
    if (!m_imFlug.contains(angebot.id))
        speichereNaechste(angebot.id);
}

bool AngebotListeNotifier::speichertNoch(const QString &id) const
{
    return m_imFlug.contains(id) || m_wartend.contains(id);
}

void AngebotListeNotifier::speichereNaechste(const QString &id)
{
    const auto it = m_wartend.find(id);
    if (it == m_wartend.end()) {
        m_imFlug.remove(id);
        return;
    }
    AngebotModel kopie = it.value();
    m_wartend.erase(it);
    m_imFlug.insert(id);
    (void)fortsetzung::wennFertig(
        angebotSpeichern(std::move(kopie)), this, [this, id](const QFuture<AngebotModel> &f) {
            try {
                const AngebotModel a = f.result();
                emit gespeichert(a);
            } catch (const Fehler &e) {
                logbuch::eintrag(angebotTag,
                                 u"Speichern fehlgeschlagen "_s + id + u": "_s + e.meldung());
                emit speicherFehler(id, e.meldung());
            } catch (const std::exception &e) {
                const QString text = QString::fromUtf8(e.what());
                logbuch::eintrag(angebotTag, u"Speichern fehlgeschlagen "_s + id + u": "_s + text);
                emit speicherFehler(id, u"Das Angebot konnte nicht gespeichert werden: "_s + text);
            }
            speichereNaechste(id);
        });
}

QFuture<void> AngebotListeNotifier::angebotStornieren(const QString &id, const QString &grund)
{
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return fehlschlag<void>(angebot::stornoGrundPflicht);
    const auto a = m_store->finde(id);
    if (!a)
        return QtFuture::makeReadyFuture();
    if (const auto verbot = angebot::stornoVerbot(*a))
        return fehlschlag<void>(*verbot);
    const QDate heute = m_store->jetzt().date();
    QFuture<void> storno = m_store->aendere(id, [heute, g](AngebotModel &x) {
        x.status = AngebotStatus::storniert;
        x.interneNotiz = beleg::mitStorno(x.interneNotiz, heute, g);
    });
    // The order made from the quote goes with it; an order left standing would be delivered
    // and invoiced although the customer withdrew.
    const auto auftrag = m_dienste.auftraege.auftragZuAngebot(id);
    if (!auftrag)
        return storno;
    AuftragsAblage *ablage = &m_dienste.auftraege;
    const QString auftragsGrund = u"Angebot "_s + a->nummer + u" storniert: "_s + g;
    const QString auftragId = auftrag->id;
    return fortsetzung::wennFertig(
        storno, this, [this, ablage, auftragId, auftragsGrund](const QFuture<void> &f) {
            // A quote that could not be cancelled leaves its order alone.
            QFuture<void>(f).waitForFinished();
            (void)fortsetzung::wennFertig(ablage->auftragStornieren(auftragId, auftragsGrund),
                                          this,
                                          [auftragId](const QFuture<void> &a) {
                                              const QString fehler = meldungAus(a);
                                              if (!fehler.isEmpty())
                                                  logbuch::eintrag(angebotTag,
                                                                   u"Auftrag "_s + auftragId
                                                                       + u" nicht storniert: "_s
                                                                       + fehler);
                                          });
        });
}

QFuture<void> AngebotListeNotifier::angebotLoeschen(const QString &id)
{
    const auto a = m_store->finde(id);
    if (a && a->status != AngebotStatus::entwurf)
        return fehlschlag<void>(u"Angebot "_s + a->nummer
                                + u" kann nicht gelöscht werden — Aufbewahrungspflicht 6 Jahre als "
                                  "Geschäftsbrief (§147 AO + §257 HGB). Bitte stattdessen "
                                  "stornieren."_s);
    return m_store->entferne(id);
}

QFuture<AngelegterAuftrag> AngebotListeNotifier::inAuftragWandeln(const QString &id)
{
    const auto a = m_store->finde(id);
    if (!a)
        return fehlschlag<AngelegterAuftrag>(u"Angebot nicht gefunden."_s);
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::auftraege, Recht::anlegen);
    } catch (const Fehler &f) {
        return fehlschlag<AngelegterAuftrag>(f.meldung());
    }
    if (const auto verbot = angebot::auftragsVerbot(*a))
        return fehlschlag<AngelegterAuftrag>(*verbot);
    if (const auto schon = m_dienste.auftraege.auftragZuAngebot(id))
        return fehlschlag<AngelegterAuftrag>(u"Aus Angebot "_s + a->nummer
                                             + u" wurde bereits Auftrag "_s + schon->nummer
                                             + u" erzeugt."_s);
    const AuftragsEntwurf entwurf = angebot::auftragAusAngebot(*a, m_store->jetzt());
    auto versprechen = std::make_shared<QPromise<AngelegterAuftrag>>();
    versprechen->start();
    QFuture<AngelegterAuftrag> ergebnis = versprechen->future();
    const AngebotModel quelle = *a;
    (void)fortsetzung::wennFertig(
        m_dienste.auftraege.auftragAnlegen(entwurf),
        this,
        [this, quelle, versprechen](const QFuture<AngelegterAuftrag> &f) {
            AngelegterAuftrag auftrag;
            try {
                auftrag = f.result();
            } catch (...) {
                versprechen->setException(std::current_exception());
                versprechen->finish();
                return;
            }
            if (quelle.status == AngebotStatus::angenommen) {
                versprechen->addResult(auftrag);
                versprechen->finish();
                return;
            }
            (void)fortsetzung::wennFertig(
                m_store->aendere(quelle.id,
                                 [](AngebotModel &x) { x.status = AngebotStatus::angenommen; }),
                this,
                [versprechen, auftrag](const QFuture<void> &s) {
                    const QString fehler = meldungAus(s);
                    if (!fehler.isEmpty())
                        logbuch::eintrag(angebotTag,
                                         u"Status nach Auftrag nicht gespeichert: "_s + fehler);
                    versprechen->addResult(auftrag);
                    versprechen->finish();
                });
        });
    return ergebnis;
}

std::optional<AngelegterAuftrag> AngebotListeNotifier::auftragZuAngebot(const QString &id) const
{
    return m_dienste.auftraege.auftragZuAngebot(id);
}

QFuture<void> AngebotListeNotifier::synchronisiere()
{
    return m_store->synchronisiere();
}

void AngebotListeNotifier::leeren()
{
    m_wartend.clear();
    m_store->leeren();
}
