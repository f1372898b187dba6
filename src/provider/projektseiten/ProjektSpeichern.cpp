#include "provider/projektseiten/ProjektSpeichern.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projektseiten/MeilensteinAbgleich.h"
#include "provider/projektseiten/ProjektUmfeld.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace projektseiten {

QString kundennummerFuer(const QList<KundeKurz> &kunden, const QString &name, int jahr)
{
    const QString gesucht = name.trimmed();
    for (const KundeKurz &k : kunden)
        if (!k.archiviert && !k.kundennummer.isEmpty()
            && k.firma.trimmed().compare(gesucht, Qt::CaseInsensitive) == 0)
            return k.kundennummer;
    const QString praefix = u"K-"_s + QString::number(jahr) + u'-';
    int hoechste = 0;
    for (const KundeKurz &k : kunden)
        if (k.kundennummer.startsWith(praefix, Qt::CaseInsensitive))
            hoechste = std::max(hoechste, k.kundennummer.mid(praefix.size()).toInt());
    return praefix + u"%1"_s.arg(hoechste + 1, 3, 10, QLatin1Char('0'));
}

} // namespace projektseiten

namespace {

// The not archived customer who alone bears `name` and has no number; none when two bear it.
std::optional<KundeKurz> einzigerOhneNummer(const QList<KundeKurz> &kunden, const QString &name)
{
    const QString gesucht = name.trimmed();
    if (gesucht.isEmpty())
        return std::nullopt;
    std::optional<KundeKurz> gefunden;
    for (const KundeKurz &k : kunden)
        if (!k.archiviert && k.firma.trimmed().compare(gesucht, Qt::CaseInsensitive) == 0) {
            if (gefunden || !k.kundennummer.trimmed().isEmpty())
                return std::nullopt;
            gefunden = k;
        }
    return gefunden;
}

} // namespace

ProjektSpeichern::ProjektSpeichern(Dienste dienste,
                                   std::optional<QString> projektId,
                                   QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_bearbeitet(projektId.has_value())
    , m_projektId(std::move(projektId))
{}

QFuture<void> ProjektSpeichern::projektSchreiben(const ProjektStammdaten &daten)
{
    if (!m_projektId) {
        ProjektModel projekt = neuesProjekt(daten.name, m_dienste.uhr.jetzt());
        projektseiten::uebertrage(daten, projekt);
        const QString id = projekt.id;
        return fortsetzung::wennFertig(
            m_dienste.liste.projektHinzufuegen(projekt), this, [this, id] { m_projektId = id; });
    }
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    return fortsetzung::wennFertig(
        m_dienste.operationen.aendereProjekt(
            *m_projektId, art, [daten](ProjektModel &p) { projektseiten::uebertrage(daten, p); }),
        this,
        [](const Aenderung &a) {
            if (a.ausgang != Ausgang::angewendet)
                throw Fehler(a.fehler.isEmpty() ? u"Das Projekt wurde nicht gespeichert."_s
                                                : a.fehler);
        });
}

QFuture<std::optional<QString>> ProjektSpeichern::kundeAbgleichen(const ProjektStammdaten &daten)
{
    KundenDienst *kunden = m_dienste.kunden;
    if (!kunden || daten.kundennummer.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<QString>());
    return fortsetzung::wennFertig(
               kunden->findeNachKundennummer(daten.kundennummer),
               this,
               [this, kunden, daten](std::optional<KundeKurz> gefunden) {
                   // the one stored customer of this name who has no number yet is the
                   // project's customer: he gets the number, and no second one is made
                   bool ohneNummer = false;
                   if (!gefunden)
                       if (const auto k = einzigerOhneNummer(kunden->kunden(), daten.kundenname)) {
                           gefunden = k;
                           ohneNummer = true;
                       }
                   if (gefunden) {
                       const KundeKurz kunde = *gefunden;
                       QFuture<void> nummer = ohneNummer
                           ? kunden->kundennummerGeben(kunde, daten.kundennummer)
                           : QtFuture::makeReadyFuture();
                       return fortsetzung::wennFertig(
                                  nummer,
                                  this,
                                  [kunden, kunde, daten] {
                                      return kunden->kundeAktualisierenAusProjekt(
                                          kunde,
                                          daten.kundenEmail,
                                          daten.kundenname,
                                          daten.kundenTelefon,
                                          daten.kundenAnsprechpartner);
                                  })
                           .unwrap()
                           .then([id = kunde.id] { return std::optional(id); });
                   }
                   KundeKurz neu;
                   neu.kundennummer = daten.kundennummer;
                   neu.firma = daten.kundenname.isEmpty() ? daten.kundennummer : daten.kundenname;
                   if (!daten.kundenAnsprechpartner.isEmpty())
                       neu.kontakte.append({daten.kundenAnsprechpartner,
                                            daten.kundenEmail,
                                            daten.kundenTelefon,
                                            {}});
                   return kunden->kundeHinzufuegen(neu).then(
                       [](const KundeKurz &k) { return std::optional(k.id); });
               })
        .unwrap();
}

QFuture<SpeicherErgebnis> ProjektSpeichern::speichern(const ProjektStammdaten &eingabe)
{
    ProjektStammdaten daten = projektseiten::getrimmt(eingabe);
    // A customer typed in by name only becomes the customer list's customer as well, under a
    // number the project keeps, so it is found, billed and linked like any other: the customer
    // of that name when there is one, else a new one under the next free number.
    if (m_dienste.kunden && daten.kundennummer.isEmpty() && !daten.kundenname.isEmpty())
        daten.kundennummer = projektseiten::kundennummerFuer(
            m_dienste.kunden->kunden(), daten.kundenname, m_dienste.uhr.jetzt().date().year());
    try {
        m_dienste.verlange(Modul::projekte, m_bearbeitet ? Recht::bearbeiten : Recht::anlegen);
    } catch (...) {
        QPromise<SpeicherErgebnis> abgelehnt;
        abgelehnt.start();
        abgelehnt.setException(std::current_exception());
        abgelehnt.finish();
        return abgelehnt.future();
    }
    const bool bearbeitet = m_bearbeitet;
    return fortsetzung::wennFertig(
               fortsetzung::wennFertig(
                   projektSchreiben(daten), this, [this, daten] { return kundeAbgleichen(daten); })
                   .unwrap(),
               this,
               [this, daten, bearbeitet](const std::optional<QString> &kundeId) {
                   const QString id = *m_projektId;
                   if (!m_dienste.aufgaben)
                       return QtFuture::makeReadyFuture(SpeicherErgebnis {id, {}});
                   const auto liste = projektseiten::meilensteine(
                       daten.planungsAbschluss, daten.angebotsAbgabe, daten.vergabeDatum);
                   return fortsetzung::beiFehler(
                       fortsetzung::wennFertig(
                           projektseiten::meilensteineAbgleichen(this,
                                                                 *m_dienste.aufgaben,
                                                                 m_dienste.uhr,
                                                                 kundeId,
                                                                 id,
                                                                 daten.name,
                                                                 liste),
                           this,
                           [id] {
                               return SpeicherErgebnis {id, {}};
                           }),
                       this,
                       [id, bearbeitet](const std::exception &e) {
                           // an edited project counts as saved; a new one is retried whole
                           if (!bearbeitet)
                               throw Fehler(fehlerText(e));
                           logbuch::zeile(u"[ProjektAnlage] ✗ Phasen-Todo-Sync fehlgeschlagen: "_s
                                          + fehlerText(e));
                           return SpeicherErgebnis {
                               id,
                               u"Hinweis: Aufgabe konnte nicht aktualisiert werden ("_s
                                   + fehlerText(e) + u")"_s};
                       });
               })
        .unwrap();
}
