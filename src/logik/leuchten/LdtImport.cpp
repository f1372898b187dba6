#include "logik/leuchten/LdtImport.h"

#include "kern/DateiName.h"
#include "kern/Runden.h"
#include "kern/Zahl.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ldtimport {
namespace {

// the fields show a decimal comma, so what comes back may carry one
std::optional<double> importDezimal(const QString &text)
{
    return zahl::lese(text);
}

std::optional<int> importGanzzahl(const QString &text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? std::optional(wert) : std::nullopt;
}

} // namespace

Auswahl ausgangswerte(const LeuchteModel &l)
{
    Auswahl a;
    a.hersteller = l.hersteller;
    a.modell = l.modellName;
    a.artikelNummer = l.artikelNummer;
    a.leistung = zahl::anzeige(l.leistungW, 1);
    a.lichtstrom = QString::number(runden::aufStellen(l.lichtstromLm, 0), 'f', 0);
    a.cct = QString::number(l.cctK);
    a.cri = QString::number(l.cri);
    if (l.manuellUgr)
        a.manuellUgr = QString::number(runden::aufStellen(*l.manuellUgr, 0), 'f', 0);
    a.lebensdauerLxx = QString::number(l.lebensdauerLxx);
    a.lebensdauerStunden = QString::number(l.lebensdauerStunden);
    a.dimmTyp = l.dimmTyp;
    a.montageArten = l.montageArten;
    a.bauart = l.bauart;
    a.schienensystem = l.schienensystem;
    a.leuchteTyp = l.leuchteTyp;
    a.bereich = l.bereich;
    return a;
}

LeuchteModel bestaetige(const LeuchteModel &gelesen, const Auswahl &a)
{
    LeuchteModel l = gelesen;
    l.hersteller = a.hersteller.trimmed();
    l.modellName = a.modell.trimmed();
    l.artikelNummer = a.artikelNummer.trimmed();
    l.needsReview = false;
    l.montageArten = a.montageArten;
    l.bauart = a.bauart;
    l.dimmTyp = a.dimmTyp;
    l.leuchteTyp = a.leuchteTyp;
    l.bereich = a.bereich;
    l.schienensystem =
        a.bauart == Bauart::lichtbandeinsatz ? a.schienensystem : std::optional<Schienensystem>();
    l.leistungW = importDezimal(a.leistung).value_or(gelesen.leistungW);
    l.lichtstromLm = importDezimal(a.lichtstrom).value_or(gelesen.lichtstromLm);
    l.effizienzLmW = l.leistungW > 0 ? l.lichtstromLm / l.leistungW : gelesen.effizienzLmW;
    l.cctK = importGanzzahl(a.cct).value_or(gelesen.cctK);
    l.cri = importGanzzahl(a.cri).value_or(gelesen.cri);
    l.manuellUgr = importDezimal(a.manuellUgr);
    l.lebensdauerLxx = importGanzzahl(a.lebensdauerLxx).value_or(gelesen.lebensdauerLxx);
    l.lebensdauerStunden =
        importGanzzahl(a.lebensdauerStunden).value_or(gelesen.lebensdauerStunden);
    l.listenpreisEur = 0;
    l.gemeinschaftGeteilt = false;
    l.lichtstromProMeterLm = 0;
    l.cct3000Faktor = 0.92;
    l.kannTunableWhite = false;
    l.kannRgbw = false;
    l.stripeAbstrahlwinkelGrad = 110;
    l.ean.reset();
    l.preisAbfragedatum.reset();
    l.ldtStorageRef.reset();
    l.modell3dUrl.reset();
    return l;
}

bool communityFrage(const LeuchteModel &l)
{
    return !l.hersteller.isEmpty() && !l.modellName.isEmpty() && l.leistungW > 0;
}

bool istLdtDatei(const QString &dateiname)
{
    const qsizetype punkt = dateiname.lastIndexOf(u'.');
    const QString endung = punkt < 0 ? dateiname : dateiname.mid(punkt + 1);
    return endung.toLower() == u"ldt"_s;
}

bool gleicheVorhanden(const QList<LeuchteModel> &liste, const LeuchteModel &neue)
{
    for (const LeuchteModel &l : liste) {
        if (l.modellName == neue.modellName)
            return true;
        if (!neue.artikelNummer.isEmpty() && l.artikelNummer == neue.artikelNummer)
            return true;
    }
    return false;
}

bool inVerwendung(const QList<ProjektModel> &projekte, const QString &leuchtenId)
{
    const auto enthaelt = [&leuchtenId](const QList<LeuchtenInstanz> &leuchten) {
        for (const LeuchtenInstanz &i : leuchten)
            if (i.leuchtenId == leuchtenId)
                return true;
        return false;
    };
    for (const ProjektModel &p : projekte)
        for (const GrundstueckModel &g : p.grundstuecke) {
            // Outdoor placements belong to the site; a type deleted under them would leave the
            // site calculation without its light.
            if (enthaelt(g.leuchten))
                return true;
            for (const GebaeudeModel &b : g.gebaeude)
                for (const EtageModel &e : b.etagen)
                    for (const RaumModel &r : e.raeume)
                        if (enthaelt(r.leuchten))
                            return true;
        }
    return false;
}

QString fotoPfad(const QString &leuchtenId, const std::optional<QString> &dateiname)
{
    QString endung = u".jpg"_s;
    if (dateiname) {
        const qsizetype punkt = dateiname->lastIndexOf(u'.');
        const QString roh = punkt < 0 ? QString() : dateiname->mid(punkt + 1).toLower();
        // Names come from the user's disk and ids from files: neither may leave the folder.
        if (!roh.isEmpty() && dateiname::sicher(roh) == roh)
            endung = u'.' + roh;
    }
    QString ordner = leuchtenId;
    ordner.replace(u'/', u'_').replace(u'\\', u'_');
    if (ordner.isEmpty() || ordner == u"."_s || ordner == u".."_s)
        ordner = u"_"_s;
    return u"community_leuchten/"_s + ordner + u"/foto"_s + endung;
}

QString fotoInhaltsart(const QString &pfad)
{
    return pfad.endsWith(u".png"_s) ? u"image/png"_s : u"image/jpeg"_s;
}

} // namespace ldtimport
