#include "provider/zeichnen/AnnotationsPanelInhalt.h"

#include "kern/Zahl.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/PfeilLinieInstanz.h"
#include "models/projekt/EtageModel.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QLineF>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

namespace {

const BemassungInstanz *findeBemassung(const ZeichenZustand &z, const QString &id)
{
    for (const BemassungInstanz &b : z.bemassungenAktuell)
        if (b.id == id)
            return &b;
    return nullptr;
}

const PfeilLinieInstanz *findeLinie(const ZeichenZustand &z, const QString &id)
{
    for (const PfeilLinieInstanz &l : z.pfeilLinienAktuell)
        if (l.id == id)
            return &l;
    return nullptr;
}

// The dimension as the drawing state holds it now goes into the floor in place of the stored
// one; the floor's other dimensions stay as the project has them.
void bemassungSpeichern(ZeichenZustandNotifier &n, const QString &id)
{
    const BemassungInstanz *b = findeBemassung(n.zustand(), id);
    if (!b)
        return;
    n.schreibeEtage([neu = *b](EtageModel &e) {
        for (BemassungInstanz &x : e.bemassungen)
            if (x.id == neu.id) {
                x = neu;
                return;
            }
        e.bemassungen.append(neu);
    });
}

void linieSpeichern(ZeichenZustandNotifier &n, const QString &id)
{
    const PfeilLinieInstanz *l = findeLinie(n.zustand(), id);
    if (!l)
        return;
    n.schreibeEtage([neu = *l](EtageModel &e) {
        for (PfeilLinieInstanz &x : e.pfeilLinien)
            if (x.id == neu.id) {
                x = neu;
                return;
            }
        e.pfeilLinien.append(neu);
    });
}

Absicht zustand(std::function<void(ZeichenZustandNotifier &)> f)
{
    Absicht a;
    a.zustand = std::move(f);
    return a;
}

Steuerung taste(const QString &name,
                const QString &label,
                const QString &icon,
                bool aktiv,
                Absicht tippen,
                QRgb farbe = akzent::cyan)
{
    Steuerung s;
    s.name = name;
    s.label = label;
    s.icon = icon;
    // the button of the current value carries the panel's teal
    s.farbe = aktiv ? akzent::teal : farbe;
    s.aktiv = aktiv;
    s.tippen = std::move(tippen);
    return s;
}

Steuerung stepper(const QString &name, const QString &label, const QString &wert)
{
    Steuerung s;
    s.art = SteuerArt::stepper;
    s.name = name;
    s.label = label;
    s.wert = wert;
    return s;
}

PanelZeile
objektZeile(const QString &name, const QString &icon, const QString &titel, const QString &laenge)
{
    Steuerung symbol;
    symbol.art = SteuerArt::symbol;
    symbol.name = name;
    symbol.icon = icon;
    symbol.farbe = akzent::teal;
    symbol.label = titel;
    Steuerung chip;
    chip.art = SteuerArt::text;
    chip.name = name + u"Laenge"_s;
    chip.icon = u"straighten"_s;
    chip.farbe = akzent::cyan;
    chip.label = laenge;
    return {u"Objekt"_s, {symbol, chip}};
}

PanelZeile loeschZeile(const QString &name, Absicht weg)
{
    return {u"Aktion"_s,
            {taste(name, u"Löschen"_s, u"delete"_s, false, std::move(weg), akzent::rot)}};
}

} // namespace

std::optional<QString> manuelleMasszahl(const QString &eingabe)
{
    const QString t = eingabe.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

Absicht masszahlSetzen(const QString &bemassungId, std::optional<QString> text)
{
    return zustand([bemassungId, text = std::move(text)](ZeichenZustandNotifier &n) {
        AnnotationsOperationen {n}.bemassungManuelleMasszahlSetzen(bemassungId, text);
        bemassungSpeichern(n, bemassungId);
    });
}

QString manuellerText(const ZeichenZustand &z, const QString &bemassungId)
{
    const BemassungInstanz *b = findeBemassung(z, bemassungId);
    if (!b || !b->manuelleMasszahlen)
        return {};
    return b->manuelleMasszahlen->value(0);
}

std::optional<QList<PanelZeile>> bemassungInhalt(const Kontext &k, const AnnotationsDienste &d)
{
    const std::optional<QString> gewaehlt = k.zustand.auswahl.id(ElementArt::bemassung);
    if (!gewaehlt)
        return std::nullopt;
    const QString id = *gewaehlt;
    const BemassungInstanz *b = findeBemassung(k.zustand, id);
    // the straight distance from the first to the last point, not the sum of the spans
    const QString laenge = b && b->stuetzpunkteM.size() >= 2
        ? zahl::anzeige(QLineF(b->stuetzpunkteM.first(), b->stuetzpunkteM.last()).length(), 2)
            + u" m"_s
        : u"0,00 m"_s;
    QList<PanelZeile> zeilen {
        objektZeile(u"panelBemassung"_s, u"straighten"_s, u"Bemaßung"_s, laenge)};

    if (b) {
        Steuerung abstand =
            stepper(u"panelAbstand"_s, u"Abstand"_s, zahl::anzeige(b->offsetM, 1) + u" m"_s);
        const auto abstandSetzen = [id](double m) {
            return zustand([id, m](ZeichenZustandNotifier &n) {
                AnnotationsOperationen {n}.bemassungOffsetAktualisieren(id, m);
                bemassungSpeichern(n, id);
            });
        };
        abstand.tippen = abstandSetzen(b->offsetM - abstandSchrittM);
        abstand.plus = abstandSetzen(b->offsetM + abstandSchrittM);
        const auto seite = [id](MasskettenSeite s) {
            return zustand([id, s](ZeichenZustandNotifier &n) {
                AnnotationsOperationen {n}.bemassungSeiteAktualisieren(id, s);
                bemassungSpeichern(n, id);
            });
        };
        zeilen.append({u"Lage"_s,
                       {abstand,
                        taste(u"panelSeiteLinks"_s,
                              u"L"_s,
                              {},
                              b->seite == MasskettenSeite::links,
                              seite(MasskettenSeite::links)),
                        taste(u"panelSeiteRechts"_s,
                              u"R"_s,
                              {},
                              b->seite == MasskettenSeite::rechts,
                              seite(MasskettenSeite::rechts))}});

        Steuerung schrift =
            stepper(u"panelSchrift"_s, u"Schrift"_s, zahl::anzeige(b->textgroesseMm, 2) + u" mm"_s);
        const auto schriftSetzen = [id](double mm) {
            return zustand([id, mm](ZeichenZustandNotifier &n) {
                AnnotationsOperationen {n}.bemassungTextgroesseAktualisieren(id, mm);
            });
        };
        schrift.tippen = schriftSetzen(b->textgroesseMm - schriftSchrittMm);
        schrift.plus = schriftSetzen(b->textgroesseMm + schriftSchrittMm);
        const auto stil = [id](MasspfeilStil s) {
            return zustand([id, s](ZeichenZustandNotifier &n) {
                AnnotationsOperationen {n}.bemassungPfeilStilAktualisieren(id, s);
            });
        };
        const bool manuell = b->manuelleMasszahlen && b->manuelleMasszahlen->contains(0);
        Absicht bearbeiten;
        if (d.masszahlBearbeiten)
            bearbeiten.leinwand = [f = d.masszahlBearbeiten,
                                   id,
                                   bisher = manuell ? b->manuelleMasszahlen->value(0) : QString()] {
                f(id, bisher);
            };
        zeilen.append({u"Parameter"_s,
                       {schrift,
                        taste(u"panelEndeStrich"_s,
                              {},
                              u"horizontal_rule"_s,
                              b->pfeilStil == MasspfeilStil::schraegstrich,
                              stil(MasspfeilStil::schraegstrich)),
                        taste(u"panelEndePfeil"_s,
                              {},
                              u"arrow_forward"_s,
                              b->pfeilStil == MasspfeilStil::pfeil,
                              stil(MasspfeilStil::pfeil)),
                        taste(u"panelEndePunkt"_s,
                              {},
                              u"fiber_manual_record"_s,
                              b->pfeilStil == MasspfeilStil::punkt,
                              stil(MasspfeilStil::punkt)),
                        taste(u"panelMasszahl"_s,
                              manuell ? u"Manuell"_s : u"Auto"_s,
                              u"edit"_s,
                              false,
                              bearbeiten)}});
    }

    zeilen.append(loeschZeile(u"panelBemassungLoeschen"_s, zustand([id](ZeichenZustandNotifier &n) {
                                  AnnotationsOperationen {n}.bemassungLoeschen(id);
                                  n.schreibeEtage([id](EtageModel &e) {
                                      e.bemassungen.removeIf(
                                          [&](const BemassungInstanz &x) { return x.id == id; });
                                  });
                              })));
    return zeilen;
}

std::optional<QList<PanelZeile>> pfeilLinieInhalt(const Kontext &k)
{
    const std::optional<QString> gewaehlt = k.zustand.auswahl.id(ElementArt::pfeilLinie);
    if (!gewaehlt)
        return std::nullopt;
    const QString id = *gewaehlt;
    const PfeilLinieInstanz *l = findeLinie(k.zustand, id);
    const QString laenge =
        l ? zahl::anzeige(QLineF(l->startM, l->endM).length(), 2) + u" m"_s : u"– m"_s;
    QList<PanelZeile> zeilen {
        objektZeile(u"panelPfeilLinie"_s, u"north_east"_s, u"Pfeil / Linie"_s, laenge)};

    if (l) {
        const auto schieben = [id](double dx) {
            return zustand([id, dx](ZeichenZustandNotifier &n) {
                QList<PfeilLinieInstanz> linien = n.zustand().pfeilLinienAktuell;
                for (PfeilLinieInstanz &x : linien)
                    if (x.id == id) {
                        x.startM.rx() += dx;
                        x.endM.rx() += dx;
                    }
                AnnotationsOperationen {n}.pfeilLinienLiveDragAktualisieren(linien);
                linieSpeichern(n, id);
            });
        };
        zeilen.append({u"Lage"_s,
                       {taste(u"panelLinieLinks"_s,
                              {},
                              u"chevron_left"_s,
                              false,
                              schieben(-linieVerschiebungM)),
                        taste(u"panelLinieRechts"_s,
                              {},
                              u"chevron_right"_s,
                              false,
                              schieben(linieVerschiebungM))}});

        Steuerung dicke =
            stepper(u"panelDicke"_s, u"Dicke"_s, zahl::anzeige(l->dickeMm, 1) + u" mm"_s);
        const auto dickeSetzen = [id](double mm) {
            return zustand([id, mm](ZeichenZustandNotifier &n) {
                AnnotationsOperationen {n}.pfeilLinieDickeAktualisieren(id, mm);
            });
        };
        dicke.tippen = dickeSetzen(l->dickeMm - dickeSchrittMm);
        dicke.plus = dickeSetzen(l->dickeMm + dickeSchrittMm);
        const auto pfeil = [id](bool ja) {
            return zustand([id, ja](ZeichenZustandNotifier &n) {
                AnnotationsOperationen {n}.pfeilLinieIstPfeilAktualisieren(id, ja);
            });
        };
        PanelZeile parameter {
            u"Parameter"_s,
            {dicke,
             taste(u"panelIstPfeil"_s, u"Pfeil"_s, u"arrow_right_alt"_s, l->istPfeil, pfeil(true)),
             taste(u"panelIstLinie"_s,
                   u"Linie"_s,
                   u"horizontal_rule"_s,
                   !l->istPfeil,
                   pfeil(false))}};
        for (qsizetype i = 0; i < qsizetype(linienFarben.size()); ++i) {
            const QRgb f = linienFarben[size_t(i)];
            Steuerung punkt;
            punkt.name = u"panelLinienFarbe%1"_s.arg(i);
            punkt.icon = u"circle"_s;
            punkt.farbe = f;
            punkt.aktiv = qint64(f) == l->farbeArgb;
            punkt.tippen = zustand([id, f](ZeichenZustandNotifier &n) {
                AnnotationsOperationen {n}.pfeilLinieFarbeAktualisieren(id, qint64(f));
            });
            parameter.kinder.append(punkt);
        }
        zeilen.append(parameter);
    }

    zeilen.append(loeschZeile(
        u"panelPfeilLinieLoeschen"_s, zustand([id](ZeichenZustandNotifier &n) {
            AnnotationsOperationen {n}.pfeilLinieLoeschen(id);
            n.schreibeEtage([id](EtageModel &e) {
                e.pfeilLinien.removeIf([&](const PfeilLinieInstanz &x) { return x.id == id; });
            });
        })));
    return zeilen;
}

QList<Eintrag> annotationsEintraege(AnnotationsDienste dienste)
{
    return {
        {u"bemassung"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::bemassung); },
         [dienste](const Kontext &k) { return bemassungInhalt(k, dienste); }},
        {u"pfeilLinie"_s,
         [](const Kontext &k) { return k.zustand.auswahl.hat(ElementArt::pfeilLinie); },
         [](const Kontext &k) { return pfeilLinieInhalt(k); }},
    };
}

} // namespace panel
