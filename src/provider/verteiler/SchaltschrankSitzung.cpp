#include "provider/verteiler/SchaltschrankSitzung.h"

#include "plattform/Fortsetzung.h"

#include <QList>
#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <memory>

using namespace verteiler;

SchaltschrankSitzung::SchaltschrankSitzung(ProjektOperationen &operationen,
                                           QString projektId,
                                           AfddPruefung afdd,
                                           QObject *parent)
    : QObject(parent)
    , m_operationen(operationen)
    , m_projektId(std::move(projektId))
    , m_afdd(std::move(afdd))
{}

SchaltschrankSitzung::~SchaltschrankSitzung() = default;

SchaltschrankNotifier &SchaltschrankSitzung::notifier(const BoardRef &board)
{
    const QString schluessel = board.text();
    if (auto it = m_notifier.constFind(schluessel); it != m_notifier.cend())
        return **it;
    auto *n = new SchaltschrankNotifier(m_operationen, m_projektId, board, m_afdd, this);
    m_notifier.insert(schluessel, n);
    return *n;
}

bool SchaltschrankSitzung::hatUngespeicherte() const
{
    return std::ranges::any_of(
        m_notifier, [](const SchaltschrankNotifier *n) { return !n->state().istGespeichert; });
}

namespace {

struct Sammler
{
    QList<QPointer<SchaltschrankNotifier>> offen;
    BesteckungsSpeicherung ergebnis;
    QPromise<BesteckungsSpeicherung> versprechen;
};

void weiterSpeichern(const std::shared_ptr<Sammler> &s)
{
    while (!s->offen.isEmpty()) {
        QPointer<SchaltschrankNotifier> n = s->offen.takeFirst();
        if (!n)
            continue;
        fortsetzung::wennFertig(n->speichern(), n.data(), [s](const BesteckungsSpeicherung &e) {
            if (e.ausgang == BesteckungsAusgang::fehlgeschlagen
                && s->ergebnis.ausgang != BesteckungsAusgang::fehlgeschlagen)
                s->ergebnis = e;
            else if (e.ausgang == BesteckungsAusgang::geschrieben
                     && s->ergebnis.ausgang == BesteckungsAusgang::uebersprungen)
                s->ergebnis = e;
            weiterSpeichern(s);
        });
        return;
    }
    s->versprechen.addResult(s->ergebnis);
    s->versprechen.finish();
}

} // namespace

QFuture<BesteckungsSpeicherung> SchaltschrankSitzung::alleSpeichern()
{
    auto s = std::make_shared<Sammler>();
    for (SchaltschrankNotifier *n : std::as_const(m_notifier))
        if (!n->state().istGespeichert)
            s->offen.append(n);
    s->versprechen.start();
    QFuture<BesteckungsSpeicherung> f = s->versprechen.future();
    weiterSpeichern(s);
    return f;
}

bool SchaltschrankSitzung::verschieben(const QString &elementId,
                                       const BoardRef &von,
                                       const BoardRef &nach)
{
    if (von == nach)
        return false;
    SchaltschrankNotifier &quelle = notifier(von);
    const qsizetype i = indexVon(quelle.state().besteckung, elementId);
    if (i < 0)
        return false;
    SchaltschrankElement e = quelle.state().besteckung[i];
    // a copy of its own there, not demanded by that board's rules
    e.id = SchaltschrankElement::neu(e.typ).id;
    e.istPflicht = false;
    e.reiheIndex = reiheUnplatziert;
    e.slotIndex = -1;
    notifier(nach).elementPlatzieren(e);
    return quelle.elementLoeschen(elementId);
}
