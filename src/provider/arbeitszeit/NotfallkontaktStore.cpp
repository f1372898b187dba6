/*
 * Keeps the emergency contacts of a company's members, ordered by priority. Unlike a store
 * reserved for HR, access is decided per member: darfSehen lets a person at his own contacts by
 * comparing e-mail addresses, and otherwise asks for the general right. The changing methods pass
 * that answer to pruefe and then leave storing to the inherited frame.
 */
#include "provider/arbeitszeit/NotfallkontaktStore.h"

#include "provider/arbeitszeit/PersonalFelder.h"

#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

PersonalArt<Notfallkontakt> personalArt(std::type_identity<Notfallkontakt>)
{
    using namespace personalfeld;
    using K = Notfallkontakt;
    // a row without a priority was its member's first contact
    const auto prioritaet = feld(
        &K::prioritaet,
        u"prioritaet"_s,
        nullptr,
        [](int p) { return QVariant(p); },
        [](const QVariantMap &z, const QString &spalte, const QTimeZone &) {
            // Only a null or absent value becomes 1; a stored 0 is read as 0.
            const QVariant p = z.value(spalte);
            return p.isNull() ? 1 : p.toInt();
        });
    return akte<K>(
        {.art = u"notfallkontakte"_s,
         .tabelle = u"notfallkontakte"_s,
         .ordnung = u"prioritaet"_s,
         .ohneFirma = u"Notfallkontakte gibt es nur in einer Firma."_s,
         .ohneRecht = u"Keine Berechtigung: fremde Notfallkontakte pflegt nur die "
                      u"Personalabteilung."_s},
        u"Notfallkontakt"_s,
        {text(&K::name, u"name"_s),
         aufzaehlung(
             &K::beziehung, u"beziehung"_s, nullptr, &notfall::name, &notfall::beziehungVon),
         text(&K::telefon, u"telefon"_s),
         text(&K::email, u"email"_s),
         text(&K::anschrift, u"anschrift"_s),
         prioritaet,
         text(&K::notiz, u"notiz"_s)});
}

namespace {

QString normiert(const QString &email)
{
    return email.trimmed().toLower();
}

} // namespace

// Empty without an address or a company. The early return also keeps a user without an address
// from matching a member record whose address is blank; with duplicate addresses the first record
// wins.
std::optional<MitgliedsEintrag> NotfallkontaktStore::eigenesMitglied() const
{
    const QString ich = normiert(m_kreis.email());
    if (ich.isEmpty() || m_kreis.lizenzSchluessel().isEmpty())
        return std::nullopt;
    for (const MitgliedsEintrag &m : m_kreis.mitglieder())
        if (normiert(m.email) == ich)
            return m;
    return std::nullopt;
}

bool NotfallkontaktStore::darfSehen(int slotNr) const
{
    if (m_kreis.uid().isEmpty())
        return false;
    const auto m = mitglied(slotNr);
    // The emptiness check is needed because two blank addresses would compare equal and open the
    // contacts of every member without one.
    if (m && !normiert(m_kreis.email()).isEmpty()
        && normiert(m->email) == normiert(m_kreis.email()))
        return true;
    return darfAlle();
}

QList<Notfallkontakt> NotfallkontaktStore::liste(int slotNr) const
{
    return derAkte(slotNr, darfSehen(slotNr), [](const auto &a, const auto &b) {
        return a.prioritaet < b.prioritaet;
    });
}

Notfallkontakt
NotfallkontaktStore::hinzufuegen(int slotNr, const Eingabe &e, const QString &mitarbeiterEmail)
{
    pruefe(darfSehen(slotNr));
    // A new contact goes to the end: with two contacts listed it gets priority 3, and the first
    // one gets 1.
    const int prioritaet = static_cast<int>(liste(slotNr).size()) + 1;
    Notfallkontakt k = notfall::neu(e.beziehung,
                                    e.email,
                                    m_schluessel,
                                    mitarbeiterEmail,
                                    e.name,
                                    prioritaet,
                                    slotNr,
                                    e.telefon,
                                    jetzt());
    return fuegeHinzu(k);
}

// Only name, relationship, phone and e-mail are taken over; priority, postal address and note stay
// as stored.
void NotfallkontaktStore::aktualisieren(const Notfallkontakt &kontakt)
{
    const Notfallkontakt *alt = finde(kontakt.id);
    if (!alt)
        return;
    // the stored member decides, so a contact is never moved onto another's list
    pruefe(darfSehen(alt->slotNr));
    Notfallkontakt neu = *alt;
    neu.name = kontakt.name;
    neu.beziehung = kontakt.beziehung;
    neu.telefon = kontakt.telefon;
    neu.email = kontakt.email;
    neu.geaendertAm = jetzt();
    ersetze(neu);
}

void NotfallkontaktStore::entfernen(const QString &id)
{
    // The contact is looked up before the right is checked, since only the stored record tells
    // whose it is. An unknown id therefore returns quietly, even for a user without the right.
    const Notfallkontakt *alt = finde(id);
    if (!alt)
        return;
    pruefe(darfSehen(alt->slotNr));
    entferneSatz(id, m_schluessel);
}
