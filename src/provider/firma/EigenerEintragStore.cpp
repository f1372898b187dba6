#include "provider/firma/EigenerEintragStore.h"

#include "kern/json/Schema.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudAntwort.h"
#include "provider/firma/CloudLesen.h"

using namespace Qt::StringLiterals;

EigenerEintragStore::EigenerEintragStore(Anmeldung &anmeldung,
                                         Dokumente &dokumente,
                                         Einstellungen &einstellungen,
                                         Uhr &uhr,
                                         QObject *parent)
    : QObject(parent)
{
    EmailGebundenerWert<MitgliedsEintrag>::Optionen o;
    o.speicherSchluessel = u"firma_eigener_eintrag"_s;
    o.tag = u"Rechte"_s;
    o.suche = [this, &dokumente](const QString &email, auto gefunden, auto gescheitert) {
        const Abfrage abfrage = Abfrage::auf(sammlungen::mitgliedsEintraege)
                                    .wo(u"email"_s, Vergleich::gleich, email)
                                    .begrenzt(1);
        firma::frage(
            this,
            u"Rechte"_s,
            [&dokumente, abfrage] { return dokumente.abfragen(abfrage); },
            [this, &dokumente, email, gefunden, gescheitert](const QList<Dokument> &treffer) {
                if (!treffer.isEmpty()) {
                    gefunden(firma::leseMitgliedsEintrag(treffer.first()));
                    return;
                }
                // Without a record of his own a user works alone with every right, unless a
                // company removed him: then he holds the emptied record and no right at all.
                const Abfrage entfernt =
                    Abfrage::auf(sammlungen::mitgliedsEintraege)
                        .wo(u"letzteEntfernungen"_s, Vergleich::enthaelt, email)
                        .begrenzt(1);
                firma::frage(
                    this,
                    u"Rechte"_s,
                    [&dokumente, entfernt] { return dokumente.abfragen(entfernt); },
                    [gefunden](const QList<Dokument> &alt) {
                        if (alt.isEmpty()) {
                            gefunden(std::nullopt);
                            return;
                        }
                        MitgliedsEintrag e = firma::leseMitgliedsEintrag(alt.first());
                        e.status = firma::entferntStatus();
                        e.rolle = Rolle::eigene;
                        e.rechte.clear();
                        gefunden(e);
                    },
                    gescheitert);
            },
            gescheitert);
    };
    o.merken = [](const MitgliedsEintrag &e) {
        json::Json j = json::Json::object();
        j["id"] = json::utf8(e.id);
        j["eintrag"] = firma::rechteFelder(e);
        return j;
    };
    o.erinnern = [](const json::Json &j) -> std::optional<MitgliedsEintrag> {
        const auto it = j.find("eintrag");
        if (it == j.end())
            return std::nullopt;
        Warnungen w;
        MitgliedsEintrag e = json::leseNachsichtig<MitgliedsEintrag>(*it, w);
        e.id = json::textOder(j, "id");
        return e;
    };
    o.geaendert = [this] { emit geaendert(); };
    m_wert = std::make_unique<EmailGebundenerWert<MitgliedsEintrag>>(
        this, anmeldung, einstellungen, uhr, std::move(o));
}

EigenerEintragStore::~EigenerEintragStore() = default;

const std::optional<MitgliedsEintrag> &EigenerEintragStore::eintrag() const
{
    return m_wert->wert();
}

void EigenerEintragStore::neuLaden()
{
    m_wert->neuLaden();
}
