#include "logik/belege/AuftragAusSnapshot.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/Json.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> snapText(const json::Json &objekt, const char *schluessel)
{
    const auto it = objekt.find(schluessel);
    if (it == objekt.end() || !it->is_string())
        return std::nullopt;
    return json::text(it->get<std::string>());
}

std::optional<double> snapZahl(const json::Json &objekt, const char *schluessel)
{
    const auto it = objekt.find(schluessel);
    if (it == objekt.end() || !it->is_number())
        return std::nullopt;
    const double wert = it->get<double>();
    return std::isfinite(wert) ? std::optional<double>(wert) : std::nullopt;
}

// Euro prices of the old file; a value no cent amount can hold counts as none rather than
// wrapping into a price nobody typed.
qint64 snapCent(const json::Json &objekt, const char *schluessel)
{
    constexpr double groessterEuroBetrag = 9.0e15;
    const double euro = snapZahl(objekt, schluessel).value_or(0.0);
    return std::fabs(euro) < groessterEuroBetrag ? geld::ausEuro(euro) : 0;
}

AuftragPosition snapPosition(const json::Json &p, qint64 nummer)
{
    AuftragPosition z;
    z.id = snapText(p, "id").value_or(QString());
    if (z.id.isEmpty())
        z.id = ids::uuid();
    z.typ = AuftragPositionsTyp::uebernommen;
    z.kategorie = AngebotKategorie::sonstiges;
    z.positionsNummer = nummer;
    z.artikelNummer = snapText(p, "artikelNummer").value_or(QString());
    z.bezeichnung = snapText(p, "bezeichnung").value_or(QString());
    z.menge = snapZahl(p, "menge").value_or(1.0);
    z.einheit = snapText(p, "einheit").value_or(u"Stk"_s);
    z.ekProEinheitInCent = snapCent(p, "einzelpreisEk");
    z.vkProEinheitInCent = snapCent(p, "einzelpreisVk");
    const QString notiz = snapText(p, "notizen").value_or(QString());
    if (!notiz.isEmpty())
        z.notizen << BelegNotiz {ids::uuid(), {BelegNotizZielgruppe::intern}, notiz};
    return z;
}

} // namespace

namespace altauftrag {

AuftragModel ausSnapshotJson(const json::Json &snapshot,
                             const QString &kundenname,
                             const QString &projektId,
                             const QDateTime &jetzt)
{
    AuftragModel a;
    a.id = ids::uuid();
    a.projektId = projektId;
    a.status = AuftragStatus::bestaetigt;
    a.mehrwertsteuerProzent = 19.0;
    a.zahlungszielTage = 14;
    a.bestelltyp = AuftragBestelltyp::standard;
    const json::Json leer = json::Json::object();
    const json::Json &s = snapshot.is_object() ? snapshot : leer;

    a.nummer = snapText(s, "auftragsnummer").value_or(QString());
    const auto beauftragt = snapText(s, "beauftragtAm");
    const QDateTime am = (beauftragt ? datum::ausIso(*beauftragt) : std::nullopt).value_or(jetzt);
    a.erstelltAm = am;
    a.geaendertAm = am;
    a.bestaetigtAm = am;
    a.kundenname = snapText(s, "kundeSnapshotName").value_or(kundenname);
    a.kundenAdresse = snapText(s, "kundeSnapshotAdresse").value_or(QString());
    a.kundenBestellnummer = snapText(s, "bestellnummerKunde").value_or(QString());
    a.interneNotiz = snapText(s, "notiz").value_or(QString());

    const auto positionen = s.find("positionen");
    if (positionen != s.end() && positionen->is_array()) {
        qint64 nummer = 0;
        QSet<QString> vergeben;
        for (const json::Json &p : *positionen) {
            if (!p.is_object())
                continue;
            AuftragPosition z = snapPosition(p, nummer += 10);
            // the page keys each line's editor by its id, so a copied line must not share one
            if (vergeben.contains(z.id))
                z.id = ids::uuid();
            vergeben.insert(z.id);
            a.positionen << z;
        }
    }
    return a;
}

} // namespace altauftrag
