#include "oberflaeche/seiten/datenpflege/BegruendungDialog.h"

#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "hilfen/TestHilfen.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A reason of blanks confirms nothing and the dialog stays; a real one is handed on trimmed,
// once.
TEST(BegruendungDialog, NurMitBegruendung)
{
    QStringList erhalten;
    BegruendungDialog dialog(
        u"Beleg anonymisieren"_s, u"Erklärung"_s, [&](const QString &b) { erhalten << b; });
    dialog.show();
    auto *text = dialog.findChild<QPlainTextEdit *>(u"begruendung"_s);
    auto *ok = dialog.findChild<QPushButton *>(u"begruendungBestaetigen"_s);
    fensterdruck::tippe(text, u"   \n  "_s);
    fenstereingabe::klicke(ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(erhalten.isEmpty());
    fensterdruck::leere(text);
    fensterdruck::tippe(text, u"  DSGVO-Antrag vom 2026-01-10 \n"_s);
    fenstereingabe::klicke(ok);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(erhalten, QStringList {u"DSGVO-Antrag vom 2026-01-10"_s});
}
