#include "logik/kunden/KundenAktivitaeten.h"

#include "kern/Id.h"
#include "kern/Zahl.h"
#include "models/kunden/KundeModel.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> aktivitaetText(const QString &t)
{
    const QString s = t.trimmed();
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

constexpr int aktivitaetVorausTage = 365;

} // namespace

namespace kundenaktivitaet {

std::optional<AktivitaetModel> satz(const Eingabe &e,
                                    const std::optional<AktivitaetModel> &bisher,
                                    const QString &kundeId,
                                    const std::optional<QString> &nutzerUid,
                                    const std::optional<QString> &nutzerName)
{
    const QString beschreibung = e.beschreibung.trimmed();
    if (beschreibung.isEmpty())
        return std::nullopt;
    AktivitaetModel a;
    if (bisher) {
        a = *bisher;
    } else {
        a.id = ids::uuid();
        a.kundeId = kundeId;
        a.nutzerUid = nutzerUid;
        a.nutzerName = nutzerName;
    }
    a.typ = e.typ;
    a.datum = e.datum;
    a.beschreibung = beschreibung;
    a.ergebnis = aktivitaetText(e.ergebnis);
    a.naechsteAktion = aktivitaetText(e.naechsteAktion);
    a.naechsteAktionAm = e.naechsteAktionAm;
    a.anhaenge = e.anhaenge;
    return a;
}

std::optional<TodoAufgabe> folgeAufgabe(const AktivitaetModel &a,
                                        const std::optional<KundeModel> &kunde)
{
    if (!a.naechsteAktion || a.naechsteAktion->isEmpty() || !a.naechsteAktionAm)
        return std::nullopt;
    TodoAufgabe t;
    t.id = ids::uuid();
    t.kundeId = a.kundeId;
    t.titel = *a.naechsteAktion;
    t.beschreibung = u"Aus Aktivität: "_s + a.beschreibung;
    if (kunde)
        t.beschreibung += u" · "_s + (kunde->firma.isEmpty() ? kunde->id : kunde->firma);
    t.faelligAm = a.naechsteAktionAm;
    return t;
}

bool ueberfaellig(const AktivitaetModel &a, const QDateTime &jetzt)
{
    return a.naechsteAktionAm && *a.naechsteAktionAm < jetzt;
}

QDate datumVon()
{
    return {2020, 1, 1};
}

QDate datumBis(const QDateTime &jetzt)
{
    return jetzt.date().addDays(aktivitaetVorausTage);
}

QDate innerhalb(const QDate &d, const QDate &von, const QDate &bis)
{
    return std::clamp(d, von, bis);
}

std::optional<qint64> wertCent(const QString &text)
{
    const auto wert = zahl::leseDeutsch(text);
    if (!wert)
        return std::nullopt;
    return std::llround(*wert * 100);
}

} // namespace kundenaktivitaet
