#pragma once

#include "models/belege/RechnungModel.h"
#include "models/belege/RechnungPosition.h"
#include "models/profil/NutzerprofilModel.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// A contractor's profile and invoices of the kinds an electrical business issues, for the
// e-invoice tests.
namespace beispiel {

inline NutzerprofilModel profil()
{
    NutzerprofilModel p;
    p.name = QStringLiteral("Max Leitner");
    p.firma = QStringLiteral("Leitner Elektrotechnik GmbH");
    p.telefon = QStringLiteral("+49 89 1234567");
    p.email = QStringLiteral("rechnung@leitner-elektro.de");
    p.strasse = QStringLiteral("Lichtweg 4");
    p.plz = QStringLiteral("80331");
    p.ort = QStringLiteral("München");
    p.umsatzsteuerId = QStringLiteral("DE123456789");
    p.steuernummer = QStringLiteral("143/123/45678");
    p.iban = QStringLiteral("DE02 1203 0000 0000 2020 51");
    return p;
}

inline RechnungPosition
zeile(const QString &text, double menge, const QString &einheit, qint64 preis)
{
    return RechnungPosition::neu(text, menge, einheit, preis);
}

// 2 luminaires at 240,00 €, 3.5 hours at 68,00 €: 718,00 € net, 19 % VAT 136,42 €.
inline RechnungModel standard()
{
    RechnungModel r;
    r.id = QStringLiteral("r-1");
    r.nummer = QStringLiteral("RE-2026-0000042");
    r.belegArt = RechnungBelegart::rechnung;
    r.status = RechnungStatus::erstellt;
    r.erstelltAm = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    r.faelligAm = r.erstelltAm.addDays(14);
    r.kundenname = QStringLiteral("Stadtwerke Musterstadt");
    r.kundenAdresse = QStringLiteral("Hauptstraße 1\n12345 Musterstadt");
    r.kundenLeitwegId = QStringLiteral("04011000-12345-34");
    r.einleitungsText = QStringLiteral("Wir berechnen die Arbeiten in der Schaltanlage.");
    r.mehrwertsteuerProzent = 19.0;
    r.positionen << zeile(
        QStringLiteral("LED-Hallenleuchte 150 W"), 2, QStringLiteral("Stk"), 24000)
                 << zeile(QStringLiteral("Montage"), 3.5, QStringLiteral("Std"), 6800);
    return r;
}

} // namespace beispiel
