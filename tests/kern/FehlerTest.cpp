#include "kern/Fehler.h"

#include "kern/Stapel.h"

#include <QException>
#include <QStringList>

#include <exception>
#include <gtest/gtest.h>

namespace fehlertest {

struct Stapel
{
    QString vomFehler;
    QString vonHier;
};

// Raises an error and takes the stack beside it, one line apart, so both share every frame but
// the innermost return address.
[[gnu::noinline]] Stapel beideStapel()
{
    const Fehler f(QStringLiteral("kaputt"));
    const QString hier = aktuellerStapel();
    // named after the frames it was raised in are gone
    return {f.stapel(), hier};
}

} // namespace fehlertest

// The stack an error keeps starts where it was raised, not in its own constructor, and reads the
// same whenever it is asked for, also after a copy.
TEST(Fehler, StapelBeginntBeimAusloeser)
{
    const fehlertest::Stapel s = fehlertest::beideStapel();
    const QStringList fehler = s.vomFehler.split(u'\n');
    const QStringList hier = s.vonHier.split(u'\n');
    ASSERT_GE(hier.size(), 3);
    ASSERT_EQ(fehler.size(), hier.size());
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("#0 ")));
    EXPECT_NE(fehler[0], hier[0]);
    EXPECT_EQ(fehler.mid(1), hier.mid(1));

    try {
        throw Fehler(QStringLiteral("x"));
    } catch (const Fehler &f) {
        const Fehler kopie = f;
        EXPECT_EQ(kopie.stapel(), f.stapel());
        EXPECT_EQ(f.stapel(), f.stapel());
        EXPECT_EQ(fehlerText(f), QStringLiteral("x"));
    }
}

// A message thrown in a worker of QtConcurrent comes back wrapped, since Fehler is no
// QException; the user still reads the message, never "std::exception".
TEST(Fehler, TextAusVerpacktemFehler)
{
    const QString text = QStringLiteral("Keine Berechtigung");
    const QUnhandledException verpackt(std::make_exception_ptr(Fehler(text)));
    EXPECT_EQ(fehlerText(verpackt), text);
    EXPECT_EQ(fehlerText(std::make_exception_ptr(verpackt)), text);
}
