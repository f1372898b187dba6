#include "logik/belege/DatevExport.h"

#include "kern/Geld.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/profil/NutzerprofilModel.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace datev {

namespace {

QString betrag(qint64 cent)
{
    return geld::formatiereOhneZeichen(cent).remove(u'.');
}

QString belegdatum(const QDateTime &zeit)
{
    return zeit.date().toString(u"ddMM"_s);
}

QString kuerze(const QString &text)
{
    return text.left(60);
}

QString zeile(bool haben,
              qint64 cent,
              qint64 soll,
              qint64 habenKonto,
              const QString &schluessel,
              const QDateTime &datum,
              const QString &feld1,
              const QString &feld2,
              const QString &text)
{
    return QStringList {haben ? u"H"_s : u"S"_s,
                        betrag(cent),
                        u"EUR"_s,
                        QString::number(soll),
                        QString::number(habenKonto),
                        schluessel,
                        belegdatum(datum),
                        csvFeld(feld1),
                        csvFeld(feld2),
                        QString(),
                        csvFeld(kuerze(text))}
               .join(u';')
        + u'\n';
}

QString artText(RechnungBelegart art)
{
    switch (art) {
    case RechnungBelegart::rechnung:
        return u"Rechnung"_s;
    case RechnungBelegart::storno:
        return u"Storno"_s;
    case RechnungBelegart::gutschrift:
        return u"Gutschrift"_s;
    case RechnungBelegart::anzahlung:
        return u"Anzahlungsrechnung"_s;
    case RechnungBelegart::schlussrechnung:
        return u"Schlussrechnung"_s;
    }
    return {};
}

QString steuerschluessel(double satz)
{
    return satz >= 18.5 ? u"9"_s : satz >= 6.5 ? u"8"_s : QString();
}

} // namespace

Konten kontenAus(const NutzerprofilModel *p)
{
    if (!p)
        return {};
    return {p->datevForderungenKonto,
            p->datevErloesKonto19,
            p->datevErloesKontoSteuerfrei,
            p->datevErloesKontoReverseCharge,
            p->datevMahngebuehrKonto};
}

QString csvFeld(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString dateiname(const QDate &von, const QDate &bis)
{
    return u"datev_"_s + von.toString(u"yyyyMMdd"_s) + u'_' + bis.toString(u"yyyyMMdd"_s)
        + u".csv"_s;
}

QByteArray ausgangsJournal(const QList<RechnungModel> &rechnungen,
                           const QDate &von,
                           const QDate &bis,
                           const Konten &konten)
{
    const QDateTime anfang(von, QTime(0, 0));
    const QDateTime ende = QDateTime(bis, QTime(0, 0)).addSecs(86400);
    QList<RechnungModel> auswahl;
    for (const RechnungModel &r : rechnungen)
        if (r.status != RechnungStatus::entwurf && !r.nummer.isEmpty() && r.erstelltAm >= anfang
            && r.erstelltAm < ende)
            auswahl << r;
    std::stable_sort(auswahl.begin(), auswahl.end(), [](const auto &a, const auto &b) {
        return a.erstelltAm < b.erstelltAm;
    });

    QString text = u"Umsatz (S/H);Umsatz Betrag;WKZ;Sollkonto;Habenkonto;BU-Schluessel;Belegdatum;"
                   u"Belegfeld 1;Belegfeld 2;Skonto;Buchungstext\n"_s;
    for (const RechnungModel &r : auswahl) {
        const qint64 soll =
            r.kundenDebitorenkonto >= 1 ? r.kundenDebitorenkonto : konten.forderungen;
        // a cancellation and a credit note carry reversed signs; the side says the direction
        const bool haben =
            r.belegArt == RechnungBelegart::storno || r.belegArt == RechnungBelegart::gutschrift;
        const QString buchungstext = artText(r.belegArt) + u' ' + r.kundenname;
        if (r.kleinunternehmer || r.reverseCharge) {
            text += zeile(haben,
                          qAbs(rechnungsbetrag::netto(r)),
                          soll,
                          r.kleinunternehmer ? konten.steuerfrei : konten.reverseCharge,
                          {},
                          r.erstelltAm,
                          r.nummer,
                          r.referenzAuftragsnummer,
                          buchungstext);
        } else {
            for (const auto &[satz, netto] : rechnungsbetrag::mwstAufteilung(r))
                text += zeile(haben,
                              qAbs(netto + geld::anteil(netto, satz)),
                              soll,
                              konten.erloes19,
                              steuerschluessel(satz),
                              r.erstelltAm,
                              r.nummer,
                              r.referenzAuftragsnummer,
                              buchungstext);
        }
        for (const MahnungModel &m : r.mahnungen) {
            if (m.gebuehrInCent <= 0)
                continue;
            const QString stufe = m.stufe <= 1 ? u"Zahlungserinnerung"_s
                                               : QString::number(m.stufe - 1) + u". Mahnung"_s;
            text += zeile(false,
                          m.gebuehrInCent,
                          soll,
                          konten.mahngebuehr,
                          {},
                          m.datum,
                          m.nummer,
                          r.nummer,
                          stufe + u" zu "_s + r.nummer);
        }
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace datev
