#include "provider/backup/BackupBereich.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Zahl.h"
#include "logik/austausch/ProjektMappe.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/LeuchtenNachlader.h"

#include <QPromise>
#include <QSet>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace backup {

namespace {

// One run of steps; it keeps itself alive through the continuations it hands out.
struct SchrittLauf : std::enable_shared_from_this<SchrittLauf>
{
    QObject *kontext = nullptr;
    QList<Schritt> schritte;
    qsizetype naechster = 0;
    QPromise<std::optional<QString>> versprechen;

    void ende(const std::optional<QString> &fehler)
    {
        versprechen.addResult(fehler);
        versprechen.finish();
    }

    void weiter()
    {
        // Steps that are done when they return (a store that writes at once) are taken in this
        // loop: a continuation per step nested one call per record, and a restore of thousands
        // of customers overflowed the stack.
        while (naechster < schritte.size()) {
            QFuture<void> schritt;
            try {
                schritt = schritte[naechster++]();
            } catch (const std::exception &e) {
                ende(fehlerText(e));
                return;
            }
            if (!schritt.isFinished()) {
                auto selbst = shared_from_this();
                fortsetzung::beiFehler(
                    fortsetzung::beiFehler(
                        fortsetzung::wennFertig(schritt, kontext, [selbst] { selbst->weiter(); }),
                        kontext,
                        [selbst](const std::exception &e) { selbst->ende(fehlerText(e)); }),
                    kontext,
                    [selbst] { selbst->ende(u"Unbekannter Fehler"_s); });
                return;
            }
            try {
                schritt.waitForFinished();
            } catch (const std::exception &e) {
                ende(fehlerText(e));
                return;
            } catch (...) {
                ende(u"Unbekannter Fehler"_s);
                return;
            }
            if (schritt.isCanceled()) {
                ende(u"Abgebrochen"_s);
                return;
            }
        }
        ende(std::nullopt);
    }
};

} // namespace

QFuture<std::optional<QString>> nacheinander(QObject *kontext, QList<Schritt> schritte)
{
    auto lauf = std::make_shared<SchrittLauf>();
    lauf->kontext = kontext;
    lauf->schritte = std::move(schritte);
    lauf->versprechen.start();
    QFuture<std::optional<QString>> ergebnis = lauf->versprechen.future();
    lauf->weiter();
    return ergebnis;
}

QString wiederherstellText(const WiederherstellErgebnis &ergebnis)
{
    QStringList teile {zahl::anzahl(ergebnis.projekte, u"Projekt"_s, u"Projekte"_s),
                       zahl::anzahl(ergebnis.leuchten, u"Leuchte"_s, u"Leuchten"_s)};
    for (const auto &t : ergebnis.teile)
        teile << zahl::anzahl(t.anzahl, t.bezeichnung.einzahl, t.bezeichnung.mehrzahl);
    const QString letzter = teile.takeLast();
    QString text = teile.join(u", "_s) + u" und "_s + letzter + u" importiert."_s;
    if (ergebnis.nachgeladen > 0)
        text += u" "_s + zahl::anzahl(ergebnis.nachgeladen, u"Leuchte"_s, u"Leuchten"_s)
            + u" aus Cloud-Katalog nachgeladen."_s;
    return text;
}

QFuture<int>
fuegeFehlendeHinzu(QObject *kontext, const QList<Datensatz> &datensaetze, QSet<QString> vorhanden)
{
    auto anzahl = std::make_shared<int>(0);
    QList<Schritt> schritte;
    for (const Datensatz &d : datensaetze) {
        if (vorhanden.contains(d.id))
            continue;
        vorhanden.insert(d.id);
        schritte.append([d, anzahl] { return d.hinzufuegen().then([anzahl] { ++*anzahl; }); });
    }
    return nacheinander(kontext, std::move(schritte))
        .then([anzahl](const std::optional<QString> &fehler) {
            if (fehler)
                throw Fehler(*fehler);
            return *anzahl;
        });
}

} // namespace backup

int WiederherstellErgebnis::anzahl(const QString &schluessel) const
{
    for (const Teil &t : teile)
        if (t.schluessel == schluessel)
            return t.anzahl;
    return 0;
}

BackupBereich::BackupBereich(Einstellungen &einstellungen,
                             Geheimnisspeicher &geheimnisse,
                             Uhr &uhr,
                             const QString &dokumentenOrdner,
                             QObject *parent)
    : QObject(parent)
    , m_einstellungen(einstellungen)
    , m_dienst(std::make_unique<BackupService>(einstellungen, uhr, dokumentenOrdner))
    , m_cloud(std::make_unique<BackupCloudService>(einstellungen, geheimnisse))
{
    m_dienst->setzeKopieAblage(m_cloud->alsKopieAblage());
    // The file and the notice name customers and tasks also before their areas join.
    registriere({{u"kunden"_s, 2, {}, {}}, {u"Kunde"_s, u"Kunden"_s}, {}, {}});
    registriere({{u"todos"_s, 2, {}, {}}, {u"Aufgabe"_s, u"Aufgaben"_s}, {}, {}});
}

BackupBereich::~BackupBereich() = default;

void BackupBereich::registriere(BackupEintrag eintrag)
{
    m_dienst->registriere(eintrag.teil);
    for (BackupEintrag &e : m_eintraege)
        if (e.teil.schluessel == eintrag.teil.schluessel) {
            e = std::move(eintrag);
            return;
        }
    m_eintraege.append(std::move(eintrag));
}

void BackupBereich::registriereZuruecksetzer(BackupZuruecksetzer zuruecksetzer)
{
    m_zuruecksetzer.append(std::move(zuruecksetzer));
}

int BackupBereich::projektAnzahl() const
{
    return m_quellen.projekte ? int(m_quellen.projekte().size()) : 0;
}

int BackupBereich::eigeneLeuchtenAnzahl() const
{
    return m_quellen.eigeneLeuchten ? int(m_quellen.eigeneLeuchten().size()) : 0;
}

BackupDaten BackupBereich::sammle() const
{
    BackupDaten d;
    if (m_quellen.projekte)
        d.projekte = m_quellen.projekte();
    if (m_quellen.eigeneLeuchten)
        d.leuchten = m_quellen.eigeneLeuchten();
    if (m_quellen.profil)
        d.nutzerprofil = m_quellen.profil().value_or(NutzerprofilModel {});
    d.ordner = m_dienst->ladeBackupOrdner();
    return d;
}

QFuture<BackupErgebnis> BackupBereich::sichern(const BackupService::ZielFrage &frage) const
{
    return m_dienst->erstelleBackup(sammle(), frage);
}

QFuture<std::optional<BackupErgebnis>> BackupBereich::automatischSichern() const
{
    // before the profile is loaded a backup would hold an empty one in its place
    if (!m_quellen.profil || !m_quellen.profil())
        return QtFuture::makeReadyFuture(std::optional<BackupErgebnis>());
    bool faellig = false;
    try {
        faellig = m_dienst->pruefeObBackupFaellig();
    } catch (const std::exception &e) {
        logbuch::eintrag(u"Backup"_s, u"Letztes Backup unlesbar, sichere neu: "_s + fehlerText(e));
        faellig = true;
    }
    if (!faellig)
        return QtFuture::makeReadyFuture(std::optional<BackupErgebnis>());
    return sichern().then([](const BackupErgebnis &e) { return std::optional(e); });
}

QFuture<WiederherstellErgebnis>
BackupBereich::wiederherstellen(const BackupInhalt &inhalt,
                                std::function<void(int erledigt, int gesamt)> fortschritt,
                                std::shared_ptr<std::atomic_bool> abbrechen)
{
    auto ergebnis = std::make_shared<WiederherstellErgebnis>();
    QList<backup::Schritt> schritte;
    QSet<QString> projektIds;
    if (m_quellen.projekte)
        for (const ProjektModel &p : m_quellen.projekte())
            projektIds.insert(p.id);
    QList<ProjektModel> neueProjekte;
    for (const ProjektModel &p : inhalt.projekte) {
        if (projektIds.contains(p.id))
            continue;
        projektIds.insert(p.id);
        neueProjekte.append(p);
    }
    if (m_quellen.projekteHinzufuegen && !neueProjekte.isEmpty()) {
        // One step and one write of the list: checked and saved off the UI thread.
        schritte.append([this, neueProjekte, ergebnis] {
            return fortsetzung::wennFertig(
                m_quellen.projekteHinzufuegen(neueProjekte),
                this,
                [this, neueProjekte, ergebnis](QFuture<int> f) {
                    try {
                        ergebnis->projekte += f.result();
                    } catch (...) {
                        // What was added before the refusal stays, and counts.
                        QSet<QString> gehalten;
                        if (m_quellen.projekte)
                            for (const ProjektModel &p : m_quellen.projekte())
                                gehalten.insert(p.id);
                        for (const ProjektModel &p : neueProjekte)
                            ergebnis->projekte += gehalten.contains(p.id) ? 1 : 0;
                        throw;
                    }
                });
        });
    } else if (m_quellen.projektHinzufuegen) {
        for (const ProjektModel &p : std::as_const(neueProjekte))
            schritte.append([this, p, ergebnis] {
                return m_quellen.projektHinzufuegen(p).then([ergebnis] { ++ergebnis->projekte; });
            });
    }
    QSet<QString> leuchtenIds;
    if (m_quellen.eigeneLeuchten)
        for (const LeuchteModel &l : m_quellen.eigeneLeuchten())
            leuchtenIds.insert(l.id);
    if (m_quellen.leuchteHinzufuegen)
        for (const LeuchteModel &l : inhalt.leuchten) {
            if (leuchtenIds.contains(l.id))
                continue;
            leuchtenIds.insert(l.id);
            schritte.append([this, l, ergebnis] {
                return m_quellen.leuchteHinzufuegen(l).then([ergebnis] { ++ergebnis->leuchten; });
            });
        }
    for (const BackupEintrag &e : std::as_const(m_eintraege)) {
        const qsizetype platz = ergebnis->teile.size();
        ergebnis->teile.append({e.teil.schluessel, e.bezeichnung, 0});
        if (!e.hinzufuegen)
            continue;
        std::shared_ptr<const json::Json> liste = inhalt.teil(e.teil.schluessel);
        schritte.append([hinzufuegen = e.hinzufuegen, liste, ergebnis, platz]() mutable {
            // The step runs once: the list goes on to the area without a copy.
            return hinzufuegen(std::move(liste)).then([ergebnis, platz](int anzahl) {
                ergebnis->teile[platz].anzahl = anzahl;
            });
        });
    }
    // Rooms of projects held already count too: their types may be what the library lacks.
    const QStringList platzierteIds = austausch::verwendeteLeuchtenIds(inhalt.projekte);
    LeuchtenNachlader *nachlader = m_nachlader;
    if (nachlader && !platzierteIds.isEmpty())
        schritte.append([this, nachlader, platzierteIds, ergebnis]() -> QFuture<void> {
            QFuture<int> geholt;
            try {
                geholt = nachlader->sicherstelleLeuchtenVorhanden(platzierteIds);
            } catch (const std::exception &e) {
                logbuch::eintrag(u"Backup"_s, u"Leuchten nicht nachgeladen: "_s + fehlerText(e));
                return QtFuture::makeReadyFuture();
            }
            return fortsetzung::beiFehler(
                fortsetzung::beiFehler(
                    fortsetzung::wennFertig(
                        geholt, this, [ergebnis](int anzahl) { ergebnis->nachgeladen = anzahl; }),
                    this,
                    [](const std::exception &e) {
                        logbuch::eintrag(u"Backup"_s,
                                         u"Leuchten nicht nachgeladen: "_s + fehlerText(e));
                    }),
                this,
                [] {});
        });
    if (fortschritt || abbrechen) {
        const int gesamt = int(schritte.size());
        auto erledigt = std::make_shared<int>(0);
        for (backup::Schritt &s : schritte)
            s = [s, fortschritt, abbrechen, gesamt, erledigt]() -> QFuture<void> {
                if (abbrechen && abbrechen->load())
                    throw Fehler(u"Abgebrochen"_s);
                return s().then([fortschritt, gesamt, erledigt] {
                    ++*erledigt;
                    if (fortschritt)
                        fortschritt(*erledigt, gesamt);
                });
            };
    }
    return fortsetzung::wennFertig(backup::nacheinander(this, std::move(schritte)),
                                   this,
                                   [ergebnis](const std::optional<QString> &fehler) {
                                       ergebnis->fehler = fehler;
                                       return *ergebnis;
                                   });
}

QFuture<BackupCloudErgebnis> BackupBereich::letztesHochladen()
{
    return fortsetzung::wennFertig(
               m_cloud->ladeKonfig(),
               this,
               [this](const BackupCloudKonfig &k) -> QFuture<BackupCloudErgebnis> {
                   if (!k.istAktiv())
                       return QtFuture::makeReadyFuture(BackupCloudErgebnis {
                           false, u"Cloud-Backup nicht konfiguriert."_s, {}, {}});
                   const QList<BackupDateiInfo> liste =
                       m_dienst->ladeBackupListe(m_dienst->ladeBackupOrdner());
                   if (liste.isEmpty())
                       return QtFuture::makeReadyFuture(BackupCloudErgebnis {
                           false,
                           u"Kein lokales Backup gefunden — erst \"Jetzt sichern\" ausführen."_s,
                           {},
                           {}});
                   return m_cloud->ladeHoch(k, liste.first().pfad);
               })
        .unwrap();
}

QFuture<void> BackupBereich::zuruecksetzen()
{
    const auto projekte = [](const BackupZuruecksetzer &z) { return z.name == u"Projekte"_s; };
    if (std::none_of(m_zuruecksetzer.cbegin(), m_zuruecksetzer.cend(), projekte))
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(
            Fehler(u"Die Projekte dieses Geräts lassen sich noch nicht zurücksetzen."_s)));
    // The projects go first: when their list cannot be emptied, nothing else is removed.
    QList<backup::Schritt> schritte;
    for (const BackupZuruecksetzer &z : std::as_const(m_zuruecksetzer))
        if (projekte(z))
            schritte.append(z.leeren);
    Einstellungen *einstellungen = &m_einstellungen;
    schritte.append([einstellungen] {
        for (const QString &schluessel : einstellungen->schluessel())
            einstellungen->entferne(schluessel);
        return QtFuture::makeReadyFuture();
    });
    for (const BackupZuruecksetzer &z : std::as_const(m_zuruecksetzer))
        if (!projekte(z))
            schritte.append(z.leeren);
    for (const BackupEintrag &e : std::as_const(m_eintraege))
        if (e.leeren)
            schritte.append(e.leeren);
    return fortsetzung::wennFertig(backup::nacheinander(this, std::move(schritte)),
                                   this,
                                   [](const std::optional<QString> &fehler) {
                                       if (fehler)
                                           throw Fehler(*fehler);
                                   });
}

QString BackupBereich::speicherZeile() const
{
    const QStringList schluessel = m_einstellungen.schluessel();
    qint64 zeichen = 0;
    for (const QString &s : schluessel) {
        if (const auto t = m_einstellungen.text(s))
            zeichen += t->size();
        else if (const auto f = m_einstellungen.flag(s))
            zeichen += *f ? 4 : 5;
        else if (const auto g = m_einstellungen.ganz(s))
            zeichen += QString::number(*g).size();
        else if (const auto l = m_einstellungen.liste(s))
            zeichen += l->join(u", "_s).size() + 2;
    }
    return u"%1 KB  (%2 Einträge)"_s.arg(zahl::anzeige(double(zeichen) / 1024.0, 1))
        .arg(schluessel.size());
}
