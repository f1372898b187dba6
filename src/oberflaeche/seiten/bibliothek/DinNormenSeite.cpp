#include "oberflaeche/seiten/bibliothek/DinNormenSeite.h"

#include "kern/Zahl.h"
#include "logik/normen/DinNormenDaten.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/UmbruchText.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The four limits keep one colour each on both themes, so they can be told apart at a glance.
struct GrenzwertArt
{
    QString label;
    QRgb farbe;
};
const GrenzwertArt grenzwertEm {u"Em"_s, 0xFF00838F};
const GrenzwertArt grenzwertUgr {u"UGR ≤"_s, 0xFFF39C12};
const GrenzwertArt grenzwertUo {u"Uo ≥"_s, 0xFFE74C3C};
const GrenzwertArt grenzwertRa {u"Ra ≥"_s, 0xFF2ECC71};

// A limit's box: the value is the label, its caption is painted in the room the label's top
// padding leaves above it. With a thousand chips on the page, one widget per chip instead of a
// frame, a layout and a label is half as many to build, style and lay out, and a chip moved
// between the hits and the cards kept aside is restyled once instead of twice.
class NormChip final : public UmbruchText
{
public:
    NormChip(const QString &beschriftung, const QString &wert, QWidget *eltern)
        : UmbruchText(wert, eltern)
        , m_beschriftung(beschriftung)
        , m_schrift(AppDesign::schrift(TextStil::klein, font()))
    {
        setObjectName(u"normChipWert"_s);
        setFont(AppDesign::schrift(TextStil::abschnitt, font()));
        setProperty("textStil", AppDesign::name(TextStil::abschnitt));
        setAccessibleName(beschriftung + u' ' + wert);
        // a label with a frame would indent its text by half an x
        setIndent(0);
        m_mass = QFontMetrics(m_schrift)
                     .boundingRect(0,
                                   0,
                                   QWIDGETSIZE_MAX,
                                   QWIDGETSIZE_MAX,
                                   Qt::AlignLeft | Qt::TextWordWrap,
                                   beschriftung)
                     .size();
    }

    // the padding above the value holds the caption
    [[nodiscard]] int beschriftungsHoehe() const { return m_mass.height(); }
    void setzeFarbe(const QColor &farbe) { m_farbe = farbe; }

    // never narrower than its caption
    [[nodiscard]] QSize sizeHint() const override { return breitGenug(UmbruchText::sizeHint()); }
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        return breitGenug(UmbruchText::minimumSizeHint());
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        UmbruchText::paintEvent(e);
        const QRect innen = contentsRect();
        QPainter p(this);
        p.setFont(m_schrift);
        p.setPen(m_farbe);
        p.drawText(
            QRect(innen.left(), innen.top() - m_mass.height(), innen.width(), m_mass.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
            m_beschriftung);
    }

private:
    [[nodiscard]] QSize breitGenug(QSize mass) const
    {
        const QMargins r = contentsMargins();
        return mass.expandedTo(QSize(m_mass.width() + r.left() + r.right(), 0));
    }

    QString m_beschriftung;
    QColor m_farbe;
    QFont m_schrift;
    QSize m_mass;
};

QWidget *grenzwertChip(const GrenzwertArt &art, const QString &wert, QWidget *eltern)
{
    // The box keeps the limit's colour; its text is lighter on the dark theme and darker on
    // the light one, so orange and green stay readable on either page. The sheet stays on the
    // chip: a theme change restyles each widget below one with a sheet of its own once more.
    const QColor farbe = QColor::fromRgba(art.farbe);
    const QColor text = AppDesign::istDunkel(eltern) ? farbe.lighter(140) : farbe.darker(175);
    auto *chip = new NormChip(art.label, wert, eltern);
    chip->setzeFarbe(text);
    // the caption takes its room in the padding above the value
    chip->setStyleSheet(u"#normChipWert { border: 1px solid %1; border-radius: 6px;"
                        " background: rgba(%2, %3, %4, 28); color: %5;"
                        " padding: %6px %7px %8px %7px; }"_s.arg(
                            farbe.name(),
                            QString::number(farbe.red()),
                            QString::number(farbe.green()),
                            QString::number(farbe.blue()),
                            text.name(),
                            QString::number(abstaende::eng + chip->beschriftungsHoehe()),
                            QString::number(abstaende::normal),
                            QString::number(abstaende::eng)));
    return chip;
}

// A task in its area's card, below the one before it: it paints the divider between them in
// the room its top margin leaves, in the colour of a divider the app's style painted. One
// divider widget per task was a widget more to build, style and lay out; taking the colour at
// each paint keeps the line with the theme as the divider it copies.
class NormAufgabeFeld final : public QWidget
{
public:
    NormAufgabeFeld(const QWidget *trennerMuster, QWidget *eltern)
        : QWidget(eltern)
        , m_muster(trennerMuster)
    {}

    // the divider's own height
    static constexpr int trennerHoehe = 1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_muster)
            return;
        m_muster->ensurePolished();
        QPainter p(this);
        p.fillRect(QRect(0, 0, width(), trennerHoehe), m_muster->palette().brush(QPalette::Window));
    }

private:
    QPointer<const QWidget> m_muster;
};

// One task: optionally its area's icon and name, its name, its note and the four limits.
// `trennerMuster`: inside an area's card below another task, the divider whose colour the line
// above it takes; `trennerAbstand` the card's spacing, which the line keeps on either side.
QWidget *aufgabeKarte(const NormAufgabe &aufgabe,
                      const NormBereich *bereich,
                      bool alleinstehend,
                      QWidget *eltern,
                      const QWidget *trennerMuster = nullptr,
                      int trennerAbstand = 0)
{
    // the parts are made in the widget whose column holds them, so none moves house
    QWidget *karte = nullptr;
    QWidget *halter = nullptr;
    QMargins rand(abstaende::weit, abstaende::normal, abstaende::weit, abstaende::normal);
    if (alleinstehend) {
        // The parts sit in a widget of their own inside the card: held in the card's column
        // directly, a card coming back from the ones kept aside takes a third longer to show.
        auto *k = new Karte(eltern);
        karte = k;
        halter = new QWidget(k);
        k->fuegeHinzu(halter);
    } else if (trennerMuster) {
        karte = halter = new NormAufgabeFeld(trennerMuster, eltern);
        rand += QMargins(0, NormAufgabeFeld::trennerHoehe + trennerAbstand, 0, 0);
    } else {
        karte = halter = new QWidget(eltern);
    }
    karte->setObjectName(u"normAufgabe"_s);
    auto *spalte = design::spalte(halter, rand, abstaende::eng);
    if (bereich) {
        auto *ort =
            design::text(bereich->icon + u"  "_s + bereich->bezeichnung, TextStil::klein, halter);
        ort->setObjectName(u"normAufgabeBereich"_s);
        // fresh, it takes its tone with its first polish, not with a polish of its own now
        ort->setProperty("ton", AppDesign::name(Ton::akzent));
        spalte->addWidget(ort);
    }
    auto *name = design::text(aufgabe.bezeichnung, TextStil::koerper, halter);
    name->setObjectName(u"normAufgabeName"_s);
    spalte->addWidget(name);
    if (aufgabe.hinweis) {
        auto *hinweis = design::text(*aufgabe.hinweis, TextStil::hinweis, halter);
        QFont f = hinweis->font();
        f.setItalic(true);
        hinweis->setFont(f);
        spalte->addWidget(hinweis);
    }
    auto *chips = new QHBoxLayout;
    spalte->addLayout(chips);
    chips->setSpacing(abstaende::normal);
    chips->addWidget(
        grenzwertChip(grenzwertEm, QString::number(aufgabe.emSoll) + u" lx"_s, halter));
    chips->addWidget(grenzwertChip(grenzwertUgr, QString::number(aufgabe.ugrMax), halter));
    chips->addWidget(grenzwertChip(grenzwertUo, zahl::anzeige(aufgabe.uoMin, 2), halter));
    chips->addWidget(grenzwertChip(grenzwertRa, QString::number(aufgabe.raMin), halter));
    chips->addStretch(1);
    return karte;
}

QScrollArea *normenFlaeche(const QString &name, QWidget *eltern)
{
    auto *flaeche = design::rollFlaeche(eltern);
    flaeche->setObjectName(name);
    return flaeche;
}

// A fresh content for the area. `ausDemInhalt`: the call comes from a control
// inside the old content (a section head's press); deleting that at once would pull the button
// away under its own release handler, so it goes later.
QVBoxLayout *neueSpalte(QScrollArea *flaeche, bool ausDemInhalt)
{
    if (ausDemInhalt) {
        if (QWidget *alt = flaeche->takeWidget()) {
            alt->hide();
            alt->deleteLater();
        }
    } else {
        // taken out first it would be styled once more on its way
        delete flaeche->widget();
    }
    auto *inhalt = new QWidget(flaeche);
    auto *spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(0, 0, 0, abstaende::abschnitt);
    spalte->setSpacing(abstaende::normal);
    flaeche->setWidget(inhalt);
    return spalte;
}

} // namespace

DinNormenSeite::DinNormenSeite(std::function<void()> zurueck, QWidget *parent)
    : SeitenRahmen({u"Beleuchtungsnormen"_s, 1100, std::move(zurueck), false}, parent)
{
    setObjectName(u"dinNormenSeite"_s);
    for (const NormBereich &b : DinNormenDaten::alleBereiche())
        m_aufgeklappt.insert(b.id);

    auto *kopf = new QHBoxLayout;
    kopf->setSpacing(abstaende::weit);
    kopf->addWidget(design::symbolBild(u"menu_book"_s, Ton::primaer, 36, this), 0, Qt::AlignTop);
    auto *kopfText = new QVBoxLayout;
    kopfText->setSpacing(abstaende::eng);
    kopfText->addWidget(design::text(u"Beleuchtung von Arbeitsstätten"_s, TextStil::titel, this));
    kopfText->addWidget(
        design::text(u"Grenzwerte nach DIN EN 12464-1, ASR A3.4 u. a. (Em, UGR, Uo, Ra)"_s,
                     TextStil::hinweis,
                     this));
    kopf->addLayout(kopfText, 1);
    inhalt()->addLayout(kopf);

    m_suche = design::suchFeld(this, u"normenSuche"_s, u"Bereich oder Aufgabe suchen …"_s, false);
    auto *leeren = m_suche->addAction(symbol::icon(u"clear"_s, AppDesign::textSekundaer(this)),
                                      QLineEdit::TrailingPosition);
    leeren->setObjectName(u"normenSucheLeeren"_s);
    leeren->setToolTip(u"Suche leeren"_s);
    leeren->setVisible(false);
    connect(leeren, &QAction::triggered, m_suche, &QLineEdit::clear);
    connect(m_suche, &QLineEdit::textChanged, this, [this, leeren](const QString &text) {
        m_suchText = text;
        leeren->setVisible(sucht());
        neuZeichnen();
    });
    inhalt()->addWidget(m_suche);

    m_stapel = new QStackedWidget(this);
    m_hierarchieFlaeche = normenFlaeche(u"normenHierarchie"_s, m_stapel);
    m_trefferFlaeche = normenFlaeche(u"normenTreffer"_s, m_stapel);
    m_trefferVorrat = new QWidget(this);
    m_trefferVorrat->hide();
    m_leer = new QWidget(m_stapel);
    m_leer->setObjectName(u"normenLeer"_s);
    m_stapel->addWidget(m_hierarchieFlaeche);
    m_stapel->addWidget(m_trefferFlaeche);
    m_stapel->addWidget(m_leer);
    inhalt()->addWidget(m_stapel, 1);
    neuZeichnen();
}

bool DinNormenSeite::sucht() const
{
    return !m_suchText.trimmed().isEmpty();
}

bool DinNormenSeite::istAufgeklappt(const QString &bereichId) const
{
    return m_aufgeklappt.contains(bereichId);
}

void DinNormenSeite::klappeUm(const QString &bereichId)
{
    if (!m_aufgeklappt.remove(bereichId))
        m_aufgeklappt.insert(bereichId);
    neuZeichnen(true);
}

void DinNormenSeite::neuZeichnen(bool ausDemInhalt)
{
    if (sucht())
        zeigeTreffer();
    else
        zeigeHierarchie(ausDemInhalt);
}

void DinNormenSeite::zeigeHierarchie(bool ausDemInhalt)
{
    // the chips take their colours from the theme the page was built in
    const bool dunkel = AppDesign::istDunkel(this);
    if (m_hierarchieStand && m_hierarchieStand->dunkel == dunkel && m_hierarchieFlaeche->widget()) {
        // A press on a head folds its area in place: every other area and the scroll position
        // stay as they are, and nothing is measured again but the one card.
        for (auto it = m_bereichTeile.cbegin(); it != m_bereichTeile.cend(); ++it) {
            const bool offen = istAufgeklappt(it.key());
            if (m_hierarchieStand->aufgeklappt.contains(it.key()) == offen)
                continue;
            it->pfeil->setPixmap(symbol::bild(offen ? u"expand_less"_s : u"expand_more"_s,
                                              AppDesign::tonFarbe(Ton::neutral, dunkel),
                                              24));
            for (QWidget *teil : it->aufgaben)
                teil->setVisible(offen);
        }
        m_hierarchieStand->aufgeklappt = m_aufgeklappt;
        m_stapel->setCurrentWidget(m_hierarchieFlaeche);
        return;
    }
    m_hierarchieStand = HierarchieStand {m_aufgeklappt, dunkel};
    m_bereichTeile.clear();
    const int position =
        m_hierarchieFlaeche->widget() ? m_hierarchieFlaeche->verticalScrollBar()->value() : 0;
    QVBoxLayout *spalte = neueSpalte(m_hierarchieFlaeche, ausDemInhalt);
    QWidget *inhalt = m_hierarchieFlaeche->widget();
    const QWidget *trennerMuster = nullptr;
    for (const NormBereich &bereich : DinNormenDaten::alleBereiche()) {
        const bool offen = istAufgeklappt(bereich.id);
        auto *karte = new Karte(inhalt);
        karte->setObjectName(u"normBereich_"_s + bereich.id);
        auto *kopf = new QToolButton(karte);
        kopf->setObjectName(u"normBereichKopf_"_s + bereich.id);
        kopf->setAutoRaise(true);
        kopf->setCursor(Qt::PointingHandCursor);
        kopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        kopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        kopf->setAccessibleName(bereich.bezeichnung);
        auto *kopfZeile =
            design::reihe(kopf,
                          {abstaende::weit, abstaende::normal, abstaende::weit, abstaende::normal},
                          abstaende::weit);
        auto *icon = design::text(bereich.icon, TextStil::untertitel, kopf);
        kopfZeile->addWidget(icon);
        auto *titel = new QVBoxLayout;
        titel->setSpacing(0);
        titel->addWidget(design::text(bereich.bezeichnung, TextStil::abschnitt, kopf));
        titel->addWidget(design::text(
            QString::number(bereich.aufgaben.size()) + u" Aufgaben"_s, TextStil::hinweis, kopf));
        kopfZeile->addLayout(titel, 1);
        auto *pfeil =
            design::symbolBild(offen ? u"expand_less"_s : u"expand_more"_s, Ton::neutral, 24, kopf);
        pfeil->setObjectName(u"normBereichPfeil"_s);
        kopfZeile->addWidget(pfeil);
        for (QLabel *l : kopf->findChildren<QLabel *>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        kopf->setMinimumHeight(kopfZeile->sizeHint().height());
        const QString id = bereich.id;
        connect(kopf, &QToolButton::clicked, this, [this, id] { klappeUm(id); });
        karte->fuegeHinzu(kopf);
        // Every task is built once, a folded area's hidden: unfolding it again costs no layout
        // of the text anew. A hidden part takes neither room nor spacing in the card. An open
        // one is left to show with its card: shown now, it would be styled before the page
        // has its place, and once more when the page stack takes it.
        BereichTeile &teile = m_bereichTeile[bereich.id];
        teile.pfeil = pfeil;
        for (qsizetype i = 0; i < bereich.aufgaben.size(); ++i) {
            // the page's first divider is a widget the style paints; the tasks below others
            // paint theirs in its colour
            const QWidget *linieOben = i > 0 ? trennerMuster : nullptr;
            if (i > 0 && !trennerMuster) {
                QFrame *trenner = design::trenner(karte);
                if (!offen)
                    trenner->hide();
                teile.aufgaben.append(trenner);
                karte->fuegeHinzu(trenner);
                trennerMuster = trenner;
            }
            QWidget *aufgabe = aufgabeKarte(
                bereich.aufgaben[i], nullptr, false, karte, linieOben, karte->spalte()->spacing());
            if (!offen)
                aufgabe->hide();
            teile.aufgaben.append(aufgabe);
            karte->fuegeHinzu(aufgabe);
        }
        spalte->addWidget(karte);
    }
    spalte->addStretch(1);
    m_stapel->setCurrentWidget(m_hierarchieFlaeche);
    m_hierarchieFlaeche->verticalScrollBar()->setValue(position);
}

void DinNormenSeite::zeigeTreffer()
{
    const QList<NormEintrag> treffer = DinNormenDaten::suchen(m_suchText);
    if (treffer.isEmpty()) {
        delete m_leer->layout();
        qDeleteAll(m_leer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        auto *spalte = new QVBoxLayout(m_leer);
        spalte->addStretch(1);
        spalte->addWidget(
            design::symbolBild(u"search_off"_s, Ton::neutral, 48, m_leer), 0, Qt::AlignHCenter);
        auto *text = design::text(
            u"Keine Ergebnisse für „"_s + m_suchText + u"\""_s, TextStil::hinweis, m_leer);
        text->setObjectName(u"normenLeerText"_s);
        text->setAlignment(Qt::AlignCenter);
        spalte->addWidget(text);
        spalte->addStretch(2);
        m_stapel->setCurrentWidget(m_leer);
        return;
    }
    // Each key changes the hits by a few: a task that stays a hit keeps its card, one that
    // drops out waits aside for the next broader search, only tasks never shown are built. A
    // change of theme or of the table builds them all anew.
    const QList<NormEintrag> alle = DinNormenDaten::alleAufgaben();
    const bool dunkel = AppDesign::istDunkel(this);
    if (!m_trefferSpalte || m_trefferDunkel != dunkel
        || m_trefferTabelle.constData() != alle.constData()) {
        m_trefferSpalte = neueSpalte(m_trefferFlaeche, false);
        m_trefferSpalte->addStretch(1);
        m_trefferKarten.clear();
        qDeleteAll(m_vorratKarten);
        m_vorratKarten.clear();
        m_trefferDunkel = dunkel;
        m_trefferTabelle = alle;
    }
    // the hits come in table order, so each is found going forward through the table
    QList<qsizetype> stellen;
    stellen.reserve(treffer.size());
    qsizetype j = 0;
    for (const NormEintrag &e : treffer) {
        while (j < alle.size()
               && !(alle[j].bereich.id == e.bereich.id && alle[j].aufgabe == e.aufgabe))
            ++j;
        stellen.append(j++);
    }
    for (auto it = m_trefferKarten.begin(); it != m_trefferKarten.end();) {
        if (std::binary_search(stellen.cbegin(), stellen.cend(), it.key())) {
            ++it;
            continue;
        }
        // out of the hits' content, so it holds the hits and nothing else
        QWidget *karte = it.value();
        m_trefferSpalte->removeWidget(karte);
        karte->hide();
        karte->setParent(m_trefferVorrat);
        m_vorratKarten.insert(it.key(), karte);
        it = m_trefferKarten.erase(it);
    }
    QWidget *inhalt = m_trefferFlaeche->widget();
    for (qsizetype i = 0; i < treffer.size(); ++i) {
        if (m_trefferKarten.contains(stellen[i]))
            continue;
        QWidget *karte = m_vorratKarten.take(stellen[i]);
        if (karte) {
            karte->setParent(inhalt);
            karte->show();
        } else {
            karte = aufgabeKarte(treffer[i].aufgabe, &treffer[i].bereich, true, inhalt);
        }
        m_trefferKarten.insert(stellen[i], karte);
        m_trefferSpalte->insertWidget(int(i), karte);
    }
    m_stapel->setCurrentWidget(m_trefferFlaeche);
}
