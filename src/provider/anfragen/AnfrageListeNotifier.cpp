#include "provider/anfragen/AnfrageListeNotifier.h"

#include "kern/Fehler.h"
#include "provider/anfragen/AnfrageDefinition.h"
#include "provider/belege/BelegListe.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool anfrageVorAngebot(AnfrageStatus s)
{
    return s != AnfrageStatus::entwurf && s != AnfrageStatus::storniert
        && s != AnfrageStatus::archiviert;
}

} // namespace

BereichsArt<AnfrageModel> AnfrageListeNotifier::art()
{
    return anfrage::definition().bereich;
}

AnfrageListeNotifier::AnfrageListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_liste(std::make_unique<Liste>(anfrage::definition(),
                                      Liste::Dienste {m_dienste.datenbank,
                                                      m_dienste.dokumente,
                                                      m_dienste.uhr,
                                                      m_dienste.nutzer,
                                                      m_dienste.store}))
{
    connect(
        &m_liste->store(), &BereichsStoreBasis::geaendert, this, &AnfrageListeNotifier::geaendert);
}

AnfrageListeNotifier::~AnfrageListeNotifier() = default;

BereichsStore<AnfrageModel> &AnfrageListeNotifier::store() const
{
    return m_liste->store();
}

const QList<AnfrageModel> &AnfrageListeNotifier::liste() const
{
    return m_liste->store().liste();
}

std::optional<AnfrageModel> AnfrageListeNotifier::anfrage(const QString &id) const
{
    return m_liste->store().finde(id);
}

QList<AnfrageModel> AnfrageListeNotifier::fuerProjekt(const QString &projektId) const
{
    QList<AnfrageModel> l;
    for (const AnfrageModel &a : liste())
        if (a.projektId == projektId)
            l << a;
    return l;
}

bool AnfrageListeNotifier::laedt() const
{
    return m_liste->store().laedt();
}

const QString &AnfrageListeNotifier::ladeFehler() const
{
    return m_liste->store().ladeFehler();
}

void AnfrageListeNotifier::ladeJetzt()
{
    m_liste->store().ladeJetzt();
}

bool AnfrageListeNotifier::darf(Recht recht, QString *meldung) const
{
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::anfragen, recht);
        return true;
    } catch (const Fehler &f) {
        *meldung = f.meldung();
        return false;
    }
}

QFuture<AnfrageModel> AnfrageListeNotifier::anfrageAnlegen(AnfrageModel a)
{
    QString meldung;
    if (!darf(Recht::anlegen, &meldung))
        return beleg::fehlschlag<AnfrageModel>(meldung);
    if (m_liste->store().finde(a.id))
        return beleg::fehlschlag<AnfrageModel>(u"Die Anfrage ist schon angelegt."_s);
    if (!a.erstelltAm.isValid())
        a.erstelltAm = m_liste->store().jetzt();
    m_liste->stempele(a);
    // The continuation only unpacks a value: no context needed, nothing touched.
    return m_liste->belege()
        .speichern(std::move(a))
        .then([](const BelegGespeichert<AnfrageModel> &g) { return g.beleg; });
}

QFuture<AnfrageModel> AnfrageListeNotifier::anfrageAktualisieren(AnfrageModel a)
{
    QString meldung;
    if (!darf(Recht::bearbeiten, &meldung))
        return beleg::fehlschlag<AnfrageModel>(meldung);
    // A copy the store never held would be created here, not updated, and uploaded as new.
    if (!m_liste->store().finde(a.id))
        return beleg::fehlschlag<AnfrageModel>(
            u"Die Anfrage ist nicht (mehr) gespeichert — Änderungen nicht übernommen."_s);
    return m_liste->belege()
        .speichern(std::move(a))
        .then([](const BelegGespeichert<AnfrageModel> &g) { return g.beleg; });
}

QFuture<void> AnfrageListeNotifier::markiere(const QString &id,
                                             Recht recht,
                                             std::function<bool(AnfrageStatus)> erlaubt,
                                             std::function<void(AnfrageModel &)> aenderung)
{
    QString meldung;
    if (!darf(recht, &meldung))
        return beleg::fehlschlag<void>(meldung);
    const auto a = m_liste->store().finde(id);
    if (!a || !erlaubt(a->status))
        return QtFuture::makeReadyFuture();
    // checked again on the copy as stored when the step runs: a cancellation queued before it
    // wins
    return m_liste->store().aendere(id, [erlaubt, aenderung](AnfrageModel &x) {
        if (erlaubt(x.status))
            aenderung(x);
    });
}

QFuture<void> AnfrageListeNotifier::alsVersendetMarkieren(const QString &id)
{
    const QDateTime jetzt = m_liste->store().jetzt();
    return markiere(
        id,
        Recht::bearbeiten,
        [](AnfrageStatus s) {
            return s == AnfrageStatus::entwurf || s == AnfrageStatus::versendet;
        },
        [jetzt](AnfrageModel &a) {
            a.status = AnfrageStatus::versendet;
            a.versendetAm = jetzt;
        });
}

QFuture<void> AnfrageListeNotifier::alsAntwortMarkieren(const QString &id)
{
    const QDateTime jetzt = m_liste->store().jetzt();
    return markiere(
        id,
        Recht::bearbeiten,
        [](AnfrageStatus s) { return s == AnfrageStatus::versendet; },
        [jetzt](AnfrageModel &a) {
            a.status = AnfrageStatus::antwortErhalten;
            a.antwortAm = jetzt;
        });
}

QFuture<void> AnfrageListeNotifier::alsImAngebotMarkieren(const QString &id,
                                                          const QString &angebotId)
{
    return markiere(id, Recht::bearbeiten, anfrageVorAngebot, [angebotId](AnfrageModel &a) {
        a.status = AnfrageStatus::inAngebotUebernommen;
        a.angebotId = angebotId;
    });
}

QFuture<void> AnfrageListeNotifier::alsInBestellungMarkieren(const QString &id,
                                                             const QString &bestellungId)
{
    return markiere(id, Recht::bearbeiten, anfrageVorAngebot, [bestellungId](AnfrageModel &a) {
        a.status = AnfrageStatus::inBestellungUebernommen;
        a.bestellungId = bestellungId;
    });
}

QFuture<void> AnfrageListeNotifier::alsInLieferantAngebotMarkieren(const QString &id,
                                                                   const QString &angebotId)
{
    return markiere(
        id,
        Recht::bearbeiten,
        [](AnfrageStatus s) { return anfrage::istBearbeitbar(s); },
        [angebotId](AnfrageModel &a) {
            a.status = AnfrageStatus::inLieferantAngebotUebernommen;
            a.lieferantAngebotId = angebotId;
        });
}

QFuture<void> AnfrageListeNotifier::antwortUebernehmen(const AnfrageModel &mitPreisen,
                                                       int uebernommenePreise)
{
    const QDateTime jetzt = m_liste->store().jetzt();
    return markiere(
        mitPreisen.id,
        Recht::bearbeiten,
        [](AnfrageStatus s) {
            return s == AnfrageStatus::versendet || s == AnfrageStatus::antwortErhalten;
        },
        [mitPreisen, uebernommenePreise, jetzt](AnfrageModel &a) {
            // prices go onto the stored lines by id; lines added meanwhile stay
            for (AnfragePosition &p : a.positionen)
                for (const AnfragePosition &q : mitPreisen.positionen)
                    if (q.id == p.id)
                        p.ekProEinheitInCent = q.ekProEinheitInCent;
            a.uglAntwortPfad = mitPreisen.uglAntwortPfad;
            a.uglAntwortImportiertAm = jetzt;
            a.uglFehler = mitPreisen.uglFehler;
            if (uebernommenePreise > 0) {
                a.status = AnfrageStatus::antwortErhalten;
                a.antwortAm = jetzt;
            }
        });
}

QFuture<void> AnfrageListeNotifier::uglExportVermerken(const QString &id, const QString &pfad)
{
    const QDateTime jetzt = m_liste->store().jetzt();
    return markiere(
        id,
        Recht::bearbeiten,
        [](AnfrageStatus) { return true; },
        [pfad, jetzt](AnfrageModel &a) {
            a.uglExportPfad = pfad;
            a.uglExportiertAm = jetzt;
            a.uglFehler.clear();
        });
}

QFuture<void> AnfrageListeNotifier::anfrageStornieren(const QString &id, const QString &grund)
{
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return beleg::fehlschlag<void>(u"Storno-Grund ist Pflicht."_s);
    // taking back a letter the supplier holds is an approval, not an edit
    QString meldung;
    if (!darf(Recht::freigeben, &meldung))
        return beleg::fehlschlag<void>(meldung);
    const auto a = m_liste->store().finde(id);
    if (!a)
        return QtFuture::makeReadyFuture();
    if (!anfrageVorAngebot(a->status))
        return beleg::fehlschlag<void>(u"Anfrage "_s + a->nummer + u" kann im Status \""_s
                                       + bezeichnung(a->status) + u"\" nicht storniert werden."_s);
    const QDate heute = m_liste->store().jetzt().date();
    return m_liste->store().aendere(id, [heute, g](AnfrageModel &x) {
        if (!anfrageVorAngebot(x.status))
            return;
        x.status = AnfrageStatus::storniert;
        x.interneNotiz = beleg::mitStorno(x.interneNotiz, heute, g);
    });
}

QFuture<void> AnfrageListeNotifier::anfrageArchivieren(const QString &id)
{
    return markiere(
        id,
        Recht::bearbeiten,
        [](AnfrageStatus s) { return s != AnfrageStatus::archiviert; },
        [](AnfrageModel &a) { a.status = AnfrageStatus::archiviert; });
}

QFuture<void> AnfrageListeNotifier::anfrageLoeschen(const QString &id)
{
    QString meldung;
    if (!darf(Recht::loeschen, &meldung))
        return beleg::fehlschlag<void>(meldung);
    const auto a = m_liste->store().finde(id);
    // An id the list does not hold (still loading, or not visible) cannot be checked against
    // the retention rule, so it is not deleted.
    if (!a)
        return beleg::fehlschlag<void>(u"Anfrage nicht gefunden — es wurde nichts gelöscht."_s);
    if (a->status != AnfrageStatus::entwurf)
        return beleg::fehlschlag<void>(u"Anfrage "_s + a->nummer
                                       + u" kann nicht gelöscht werden — Aufbewahrungspflicht 6 "
                                         "Jahre als Geschäftsbrief (§147 AO + §257 HGB)."_s);
    return m_liste->store().entferne(id);
}

QFuture<void> AnfrageListeNotifier::synchronisiere()
{
    return m_liste->store().synchronisiere();
}

void AnfrageListeNotifier::leeren()
{
    m_liste->leeren();
}
