#include "provider/projektseiten/MeilensteinAbgleich.h"

#include "kern/Id.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/projektseiten/ProjektUmfeld.h"

#include <QPointer>
#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using AbgleichSchritt = std::function<QFuture<void>()>;

// Runs the steps one after another; the first failure ends the run and fails it.
QFuture<void> abgleichKette(QObject *kontext, QList<AbgleichSchritt> schritte)
{
    struct Lauf
    {
        QList<AbgleichSchritt> schritte;
        qsizetype naechster = 0;
        QPointer<QObject> kontext;
        QPromise<void> versprechen;
    };
    auto lauf = std::make_shared<Lauf>();
    lauf->schritte = std::move(schritte);
    lauf->kontext = kontext;
    lauf->versprechen.start();
    auto weiter = std::make_shared<std::function<void()>>();
    *weiter = [lauf, weiter] {
        if (!lauf->kontext || lauf->naechster >= lauf->schritte.size()) {
            lauf->versprechen.finish();
            *weiter = nullptr;
            return;
        }
        QFuture<void> schritt;
        try {
            schritt = lauf->schritte[lauf->naechster++]();
        } catch (...) {
            lauf->versprechen.setException(std::current_exception());
            lauf->versprechen.finish();
            *weiter = nullptr;
            return;
        }
        fortsetzung::wennFertig(schritt, lauf->kontext.data(), [lauf, weiter](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (...) {
                lauf->versprechen.setException(std::current_exception());
                lauf->versprechen.finish();
                *weiter = nullptr;
                return;
            }
            (*weiter)();
        });
    };
    QFuture<void> zukunft = lauf->versprechen.future();
    (*weiter)();
    return zukunft;
}

TodoUnterpunkt neuerUnterpunkt(const QString &aufgabeId, int stelle, const Meilenstein &m)
{
    TodoUnterpunkt u;
    u.id = ids::uuid();
    u.aufgabeId = aufgabeId;
    u.titel = m.label;
    u.sortierung = stelle;
    u.faelligAm = m.datum;
    u.erinnerung = projektseiten::erinnerungText(m);
    return u;
}

QList<AbgleichSchritt> unterpunkteAnlegen(AufgabenDienst &aufgaben,
                                          const QString &aufgabeId,
                                          const QList<QPair<int, Meilenstein>> &neue)
{
    QList<AbgleichSchritt> schritte;
    for (const auto &[stelle, m] : neue) {
        const TodoUnterpunkt u = neuerUnterpunkt(aufgabeId, stelle, m);
        schritte << [&aufgaben, u] { return aufgaben.unterpunktHinzufuegen(u); }
                 << [&aufgaben, u] { return aufgaben.unterpunktBenachrichtigungPlanen(u); };
    }
    return schritte;
}

} // namespace

namespace projektseiten {

QFuture<void> meilensteineAbgleichen(QObject *kontext,
                                     AufgabenDienst &aufgaben,
                                     Uhr &uhr,
                                     const std::optional<QString> &kundeId,
                                     const QString &projektId,
                                     const QString &projektName,
                                     const QList<Meilenstein> &liste)
{
    AufgabenDienst *a = &aufgaben;
    const auto vorhandene = [a, projektId, projektName]() -> std::optional<TodoAufgabe> {
        const QList<TodoAufgabe> alle = a->aufgaben();
        const auto i = meilensteinAufgabe(alle, projektId, projektName);
        return i ? std::optional(alle[*i]) : std::nullopt;
    };

    if (liste.isEmpty()) {
        const auto aufgabe = vorhandene();
        if (!aufgabe)
            return QtFuture::makeReadyFuture();
        return aufgaben.aufgabeLoeschen(aufgabe->id);
    }

    QList<AbgleichSchritt> schritte;
    for (const TodoAufgabe &t : aufgaben.aufgaben())
        if (t.projektId == projektId && istAltePhasenAufgabe(t.titel, projektName))
            schritte << [a, id = t.id] { return a->aufgabeLoeschen(id); };

    const QString titel = meilensteinTitel(projektName);
    const QString beschreibung = meilensteinBeschreibung(liste);
    const std::optional<QDateTime> faellig = faelligkeit(liste, uhr.jetzt());
    QPointer<QObject> ctx(kontext);

    schritte << [=]() -> QFuture<void> {
        const auto aufgabe = vorhandene();
        if (!aufgabe) {
            TodoAufgabe neu;
            neu.titel = titel;
            neu.beschreibung = beschreibung;
            neu.faelligAm = faellig;
            neu.hohePrioritaet = true;
            neu.projektId = projektId;
            neu.kundeId = kundeId;
            return fortsetzung::wennFertig(
                       a->aufgabeHinzufuegen(neu),
                       ctx.data(),
                       [=](const TodoAufgabe &gespeichert) {
                           return abgleichKette(
                               ctx.data(),
                               unterpunkteAnlegen(
                                   *a, gespeichert.id, unterpunktPlan({}, liste).hinzufuegen));
                       })
                .unwrap();
        }
        TodoAufgabe neu = *aufgabe;
        neu.titel = titel;
        neu.faelligAm = faellig;
        neu.beschreibung = beschreibung;
        if (kundeId)
            neu.kundeId = kundeId;
        const QString aufgabeId = aufgabe->id;
        QList<AbgleichSchritt> folge;
        // a renamed project takes its task along under the new title
        if (!(neu == *aufgabe))
            folge << [a, neu] { return a->aufgabeAktualisieren(neu); };
        folge << [=]() -> QFuture<void> {
            // read again: the store may have changed the task while it was written
            QList<TodoUnterpunkt> unterpunkte;
            for (const TodoAufgabe &t : a->aufgaben())
                if (t.id == aufgabeId)
                    unterpunkte = t.unterpunkte;
            const UnterpunktPlan plan = unterpunktPlan(unterpunkte, liste);
            QList<AbgleichSchritt> teil = unterpunkteAnlegen(*a, aufgabeId, plan.hinzufuegen);
            for (const auto &[id, m] : plan.datumAendern) {
                for (TodoUnterpunkt u : std::as_const(unterpunkte)) {
                    if (u.id != id)
                        continue;
                    u.faelligAm = m.datum;
                    u.erinnerung = erinnerungText(m);
                    teil << [a, u] { return a->unterpunktAktualisieren(u); }
                         << [a, u] { return a->unterpunktBenachrichtigungPlanen(u); };
                }
            }
            for (const QString &id : plan.loeschen)
                teil << [a, aufgabeId, id] { return a->unterpunktLoeschen(aufgabeId, id); };
            return abgleichKette(ctx.data(), teil);
        };
        return abgleichKette(ctx.data(), folge);
    };
    return abgleichKette(kontext, schritte);
}

} // namespace projektseiten
