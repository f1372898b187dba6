#include "oberflaeche/seiten/leinwand/ErgebnisOverlay.h"

#include "kern/Zahl.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/planung/PlanungModusBanner.h"
#include "oberflaeche/seiten/planung/TageslichtPanel.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using ergebnispanel::Reiter;
using Element = ErgebnisListe::Element;
using Art = Element::Art;

constexpr QRgb gruen = 0xFF2ECC71;
constexpr QRgb rot = 0xFFE74C3C;
constexpr QRgb orange = 0xFFF39C12;
constexpr QRgb teal = 0xFF00838F;
constexpr QRgb cyan = 0xFF00ACC1;
constexpr QRgb grau = 0xFF95A5B5;
constexpr QRgb hell = 0xFFECF0F1;
constexpr QRgb grund = 0xFF1A1F2E;
constexpr int animationMs = 220;
// cards built in full beyond those asked for: a window's height of them and some
constexpr int vollVorrat = 24;
// a card not built yet, while no card of the list is
constexpr int platzhalterHoehe = 120;
constexpr int innenRand = 10;

QColor mit(QRgb farbe, double deckkraft)
{
    QColor c = QColor::fromRgba(farbe);
    c.setAlphaF(static_cast<float>(deckkraft));
    return c;
}

QFont schrift(int px, int gewicht = QFont::Normal)
{
    QFont f;
    f.setPixelSize(px);
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    return f;
}

int hoeheVon(Art art, bool mitDetails)
{
    switch (art) {
    case Art::kartenAnfang:
    case Art::kartenEnde:
        return 4;
    case Art::titel:
        return 30;
    case Art::trenner:
        return 9;
    case Art::abschnitt:
        return 20;
    case Art::text:
    case Art::hinweis:
        return 17;
    case Art::leuchte:
        return mitDetails ? 32 : 18;
    case Art::zeile:
        return 21;
    case Art::chips:
        return 24;
    case Art::notKopf:
        return 20;
    case Art::notWerte:
    case Art::notVerhaeltnis:
        return 24;
    }
    return 16;
}

// A tinted box with a text in its colour, as the value boxes and chips draw.
int zeichneKasten(QPainter &p, int x, int mitteY, const QString &text, QRgb farbe, int px)
{
    p.setFont(schrift(px, QFont::Bold));
    const int b = QFontMetrics(p.font()).horizontalAdvance(text) + 10;
    const QRectF r(x, mitteY - 8, b, 16);
    p.setPen(QPen(mit(farbe, 0.4), 1));
    p.setBrush(mit(farbe, 0.12));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QColor::fromRgba(farbe));
    p.drawText(r, Qt::AlignCenter, text);
    return b;
}

QRgb statusFarbe(ergebnisstatus::Status s)
{
    return ergebnisstatus::farbe(s);
}

} // namespace

// ---------------------------------------------------------------------------------------------

ErgebnisListe::ErgebnisListe(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ergebnisListe"_s);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ErgebnisListe::setzeInhalt(const ergebnispanel::Inhalt &inhalt)
{
    m_inhalt = inhalt;
    anordnen();
}

void ErgebnisListe::umschalten(const QString &raumId)
{
    if (!m_zu.remove(raumId))
        m_zu.insert(raumId);
    anordnen();
}

QSize ErgebnisListe::sizeHint() const
{
    return {360, m_hoehe};
}

QRect ErgebnisListe::titelZeile(const QString &raumId) const
{
    for (const Teil &t : m_teile)
        if (t.raumId == raumId)
            for (const Element &e : t.elemente)
                if (e.art == Art::titel)
                    return {0, t.y + e.y, width(), e.hoehe};
    return {};
}

QStringList ErgebnisListe::texte() const
{
    QStringList t;
    for (const Teil &teil : m_teile)
        for (const Element &e : teil.elemente) {
            if (!e.text.isEmpty())
                t << e.text;
            if (!e.neben.isEmpty())
                t << e.neben;
            t << e.details;
            if (e.art == Art::zeile)
                t << e.zeile.label << e.zeile.ist << e.zeile.soll;
            for (const ergebnispanel::Chip &c : e.chips)
                t << c.label << c.wert;
            if (e.plakette)
                t << (*e.plakette ? u"OK"_s : u"✗"_s);
        }
    t.removeAll(QString());
    return t;
}

namespace {

// The painted lines of one card, laid out from its own top.
ErgebnisListe::Teil baueTeil(const ergebnispanel::RaumKarte &k, Reiter reiter, bool zu)
{
    ErgebnisListe::Teil teil;
    teil.raumId = k.id;
    teil.fassung = k.fassung;
    teil.zu = zu;
    QList<Element> &l = teil.elemente;
    const auto neu = [&l](Art art, const QString &text = {}, QRgb farbe = hell, int einzug = 0) {
        Element e;
        e.art = art;
        e.text = text;
        e.farbe = farbe;
        e.einzug = einzug;
        l.append(e);
        return &l.last();
    };
    neu(Art::kartenAnfang)->raumId = k.id;
    Element *t = neu(Art::titel, k.titel, hell);
    t->raumId = k.id;
    t->neben = k.flaeche;
    t->plakette = std::nullopt;
    t->zeile.label = zu ? u"zu"_s : u"auf"_s;
    teil.platzhalter = k.nurKopf && !zu;
    if (!zu && !k.nurKopf && reiter == Reiter::allgemein) {
        neu(Art::trenner);
        Element *a = neu(Art::abschnitt, k.normTitel, orange);
        a->plakette = k.normOk;
        if (!k.normBereich.isEmpty())
            neu(Art::text, k.normBereich, grau);
        if (k.keineLeuchten) {
            neu(Art::text, u"Keine Leuchten"_s, rot);
        } else {
            for (const ergebnispanel::LeuchtenGruppe &g : k.leuchten)
                neu(Art::leuchte, g.titel, orange)->details = g.details;
            if (k.veraltet)
                neu(Art::text, u"⚠ Neu berechnen"_s, orange);
            for (const ergebnispanel::Zeile &z : k.zeilen)
                neu(Art::zeile)->zeile = z;
        }
        if (!k.wand.isEmpty()) {
            neu(Art::trenner);
            neu(Art::abschnitt, u"Wandflächen"_s, teal);
            neu(Art::chips)->chips = k.wand;
        }
        if (!k.arbeitsplaetze.isEmpty() || !k.zonen.isEmpty()) {
            neu(Art::trenner);
            const auto zone = [&](const ergebnispanel::ZonenErgebnis &z, int einzug) {
                neu(Art::text, z.name, hell, einzug);
                if (!z.normBereich.isEmpty())
                    neu(Art::text, z.normBereich, grau, einzug);
                if (!z.berechnet)
                    neu(Art::text, u"Nicht berechnet"_s, grau, einzug);
                for (const ergebnispanel::Zeile &r : z.zeilen) {
                    Element *e = neu(Art::zeile, {}, hell, einzug);
                    e->zeile = r;
                }
            };
            for (const ergebnispanel::ArbeitsplatzGruppe &g : k.arbeitsplaetze) {
                Element *a = neu(Art::abschnitt, g.name, rot);
                a->plakette = g.erfuellt;
                for (qsizetype i = 0; i < g.zonen.size(); ++i) {
                    if (i > 0)
                        neu(Art::trenner, {}, hell, 12);
                    zone(g.zonen[i], 12);
                }
            }
            for (const ergebnispanel::ZonenErgebnis &z : k.zonen)
                zone(z, 0);
        }
    }
    if (!zu && !k.nurKopf && reiter == Reiter::notbeleuchtung && k.notlicht) {
        neu(Art::trenner);
        neu(Art::abschnitt, u"Notbeleuchtung  ·  DIN EN 1838"_s, gruen);
        for (const ergebnispanel::NotEintrag &e : k.notEintraege) {
            const QRgb farbe = statusFarbe(e.urteil.gesamt);
            Element *kopf = neu(Art::notKopf, e.titel, farbe);
            kopf->neben = QString::number(e.anzahl) + u" Stk"_s;
            if (!e.ohneWert.isEmpty()) {
                neu(Art::hinweis, e.ohneWert, grau, 12);
            } else {
                Element *w = neu(Art::notWerte, e.urteil.text, farbe, 12);
                if (e.em)
                    w->chips.append({u"Em"_s, zahl::anzeige(*e.em, 1) + u" lx"_s, farbe});
                if (e.emin)
                    w->chips.append({u"Emin"_s, zahl::anzeige(*e.emin, 1) + u" lx"_s, farbe});
                if (!e.urteil.gleichmaessigkeitText.isEmpty())
                    neu(Art::notVerhaeltnis,
                        e.urteil.gleichmaessigkeitText,
                        statusFarbe(e.urteil.gleichmaessigkeit),
                        12);
            }
        }
        for (const ergebnispanel::NotEintrag &e : k.notEintraege) {
            neu(Art::abschnitt, e.titel, gruen);
            if (e.leuchten.isEmpty() && !e.leerText.isEmpty())
                neu(Art::text, e.leerText, rot, 12);
            for (const ergebnispanel::LeuchtenGruppe &g : e.leuchten)
                neu(Art::leuchte, g.titel, gruen, 12)->details = g.details;
        }
        if (k.rettungszeichenAnzahl > 0) {
            Element *r = neu(Art::abschnitt, u"Rettungszeichen"_s, rot);
            r->neben = QString::number(k.rettungszeichenAnzahl) + u" Stk"_s;
            for (const ergebnispanel::LeuchtenGruppe &g : k.rettungszeichen)
                neu(Art::leuchte, g.titel, rot, 12)->details = g.details;
            neu(Art::hinweis,
                u"DIN EN 1838:2025: Erkennungsweite = Schildhöhe × Faktor (100 hinterleuchtet "
                u"/ 200 beleuchtet)"_s,
                rot);
            neu(Art::hinweis, u"Mindestbetriebsdauer ≥ 1 h (DIN VDE V 0108-100-1)"_s, rot);
        }
    }
    neu(Art::kartenEnde);
    int y = 0;
    for (Element &e : l) {
        e.y = y;
        e.hoehe = hoeheVon(e.art, !e.details.isEmpty());
        y += e.hoehe;
        if (e.art == Art::zeile || e.art == Art::leuchte)
            y += 3;
    }
    teil.hoehe = y;
    return teil;
}

} // namespace

void ErgebnisListe::anordnen()
{
    const ergebnispanel::Inhalt &in = m_inhalt;
    // a card built as before, folded as before, keeps its painted lines
    QHash<QString, qsizetype> alt;
    if (m_reiter == in.reiter)
        for (qsizetype i = 0; i < m_teile.size(); ++i)
            alt.insert(m_teile[i].raumId, i);
    m_reiter = in.reiter;
    QList<Teil> teile;
    teile.reserve(in.karten.size() + 1);
    if (in.reiter == Reiter::notbeleuchtung && !in.karten.isEmpty()) {
        Teil kopf;
        Element e;
        e.art = Art::abschnitt;
        e.text = in.etage;
        e.farbe = rot;
        e.hoehe = hoeheVon(Art::abschnitt, false);
        kopf.elemente = {e};
        kopf.hoehe = e.hoehe;
        teile.append(kopf);
    }
    for (const ergebnispanel::RaumKarte &k : in.karten) {
        const bool zu = m_zu.contains(k.id);
        const qsizetype i = alt.value(k.id, -1);
        if (i >= 0 && m_teile[i].fassung == k.fassung && m_teile[i].zu == zu)
            teile.append(std::move(m_teile[i]));
        else
            teile.append(baueTeil(k, in.reiter, zu));
    }
    // a card not built yet takes the room of an average built one, so the list's length and the
    // scroll bar hardly move when it is
    qint64 summe = 0;
    int gebaut = 0;
    for (const Teil &t : teile)
        if (!t.raumId.isEmpty() && !t.zu && !t.platzhalter) {
            summe += t.hoehe;
            ++gebaut;
        }
    const int schaetzung = gebaut > 0 ? static_cast<int>(summe / gebaut) : platzhalterHoehe;
    int y = 0;
    for (Teil &t : teile) {
        if (t.platzhalter)
            t.hoehe = std::max(t.hoehe, schaetzung);
        t.y = y;
        y += t.hoehe + (t.raumId.isEmpty() ? 0 : 6);
    }
    m_teile = std::move(teile);
    m_hoehe = y;
    setFixedHeight(std::max(1, y));
    updateGeometry();
    update();
}

void ErgebnisListe::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    update();
}

void ErgebnisListe::mousePressEvent(QMouseEvent *ereignis)
{
    const int y = static_cast<int>(ereignis->position().y());
    for (const Teil &t : std::as_const(m_teile))
        if (y >= t.y && y < t.y + t.hoehe)
            for (const Element &e : t.elemente)
                if (e.art == Art::titel && y >= t.y + e.y && y < t.y + e.y + e.hoehe) {
                    umschalten(t.raumId);
                    return;
                }
    QWidget::mousePressEvent(ereignis);
}

void ErgebnisListe::paintEvent(QPaintEvent *ereignis)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect sicht = ereignis->rect();
    const int w = width();
    // only the cards in view: the first whose bottom reaches the view, on until one starts below
    const auto erstes = std::ranges::lower_bound(
        m_teile, sicht.top(), {}, [](const Teil &t) { return t.y + t.hoehe; });
    int gebraucht = 0;
    for (auto teil = erstes; teil != m_teile.cend() && teil->y <= sicht.bottom(); ++teil) {
        if (teil->platzhalter)
            gebraucht = kartenBis(teil);
        p.save();
        p.translate(0, teil->y);
        if (!teil->raumId.isEmpty()) {
            p.setPen(QPen(mit(orange, 0.18), 1));
            p.setBrush(mit(orange, 0.06));
            p.drawRoundedRect(QRectF(0, 0, w, teil->hoehe).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        }
        for (const Element &e : teil->elemente)
            maleElement(p, e, w);
        p.restore();
    }
    if (gebraucht > 0)
        emit kartenGebraucht(gebraucht);
}

int ErgebnisListe::kartenBis(QList<Teil>::const_iterator teil) const
{
    // the floor's heading above the emergency cards is no card
    const qsizetype kopf = !m_teile.isEmpty() && m_teile.first().raumId.isEmpty() ? 1 : 0;
    return static_cast<int>(teil - m_teile.cbegin() - kopf + 1);
}

int ErgebnisListe::vollstaendig() const
{
    return static_cast<int>(std::ranges::count_if(
        m_teile, [](const Teil &t) { return !t.raumId.isEmpty() && !t.platzhalter; }));
}

void ErgebnisListe::maleElement(QPainter &p, const Element &e, int w)
{
    {
        const int x = innenRand + e.einzug;
        const int b = w - x - innenRand;
        const int mitte = e.y + e.hoehe / 2;
        const QColor farbe = QColor::fromRgba(e.farbe);
        switch (e.art) {
        case Art::kartenAnfang:
        case Art::kartenEnde:
            break;
        case Art::titel: {
            p.drawPixmap(
                x, mitte - 8, symbol::bild(u"meeting_room"_s, QColor::fromRgba(orange), 16));
            p.setFont(schrift(14, QFont::DemiBold));
            p.setPen(farbe);
            const QFontMetrics fm(p.font());
            const int textB = std::min(fm.horizontalAdvance(e.text), b - 110);
            p.drawText(QRect(x + 22, e.y, textB + 2, e.hoehe),
                       Qt::AlignVCenter | Qt::AlignLeft,
                       fm.elidedText(e.text, Qt::ElideRight, b - 110));
            if (!e.neben.isEmpty()) {
                p.setFont(schrift(12));
                p.setPen(QColor::fromRgba(grau));
                p.drawText(QRect(x + 30 + textB, e.y, 90, e.hoehe),
                           Qt::AlignVCenter | Qt::AlignLeft,
                           e.neben);
            }
            p.drawPixmap(
                w - innenRand - 18,
                mitte - 9,
                symbol::bild(e.zeile.label == u"zu"_s ? u"chevron_right"_s : u"expand_more"_s,
                             mit(orange, 0.6),
                             18));
            break;
        }
        case Art::trenner:
            p.setPen(QPen(mit(hell, 0.1), 1));
            p.drawLine(x, mitte, w - innenRand, mitte);
            break;
        case Art::abschnitt:
        case Art::notKopf: {
            p.setFont(schrift(11, QFont::Bold));
            p.setPen(farbe);
            const QFontMetrics fm(p.font());
            int tx = x;
            if (e.art == Art::notKopf) {
                p.drawPixmap(x, mitte - 7, symbol::bild(u"directions_run"_s, farbe, 14));
                tx += 18;
            }
            p.drawText(QRect(tx, e.y, b - 70, e.hoehe),
                       Qt::AlignVCenter | Qt::AlignLeft,
                       fm.elidedText(e.text, Qt::ElideRight, b - 70));
            if (!e.neben.isEmpty()) {
                p.setFont(schrift(11));
                p.drawText(QRect(x, e.y, b, e.hoehe), Qt::AlignVCenter | Qt::AlignRight, e.neben);
            }
            if (e.plakette) {
                const QRgb f = *e.plakette ? gruen : rot;
                p.setFont(schrift(11, QFont::Bold));
                p.setPen(QColor::fromRgba(f));
                const QString t = *e.plakette ? u"OK"_s : u"✗"_s;
                const int tb = QFontMetrics(p.font()).horizontalAdvance(t);
                p.drawText(QRect(w - innenRand - tb, e.y, tb, e.hoehe), Qt::AlignVCenter, t);
                p.drawPixmap(w - innenRand - tb - 16,
                             mitte - 7,
                             symbol::bild(*e.plakette ? u"check_circle"_s : u"cancel"_s,
                                          QColor::fromRgba(f),
                                          14));
            }
            break;
        }
        case Art::text:
        case Art::hinweis: {
            p.setFont(schrift(e.art == Art::hinweis ? 11 : 12));
            p.setPen(farbe);
            p.drawText(QRect(x, e.y, b, e.hoehe),
                       Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetrics(p.font()).elidedText(e.text, Qt::ElideRight, b));
            break;
        }
        case Art::leuchte: {
            p.drawPixmap(x, e.y + 2, symbol::bild(u"lightbulb"_s, mit(e.farbe, 0.7), 14));
            p.setFont(schrift(12, QFont::DemiBold));
            p.setPen(farbe);
            p.drawText(QRect(x + 18, e.y, b - 18, 17),
                       Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetrics(p.font()).elidedText(e.text, Qt::ElideRight, b - 18));
            if (!e.details.isEmpty()) {
                p.setFont(schrift(11));
                p.setPen(QColor::fromRgba(grau));
                p.drawText(QRect(x + 18, e.y + 16, b - 18, 15),
                           Qt::AlignVCenter | Qt::AlignLeft,
                           QFontMetrics(p.font()).elidedText(
                               e.details.join(u"   "_s), Qt::ElideRight, b - 18));
            }
            break;
        }
        case Art::zeile: {
            const ergebnispanel::Zeile &z = e.zeile;
            const QRgb f = statusFarbe(z.status);
            p.setFont(schrift(11));
            p.setPen(QColor::fromRgba(grau));
            // a label wider than its column pushes the value on rather than under it
            const int spalte =
                std::max(z.labelBreite, QFontMetrics(p.font()).horizontalAdvance(z.label) + 6);
            p.drawText(QRect(x, e.y, spalte, e.hoehe), Qt::AlignVCenter | Qt::AlignLeft, z.label);
            const int kb = zeichneKasten(p, x + spalte, mitte, z.ist, f, 11);
            if (!z.soll.isEmpty()) {
                p.setFont(schrift(11));
                p.setPen(QColor::fromRgba(grau));
                p.drawText(QRect(x + spalte + kb + 5, e.y, b, e.hoehe),
                           Qt::AlignVCenter | Qt::AlignLeft,
                           z.soll);
            }
            break;
        }
        case Art::chips:
        case Art::notWerte: {
            int cx = x;
            for (const ergebnispanel::Chip &c : e.chips)
                cx += zeichneKasten(p, cx, mitte, c.label + u"  "_s + c.wert, c.farbe, 11) + 6;
            if (e.art == Art::notWerte) {
                p.setFont(schrift(11, QFont::Bold));
                p.setPen(farbe);
                p.drawText(QRect(cx, e.y, w - cx - innenRand, e.hoehe),
                           Qt::AlignVCenter | Qt::AlignLeft,
                           e.text);
            }
            break;
        }
        case Art::notVerhaeltnis:
            zeichneKasten(p, x, mitte, e.text, e.farbe, 11);
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------

ErgebnisOverlay::ErgebnisOverlay(const Quellen &quellen, QWidget *fenster)
    : QWidget(fenster)
    , m_quellen(quellen)
    , m_vollAnzahl(vollVorrat)
{
    setObjectName(u"ergebnisOverlay"_s);
    // the clear layer catches presses so that one outside the panel closes it
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(fenster->rect());
    fenster->installEventFilter(this);

    m_panel = new QFrame(this);
    m_panel->setObjectName(u"ergebnisPanel"_s);
    m_panel->setStyleSheet(u"QFrame#ergebnisPanel { background: rgba(26, 31, 46, 246);"
                           u" border: 1px solid rgba(0, 131, 143, 77); border-radius: 12px; }"
                           u" QLabel { color: #ECF0F1; background: transparent; border: none; }"_s);
    auto *spalte = new QVBoxLayout(m_panel);
    spalte->setContentsMargins(1, 1, 1, 1);
    spalte->setSpacing(0);
    m_kopf = new QWidget(m_panel);
    m_kopfLayout = new QVBoxLayout(m_kopf);
    m_kopfLayout->setContentsMargins(0, 0, 0, 0);
    m_kopfLayout->setSpacing(0);
    spalte->addWidget(m_kopf);

    m_scroll = new QScrollArea(m_panel);
    m_scroll->setObjectName(u"ergebnisScroll"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: "
                            u"transparent; }"_s);
    auto *innen = new QWidget;
    auto *innenLayout = new QVBoxLayout(innen);
    innenLayout->setContentsMargins(innenRand, 8, innenRand, 10);
    m_liste = new ErgebnisListe(innen);
    innenLayout->addWidget(m_liste);
    // scrolled to cards not built yet: those and a few more are built after the frame
    connect(m_liste, &ErgebnisListe::kartenGebraucht, this, [this](int anzahl) {
        if (anzahl <= m_vollAnzahl)
            return;
        m_vollAnzahl = std::max(m_vollAnzahl, anzahl + vollVorrat);
        spaeterAktualisieren();
    });
    m_tageslicht = new QWidget(innen);
    m_tageslicht->setObjectName(u"ergebnisTageslicht"_s);
    new QVBoxLayout(m_tageslicht);
    innenLayout->addWidget(m_tageslicht);
    innenLayout->addStretch();
    m_scroll->setWidget(innen);
    spalte->addWidget(m_scroll, 1);

    const auto folgen = [this] { spaeterAktualisieren(); };
    connect(&m_quellen.projekte, &ProjektListeNotifier::geaendert, this, folgen);
    connect(&m_quellen.zeichnung, &ZeichenZustandNotifier::geaendert, this, folgen);

    auto *effekt = new QGraphicsOpacityEffect(m_panel);
    effekt->setOpacity(0);
    m_panel->setGraphicsEffect(effekt);
    m_animation = new QPropertyAnimation(effekt, "opacity", this);
    m_animation->setDuration(animationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QPropertyAnimation::valueChanged, this, [this](const QVariant &v) {
        // grows from 95 % to its full size while it fades in
        const double t = v.toDouble();
        const QRect ziel = m_panel->property("ziel").toRect();
        if (ziel.isEmpty())
            return;
        const double s = 0.95 + 0.05 * t;
        const QSize g(static_cast<int>(ziel.width() * s), static_cast<int>(ziel.height() * s));
        m_panel->setGeometry(
            QRect(QPoint(0, 0), g).translated(ziel.center() - QRect(QPoint(0, 0), g).center()));
    });
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        if (m_schliesst)
            deleteLater();
    });

    aktualisieren();
    einpassen();
    show();
    raise();
    m_animation->start();
}

void ErgebnisOverlay::einpassen()
{
    const QWidget *f = parentWidget();
    if (!f)
        return;
    setGeometry(f->rect());
    const int w = ergebnispanel::panelBreite(f->width());
    const QRect ziel((f->width() - w) / 2,
                     static_cast<int>(0.09 * f->height()),
                     w,
                     static_cast<int>(0.82 * f->height()));
    m_panel->setProperty("ziel", ziel);
    if (!m_animation || m_animation->state() != QAbstractAnimation::Running)
        m_panel->setGeometry(ziel);
}

bool ErgebnisOverlay::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == parentWidget() && ereignis->type() == QEvent::Resize)
        einpassen();
    return QWidget::eventFilter(objekt, ereignis);
}

void ErgebnisOverlay::mousePressEvent(QMouseEvent *ereignis)
{
    if (!m_panel->geometry().contains(ereignis->position().toPoint()))
        schliessen();
    ereignis->accept();
}

void ErgebnisOverlay::schliessen()
{
    if (m_schliesst)
        return;
    m_schliesst = true;
    emit geschlossen();
    // presses during the fade-out reach the page again
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation->stop();
    m_animation->setDirection(QAbstractAnimation::Backward);
    m_animation->start();
}

void ErgebnisOverlay::waehle(Reiter reiter)
{
    if (m_reiter == reiter)
        return;
    m_reiter = reiter;
    m_scroll->verticalScrollBar()->setValue(0);
    aktualisieren();
}

void ErgebnisOverlay::spaeterAktualisieren()
{
    if (m_geplant)
        return;
    m_geplant = true;
    QTimer::singleShot(0, this, [this] {
        m_geplant = false;
        aktualisieren();
    });
}

void ErgebnisOverlay::hinweisZeigen()
{
    auto *box = new QMessageBox(QMessageBox::Information,
                                u"Hinweis zur Berechnung"_s,
                                u"Die Lichtberechnung erfolgt nach DIN EN 12464-1 OHNE "
                                u"Möbel-Einfluss. Em, Emin, Emax, Uo, UGR und die Heatmap zeigen "
                                u"die Werte des leeren Raums.\n\nMöbel sind reine "
                                u"3D-Visualisierung und beeinflussen ausschließlich den "
                                u"Decken-/Wand-Bounce in der 3D-Ansicht (z.B. ein heller Tisch "
                                u"reflektiert sichtbar zur Decke)."_s,
                                QMessageBox::Ok,
                                this);
    box->setObjectName(u"ergebnisHinweis"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ErgebnisOverlay::aktualisieren()
{
    const QList<ProjektModel> &liste = m_quellen.projekte.liste();
    const ProjektModel *projekt = projekte::findeProjekt(liste, m_quellen.projektId);
    const QList<LeuchteModel> katalog =
        m_quellen.katalog ? m_quellen.katalog() : QList<LeuchteModel>();
    const ergebnispanel::Inhalt in = ergebnispanel::inhalt(
        projekt, &m_quellen.zeichnung.zustand(), katalog, m_reiter, &m_karten, m_vollAnzahl);

    // the head: banner, title and tabs, rebuilt whole (a handful of widgets) only when what it
    // shows changed; styling them again would cost more than the cards
    const KopfSchluessel schluessel {in.keineEtage, in.einzelraum, in.etage, m_reiter};
    const bool kopfNeu = m_kopfSchluessel != schluessel;
    if (kopfNeu) {
        m_kopfSchluessel = schluessel;
        while (QLayoutItem *item = m_kopfLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
    m_panel->setVisible(!in.leer);
    if (in.keineEtage) {
        if (kopfNeu) {
            auto *leer = new QLabel(u"Keine Etage aktiv"_s, m_kopf);
            leer->setObjectName(u"ergebnisKeineEtage"_s);
            leer->setAlignment(Qt::AlignCenter);
            leer->setStyleSheet(u"color: #95A5B5; font-size: 14px; padding: 24px;"_s);
            m_kopfLayout->addWidget(leer);
        }
        m_scroll->hide();
        const QRect ziel = m_panel->property("ziel").toRect();
        if (!ziel.isEmpty())
            m_panel->setProperty("ziel",
                                 QRect(ziel.x() + (ziel.width() - 360) / 2, ziel.y(), 360, 120));
        m_panel->setGeometry(m_panel->property("ziel").toRect());
        return;
    }
    m_scroll->show();
    einpassen();
    if (kopfNeu)
        kopfBauen(in);
    tageslichtBauen(in);
    m_liste->setzeInhalt(in);
}

void ErgebnisOverlay::kopfBauen(const ergebnispanel::Inhalt &in)
{
    auto *banner = in.einzelraum
        ? new PlanungModusBanner(u"Schnellplanung · Einzelraum"_s,
                                 PlanungModusBanner::schnellFarbe,
                                 u"flash_on"_s,
                                 m_kopf)
        : new PlanungModusBanner(
            u"Detaillierte Planung"_s, PlanungModusBanner::detailFarbe, u"account_tree"_s, m_kopf);
    banner->setObjectName(u"ergebnisBanner"_s);
    m_kopfLayout->addWidget(banner);

    auto *titel = new QFrame(m_kopf);
    titel->setObjectName(u"ergebnisTitel"_s);
    titel->setStyleSheet(u"QFrame#ergebnisTitel { background: rgba(0, 131, 143, 38); }"_s);
    auto *zeile = new QHBoxLayout(titel);
    zeile->setContentsMargins(innenRand + 2, 8, innenRand, 8);
    zeile->addWidget(symbol::label(u"bar_chart"_s, QColor::fromRgba(cyan), 18, titel));
    auto *name = new QLabel(in.etage + u"  ·  Ergebnisse"_s, titel);
    name->setObjectName(u"ergebnisEtage"_s);
    name->setStyleSheet(u"color: #00ACC1; font-size: 14px; font-weight: 600;"_s);
    zeile->addWidget(name, 1);
    auto *info = new QToolButton(titel);
    info->setObjectName(u"ergebnisInfo"_s);
    info->setAutoRaise(true);
    info->setToolTip(u"Hinweis zur Berechnung"_s);
    info->setIcon(symbol::icon(u"info_outline"_s, QColor::fromRgba(cyan), 18));
    connect(info, &QToolButton::clicked, this, &ErgebnisOverlay::hinweisZeigen);
    zeile->addWidget(info);
    m_kopfLayout->addWidget(titel);

    auto *tabs = new QWidget(m_kopf);
    auto *tabZeile = new QHBoxLayout(tabs);
    tabZeile->setContentsMargins(abstaende::eng, abstaende::eng, abstaende::eng, abstaende::eng);
    tabZeile->setSpacing(abstaende::eng);
    struct Tab
    {
        Reiter reiter;
        QString text;
        QString icon;
    };
    for (const Tab &t : {Tab {Reiter::allgemein, u"Allgemein"_s, u"lightbulb"_s},
                         Tab {Reiter::notbeleuchtung, u"Notbeleuchtung"_s, u"emergency"_s},
                         Tab {Reiter::tageslicht, u"Tageslicht"_s, u"wb_sunny"_s}}) {
        const bool gewaehlt = t.reiter == m_reiter;
        auto *knopf = new QPushButton(t.text, tabs);
        knopf->setObjectName(u"ergebnisReiter_"_s + ergebnispanel::schluessel(t.reiter));
        knopf->setCheckable(true);
        knopf->setChecked(gewaehlt);
        knopf->setCursor(Qt::PointingHandCursor);
        knopf->setIcon(symbol::icon(t.icon, QColor::fromRgba(gewaehlt ? cyan : grau), 16));
        knopf->setStyleSheet(
            gewaehlt ? u"QPushButton { color: #00ACC1; font-weight: 600; background: rgba(0, 172, "
                       u"193, 40); border: 1px solid rgba(0, 172, 193, 90); border-radius: 8px;"
                       u" padding: 5px 8px; }"_s
                     : u"QPushButton { color: #95A5B5; background: transparent; border: 1px solid"
                       u" transparent; border-radius: 8px; padding: 5px 8px; }"
                       u" QPushButton:hover { background: rgba(255, 255, 255, 15); }"_s);
        connect(knopf, &QPushButton::clicked, this, [this, r = t.reiter] { waehle(r); });
        tabZeile->addWidget(knopf, 1);
    }
    m_kopfLayout->addWidget(tabs);
}

void ErgebnisOverlay::tageslichtBauen(const ergebnispanel::Inhalt &in)
{
    // the daylight tab keeps the rooms' own daylight panels
    QLayout *tl = m_tageslicht->layout();
    while (QLayoutItem *item = tl->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_tageslicht->setVisible(in.reiter == Reiter::tageslicht);
    m_liste->setVisible(in.reiter != Reiter::tageslicht);
    if (in.reiter == Reiter::tageslicht) {
        if (in.tageslichtRaeume.isEmpty()) {
            auto *leer = new QLabel(u"Keine Fenster erfasst"_s, m_tageslicht);
            leer->setStyleSheet(u"color: #95A5B5; font-size: 13px;"_s);
            tl->addWidget(leer);
        }
        for (const RaumModel &r : in.tageslichtRaeume) {
            auto *kopf = new QLabel(r.bezeichnung, m_tageslicht);
            kopf->setStyleSheet(u"color: #ECF0F1; font-size: 13px; font-weight: 600;"_s);
            tl->addWidget(kopf);
            tl->addWidget(new TageslichtPanelWidget(r, m_tageslicht));
        }
    }
}

// ---------------------------------------------------------------------------------------------

ErgebnisPanelButton::ErgebnisPanelButton(const ErgebnisOverlay::Quellen &quellen, QWidget *parent)
    : QToolButton(parent)
    , m_quellen(quellen)
{
    setObjectName(u"ergebnisPanelButton"_s);
    setFixedSize(36, 36);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Lichtberechnungs-Ergebnisse"_s);
    connect(this, &QToolButton::clicked, this, &ErgebnisPanelButton::umschalten);
    aussehen();
}

ErgebnisPanelButton::~ErgebnisPanelButton()
{
    // the panel lives in the window's layer; it goes with its button at once
    delete m_overlay.data();
}

void ErgebnisPanelButton::umschalten()
{
    if (m_offen) {
        m_offen = false;
        if (m_overlay)
            m_overlay->schliessen();
        m_overlay.clear();
    } else if (QWidget *fenster = window()) {
        m_offen = true;
        m_overlay = new ErgebnisOverlay(m_quellen, fenster);
        connect(m_overlay, &ErgebnisOverlay::geschlossen, this, [this] {
            m_offen = false;
            m_overlay.clear();
            aussehen();
        });
    }
    aussehen();
}

void ErgebnisPanelButton::hideEvent(QHideEvent *ereignis)
{
    QToolButton::hideEvent(ereignis);
    // a minimised window hides everything by itself
    if (m_overlay && !ereignis->spontaneous())
        m_overlay->hide();
}

void ErgebnisPanelButton::showEvent(QShowEvent *ereignis)
{
    QToolButton::showEvent(ereignis);
    if (m_overlay && m_offen && m_overlay->isHidden()) {
        m_overlay->show();
        m_overlay->raise();
    }
}

void ErgebnisPanelButton::aussehen()
{
    setIcon(m_offen ? symbol::icon(u"chevron_right"_s, QColor::fromRgba(cyan), 18)
                    : symbol::icon(u"bar_chart"_s, QColor::fromRgba(grau), 18));
    setIconSize({18, 18});
    setStyleSheet(m_offen ? u"QToolButton { background: rgba(0, 131, 143, 64); border: none;"
                            u" border-radius: 8px; }"_s
                          : u"QToolButton { background: transparent; border: none;"
                            u" border-radius: 8px; } QToolButton:hover { background: rgba(255,"
                            u" 255, 255, 15); }"_s);
}
