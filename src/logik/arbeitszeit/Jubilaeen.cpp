#include "logik/arbeitszeit/Jubilaeen.h"

#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace jubilaeen {

QDate JubilaeumEintrag::datum() const
{
    const auto &d = istJubilaeum ? mitglied.eintrittsDatum : mitglied.geburtsdatum;
    return d.value_or(QDate());
}

QDate imJahr(const QDate &datum, int jahr)
{
    if (datum.month() == 2 && datum.day() == 29 && !QDate::isLeapYear(jahr))
        return QDate(jahr, 3, 1);
    return QDate(jahr, datum.month(), datum.day());
}

QDate naechstesVorkommen(const QDate &datum, const QDate &heute)
{
    const QDate kandidat = imJahr(datum, heute.year());
    return kandidat >= heute ? kandidat : imJahr(datum, heute.year() + 1);
}

namespace {

QString name(const MitgliedsEintrag &m)
{
    const QString n = m.anzeigeName();
    return n.isEmpty() ? m.email : n;
}

} // namespace

QList<JubilaeumEintrag>
faellige(const QList<MitgliedsEintrag> &mitglieder, const QDateTime &jetzt, int tage)
{
    const QDate heuteDatum = jetzt.date();
    const QDateTime grenze = jetzt.addSecs(qint64(tage) * 24 * 3600);
    // an occurrence is due at 00:00 of its day, in the zone of now
    const auto faelligBis = [&](const QDate &tag) {
        return QDateTime(tag, QTime(0, 0), jetzt.timeZone()) <= grenze;
    };
    QList<JubilaeumEintrag> liste;
    for (const MitgliedsEintrag &m : mitglieder) {
        if (m.email.trimmed().isEmpty())
            continue;
        if (m.geburtsdatum && m.geburtsdatum->isValid()) {
            const QDate geboren = *m.geburtsdatum;
            const QDate naechst = naechstesVorkommen(geboren, heuteDatum);
            if (faelligBis(naechst))
                liste.append({m, naechst.year() - geboren.year(), false, naechst});
        }
        if (m.eintrittsDatum && m.eintrittsDatum->isValid()) {
            const QDate eintritt = *m.eintrittsDatum;
            const QDate naechst = naechstesVorkommen(eintritt, heuteDatum);
            const int jahre = naechst.year() - eintritt.year();
            if (faelligBis(naechst) && jahre >= 5 && jahre % 5 == 0)
                liste.append({m, jahre, true, naechst});
        }
    }
    std::stable_sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) {
        return a.faellig < b.faellig;
    });
    return liste;
}

namespace {

bool amTagVon(const JubilaeumEintrag &e, const QDate &tag)
{
    const QDate d = e.datum();
    return d.month() == tag.month() && d.day() == tag.day();
}

} // namespace

QList<JubilaeumEintrag> heute(const QList<MitgliedsEintrag> &mitglieder, const QDateTime &jetzt)
{
    QList<JubilaeumEintrag> liste;
    for (const JubilaeumEintrag &e : faellige(mitglieder, jetzt, 0))
        if (amTagVon(e, jetzt.date()))
            liste.append(e);
    return liste;
}

QList<JubilaeumEintrag> demnaechst(const QList<MitgliedsEintrag> &mitglieder,
                                   const QDateTime &jetzt)
{
    QList<JubilaeumEintrag> liste;
    for (const JubilaeumEintrag &e : faellige(mitglieder, jetzt, 14))
        if (!amTagVon(e, jetzt.date()) && liste.size() < 3)
            liste.append(e);
    return liste;
}

QString anlass(const JubilaeumEintrag &e)
{
    return QString::number(e.jahre)
        + (e.istJubilaeum ? u"-jähriges Dienstjubiläum"_s : u". Geburtstag"_s);
}

QString heuteZeile(const JubilaeumEintrag &e)
{
    return u"🎉 Heute: "_s + name(e.mitglied) + u" — "_s + anlass(e);
}

QString demnaechstZeile(const JubilaeumEintrag &e, const QDateTime &jetzt)
{
    return imJahr(e.datum(), jetzt.date().year()).toString(u"dd.MM."_s) + u": "_s + name(e.mitglied)
        + u" — "_s + anlass(e);
}

} // namespace jubilaeen
