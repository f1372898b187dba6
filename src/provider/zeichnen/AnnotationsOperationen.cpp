#include "provider/zeichnen/AnnotationsOperationen.h"

#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <algorithm>

namespace {

// The ranges the panels offer; a value from elsewhere is brought into them.
constexpr double textgroesseMinMm = 1.5;
constexpr double textgroesseMaxMm = 5.0;
constexpr double masslinienAbstandMinM = 0.0;
constexpr double masslinienAbstandMaxM = 2.0;
constexpr double linienDickeMinMm = 0.5;
constexpr double linienDickeMaxMm = 12.0;
// A new line is drawn a little stronger than the record's default, so it reads on a plan.
constexpr double neueLinieDickeMm = 2.0;

} // namespace

void AnnotationsOperationen::massbandPunktSetzen(QPointF punkt)
{
    m_n.aendere([punkt](ZeichenZustand &z) {
        if (!z.massbandPunkt1) {
            z.massbandPunkt1 = punkt;
        } else if (!z.massbandPunkt2) {
            z.massbandPunkt2 = punkt;
        } else {
            z.massbandPunkt1 = punkt;
            z.massbandPunkt2.reset();
        }
    });
}

void AnnotationsOperationen::massbandZuruecksetzen()
{
    m_n.aendere([](ZeichenZustand &z) {
        z.massbandPunkt1.reset();
        z.massbandPunkt2.reset();
    });
}

void AnnotationsOperationen::bemassungVorschauP1Setzen(const std::optional<QPointF> &punkt)
{
    m_n.aendere([&](ZeichenZustand &z) { z.bemassungVorschauP1 = punkt; });
}

void AnnotationsOperationen::bemassungHinzufuegenUndZuruecksetzen(const BemassungInstanz &bemassung)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.bemassungenAktuell.append(bemassung);
        z.bemassungVorschauP1.reset();
        z.massbandPunkt1.reset();
        z.massbandPunkt2.reset();
    });
}

void AnnotationsOperationen::bemassungLoeschen(const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.bemassungenAktuell.removeIf([&](const BemassungInstanz &b) { return b.id == id; });
        z.auswahl.leere(ElementArt::bemassung);
    });
}

void AnnotationsOperationen::bemassungAendern(const QString &id,
                                              const std::function<void(BemassungInstanz &)> &f)
{
    m_n.aendere([&](ZeichenZustand &z) {
        for (BemassungInstanz &b : z.bemassungenAktuell)
            if (b.id == id)
                f(b);
    });
}

void AnnotationsOperationen::bemassungManuelleMasszahlSetzen(const QString &id,
                                                             const std::optional<QString> &text)
{
    bemassungAendern(id, [&](BemassungInstanz &b) {
        QMap<int, QString> texte = b.manuelleMasszahlen.value_or(QMap<int, QString> {});
        if (text)
            texte.insert(0, *text);
        else
            texte.remove(0);
        if (texte.isEmpty())
            b.manuelleMasszahlen.reset();
        else
            b.manuelleMasszahlen = texte;
    });
}

void AnnotationsOperationen::bemassungSeiteAktualisieren(const QString &id, MasskettenSeite seite)
{
    bemassungAendern(id, [seite](BemassungInstanz &b) { b.seite = seite; });
}

void AnnotationsOperationen::bemassungOffsetAktualisieren(const QString &id, double offsetM)
{
    const double m = std::clamp(offsetM, masslinienAbstandMinM, masslinienAbstandMaxM);
    bemassungAendern(id, [m](BemassungInstanz &b) { b.offsetM = m; });
}

void AnnotationsOperationen::bemassungPfeilStilAktualisieren(const QString &id, MasspfeilStil stil)
{
    bemassungAendern(id, [stil](BemassungInstanz &b) { b.pfeilStil = stil; });
    bemassungenSchreiben();
}

void AnnotationsOperationen::bemassungTextgroesseAktualisieren(const QString &id,
                                                               double textgroesseMm)
{
    const double mm = std::clamp(textgroesseMm, textgroesseMinMm, textgroesseMaxMm);
    bemassungAendern(id, [mm](BemassungInstanz &b) { b.textgroesseMm = mm; });
    bemassungenSchreiben();
}

void AnnotationsOperationen::pfeilLinieVorschauIstPfeilSetzen(bool istPfeil)
{
    m_n.aendere([istPfeil](ZeichenZustand &z) { z.pfeilLinieVorschauIstPfeil = istPfeil; });
}

void AnnotationsOperationen::pfeilLinieStartSetzen(QPointF punktM)
{
    m_n.aendere([punktM](ZeichenZustand &z) { z.pfeilLinieVorschauStartM = punktM; });
}

void AnnotationsOperationen::pfeilLinieEndSetzenUndHinzufuegen(QPointF punktM)
{
    m_n.aendere([punktM](ZeichenZustand &z) {
        if (!z.pfeilLinieVorschauStartM)
            return;
        PfeilLinieInstanz linie;
        linie.startM = *z.pfeilLinieVorschauStartM;
        linie.endM = punktM;
        linie.dickeMm = neueLinieDickeMm;
        linie.istPfeil = z.pfeilLinieVorschauIstPfeil;
        z.pfeilLinienAktuell.append(linie);
        z.pfeilLinieVorschauStartM.reset();
    });
}

void AnnotationsOperationen::pfeilLinieLoeschen(const QString &id)
{
    m_n.aendere([&](ZeichenZustand &z) {
        z.pfeilLinienAktuell.removeIf([&](const PfeilLinieInstanz &l) { return l.id == id; });
        z.auswahl.leere(ElementArt::pfeilLinie);
    });
}

void AnnotationsOperationen::pfeilLinienLiveDragAktualisieren(
    const QList<PfeilLinieInstanz> &linien)
{
    m_n.aendere([&](ZeichenZustand &z) { z.pfeilLinienAktuell = linien; });
}

void AnnotationsOperationen::pfeilLinieAendern(const QString &id,
                                               const std::function<void(PfeilLinieInstanz &)> &f)
{
    m_n.aendere([&](ZeichenZustand &z) {
        for (PfeilLinieInstanz &l : z.pfeilLinienAktuell)
            if (l.id == id)
                f(l);
    });
    pfeilLinienSchreiben();
}

void AnnotationsOperationen::pfeilLinieFarbeAktualisieren(const QString &id, qint64 farbeArgb)
{
    pfeilLinieAendern(id, [farbeArgb](PfeilLinieInstanz &l) { l.farbeArgb = farbeArgb; });
}

void AnnotationsOperationen::pfeilLinieIstPfeilAktualisieren(const QString &id, bool istPfeil)
{
    pfeilLinieAendern(id, [istPfeil](PfeilLinieInstanz &l) { l.istPfeil = istPfeil; });
}

void AnnotationsOperationen::pfeilLinieDickeAktualisieren(const QString &id, double dickeMm)
{
    const double mm = std::clamp(dickeMm, linienDickeMinMm, linienDickeMaxMm);
    pfeilLinieAendern(id, [mm](PfeilLinieInstanz &l) { l.dickeMm = mm; });
}

// The whole working list goes to the open floor: it is the floor's list, edits included that
// only changed the working copy.
void AnnotationsOperationen::bemassungenSchreiben()
{
    m_n.schreibeEtage(
        [liste = m_n.zustand().bemassungenAktuell](EtageModel &e) { e.bemassungen = liste; });
}

void AnnotationsOperationen::pfeilLinienSchreiben()
{
    m_n.schreibeEtage(
        [liste = m_n.zustand().pfeilLinienAktuell](EtageModel &e) { e.pfeilLinien = liste; });
}
