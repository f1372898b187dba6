#include "provider/firma/FirmenAdminRegeln.h"

#include "kern/Runden.h"
#include "provider/datenpflege/DsgvoAuskunft.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace firmenadmin {

bool nutzerIstInhaber(const QString &nutzerEmail, const FirmenDokument &firma)
{
    const QString ich = nutzerEmail.trimmed().toLower();
    return !ich.isEmpty()
        && (ich == firma.kundeEmail.trimmed().toLower()
            || ich == firma.adminEmail.trimmed().toLower());
}

bool karteIstInhaber(const MitgliedsEintrag &eintrag, const FirmenDokument &firma)
{
    const QString adresse = eintrag.email.toLower();
    return !adresse.isEmpty()
        && (adresse == firma.kundeEmail.toLower() || adresse == firma.adminEmail.toLower());
}

QList<MitgliedsEintrag> gelistet(const QList<MitgliedsEintrag> &alle, const Filter &filter)
{
    const QString suche = filter.suche.toLower();
    QList<MitgliedsEintrag> liste;
    for (const MitgliedsEintrag &e : alle) {
        const bool entfernt =
            e.email.isEmpty() && e.status != u"eingeladen"_s && e.status != u"aktiv"_s;
        if (entfernt)
            continue;
        if (!suche.isEmpty()
            && !(e.email.toLower().contains(suche) || e.vorname.toLower().contains(suche)
                 || e.nachname.toLower().contains(suche)
                 || e.personalnummer.toLower().contains(suche)))
            continue;
        if (filter.rolle && e.rolle != *filter.rolle)
            continue;
        if (filter.status && e.status != filter.status)
            continue;
        liste.append(e);
    }
    std::stable_sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) {
        return a.slotNr < b.slotNr;
    });
    return liste;
}

int naechsteSlotNr(const QList<MitgliedsEintrag> &alle)
{
    QList<int> belegt;
    for (const MitgliedsEintrag &e : alle)
        if (e.status == u"aktiv"_s || e.status == u"eingeladen"_s)
            belegt.append(e.slotNr);
    // Places are counted from 1, as both cloud backends number a licence's places; the owner
    // holds none of them.
    int nr = 1;
    while (belegt.contains(nr))
        ++nr;
    return nr;
}

QString exportDateiName(const QString &email, const QDateTime &jetzt)
{
    QString sicher = email;
    static const QRegularExpression fremd(u"[^A-Za-z0-9_-]"_s);
    sicher.replace(fremd, u"_"_s);
    QString stempel = jetzt.toString(Qt::ISODateWithMs).replace(u':', u'-');
    stempel = stempel.section(u'.', 0, 0);
    return u"dsgvo_art20_mitarbeiter_"_s + sicher + u'_' + stempel + u".json"_s;
}

QList<StundensatzKurz> angeboteneSaetze(const QList<StundensatzKurz> &aktive,
                                        const std::optional<QString> &qualifikation,
                                        const std::optional<QString> &gewaehlt)
{
    QList<StundensatzKurz> liste;
    for (const StundensatzKurz &s : aktive)
        if (!qualifikation || s.qualifikation == *qualifikation)
            liste.append(s);
    if (gewaehlt) {
        const auto da = [&](const StundensatzKurz &s) { return s.id == *gewaehlt; };
        if (std::none_of(liste.cbegin(), liste.cend(), da)) {
            const auto it = std::find_if(aktive.cbegin(), aktive.cend(), da);
            if (it != aktive.cend())
                liste.append(*it);
        }
    }
    return liste;
}

QString satzLabel(const StundensatzKurz &satz)
{
    return satz.bezeichnung + u" — "_s + QString::number(runden::ganz(satz.verkaufspreis))
        + u" €/h"_s;
}

json::Json mitgliedsBericht(const QString &email, const CloudMap &daten, const QDateTime &stand)
{
    return datenpflege::sammleFuerMitarbeiter(email, daten, stand).alsJson();
}

int berichtZeilen(const json::Json &bericht)
{
    int n = 0;
    const auto daten = bericht.find("daten");
    if (daten == bericht.end() || !daten->is_object())
        return 0;
    for (const auto &gruppe : *daten)
        n += gruppe.is_array() ? int(gruppe.size()) : 0;
    return n;
}

QString statusLabel(const std::optional<QString> &status)
{
    if (status == u"aktiv"_s)
        return u"AKTIV"_s;
    if (status == u"eingeladen"_s)
        return u"EINGELADEN"_s;
    return firma::entferntStatus().toUpper();
}

QString ohneFehlerKennung(const QString &fehler)
{
    static const QRegularExpression kennung(u"^\\[[^\\]]+\\]\\s*"_s);
    QString text = fehler;
    text.remove(kennung);
    return text;
}

} // namespace firmenadmin
