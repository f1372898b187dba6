#include "logik/belege/AngebotZuAuftrag.h"

#include "kern/Id.h"

using namespace Qt::StringLiterals;

namespace angebot {

std::optional<QString> auftragsVerbot(const AngebotModel &angebot)
{
    if (angebot.nummer.isEmpty())
        return u"Das Angebot hat noch keine Nummer. Bitte mit Verbindung speichern, dann in "
               "einen Auftrag wandeln."_s;
    switch (angebot.status) {
    case AngebotStatus::entwurf:
    case AngebotStatus::versendet:
    case AngebotStatus::angenommen:
        return std::nullopt;
    case AngebotStatus::abgelehnt:
    case AngebotStatus::storniert:
    case AngebotStatus::archiviert:
        break;
    }
    return u"Angebot "_s + angebot.nummer + u" kann im Status \""_s + bezeichnung(angebot.status)
        + u"\" nicht in einen Auftrag gewandelt werden."_s;
}

QList<BelegNotiz> notizenFuerAuftrag(const QList<BelegNotiz> &notizen)
{
    QList<BelegNotiz> ergebnis;
    for (const BelegNotiz &n : notizen) {
        BelegNotizTags tags = n.tags;
        tags.removeAll(BelegNotizZielgruppe::kundeAngebot);
        if (tags.isEmpty())
            continue;
        ergebnis << BelegNotiz {ids::uuid(), tags, n.text};
    }
    return ergebnis;
}

AuftragsEntwurf auftragAusAngebot(const AngebotModel &angebot, const QDateTime &jetzt)
{
    AuftragsEntwurf e;
    e.referenzAngebotId = angebot.id;
    e.referenzAngebotsnummer = angebot.nummer;
    e.kopf = angebot;
    e.kopf.positionen.clear();
    e.kopf.kopfNotizen.clear();
    e.kopfNotizen = notizenFuerAuftrag(angebot.kopfNotizen);
    e.bestaetigtAm = jetzt;
    qint64 nummer = 0;
    for (const AngebotPosition &p : angebot.positionen) {
        if (p.istLeerSkelett())
            continue;
        AuftragsZeile z {p, p.vkProEinheitInCent()};
        z.position.positionsNummer = (nummer += 10);
        z.position.notizen = notizenFuerAuftrag(p.notizen);
        z.position.notiz.clear();
        e.zeilen << z;
    }
    return e;
}

} // namespace angebot
