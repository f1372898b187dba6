#include "hilfen/TestHilfen.h"
#include "plattform/cloud/heim/Rollenvorlagen.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using heim::Aufrufer;

// A query reads only the fields the read rule names for its collection and decides each
// document on them alone; these cases hold the rule to that.
namespace zugriffsregelnlesefelder {

class LfQuelle final : public heim::RegelQuelle
{
public:
    QHash<QString, CloudMap> docs;

    std::optional<CloudMap> dokument(const QString &pfad) const override
    {
        const auto it = docs.constFind(pfad);
        return it == docs.cend() ? std::nullopt : std::optional(it.value());
    }
    QList<CloudMap>
    dokumenteMit(const QString &sammlung, const QString &feld, const QString &wert) const override
    {
        QList<CloudMap> r;
        for (auto it = docs.cbegin(); it != docs.cend(); ++it)
            if (it.key().section(u'/', 0, 0) == sammlung && it.key().count(u'/') == 1
                && it.value().value(feld).textOder() == wert)
                r.append(it.value());
        return r;
    }
    std::optional<Zeitstempel> kontoAngelegtAm(const QString &) const override
    {
        return Zeitstempel {0};
    }
};

CloudMap lfMitglied(const QString &schluessel, const QString &email, const QString &rolle)
{
    CloudMap m = {{u"lizenzSchluessel"_s, schluessel},
                  {u"email"_s, email},
                  {u"status"_s, u"aktiv"_s},
                  {u"rolle"_s, rolle}};
    if (const auto rechte = heim::rechteVorlage(rolle))
        m.insert(u"rechte"_s, *rechte);
    return m;
}

// Company K (id F) of uA with a fitter, a salesman and a removed member; company K2 (id F2) of
// uB.
LfQuelle lfWelt()
{
    LfQuelle q;
    q.docs.insert(u"firmenLizenzen/K"_s,
                  {{u"adminEmail"_s, u"a@x.de"_s}, {u"eigentuemerUid"_s, u"uA"_s}});
    q.docs.insert(u"firmen/F"_s, {{u"lizenzSchluessel"_s, u"K"_s}});
    q.docs.insert(u"firmenLizenzen/K2"_s,
                  {{u"adminEmail"_s, u"b@x.de"_s}, {u"eigentuemerUid"_s, u"uB"_s}});
    q.docs.insert(u"firmen/F2"_s, {{u"lizenzSchluessel"_s, u"K2"_s}});
    q.docs.insert(u"mitgliedsEintraege/K_1"_s, lfMitglied(u"K"_s, u"m@x.de"_s, u"monteur"_s));
    q.docs.insert(u"mitgliedsEintraege/K_2"_s, lfMitglied(u"K"_s, u"s@x.de"_s, u"verkaeufer"_s));
    CloudMap entfernt = lfMitglied(u"K"_s, u"e@x.de"_s, u"verkaeufer"_s);
    entfernt.insert(u"status"_s, u"entfernt"_s);
    q.docs.insert(u"mitgliedsEintraege/K_3"_s, entfernt);
    return q;
}

TEST(ZugriffsregelnLeseFelder, NurBereicheUndIhreFirmenkopien)
{
    const QStringList felder = {
        u"eigentuemerId"_s, u"freigegebeneUids"_s, u"vollzugriffUids"_s, u"lizenzSchluessel"_s};
    for (const QString &sammlung : {u"kunden"_s,
                                    u"projekte"_s,
                                    u"angebote"_s,
                                    u"firmen/F/kunden"_s,
                                    u"firmen/F2/angebote"_s}) {
        SCOPED_TRACE(sammlung.toStdString());
        EXPECT_EQ(heim::leseRegelFelder(sammlung), felder);
    }
    // the company itself, its members, a placeholder company, a collection below a copy or a
    // record, and what is no area
    for (const QString &sammlung : {u"firmen"_s,
                                    u"firmen/F/mitglieder"_s,
                                    u"firmen//kunden"_s,
                                    u"firmen/F/kunden/K1/besprechungen"_s,
                                    u"kunden/K1/besprechungen"_s,
                                    u"firmen/F/nummernkreise"_s,
                                    u"lizenzen/K/kunden"_s,
                                    u"einladungen"_s}) {
        SCOPED_TRACE(sammlung.toStdString());
        EXPECT_FALSE(heim::leseRegelFelder(sammlung).has_value());
    }
}

// For every caller, record and collection with rule fields, the stored document and the same
// document cut down to those fields get one answer, under any id. The stored documents carry
// fields other rules look at (an address, a creator, an anonymised mark), so a rule that looked
// at them would tell the two apart.
TEST(ZugriffsregelnLeseFelder, DieRegelfelderEntscheidenAllein)
{
    const LfQuelle quelle = lfWelt();
    const CloudMap beiwerk = {{u"email"_s, u"m@x.de"_s},
                              {u"uid"_s, u"uM"_s},
                              {u"erstelltVonUid"_s, u"uM"_s},
                              {u"anonymisiert"_s, true},
                              {u"name"_s, u"Müller"_s}};
    const auto satz = [&](const QString &eigentuemer,
                          const CloudListe &leser,
                          const CloudListe &voll,
                          const std::optional<QString> &schluessel) {
        CloudMap m = beiwerk;
        m.insert(u"eigentuemerId"_s, eigentuemer);
        m.insert(u"freigegebeneUids"_s, leser);
        m.insert(u"vollzugriffUids"_s, voll);
        if (schluessel)
            m.insert(u"lizenzSchluessel"_s, *schluessel);
        return m;
    };
    const QList<CloudMap> saetze = {
        satz(u"uA"_s, {u"uL"_s}, {u"uV"_s}, u"K"_s),
        satz(u"uA"_s, {}, {}, std::nullopt),
        satz(u"uM"_s, {}, {}, u"K2"_s),
        satz(u"uB"_s, {u"uM"_s}, {}, u"K2"_s),
        satz(u"uF"_s, {}, {u"uS"_s}, QString()),
        // lists of another kind than text lists
        satz(u"uF"_s, {CloudWert(3), CloudMap {{u"uid"_s, u"uM"_s}}}, {}, u"K"_s),
    };
    const QList<Aufrufer> aufrufer = {{u"uA"_s, u"a@x.de"_s},
                                      {u"uL"_s, u"l@x.de"_s},
                                      {u"uV"_s, u"v@x.de"_s},
                                      {u"uM"_s, u"m@x.de"_s},
                                      {u"uS"_s, u"s@x.de"_s},
                                      {u"uE"_s, u"e@x.de"_s},
                                      {u"uB"_s, u"b@x.de"_s},
                                      {u"uF"_s, u"f@x.de"_s}};
    const QStringList sammlungen = {u"kunden"_s,
                                    u"projekte"_s,
                                    u"angebote"_s,
                                    u"lieferanten"_s,
                                    u"firmen/F/kunden"_s,
                                    u"firmen/F/angebote"_s,
                                    u"firmen/F2/kunden"_s,
                                    u"firmen/FX/kunden"_s};
    const Zeitstempel jetzt {1'768'467'600'000'000};
    int erlaubt = 0;
    int verweigert = 0;
    for (const QString &sammlung : sammlungen) {
        const QStringList felder = heim::leseRegelFelder(sammlung).value();
        for (qsizetype s = 0; s < saetze.size(); ++s) {
            CloudMap teil;
            for (const QString &feld : felder)
                if (saetze[s].contains(feld))
                    teil.insert(feld, saetze[s].value(feld));
            for (const Aufrufer &wer : aufrufer) {
                for (const QString &id : {u"K1"_s, u"X9"_s}) {
                    SCOPED_TRACE(QStringLiteral("%1/%2, Satz %3, %4")
                                     .arg(sammlung, id)
                                     .arg(s)
                                     .arg(wer.uid)
                                     .toStdString());
                    const QString pfad = sammlung + u'/' + id;
                    const auto ganz = heim::verweigert(
                        {wer, heim::Zugriff::lesen, pfad, saetze[s], std::nullopt, jetzt}, quelle);
                    const auto gekuerzt = heim::verweigert(
                        {wer, heim::Zugriff::lesen, pfad, teil, std::nullopt, jetzt}, quelle);
                    EXPECT_EQ(ganz, gekuerzt);
                    // the answer is the same under the other id
                    const auto andere = heim::verweigert(
                        {wer, heim::Zugriff::lesen, sammlung + u"/K1"_s, teil, std::nullopt, jetzt},
                        quelle);
                    EXPECT_EQ(ganz, andere);
                    ++(ganz ? verweigert : erlaubt);
                }
            }
        }
    }
    // both answers occur, so the comparison shows something
    EXPECT_GT(erlaubt, 50);
    EXPECT_GT(verweigert, 50);
}

} // namespace zugriffsregelnlesefelder
