#pragma once

#include "models/kunden/FeldVergleich.h"

#include <QList>
#include <QString>

struct AnsprechpartnerModel;
struct KundeModel;

using KundenDifferenz = FeldDifferenz;

namespace kunden {

// The differences of `neu` against `alt` as display texts: 27 fields, then meeting notes,
// contacts and delivery addresses by their ids. Changes that leave the display text as it was
// (a note beyond its 80th character, the time of a day) are no difference.
[[nodiscard]] QList<KundenDifferenz> vergleiche(const KundeModel &neu, const KundeModel &alt);
// Contacts as customers and suppliers log them: name, role, phone, "E-Mail geändert".
[[nodiscard]] const ListenVergleich<AnsprechpartnerModel> &ansprechpartnerVergleich();

} // namespace kunden
