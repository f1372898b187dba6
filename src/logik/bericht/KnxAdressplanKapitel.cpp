#include "logik/bericht/KnxAdressplanKapitel.h"

#include "logik/bericht/BerichtBausteine.h"
#include "logik/knx/KnxAdressplan.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace bericht {

QString hauptgruppenName(int haupt)
{
    static const QStringList namen {u"Licht"_s,
                                    u"Heizung"_s,
                                    u"Jalousie"_s,
                                    u"Steckdose"_s,
                                    u"Szenen"_s,
                                    u"Klima"_s,
                                    u"Audio"_s,
                                    u"Alarm"_s,
                                    u"Energie"_s,
                                    u"Wetter"_s,
                                    u"Tür"_s,
                                    u"DALI-Gateway"_s,
                                    u"Tunable White"_s,
                                    u"HCL"_s};
    return haupt >= 0 && haupt < namen.size() ? namen[haupt] : u"Sonstige"_s;
}

Kapitel knxAdressplanKapitel(const ProjektModel &projekt)
{
    Kapitel k;
    k.titel = knxAdressplanTitel;
    k.fussTitel = knxAdressplanTitel;
    k.inhalt.append(kapitelKopf(k.titel));
    const knx::KnxAdressplan plan = knx::adressplan(projekt);
    if (plan.adressen.isEmpty()) {
        k.inhalt.append(fehlendeDaten(u"Kein KNX-Adressplan erstellt. Bitte KNX-Schaltgruppen und "
                                      u"-Steuerungen konfigurieren."_s));
        return k;
    }
    // the plan is sorted by main group already; the map keeps that order without relying on it
    QMap<int, QList<QList<BerichtZelle>>> gruppen;
    for (const knx::KnxGruppenadresse &a : plan.adressen)
        gruppen[a.haupt].append(
            {a.adresse(), a.etageName, a.raumName, a.funktion, a.objekt, a.datentyp});
    bool erste = true;
    for (auto it = gruppen.cbegin(); it != gruppen.cend(); ++it) {
        if (!erste)
            k.inhalt.append(pdf::Seitenumbruch {});
        erste = false;
        const QString titel = u"HG %1: %2"_s.arg(it.key()).arg(hauptgruppenName(it.key()));
        k.unterEintraege.append(titel);
        k.inhalt.append(abschnittKopf(titel));
        k.inhalt.append(tabelle({{u"GA"_s, 50, pdf::Ausrichtung::links},
                                 {u"Etage"_s, 55, pdf::Ausrichtung::links},
                                 {u"Raum"_s, {}, pdf::Ausrichtung::links},
                                 {u"Gewerk"_s, 50, pdf::Ausrichtung::links},
                                 {u"Objekt"_s, {}, pdf::Ausrichtung::links},
                                 {u"Datentyp"_s, 70, pdf::Ausrichtung::links}},
                                it.value()));
    }
    return k;
}

} // namespace bericht
