#include "kern/Datum.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "logik/kunden/KundenCsv.h"
#include "models/kunden/AnsprechpartnerModel.h"
#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenEnums.h"
#include "plattform/SystemUhr.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenSuche.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int anzahlKunden = 50'000;

KundeModel beispielKunde(int i, const QDateTime &zeit)
{
    KundeModel k = KundeModel::neu(u"K-%1"_s.arg(i), u"Firma %1 Licht GmbH"_s.arg(i), zeit);
    k.strasse = u"Hauptstraße %1"_s.arg(i % 200);
    k.plz = u"%1"_s.arg(10000 + i % 80000);
    k.ort = i % 3 ? u"Berlin"_s : u"München"_s;
    k.eigentuemerId = u"U1"_s;
    k.tags = {u"LED"_s, u"Büro"_s};
    k.branche = KundenBranche::elektriker;
    k.ansprechpartner = {AnsprechpartnerModel::neu(
        u"Anna Berg %1"_s.arg(i), u"anna%1@licht.de"_s.arg(i), u"030 %1"_s.arg(i))};
    return k;
}

BereichsArt<KundeModel> kundenBenchArt()
{
    BereichsArt<KundeModel> a;
    a.tabelle = kundendb::kundenTabelle();
    a.schema = kundendb::schema();
    a.id = &KundeModel::id;
    a.geaendertAm = &KundeModel::geaendertAm;
    a.eigentuemerId = &KundeModel::eigentuemerId;
    a.lizenzSchluessel = &KundeModel::lizenzSchluessel;
    a.vollzugriffUids = &KundeModel::vollzugriffUids;
    a.eindeutig = &KundeModel::kundennummer;
    a.vor = [](const KundeModel &x, const KundeModel &y) { return x.firma < y.firma; };
    return a;
}

// One file of 50,000 customers, written once per process.
struct KundenDatei
{
    QTemporaryDir tmp;
    QString pfad = tmp.filePath(u"crm.db"_s);
    QList<KundeModel> kunden;

    KundenDatei()
    {
        const QDateTime zeit(QDate(2025, 3, 7), QTime(9, 0));
        auto db = Datenbank::oeffne(pfad, kundendb::schema());
        const BereichsCodec<KundeModel> codec(kundendb::kundenTabelle().spaltenNamen());
        QList<QVariantList> zeilen;
        for (int i = 0; i < anzahlKunden; ++i) {
            kunden << beispielKunde(i, zeit);
            zeilen << codec.zeile(kunden.last());
        }
        db->stapel(bereich::upsertSql(kundendb::kundenTabelle()), zeilen);
    }
};

KundenDatei &datei()
{
    static KundenDatei d;
    return d;
}

// Load and decode as the store's worker does it, on a connection of its own.
void BM_KundenLadenUndLesen(benchmark::State &state)
{
    const auto art = kundenBenchArt();
    // The file is written once, before the first timed run.
    const QString pfad = datei().pfad;
    for (auto _ : state) {
        const auto ladung = BereichsStore<KundeModel>::lade(art, pfad, {u"U1"_s, {}, {}});
        benchmark::DoNotOptimize(ladung.liste.size());
    }
}
BENCHMARK(BM_KundenLadenUndLesen)->Unit(benchmark::kMillisecond);

// One keystroke on the list: filter and sort the index list over kept search texts.
void BM_KundenSucheTastendruck(benchmark::State &state)
{
    const auto &kunden = datei().kunden;
    QList<QString> texte;
    for (const auto &k : kunden)
        texte << kunden::suchText(k);
    const QDateTime jetzt(QDate(2025, 3, 7), QTime(12, 0));
    for (auto _ : state) {
        const auto treffer = kunden::auswahl(
            kunden, texte, u"anna berg 12"_s, false, KundenSortierung::nameAufsteigend, jetzt);
        benchmark::DoNotOptimize(treffer.size());
    }
}
BENCHMARK(BM_KundenSucheTastendruck)->Unit(benchmark::kMillisecond);

// The merge decision of a sync of 50,000 customers, half of them newer in the cloud, and an
// unchanged one, which must decide to write nothing.
void BM_KundenAbgleich(benchmark::State &state)
{
    const bool unveraendert = state.range(0) != 0;
    const auto art = kundenBenchArt();
    const auto &kunden = datei().kunden;
    QHash<QString, QString> zeiten;
    QHash<QString, Fassung<KundeModel>> remote;
    for (qsizetype i = 0; i < kunden.size(); ++i) {
        zeiten.insert(kunden[i].id, datum::isoText(kunden[i].geaendertAm));
        KundeModel r = kunden[i];
        if (!unveraendert && i % 2)
            r.geaendertAm = r.geaendertAm.addSecs(60);
        remote.insert(r.id, {r, false});
    }
    const QDateTime jetzt(QDate(2025, 3, 7), QTime(12, 0));
    for (auto _ : state) {
        const auto abgleich =
            bereich::gleicheAb(art, kunden, zeiten, remote, {}, {u"U1"_s, {}, {}}, jetzt);
        if (unveraendert && (!abgleich.lokalSchreiben.isEmpty() || !abgleich.hochladen.isEmpty()))
            state.SkipWithError("ein unveränderter Abgleich schreibt");
        benchmark::DoNotOptimize(abgleich.lokalSchreiben.size());
    }
}
BENCHMARK(BM_KundenAbgleich)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Pull and merge including the cloud reader and the local writes of 50,000 newer copies.
void BM_KundenPullUndSpeichern(benchmark::State &state)
{
    const auto &kunden = datei().kunden;
    const BereichsCodec<KundeModel> codec(kundendb::kundenTabelle().spaltenNamen());
    QList<json::Json> wolke;
    for (const auto &k : kunden) {
        KundeModel r = k;
        r.geaendertAm = r.geaendertAm.addSecs(60);
        wolke << json::schreibe(r);
    }
    for (auto _ : state) {
        QTemporaryDir tmp;
        auto db = Datenbank::oeffne(tmp.filePath(u"crm.db"_s), kundendb::schema());
        QList<QVariantList> zeilen;
        zeilen.reserve(wolke.size());
        for (const auto &j : wolke)
            zeilen << codec.zeile(codec.ausJson(j));
        db->stapel(bereich::upsertSql(kundendb::kundenTabelle()), zeilen);
    }
}
BENCHMARK(BM_KundenPullUndSpeichern)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_KundenCsvExport(benchmark::State &state)
{
    const auto &kunden = datei().kunden;
    for (auto _ : state) {
        const QByteArray text = kundencsv::text(kunden);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_KundenCsvExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    lokaleZeitzoneFesthalten();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
