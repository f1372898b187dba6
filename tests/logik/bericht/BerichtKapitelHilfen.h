#pragma once

// What the report chapter tests share: a project of three floors, its context and readers of the
// pages the PDF gives back.

#include "logik/bericht/AnlagenKapitel.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/BerichtText.h"
#include "logik/bericht/BesprechungsKapitel.h"
#include "logik/bericht/PdfLesen.h"
#include "logik/bericht/PlanungsAnlagen.h"
#include "logik/bericht/ProjektBericht.h"
#include "logik/knx/KnxDaliWelt.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/projektseiten/RaumErgebnis.h"
#include "models/kunden/BesprechungsNotiz.h"
#include "models/projekt/ProjektModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace berichtkapiteltest {

constexpr int etagenAnzahl = 3;
constexpr int raeumeJeEtage = 45;

inline void kapitelBehalte(const QByteArray &pdf, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QFile f(QDir(ordner).filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
}

inline QString raumName(int etage, int raum)
{
    return u"R%1.%2"_s.arg(etage).arg(raum, 2, 10, QChar(u'0'));
}

// The first task of the norm table whose glare limit is 19.
inline QString buero()
{
    for (const NormBereich &b : DinNormenDaten::alleBereiche())
        for (const NormAufgabe &a : b.aufgaben)
            if (a.ugrMax == 19)
                return normen::label(b, a);
    return {};
}

// Three floors of offices, each room calculated and rated for glare; every tenth room above
// its limit.
inline ProjektModel dreiEtagen()
{
    QList<EtageModel> etagen;
    for (int e = 0; e < etagenAnzahl; ++e) {
        QList<RaumModel> raeume;
        for (int i = 1; i <= raeumeJeEtage; ++i) {
            RaumModel r = knxwelt::raum(raumName(e, i));
            r.id = raumName(e, i);
            r.flaeche = 12;
            r.deckenhoehe = 2.8;
            r.normBereich = buero();
            r.emMittelwert = 520;
            r.uniformitaet = 0.62;
            r.ugrBerechnet = i % 10 == 0 ? 21.3 : 17.8;
            r.leuchten = {knxwelt::leuchte(u"typ1"_s), knxwelt::leuchte(u"typ1"_s)};
            r.steuerungsTyp = SteuerungsTyp::dali;
            // 4 × 3 m offices side by side, in drawing units of 50 per metre
            const double x = (i - 1) % 15 * 200.0;
            const double y = (i - 1) / 15 * 150.0;
            r.polygon = {
                QPointF(x, y), QPointF(x + 200, y), QPointF(x + 200, y + 150), QPointF(x, y + 150)};
            raeume.append(r);
        }
        EtageModel etage = knxwelt::etage(e == 0 ? u"EG"_s : u"%1. OG"_s.arg(e), raeume);
        etage.id = u"e%1"_s.arg(e);
        // the sheets take their floor code from the number, as a planned project has it
        etage.etageNummer = e;
        etagen.append(etage);
    }
    ProjektModel p = knxwelt::projektMit({{knxwelt::gebaeude(u"Haus A"_s, etagen)}});
    p.id = u"p3"_s;
    p.name = u"Verwaltung Süd"_s;
    p.kundenname = u"Stadtwerke Muster"_s;
    p.daliTopologie = DaliTopologie::zentral;
    return p;
}

inline bericht::BerichtKontext kontextAlles(const ProjektModel &p)
{
    bericht::BerichtKontext k;
    k.projekt = p;
    LeuchteModel l;
    l.id = u"typ1"_s;
    l.hersteller = u"Lichtwerk"_s;
    l.modellName = u"Panel 600"_s;
    l.leistungW = 28;
    k.katalog = {l};
    k.erstelltAm = QDateTime(QDate(2025, 3, 7), QTime(9, 0), Qt::UTC);
    k.firma = u"Elektro Muster GmbH"_s;
    QHash<QString, bool> wahl;
    for (const QString &s : {u"raeume"_s,
                             u"wartungsplan"_s,
                             u"daliKnx"_s,
                             u"hak"_s,
                             u"kabellaufplan"_s,
                             u"kabelwege"_s,
                             u"stuecklisteLeuchten"_s,
                             u"stuecklisteElektro"_s,
                             u"knxAdressplan"_s,
                             u"plotBeleuchtung"_s,
                             u"plotFluchtRettung"_s,
                             u"plotVerzeichnis"_s})
        wahl.insert(s, true);
    k.optionen = bericht::optionenAus(wahl, false);
    return k;
}

inline QString kapitelZeileMit(const QStringList &seiten, const QString &was)
{
    for (const QString &seite : seiten)
        for (const QString &zeile : seite.split(u'\n'))
            if (zeile.contains(was))
                return zeile;
    return {};
}

// The contents' rows: title and page, from the pages before the first chapter.
inline QList<std::pair<QString, int>> inhaltsZeilen(const QStringList &seiten)
{
    static const QRegularExpression zeile(u"^\\s*(\\S.*\\S)\\s{2,}(\\d+)\\s*$"_s);
    QList<std::pair<QString, int>> zeilen;
    for (qsizetype n = 1; n < seiten.size(); ++n) {
        if (n > 1 && !seiten[n].contains(u"Kapitel"_s))
            break;
        for (const QString &z : seiten[n].split(u'\n')) {
            const auto t = zeile.match(z);
            if (t.hasMatch() && !z.contains(u"Seite "_s))
                zeilen.append({t.captured(1), t.captured(2).toInt()});
        }
    }
    return zeilen;
}

} // namespace berichtkapiteltest

namespace berichtkapiteltest {

class Anlagen final : public bericht::AnlagenQuelle
{
public:
    QList<bericht::HakAngabe> hak(const ProjektModel &) const override
    {
        return {{u"Netzform"_s, u"TN-C-S"_s}};
    }
    QList<bericht::Stromkreis> stromkreise(const ProjektModel &) const override
    {
        return {{u"UV-EG"_s, u"F7"_s, u"Garage Wallbox"_s, 32, false, u"NYM-J 3×2,5"_s, {}}};
    }
    QList<bericht::AfddPflicht> afdd(const ProjektModel &) const override
    {
        return {{u"Schlafen"_s, true, u"Schlafraum"_s, u"Haus A"_s, u"EG"_s}};
    }
};

} // namespace berichtkapiteltest
