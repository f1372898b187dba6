// The tape reader (json::leseText) against the tree reader (json::lese over json::lies): on a
// fixed corpus of valid records of every area and of texts mutated from them with a fixed seed,
// both must give the same record, or the same error text with its path, or the same warnings.
#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"
#include "models/belege/RechnungPosition.h"
#include "models/belege/WartungsvertragModel.h"
#include "models/firma/FirmaMitglied.h"
#include "models/firma/Rolle.h"
#include "models/kunden/KundeModel.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandModel.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QByteArray korpusDatei(const QString &name)
{
    QFile f(testDatei(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Testdatei fehlt: " + name.toStdString());
    return f.readAll();
}

// What one read gave: the record and it as written back, or the error text; and the warnings.
template <typename T> struct Ausgang
{
    std::optional<T> wert;
    QByteArray geschrieben;
    bool ohneFrischeWerte = true;
    QString fehler;
    QStringList warnungen;
};

template <typename T>
Ausgang<T> auswerten(const std::function<T(Warnungen *)> &lies, bool nachsichtig)
{
    Ausgang<T> a;
    Warnungen warnungen;
    try {
        const T &wert = a.wert.emplace(lies(nachsichtig ? &warnungen : nullptr));
        a.geschrieben = json::schreibe(json::schreibe(wert));
        // Some records give a missing id a fresh one; those are compared by their place.
        static const QRegularExpression frischeId(
            u"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"_s);
        const QString text = QString::fromUtf8(a.geschrieben);
        QString ohneIds = text;
        ohneIds.replace(frischeId, u"<id>"_s);
        // and some a missing time the time of reading; the pattern is built once a day
        static QString heute;
        static QRegularExpression jetzt;
        if (const QString datum = QDate::currentDate().toString(Qt::ISODate); datum != heute) {
            heute = datum;
            jetzt = QRegularExpression(datum + u"T[0-9:.]+"_s);
        }
        ohneIds.replace(jetzt, u"<jetzt>"_s);
        a.geschrieben = ohneIds.toUtf8();
        a.ohneFrischeWerte = ohneIds == text;
    } catch (const std::exception &e) {
        a.wert.reset();
        a.fehler = fehlerText(e);
    }
    for (const Warnung &w : warnungen)
        a.warnungen << w.ort + u": "_s + w.text;
    return a;
}

template <typename T> void vergleiche(const QByteArray &text, bool nachsichtig)
{
    const auto kontext = [](Warnungen *w) {
        return w ? json::LeseKontext(u"$"_s, w) : json::LeseKontext();
    };
    const Ausgang<T> baum = auswerten<T>(
        [&](Warnungen *w) { return json::lese<T>(json::lies(text), kontext(w)); }, nachsichtig);
    const Ausgang<T> band = auswerten<T>(
        [&](Warnungen *w) { return json::leseText<T>(text, kontext(w)); }, nachsichtig);
    EXPECT_EQ(band.fehler, baum.fehler);
    EXPECT_EQ(band.geschrieben, baum.geschrieben);
    EXPECT_EQ(band.warnungen, baum.warnungen);
    // Fields that are read but never written are compared on the records themselves (a strict
    // read's context is the default one, so these are the records a plain read gives).
    if (!nachsichtig && baum.wert && band.wert && baum.ohneFrischeWerte) {
        // A record holding NaN is unequal to a second read of itself; its text was compared.
        if (*baum.wert == json::lese<T>(json::lies(text))) {
            EXPECT_TRUE(*baum.wert == *band.wert);
        }
    }
}

// Every value of a tree in document order, for replacing one of them.
void sammle(json::Json &wert, std::vector<json::Json *> &alle)
{
    alle.push_back(&wert);
    if (wert.is_array() || wert.is_object())
        for (json::Json &kind : wert)
            sammle(kind, alle);
}

// Mutations that keep the text JSON, so the records' own rules are reached: a value replaced by
// one of another kind or an edge of its kind, a key repeated, a key dropped.
std::vector<QByteArray> baumMutationen(const QByteArray &text, int anzahl, unsigned saat)
{
    static const char *ersatz[] = {"null",
                                   "true",
                                   "\"x\"",
                                   "\"\"",
                                   "0",
                                   "-0",
                                   "3",
                                   "3.0",
                                   "-1",
                                   "2.5",
                                   "1e308",
                                   "-1e308",
                                   "9223372036854775807",
                                   "18446744073709551615",
                                   "-9223372036854775808",
                                   "[]",
                                   "{}",
                                   "[1,2]",
                                   "[[1,null,\"a\"]]",
                                   "{\"0\":[[1]]}",
                                   "{\"x\":1,\"y\":2}",
                                   "{\"dx\":1}",
                                   "\"Büro\"",
                                   "\"fenster\"",
                                   "\"2026-01-01T08:00:00.000\"",
                                   "4294967296",
                                   "1.5e-320"};
    std::mt19937 zufall(saat);
    // One tree is changed in place and put back after each text: the value taken out keeps its
    // own members where they are, so the list of every value stays valid.
    json::Json j = json::lies(text);
    std::vector<json::Json *> alle;
    sammle(j, alle);
    std::vector<QByteArray> ergebnis;
    for (int n = 0; n < anzahl; ++n) {
        json::Json &ziel = *alle[zufall() % alle.size()];
        const unsigned art = zufall() % 4;
        if (art < 2 || !ziel.is_object() || ziel.empty()) {
            json::Json alt = std::move(ziel);
            ziel = json::Json::parse(ersatz[zufall() % std::size(ersatz)]);
            ergebnis.push_back(json::schreibe(j));
            ziel = std::move(alt);
        } else if (art == 2) {
            json::Json alt = std::move(ziel);
            ziel = alt;
            auto it = ziel.begin();
            std::advance(it, zufall() % ziel.size());
            ziel.erase(it.key());
            ergebnis.push_back(json::schreibe(j));
            ziel = std::move(alt);
        } else {
            // A repeated key: the tree keeps the last value at the first place.
            auto it = ziel.begin();
            std::advance(it, zufall() % ziel.size());
            const std::string schluessel = it.key();
            QByteArray t = json::schreibe(j);
            const QByteArray muster = QByteArray("\"") + schluessel.c_str() + "\":";
            const qsizetype stelle = t.indexOf(muster);
            if (stelle > 0)
                t.insert(stelle, muster + ersatz[zufall() % std::size(ersatz)] + QByteArray(","));
            ergebnis.push_back(t);
        }
    }
    return ergebnis;
}

// Mutations of the bytes: most give no JSON, some give other JSON.
std::vector<QByteArray> textMutationen(const QByteArray &text, int anzahl, unsigned saat)
{
    static const char zeichen[] = {'"', ',', ':', '[', ']',  '{',  '}', '0', '-',    '.',
                                   'e', 'n', 't', ' ', '\0', '\\', 'x', '1', '\xef', '\xc3'};
    std::mt19937 zufall(saat);
    std::vector<QByteArray> ergebnis;
    for (int n = 0; n < anzahl; ++n) {
        QByteArray t = text;
        const qsizetype stelle = zufall() % t.size();
        switch (zufall() % 4) {
        case 0:
            t[stelle] = zeichen[zufall() % sizeof(zeichen)];
            break;
        case 1:
            t.truncate(stelle);
            break;
        case 2:
            t.insert(stelle, zeichen[zufall() % sizeof(zeichen)]);
            break;
        default:
            t.remove(stelle, 1 + zufall() % 8);
        }
        ergebnis.push_back(t);
    }
    return ergebnis;
}

// A longer run by hand: QV_LESER_FUZZ=50 reads fifty times as many mutations, each run with
// other seeds when QV_LESER_SAAT is set.
int fuzzFaktor()
{
    return std::max(1, qEnvironmentVariableIntValue("QV_LESER_FUZZ"));
}

template <typename T> void vergleicheKorpus(const QByteArray &saat, unsigned nummer, int anzahl)
{
    anzahl *= fuzzFaktor();
    nummer += 1000u * unsigned(qEnvironmentVariableIntValue("QV_LESER_SAAT"));
    for (bool nachsichtig : {false, true}) {
        SCOPED_TRACE(nachsichtig ? "nachsichtig" : "streng");
        vergleiche<T>(saat, nachsichtig);
        int i = 0;
        for (const QByteArray &t : baumMutationen(saat, anzahl, nummer)) {
            SCOPED_TRACE("Baum-Mutation " + std::to_string(i++) + ": " + t.left(400).toStdString());
            vergleiche<T>(t, nachsichtig);
        }
        i = 0;
        for (const QByteArray &t : textMutationen(saat, anzahl / 4, nummer)) {
            SCOPED_TRACE("Text-Mutation " + std::to_string(i++));
            vergleiche<T>(t, nachsichtig);
        }
    }
}

} // namespace

TEST(TextLeserVergleich, ProjekteAusDemKorpus)
{
    const struct
    {
        const char *datei;
        unsigned saat;
    } faelle[] = {{"leser/projekt_reich.json", 1},
                  {"projekt/projekt_voll.json", 2},
                  {"projekt/alt_ebenen_projekt.json", 3}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.datei);
        vergleicheKorpus<ProjektModel>(korpusDatei(QString::fromUtf8(fall.datei)), fall.saat, 400);
    }
}

TEST(TextLeserVergleich, AlteEtagen)
{
    vergleicheKorpus<EtageModel>(korpusDatei(u"projekt/alt_raum_etage.json"_s), 4, 200);
    vergleicheKorpus<EtageModel>(korpusDatei(u"projekt/alt_schema1_etage.json"_s), 5, 200);
}

TEST(TextLeserVergleich, DatensaetzeJederArt)
{
    unsigned saat = 10;
    const auto jede = [&saat]<typename T>(const T &muster) {
        SCOPED_TRACE(typeid(T).name());
        vergleicheKorpus<T>(json::schreibe(json::schreibe(muster)), ++saat, 120);
    };
    jede(KundeModel {});
    jede(WartungsvertragModel {});
    jede(RechnungPosition {});
    jede(FirmaMitglied {});
    jede(Rolle {});
    jede(NutzerprofilModel {});
    jede(LeuchteModel {});
    jede(WandModel {});
    jede(LeuchtenInstanz {});
}

// Texts the tape parser refuses or reads differently end with the tree reader's answer.
TEST(TextLeserVergleich, GrenzfaelleDesTextes)
{
    const QByteArray faelle[] = {
        "",
        " ",
        "\xef\xbb\xbf{\"id\":\"a\"}",
        QByteArray("{\"id\":\"a\"}\0xyz", 14),
        "{\"id\":\"a\",\"id\":\"b\"}",
        "{\"id\":\"\\ud800\"}",
        "{\"id\":\"\\ud83d\\ude00\"}",
        "{\"id\":\"a\",\"serverVersion\":18446744073709551616}",
        "{\"id\":\"a\",\"serverVersion\":-0}",
        "{\"id\":\"a\",\"wartungsfaktor\":1e999}",
        "{\"id\":\"a\",\"wartungsfaktor\":1e-999}",
        "[]",
        "null",
        "\"text\"",
        QByteArray(300, '[') + QByteArray(300, ']'),
        QByteArray(256, '[') + QByteArray(256, ']'),
        QByteArray(257, '[') + QByteArray(257, ']'),
        "{\"id\":\"a\",\"zukunft\":" + QByteArray(255, '[') + QByteArray(255, ']') + "}",
        "{\"id\":\"a\",\"zukunft\":" + QByteArray(256, '[') + QByteArray(256, ']') + "}",
        "{\"id\":\"a\"} x",
        "{\"id\":\"\x01\"}",
    };
    for (const QByteArray &t : faelle) {
        SCOPED_TRACE(t.left(80).toStdString());
        vergleiche<ProjektModel>(t, false);
        vergleiche<ProjektModel>(t, true);
    }
}
