#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"

#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString signaturVon(const QString &inhalt, const QList<panel::PanelZeile> &zeilen)
{
    QStringList teile {inhalt};
    for (const panel::PanelZeile &z : zeilen) {
        teile << z.titel;
        for (const panel::Steuerung &s : z.kinder)
            teile << QString::number(int(s.art)) + s.name + s.label + s.icon + s.wert
                    + (s.aktiv ? u"+"_s : u"-"_s) + QString::number(s.farbe)
                    + u'#'
                    // a drop-down whose stored choice changed elsewhere must show it
                    + QString::number(s.gewaehlt);
    }
    return teile.join(u'\x1f');
}

// The 32 px square a symbol row's own preview is painted on.
class PanelVorschau final : public QWidget
{
public:
    PanelVorschau(std::function<void(QPainter &, const QSizeF &)> malen, QWidget *eltern)
        : QWidget(eltern)
        , m_malen(std::move(malen))
    {
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        m_malen(p, QSizeF(size()));
    }

private:
    std::function<void(QPainter &, const QSizeF &)> m_malen;
};

QString tastenStil(QRgb farbe, bool aktiv)
{
    const QColor c(farbe);
    return u"QPushButton{color:%1;background:rgba(%2,%3,%4,%5);border:1px solid rgba(%2,%3,%4,%6);"
           u"border-radius:6px;padding:4px 8px;text-align:left;}"_s.arg(c.name())
               .arg(c.red())
               .arg(c.green())
               .arg(c.blue())
               .arg(aktiv ? 60 : 20)
               .arg(aktiv ? 200 : 90);
}

} // namespace

PanelAnsicht::PanelAnsicht(ZeichenZustandNotifier &notifier,
                           QList<panel::Eintrag> tabelle,
                           std::function<void(const QString &)> melde,
                           QWidget *parent)
    : QFrame(parent)
    , m_n(&notifier)
    , m_tabelle(std::move(tabelle))
    , m_melde(std::move(melde))
{
    setObjectName(u"panelAnsicht"_s);
    setFrameShape(QFrame::StyledPanel);
    // Beside the plan the panel takes what the plan leaves, and lies over it once that is less
    // than `schmaleBreite`: so the page's least width never waits for the panel.
    setMinimumWidth(1);
    setMaximumWidth(breite);
    // the rows scroll inside the panel: a tall content must never stretch the page, which
    // would move the plan under the pointer
    auto *aussen = design::spalte(this, {});
    auto *rollen = design::rollFlaeche(this);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inhalt = new QWidget(rollen);
    rollen->setWidget(inhalt);
    aussen->addWidget(rollen);
    m_zeilen = design::spalte(inhalt,
                              {abstaende::weit, abstaende::weit, abstaende::weit, abstaende::weit},
                              abstaende::normal);
    // Rebuilt after the input that changed the state, once per burst of changes: building the
    // controls inside a press would stretch the press past the long-press time.
    connect(
        &notifier, &ZeichenZustandNotifier::geaendert, this, &PanelAnsicht::spaeterAktualisieren);
    m_signatur = u"-"_s;
    aktualisieren();
}

void PanelAnsicht::spaeterAktualisieren()
{
    m_spaeter.anfordern();
}

const panel::Steuerung *PanelAnsicht::steuerung(qsizetype zeile, qsizetype kind) const
{
    if (zeile < 0 || zeile >= m_gezeigt.size())
        return nullptr;
    const auto &kinder = m_gezeigt[zeile].kinder;
    return kind >= 0 && kind < kinder.size() ? &kinder[kind] : nullptr;
}

QSize PanelAnsicht::sizeHint() const
{
    return {breite, QFrame::sizeHint().height()};
}

void PanelAnsicht::aktualisieren()
{
    std::optional<panel::Auswahl> auswahl;
    if (m_n)
        auswahl = panel::waehle(m_tabelle, {m_n->zustand()});
    m_inhalt = auswahl ? auswahl->name : QString();
    m_gezeigt = auswahl ? panel::sichtbar(auswahl->zeilen) : QList<panel::PanelZeile> {};
    const QString signatur = signaturVon(m_inhalt, m_gezeigt);
    if (signatur == m_signatur)
        return;
    m_signatur = signatur;
    // The clicked control is among the old widgets: they leave at once and go once its click
    // has been handled. A control that held the keyboard would take it out of the page with
    // it, and the plan's keys (Ctrl+Z after a delete it asked for, Delete, the arrows) would do
    // nothing until the next click: the panel keeps the focus inside the page.
    const QWidget *fokus = QApplication::focusWidget();
    const bool fokusGeht = fokus && m_zeilen->parentWidget()->isAncestorOf(fokus);
    design::leereUndLoese(m_zeilen);
    if (fokusGeht)
        setFocus(Qt::OtherFocusReason);
    for (qsizetype i = 0; i < m_gezeigt.size(); ++i) {
        auto *zeile = new QWidget(m_zeilen->parentWidget());
        auto *l = design::spalte(zeile, {}, abstaende::eng);
        auto *titel = design::text(m_gezeigt[i].titel, TextStil::klein, zeile);
        titel->setWordWrap(false);
        l->addWidget(titel);
        // icon buttons and short texts share a line (colour dots, rotate left, angle, right)
        QHBoxLayout *strecke = nullptr;
        for (qsizetype k = 0; k < m_gezeigt[i].kinder.size(); ++k) {
            const panel::Steuerung &s = m_gezeigt[i].kinder[k];
            const bool knapp = (s.art == panel::SteuerArt::taste && s.label.isEmpty())
                || (s.art == panel::SteuerArt::text && strecke);
            QWidget *w = baueSteuerung(i, k, zeile);
            if (!knapp) {
                if (strecke)
                    strecke->addStretch();
                strecke = nullptr;
                l->addWidget(w);
                continue;
            }
            if (!strecke) {
                strecke = new QHBoxLayout;
                strecke->setSpacing(abstaende::eng);
                l->addLayout(strecke);
            }
            strecke->addWidget(w);
        }
        if (strecke)
            strecke->addStretch();
        m_zeilen->addWidget(zeile);
    }
    if (m_gezeigt.isEmpty()) {
        auto *leer = design::text(
            u"Ein Element auswählen, um seine Eigenschaften zu sehen."_s, TextStil::hinweis, this);
        leer->setObjectName(u"panelLeer"_s);
        m_zeilen->addWidget(leer);
    }
    m_zeilen->addStretch();
    if (m_gebaut)
        m_gebaut();
}

void PanelAnsicht::setzeSchwebend(bool schwebend)
{
    if (schwebend == m_schwebend)
        return;
    m_schwebend = schwebend;
    setMaximumWidth(schwebend ? schwebendBreite : breite);
    // over the plan it needs its own ground, or the plan shows through its rows
    setAutoFillBackground(schwebend);
}

int PanelAnsicht::inhaltsHoehe(int breite) const
{
    // the rows at that width, without the stretch that fills a tall column
    const QMargins rand = m_zeilen->contentsMargins();
    const int innen = breite - rand.left() - rand.right() - 2 * frameWidth();
    int hoehe = 0;
    int zeilen = 0;
    for (int i = 0; i < m_zeilen->count(); ++i)
        if (QWidget *w = m_zeilen->itemAt(i)->widget()) {
            hoehe += w->hasHeightForWidth() ? w->heightForWidth(innen) : w->sizeHint().height();
            ++zeilen;
        }
    return hoehe + std::max(0, zeilen - 1) * m_zeilen->spacing() + rand.top() + rand.bottom()
        + 2 * frameWidth();
}

QWidget *PanelAnsicht::baueSteuerung(qsizetype zi, qsizetype ki, QWidget *eltern)
{
    const panel::Steuerung &s = m_gezeigt[zi].kinder[ki];
    const QColor farbe(s.farbe);
    using A = panel::SteuerArt;
    switch (s.art) {
    case A::symbol:
    case A::text: {
        auto *zeile = new QWidget(eltern);
        zeile->setObjectName(s.name);
        if (!s.hinweis.isEmpty())
            zeile->setToolTip(s.hinweis);
        auto *z = design::reihe(zeile, {});
        if (s.vorschau && s.art == A::symbol) {
            auto *vorschau = new PanelVorschau(s.vorschau, zeile);
            vorschau->setObjectName(s.name + u"Vorschau"_s);
            z->addWidget(vorschau);
        } else if (!s.icon.isEmpty()) {
            z->addWidget(symbol::label(s.icon, farbe, s.art == A::symbol ? 28 : 16, zeile));
        }
        if (!s.label.isEmpty() && !s.wert.isEmpty()) {
            // a title over what it holds, as the outlet's fields under its number
            auto *spalte = new QVBoxLayout;
            spalte->setSpacing(abstaende::haar);
            auto *t = new QLabel(s.label, zeile);
            t->setStyleSheet(u"color:%1;"_s.arg(farbe.name()));
            t->setWordWrap(true);
            spalte->addWidget(t);
            auto *w = design::text(s.wert, TextStil::klein, zeile);
            w->setObjectName(s.name + u"Wert"_s);
            w->setWordWrap(true);
            spalte->addWidget(w);
            z->addLayout(spalte, 1);
        } else if (!s.label.isEmpty() || !s.wert.isEmpty()) {
            // A room's task or a building's and floor's name can be longer than the panel is
            // wide: it wraps, or it would stretch the rows past the panel's edge and cut them
            // and the buttons under them.
            auto *t = new QLabel(s.label.isEmpty() ? s.wert : s.label, zeile);
            t->setStyleSheet(u"color:%1;"_s.arg(farbe.name()));
            t->setWordWrap(true);
            z->addWidget(t, 1);
        } else {
            z->addStretch();
        }
        return zeile;
    }
    case A::taste: {
        auto *k = new QPushButton(design::ohneKuerzel(s.label), eltern);
        k->setObjectName(s.name);
        if (!s.icon.isEmpty())
            k->setIcon(symbol::icon(s.icon, farbe, 18));
        if (s.label.isEmpty()) {
            k->setFixedSize(32, 32);
            k->setIconSize(QSize(20, 20));
            k->setStyleSheet(
                u"QPushButton{background:transparent;border:%1px solid %2;border-radius:16px;}"_s
                    .arg(s.aktiv ? 2 : 1)
                    .arg(s.aktiv ? u"#FFFFFF"_s : u"rgba(149,165,181,90)"_s));
        } else {
            k->setStyleSheet(tastenStil(s.farbe, s.aktiv));
        }
        k->setEnabled(!s.tippen.leer());
        connect(k, &QPushButton::clicked, this, [this, zi, ki] {
            if (const panel::Steuerung *jetzt = steuerung(zi, ki))
                fuehreAus(jetzt->tippen);
        });
        return k;
    }
    case A::stepper: {
        auto *zeile = new QWidget(eltern);
        zeile->setObjectName(s.name);
        auto *z = design::reihe(zeile, {});
        z->addWidget(new QLabel(s.label, zeile), 1);
        const QColor text = AppDesign::textPrimaer(this);
        auto *minus = new QToolButton(zeile);
        minus->setObjectName(s.name + u"Minus"_s);
        minus->setIcon(symbol::icon(u"remove"_s, text, 14));
        auto *wert = new QLabel(s.wert, zeile);
        wert->setObjectName(s.name + u"Wert"_s);
        wert->setAlignment(Qt::AlignCenter);
        wert->setMinimumWidth(56);
        auto *plus = new QToolButton(zeile);
        plus->setObjectName(s.name + u"Plus"_s);
        plus->setIcon(symbol::icon(u"add"_s, text, 14));
        connect(minus, &QToolButton::clicked, this, [this, zi, ki] {
            if (const panel::Steuerung *jetzt = steuerung(zi, ki))
                fuehreAus(jetzt->tippen);
        });
        connect(plus, &QToolButton::clicked, this, [this, zi, ki] {
            if (const panel::Steuerung *jetzt = steuerung(zi, ki))
                fuehreAus(jetzt->plus);
        });
        // a stepper at its limit leaves that side out; the withheld sign stays visible, dimmed
        const QColor gedimmt = AppDesign::textSekundaer(this);
        for (auto [knopf, name, offen] : {std::tuple {minus, u"remove"_s, !s.tippen.leer()},
                                          std::tuple {plus, u"add"_s, !s.plus.leer()}}) {
            QIcon i = knopf->icon();
            i.addPixmap(symbol::bild(name, gedimmt, 14), QIcon::Disabled);
            knopf->setIcon(i);
            knopf->setEnabled(offen);
        }
        z->addWidget(minus);
        z->addWidget(wert);
        z->addWidget(plus);
        return zeile;
    }
    case A::auswahl: {
        auto *zeile = new QWidget(eltern);
        auto *z = design::reihe(zeile, {});
        if (!s.icon.isEmpty())
            z->addWidget(symbol::label(s.icon, farbe, 16, zeile));
        if (!s.wert.isEmpty()) {
            auto *beschriftung = design::text(s.wert, TextStil::klein, zeile);
            // captions of lists one below the other line their lists up
            beschriftung->setMinimumWidth(40);
            z->addWidget(beschriftung);
        }
        auto *liste = new QComboBox(zeile);
        liste->setObjectName(s.name);
        liste->addItems(s.optionen);
        // a value not offered shows what the list is for instead of an empty box
        liste->setPlaceholderText(s.label);
        liste->setCurrentIndex(s.gewaehlt);
        liste->setMaxVisibleItems(8);
        z->addWidget(liste, 1);
        connect(liste, &QComboBox::activated, this, [this, zi, ki](int i) {
            const panel::Steuerung *jetzt = steuerung(zi, ki);
            if (jetzt && jetzt->waehlen && i >= 0 && i != jetzt->gewaehlt)
                fuehreAus(jetzt->waehlen(i));
        });
        return zeile;
    }
    case A::winkel:
    case A::zahl:
        break;
    }
    auto *zeile = new QWidget(eltern);
    auto *z = design::reihe(zeile, {});
    if (!s.icon.isEmpty())
        z->addWidget(symbol::label(s.icon, farbe, 16, zeile));
    if (!s.label.isEmpty())
        z->addWidget(new QLabel(s.label, zeile), 1);
    else
        z->addStretch(1);
    auto *feld = new QLineEdit(s.wert, zeile);
    feld->setObjectName(s.name);
    feld->setMaximumWidth(110);
    feld->setAlignment(Qt::AlignRight);
    if (!s.bereich.isEmpty())
        feld->setToolTip(u"Erlaubt: "_s + s.bereich);
    z->addWidget(feld);
    // Enter and the loss of focus both commit; the second of the pair finds nothing changed
    connect(feld, &QLineEdit::editingFinished, this, [this, zi, ki, feld] {
        const panel::Steuerung *jetzt = steuerung(zi, ki);
        if (!jetzt || feld->text() == jetzt->wert || !jetzt->bestaetigt)
            return;
        QString text = feld->text().trimmed();
        text.remove(u'°');
        if (text.endsWith(u"px"_s))
            text = text.chopped(2).trimmed();
        if (text.endsWith(u" m"_s) || text.endsWith(u'm'))
            text = text.left(text.lastIndexOf(u'm')).trimmed();
        std::optional<double> wert = zahl::lese(text);
        if (wert && jetzt->art == panel::SteuerArt::winkel)
            wert = zahl::winkel360(*wert);
        if (!wert) {
            if (!jetzt->bereich.isEmpty() && m_melde)
                m_melde(zahl::keineZahl(feld->text(), jetzt->bereich));
            feld->setText(jetzt->wert);
            return;
        }
        const panel::Absicht absicht = jetzt->bestaetigt(*wert);
        // the field shows what is stored, not what was typed: a refused or unchanged value
        // would otherwise stand there as if it were taken
        m_signatur = u"-"_s;
        spaeterAktualisieren();
        if (!absicht.abgelehnt.isEmpty()) {
            feld->setText(jetzt->wert);
            if (m_melde)
                m_melde(absicht.abgelehnt);
            return;
        }
        fuehreAus(absicht);
    });
    return zeile;
}

void PanelAnsicht::fuehreAus(const panel::Absicht &absicht)
{
    if (!m_n || absicht.leer())
        return;
    // edits, deletes and their dialogs alike: the panel is no way around the floor's lock
    if (m_gesperrt && m_gesperrt()) {
        m_melde(u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s);
        // the fields show the stored values again, not what was typed
        m_signatur = u"-"_s;
        spaeterAktualisieren();
        return;
    }
    // the intent lives in the shown content, which the change it makes may rebuild
    const panel::Absicht kopie = absicht;
    panel::fuehreAus(kopie, *m_n, this, m_melde);
}

PanelAnordnung::PanelAnordnung(
    PanelAnsicht &panel, QBoxLayout &spalte, int stelle, QWidget &plan, QWidget &seite)
    : QObject(&panel)
    , m_panel(panel)
    , m_spalte(spalte)
    , m_stelle(stelle)
    , m_plan(plan)
    , m_seite(seite)
{
    m_seite.installEventFilter(this);
    m_plan.installEventFilter(this);
    m_panel.setzeGebaut([this] { anordnen(); });
    anordnen();
}

bool PanelAnordnung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::Resize && (objekt == &m_seite || objekt == &m_plan))
        m_spaeter.anfordern();
    return QObject::eventFilter(objekt, ereignis);
}

void PanelAnordnung::anordnen()
{
    // A size hint that changed with the window's width (an elided title, a toolbar that
    // dropped its texts) empties the row's geometry until its layout runs again. The window
    // system may hand over the new width before that, and the row would look as if it had no
    // width at all, leaving the panel squeezed in it.
    if (!m_spalte.geometry().isValid())
        m_spalte.activate();
    // what the row leaves beside the bars, the results and the plan's least width
    int frei = m_spalte.geometry().width() - m_plan.minimumWidth();
    if (frei <= -m_plan.minimumWidth())
        return;
    for (int i = 0; i < m_spalte.count(); ++i) {
        QWidget *w = m_spalte.itemAt(i)->widget();
        if (w && w != &m_panel && w != &m_plan && !w->isHidden())
            frei -= w->width() + m_spalte.spacing();
    }
    const bool schwebend = frei < PanelAnsicht::schmaleBreite + m_spalte.spacing();
    if (schwebend != m_panel.schwebend()) {
        m_panel.setzeSchwebend(schwebend);
        if (schwebend) {
            m_spalte.removeWidget(&m_panel);
            m_panel.setParent(&m_plan);
        } else {
            m_spalte.insertWidget(m_stelle, &m_panel);
        }
        m_panel.show();
    }
    if (!schwebend) {
        const bool leerZuEng = m_panel.inhalt().isEmpty()
            && m_plan.minimumWidth() + frei - PanelAnsicht::breite < PanelAnsicht::leerePlanBreite;
        m_panel.setVisible(!leerZuEng);
        return;
    }
    // nothing selected: the plan keeps all of its face
    if (m_panel.inhalt().isEmpty()) {
        m_panel.hide();
        return;
    }
    constexpr int rand = 8;
    const int breite = std::clamp(m_plan.width() - 2 * rand, 0, PanelAnsicht::schwebendBreite);
    // at most half the plan high: the rest of it stays in reach
    const int hoehe = std::min(m_panel.inhaltsHoehe(breite), m_plan.height() / 2);
    m_panel.setGeometry(
        (m_plan.width() - breite) / 2, m_plan.height() - hoehe - rand, breite, hoehe);
    m_panel.show();
    m_panel.raise();
}

SpaltenAnordnung::SpaltenAnordnung(QWidget &spalte,
                                   int breite,
                                   QBoxLayout &reihe,
                                   QWidget &plan,
                                   QWidget &seite,
                                   QWidget *weichtZuerst)
    : QObject(&spalte)
    , m_spalte(spalte)
    , m_breite(breite)
    , m_reihe(reihe)
    , m_plan(plan)
    , m_seite(seite)
    , m_weichtZuerst(weichtZuerst)
{
    // in the row it takes its width while there is room and shrinks before the window would
    // have to stay wide; it leaves the row before it shrinks
    m_spalte.setMinimumWidth(0);
    m_spalte.setMaximumWidth(m_breite);
    m_seite.installEventFilter(this);
    m_plan.installEventFilter(this);
    m_spalte.installEventFilter(this);
    if (m_weichtZuerst)
        m_weichtZuerst->installEventFilter(this);
    anordnen();
}

bool SpaltenAnordnung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    const QEvent::Type t = ereignis->type();
    const bool groesse = t == QEvent::Resize && (objekt == &m_seite || objekt == &m_plan);
    // shown over the row, it needs its place at once
    const bool gezeigt = objekt == &m_spalte && t == QEvent::Show;
    // the panel over the plan moved, came or went: the column ends above it
    const bool panel = objekt == m_weichtZuerst
        && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide
            || t == QEvent::ParentChange);
    if (groesse || gezeigt || panel)
        spaeterAnordnen();
    return QObject::eventFilter(objekt, ereignis);
}

void SpaltenAnordnung::spaeterAnordnen()
{
    m_spaeter.anfordern();
}

void SpaltenAnordnung::anordnen()
{
    const QRect reihe = m_reihe.geometry();
    QWidget *traeger = m_plan.parentWidget();
    if (reihe.width() <= 0 || !traeger)
        return;
    int frei = reihe.width() - m_plan.minimumWidth();
    for (int i = 0; i < m_reihe.count(); ++i) {
        QWidget *w = m_reihe.itemAt(i)->widget();
        if (w && w != &m_spalte && w != &m_plan && w != m_weichtZuerst && !w->isHidden())
            frei -= w->width() + m_reihe.spacing();
    }
    const bool schwebend = frei < m_breite + m_reihe.spacing();
    if (schwebend != m_schwebend) {
        m_schwebend = schwebend;
        // moving it out of the row hides it; the caller's choice stays
        const bool offen = !m_spalte.isHidden();
        if (schwebend)
            m_reihe.removeWidget(&m_spalte);
        else
            m_reihe.addWidget(&m_spalte);
        // over the plan it needs its own ground, or the plan shows through between its cards
        m_spalte.setAutoFillBackground(schwebend);
        m_spalte.setVisible(offen);
    }
    if (!schwebend || m_spalte.isHidden())
        return;
    const int breite = std::clamp(reihe.width() - 2 * rand, 0, m_breite);
    int unten = reihe.bottom() - rand;
    if (m_weichtZuerst && m_weichtZuerst->parentWidget() == &m_plan && !m_weichtZuerst->isHidden())
        unten = std::min(unten, m_plan.y() + m_weichtZuerst->y() - rand);
    const int oben = reihe.top() + rand;
    m_spalte.setGeometry(
        reihe.right() - rand - breite + 1, oben, breite, std::max(0, unten - oben + 1));
    m_spalte.raise();
}
