#include "kern/SuchText.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SuchText, FindetUmschriebenUndOhneAkzente)
{
    struct Fall
    {
        QString text;
        QString suche;
        bool treffer;
    };
    const Fall faelle[] = {
        {u"Bäckerei Weißbrot"_s, u"weissbrot"_s, true},
        {u"Bäckerei Weißbrot"_s, u"WEISSBROT"_s, true},
        {u"Bäckerei Weißbrot"_s, u"weißbrot"_s, true},
        {u"BÄCKEREI WEISSBROT"_s, u"weißbrot"_s, true},
        {u"Müller Elektro"_s, u"mueller"_s, true},
        {u"Müller Elektro"_s, u"muller"_s, true},
        {u"Müller Elektro"_s, u"MÜLL"_s, true},
        {u"Mueller Elektro"_s, u"müller"_s, true},
        // "u" plus combining diaeresis, as some keyboards and pasted texts give it
        {u"Mu\u0308ller"_s, u"müller"_s, true},
        {u"Café Rosé"_s, u"cafe rose"_s, true},
        {u"Ökobau"_s, u"oekobau"_s, true},
        {u"Straßenbau"_s, u"strasen"_s, false},
        {u"Huber"_s, u"müller"_s, false},
        // no match reaches across the two forms kept side by side
        {u"ab"_s, u"bab"_s, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE((f.text + u" / "_s + f.suche).toStdString());
        EXPECT_EQ(suchtext::Begriff::aus(f.suche).in(suchtext::vergleichsform(f.text)), f.treffer);
    }
}
