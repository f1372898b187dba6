#include "hilfen/TestHilfen.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/ZugriffsregelnWelt.h"
#include "plattform/cloud/heim/Zugriffsregeln.h"

#include <QList>

#include <gtest/gtest.h>

// Partners, meeting contents and the supplier journal, each after its module right.

using namespace Qt::StringLiterals;

namespace zugriffsregelnmodulrechtetest {

using namespace zugriffsregelnwelt;

// Customers and suppliers are the company's partners: under the company's key a member
// enters one only with the module's right to create and changes one only with the right to
// edit, also his own; without the key the record is his alone.
TEST_P(Zugriffsregeln, PartnerNachModulrecht)
{
    Quelle quelle = welt();
    struct Partner
    {
        QString sammlung;
        QString modul;
    };
    const Partner partner[] = {{u"kunden"_s, u"kunden"_s}, {u"lieferanten"_s, u"lieferanten"_s}};
    const Aufrufer nurLesen {u"uP1"_s, u"p1@x.de"_s};
    const Aufrufer anleger {u"uP2"_s, u"p2@x.de"_s};
    const Aufrufer bearbeiter {u"uP3"_s, u"p3@x.de"_s};
    const auto rechte = [&](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        CloudMap alle;
        for (const Partner &p : partner)
            alle.insert(p.modul, r);
        return alle;
    };
    quelle.docs.insert(u"mitgliedsEintraege/K_31"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_32"_s,
                       mit(mitgliedsSatz(anleger.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::anlegen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_33"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::bearbeiten})));
    const auto satz = [](const QString &id, const QString &uid, const QString &schluessel) {
        return mit(eigenerSatz(id, uid), u"lizenzSchluessel"_s, schluessel);
    };
    const auto geaendert = [](CloudMap m) { return mit(std::move(m), u"notizen"_s, u"neu"_s); };
    for (const Partner &p : partner) {
        SCOPED_TRACE(p.sammlung.toStdString());
        const QString pfad = p.sammlung + u"/P9"_s;
        const CloudMap eigenerLeser = satz(u"P1"_s, u"uP1"_s, u"K"_s);
        const CloudMap eigenerAnleger = satz(u"P2"_s, u"uP2"_s, u"K"_s);
        const CloudMap eigenerBearbeiter = satz(u"P3"_s, u"uP3"_s, u"K"_s);
        quelle.docs.insert(p.sammlung + u"/P1"_s, eigenerLeser);
        quelle.docs.insert(p.sammlung + u"/P2"_s, eigenerAnleger);
        quelle.docs.insert(p.sammlung + u"/P3"_s, eigenerBearbeiter);
        pruefe(
            {
                {"Nur lesen legt keinen Partner der Firma an",
                 nurLesen,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uP1"_s, u"K"_s),
                 false},
                {"Ohne Firmenschlüssel ist der Partner der eigene",
                 nurLesen,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uP1"_s, QString()),
                 true},
                {"Recht anlegen legt an",
                 anleger,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uP2"_s, u"K"_s),
                 true},
                {"Eigentümer ohne Recht bearbeiten ändert nicht",
                 nurLesen,
                 Zugriff::aendern,
                 p.sammlung + u"/P1"_s,
                 eigenerLeser,
                 geaendert(eigenerLeser),
                 false},
                {"Recht anlegen ändert nicht",
                 anleger,
                 Zugriff::aendern,
                 p.sammlung + u"/P2"_s,
                 eigenerAnleger,
                 geaendert(eigenerAnleger),
                 false},
                {"Recht bearbeiten ändert",
                 bearbeiter,
                 Zugriff::aendern,
                 p.sammlung + u"/P3"_s,
                 eigenerBearbeiter,
                 geaendert(eigenerBearbeiter),
                 true},
                {"Inhaber legt an",
                 inhaber,
                 Zugriff::anlegen,
                 pfad,
                 {},
                 satz(u"P9"_s, u"uA"_s, u"K"_s),
                 true},
            },
            quelle);
    }
}

// A meeting's transcript below a customer follows the customer: read by whoever reads it,
// written and deleted by whoever writes it, and under the company's key only with the right to
// change customers, also by the customer's own owner.
TEST_P(Zugriffsregeln, BesprechungsinhalteFolgenDemKunden)
{
    Quelle quelle = welt();
    const Aufrufer nurLesen {u"uP1"_s, u"p1@x.de"_s};
    const Aufrufer anleger {u"uP2"_s, u"p2@x.de"_s};
    const Aufrufer bearbeiter {u"uP3"_s, u"p3@x.de"_s};
    const auto rechte = [](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        return CloudMap {{u"kunden"_s, r}};
    };
    quelle.docs.insert(u"mitgliedsEintraege/K_31"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_32"_s,
                       mit(mitgliedsSatz(anleger.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::anlegen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_33"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::bearbeiten})));
    const auto satz = [](const QString &id, const QString &uid, const QString &schluessel) {
        return mit(eigenerSatz(id, uid), u"lizenzSchluessel"_s, schluessel);
    };
    quelle.docs.insert(u"kunden/P1"_s, satz(u"P1"_s, u"uP1"_s, u"K"_s));
    quelle.docs.insert(u"kunden/P2"_s, satz(u"P2"_s, u"uP2"_s, u"K"_s));
    quelle.docs.insert(u"kunden/P3"_s, satz(u"P3"_s, u"uP3"_s, u"K"_s));
    quelle.docs.insert(u"kunden/P4"_s, satz(u"P4"_s, u"uP1"_s, QString()));
    const CloudMap inhalt {{u"id"_s, u"N1"_s},
                           {u"stand"_s, u"s1"_s},
                           {u"segmente"_s, CloudListe {CloudMap {{u"text"_s, u"Hallo"_s}}}}};
    const auto unter = [](const QString &kunde) {
        return u"kunden/"_s + kunde + u"/besprechungen/N1"_s;
    };
    for (const QString &k : {u"P1"_s, u"P3"_s, u"P4"_s})
        quelle.docs.insert(unter(k), inhalt);
    pruefe(
        {
            {"Eigentümer ohne Recht bearbeiten schreibt kein Transkript der Firma",
             nurLesen,
             Zugriff::anlegen,
             unter(u"P1"_s),
             {},
             inhalt,
             false},
            {"Eigentümer ohne Recht bearbeiten löscht kein Transkript der Firma",
             nurLesen,
             Zugriff::loeschen,
             unter(u"P1"_s),
             inhalt,
             {},
             false},
            {"Recht anlegen schreibt kein Transkript",
             anleger,
             Zugriff::anlegen,
             unter(u"P2"_s),
             {},
             inhalt,
             false},
            {"Recht bearbeiten schreibt das Transkript seines Kunden",
             bearbeiter,
             Zugriff::anlegen,
             unter(u"P3"_s),
             {},
             inhalt,
             true},
            {"Recht bearbeiten löscht das Transkript seines Kunden",
             bearbeiter,
             Zugriff::loeschen,
             unter(u"P3"_s),
             inhalt,
             {},
             true},
            {"Recht bearbeiten schreibt auch unter dem Kunden eines anderen der Firma",
             bearbeiter,
             Zugriff::aendern,
             unter(u"P1"_s),
             inhalt,
             mit(inhalt, u"stand"_s, u"s2"_s),
             true},
            {"Ohne Firmenschlüssel schreibt der Eigentümer sein Transkript",
             nurLesen,
             Zugriff::aendern,
             unter(u"P4"_s),
             inhalt,
             mit(inhalt, u"stand"_s, u"s2"_s),
             true},
            {"Die Firma liest mit dem Recht ansehen",
             nurLesen,
             Zugriff::lesen,
             unter(u"P3"_s),
             inhalt,
             {},
             true},
            {"Eine andere Firma liest nicht",
             zweiteFirma,
             Zugriff::lesen,
             unter(u"P3"_s),
             inhalt,
             {},
             false},
            {"Ein Fremder liest das Transkript des eigenen Kunden eines anderen nicht",
             bearbeiter,
             Zugriff::lesen,
             unter(u"P4"_s),
             inhalt,
             {},
             false},
            {"Abgemeldet liest nicht",
             Aufrufer {},
             Zugriff::lesen,
             unter(u"P3"_s),
             inhalt,
             {},
             false},
            {"Kein Transkript unter einem fehlenden Kunden",
             bearbeiter,
             Zugriff::anlegen,
             unter(u"P9"_s),
             {},
             inhalt,
             false},
        },
        quelle);
}

// A supplier's activities and change log follow the supplier as a meeting's transcript
// follows its customer; below the company copy a member needs the module's right, to view for
// reading and to change for writing, not mere membership.
TEST_P(Zugriffsregeln, LieferantenJournalNachModulrecht)
{
    Quelle quelle = welt();
    const Aufrufer nurLesen {u"uP1"_s, u"p1@x.de"_s};
    const Aufrufer ohneRecht {u"uP2"_s, u"p2@x.de"_s};
    const Aufrufer bearbeiter {u"uP3"_s, u"p3@x.de"_s};
    const auto rechte = [](std::initializer_list<QString> erlaubt) {
        CloudMap r;
        for (const QString &recht : erlaubt)
            r.insert(recht, true);
        return CloudMap {{u"lieferanten"_s, r}};
    };
    quelle.docs.insert(u"mitgliedsEintraege/K_41"_s,
                       mit(mitgliedsSatz(nurLesen.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen})));
    quelle.docs.insert(u"mitgliedsEintraege/K_42"_s,
                       mit(mitgliedsSatz(ohneRecht.email, u"eigene"_s), u"rechte"_s, rechte({})));
    quelle.docs.insert(u"mitgliedsEintraege/K_43"_s,
                       mit(mitgliedsSatz(bearbeiter.email, u"eigene"_s),
                           u"rechte"_s,
                           rechte({heim::recht::ansehen, heim::recht::bearbeiten})));
    quelle.docs.insert(u"lieferanten/L1"_s,
                       mit(eigenerSatz(u"L1"_s, u"uP1"_s), u"lizenzSchluessel"_s, u"K"_s));
    quelle.docs.insert(u"lieferanten/L3"_s,
                       mit(eigenerSatz(u"L3"_s, u"uP3"_s), u"lizenzSchluessel"_s, u"K"_s));
    const CloudMap eintrag {{u"id"_s, u"E1"_s}, {u"feld"_s, u"Name"_s}};
    const QString spiegel = u"firmen/F/lieferanten/L1/aenderungen/E1"_s;
    quelle.docs.insert(spiegel, eintrag);
    pruefe(
        {
            {"Eigentümer ohne Recht bearbeiten erfasst keine Aktivität der Firma",
             nurLesen,
             Zugriff::anlegen,
             u"lieferanten/L1/aktivitaeten/X1"_s,
             {},
             eintrag,
             false},
            {"Recht bearbeiten erfasst die Aktivität seines Lieferanten",
             bearbeiter,
             Zugriff::anlegen,
             u"lieferanten/L3/aktivitaeten/X1"_s,
             {},
             eintrag,
             true},
            {"Recht bearbeiten schreibt den Verlauf seines Lieferanten",
             bearbeiter,
             Zugriff::anlegen,
             u"lieferanten/L3/aenderungen/E1"_s,
             {},
             eintrag,
             true},
            {"Die Firma liest die Firmenkopie mit dem Recht ansehen",
             nurLesen,
             Zugriff::lesen,
             spiegel,
             eintrag,
             {},
             true},
            {"Ein Mitglied ohne Recht liest die Firmenkopie nicht",
             ohneRecht,
             Zugriff::lesen,
             spiegel,
             eintrag,
             {},
             false},
            {"Ein Mitglied ohne Recht schreibt nicht in die Firmenkopie",
             ohneRecht,
             Zugriff::anlegen,
             u"firmen/F/lieferanten/L1/aktivitaeten/X9"_s,
             {},
             eintrag,
             false},
            {"Recht ansehen schreibt nicht in die Firmenkopie",
             nurLesen,
             Zugriff::aendern,
             spiegel,
             eintrag,
             mit(eintrag, u"feld"_s, u"PLZ"_s),
             false},
            {"Recht bearbeiten schreibt in die Firmenkopie",
             bearbeiter,
             Zugriff::anlegen,
             u"firmen/F/lieferanten/L3/aktivitaeten/X2"_s,
             {},
             eintrag,
             true},
            {"Eine andere Firma liest die Firmenkopie nicht",
             zweiteFirma,
             Zugriff::lesen,
             spiegel,
             eintrag,
             {},
             false},
            {"Abgemeldet liest nicht", Aufrufer {}, Zugriff::lesen, spiegel, eintrag, {}, false},
        },
        quelle);
}

} // namespace zugriffsregelnmodulrechtetest
