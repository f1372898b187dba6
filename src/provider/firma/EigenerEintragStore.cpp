#include "provider/firma/EigenerEintragStore.h"

#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"

#include <memory>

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
        // Without a record of his own a user works alone with every right, unless a company
        // removed him: then he holds the emptied record that notes it, and no right at all. Both
        // are asked at once, so the answer takes no longer than one look-up.
        struct Stand
        {
            int offen = 2;
            std::optional<MitgliedsEintrag> eigener;
            std::optional<MitgliedsEintrag> entfernt;
            std::optional<QString> fehler;
        };
        auto stand = std::make_shared<Stand>();
        const auto fertig = [stand, gefunden, gescheitert] {
            if (--stand->offen > 0)
                return;
            if (stand->eigener)
                gefunden(stand->eigener);
            else if (stand->fehler)
                gescheitert(*stand->fehler);
            else
                gefunden(stand->entfernt);
        };
        const Abfrage eigene = Abfrage::auf(sammlungen::mitgliedsEintraege)
                                   .wo(u"email"_s, Vergleich::gleich, email)
                                   .begrenzt(1);
        const Abfrage entfernt = Abfrage::auf(sammlungen::mitgliedsEintraege)
                                     .wo(u"letzteEntfernungen"_s, Vergleich::enthaelt, email)
                                     .begrenzt(1);
        fortsetzung::frage(
            this,
            u"Rechte"_s,
            [&dokumente, eigene] { return dokumente.abfragen(eigene); },
            [stand, fertig](const QList<Dokument> &treffer) {
                if (!treffer.isEmpty())
                    stand->eigener = firma::leseMitgliedsEintrag(treffer.first());
                fertig();
            },
            [stand, fertig](const QString &f) {
                stand->fehler = f;
                fertig();
            });
        fortsetzung::frage(
            this,
            u"Rechte"_s,
            [&dokumente, entfernt] { return dokumente.abfragen(entfernt); },
            [stand, fertig](const QList<Dokument> &treffer) {
                if (!treffer.isEmpty()) {
                    MitgliedsEintrag e = firma::leseMitgliedsEintrag(treffer.first());
                    e.status = firma::entferntStatus();
                    e.rolle = Rolle::eigene;
                    e.rechte.clear();
                    stand->entfernt = e;
                }
                fertig();
            },
            [stand, fertig](const QString &f) {
                stand->fehler = f;
                fertig();
            });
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
