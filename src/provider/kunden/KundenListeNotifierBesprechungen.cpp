#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/kunden/Besprechungen.h"
#include "models/kunden/KundeModel.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "provider/bereich/BereichsAbgleich.h"
#include "provider/kunden/BesprechungsInhalte.h"
#include "provider/kunden/KundenListeNotifier.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

// The meeting notes of the customers: heads in the records, bodies beside them.

using namespace Qt::StringLiterals;

QFuture<void> KundenListeNotifier::besprechungsNotizHinzufuegen(const QString &kundeId,
                                                                json::Json notiz)
{
    return speichereNotiz(kundeId, std::move(notiz), true);
}

QFuture<void> KundenListeNotifier::besprechungsNotizAktualisieren(const QString &kundeId,
                                                                  json::Json notiz)
{
    return speichereNotiz(kundeId, std::move(notiz), false);
}

// The body is stored before the head that names it, in the same step of the queue, and goes
// to the cloud once the record is saved.
QFuture<void>
KundenListeNotifier::speichereNotiz(const QString &kundeId, json::Json notiz, bool neu)
{
    auto inhalt = std::make_shared<std::optional<json::Json>>();
    BesprechungsInhalte *inhalte = m_inhalte.get();
    const QString stand = ids::uuid();
    auto f = aendere(kundeId, [notiz, neu, stand, inhalt, inhalte](KundeModel &k) {
        const QString id = besprechung::id(notiz);
        // an update of a note deleted meanwhile stores nothing
        if (!neu
            && std::none_of(k.besprechungsNotizen.cbegin(),
                            k.besprechungsNotizen.cend(),
                            [&](const json::Json &n) { return besprechung::id(n) == id; }))
            return;
        besprechungen::NotizTeile t = besprechungen::teile(notiz, stand);
        if (t.inhalt) {
            inhalte->schreibe(k.id, *t.inhalt);
            *inhalt = t.inhalt;
        }
        k.besprechungsNotizen = neu
            ? besprechungen::anhaengen(std::move(k.besprechungsNotizen), t.kopf)
            : besprechungen::ersetzen(std::move(k.besprechungsNotizen), t.kopf);
    });
    return fortsetzung::wennFertig(f, this, [inhalt, inhalte, kundeId] {
        if (*inhalt)
            inhalte->sende(kundeId, **inhalt);
    });
}

QFuture<void> KundenListeNotifier::besprechungsNotizLoeschen(const QString &kundeId,
                                                             const QString &id)
{
    BesprechungsInhalte *inhalte = m_inhalte.get();
    auto f = aendere(kundeId, [id](KundeModel &k) {
        k.besprechungsNotizen = besprechungen::entfernen(std::move(k.besprechungsNotizen), id);
    });
    return fortsetzung::wennFertig(
        f, this, [inhalte, kundeId, id] { inhalte->entferne(kundeId, id); });
}

QList<json::Json> KundenListeNotifier::besprechungsNotizen(const QString &kundeId) const
{
    const auto k = kunde(kundeId);
    if (!k)
        return {};
    return BesprechungsInhalte::zusammen(k->besprechungsNotizen, m_inhalte->von(kundeId));
}

KundeModel KundenListeNotifier::mitInhalten(KundeModel kunde) const
{
    kunde.besprechungsNotizen =
        BesprechungsInhalte::zusammen(kunde.besprechungsNotizen, m_inhalte->von(kunde.id));
    return kunde;
}

QList<KundeModel> KundenListeNotifier::alleMitInhalten() const
{
    const QHash<QString, json::Json> inhalte = m_inhalte->alle();
    QList<KundeModel> aus = liste();
    for (KundeModel &k : aus)
        if (!k.besprechungsNotizen.isEmpty())
            k.besprechungsNotizen = BesprechungsInhalte::zusammen(k.besprechungsNotizen, inhalte);
    return aus;
}

void KundenListeNotifier::lagereInhalteAus()
{
    if (m_auslagerungLaeuft)
        return;
    QStringList betroffen;
    for (const KundeModel &k : liste())
        if (std::any_of(k.besprechungsNotizen.cbegin(),
                        k.besprechungsNotizen.cend(),
                        [](const json::Json &n) { return besprechungen::hatInhalt(n); }))
            betroffen.append(k.id);
    if (betroffen.isEmpty())
        return;
    m_auslagerungLaeuft = true;
    // A record this user may write (his own, shared with full access, or his company's with
    // his right to change customers) goes to the cloud without its bodies (a change of its
    // storage, not of its content: no change log, no right asked); any other record changes on
    // this device only, and the devices of those who may write it move their copies.
    const auto eigener = [n = m_dienste.nutzer(), art = m_store->art()](const KundeModel &k) {
        return n.uid.isEmpty() || bereich::darfHochladen(art, k, n);
    };
    // Filled by the worker, read once it is done: the bodies of the own records, for the cloud.
    auto versand = std::make_shared<BesprechungsInhalte::Versand>();
    // The bodies go into the records' own transaction, ahead of them: a body that cannot be
    // stored leaves every record of the batch with its text.
    const auto auslagern = [eigener, versand](Datenbank &db, QList<KundeModel> &kunden) {
        QList<std::pair<QString, json::Json>> alle;
        QList<std::pair<QString, json::Json>> eigene;
        for (KundeModel &k : kunden) {
            const bool senden = eigener(k);
            for (const json::Json &i : BesprechungsInhalte::lagereAus(k)) {
                alle.append({k.id, i});
                if (senden)
                    eigene.append({k.id, i});
            }
        }
        BesprechungsInhalte::schreibeAlle(db, alle);
        *versand = BesprechungsInhalte::versand(eigene);
    };
    BesprechungsInhalte *inhalte = m_inhalte.get();
    m_store
        ->aendereAlle(
            std::move(betroffen),
            auslagern,
            [eigener](const KundeModel &k) { return !eigener(k); },
            [inhalte, versand](const QList<KundeModel> &) { inhalte->sende(*versand); })
        .onFailed([](const std::exception &e) {
            logbuch::eintrag(u"KundenSync"_s, u"✗ Besprechungsinhalte: "_s + fehlerText(e));
        });
    (void)m_store->inReihe([this] { m_auslagerungLaeuft = false; });
}
