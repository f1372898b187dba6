#include "provider/datenpflege/DsgvoAuskunft.h"

#include "hilfen/TestHilfen.h"
#include "provider/datenpflege/DsgvoBelege.h"
#include "provider/datenpflege/DsgvoExport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime auskunftStand(QDate(2026, 1, 15), QTime(9, 0, 0, 250));

KundeModel auskunftKunde(const QString &firma, const QStringList &mails)
{
    KundeModel k = KundeModel::neu(u"K-7"_s, firma, QDateTime(QDate(2025, 2, 1), QTime(8, 0)));
    for (const QString &m : mails)
        k.ansprechpartner.append(AnsprechpartnerModel::neu(u"Anna Berg"_s, m, u"030 1"_s));
    return k;
}

DsgvoBeleg auskunftBeleg(const QString &gruppe, const QString &email, const QString &name)
{
    return {gruppe, email, name, {{"nummer", json::utf8(gruppe + u'-' + name + u'-' + email)}}};
}

QStringList auskunftGruppen(const DsgvoAuskunft &a)
{
    QStringList namen;
    for (const auto &[name, zeilen] : a.daten)
        namen.append(name + u':' + QString::number(zeilen.size()));
    return namen;
}

} // namespace

// Documents belong to the customer through his contacts' addresses or exactly his company name,
// whatever the case; a name that only contains his, or an empty one, links nothing.
TEST(DsgvoAuskunft, KundeUndSeineBelege)
{
    const QList<DsgvoBeleg> belege = {
        auskunftBeleg(u"angebote"_s, u"ANNA@licht.de"_s, u"Fremd GmbH"_s),
        auskunftBeleg(u"angebote"_s, u""_s, u"lichtbau"_s),
        auskunftBeleg(u"angebote"_s, u""_s, u"Lichtbau Nord GmbH"_s),
        auskunftBeleg(u"rechnungen"_s, u""_s, u"Lichtbau"_s),
        auskunftBeleg(u"auftraege"_s, u""_s, u""_s),
    };
    struct Fall
    {
        const char *name;
        QString firma;
        QStringList mails;
        QStringList gruppen;
        QString personenbezug;
        int fristen;
    };
    const Fall faelle[] = {
        {"Kontakt und Name",
         u"Lichtbau"_s,
         {u"anna@licht.de"_s},
         {u"kunde_stammdaten:1"_s,
          u"kunde_ansprechpartner:1"_s,
          u"angebote:2"_s,
          u"rechnungen:1"_s},
         u"Kunde Lichtbau (Kundennummer K-7)"_s,
         1},
        {"ohne Kontakte nur der Name",
         u"Lichtbau"_s,
         {},
         {u"kunde_stammdaten:1"_s, u"angebote:1"_s, u"rechnungen:1"_s},
         u"Kunde Lichtbau (Kundennummer K-7)"_s,
         1},
        {"ohne Firma nur die Adresse",
         u""_s,
         {u"anna@licht.de"_s},
         {u"kunde_stammdaten:1"_s, u"kunde_ansprechpartner:1"_s, u"angebote:1"_s},
         u"Kundennummer K-7"_s,
         0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const DsgvoAuskunft a = datenpflege::sammleFuerKunde(
            auskunftKunde(fall.firma, fall.mails), {}, {}, belege, auskunftStand);
        EXPECT_EQ(auskunftGruppen(a), fall.gruppen);
        EXPECT_EQ(a.personenbezug, fall.personenbezug);
        EXPECT_EQ(a.aufbewahrungsfristen.size(), fall.fristen);
        const json::Json &stamm = a.daten.first().second[0];
        EXPECT_EQ(stamm.contains("email"), !fall.mails.isEmpty());
        EXPECT_EQ(stamm.contains("mobil"), !fall.mails.isEmpty());
        EXPECT_FALSE(stamm.contains("archivierungsgrund"));
    }
}

// Projects by customer number only; maintenance contracts by the same rule as documents; the
// JSON keeps its keys in order, times as local ISO text with milliseconds, two-space indent.
TEST(DsgvoAuskunft, ProjekteVertraegeUndJsonForm)
{
    KundeModel k = auskunftKunde(u"Lichtbau"_s, {u"anna@licht.de"_s});
    ProjektModel eigenes = neuesProjekt(u"Halle"_s, Zeitpunkt(auskunftStand));
    eigenes.kundennummer = u"k-7"_s;
    ProjektModel fremdes = neuesProjekt(u"Schule"_s, Zeitpunkt(auskunftStand));
    fremdes.kundennummer = u"K-70"_s;
    WartungsvertragModel vertrag = WartungsvertragModel::neu(
        u"Notlicht"_s, {}, u"anna@licht.de"_s, u"Irgendwer"_s, {}, auskunftStand);
    WartungsvertragModel anderer = WartungsvertragModel::neu(
        u"Notlicht"_s, {}, u"otto@licht.de"_s, u"Lichtbau Süd"_s, {}, auskunftStand);
    const DsgvoAuskunft a =
        datenpflege::sammleFuerKunde(k, {eigenes, fremdes}, {vertrag, anderer}, {}, auskunftStand);
    EXPECT_EQ(auskunftGruppen(a),
              (QStringList {u"kunde_stammdaten:1"_s,
                            u"kunde_ansprechpartner:1"_s,
                            u"projekte:1"_s,
                            u"wartungsvertraege:1"_s}));

    const json::Json j = a.alsJson();
    QStringList schluessel;
    for (const auto &[s, w] : j.items())
        schluessel.append(QString::fromStdString(s));
    EXPECT_EQ(
        schluessel,
        (QStringList {u"stand"_s, u"personenbezug"_s, u"aufbewahrungsfristen"_s, u"daten"_s}));
    EXPECT_EQ(j["stand"], "2026-01-15T09:00:00.250");
    EXPECT_EQ(j["daten"]["projekte"][0]["name"], "Halle");
    EXPECT_EQ(j["daten"]["projekte"][0]["status"], "inBearbeitung");
    EXPECT_TRUE(a.alsJsonText().startsWith("{\n  \"stand\""));
}

// A member's record without the administration's keys; cloud times become local ISO text.
TEST(DsgvoAuskunft, MitarbeiterOhneVerwaltungsfelder)
{
    const CloudMap eintrag = {
        {u"email"_s, u"monteur@licht.de"_s},
        {u"vorname"_s, u"Otto"_s},
        {u"lizenzSchluessel"_s, u"F1"_s},
        {u"docId"_s, u"F1_2"_s},
        {u"slotNr"_s, 2},
        {u"letzteEntfernungen"_s, CloudListe {}},
        {u"rechte"_s, CloudMap {}},
        {u"eingetretenAm"_s, Zeitstempel::aus(QDateTime(QDate(2025, 5, 1), QTime(8, 0)))},
    };
    const DsgvoAuskunft a =
        datenpflege::sammleFuerMitarbeiter(u"monteur@licht.de"_s, eintrag, auskunftStand);
    EXPECT_EQ(a.personenbezug, u"Mitarbeiter monteur@licht.de"_s);
    EXPECT_TRUE(a.aufbewahrungsfristen.isEmpty());
    ASSERT_EQ(auskunftGruppen(a), QStringList {u"mitglieds_eintrag:1"_s});
    const json::Json &zeile = a.daten.first().second[0];
    QStringList schluessel;
    for (const auto &[s, w] : zeile.items())
        schluessel.append(QString::fromStdString(s));
    schluessel.sort();
    EXPECT_EQ(schluessel, (QStringList {u"eingetretenAm"_s, u"email"_s, u"vorname"_s}));
    EXPECT_TRUE(QString::fromStdString(zeile["eingetretenAm"].get<std::string>())
                    .startsWith(u"2025-05-01T08:00:00"_s));
}

// The report of customer "Bau", written as the customer page writes it and read back by Qt's
// own JSON reader: exactly his quotes, orders and invoices — a document naming his record by
// id, or his exact name without a record —, never those of "Bauer GmbH" nor one naming another
// record under his name; the file is the user's alone.
TEST(DsgvoAuskunft, ExportEnthaeltGenauDieBelegeDesKunden)
{
    KundeModel bau = KundeModel::neu(u"K-1"_s, u"Bau"_s, auskunftStand);
    bau.id = u"KBAU"_s;
    const auto angebot = [](const char *id, const QString &name, std::optional<QString> kunde) {
        AngebotModel a;
        a.id = QString::fromLatin1(id);
        a.nummer = u"AN-"_s + a.id;
        a.kundenname = name;
        a.kundeId = std::move(kunde);
        return a;
    };
    AuftragModel auftragFremd;
    auftragFremd.id = u"AU1"_s;
    auftragFremd.kundenname = u"Bau"_s;
    auftragFremd.kundeId = u"KBAUER"_s;
    AuftragModel auftragEigen;
    auftragEigen.id = u"AU2"_s;
    auftragEigen.kundenname = u"Bau AG (alt)"_s;
    auftragEigen.kundeId = u"KBAU"_s;
    RechnungModel rechnungEigen;
    rechnungEigen.id = u"RE1"_s;
    rechnungEigen.kundenname = u"bau"_s;
    RechnungModel rechnungFremd;
    rechnungFremd.id = u"RE2"_s;
    rechnungFremd.kundenname = u"Bauer GmbH"_s;
    const QList<DsgvoBeleg> belege =
        datenpflege::belegeFuerAuskunft({angebot("A1", u"Bau"_s, u"KBAU"_s),
                                         angebot("A2", u"Bauer GmbH"_s, {}),
                                         angebot("A3", u"Bau"_s, {}),
                                         angebot("A4", u"Bauer GmbH"_s, u"KBAUER"_s)},
                                        {auftragFremd, auftragEigen},
                                        {rechnungEigen, rechnungFremd},
                                        auskunftStand);
    const DsgvoAuskunft a = datenpflege::sammleFuerKunde(bau, {}, {}, belege, auskunftStand);

    QTemporaryDir tmp;
    const QString pfad =
        tmp.filePath(datenpflege::kundenAuskunftDateiName(bau.kundennummer, auskunftStand));
    EXPECT_EQ(QFileInfo(pfad).fileName(),
              u"dsgvo_art20_K-1_"_s + auskunftStand.toString(u"yyyy-MM-ddTHH-mm-ss"_s)
                  + u".json"_s);
    datenpflege::schreibePrivat(pfad, a.alsJsonText());
    EXPECT_EQ(QFile::permissions(pfad)
                  & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                      | QFileDevice::WriteUser),
              QFileDevice::Permissions());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QJsonParseError fehler {};
    const QJsonDocument doc = QJsonDocument::fromJson(datei.readAll(), &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError);
    const QJsonObject daten = doc.object().value(u"daten"_s).toObject();
    const auto ids = [&daten](const QString &gruppe) {
        QStringList i;
        for (const QJsonValue &z : daten.value(gruppe).toArray())
            i << z.toObject().value(u"id"_s).toString();
        return i;
    };
    EXPECT_EQ(ids(u"angebote"_s), (QStringList {u"A1"_s, u"A3"_s}));
    EXPECT_EQ(ids(u"auftraege"_s), QStringList {u"AU2"_s});
    EXPECT_EQ(ids(u"rechnungen"_s), QStringList {u"RE1"_s});
    // the company's own figures stay out of the customer's report
    const QJsonObject erstes = daten.value(u"angebote"_s).toArray().first().toObject();
    EXPECT_FALSE(erstes.contains(u"positionen"_s));
    EXPECT_EQ(erstes.value(u"kundenname"_s).toString(), u"Bau"_s);
}

// The customer number names the file; whatever could leave the folder or trouble a file system
// becomes "_", and a customer without number leaves two "_" in a row.
TEST(DsgvoAuskunft, DateiNameNachKundennummer)
{
    const QDateTime stand(QDate(2026, 3, 1), QTime(9, 5, 7, 480));
    const struct
    {
        QString nummer;
        QString name;
    } faelle[] = {
        {u"K 12/3"_s, u"dsgvo_art20_K_12_3_2026-03-01T09-05-07.json"_s},
        {u"Ab_9-x"_s, u"dsgvo_art20_Ab_9-x_2026-03-01T09-05-07.json"_s},
        {u"Müller..\\/"_s, u"dsgvo_art20_M_ller_____2026-03-01T09-05-07.json"_s},
        {QString(), u"dsgvo_art20__2026-03-01T09-05-07.json"_s},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(datenpflege::kundenAuskunftDateiName(f.nummer, stand), f.name)
            << f.nummer.toStdString();
}
