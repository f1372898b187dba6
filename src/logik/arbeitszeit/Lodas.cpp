#include "logik/arbeitszeit/Lodas.h"

#include "kern/Zahl.h"
#include "logik/arbeitszeit/Urlaub.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lodas {

namespace {

QString lohnart(ArbeitszeitPhaseTyp typ)
{
    return typ == ArbeitszeitPhaseTyp::schulung ? u"0110"_s : u"0100"_s;
}

QString notiz(ArbeitszeitPhaseTyp typ)
{
    return arbeitszeitform::bezeichnung(typ);
}

// quotes doubled first, then quoted when the text holds ";", a quote or a line feed
QString text(const QString &wert)
{
    QString s = wert;
    s.replace(u"\""_s, u"\"\""_s);
    if (s.contains(u';') || s.contains(u'"') || s.contains(u'\n'))
        return u'"' + s + u'"';
    return s;
}

QString dezimal(double wert)
{
    return zahl::fest(wert, 2, u',');
}

} // namespace

QString Zeile::toCsv() const
{
    return QStringList {text(personalnummer),
                        text(lohnart),
                        dezimal(stunden),
                        dezimal(stundensatz),
                        dezimal(gesamtbetrag),
                        text(notiz)}
        .join(u';');
}

QList<Zeile> zeilenFuerMitarbeiter(const monat::Aggregat &monat,
                                   const Abwesenheit &abwesenheit,
                                   const QString &personalnummer,
                                   double stundenProTag)
{
    const double h = std::isfinite(stundenProTag) && stundenProTag > 0 ? stundenProTag : 8.0;
    const QString hText = h == std::floor(h) ? QString::number(qint64(h)) : zahl::fest(h, 1);
    QList<Zeile> zeilen;
    for (const auto &[typ, stunden] : monat.stundenJeTyp)
        zeilen.append({personalnummer, lohnart(typ), stunden, 0, 0, notiz(typ) + u" (auto)"_s});
    if (abwesenheit.krankTage > 0)
        zeilen.append({personalnummer,
                       u"0200"_s,
                       abwesenheit.krankTage * h,
                       0,
                       0,
                       u"Krankheitstage × "_s + hText + u" h"_s});
    if (abwesenheit.urlaubsTage > 0)
        zeilen.append({personalnummer,
                       u"0150"_s,
                       abwesenheit.urlaubsTage * h,
                       0,
                       0,
                       u"Urlaubstage × "_s + hText + u" h"_s});
    return zeilen;
}

QList<Zeile> monatsZeilen(const MonatsEingabe &e)
{
    const QString jahrMonat =
        QString::number(e.jahr) + u'-' + QString::number(e.monat).rightJustified(2, u'0');
    const auto abwesenheit = [&e](const QList<UrlaubsAntrag> &antraege, const QString &land) {
        const urlaub::MonatsAbwesenheit ab =
            urlaub::abwesenheitImMonat(antraege, e.jahr, e.monat, land);
        return Abwesenheit {double(ab.krankTage), double(ab.urlaubTage)};
    };
    if (e.aktive.isEmpty()) {
        QList<ArbeitszeitTag> tage;
        for (const ArbeitszeitTag &t : e.tage)
            if (t.mitarbeiterUid == e.eigeneUid)
                tage.append(t);
        QList<UrlaubsAntrag> antraege;
        for (const UrlaubsAntrag &a : e.antraege)
            if (a.mitarbeiterUid == e.eigeneUid
                || (!e.eigeneEmail.isEmpty()
                    && a.mitarbeiterEmail.trimmed().toLower() == e.eigeneEmail))
                antraege.append(a);
        return zeilenFuerMitarbeiter(monat::berechnen(jahrMonat, tage, e.jetzt),
                                     abwesenheit(antraege, e.eigenesLand),
                                     u"0000"_s,
                                     8);
    }
    QList<Zeile> zeilen;
    for (const MitgliedsEintrag &m : e.aktive) {
        const QString email = m.email.trimmed().toLower();
        if (email.isEmpty())
            continue;
        QList<ArbeitszeitTag> tage;
        for (const ArbeitszeitTag &t : e.tage)
            if (t.mitarbeiterEmail.trimmed().toLower() == email)
                tage.append(t);
        QList<UrlaubsAntrag> antraege;
        for (const UrlaubsAntrag &a : e.antraege)
            if (a.mitarbeiterEmail.trimmed().toLower() == email)
                antraege.append(a);
        const QString nummer = m.personalnummer.trimmed().isEmpty()
            ? QString::number(m.slotNr).rightJustified(4, u'0')
            : m.personalnummer.trimmed();
        zeilen += zeilenFuerMitarbeiter(monat::berechnen(jahrMonat, tage, e.jetzt),
                                        abwesenheit(antraege, m.bundesland.trimmed()),
                                        nummer,
                                        m.sollStundenProTag.value_or(8));
    }
    return zeilen;
}

QByteArray csv(const QList<Zeile> &zeilen)
{
    QString t = u"Personal-Nr;Lohnart;Stundenanzahl;Stundensatz;Gesamtbetrag;Notiz\n"_s;
    for (const Zeile &z : zeilen)
        t += z.toCsv() + u'\n';
    return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
}

QString dateiname(int jahr, int monat)
{
    return u"lodas_"_s + QString::number(jahr) + u'-'
        + QString::number(monat).rightJustified(2, u'0') + u".csv"_s;
}

} // namespace lodas
