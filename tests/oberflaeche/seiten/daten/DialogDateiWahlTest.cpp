#include "oberflaeche/seiten/daten/DialogDateiWahl.h"

#include "hilfen/TestHilfen.h"
#include "oberflaeche/QtUebersetzung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The first dialog opens in the documents folder, every later one where the user last chose a
// file or folder, as long as that folder is still there.
TEST(DialogDateiWahl, StartetImDokumentenordnerDannImZuletztGewaehlten)
{
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(DialogDateiWahl::startOrdner(), dokumente);
    EXPECT_EQ(DialogDateiWahl::vorschlagsPfad(u"kunden.json"_s),
              QDir(dokumente).filePath(u"kunden.json"_s));

    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(u"projekte/leuchten"_s);
    DialogDateiWahl::merke(tmp.filePath(u"projekte/leuchten/panel.ldt"_s), false);
    EXPECT_EQ(DialogDateiWahl::startOrdner(), tmp.filePath(u"projekte/leuchten"_s));
    EXPECT_EQ(DialogDateiWahl::vorschlagsPfad(u"backup.qvz"_s),
              tmp.filePath(u"projekte/leuchten/backup.qvz"_s));
    // a path the caller already placed stays where it is
    EXPECT_EQ(DialogDateiWahl::vorschlagsPfad(u"/srv/daten/a.qvz"_s), u"/srv/daten/a.qvz"_s);

    DialogDateiWahl::merke(tmp.filePath(u"projekte"_s), true);
    EXPECT_EQ(DialogDateiWahl::startOrdner(), tmp.filePath(u"projekte"_s));

    QDir(tmp.filePath(u"projekte"_s)).removeRecursively();
    EXPECT_EQ(DialogDateiWahl::startOrdner(), dokumente);
}

// Qt's own texts in German: the file dialog's labels and the standard buttons.
TEST(DialogDateiWahl, QtsEigeneTexteAufDeutsch)
{
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(ordner + u"/qtbase_de.qm"_s) && qEnvironmentVariable("CI") != u"true"_s)
        GTEST_SKIP() << "qt6-translations-l10n ist nicht installiert";
    ASSERT_TRUE(ladeQtUebersetzung(*qApp));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Suchen in:"_s);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "All Files (*)"), u"Alle Dateien (*)"_s);
    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), u"Abbrechen"_s);
}
