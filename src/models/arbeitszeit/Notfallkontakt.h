#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The selection's order in the editor.
enum class NotfallBeziehung {
    ehepartner,
    partner,
    eltern,
    kind,
    geschwister,
    freund,
    verwandter,
    nachbar,
    sonstiges,
};

// One person to call when something happens to an employee; a member's contacts form a list
// ordered by `prioritaet`, 1 for the first. Address and note are kept for the stored form and
// edited by no page.
struct Notfallkontakt
{
    QString id;
    int slotNr = 0;
    QString lizenzSchluessel;
    // the employee's e-mail address on his member record when the contact was made
    QString mitarbeiterUid;
    QString name;
    NotfallBeziehung beziehung = NotfallBeziehung::sonstiges;
    QString telefon;
    QString email;
    QString anschrift;
    int prioritaet = 1;
    QString notiz;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const Notfallkontakt &, const Notfallkontakt &) = default;
};

namespace notfall {

[[nodiscard]] const QList<NotfallBeziehung> &beziehungen();
[[nodiscard]] QString name(NotfallBeziehung beziehung);
[[nodiscard]] QString label(NotfallBeziehung beziehung);
// an unknown or missing text reads as `sonstiges`
[[nodiscard]] NotfallBeziehung beziehungVon(const QString &text);

[[nodiscard]] Notfallkontakt neu(NotfallBeziehung beziehung,
                                 const QString &email,
                                 const QString &lizenzSchluessel,
                                 const QString &mitarbeiterUid,
                                 const QString &name,
                                 int prioritaet,
                                 int slotNr,
                                 const QString &telefon,
                                 const QDateTime &jetzt);

} // namespace notfall
