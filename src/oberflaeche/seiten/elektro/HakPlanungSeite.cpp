#include "oberflaeche/seiten/elektro/HakPlanungSeite.h"

#include "logik/elektro/HakInKraft.h"
#include "logik/elektro/Netzbetreiber.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/HoehenSpeicher.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/elektro/HakDialoge.h"
#include "oberflaeche/seiten/planung/ErgebnisDialog.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantMap>

#include <utility>

using namespace Qt::StringLiterals;
using elektro::HakKarte;

namespace {

constexpr int betreiberGrundstueckMs = 2000;
constexpr int betreiberGebaeudeMs = 3000;
const QString infoText = u"Automatisch berechnet aus Sonderverbrauchern und Lichtleistung. "
                         "Netzbetreiber hier wählen — Stückliste zeigt die Materialliste."_s;

QLabel *wertLabel(const QString &text, const QString &name, QWidget *eltern)
{
    QLabel *l = design::text(text, TextStil::abschnitt, eltern);
    l->setObjectName(name);
    return l;
}

// One cell "label / value" of a two-column row.
QWidget *zelle(const QString &label, QWidget *wert, QWidget *eltern)
{
    auto *z = new QWidget(eltern);
    auto *s = new QVBoxLayout(z);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(abstaende::haar);
    s->addWidget(design::text(label, TextStil::klein, z));
    wert->setParent(z);
    s->addWidget(wert);
    return z;
}

void zweiSpalten(QVBoxLayout *ziel, QWidget *links, QWidget *rechts)
{
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(links, 1);
    zeile->addWidget(rechts, 1);
    ziel->addLayout(zeile);
}

// 20 cards of wrapped texts: each keeps its heights, so one changed card does not measure the
// others' texts again
QWidget *gemerkt(QWidget *teil)
{
    auto *halter = new HoehenSpeicher(teil, teil->parentWidget());
    halter->setObjectName(u"halter_"_s + teil->objectName());
    return halter;
}

Ton hinweisTon(elektro::HakHinweisArt art)
{
    switch (art) {
    case elektro::HakHinweisArt::kombiniert:
    case elektro::HakHinweisArt::warnung:
        return Ton::warnung;
    case elektro::HakHinweisArt::pv:
        return Ton::erfolg;
    case elektro::HakHinweisArt::grau:
        break;
    }
    return Ton::neutral;
}

} // namespace

HakPlanungSeite::HakPlanungSeite(const ProjektListeNotifier &liste,
                                 const LeuchtenStore *leuchten,
                                 ProjektOperationen *operationen,
                                 QString projektId,
                                 Router *router,
                                 QWidget *parent)
    : PlanungsSeite({.titel = u"Hausanschlusskasten"_s,
                     .maxBreite = 900,
                     .zustaendeGetrennt = true,
                     .titelNichtGefunden = u"Nicht gefunden"_s},
                    &liste,
                    std::move(projektId),
                    router,
                    parent)
    , m_leuchten(leuchten)
    , m_operationen(operationen)
{
    setObjectName(u"HakPlanungSeite"_s);
    if (m_operationen)
        m_hak.emplace(*m_operationen);
    connect(&liste, &ProjektListeNotifier::geaendert, this, [this] { aktualisieren(); });
    if (m_leuchten)
        connect(m_leuchten, &LeuchtenStore::geaendert, this, [this] { aktualisieren(); });
    aktualisieren();
}

elektro::LeuchtenLeistungen HakPlanungSeite::leistungen() const
{
    elektro::LeuchtenLeistungen l;
    if (m_leuchten)
        for (const auto &leuchte : m_leuchten->liste())
            l.insert(leuchte.id, leuchte.leistungW);
    return l;
}

void HakPlanungSeite::aktualisieren()
{
    const ProjektModel *p = projekt();
    if (!p || (m_leuchten && m_leuchten->laedt())) {
        m_teile.clear();
        m_koerper = nullptr;
        if (p) {
            leeren();
            auto *warten = new QProgressBar(inhaltsWidget());
            warten->setObjectName(u"projektLaedt"_s);
            warten->setRange(0, 0);
            warten->setMaximumWidth(240);
            inhalt()->addWidget(warten, 0, Qt::AlignCenter);
        } else {
            (void)projektOderZustand();
        }
        return;
    }
    if (!m_koerper) {
        (void)projektOderZustand();
        m_koerper = new QWidget(inhaltsWidget());
        m_koerper->setObjectName(u"hakKoerper"_s);
        m_spalte = new QVBoxLayout(m_koerper);
        m_spalte->setContentsMargins(0, 0, 0, 0);
        m_spalte->setSpacing(abstaende::abschnitt);
        inhalt()->addWidget(m_koerper);
        inhalt()->addStretch();
        m_teile.clear();
    }

    QList<Teil> neu = plane(*p);
    m_neuGebaut = 0;
    bool gleicheFolge = neu.size() == m_teile.size();
    for (qsizetype i = 0; gleicheFolge && i < neu.size(); ++i)
        gleicheFolge = neu[i].schluessel == m_teile[i].schluessel;
    if (!gleicheFolge) {
        for (const Teil &t : std::as_const(m_teile))
            if (t.widget) {
                t.widget->hide();
                t.widget->deleteLater();
            }
        for (Teil &t : neu) {
            t.widget = gemerkt(baue(t));
            m_spalte->addWidget(t.widget);
            ++m_neuGebaut;
        }
    } else {
        for (qsizetype i = 0; i < neu.size(); ++i) {
            if (neu[i].gleicherInhalt(m_teile[i]) && m_teile[i].widget) {
                neu[i].widget = m_teile[i].widget;
                continue;
            }
            if (QWidget *alt = m_teile[i].widget) {
                m_spalte->removeWidget(alt);
                alt->hide();
                alt->deleteLater();
            }
            neu[i].widget = gemerkt(baue(neu[i]));
            m_spalte->insertWidget(int(i), neu[i].widget);
            ++m_neuGebaut;
        }
    }
    m_teile = std::move(neu);
    ersterBesuch(*p);
}

QList<HakPlanungSeite::Teil> HakPlanungSeite::plane(const ProjektModel &p)
{
    QList<Teil> teile;
    Teil name;
    name.schluessel = u"name"_s;
    name.kopfText = p.name;
    teile.append(name);
    if (p.grundstuecke.isEmpty()) {
        Teil leer;
        leer.schluessel = u"leer"_s;
        teile.append(leer);
        return teile;
    }
    Teil info;
    info.schluessel = u"info"_s;
    teile.append(info);
    const elektro::LeuchtenLeistungen l = leistungen();
    for (const auto &g : p.grundstuecke) {
        if (p.grundstuecke.size() > 1 || g.gebaeude.size() > 1) {
            Teil kopf;
            kopf.schluessel = u"kopf:"_s + g.id;
            kopf.grundstueckId = g.id;
            kopf.kopfText = g.bezeichnung;
            teile.append(kopf);
        }
        const elektro::HakVorschlag &v = m_vorschlaege.vorschlag(g, l);
        for (const auto &geb : g.gebaeude) {
            Teil karte;
            karte.schluessel = u"karte:"_s + g.id + u"/"_s + geb.id;
            karte.grundstueckId = g.id;
            karte.karte = elektro::hakKarte(g, geb, v);
            teile.append(karte);
        }
    }
    for (const auto &g : p.grundstuecke) {
        Teil sv;
        sv.schluessel = u"sv:"_s + g.id;
        sv.grundstueckId = g.id;
        sv.zuordnungen = elektro::sonderverbraucherZuordnungen(g);
        if (sv.zuordnungen.isEmpty())
            continue;
        sv.ziele = elektro::sonderverbraucherZiele(g);
        teile.append(sv);
    }
    return teile;
}

QWidget *HakPlanungSeite::baue(const Teil &t)
{
    if (t.karte)
        return baueKarte(t.grundstueckId, *t.karte);
    if (t.schluessel.startsWith(u"sv:"_s))
        return baueSvSektion(t);
    if (t.schluessel == u"name"_s) {
        QLabel *l = design::text(t.kopfText, TextStil::hinweis, m_koerper);
        l->setObjectName(u"projektName"_s);
        return l;
    }
    if (t.schluessel == u"leer"_s) {
        QLabel *l = design::text(u"Keine Grundstücke vorhanden."_s, TextStil::koerper, m_koerper);
        l->setObjectName(u"keineGrundstuecke"_s);
        l->setAlignment(Qt::AlignCenter);
        return l;
    }
    if (t.schluessel == u"info"_s) {
        auto *k = new Karte({{}, {}, Ton::primaer, Karte::Grund::getoent}, m_koerper);
        k->setObjectName(u"hakInfo"_s);
        auto *z = new QHBoxLayout;
        z->addWidget(design::symbolBild(u"info"_s, Ton::primaer, 20, k));
        z->addWidget(design::text(infoText, TextStil::hinweis, k), 1);
        k->spalte()->addLayout(z);
        return k;
    }
    // a site's header
    auto *kopf = new QWidget(m_koerper);
    kopf->setObjectName(u"grundstueckKopf"_s);
    auto *z = new QHBoxLayout(kopf);
    z->setContentsMargins(0, 0, 0, 0);
    z->addWidget(design::text(t.kopfText, TextStil::untertitel, kopf), 1);
    auto *betreiber = design::textKnopf(u"Netzbetreiber"_s, kopf);
    betreiber->setObjectName(u"grundstueckBetreiber"_s);
    connect(betreiber, &QPushButton::clicked, this, [this, id = t.grundstueckId] {
        waehleBetreiberFuerGrundstueck(id);
    });
    z->addWidget(betreiber);
    return kopf;
}

QWidget *HakPlanungSeite::baueKarte(const QString &grundstueckId, const HakKarte &k)
{
    auto *karte = new Karte(
        {{}, {}, k.konfiguriert ? Ton::erfolg : Ton::warnung, Karte::Grund::getoent}, m_koerper);
    karte->setObjectName(u"hakKarte_"_s + k.gebaeudeId);
    QVBoxLayout *s = karte->spalte();

    auto *kopf = new QHBoxLayout;
    QLabel *titel = design::text(k.titel, TextStil::abschnitt, karte);
    titel->setObjectName(u"gebaeudeTitel"_s);
    kopf->addWidget(titel, 1);
    QLabel *status =
        design::text(k.konfiguriert ? u"Konfiguriert"_s : u"Automatisch"_s, TextStil::klein, karte);
    status->setObjectName(u"statusChip"_s);
    design::setzeTon(status, k.konfiguriert ? Ton::erfolg : Ton::warnung);
    kopf->addWidget(status);
    s->addLayout(kopf);

    auto *chips = new design::UmbruchReihe(abstaende::normal);
    QPushButton *betreiber = design::konturKnopf(
        k.netzbetreiberName.value_or(u"Netzbetreiber wählen"_s), karte, u"business"_s);
    betreiber->setObjectName(u"chipNetzbetreiber"_s);
    connect(betreiber, &QPushButton::clicked, this, [this, grundstueckId, k] {
        waehleBetreiberFuerGebaeude(grundstueckId, k);
    });
    chips->addWidget(betreiber);
    QLabel *strom = wertLabel(k.nennstromText, u"chipNennstrom"_s, karte);
    chips->addWidget(strom);
    QLabel *phasen = wertLabel(k.phasenText, u"chipPhasen"_s, karte);
    design::setzeTon(phasen, k.angezeigt.dreiPhasig ? Ton::fehler : Ton::primaer);
    chips->addWidget(phasen);
    chips->addWidget(wertLabel(k.lastText, u"chipLast"_s, karte));
    QPushButton *pv = design::konturKnopf(k.pvText, karte);
    pv->setObjectName(u"chipPv"_s);
    connect(pv, &QPushButton::clicked, this, [this, grundstueckId, k] {
        zeigePvDialog(grundstueckId, k);
    });
    chips->addWidget(pv);
    s->addLayout(chips);

    for (const auto &h : k.hinweise) {
        QLabel *l = design::text(h.text, TextStil::hinweis, karte);
        l->setObjectName(u"hakHinweis"_s);
        design::setzeTon(l, hinweisTon(h.art));
        s->addWidget(l);
    }

    auto *zaehler = new QWidget(karte);
    auto *zz = new QHBoxLayout(zaehler);
    zz->setContentsMargins(0, 0, 0, 0);
    QPushButton *minus = design::konturKnopf(u"−"_s, zaehler);
    minus->setObjectName(u"zaehlerMinus"_s);
    minus->setAccessibleName(u"Ein Zähler weniger"_s);
    const int anzahl = k.angezeigt.zaehlerAnzahl;
    minus->setEnabled(anzahl >= 2);
    QLabel *wert = wertLabel(QString::number(anzahl), u"zaehlerAnzahl"_s, zaehler);
    QPushButton *plus = design::konturKnopf(u"+"_s, zaehler);
    plus->setObjectName(u"zaehlerPlus"_s);
    plus->setAccessibleName(u"Ein Zähler mehr"_s);
    zz->addWidget(minus);
    zz->addWidget(wert);
    zz->addWidget(plus);
    zz->addStretch();
    const auto zaehlerAendern = [this, grundstueckId, k](int n) {
        HakKonfiguration neu = k.aktuell;
        neu.zaehlerAnzahl = n;
        speichere(grundstueckId, k.gebaeudeId, neu, {}, 0);
    };
    connect(minus, &QPushButton::clicked, this, [zaehlerAendern, anzahl] {
        zaehlerAendern(anzahl - 1);
    });
    connect(plus, &QPushButton::clicked, this, [zaehlerAendern, anzahl] {
        zaehlerAendern(anzahl + 1);
    });
    zweiSpalten(s,
                zelle(u"Zähleranzahl"_s, zaehler, karte),
                zelle(u"Zählertyp"_s, wertLabel(k.zaehlerTypText, u"zaehlerTyp"_s, karte), karte));
    zweiSpalten(s,
                zelle(u"ÜSS-Typ"_s, wertLabel(k.spdText, u"spdTyp"_s, karte), karte),
                zelle(u"APZ-Feld"_s, wertLabel(u"Ja"_s, u"apzFeld"_s, karte), karte));
    zweiSpalten(s,
                zelle(u"Verdrahtungssatz"_s, wertLabel(u"Ja"_s, u"verdrahtung"_s, karte), karte),
                zelle(u"Kabel HAK"_s, wertLabel(k.kabelText, u"kabelHak"_s, karte), karte));

    if (!k.uvZeilen.isEmpty()) {
        s->addWidget(design::trenner(karte));
        auto *uvKopf = new QHBoxLayout;
        uvKopf->addWidget(design::text(k.titel, TextStil::abschnitt, karte), 1);
        QLabel *badge = design::text(k.uvKopfBadge, TextStil::klein, karte);
        badge->setObjectName(u"uvAnzahl"_s);
        uvKopf->addWidget(badge);
        s->addLayout(uvKopf);
        QLabel *hak = design::text(k.uvZeileHak, TextStil::hinweis, karte);
        hak->setObjectName(u"uvHakZeile"_s);
        s->addWidget(hak);
        for (const auto &z : k.uvZeilen) {
            auto *zeile = new Karte(
                {{}, {}, z.istHakErsatz ? Ton::warnung : Ton::neutral, Karte::Grund::getoent},
                karte);
            zeile->setObjectName(u"uvZeile_"_s + z.uvId);
            auto *oben = new QHBoxLayout;
            if (z.istHakErsatz)
                oben->addWidget(design::symbolBild(u"star"_s, Ton::warnung, 16, zeile));
            oben->addWidget(design::text(z.titel, TextStil::koerper, zeile), 1);
            if (z.istHakErsatz) {
                QLabel *b = design::text(u"HAK"_s, TextStil::klein, zeile);
                b->setObjectName(u"hakBadge"_s);
                design::setzeTon(b, Ton::warnung);
                oben->addWidget(b);
            }
            zeile->spalte()->addLayout(oben);
            zeile->spalte()->addWidget(design::text(z.unterzeile, TextStil::klein, zeile));
            s->addWidget(zeile);
        }
    }
    QPushButton *editor =
        design::primaerKnopf(u"Schaltschrank konfigurieren"_s, karte, u"electrical_services"_s);
    editor->setObjectName(u"schaltschrankKonfigurieren"_s);
    connect(editor, &QPushButton::clicked, this, [this] { oeffneEditor(); });
    s->addWidget(editor);
    return karte;
}

QWidget *HakPlanungSeite::baueSvSektion(const Teil &t)
{
    auto *karte = new Karte({u"Sonderverbraucher zuordnen"_s, u"power"_s, Ton::primaer}, m_koerper);
    karte->setObjectName(u"svSektion_"_s + t.grundstueckId);
    QLabel *frage = design::text(
        u"Welchem Zählerplatz oder welcher UV soll jeder Sonderverbraucher zugeordnet werden?"_s,
        TextStil::hinweis,
        karte);
    karte->spalte()->addWidget(frage);
    bool erste = true;
    for (const auto &z : t.zuordnungen) {
        if (!erste)
            karte->spalte()->addWidget(design::trenner(karte));
        erste = false;
        auto *zeile = new QHBoxLayout;
        auto *namen = new QVBoxLayout;
        namen->addWidget(design::text(z.verbraucherName, TextStil::koerper, karte));
        namen->addWidget(design::text(z.raumName, TextStil::klein, karte));
        zeile->addLayout(namen, 1);
        auto *wahl = new QComboBox(karte);
        wahl->setObjectName(u"svZiel_"_s + z.verbraucherId);
        wahl->setAccessibleName(z.verbraucherName);
        for (const auto &ziel : t.ziele)
            wahl->addItem(ziel.text, ziel.id ? QVariant(*ziel.id) : QVariant());
        int gewaehlt = -1;
        for (qsizetype i = 0; i < t.ziele.size(); ++i)
            if (t.ziele[i].id == z.zuweisungId)
                gewaehlt = int(i);
        wahl->setCurrentIndex(gewaehlt);
        connect(wahl, &QComboBox::activated, this, [this, z, wahl](int index) {
            if (!m_hak || index < 0)
                return;
            const QVariant v = wahl->itemData(index);
            const std::optional<QString> ziel =
                v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
            (void)fortsetzung::wennFertig(
                m_hak->sonderverbraucherZuweisen(projektId(), z.raumId, z.verbraucherId, ziel),
                this,
                [this](const QFuture<SpeicherAusgang> &f) { meldeNichtGeschrieben(f.result()); });
        });
        zeile->addWidget(wahl, 1);
        karte->spalte()->addLayout(zeile);
    }
    return karte;
}

void HakPlanungSeite::meldeNichtGeschrieben(SpeicherAusgang ausgang)
{
    if (ausgang == SpeicherAusgang::uebersprungen)
        Hinweisleiste::zeigeIn(this,
                               u"Nicht gespeichert: Das Projekt wurde inzwischen an anderer "
                               "Stelle geändert."_s,
                               Hinweisleiste::Art::warnung);
    else if (ausgang == SpeicherAusgang::fehlgeschlagen)
        Hinweisleiste::zeigeIn(this, u"Speichern fehlgeschlagen."_s, Hinweisleiste::Art::fehler);
}

void HakPlanungSeite::speichere(const QString &grundstueckId,
                                const QString &gebaeudeId,
                                const HakKonfiguration &konfiguration,
                                const QString &erfolgText,
                                int dauerMs)
{
    if (!m_hak)
        return;
    (void)fortsetzung::wennFertig(
        m_hak->gebaeudeKonfigurationSpeichern(
            projektId(), grundstueckId, gebaeudeId, konfiguration),
        this,
        [this, erfolgText, dauerMs](const QFuture<SpeicherAusgang> &f) {
            const SpeicherAusgang a = f.result();
            if (a == SpeicherAusgang::geschrieben && !erfolgText.isEmpty())
                Hinweisleiste::zeigeIn(this, erfolgText, Hinweisleiste::Art::erfolg, dauerMs);
            meldeNichtGeschrieben(a);
        });
}

void HakPlanungSeite::zeigePvDialog(const QString &grundstueckId, const HakKarte &k)
{
    const HakKonfiguration &a = k.aktuell;
    auto *dialog = new PvKonfigDialog(
        {a.pvVorhanden, a.pvLeistungKWp, a.pvMitSpeicher, a.pvEinspeiseZaehlerAnzahl},
        a.zaehlerAnzahl,
        this);
    ergebnisdialog::oeffne(
        dialog,
        this,
        [](const PvKonfigDialog &d) { return d.ergebnis(); },
        [this, grundstueckId, k](const PvEingabe &e) {
            HakKonfiguration neu = k.aktuell;
            neu.pvVorhanden = e.vorhanden;
            neu.pvLeistungKWp = e.leistungKWp;
            neu.pvMitSpeicher = e.mitSpeicher;
            neu.pvEinspeiseZaehlerAnzahl = e.einspeiseZaehlerAnzahl;
            speichere(grundstueckId, k.gebaeudeId, neu, {}, 0);
        });
}

void HakPlanungSeite::waehleBetreiberFuerGebaeude(const QString &grundstueckId, const HakKarte &k)
{
    auto *sheet = new NetzbetreiberAuswahl(k.aktuell.netzbetreiberId, this);
    ergebnisdialog::oeffne(
        sheet,
        this,
        [](const NetzbetreiberAuswahl &s) { return s.gewaehlt(); },
        [this, grundstueckId, k](const QString &id) {
            const auto *b = elektro::netzbetreiberById(id);
            if (!b)
                return;
            speichere(grundstueckId,
                      k.gebaeudeId,
                      elektro::netzbetreiberAnwenden(k.aktuell, *b),
                      u"Netzbetreiber \"%1\" gewählt — %2"_s.arg(b->name, k.titel),
                      betreiberGebaeudeMs);
        });
}

void HakPlanungSeite::waehleBetreiberFuerGrundstueck(const QString &grundstueckId)
{
    const ProjektModel *p = projekt();
    if (!p || !m_hak)
        return;
    std::optional<HakKonfiguration> start;
    for (const auto &g : p->grundstuecke)
        if (g.id == grundstueckId)
            start = g.hakKonfiguration;
    auto *sheet =
        new NetzbetreiberAuswahl(start ? start->netzbetreiberId : std::optional<QString>(), this);
    ergebnisdialog::oeffne(
        sheet,
        this,
        [](const NetzbetreiberAuswahl &s) { return s.gewaehlt(); },
        [this, grundstueckId, start](const QString &id) {
            const auto *b = elektro::netzbetreiberById(id);
            if (!b)
                return;
            const HakKonfiguration neu =
                elektro::netzbetreiberAnwenden(start.value_or(HakKonfiguration {}), *b);
            (void)fortsetzung::wennFertig(
                m_hak->grundstueckKonfigurationSpeichern(projektId(), grundstueckId, neu),
                this,
                [this, name = b->name](const QFuture<SpeicherAusgang> &f) {
                    if (f.result() == SpeicherAusgang::geschrieben)
                        Hinweisleiste::zeigeIn(this,
                                               u"Netzbetreiber \"%1\" gewählt"_s.arg(name),
                                               Hinweisleiste::Art::erfolg,
                                               betreiberGrundstueckMs);
                    meldeNichtGeschrieben(f.result());
                });
        });
}

void HakPlanungSeite::ersterBesuch(const ProjektModel &p)
{
    if (m_frageGestellt)
        return;
    m_frageGestellt = true;
    if (p.grundstuecke.isEmpty() || elektro::betreiberBekannt(p))
        return;
    // after the first frame, and only while the page is still shown
    QTimer::singleShot(0, this, [this, id = p.grundstuecke.first().id] {
        if (isVisible() && projekt())
            waehleBetreiberFuerGrundstueck(id);
    });
}

void HakPlanungSeite::oeffneEditor()
{
    const ProjektModel *p = projekt();
    if (!p || !router())
        return;
    QVariantMap werte;
    werte.insert(u"id"_s, p->id);
    werte.insert(u"uvIds"_s, elektro::editorUvIds(*p));
    werte.insert(u"index"_s, 0);
    router()->push(u"/projekt/%1/schaltschrank-editor"_s.arg(p->id), werte);
}
