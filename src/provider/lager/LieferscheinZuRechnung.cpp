#include "provider/lager/LieferscheinZuRechnung.h"

#include "provider/lager/LieferscheinListeNotifier.h"

LieferscheinZuRechnung::LieferscheinZuRechnung(LieferscheinListeNotifier &notes, QObject *parent)
    : LieferscheinQuelle(parent)
    , m_notes(notes)
{
    connect(&m_notes, &LieferscheinListeNotifier::geaendert, this, &LieferscheinQuelle::geaendert);
}

QList<LieferscheinVerweis> LieferscheinZuRechnung::liste() const
{
    QList<LieferscheinVerweis> l;
    for (const AusgangsLieferscheinModel &n : m_notes.liste())
        l << LieferscheinVerweis {
            n.id, n.nummer, n.kundenname, n.rechnungId, n.lieferdatum.date(), n.anzahlPositionen()};
    return l;
}

QFuture<void> LieferscheinZuRechnung::rechnungSetzen(const QString &lieferscheinId,
                                                     const QString &rechnungId)
{
    return m_notes.rechnungSetzen(lieferscheinId, rechnungId, {});
}
