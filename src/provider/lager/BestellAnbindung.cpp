#include "provider/lager/BestellAnbindung.h"

#include "kern/Geld.h"
#include "logik/anfragen/UglDatei.h"
#include "logik/edifact/EdifactBestellung.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/UglAnbindung.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

std::optional<QDateTime> alsZeit(const std::optional<QDate> &tag)
{
    return tag ? std::optional(QDateTime(*tag, QTime(0, 0))) : std::nullopt;
}

} // namespace

BestellAnbindung::BestellAnbindung(const GrosshandelZugaenge &zugaenge,
                                   QString dokumente,
                                   const Uhr &uhr)
    : m_zugaenge(zugaenge)
    , m_dokumente(std::move(dokumente))
    , m_uhr(uhr)
{}

std::optional<GrosshandelKanaele> BestellAnbindung::kanaele(const LieferantModel &lieferant) const
{
    return UglAnbindung::kanaeleVon(m_zugaenge, lieferant);
}

QFuture<QString> BestellAnbindung::uglSchreiben(const BestellungModel &bestellung,
                                                const LieferantModel &lieferant,
                                                const std::optional<NutzerprofilModel> &profil)
{
    const QByteArray datei = ugl::bestellungDatei(
        bestellung, lieferant, profil, m_zugaenge.finde(lieferant.grosshandelZugangId));
    return UglAnbindung::legeAb(datei,
                                QDir(m_dokumente).filePath(u"bestellungen-ugl"_s),
                                ugl::dateiname(u"Bestellung_"_s, bestellung.nummer));
}

BestellEdifact::Orders BestellAnbindung::orders(const BestellungModel &bestellung,
                                                const LieferantModel &lieferant,
                                                const NutzerprofilModel &profil) const
{
    const auto o = edifactbestellung::erzeugeOrders(bestellung, lieferant, profil, m_uhr.jetzt());
    return {o.inhalt, o.referenz, o.dateiname, o.warnungen};
}

BestellEdifact::Antwort BestellAnbindung::ordrsp(const QString &text) const
{
    const auto a = edifactbestellung::leseOrdrsp(text, m_uhr.jetzt());
    return {
        a.status, alsZeit(a.liefertermin), int(a.mengen.size()), a.bestellReferenz, a.warnungen};
}

BestellEdifact::Antwort BestellAnbindung::desadv(const QString &text) const
{
    const auto a = edifactbestellung::leseDesadv(text, m_uhr.jetzt());
    return {{}, alsZeit(a.liefertermin), int(a.positionen), a.bestellReferenz, a.warnungen};
}

BestellEdifact::Rechnung BestellAnbindung::invoic(const QString &text,
                                                  const BestellungModel &bestellung) const
{
    const auto r = edifactbestellung::leseInvoic(text, m_uhr.jetzt());
    const auto abgleich = edifactbestellung::abgleich(bestellung, r);
    return {abgleich.status,
            geld::ausEuro(r.bruttoSumme),
            abgleich.abweichungen,
            r.bestellReferenz,
            r.warnungen};
}
