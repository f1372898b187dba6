#include "logik/bericht/WeitereKapitel.h"

#include "kern/Datum.h"
#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/BerichtText.h"
#include "logik/kabel/ProjektKabelmengen.h"
#include "models/projekt/ProjektModel.h"

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMarginsF>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

// Two photos a row, 250 pt wide each: 600 px are 170 dpi on paper, sharp for a picture this
// size, and a camera's 4000 px picture is never held whole.
constexpr int fotoPixelHoechstens = 600;
constexpr qreal fotoBreitePt = 250;
constexpr qreal fotoHoehePt = 190;
constexpr qint64 fotoBytesHoechstens = 40LL * 1024 * 1024;

pdf::Block fotoZeile(const QList<pdf::Bild> &bilder)
{
    pdf::Zeile z;
    z.lueckePt = 12;
    for (const pdf::Bild &b : bilder)
        z.zellen.append(pdf::Zelle {pdf::Breite::festPt(fotoBreitePt), {b}});
    return pdf::Spalte {{z, pdf::abstand(8)}};
}

// Role, name, room to sign, a line and where and when: the place and date under the line, a
// blank to fill in where no date is known.
pdf::Block unterschriftsBlock(const QString &rolle,
                              const QString &name,
                              const QString &datum,
                              const QString &ort)
{
    pdf::TextStil klein;
    klein.groessePt = tabellenPt;
    klein.farbe = QColor(0x54, 0x6E, 0x7A);
    QList<pdf::Block> zeilen {pdf::text(rolle, klein)};
    if (!name.trimmed().isEmpty())
        zeilen.append(pdf::text(name.trimmed(), klein));
    zeilen.append(pdf::abstand(24));
    pdf::Box linie;
    linie.rahmen.unten = {0.6, QColor(0x1A, 0x1F, 0x2E)};
    zeilen.append(linie);
    zeilen.append(pdf::abstand(3));
    QString unten;
    if (!ort.trimmed().isEmpty())
        unten = ort.trimmed() + u", "_s + (datum.isEmpty() ? u"______.____.______"_s : datum);
    else
        unten = datum.isEmpty() ? u"Ort, Datum"_s : datum;
    zeilen.append(pdf::text(unten, klein));
    return pdf::Spalte {zeilen};
}

pdf::Block
dokuText(const QString &text, qreal groessePt, bool fett, const QColor &farbe = textFarbe)
{
    pdf::TextStil s;
    s.groessePt = groessePt;
    s.fett = fett;
    s.farbe = farbe;
    return pdf::text(bereinigt(text), s);
}

// Name, the checklist's state (green when complete) and the appointment on a grey band; the
// name is the size of a section head, so the contents finds the document by it.
pdf::Block dokuKopf(const DokuEintrag &e)
{
    const auto erledigt = std::ranges::count(e.checkliste, true);
    pdf::Zeile z;
    z.lueckePt = 12;
    z.zellen.append(
        {pdf::Breite::anteilig(), {dokuText(e.bezeichnung, abschnittPt, true, textFarbe)}});
    z.zellen.append({pdf::Breite::nachInhalt(),
                     {dokuText(u"Checkliste: %1/%2"_s.arg(erledigt).arg(e.checkliste.size()),
                               tabellenPt,
                               false,
                               erledigt == e.checkliste.size() ? gutGruen : tabellenKopfOrange)}});
    if (e.termin)
        z.zellen.append({pdf::Breite::nachInhalt(),
                         {dokuText(u"Termin: "_s + e.termin->toString(u"dd.MM.yyyy"_s),
                                   tabellenPt,
                                   false,
                                   gedaempft)}});
    pdf::Box box;
    box.inhalt = {z};
    box.innenPt = QMarginsF(10, 6, 10, 6);
    box.fuellung = zebraGrau;
    return box;
}

pdf::Block dokuFeld(const QString &label, const QString &text)
{
    pdf::Zeile z;
    z.zellen = {{pdf::Breite::festPt(90), {dokuText(label + u":"_s, textPt, true, gedaempft)}},
                {pdf::Breite::anteilig(), {dokuText(text, textPt, false)}}};
    return z;
}

// The six hand-over items, three a line: a green square for a ticked one, a grey one else.
pdf::Block checklisteBlock(const QList<bool> &stand)
{
    QList<pdf::Block> zeilen;
    for (qsizetype anfang = 0; anfang < dokuCheckliste.size(); anfang += 3) {
        pdf::Zeile z;
        z.lueckePt = 8;
        for (qsizetype i = anfang; i < std::min<qsizetype>(anfang + 3, dokuCheckliste.size());
             ++i) {
            const bool ja = stand.value(i, false);
            pdf::Box quadrat;
            quadrat.breitePt = 8;
            quadrat.inhalt = {pdf::abstand(8)};
            quadrat.fuellung = ja ? gutGruen : linienGrau;
            pdf::Zeile punkt;
            punkt.lueckePt = 4;
            punkt.zellen = {
                {pdf::Breite::festPt(8), {quadrat}},
                {pdf::Breite::anteilig(),
                 {dokuText(dokuCheckliste[i], tabellenPt, false, ja ? textFarbe : hinweisGrau)}}};
            z.zellen.append({pdf::Breite::anteilig(), {punkt}});
        }
        zeilen << z << pdf::abstand(4);
    }
    return pdf::Spalte {zeilen};
}

} // namespace

// The photo at print size, kept as JPEG until its page is painted: forty photos then cost a
// few megabytes, not forty decoded pictures.
std::optional<pdf::Bild> druckFoto(const QString &pfad, const planblatt::FotoSkizze &skizze)
{
    QImage bild = ladeFoto(pfad);
    if (bild.isNull() && pfad.isEmpty() && !skizze.objekte.isEmpty())
        if (const std::optional<QByteArray> blatt = planblatt::leeresSkizzenblattPng())
            bild = QImage::fromData(*blatt);
    if (bild.isNull())
        return std::nullopt;
    pdf::Bild b;
    b.maxBreitePt = fotoBreitePt;
    b.maxHoehePt = fotoHoehePt;
    b.pixel = bild.size();
    if (!skizze.objekte.isEmpty()) {
        // drawn over the photo as printed: the canvas maps onto any size alike, and a camera's
        // full picture as PNG would make the report many times larger for no sharper print
        QByteArray foto;
        QBuffer roh(&foto);
        if (roh.open(QIODevice::WriteOnly) && bild.save(&roh, "PNG"))
            if (std::optional<QByteArray> mit = planblatt::fotoMitSkizze(foto, skizze)) {
                b.kodiert = *std::move(mit);
                return b;
            }
        // a sketch that cannot be drawn leaves the plain photo
    }
    QBuffer puffer(&b.kodiert);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "JPG", 90)) {
        b.kodiert.clear();
        b.bild = bild;
    }
    return b;
}

QImage ladeFoto(const QString &pfad)
{
    if (pfad.isEmpty() || QFileInfo(pfad).size() > fotoBytesHoechstens)
        return {};
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    const QSize groesse = leser.size();
    if (groesse.isValid() && std::max(groesse.width(), groesse.height()) > fotoPixelHoechstens)
        leser.setScaledSize(
            groesse.scaled(fotoPixelHoechstens, fotoPixelHoechstens, Qt::KeepAspectRatio));
    QImage bild = leser.read();
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0)
        return {};
    // an odd orientation tag may turn the picture after scaling: hold it to the bound anyway
    if (std::max(bild.width(), bild.height()) > fotoPixelHoechstens)
        bild = bild.scaled(fotoPixelHoechstens,
                           fotoPixelHoechstens,
                           Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    return bild.convertToFormat(QImage::Format_RGB32);
}

Kapitel kabelmengenKapitel(const BerichtKontext &kontext)
{
    Kapitel k;
    k.titel = u"Kabelmengen je Etage"_s;
    k.fussTitel = u"Kabelmengen"_s;
    k.inhalt.append(kapitelKopf(k.titel));
    const kabel::ProjektKabelmengen mengen = kontext.quellen.kabel->mengen(kontext.projekt);
    if (mengen.leer()) {
        k.inhalt.append(pdf::abstand(12));
        k.inhalt.append(
            fliesstext(u"Keine Kabelmengen vorhanden. Bitte Kabelstraenge im Canvas zeichnen."_s));
        return k;
    }
    const auto tabelleAus = [](const kabel::Kabelmengen &m) {
        QList<QList<BerichtZelle>> zeilen;
        for (const auto &[bezeichnung, meter] : m.eintraege)
            zeilen.append({bezeichnung, zahlText(meter, 1) + u" m"_s});
        return tabelle({{u"Kabeltyp"_s, {}, pdf::Ausrichtung::links},
                        {u"Länge"_s, 110, pdf::Ausrichtung::rechts}},
                       zeilen);
    };
    for (const kabel::EtagenKabelmengen &e : mengen.etagen) {
        const QString kopf = e.label + u" ("_s + kabel::herkunftText(e) + u")"_s;
        k.unterEintraege.append(kopf);
        k.inhalt << pdf::abstand(8) << abschnittKopf(kopf) << tabelleAus(e.mengen.gesamt);
    }
    // every length already holds the allowance; the net figure is for the order without it
    const double faktor = 1 + kabel::zuschlagProzent() / 100.0;
    QList<QList<BerichtZelle>> gesamt;
    for (const auto &[bezeichnung, meter] : mengen.gesamt.eintraege)
        if (meter > 0)
            gesamt.append(
                {bezeichnung, zahlText(meter, 1) + u" m"_s, zahlText(meter / faktor, 1) + u" m"_s});
    k.inhalt
        << pdf::abstand(16) << abschnittKopf(u"Gesamtmengen (alle Etagen)"_s)
        << tabelle({{u"Kabeltyp"_s, {}, pdf::Ausrichtung::links},
                    {u"Gesamtlänge (inkl. +%1%)"_s.arg(kabel::zuschlagProzent()),
                     110,
                     pdf::Ausrichtung::rechts},
                    {u"Netto (/ "_s + zahlText(faktor, 2) + u")"_s, 100, pdf::Ausrichtung::rechts}},
                   gesamt);
    k.inhalt << pdf::abstand(6) << hinweis(kabel::zuschlagHinweis(mengen));
    return k;
}

std::optional<Kapitel> planerDokuKapitel(const BerichtKontext &kontext)
{
    const QList<DokuEintrag> eintraege = kontext.quellen.felddoku->eintraege(kontext.projekt);
    if (eintraege.isEmpty())
        return std::nullopt;
    Kapitel k;
    k.titel = u"Planerdokumentation"_s;
    k.fussTitel = k.titel;
    k.inhalt.append(kapitelKopf(k.titel));
    k.inhalt.append(pdf::abstand(4));
    for (const DokuEintrag &e : eintraege) {
        k.unterEintraege.append(e.bezeichnung);
        k.inhalt << dokuKopf(e) << pdf::abstand(6);
        const std::pair<QString, QString> felder[] = {{u"Beschreibung"_s, e.beschreibung},
                                                      {u"Anforderungen"_s, e.anforderungen},
                                                      {u"Kundenwünsche"_s, e.kundenwuensche},
                                                      {u"Planer-Notizen"_s, e.planerNotizen}};
        for (const auto &[label, text] : felder)
            if (!text.trimmed().isEmpty())
                k.inhalt << dokuFeld(label, text) << pdf::abstand(4);
        k.inhalt << pdf::abstand(4) << dokuText(u"Übergabe-Checkliste:"_s, textPt, true)
                 << pdf::abstand(3) << checklisteBlock(e.checkliste);
        const qsizetype anhaenge = e.fotoPfade.size() + e.pdfAnhaenge.size();
        if (anhaenge > 0)
            k.inhalt << pdf::abstand(6) << dokuText(u"Anhänge (%1):"_s.arg(anhaenge), textPt, true)
                     << pdf::abstand(3);
        for (const QString &name : e.pdfAnhaenge)
            k.inhalt << dokuText(u"• "_s + name + u" (PDF)"_s, tabellenPt, false, gedaempft);
        QList<pdf::Bild> reihe;
        int fehlend = 0;
        for (qsizetype i = 0; i < e.fotoPfade.size(); ++i) {
            std::optional<pdf::Bild> bild = druckFoto(e.fotoPfade[i], e.skizzen.value(i));
            if (!bild) {
                ++fehlend;
                continue;
            }
            reihe.append(*std::move(bild));
            if (reihe.size() == 2) {
                k.inhalt.append(pdf::abstand(6));
                k.inhalt.append(fotoZeile(reihe));
                reihe.clear();
            }
        }
        if (!reihe.isEmpty()) {
            k.inhalt.append(pdf::abstand(6));
            k.inhalt.append(fotoZeile(reihe));
        }
        if (fehlend > 0)
            k.inhalt.append(
                hinweis(fehlend == 1 ? u"1 Foto war nicht lesbar und fehlt."_s
                                     : u"%1 Fotos waren nicht lesbar und fehlen."_s.arg(fehlend)));
        // between documents only: a rule after the last would be a page of its own at a page end
        if (&e != &eintraege.last())
            k.inhalt << pdf::abstand(8) << trennlinie();
    }
    return k;
}

Kapitel abschlussKapitel(const BerichtKontext &kontext, const QStringList &ohneDaten)
{
    Kapitel k;
    k.titel = u"Impressum & Unterschrift"_s;
    k.fussTitel = u"Impressum"_s;
    k.inhalt.append(kapitelKopf(k.titel));
    if (!kontext.firma.isEmpty())
        k.inhalt.append(fliesstext(u"Erstellt von: "_s + kontext.firma));
    k.inhalt.append(fliesstext(u"Erstellt am: "_s + datum::anzeige(kontext.erstelltAm)));
    k.inhalt.append(pdf::abstand(12));
    k.inhalt.append(
        hinweis(u"Die Berechnungen beruhen auf den im Projekt erfassten Daten und den "
                u"Herstellerangaben der Leuchten. Abweichungen in der Ausführung sind vom "
                u"Errichter zu prüfen."_s));
    if (!ohneDaten.isEmpty()) {
        k.inhalt.append(pdf::abstand(8));
        k.inhalt.append(
            hinweis(u"Ohne Daten in diesem Bericht: "_s + ohneDaten.join(u", "_s) + u"."_s));
    }
    k.inhalt.append(pdf::abstand(40));
    k.inhalt.append(abschnittKopf(u"Unterschriften"_s));
    const ProjektModel &p = kontext.projekt;
    const QString verfasser =
        kontext.verfasser.trimmed().isEmpty() ? p.bearbeiterName : kontext.verfasser.trimmed();
    const QString kunde =
        p.kundenAnsprechpartner.trimmed().isEmpty() ? p.kundenname : p.kundenAnsprechpartner;
    pdf::Zeile unterschriften;
    unterschriften.lueckePt = 24;
    unterschriften.zellen = {
        {pdf::Breite::anteilig(),
         {unterschriftsBlock(
             u"Aufgestellt"_s, verfasser, datum::anzeige(kontext.erstelltAm), p.ort)}},
        {pdf::Breite::anteilig(),
         {unterschriftsBlock(u"Zur Kenntnis genommen"_s, kunde, {}, p.ort)}}};
    k.inhalt.append(unterschriften);
    return k;
}

} // namespace bericht
