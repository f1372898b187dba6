#include "provider/lager/LieferscheinListeNotifier.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/belege/AuftragZuLieferschein.h"
#include "plattform/Fortsetzung.h"
#include "provider/belege/BelegListe.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/lager/LagerAbgaenge.h"
#include "provider/lager/LagerBereich.h"
#include "provider/lager/LieferscheinDefinition.h"

#include <QPromise>
#include <QSet>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString lieferscheinBuchungsTag = u"AusgangsLieferschein"_s;
const QString lieferscheinAutoTag = u"AutoLieferschein"_s;

} // namespace

LieferscheinListeNotifier::LieferscheinListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_liste(std::make_unique<Liste>(lieferschein::definition(),
                                      Liste::Dienste {m_dienste.lager.datenbank(),
                                                      m_dienste.dokumente,
                                                      m_dienste.uhr,
                                                      m_dienste.nutzer,
                                                      &m_dienste.lager.lieferscheinStore()}))
{
    connect(&m_liste->store(),
            &BereichsStoreBasis::geaendert,
            this,
            &LieferscheinListeNotifier::geaendert);
}

LieferscheinListeNotifier::~LieferscheinListeNotifier() = default;

const QList<AusgangsLieferscheinModel> &LieferscheinListeNotifier::liste() const
{
    return m_liste->liste();
}

std::optional<AusgangsLieferscheinModel> LieferscheinListeNotifier::finde(const QString &id) const
{
    return m_liste->finde(id);
}

bool LieferscheinListeNotifier::laedt() const
{
    return m_liste->laedt();
}

const QString &LieferscheinListeNotifier::ladeFehler() const
{
    return m_liste->ladeFehler();
}

BereichsStore<AusgangsLieferscheinModel> &LieferscheinListeNotifier::store() const
{
    return m_liste->store();
}

Nummernkreis &LieferscheinListeNotifier::nummernkreis() const
{
    return m_liste->nummernkreis();
}

bool LieferscheinListeNotifier::darf(Recht recht) const
{
    if (!m_dienste.verlange)
        return true;
    try {
        m_dienste.verlange(Modul::auftraege, recht);
        return true;
    } catch (const Fehler &) {
        return false;
    }
}

QFuture<AusgangsLieferscheinModel>
LieferscheinListeNotifier::speichern(AusgangsLieferscheinModel note)
{
    const std::optional<AusgangsLieferscheinModel> gespeichert = finde(note.id);
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::auftraege, gespeichert ? Recht::bearbeiten : Recht::anlegen);
    } catch (const Fehler &f) {
        return beleg::fehlschlag<AusgangsLieferscheinModel>(f.meldung());
    }
    // A cancellation asks for its reason and leaves its line in the note; a save must not skip
    // that, and no save undoes it.
    const bool warStorniert =
        gespeichert && gespeichert->status == AusgangsLieferscheinStatus::storniert;
    if (note.status == AusgangsLieferscheinStatus::storniert && !warStorniert)
        return beleg::fehlschlag<AusgangsLieferscheinModel>(
            u"Ein Lieferschein wird nur über „Stornieren …“ mit Grund storniert."_s);
    if (warStorniert && note.status != AusgangsLieferscheinStatus::storniert)
        return beleg::fehlschlag<AusgangsLieferscheinModel>(
            u"Ein stornierter Lieferschein bleibt storniert."_s);
    if (gespeichert)
        if (const auto grund = lieferschein::gebuchteAenderung(*gespeichert, note))
            return beleg::fehlschlag<AusgangsLieferscheinModel>(*grund);
    if (m_auftrag && !note.auftragId.isEmpty()
        && note.status != AusgangsLieferscheinStatus::storniert)
        if (const std::optional<AuftragModel> auftrag = m_auftrag(note.auftragId))
            if (const auto grund = lieferschein::ueberlieferung(
                    note, gespeichert, *auftrag, geliefert(note.auftragId, note.id)))
                return beleg::fehlschlag<AusgangsLieferscheinModel>(*grund);
    m_liste->stempele(note);
    return fortsetzung::wennFertig(m_liste->belege().speichern(std::move(note)),
                                   this,
                                   [this](const BelegGespeichert<AusgangsLieferscheinModel> &g) {
                                       if (g.beleg.bucht())
                                           (void)lagerAbgangBuchen(g.beleg.id);
                                       return g.beleg;
                                   });
}

QHash<QString, double> LieferscheinListeNotifier::geliefert(const QString &auftragId,
                                                            const QString &ohneNoteId) const
{
    return lieferschein::gelieferteMengen(auftragId, liste(), ohneNoteId);
}

QFuture<void> LieferscheinListeNotifier::stornieren(const QString &id, const QString &grund)
{
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::auftraege, Recht::bearbeiten);
    } catch (const Fehler &f) {
        return beleg::fehlschlag<void>(f.meldung());
    }
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return beleg::fehlschlag<void>(u"Storno-Grund ist Pflicht."_s);
    const std::optional<AusgangsLieferscheinModel> note = finde(id);
    if (!note)
        return QtFuture::makeReadyFuture();
    const auto abgelehnt = [](const AusgangsLieferscheinModel &n) {
        return n.status == AusgangsLieferscheinStatus::storniert
            || n.status == AusgangsLieferscheinStatus::zugestellt;
    };
    const auto meldung = [](const AusgangsLieferscheinModel &n) {
        return u"Lieferschein "_s + n.nummer + u" kann im Status \""_s + bezeichnung(n.status)
            + u"\" nicht storniert werden."_s;
    };
    if (abgelehnt(*note))
        return beleg::fehlschlag<void>(meldung(*note));
    const QDate heute = m_liste->store().jetzt().date();
    return m_liste->store().aendere(id,
                                    [heute, g, abgelehnt, meldung](AusgangsLieferscheinModel &n) {
                                        // another save may have come first
                                        if (abgelehnt(n))
                                            throw Fehler(meldung(n));
                                        n.status = AusgangsLieferscheinStatus::storniert;
                                        n.interneNotiz = beleg::mitStorno(n.interneNotiz, heute, g);
                                    });
}

QFuture<int> LieferscheinListeNotifier::lagerAbgangBuchen(const QString &id)
{
    // One note's bookings one after another: the next waits for the one under way, whatever
    // became of it.
    const QFuture<int> vorher =
        m_buchungen.contains(id) ? m_buchungen.value(id).zukunft : QtFuture::makeReadyFuture(0);
    const quint64 nummer = ++m_naechsteBuchung;
    QFuture<int> diese = fortsetzung::wennFertig(vorher, this, [this, id](const QFuture<int> &) {
                             return bucheNote(id);
                         }).unwrap();
    m_buchungen.insert(id, Buchung {nummer, diese});
    return fortsetzung::wennFertig(diese, this, [this, id, nummer](const QFuture<int> &f) {
        if (m_buchungen.value(id).nummer == nummer)
            m_buchungen.remove(id);
        return f.result();
    });
}

QFuture<int> LieferscheinListeNotifier::bucheNote(const QString &id)
{
    // the note as stored now, not as some caller last held it
    const std::optional<AusgangsLieferscheinModel> note = finde(id);
    if (!note || !note->bucht())
        return QtFuture::makeReadyFuture(0);
    const QSet<QString> schon(note->gebuchtePositionIds.cbegin(), note->gebuchtePositionIds.cend());
    QList<LagerAbgang> abgaenge;
    for (const AusgangsLieferscheinPosition &p : note->positionen) {
        if (!p.buchtLager() || schon.contains(p.id))
            continue;
        LagerAbgang a {
            p.id, *p.appArtikelId, u"Auto-angelegt durch Lieferschein "_s + note->nummer, {}};
        a.wunsch.typ = LagerBuchungTyp::abgang;
        a.wunsch.menge = p.menge;
        a.wunsch.quelle = LagerBuchungQuelle::ausgangslieferschein;
        a.wunsch.id = lieferschein::buchungsId(note->id, p.buchungsSchluessel());
        a.wunsch.quelleId = note->id;
        a.wunsch.quelleText = note->nummer;
        a.wunsch.notiz = u"Versand an "_s + note->kundenname;
        abgaenge << a;
    }
    const QString noteId = note->id;
    return lagerabgaenge::buche(this,
                                m_dienste.lager,
                                abgaenge,
                                lieferscheinBuchungsTag,
                                [this, noteId](const QList<QString> &neu) {
                                    return m_liste->store().aendere(
                                        noteId, [neu](AusgangsLieferscheinModel &n) {
                                            lagerabgaenge::vermerke(n.gebuchtePositionIds, neu);
                                        });
                                });
}

QFuture<int> LieferscheinListeNotifier::autoEntwuerfe(const QList<AuftragModel> &auftraege)
{
    if (!darf(Recht::anlegen))
        return QtFuture::makeReadyFuture(0);
    if (m_gezogen)
        return autoEntwuerfeJetzt(auftraege);
    // Another device's drafts must be here before we decide which orders still lack one.
    return fortsetzung::wennFertig(
               synchronisiere(), this, [this, auftraege] { return autoEntwuerfeJetzt(auftraege); })
        .unwrap();
}

QFuture<int> LieferscheinListeNotifier::autoEntwuerfeJetzt(const QList<AuftragModel> &auftraege)
{
    const QDateTime jetzt = m_liste->store().jetzt();
    const QList<AuftragModel> faellig =
        lieferschein::faelligeAuftraege(auftraege, liste(), jetzt.date());
    if (faellig.isEmpty())
        return QtFuture::makeReadyFuture(0);
    struct Stand
    {
        int offen = 0;
        int erstellt = 0;
        QPromise<int> versprechen;
    };
    auto stand = std::make_shared<Stand>();
    stand->offen = int(faellig.size());
    stand->versprechen.start();
    QFuture<int> ergebnis = stand->versprechen.future();
    for (const AuftragModel &a : faellig) {
        const QString nummer = a.nummer;
        (void)fortsetzung::wennFertig(
            speichern(lieferschein::ausAuftrag(
                a, jetzt, lieferschein::autoEntwurfId(a.id), geliefert(a.id))),
            this,
            [stand, nummer](const QFuture<AusgangsLieferscheinModel> &f) {
                try {
                    (void)f.result();
                    ++stand->erstellt;
                } catch (...) {
                    logbuch::eintrag(lieferscheinAutoTag,
                                     nummer + u" fehlgeschlagen: "_s
                                         + fehlerText(std::current_exception()));
                }
                if (--stand->offen == 0) {
                    stand->versprechen.addResult(stand->erstellt);
                    stand->versprechen.finish();
                }
            });
    }
    return ergebnis;
}

QFuture<void> LieferscheinListeNotifier::rechnungSetzen(const QString &id,
                                                        const QString &rechnungId,
                                                        const QString &rechnungsnummer)
{
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::auftraege, Recht::bearbeiten);
    } catch (const Fehler &f) {
        return beleg::fehlschlag<void>(f.meldung());
    }
    return m_liste->store().aendere(
        id, [rechnungId, rechnungsnummer](AusgangsLieferscheinModel &n) {
            n.rechnungId = rechnungId;
            n.rechnungsnummer = rechnungId.isEmpty() ? QString() : rechnungsnummer;
        });
}

QFuture<void> LieferscheinListeNotifier::synchronisiere()
{
    return fortsetzung::wennFertig(
        m_liste->store().synchronisiere(), this, [this] { m_gezogen = true; });
}

void LieferscheinListeNotifier::leeren()
{
    m_gezogen = false;
    m_liste->leeren();
}
