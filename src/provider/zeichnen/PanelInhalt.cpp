#include "provider/zeichnen/PanelInhalt.h"

#include "kern/Zahl.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QObject>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace panel {

QList<PanelZeile> sichtbar(const QList<PanelZeile> &zeilen)
{
    QList<PanelZeile> l;
    for (const PanelZeile &z : zeilen)
        if (!z.kinder.isEmpty())
            l.append(z);
    return l;
}

void begrenze(Steuerung &s, const zahl::Bereich &b, std::function<Absicht(double)> f)
{
    s.bereich = zahl::bereichText(b);
    s.bestaetigt = [b, f = std::move(f)](double v) {
        if (zahl::imBereich(v, b))
            return f(std::clamp(v, b.min, b.max));
        Absicht a;
        a.abgelehnt = zahl::abgelehnt(b, v);
        return a;
    };
}

QString winkelBereich()
{
    return u"0–359° (370° gilt als 10°, −10° als 350°)"_s;
}

std::optional<Auswahl> waehle(const QList<Eintrag> &tabelle, const Kontext &k)
{
    for (const Eintrag &e : tabelle) {
        if (!e.passt || !e.passt(k))
            continue;
        if (auto zeilen = e.baue(k))
            return Auswahl {e.name, sichtbar(*zeilen)};
    }
    return std::nullopt;
}

std::optional<QString> meldung(SchreibErgebnis ergebnis)
{
    switch (ergebnis) {
    case SchreibErgebnis::geschrieben:
        return std::nullopt;
    case SchreibErgebnis::konflikt:
        return u"Nicht gespeichert: Der Raum wurde inzwischen an anderer Stelle geändert."_s;
    case SchreibErgebnis::nichtGefunden:
        return u"Nicht gespeichert: Das Element gibt es im Projekt nicht mehr."_s;
    }
    return std::nullopt;
}

void fuehreAus(const Absicht &absicht,
               ZeichenZustandNotifier &notifier,
               QObject *kontext,
               const std::function<void(const QString &)> &melde)
{
    if (!absicht.abgelehnt.isEmpty()) {
        if (melde)
            melde(absicht.abgelehnt);
        return;
    }
    if (absicht.zustand)
        absicht.zustand(notifier);
    if (absicht.leinwand)
        absicht.leinwand();
    if (!absicht.speicher)
        return;
    fortsetzung::wennFertig(absicht.speicher(), kontext, [melde](QFuture<SchreibErgebnis> f) {
        std::optional<QString> text;
        try {
            f.waitForFinished();
            text =
                f.resultCount() > 0 ? meldung(f.result()) : std::optional(u"Nicht gespeichert."_s);
        } catch (...) {
            text = u"Nicht gespeichert: "_s + fortsetzung::fehlerTextVon(std::current_exception());
        }
        if (text && melde)
            melde(*text);
    });
}

Steuerung taste(const QString &name,
                const QString &label,
                const QString &icon,
                QRgb farbe,
                Absicht tippen,
                bool aktiv)
{
    Steuerung s;
    s.name = name;
    s.label = label;
    s.icon = icon;
    s.farbe = farbe;
    s.aktiv = aktiv;
    s.tippen = std::move(tippen);
    return s;
}

QFuture<SchreibErgebnis> alsErgebnis(QFuture<Aenderung> f, std::shared_ptr<bool> gefunden)
{
    return f.then([gefunden](const Aenderung &a) {
        if (a.ausgang == Ausgang::fehlgeschlagen)
            throw std::runtime_error(a.fehler.toStdString());
        if (a.ausgang == Ausgang::konflikt)
            return SchreibErgebnis::konflikt;
        if (a.ausgang == Ausgang::keinZiel || (gefunden && !*gefunden))
            return SchreibErgebnis::nichtGefunden;
        return SchreibErgebnis::geschrieben;
    });
}

Steuerung winkelFeld(const QString &name,
                     const QString &label,
                     double grad,
                     std::function<void(ZeichenZustandNotifier &, double)> setze)
{
    Steuerung s;
    s.art = SteuerArt::winkel;
    s.name = name;
    s.label = label;
    s.farbe = akzent::teal;
    s.wert = zahl::anzeige(grad, 0) + u"°"_s;
    s.bereich = winkelBereich();
    s.bestaetigt = [setze = std::move(setze)](double v) {
        Absicht a;
        a.zustand = [setze, v](ZeichenZustandNotifier &n) { setze(n, v); };
        return a;
    };
    return s;
}

Steuerung leuchtenWinkelFeld(const QString &name,
                             const QString &label,
                             double grad,
                             const QString &id,
                             double LeuchtenInstanz::*feld)
{
    return winkelFeld(name, label, grad, [id, feld](ZeichenZustandNotifier &n, double v) {
        LeuchtenEigenschaften {n}.aendereLeuchte(
            std::nullopt, id, [feld, v](LeuchtenInstanz &l) { l.*feld = v; });
    });
}

} // namespace panel
