#include "provider/auftraege/AuftragListeNotifier.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "logik/belege/AngebotZuAuftrag.h"
#include "logik/belege/BelegflussArten.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/auftraege/AuftraegeDatenbank.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString auftragTag = u"AuftragSync"_s;

BereichsArt<AuftragModel> auftragBereichsArt()
{
    using A = AuftragModel;
    BereichsArt<A> a;
    a.tabelle = auftraegedb::auftragsTabelle();
    a.schema = auftraegedb::schema();
    a.sammlung = sammlungen::auftraege;
    a.firmenSammlung = sammlungen::auftraege;
    a.tag = auftragTag;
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

// The order's row of the document flow with the "AB" counter. Its state is no text: the
// store's hook below makes an order that found no number a draft.
BelegArt auftragBelegArt()
{
    BelegArt a;
    for (const BelegArt &f : belegfluss::arten())
        if (f.art == u"auftrag"_s)
            a = f;
    a.praefix = AuftragListeNotifier::praefix;
    a.stornoStatus = u"storniert"_s;
    a.entwurfStatus.clear();
    return a;
}

constexpr BelegFelder<AuftragModel, AuftragPosition> auftragFelder {
    &AuftragModel::nummer,
    nullptr,
    nullptr,
    &AuftragModel::positionen,
    &AuftragPosition::positionsNummer};

// The creation time stays the first save's.
void behalteAuftrag(AuftragModel &a, const AuftragModel &gespeichert)
{
    a.erstelltAm = gespeichert.erstelltAm;
}

template <typename T> QFuture<T> auftragFehlschlag(const QString &meldung)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(Fehler(meldung)));
}

} // namespace

BereichsArt<AuftragModel> AuftragListeNotifier::art()
{
    return auftragBereichsArt();
}

AuftragListeNotifier::AuftragListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_eigenerStore(
          m_dienste.store
              ? nullptr
              : std::make_unique<BereichsStore<AuftragModel>>(
                  auftragBereichsArt(),
                  BereichsStore<AuftragModel>::Dienste {
                      m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_store(m_dienste.store ? m_dienste.store : m_eigenerStore.get())
    , m_nummern(std::make_unique<Nummernkreis>(Nummernkreis::Dienste {
          m_dienste.datenbank, m_dienste.dokumente, m_dienste.uhr, m_dienste.nutzer}))
    , m_belege(std::make_unique<Belege>(
          auftragBelegArt(), auftragFelder, *m_store, *m_nummern, behalteAuftrag))
{
    // An order without a number is no confirmation the customer can be sent yet.
    m_belege->setzeOhneNummer([](AuftragModel &a) {
        if (a.status == AuftragStatus::bestaetigt)
            a.status = AuftragStatus::entwurf;
    });
    connect(m_store, &BereichsStoreBasis::geaendert, this, &AuftragListeNotifier::geaendert);
}

AuftragListeNotifier::~AuftragListeNotifier() = default;

const QList<AuftragModel> &AuftragListeNotifier::liste() const
{
    return m_store->liste();
}

std::optional<AuftragModel> AuftragListeNotifier::auftrag(const QString &id) const
{
    return m_store->finde(id);
}

QList<AuftragModel> AuftragListeNotifier::fuerProjekt(const QString &projektId) const
{
    QList<AuftragModel> l;
    for (const AuftragModel &a : m_store->liste())
        if (a.projektId == projektId)
            l << a;
    std::stable_sort(l.begin(), l.end(), [](const AuftragModel &x, const AuftragModel &y) {
        return x.stand() > y.stand();
    });
    return l;
}

bool AuftragListeNotifier::laedt() const
{
    return m_store->laedt();
}

const QString &AuftragListeNotifier::ladeFehler() const
{
    return m_store->ladeFehler();
}

void AuftragListeNotifier::ladeJetzt()
{
    m_store->ladeJetzt();
}

QFuture<AuftragModel> AuftragListeNotifier::auftragSpeichern(AuftragModel auftrag)
{
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::auftraege,
                               m_store->finde(auftrag.id) ? Recht::bearbeiten : Recht::anlegen);
    } catch (const Fehler &f) {
        return auftragFehlschlag<AuftragModel>(f.meldung());
    }
    const BereichsNutzer n = m_dienste.nutzer();
    if (auftrag.eigentuemerId.isEmpty())
        auftrag.eigentuemerId = n.uid;
    if (auftrag.lizenzSchluessel.isEmpty())
        auftrag.lizenzSchluessel = n.lizenzSchluessel;
    // A confirmed order kept as a draft for want of a number is confirmed once it gets one;
    // without one the store makes it a draft again.
    if (auftrag.nummer.isEmpty() && auftrag.status == AuftragStatus::entwurf
        && auftrag.bestaetigtAm)
        auftrag.status = AuftragStatus::bestaetigt;
    // The continuation only unpacks a value: no context needed, nothing touched.
    return m_belege->speichern(std::move(auftrag))
        .then([](const BelegGespeichert<AuftragModel> &g) { return g.beleg; });
}

QFuture<void> AuftragListeNotifier::alsAbgerechnetMarkieren(const QString &id)
{
    const auto a = m_store->finde(id);
    if (!a || a->status == AuftragStatus::abgerechnet || a->status == AuftragStatus::storniert
        || a->status == AuftragStatus::archiviert)
        return QtFuture::makeReadyFuture();
    return m_store->aendere(id, [](AuftragModel &x) {
        if (x.status != AuftragStatus::storniert && x.status != AuftragStatus::archiviert)
            x.status = AuftragStatus::abgerechnet;
    });
}

void AuftragListeNotifier::abrechnungAbgleichen(const QList<RechnungModel> &rechnungen)
{
    QSet<QString> abgerechnet;
    QSet<QString> storniert;
    for (const RechnungModel &r : rechnungen) {
        if (r.auftragId.isEmpty() || r.belegArt != RechnungBelegart::rechnung)
            continue;
        if (r.status == RechnungStatus::storniert)
            storniert.insert(r.auftragId);
        else if (r.status != RechnungStatus::entwurf)
            abgerechnet.insert(r.auftragId);
    }
    for (const AuftragModel &a : m_store->liste()) {
        const bool faktura = abgerechnet.contains(a.id);
        if (faktura && a.status == AuftragStatus::bestaetigt)
            (void)alsAbgerechnetMarkieren(a.id);
        else if (!faktura && a.status == AuftragStatus::abgerechnet && storniert.contains(a.id))
            (void)m_store->aendere(a.id, [](AuftragModel &x) {
                if (x.status == AuftragStatus::abgerechnet)
                    x.status = AuftragStatus::bestaetigt;
            });
    }
}

QFuture<void> AuftragListeNotifier::synchronisiere()
{
    return m_store->synchronisiere();
}

void AuftragListeNotifier::leeren()
{
    m_store->leeren();
}

QFuture<AngelegterAuftrag> AuftragListeNotifier::auftragAnlegen(const AuftragsEntwurf &entwurf)
{
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::auftraege, Recht::anlegen);
    } catch (const Fehler &f) {
        return auftragFehlschlag<AngelegterAuftrag>(f.meldung());
    }
    // The continuation only unpacks a value: no context needed, nothing touched.
    return auftragSpeichern(auftrag::ausEntwurf(entwurf, ids::uuid()))
        .then([](const AuftragModel &a) {
            return AngelegterAuftrag {a.id, a.nummer};
        });
}

std::optional<AngelegterAuftrag>
AuftragListeNotifier::auftragZuAngebot(const QString &angebotId) const
{
    if (angebotId.isEmpty())
        return std::nullopt;
    for (const AuftragModel &a : m_store->liste())
        if (a.referenzAngebotId == angebotId && a.status != AuftragStatus::storniert)
            return AngelegterAuftrag {a.id, a.nummer};
    return std::nullopt;
}

QFuture<void> AuftragListeNotifier::auftragStornieren(const QString &auftragId,
                                                      const QString &grund)
{
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return auftragFehlschlag<void>(beleg::grundPflicht);
    if (!m_store->finde(auftragId))
        return QtFuture::makeReadyFuture();
    const QDate heute = m_store->jetzt().date();
    return m_store->aendere(auftragId, [heute, g](AuftragModel &a) {
        a.status = AuftragStatus::storniert;
        a.interneNotiz = beleg::mitStorno(a.interneNotiz, heute, g);
    });
}
