#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One difference between two versions of a partner record, as the change log shows it.
struct FeldDifferenz
{
    QString alt;
    QString feld;
    QString neu;

    bool operator==(const FeldDifferenz &) const = default;
};

// One compared field of a record: its label and the display text it is compared by, so a
// change that leaves the text as it was (a note beyond its 80th character, the time of a day)
// is no difference. Customers and suppliers keep their tables as data.
template <typename T> struct FeldVergleich
{
    QString feld;
    std::function<QString(const T &)> text;
};

// A list of a record matched by the elements' ids: "+ …" for a new element, the collected
// change parts for one that stays, "− …" / "entfernt" for one that went.
template <typename E> struct ListenVergleich
{
    QString feld;
    std::function<QString(const E &)> id;
    std::function<QString(const E &)> name;
    std::function<QString(const E &)> hinzu;
    // the changes of one element, empty when none; none: an element is only added or removed
    std::function<QStringList(const E &alt, const E &neu)> teile = {};
};

namespace feldvergleich {

inline const QString pfeil = QStringLiteral(" \u2192 ");
inline const QString minus = QStringLiteral("\u2212 ");
constexpr int notizAnzeigeLaenge = 80;

[[nodiscard]] inline QString datum(const std::optional<QDateTime> &d)
{
    return d ? d->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("-");
}

[[nodiscard]] inline QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

[[nodiscard]] inline QString gekuerzt(const QString &n)
{
    return n.size() > notizAnzeigeLaenge ? n.left(notizAnzeigeLaenge) + QStringLiteral("…") : n;
}

// "old → new" when the two differ, for the change parts of a list element.
inline void teil(QStringList &teile, const QString &label, const QString &alt, const QString &neu)
{
    if (alt != neu)
        teile << label + alt + pfeil + neu;
}

template <typename T>
void felder(const QList<FeldVergleich<T>> &tabelle,
            const T &neu,
            const T &alt,
            QList<FeldDifferenz> &aus)
{
    for (const FeldVergleich<T> &f : tabelle) {
        QString a = f.text(alt);
        QString n = f.text(neu);
        if (a != n)
            aus.append({std::move(a), f.feld, std::move(n)});
    }
}

template <typename E>
void liste(const ListenVergleich<E> &v,
           const QList<E> &neu,
           const QList<E> &alt,
           QList<FeldDifferenz> &aus)
{
    const auto finde = [&v](const QList<E> &in, const QString &id) -> const E * {
        for (const E &e : in)
            if (v.id(e) == id)
                return &e;
        return nullptr;
    };
    for (const E &n : neu) {
        const E *a = finde(alt, v.id(n));
        if (!a) {
            aus.append({QString(), v.feld, v.hinzu(n)});
            continue;
        }
        if (!v.teile)
            continue;
        const QStringList teile = v.teile(*a, n);
        if (!teile.isEmpty())
            aus.append({QString(), v.feld + u' ' + v.name(n), teile.join(QStringLiteral(", "))});
    }
    for (const E &a : alt)
        if (!finde(neu, v.id(a)))
            aus.append({minus + v.name(a), v.feld, QStringLiteral("entfernt")});
}

} // namespace feldvergleich
