/*
 * Checks the tables that give a status its tone and symbol. A template walks a list of states and
 * asks the table of that enum whether it has a row for each, and a second test builds a short
 * table by hand to pin down the fallback.
 */
#include "oberflaeche/seiten/belege/StatusAussehen.h"

#include "models/belege/EingangsRechnungModel.h"
#include "models/belege/LieferantAngebotModel.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotSeiten.h"
#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A state left out of its kind's table would silently look as the table's last state.
template <typename E> void jederStatusHatSeineZeile(const QList<E> &alle)
{
    // EXPECT lets the loop go on, so one run names each state that lacks its row.
    for (E s : alle)
        EXPECT_TRUE(statusAussehen<E>().enthaelt(s)) << bezeichnung(s).toStdString();
}

} // namespace

TEST(StatusAussehen, JederStatusJederArtHatSeineZeile)
{
    jederStatusHatSeineZeile(alleWerte<ReklamationStatus>());
    jederStatusHatSeineZeile(alleWerte<RetoureStatus>());
    jederStatusHatSeineZeile(lieferantangebot::alleStatus());
    jederStatusHatSeineZeile(eingangsrechnung::alleStatus());
}

// A value outside the table takes the last row.
TEST(StatusAussehen, FehlenderStatusWieLetzteZeile)
{
    enum class Probe { a, b, c };
    // Probe::c is left out on purpose; row b comes last, so its tone warnung is the answer for c.
    const StatusAussehen<Probe> t {{Probe::a, Ton::erfolg, u"eins"_s},
                                   {Probe::b, Ton::warnung, u"zwei"_s}};
    EXPECT_FALSE(t.enthaelt(Probe::c));
    EXPECT_EQ(t.ton(Probe::c), Ton::warnung);
    EXPECT_EQ(t.symbol(Probe::a), u"eins"_s);
}
