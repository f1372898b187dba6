#include "oberflaeche/seiten/projekte/ProjektImport.h"

#include "kern/Ergebnis.h"
#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Zeitpunkt.h"
#include "logik/austausch/ProjektDateiLeser.h"
#include "models/leuchte/LeuchteModel.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QFile>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace projektimport {

namespace {

using Gelesen = Ergebnis<austausch::GelesenesProjekt>;

Gelesen lies(const QString &pfad)
{
    QFile datei(pfad);
    if (datei.size() > austausch::groessteProjektDatei)
        return Gelesen::fehlgeschlagen(u"Die Datei ist zu groß für eine Projektdatei."_s);
    if (!datei.open(QIODevice::ReadOnly))
        return Gelesen::fehlgeschlagen(u"Datei kann nicht geöffnet werden: "_s
                                       + datei.errorString());
    return austausch::liesProjektDatei(datei.readAll());
}

// Stores the missing types one by one; the count of those the library refused.
int leuchtenUebernehmen(LeuchtenStore &store, const QList<LeuchteModel> &neu)
{
    int abgelehnt = 0;
    for (const LeuchteModel &l : neu)
        if (!store.hinzufuegen(l))
            ++abgelehnt;
    return abgelehnt;
}

// The heights the reader brought inside their ranges, the first few named: the user sees
// what differs from the file.
QString angepasstText(const Warnungen &warnungen)
{
    constexpr qsizetype genannt = 3;
    QStringList texte;
    for (const Warnung &w : warnungen)
        if (w.ort.startsWith(u"$.projekt"_s))
            texte.append(w.text);
    if (texte.isEmpty())
        return {};
    QString text = u". Angepasst, weil außerhalb des Erlaubten: "_s
        + QStringList(texte.mid(0, genannt)).join(u"; "_s);
    if (texte.size() > genannt)
        text += u" und "_s + QString::number(texte.size() - genannt) + u" weitere"_s;
    return text;
}

QString erfolgsText(const QString &name, qsizetype uebernommen, int abgelehnt)
{
    QString text = u"Projekt importiert: "_s + name;
    if (uebernommen == 1)
        text += u", 1 Leuchtentyp übernommen"_s;
    else if (uebernommen > 1)
        text += u", "_s + QString::number(uebernommen) + u" Leuchtentypen übernommen"_s;
    if (abgelehnt > 0)
        text += u" – "_s + QString::number(abgelehnt)
            + (abgelehnt == 1 ? u" Leuchtentyp konnte nicht gespeichert werden"_s
                              : u" Leuchtentypen konnten nicht gespeichert werden"_s);
    return text;
}

} // namespace

void importiere(QWidget *eltern,
                DateiWahl &dateiWahl,
                ProjektListeNotifier &liste,
                LeuchtenStore *leuchten,
                const Uhr &uhr,
                std::function<void(const QString &text, bool fehler)> fertig)
{
    QPointer<QWidget> e(eltern);
    QPointer<ProjektListeNotifier> l(&liste);
    QPointer<LeuchtenStore> ls(leuchten);
    const Uhr *u = &uhr;
    dateiWahl.oeffnen(
        eltern,
        u"Projektdatei wählen"_s,
        u"Projektdatei (*.qvz)"_s,
        [e, l, ls, u, fertig](const std::optional<QString> &pfad) {
            if (!e || !pfad)
                return;
            (void)fortsetzung::wennFertig(
                QtConcurrent::run([p = *pfad] { return lies(p); }),
                e.data(),
                [e, l, ls, u, fertig](const Gelesen &gelesen) {
                    if (!e || !l)
                        return;
                    if (!gelesen.ok()) {
                        fertig(u"Import fehlgeschlagen: "_s + gelesen.fehler, true);
                        return;
                    }
                    // the types first: the project's placements find them once it appears
                    QList<LeuchteModel> typen;
                    int abgelehnt = 0;
                    if (ls) {
                        typen = austausch::fehlendeLeuchten(
                            *gelesen.wert,
                            [&](const QString &id) { return ls->gespeichert(id); },
                            u->jetzt());
                        abgelehnt = leuchtenUebernehmen(*ls, typen);
                    }
                    const ProjektModel neu =
                        austausch::alsNeuesProjekt(gelesen.wert->projekt, ids::uuid(), u->jetzt());
                    // the store outlives the page, so it carries the answer; the page may be gone
                    fortsetzung::beiFehler(
                        fortsetzung::wennFertig(
                            l->projektHinzufuegen(neu),
                            l.data(),
                            [e,
                             fertig,
                             text = erfolgsText(neu.name, typen.size() - abgelehnt, abgelehnt)
                                 + angepasstText(gelesen.warnungen)] {
                                if (e)
                                    fertig(text, false);
                            }),
                        l.data(),
                        [e, fertig](const std::exception &f) {
                            if (e)
                                fertig(u"Import fehlgeschlagen: "_s + fehlerText(f), true);
                        });
                });
        });
}

} // namespace projektimport
