#include "provider/aufgaben/AufgabenSammelAktionen.h"

#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "models/aufgaben/AufgabeModel.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/bereich/BereichsStore.h"

#include <QStringList>

using namespace Qt::StringLiterals;

AufgabenSammelAktionen::AufgabenSammelAktionen(AufgabenStore &aufgaben,
                                               BereichsStore<AufgabeModel> &bereich,
                                               Datenbank &datenbank,
                                               QObject *parent)
    : QObject(parent)
    , m_aufgaben(aufgaben)
    , m_bereich(bereich)
    , m_datenbank(datenbank)
{}

QFuture<void> AufgabenSammelAktionen::aufgabenFuerProjektErledigen(const QString &projektId)
{
    const AufgabenAkteur wer = m_aufgaben.akteur();
    const QDateTime jetzt = m_aufgaben.jetzt();
    QStringList ids;
    for (const AufgabeModel &a : m_aufgaben.liste())
        if (a.projektId == projektId && !a.erledigt)
            ids << a.id;
    // The same choice again on the tasks as stored: one done meanwhile keeps its own stamp.
    return m_bereich.aendereAlle(ids, [projektId, wer, jetzt](Datenbank &, QList<AufgabeModel> &l) {
        for (AufgabeModel &a : l) {
            if (a.projektId != projektId || a.erledigt || !aufgabe::darfAendern(a, wer.uid))
                continue;
            a.erledigt = true;
            a.erledigtAm = jetzt;
            a.erledigtVonUid = wer.uid.isEmpty() ? std::nullopt : std::optional<QString>(wer.uid);
            a.erledigtVonName = !wer.name.isEmpty() ? wer.name : wer.uid;
            a.erledigtMitProjekt = projektId;
        }
    });
}

QFuture<void> AufgabenSammelAktionen::aufgabenFuerProjektWiederoeffnen(const QString &projektId)
{
    const QString uid = m_aufgaben.akteur().uid;
    QStringList ids;
    for (const AufgabeModel &a : m_aufgaben.liste())
        if (a.projektId == projektId && a.erledigt && a.erledigtMitProjekt == projektId)
            ids << a.id;
    return m_bereich.aendereAlle(ids, [projektId, uid](Datenbank &, QList<AufgabeModel> &l) {
        for (AufgabeModel &a : l) {
            if (a.erledigtMitProjekt != projektId || !a.erledigt || !aufgabe::darfAendern(a, uid))
                continue;
            a.erledigt = false;
            a.erledigtAm.reset();
            a.erledigtVonUid.reset();
            a.erledigtVonName.reset();
            a.erledigtMitProjekt.reset();
        }
    });
}

QFuture<void> AufgabenSammelAktionen::alleStandaloneAufgabenLoeschen()
{
    return freieLoeschen(false);
}

QFuture<void> AufgabenSammelAktionen::erledigteStandaloneAufgabenLoeschen()
{
    return freieLoeschen(true);
}

QFuture<void> AufgabenSammelAktionen::freieLoeschen(bool nurErledigte)
{
    const QString uid = m_aufgaben.akteur().uid;
    QStringList ids;
    for (const AufgabeModel &a : m_aufgaben.liste()) {
        const bool frei = !a.projektId || a.projektId->isEmpty();
        // a task shared with the user only to read is not his to delete
        if (frei && (!nurErledigte || a.erledigt) && aufgabe::darfAendern(a, uid))
            ids << a.id;
    }
    return m_aufgaben.loeschenAlle(ids);
}

json::Json AufgabenSammelAktionen::aufgabenAlsJson() const
{
    json::Json liste = json::Json::array();
    for (const AufgabeModel &a : m_aufgaben.liste())
        liste.push_back(json::schreibe(a));
    return liste;
}

void AufgabenSammelAktionen::pruefeAufgabe(const json::Json &aufgabe) const
{
    (void)json::lese<AufgabeModel>(aufgabe);
}

QFuture<void> AufgabenSammelAktionen::aufgabeHinzufuegen(const json::Json &aufgabe)
{
    // a restored task comes back as it was saved, creator and history included
    try {
        return m_bereich.fuegeHinzu(json::lese<AufgabeModel>(aufgabe));
    } catch (...) {
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
}

QFuture<void> AufgabenSammelAktionen::alleAufgabenLoeschen()
{
    // The file is the computer's, not the account's: another account's rows stay for him.
    QStringList ids;
    for (const AufgabeModel &a : m_aufgaben.liste())
        ids << a.id;
    Datenbank *db = &m_datenbank;
    const QString tabelle = AufgabenStore::art().tabelle.tabelle;
    auto loeschen = m_bereich.inReihe([db, ids, tabelle] {
        db->transaktion([&] {
            for (const QString &id : ids)
                db->ausfuehren(u"DELETE FROM "_s + tabelle + u" WHERE id = ?"_s, {id});
        });
    });
    return fortsetzung::wennFertig(loeschen,
                                   this,
                                   [this](const QFuture<void> &f) {
                                       QFuture<void>(f).waitForFinished();
                                       return m_bereich.laden();
                                   })
        .unwrap();
}
