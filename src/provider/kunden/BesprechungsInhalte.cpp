#include "provider/kunden/BesprechungsInhalte.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "logik/kunden/Besprechungen.h"
#include "models/kunden/KundeModel.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"

#include <QList>
#include <QPointer>
#include <QPromise>
#include <QSet>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString inhaltTag = u"KundenSync"_s;

QString inhaltPfad(const QString &kundeId, const QString &notizId)
{
    return sammlungen::kunden + u'/' + kundeId + u'/' + sammlungen::besprechungen + u'/' + notizId;
}

QString inhaltText(const json::Json &j, const char *schluessel)
{
    const auto it = j.find(schluessel);
    return it != j.end() && it->is_string()
        ? QString::fromStdString(it->get_ref<const std::string &>())
        : QString();
}

QHash<QString, json::Json> inhalteAus(const QList<QVariantMap> &zeilen)
{
    QHash<QString, json::Json> aus;
    for (const QVariantMap &z : zeilen) {
        try {
            aus.insert(z.value(u"id"_s).toString(),
                       json::lies(z.value(u"daten"_s).toString().toUtf8()));
        } catch (const std::exception &e) {
            logbuch::eintrag(inhaltTag, u"Besprechungsinhalt übersprungen: "_s + fehlerText(e));
        }
    }
    return aus;
}

QString inhaltSchreibenSql()
{
    return u"INSERT OR REPLACE INTO besprechungs_inhalte (id, kundeId, stand, daten, hochgeladen) "
           "VALUES (?, ?, ?, ?, ?)"_s;
}

QVariantList inhaltZeile(const QString &kundeId, const json::Json &inhalt, bool gesendet)
{
    return {inhaltText(inhalt, "id"),
            kundeId,
            inhaltText(inhalt, "stand"),
            QString::fromUtf8(json::schreibe(inhalt)),
            gesendet ? 1 : 0};
}

// The body as the cloud keeps it below its customer, marked sent in its version.
ZeilenVersand::Zeile inhaltVersand(const QString &kundeId, const json::Json &inhalt)
{
    const QString id = inhaltText(inhalt, "id");
    json::Json daten = inhalt;
    daten["kundeId"] = json::utf8(kundeId);
    return {{{inhaltPfad(kundeId, id), cloud::mapAusJson(daten), Schreibart::ersetzen}},
            u"UPDATE besprechungs_inhalte SET hochgeladen = 1 WHERE id = ? AND stand = ?"_s,
            {id, inhaltText(inhalt, "stand")}};
}

} // namespace

BesprechungsInhalte::BesprechungsInhalte(Datenbank &datenbank,
                                         Dokumente &dokumente,
                                         std::function<BereichsNutzer()> nutzer,
                                         QObject *parent)
    : QObject(parent)
    , m_datenbank(datenbank)
    , m_dokumente(dokumente)
    , m_nutzer(std::move(nutzer))
    , m_versand(datenbank, dokumente, inhaltTag, u"Besprechungsinhalt-Upload"_s)
{}

void BesprechungsInhalte::schreibe(const QString &kundeId, const json::Json &inhalt, bool gesendet)
{
    m_datenbank.ausfuehren(inhaltSchreibenSql(), inhaltZeile(kundeId, inhalt, gesendet));
}

void BesprechungsInhalte::schreibeAlle(Datenbank &db,
                                       const QList<std::pair<QString, json::Json>> &inhalte)
{
    if (inhalte.isEmpty())
        return;
    QList<QVariantList> zeilen;
    zeilen.reserve(inhalte.size());
    for (const auto &[kundeId, inhalt] : inhalte)
        zeilen.append(inhaltZeile(kundeId, inhalt, false));
    db.stapel(inhaltSchreibenSql(), zeilen);
}

QList<json::Json> BesprechungsInhalte::lagereAus(KundeModel &kunde)
{
    QList<json::Json> aus;
    for (json::Json &n : kunde.besprechungsNotizen) {
        if (!besprechungen::hatInhalt(n))
            continue;
        besprechungen::NotizTeile t = besprechungen::teile(n, ids::uuid());
        aus.append(std::move(*t.inhalt));
        n = std::move(t.kopf);
    }
    return aus;
}

void BesprechungsInhalte::sende(const QString &kundeId, const json::Json &inhalt)
{
    if (m_nutzer().uid.isEmpty())
        return;
    m_versand.sende(inhaltVersand(kundeId, inhalt));
}

BesprechungsInhalte::Versand
BesprechungsInhalte::versand(const QList<std::pair<QString, json::Json>> &inhalte)
{
    Versand v;
    v.reserve(inhalte.size());
    for (const auto &[kundeId, inhalt] : inhalte)
        v.append(inhaltVersand(kundeId, inhalt));
    return v;
}

void BesprechungsInhalte::sende(const Versand &versand)
{
    // A batch of hour-long transcripts stays a few megabytes.
    constexpr qsizetype inhalteJeStapel = 100;
    if (m_nutzer().uid.isEmpty())
        return;
    m_versand.sende(versand, inhalteJeStapel);
}

void BesprechungsInhalte::entferne(const QString &kundeId, const QString &notizId)
{
    m_datenbank.ausfuehren(u"DELETE FROM besprechungs_inhalte WHERE id = ?"_s, {notizId});
    if (m_nutzer().uid.isEmpty())
        return;
    const QString pfad = inhaltPfad(kundeId, notizId);
    m_dokumente.loesche(pfad).onFailed([pfad](const std::exception &e) {
        firestoreFehlerLoggen(e, u"Besprechungsinhalt-Delete"_s, pfad, inhaltTag);
    });
}

QHash<QString, json::Json> BesprechungsInhalte::von(const QString &kundeId) const
{
    return inhalteAus(m_datenbank.abfrage(
        u"SELECT id, daten FROM besprechungs_inhalte WHERE kundeId = ?"_s, {kundeId}));
}

QHash<QString, json::Json> BesprechungsInhalte::alle() const
{
    return inhalteAus(m_datenbank.abfrage(u"SELECT id, daten FROM besprechungs_inhalte"_s));
}

QList<json::Json> BesprechungsInhalte::zusammen(const QList<json::Json> &notizen,
                                                const QHash<QString, json::Json> &inhalte)
{
    QList<json::Json> aus;
    aus.reserve(notizen.size());
    for (const json::Json &n : notizen) {
        const auto it = inhalte.constFind(besprechung::id(n));
        aus.append(it != inhalte.cend() && !besprechungen::hatInhalt(n)
                       ? besprechungen::mitInhalt(n, *it)
                       : n);
    }
    return aus;
}

QFuture<void>
BesprechungsInhalte::gleicheAb(const QList<KundeModel> &kunden,
                               const std::function<bool(const KundeModel &)> &darfSenden)
{
    if (m_nutzer().uid.isEmpty())
        return QtFuture::makeReadyFuture();
    QHash<QString, QString> staende;
    for (const QVariantMap &z :
         m_datenbank.abfrage(u"SELECT id, stand, hochgeladen, kundeId FROM besprechungs_inhalte"_s))
        staende.insert(z.value(u"id"_s).toString(), z.value(u"stand"_s).toString());
    QList<std::pair<QString, QString>> fehlend;
    for (const KundeModel &k : kunden) {
        for (const json::Json &n : k.besprechungsNotizen) {
            const QString stand = besprechungen::inhaltStand(n);
            if (!stand.isEmpty() && staende.value(besprechung::id(n)) != stand)
                fehlend.append({k.id, besprechung::id(n)});
        }
    }
    // Runs on the UI thread after every sync: the set of the customers' ids, tens of
    // milliseconds for a large list, is built only when a body waits to be sent.
    const QList<QVariantMap> ungesendet = m_datenbank.abfrage(
        u"SELECT kundeId, daten FROM besprechungs_inhalte WHERE hochgeladen = 0"_s);
    QSet<QString> bekannt;
    if (!ungesendet.isEmpty()) {
        bekannt.reserve(kunden.size());
        for (const KundeModel &k : kunden)
            if (darfSenden(k))
                bekannt.insert(k.id);
    }
    for (const QVariantMap &z : ungesendet) {
        const QString kundeId = z.value(u"kundeId"_s).toString();
        if (!bekannt.contains(kundeId))
            continue;
        try {
            sende(kundeId, json::lies(z.value(u"daten"_s).toString().toUtf8()));
        } catch (const std::exception &e) {
            logbuch::eintrag(inhaltTag, u"✗ Besprechungsinhalt: "_s + fehlerText(e));
        }
    }
    if (fehlend.isEmpty())
        return QtFuture::makeReadyFuture();
    auto offen = std::make_shared<qsizetype>(fehlend.size());
    auto fertig = std::make_shared<QPromise<void>>();
    fertig->start();
    QPointer<BesprechungsInhalte> selbst(this);
    const auto einsWeniger = [offen, fertig] {
        if (--*offen == 0)
            fertig->finish();
    };
    for (const auto &[kundeId, notizId] : fehlend) {
        const QString pfad = inhaltPfad(kundeId, notizId);
        fortsetzung::wennFertig(
            m_dokumente.lies(pfad),
            this,
            [selbst, kundeId, notizId, pfad, einsWeniger](const QFuture<Dokument> &f) {
                try {
                    const Dokument d = f.result();
                    const json::Json inhalt =
                        d.existiert ? cloud::zuJson(d.daten) : json::Json::object();
                    // a copy naming another note must not take that note's place
                    if (selbst && d.existiert && inhaltText(inhalt, "id") == notizId)
                        selbst->schreibe(kundeId, inhalt, true);
                } catch (const std::exception &e) {
                    firestoreFehlerLoggen(e, u"Besprechungsinhalt-Pull"_s, pfad, inhaltTag);
                }
                einsWeniger();
            });
    }
    return fertig->future();
}

void BesprechungsInhalte::leeren()
{
    m_datenbank.ausfuehren(u"DELETE FROM besprechungs_inhalte WHERE hochgeladen = 1"_s);
    m_versand.vergiss();
}
