#pragma once

#include "logik/projektseiten/ProjektAufgabe.h"
#include "models/kunden/AktivitaetModel.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

struct KundeModel;

// The rules of the customer's activity journal that the dialog and tab follow.
namespace kundenaktivitaet {

// What one opening of the activity dialog collected.
struct Eingabe
{
    AktivitaetTyp typ = AktivitaetTyp::anruf;
    QDateTime datum;
    QString beschreibung;
    QString ergebnis;
    QString naechsteAktion;
    std::optional<QDateTime> naechsteAktionAm;
    QList<AktivitaetAnhang> anhaenge;
};

// The record to store: a new one with a fresh id and the recording user, or the edited copy
// that keeps id, customer, contact, project and author. Texts are trimmed; an empty result or
// next action is none. None when the description is blank: nothing is stored.
[[nodiscard]] std::optional<AktivitaetModel> satz(const Eingabe &e,
                                                  const std::optional<AktivitaetModel> &bisher,
                                                  const QString &kundeId,
                                                  const std::optional<QString> &nutzerUid,
                                                  const std::optional<QString> &nutzerName);

// The follow-up task of a new activity with a next action and a follow-up date.
[[nodiscard]] std::optional<TodoAufgabe> folgeAufgabe(const AktivitaetModel &a,
                                                      const std::optional<KundeModel> &kunde);

// Overdue: a follow-up date before now; one picked for today is overdue from the start of it.
[[nodiscard]] bool ueberfaellig(const AktivitaetModel &a, const QDateTime &jetzt);

// The date pickers' ranges, and a stored date brought into them instead of out of range.
[[nodiscard]] QDate datumVon();
[[nodiscard]] QDate datumBis(const QDateTime &jetzt);
[[nodiscard]] QDate innerhalb(const QDate &d, const QDate &von, const QDate &bis);

// The offer value typed at an attachment, in cents: German input ("1.250,00" is 1250 €).
[[nodiscard]] std::optional<qint64> wertCent(const QString &text);

} // namespace kundenaktivitaet
