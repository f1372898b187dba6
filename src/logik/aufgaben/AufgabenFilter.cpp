#include "logik/aufgaben/AufgabenFilter.h"

#include "kern/EnumText.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace aufgabenfilter {

QString bezeichnung(TodoSortierung s)
{
    static constexpr std::array<QStringView, 5> texte {
        u"Fällig zuerst", u"Fällig zuletzt", u"Alphabetisch", u"Priorität", u"Neueste zuerst"};
    return enumText<TodoSortierung::erstelltAm>(texte, s, {});
}

QString bezeichnung(FaelligkeitFilter f)
{
    static constexpr std::array<QStringView, 4> texte {
        u"Alle Termine", u"Heute", u"Überfällig", u"Ohne Datum"};
    return enumText<FaelligkeitFilter::ohneDatum>(texte, f, {});
}

const QList<TodoSortierung> &sortierungen()
{
    static const QList<TodoSortierung> l {TodoSortierung::faelligkeitAufsteigend,
                                          TodoSortierung::faelligkeitAbsteigend,
                                          TodoSortierung::alphabetisch,
                                          TodoSortierung::prioritaet,
                                          TodoSortierung::erstelltAm};
    return l;
}

const QList<FaelligkeitFilter> &faelligkeiten()
{
    static const QList<FaelligkeitFilter> l {FaelligkeitFilter::keine,
                                             FaelligkeitFilter::heute,
                                             FaelligkeitFilter::ueberfaellig,
                                             FaelligkeitFilter::ohneDatum};
    return l;
}

namespace {

// Between title and description: no typed term holds it, so none matches across the two.
constexpr char16_t suchTrenner = u'\n';

// `term` folded as `text` is.
bool passt(const AufgabeModel &a,
           const QString &text,
           const AufgabenFilter &f,
           const QString &term,
           const QDateTime &j,
           const Heute &heute)
{
    if (f.nurOffene && a.erledigt)
        return false;
    if (!term.isEmpty() && !text.contains(term, Qt::CaseSensitive))
        return false;
    if (!f.prioritaeten.isEmpty() && !f.prioritaeten.contains(a.prioritaet))
        return false;
    if (f.kundeId && a.kundeId != f.kundeId)
        return false;
    if (f.projektId && a.projektId != f.projektId)
        return false;
    switch (f.faelligkeit) {
    case FaelligkeitFilter::keine:
        return true;
    case FaelligkeitFilter::heute:
        return heute.faellig(a);
    case FaelligkeitFilter::ueberfaellig:
        return aufgabe::istUeberfaellig(a, j);
    case FaelligkeitFilter::ohneDatum:
        return !a.faelligkeitDatum;
    }
    return true;
}

// A moment as the sort compares it, worked out once per task. Tasks keep local times, and
// comparing or converting those goes through the C library's time zone, which looks at the
// zone file on every call: thousands of tasks per keystroke felt it. The wall-clock reading of
// a local time orders them the same way without that. An invalid moment sorts first, as
// QDateTime orders it.
qint64 zeitSchluessel(const QDateTime &t)
{
    if (!t.isValid())
        return std::numeric_limits<qint64>::min();
    const QDateTime lokal = t.timeSpec() == Qt::LocalTime ? t : t.toLocalTime();
    return lokal.date().toJulianDay() * 86'400'000 + lokal.time().msecsSinceStartOfDay();
}

struct Eintrag
{
    const AufgabeModel *aufgabe;
    qint64 schluessel;
    bool hatSchluessel;
    qsizetype stelle;
};

} // namespace

QList<QString> suchTexte(const QList<AufgabeModel> &alle)
{
    QList<QString> texte;
    texte.reserve(alle.size());
    for (const AufgabeModel &a : alle)
        texte
            << (a.beschreibung ? a.titel + suchTrenner + *a.beschreibung : a.titel).toCaseFolded();
    return texte;
}

QList<qsizetype> treffer(const QList<AufgabeModel> &alle,
                         const QList<QString> &texte,
                         const AufgabenFilter &f,
                         const QDateTime &jetzt)
{
    Q_ASSERT(texte.size() == alle.size());
    const QString term = f.suchbegriff.trimmed().toCaseFolded();
    const bool nachFaelligkeit = f.sortierung == TodoSortierung::faelligkeitAufsteigend
        || f.sortierung == TodoSortierung::faelligkeitAbsteigend;
    const Heute heute(jetzt);
    std::vector<Eintrag> gefunden;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const AufgabeModel &a = alle[i];
        if (!passt(a, texte[i], f, term, jetzt, heute))
            continue;
        if (nachFaelligkeit)
            gefunden.push_back({&a,
                                a.faelligkeitDatum ? zeitSchluessel(*a.faelligkeitDatum) : 0,
                                a.faelligkeitDatum.has_value(),
                                i});
        else if (f.sortierung == TodoSortierung::erstelltAm)
            gefunden.push_back({&a, zeitSchluessel(a.erstelltAm), true, i});
        else
            gefunden.push_back({&a, 0, true, i});
    }
    const auto sortiere = [&](auto vor) {
        std::stable_sort(gefunden.begin(), gefunden.end(), vor);
    };
    switch (f.sortierung) {
    case TodoSortierung::faelligkeitAufsteigend:
    case TodoSortierung::faelligkeitAbsteigend: {
        // without a due date after every task with one, in both directions
        const bool auf = f.sortierung == TodoSortierung::faelligkeitAufsteigend;
        sortiere([auf](const Eintrag &a, const Eintrag &b) {
            if (!a.hatSchluessel || !b.hatSchluessel)
                return a.hatSchluessel && !b.hatSchluessel;
            return auf ? a.schluessel < b.schluessel : b.schluessel < a.schluessel;
        });
        break;
    }
    case TodoSortierung::alphabetisch:
        sortiere([](const Eintrag &a, const Eintrag &b) {
            return QString::compare(a.aufgabe->titel, b.aufgabe->titel, Qt::CaseSensitive) < 0;
        });
        break;
    case TodoSortierung::prioritaet:
        sortiere([](const Eintrag &a, const Eintrag &b) {
            return int(a.aufgabe->prioritaet) > int(b.aufgabe->prioritaet);
        });
        break;
    case TodoSortierung::erstelltAm:
        sortiere([](const Eintrag &a, const Eintrag &b) { return a.schluessel > b.schluessel; });
        break;
    }
    QList<qsizetype> stellen;
    stellen.reserve(qsizetype(gefunden.size()));
    for (const Eintrag &e : gefunden)
        stellen << e.stelle;
    return stellen;
}

QList<AufgabeModel>
anwenden(const QList<AufgabeModel> &alle, const AufgabenFilter &f, const QDateTime &jetzt)
{
    const QList<qsizetype> stellen = treffer(alle, suchTexte(alle), f, jetzt);
    QList<AufgabeModel> l;
    l.reserve(stellen.size());
    for (const qsizetype i : stellen)
        l << alle[i];
    return l;
}

Heute::Heute(const QDateTime &jetzt)
    : m_tag(jetzt.date())
    , m_lokal(jetzt.timeSpec() == Qt::LocalTime)
    , m_zone(jetzt.timeZone())
{}

bool Heute::faellig(const AufgabeModel &a) const
{
    if (a.erledigt || !a.faelligkeitDatum || !a.faelligkeitDatum->isValid())
        return false;
    const QDateTime &zeit = *a.faelligkeitDatum;
    // a local time read on the local clock is its own day
    if (m_lokal && zeit.timeSpec() == Qt::LocalTime)
        return zeit.date() == m_tag;
    return zeit.toTimeZone(m_zone).date() == m_tag;
}

Zahlen zaehle(const QList<AufgabeModel> &alle, const QDateTime &jetzt)
{
    const Heute heute(jetzt);
    Zahlen z;
    for (const AufgabeModel &a : alle) {
        if (a.erledigt)
            continue;
        ++z.offen;
        if (aufgabe::istUeberfaellig(a, jetzt))
            ++z.ueberfaellig;
        if (heute.faellig(a))
            ++z.heute;
    }
    return z;
}

} // namespace aufgabenfilter
