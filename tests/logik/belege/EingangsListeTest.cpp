#include "logik/belege/EingangsListe.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The search finds the own number, the supplier's number and the supplier's name in any letter
// case and with blanks around; "nur offen" drops paid, paid-with-discount and cancelled
// invoices and keeps drafts and dunning levels; the newest invoice date comes first.
TEST(EingangsListe, SucheUndNurOffen)
{
    using S = EingangsRechnungStatus;
    const auto rechnung = [](const QString &nummer, const QString &name, S status, int tag) {
        EingangsRechnungModel r =
            EingangsRechnungModel::entwurf(u"L"_s, QDateTime(QDate(2026, 3, tag), QTime(9, 0)));
        r.nummer = nummer;
        r.lieferantenname = name;
        r.lieferantenRechnungsnummer = u"RE-"_s + QString::number(tag);
        r.status = status;
        return r;
    };
    const QList<EingangsRechnungModel> alle {
        rechnung(u"ER-2026-0000001"_s, u"Elektro Nord"_s, S::bezahlt, 1),
        rechnung(u"ER-2026-0000002"_s, u"Sonepar"_s, S::entwurf, 5),
        rechnung(u"ER-2026-0000003"_s, u"Nordlicht"_s, S::mahnstufe2, 3),
        rechnung(u"ER-2026-0000004"_s, u"Elektro Nord"_s, S::storniert, 4),
        rechnung(u"ER-2026-0000005"_s, u"Rexel"_s, S::mitSkonto, 2),
    };
    struct Fall
    {
        const char *name;
        QString suche;
        bool nurOffen;
        QList<qsizetype> erwartet;
    };
    const Fall faelle[] = {
        {"alle, neueste zuerst", {}, false, {1, 3, 2, 4, 0}},
        {"Name in anderer Schreibung", u"  NORD "_s, false, {3, 2, 0}},
        {"eigene Nummer", u"er-2026-0000005"_s, false, {4}},
        {"Nummer des Lieferanten", u"re-3"_s, false, {2}},
        {"nur offen", {}, true, {1, 2}},
        {"nur offen und Suche", u"nord"_s, true, {2}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(eingangsliste::filtere(alle, f.suche, f.nurOffen), f.erwartet);
    }
    EXPECT_EQ(eingangsliste::quartalsBeginn(QDate(2026, 5, 15)), QDate(2026, 4, 1));
    EXPECT_EQ(eingangsliste::quartalsBeginn(QDate(2026, 1, 3)), QDate(2026, 1, 1));
    EXPECT_EQ(eingangsliste::quartalsBeginn(QDate(2026, 12, 31)), QDate(2026, 10, 1));
}
