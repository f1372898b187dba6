#include "provider/reklamationen/ReklamationListeNotifier.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "provider/belege/BelegListe.h"
#include "provider/reklamationen/ReklamationDefinition.h"

using namespace Qt::StringLiterals;

namespace reklamation {

std::optional<ReklamationModel>
schritt(const ReklamationModel &r, ReklamationStatus nach, const QDateTime &jetzt)
{
    using S = ReklamationStatus;
    ReklamationModel n = r;
    n.status = nach;
    switch (nach) {
    case S::inBearbeitung:
        if (r.status != S::eingegangen)
            return std::nullopt;
        n.bearbeitetAm = jetzt;
        return n;
    case S::erledigt:
        if (r.status != S::inBearbeitung)
            return std::nullopt;
        n.erledigtAm = jetzt;
        return n;
    case S::abgelehnt:
        if (r.status != S::inBearbeitung)
            return std::nullopt;
        return n;
    case S::archiviert:
        return n;
    case S::eingegangen:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace reklamation

BereichsArt<ReklamationModel> ReklamationListeNotifier::art()
{
    return reklamation::definition().bereich;
}

ReklamationListeNotifier::ReklamationListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_liste(std::make_unique<Liste>(reklamation::definition(),
                                      Liste::Dienste {m_dienste.datenbank,
                                                      m_dienste.dokumente,
                                                      m_dienste.uhr,
                                                      m_dienste.nutzer,
                                                      m_dienste.store}))
{
    connect(&m_liste->store(),
            &BereichsStoreBasis::geaendert,
            this,
            &ReklamationListeNotifier::geaendert);
}

ReklamationListeNotifier::~ReklamationListeNotifier() = default;

const QList<ReklamationModel> &ReklamationListeNotifier::liste() const
{
    return m_liste->store().liste();
}

std::optional<ReklamationModel> ReklamationListeNotifier::finde(const QString &id) const
{
    return m_liste->store().finde(id);
}

QList<ReklamationModel> ReklamationListeNotifier::fuerProjekt(const QString &projektId) const
{
    QList<ReklamationModel> l;
    for (const ReklamationModel &r : liste())
        if (r.projektId == projektId)
            l << r;
    return l;
}

bool ReklamationListeNotifier::laedt() const
{
    return m_liste->store().laedt();
}

const QString &ReklamationListeNotifier::ladeFehler() const
{
    return m_liste->store().ladeFehler();
}

BereichsStore<ReklamationModel> &ReklamationListeNotifier::store() const
{
    return m_liste->store();
}

void ReklamationListeNotifier::ladeJetzt()
{
    m_liste->store().ladeJetzt();
}

bool ReklamationListeNotifier::darf(Recht recht) const
{
    QString meldung;
    return darf(recht, &meldung);
}

bool ReklamationListeNotifier::darf(Recht recht, QString *meldung) const
{
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::auftraege, recht);
        return true;
    } catch (const Fehler &f) {
        *meldung = f.meldung();
        return false;
    }
}

QFuture<ReklamationModel> ReklamationListeNotifier::erstellen(ReklamationModel r)
{
    QString meldung;
    if (!darf(Recht::anlegen, &meldung))
        return beleg::fehlschlag<ReklamationModel>(meldung);
    const QDateTime jetzt = m_liste->store().jetzt();
    if (r.id.isEmpty())
        r.id = ids::uuid();
    if (m_liste->store().finde(r.id))
        return beleg::fehlschlag<ReklamationModel>(u"Die Reklamation ist schon angelegt."_s);
    r.nummer.clear();
    r.erstelltAm = jetzt;
    r.geaendertAm = jetzt;
    r.eingegangenAm = jetzt;
    r.status = ReklamationStatus::eingegangen;
    qint64 n = 0;
    for (ReklamationPosition &p : r.positionen) {
        if (p.id.isEmpty())
            p.id = ids::uuid();
        p.positionsNummer = (n += 10);
    }
    m_liste->stempele(r);
    // The continuation only unpacks a value: no context needed, nothing touched.
    return m_liste->belege()
        .speichern(std::move(r))
        .then([](const BelegGespeichert<ReklamationModel> &g) { return g.beleg; });
}

QFuture<ReklamationModel> ReklamationListeNotifier::aktualisieren(ReklamationModel r)
{
    QString meldung;
    if (!darf(Recht::bearbeiten, &meldung))
        return beleg::fehlschlag<ReklamationModel>(meldung);
    // A copy the store never held would be created here, not updated, and uploaded as new.
    if (!m_liste->store().finde(r.id))
        return beleg::fehlschlag<ReklamationModel>(
            u"Die Reklamation ist nicht (mehr) gespeichert — Änderungen nicht übernommen."_s);
    return m_liste->belege()
        .speichern(std::move(r))
        .then([](const BelegGespeichert<ReklamationModel> &g) { return g.beleg; });
}

QFuture<void> ReklamationListeNotifier::loeschen(const QString &id)
{
    QString meldung;
    if (!darf(Recht::loeschen, &meldung))
        return beleg::fehlschlag<void>(meldung);
    const auto r = m_liste->store().finde(id);
    if (!r)
        return beleg::fehlschlag<void>(u"Reklamation nicht gefunden — es wurde nichts gelöscht."_s);
    return beleg::fehlschlag<void>(u"Reklamation "_s + r->nummer
                                   + u" kann nicht gelöscht werden — Aufbewahrungspflicht 6 "
                                     "Jahre als Geschäftsbrief (§147 AO + §257 HGB). Archivieren "
                                     "Sie sie stattdessen."_s);
}

QFuture<void> ReklamationListeNotifier::synchronisiere()
{
    return m_liste->store().synchronisiere();
}

void ReklamationListeNotifier::leeren()
{
    m_liste->leeren();
}
