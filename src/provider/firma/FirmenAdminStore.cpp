#include "provider/firma/FirmenAdminStore.h"

#include "kern/json/IsoZeit.h"
#include "models/firma/MitgliedsEintrag.h"
#include "models/firma/RechteMatrix.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"
#include "provider/firma/FirmenSlots.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

QString mitgliedsPfad(const QString &lizenzSchluessel, int slotNr)
{
    return sammlungen::mitgliedsEintraege + u'/' + lizenzSchluessel + u'_'
        + QString::number(slotNr);
}

QFuture<bool> adminErledigt(QFuture<void> f)
{
    return f.then([] { return true; });
}

CloudMap alsCloudFelder(const QMap<QString, json::Json> &felder)
{
    CloudMap map;
    for (auto it = felder.cbegin(); it != felder.cend(); ++it)
        map.insert(it.key(), cloud::ausJson(it.value()));
    return map;
}

} // namespace

FirmenAdminStore::FirmenAdminStore(Dokumente &dokumente,
                                   Funktionen &funktionen,
                                   FirmenSlots &listen,
                                   QObject *parent)
    : QObject(parent)
    , m_dokumente(dokumente)
    , m_funktionen(funktionen)
    , m_slots(listen)
{}

void FirmenAdminStore::aktualisiereUndLade(const QString &lizenzSchluessel,
                                           int slotNr,
                                           const CloudMap &felder,
                                           Rueckmeldung fertig)
{
    const QString pfad = mitgliedsPfad(lizenzSchluessel, slotNr);
    fortsetzung::frage(
        this,
        u"FirmenAdmin"_s,
        [this, pfad, felder] { return adminErledigt(m_dokumente.aktualisiere(pfad, felder)); },
        [this, lizenzSchluessel, fertig](bool) {
            m_slots.invalidieren(lizenzSchluessel);
            if (fertig)
                fertig(std::nullopt);
        },
        [fertig](const QString &fehler) {
            if (fertig)
                fertig(fehler);
        });
}

void FirmenAdminStore::monteurEinladen(const NeuesMitglied &mitglied, EinladungsRueckmeldung fertig)
{
    const QString email = mitglied.email.trimmed().toLower();
    json::Json args = {
        {"lizenzSchluessel", json::utf8(mitglied.lizenzSchluessel)},
        {"slotNr", mitglied.slotNr},
        {"email", json::utf8(email)},
        {"vorname", json::utf8(mitglied.vorname.trimmed())},
        {"nachname", json::utf8(mitglied.nachname.trimmed())},
        {"qualifikation",
         mitglied.qualifikation ? json::Json(json::utf8(*mitglied.qualifikation)) : json::Json()},
        {"stundensatzId",
         mitglied.stundensatzId ? json::Json(json::utf8(*mitglied.stundensatzId)) : json::Json()},
        {"rolle", json::utf8(namensTabelle(Rolle {}).name(mitglied.rolle))},
        // the company server takes the template from here; the cloud home makes its own
        {"rechte", firma::matrixToFirestore(firma::defaultMatrix(mitglied.rolle))},
    };
    const QString schluessel = mitglied.lizenzSchluessel;
    fortsetzung::frage(
        this,
        u"FirmenAdmin"_s,
        [this, args] { return m_funktionen.aufrufen(u"monteurAnlegen"_s, args); },
        [this, schluessel, email, fertig](const json::Json &antwort) {
            m_slots.invalidieren(schluessel);
            Einladungstext text;
            text.betreff = json::textOder(antwort, "einladungBetreff", u"Einladung zu Quorvane"_s);
            text.empfaenger = email;
            text.text = json::textOder(antwort, "einladungText");
            if (fertig)
                fertig(text, std::nullopt);
        },
        [fertig](const QString &fehler) {
            if (fertig)
                fertig(std::nullopt, fehler);
        });
}

void FirmenAdminStore::mitarbeiterAktualisieren(const Aenderung &a, Rueckmeldung fertig)
{
    CloudMap felder = {{u"vorname"_s, a.vorname.trimmed()}, {u"nachname"_s, a.nachname.trimmed()}};
    if (a.qualifikationLeeren)
        felder.insert(u"qualifikation"_s, CloudWert());
    else if (a.qualifikation)
        felder.insert(u"qualifikation"_s, *a.qualifikation);
    if (a.stundensatzLeeren)
        felder.insert(u"stundensatzId"_s, CloudWert());
    else if (a.stundensatzId)
        felder.insert(u"stundensatzId"_s, *a.stundensatzId);
    aktualisiereUndLade(a.lizenzSchluessel, a.slotNr, felder, std::move(fertig));
}

void FirmenAdminStore::emailEntfernen(const QString &lizenzSchluessel,
                                      int slotNr,
                                      Rueckmeldung fertig)
{
    const QString pfad = mitgliedsPfad(lizenzSchluessel, slotNr);
    fortsetzung::frage(
        this,
        u"FirmenAdmin"_s,
        [this, pfad] { return m_dokumente.lies(pfad); },
        [this, pfad, lizenzSchluessel, fertig](const Dokument &dokument) {
            if (!dokument.existiert) {
                if (fertig)
                    fertig(std::nullopt);
                return;
            }
            const QString email = dokument.daten.value(u"email"_s).textOder().toLower();
            CloudMap felder = {
                {u"email"_s, QString()},
                {u"status"_s, firma::entferntStatus()},
                {u"aktiviertAm"_s, CloudWert()},
                {u"eingeladenAm"_s, CloudWert()},
                {u"vorname"_s, QString()},
                {u"nachname"_s, QString()},
                {u"qualifikation"_s, CloudWert()},
                {u"stundensatzId"_s, CloudWert()},
                {u"rolle"_s, u"eigene"_s},
                {u"rechte"_s, CloudMap()},
            };
            // Nothing of the emptied place names him: an earlier build noted removed addresses
            // in it, which the next member of the place would have read. His own device tells
            // him he was removed.
            if (dokument.daten.contains(u"letzteEntfernungen"_s))
                felder.insert(u"letzteEntfernungen"_s, CloudWert::feldLoeschen());
            fortsetzung::frage(
                this,
                u"FirmenAdmin"_s,
                [this, pfad, felder] {
                    return adminErledigt(m_dokumente.aktualisiere(pfad, felder));
                },
                [this, email, lizenzSchluessel, fertig](bool) {
                    if (!email.isEmpty())
                        entferneZugang(lizenzSchluessel, email);
                    m_slots.invalidieren(lizenzSchluessel);
                    if (fertig)
                        fertig(std::nullopt);
                },
                [fertig](const QString &fehler) {
                    if (fertig)
                        fertig(fehler);
                });
        },
        [fertig](const QString &fehler) {
            if (fertig)
                fertig(fehler);
        });
}

void FirmenAdminStore::entferneZugang(const QString &lizenzSchluessel, const QString &email)
{
    // The address index and the company membership go too; a failure here never fails the
    // removal, whose record no longer grants anything.
    m_dokumente.loesche(sammlungen::emailZuSlot + u'/' + email);
    fortsetzung::frage(
        this,
        u"FirmenAdmin"_s,
        [this, lizenzSchluessel] {
            return m_dokumente.lies(sammlungen::firmenLizenzen + u'/' + lizenzSchluessel);
        },
        [this, email](const Dokument &lizenz) {
            const QString firmaId = lizenz.daten.value(u"firmaId"_s).textOder();
            if (!firma::istDokumentId(firmaId))
                return;
            const QString mitglieder =
                sammlungen::firmen + u'/' + firmaId + u'/' + sammlungen::mitglieder;
            fortsetzung::frage(
                this,
                u"FirmenAdmin"_s,
                [this, mitglieder, email] {
                    return m_dokumente.abfragen(
                        Abfrage::auf(mitglieder).wo(u"email"_s, Vergleich::gleich, email));
                },
                [this](const QList<Dokument> &treffer) {
                    for (const Dokument &d : treffer) {
                        m_dokumente.loesche(d.pfad);
                        const QString uid = d.daten.value(u"uid"_s).textOder(d.id);
                        // A user's membership is his to read, not the admin's: it is removed
                        // unread, and the cloud removes it only while it names this company.
                        if (firma::istDokumentId(uid))
                            m_dokumente.loesche(sammlungen::nutzerFirmen + u'/' + uid);
                    }
                },
                [](const QString &) {});
        },
        [](const QString &) {});
}

void FirmenAdminStore::slotRolleSetzen(const QString &lizenzSchluessel,
                                       Rolle rolle,
                                       int slotNr,
                                       Rueckmeldung fertig)
{
    const CloudMap felder = {
        {u"rolle"_s, namensTabelle(Rolle {}).name(rolle)},
        {u"rechte"_s, cloud::ausJson(firma::matrixToFirestore(firma::defaultMatrix(rolle)))},
    };
    aktualisiereUndLade(lizenzSchluessel, slotNr, felder, std::move(fertig));
}

void FirmenAdminStore::slotRechtSetzen(const QString &lizenzSchluessel,
                                       Modul modul,
                                       Recht recht,
                                       int slotNr,
                                       bool wert,
                                       Rueckmeldung fertig)
{
    const CloudMap felder = {{u"rechte."_s + namensTabelle(Modul {}).name(modul) + u'.'
                                  + namensTabelle(Recht {}).name(recht),
                              wert}};
    aktualisiereUndLade(lizenzSchluessel, slotNr, felder, std::move(fertig));
}

void FirmenAdminStore::mitarbeiterStammdatenAktualisieren(const QMap<QString, json::Json> &felder,
                                                          const QString &lizenzSchluessel,
                                                          int slotNr,
                                                          Rueckmeldung fertig)
{
    if (felder.isEmpty()) {
        if (fertig)
            fertig(std::nullopt);
        return;
    }
    aktualisiereUndLade(lizenzSchluessel, slotNr, alsCloudFelder(felder), std::move(fertig));
}

void FirmenAdminStore::mitarbeiterDatumSetzen(const QString &feld,
                                              const QDate &tag,
                                              const QString &lizenzSchluessel,
                                              int slotNr,
                                              Rueckmeldung fertig)
{
    if (!tag.isValid()) {
        if (fertig)
            fertig(u"Ungültiges Datum"_s);
        return;
    }
    aktualisiereUndLade(lizenzSchluessel,
                        slotNr,
                        {{feld, CloudWert(Zeitstempel::aus(json::zeitFuerTag(tag)))}},
                        std::move(fertig));
}

void FirmenAdminStore::aenderungsAntragStellen(const QMap<QString, json::Json> &antrag,
                                               const QString &lizenzSchluessel,
                                               int slotNr,
                                               Rueckmeldung fertig)
{
    if (antrag.isEmpty()) {
        if (fertig)
            fertig(std::nullopt);
        return;
    }
    aktualisiereUndLade(lizenzSchluessel,
                        slotNr,
                        {{u"stammdatenAenderungsAntrag"_s, CloudWert(alsCloudFelder(antrag))}},
                        std::move(fertig));
}

void FirmenAdminStore::aenderungsAntragAkzeptieren(const QMap<QString, json::Json> &antrag,
                                                   const QString &lizenzSchluessel,
                                                   int slotNr,
                                                   Rueckmeldung fertig)
{
    if (antrag.isEmpty()) {
        if (fertig)
            fertig(std::nullopt);
        return;
    }
    CloudMap felder;
    for (auto it = antrag.cbegin(); it != antrag.cend(); ++it)
        if (firma::antragsFelder().contains(it.key()))
            felder.insert(it.key(), cloud::ausJson(it.value()));
    felder.insert(u"stammdatenAenderungsAntrag"_s, CloudMap());
    aktualisiereUndLade(lizenzSchluessel, slotNr, felder, std::move(fertig));
}

void FirmenAdminStore::aenderungsAntragAblehnen(const QString &lizenzSchluessel,
                                                int slotNr,
                                                Rueckmeldung fertig)
{
    aktualisiereUndLade(lizenzSchluessel,
                        slotNr,
                        {{u"stammdatenAenderungsAntrag"_s, CloudMap()}},
                        std::move(fertig));
}

void FirmenAdminStore::onboardingPunktSetzen(bool wert,
                                             const QString &lizenzSchluessel,
                                             int slotNr,
                                             const QString &punkt,
                                             Rueckmeldung fertig)
{
    aktualisiereUndLade(
        lizenzSchluessel, slotNr, {{u"onboardingPunkte."_s + punkt, wert}}, std::move(fertig));
}
