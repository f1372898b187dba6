#include "provider/zeichnen/TextPanelInhalt.h"

#include "kern/Zahl.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace panel {

QFuture<SchreibErgebnis> textAendern(ZeichenZustandNotifier &n,
                                     const QString &id,
                                     std::function<void(TextAnnotationInstanz &)> aenderung)
{
    const auto pfad = n.etagenKontext();
    if (!pfad)
        return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    auto gefunden = std::make_shared<bool>(false);
    return alsErgebnis(n.rahmen().aendereEtage(*pfad,
                                               {},
                                               [id, aenderung, gefunden](EtageModel &e) {
                                                   for (TextAnnotationInstanz &t :
                                                        e.textAnnotationen)
                                                       if (t.id == id) {
                                                           aenderung(t);
                                                           *gefunden = true;
                                                       }
                                               }),
                       gefunden);
}

QFuture<SchreibErgebnis> textLoeschen(ZeichenZustandNotifier &n, const QString &idText)
{
    // a copy: clearing the selection may rebuild whatever holds the caller's text
    const QString id = idText;
    // one undo step, as the Delete key takes it
    const std::optional<QFuture<Aenderung>> weg =
        zeichnen::elementEntfernen(n, {ElementArt::textAnnotation, id});
    if (!weg)
        return QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    return alsErgebnis(*weg);
}

QString einzeilig(const QString &text)
{
    QString t = text;
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\n', u" / "_s);
    return t;
}

double gedreht(double grad, double schritt)
{
    const auto w = zahl::winkel360(grad + schritt);
    return w.value_or(0);
}

std::optional<QList<PanelZeile>> textInhalt(const Kontext &k, const TextDienste &d)
{
    const auto id = k.zustand.auswahl.id(ElementArt::textAnnotation);
    if (!id || !d.finde)
        return std::nullopt;
    const auto t = d.finde(*id);
    if (!t)
        return std::nullopt;
    const QString tid = t->id;
    QList<PanelZeile> zeilen;

    Steuerung objekt;
    objekt.art = SteuerArt::symbol;
    objekt.name = u"panelTextSymbol"_s;
    objekt.icon = u"text_fields"_s;
    objekt.label = u"Text"_s;
    objekt.farbe = akzent::orange;
    zeilen.append({u"Objekt"_s, {objekt}});

    // each edit is a store write whose outcome the panel tells when it is not written
    const auto zustand = [tid, n = d.notifier](std::function<void(TextAnnotationInstanz &)> f) {
        Absicht a;
        a.speicher = [tid, f, n]() {
            return n ? textAendern(*n, tid, f)
                     : QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
        };
        return a;
    };

    PanelZeile parameter {u"Parameter"_s, {}};
    Absicht bearbeiten;
    if (d.textBearbeiten)
        bearbeiten.leinwand = [f = d.textBearbeiten, t = *t] { f(t); };
    parameter.kinder.append(
        taste(u"panelTextInhalt"_s, einzeilig(t->text), u"edit"_s, akzent::cyan, bearbeiten));
    Steuerung groesse;
    groesse.art = SteuerArt::zahl;
    groesse.name = u"panelTextGroesse"_s;
    groesse.icon = u"format_size"_s;
    groesse.wert = zahl::anzeige(t->schriftgroessePx, 0) + u"px"_s;
    begrenze(groesse,
             {u"Schriftgröße"_s, textGroesseMin, textGroesseMax, u"px"_s, 0, {}},
             [zustand](double v) {
                 return zustand([v](TextAnnotationInstanz &x) { x.schriftgroessePx = v; });
             });
    parameter.kinder.append(groesse);
    for (std::size_t i = 0; i < textFarben.size(); ++i) {
        const QRgb farbe = textFarben[i];
        parameter.kinder.append(
            taste(u"panelTextFarbe"_s + QString::number(i),
                  {},
                  u"circle"_s,
                  farbe,
                  zustand([farbe](TextAnnotationInstanz &x) { x.farbeArgb = farbe; }),
                  static_cast<QRgb>(t->farbeArgb) == farbe));
    }
    zeilen.append(parameter);

    PanelZeile lage {u"Lage"_s, {}};
    lage.kinder.append(taste(
        u"panelTextLinks"_s,
        {},
        u"rotate_left"_s,
        akzent::cyan,
        zustand([](TextAnnotationInstanz &x) { x.winkelGrad = gedreht(x.winkelGrad, -15); })));
    Steuerung winkel;
    winkel.art = SteuerArt::text;
    winkel.name = u"panelTextWinkel"_s;
    winkel.label = zahl::anzeige(t->winkelGrad, 0) + u"°"_s;
    winkel.farbe = 0xFF95A5B5;
    lage.kinder.append(winkel);
    lage.kinder.append(
        taste(u"panelTextRechts"_s,
              {},
              u"rotate_right"_s,
              akzent::cyan,
              zustand([](TextAnnotationInstanz &x) { x.winkelGrad = gedreht(x.winkelGrad, 15); })));
    zeilen.append(lage);

    Absicht weg;
    weg.speicher = [tid, n = d.notifier]() {
        return n ? textLoeschen(*n, tid)
                 : QtFuture::makeReadyFuture(SchreibErgebnis::nichtGefunden);
    };
    zeilen.append({u"Aktion"_s,
                   {taste(u"panelTextLoeschen"_s, u"Löschen"_s, u"delete"_s, akzent::rot, weg)}});
    return zeilen;
}

Eintrag textEintrag(TextDienste dienste)
{
    return {u"text"_s,
            [](const Kontext &k) {
                return k.zustand.auswahl.id(ElementArt::textAnnotation).has_value();
            },
            [dienste](const Kontext &k) { return textInhalt(k, dienste); }};
}

} // namespace panel
