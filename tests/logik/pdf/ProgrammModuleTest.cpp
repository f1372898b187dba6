#include "hilfen/GeladeneObjekte.h"
#include "kern/Log.h"
#include "logik/austausch/QtPdfModul.h"
#include "logik/pdf/QpdfModul.h"
#include "plattform/Modullader.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/postgres/PostgresVerbindung.h"

#include <QFile>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProgrammModul
{
    QString datei;
    // the library the module alone may bring
    QString bibliothek;
    std::function<const void *(const QString &)> lade;
};

QList<ProgrammModul> programmmoduleAlle()
{
    return {
        {QString::fromUtf16(pq::modulDatei),
         u"libpq.so"_s,
         [](const QString &p) -> const void * { return pq::ladeModul(p); }},
        {QString::fromUtf16(pdf::qpdf::modulDatei),
         u"libqpdf.so"_s,
         [](const QString &p) -> const void * { return pdf::qpdf::ladeModul(p); }},
        {QString::fromUtf16(qtpdf::modulDatei),
         u"libQt6Pdf.so"_s,
         [](const QString &p) -> const void * { return qtpdf::ladeModul(p); }},
    };
}

} // namespace

TEST(ProgrammModule, LiegenBeimProgrammUndBringenIhreBibliothekErstMit)
{
    const auto module = programmmoduleAlle();
    for (const auto &m : module) {
        SCOPED_TRACE(m.datei.toStdString());
        const QStringList vorher = geladen::objekte();
        const qsizetype bibliothekVorher = geladen::stelle(vorher, m.bibliothek);
        const qsizetype modulVorher = geladen::stelle(vorher, m.datei);
        // An earlier case of this process may have opened the module already; the library
        // ahead of it came with the program's start.
        EXPECT_TRUE(bibliothekVorher < 0 || (modulVorher >= 0 && bibliothekVorher > modulVorher))
            << "the library is loaded at the program's start";

        logbuch::Mitschnitt log;
        const void *tabelle = m.lade(modullader::daneben(m.datei));
        ASSERT_TRUE(tabelle) << qPrintable(log.zeilen().join(u'\n'));
        EXPECT_EQ(m.lade(modullader::daneben(m.datei)), tabelle) << "a second load finds it again";
        const QStringList nachher = geladen::objekte();
        EXPECT_GE(geladen::stelle(nachher, m.datei), 0);
        EXPECT_GT(geladen::stelle(nachher, m.bibliothek), geladen::stelle(nachher, m.datei));
    }
    // Each loader takes its own module only: a table read as another's would be called with
    // the wrong functions. (All are open now, so refusing one unloads nothing.)
    for (qsizetype i = 0; i < module.size(); ++i) {
        const ProgrammModul &fremd = module[(i + 1) % module.size()];
        SCOPED_TRACE((module[i].datei + u" given "_s + fremd.datei).toStdString());
        logbuch::Mitschnitt log;
        EXPECT_FALSE(module[i].lade(modullader::daneben(fremd.datei)));
        EXPECT_TRUE(
            log.enthaelt(u"passt nicht zu diesem Programm: "_s + modullader::daneben(fremd.datei)))
            << qPrintable(log.zeilen().join(u'\n'));
    }
}

TEST(ProgrammModule, OhneServermodulWirdKeineVerbindungVersucht)
{
    // No server listens here: a connection that were tried would fail with libpq's words.
    try {
        PostgresVerbindung verbindung(
            u"host=/nirgends/qv-kein-server"_s, u"unavailable"_s, nullptr);
        FAIL() << "connected without the module";
    } catch (const CloudFehler &fehler) {
        EXPECT_EQ(fehler.code(), u"unavailable"_s);
        ASSERT_TRUE(fehler.meldung());
        EXPECT_TRUE(fehler.meldung()->contains(pq::modulPfad())) << qPrintable(*fehler.meldung());
        EXPECT_TRUE(fehler.meldung()->startsWith(u"Der Firmenserver ist nicht erreichbar"_s));
    }
}
