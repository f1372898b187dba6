#include "logik/leuchten/LeuchtenAuswahl.h"

#include "kern/EnumText.h"
#include "logik/leuchten/LeuchtenBeschriftung.h"
#include "models/leuchte/LeuchteEnums.h"
#include "models/leuchte/LeuchteModel.h"

#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

bool LeuchtenAuswahlFilter::aktiv() const
{
    return ugr || farbe || !bauarten.isEmpty() || !montagen.isEmpty() || !dimmung.isEmpty()
        || betriebsdauer || bereich;
}

namespace leuchtenauswahl {

namespace {

// compared without case and without copying the texts: this runs for every entry per keystroke
bool enthaelt(const QString &text, const QString &suche)
{
    return text.contains(suche, Qt::CaseInsensitive);
}

bool enthaelt(const std::optional<QString> &text, const QString &suche)
{
    return text && enthaelt(*text, suche);
}

bool suchePasst(const LeuchtenAuswahlFilter &f, const KatalogIndexEintrag &e)
{
    // The display name is the file name less its endings, so whatever occurs in it occurs in
    // the file name too.
    return f.suche.isEmpty() || enthaelt(e.dateiname, f.suche) || enthaelt(e.modellName, f.suche)
        || enthaelt(e.hersteller, f.suche);
}

} // namespace

bool passt(const LeuchtenAuswahlFilter &f, const LeuchteModel &l)
{
    if (l.leuchteTyp != f.art)
        return false;
    if (f.bereich && l.bereich != *f.bereich)
        return false;
    if (!f.bauarten.isEmpty() && !f.bauarten.contains(l.bauart))
        return false;
    if (!f.montagen.isEmpty()
        && std::none_of(l.montageArten.cbegin(), l.montageArten.cend(), [&](MontageArt m) {
               return f.montagen.contains(m);
           }))
        return false;
    if (f.ugr) {
        const std::optional<double> ugr = referenzUgr(l);
        // nothing is known against an own luminaire without any glare value
        const bool ok =
            *f.ugr == UgrFilter::ab22 && !ugr ? true : leuchtenfilter::passtUgr(*f.ugr, ugr);
        if (!ok)
            return false;
    }
    if (f.farbe
        && !leuchtenfilter::passtFarbtemperatur(
            *f.farbe, l.lichtKanalTyp == LichtKanalTyp::tunableWhite, l.cctK))
        return false;
    if (!f.dimmung.isEmpty() && !f.dimmung.contains(l.dimmTyp))
        return false;
    return f.suche.isEmpty() || enthaelt(l.hersteller, f.suche) || enthaelt(l.modellName, f.suche)
        || enthaelt(l.artikelNummer, f.suche);
}

bool passt(const LeuchtenAuswahlFilter &f, const KatalogIndexEintrag &e)
{
    // its luminaire is in the own library and listed there
    if (e.istGecacht)
        return false;
    if (e.leuchteTyp != f.art)
        return false;
    if (f.bereich && e.bereich != *f.bereich)
        return false;
    if (f.notModus())
        return (!f.betriebsdauer || e.betriebsdauer == f.betriebsdauer) && suchePasst(f, e);
    if (!f.bauarten.isEmpty() && !f.bauarten.contains(e.bauart))
        return false;
    if (!f.montagen.isEmpty() && (!e.montageArt || !f.montagen.contains(*e.montageArt)))
        return false;
    if (f.ugr && !leuchtenfilter::passtUgr(*f.ugr, e.manuellUgr))
        return false;
    if (!f.dimmung.isEmpty() && !f.dimmung.contains(e.dimmTyp))
        return false;
    if (f.farbe && !leuchtenfilter::passtFarbtemperatur(*f.farbe, e.kannTunableWhite, e.cctK))
        return false;
    return suchePasst(f, e);
}

QList<LeuchteModel> gefiltert(const LeuchtenAuswahlFilter &filter, const QList<LeuchteModel> &liste)
{
    QList<LeuchteModel> treffer;
    for (const LeuchteModel &l : liste)
        if (passt(filter, l))
            treffer.append(l);
    return treffer;
}

QList<KatalogIndexEintrag> gefiltert(const LeuchtenAuswahlFilter &filter,
                                     const QList<KatalogIndexEintrag> &eintraege)
{
    QList<KatalogIndexEintrag> treffer;
    for (const KatalogIndexEintrag &e : eintraege)
        if (passt(filter, e))
            treffer.append(e);
    return treffer;
}

bool phasenGewaehlt(const QSet<DimmTyp> &dimmung)
{
    return dimmung.contains(DimmTyp::phasenanschnitt) || dimmung.contains(DimmTyp::phasenabschnitt);
}

void phasenUmschalten(QSet<DimmTyp> &dimmung)
{
    if (phasenGewaehlt(dimmung)) {
        dimmung.remove(DimmTyp::phasenanschnitt);
        dimmung.remove(DimmTyp::phasenabschnitt);
    } else {
        dimmung.insert(DimmTyp::phasenanschnitt);
        dimmung.insert(DimmTyp::phasenabschnitt);
    }
}

QString bauartText(Bauart art)
{
    return leuchtentext::bauart(art, leuchtentext::BauartForm::auswahl);
}

QString montageText(MontageArt art)
{
    return bezeichnung(art);
}

QString dimmText(DimmTyp typ)
{
    return leuchtentext::dimmTyp(typ);
}

QString dauerText(RzlBetriebsdauer dauer)
{
    static constexpr std::array<QStringView, 4> texte {u"1 h", u"3 h", u"8 h", u"Zentralbatterie"};
    return enumText<RzlBetriebsdauer::zentralbatterie>(texte, dauer);
}

} // namespace leuchtenauswahl
