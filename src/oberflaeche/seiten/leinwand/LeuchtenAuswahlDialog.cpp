#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Runden.h"
#include "logik/eulumdat/LdtParseErgebnis.h"
#include "logik/eulumdat/LdtParser.h"
#include "logik/leuchten/KatalogRegeln.h"
#include "logik/leuchten/LdtImport.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchtenFilterKnopf.h"
#include "oberflaeche/seiten/leuchten/LvkPolarBild.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/KatalogNotifier.h"
#include "provider/leuchten/KatalogService.h"
#include "provider/leuchten/LeuchtenStore.h"

#include <QAbstractListModel>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb auswahlOrange = 0xFFF39C12;
constexpr QRgb auswahlTuerkis = 0xFF00ACC1;
constexpr QRgb auswahlPetrol = 0xFF00838F;
constexpr QRgb auswahlIndigo = 0xFF7986CB;
constexpr QRgb auswahlGruen = 0xFF2ECC71;
constexpr QRgb auswahlRot = 0xFFE74C3C;
constexpr int auswahlZeileHoehe = 84;
constexpr int auswahlKopfHoehe = 34;
constexpr int auswahlBild = 52;
constexpr int auswahlMarkeHoehe = 18;
constexpr int downloadHinweisMs = 6000;
constexpr int auswahlChipHoeheMax = 300;

struct KopfZeile
{
    bool katalog = false;
};
using AuswahlZeile = std::variant<KopfZeile, LeuchteModel, KatalogIndexEintrag>;

QString auswahlGanz(double wert)
{
    return runden::deutsch(wert, 0);
}

QString auswahlLeistung(double w)
{
    const bool ganz = std::abs(w - std::round(w)) < 1e-9;
    return runden::deutsch(w, ganz ? 0 : 1) + u" W"_s;
}

QString verbunden(const QStringList &teile)
{
    QStringList da;
    for (const QString &t : teile)
        if (!t.isEmpty())
            da.append(t);
    return da.join(u"  ·  "_s);
}

struct Marke
{
    QString text;
    QRgb farbe;
};

QList<Marke> eigeneMarken(const LeuchteModel &l)
{
    QList<Marke> m {{auswahlGanz(l.lichtstromLm) + u" lm"_s, auswahlTuerkis},
                    {auswahlGanz(l.leistungW) + u" W"_s, auswahlPetrol}};
    if (l.lichtKanalTyp == LichtKanalTyp::tunableWhite)
        m.append({u"Tunable White"_s, auswahlIndigo});
    else if (l.cctK >= 1)
        m.append({QString::number(l.cctK) + u" K"_s, auswahlIndigo});
    if (const auto ugr = referenzUgr(l))
        m.append({u"UGR "_s + auswahlGanz(*ugr), auswahlOrange});
    m.append({leuchtenauswahl::dimmText(l.dimmTyp), auswahlGruen});
    return m;
}

QList<Marke> katalogMarken(const KatalogIndexEintrag &e, QRgb neutral)
{
    QList<Marke> m;
    if (e.lumenLm)
        m.append({QString::number(*e.lumenLm) + u" lm"_s, neutral});
    if (e.leistungW)
        m.append({auswahlLeistung(*e.leistungW), neutral});
    if (e.kannTunableWhite)
        m.append({u"Tunable White"_s, auswahlIndigo});
    else if (e.cctK)
        m.append({QString::number(*e.cctK) + u" K"_s, neutral});
    if (const auto klasse = katalog::ugrKategorie(e.manuellUgr))
        m.append({*klasse, neutral});
    if (e.betriebsdauer)
        m.append({leuchtenauswahl::dauerText(*e.betriebsdauer), auswahlRot});
    else
        m.append({leuchtenauswahl::dimmText(e.dimmTyp), neutral});
    return m;
}

} // namespace

// The rows of the picker's list: a heading per non-empty section, the own luminaires, then the
// catalogue entries, each in its list's order.
class AuswahlListenModell final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override
    {
        const AuswahlZeile *z = zeile(index.row());
        if (!z || (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole))
            return {};
        if (const auto *k = std::get_if<KopfZeile>(z))
            return k->katalog ? u"Katalog (Cloud)"_s : u"Meine Leuchten"_s;
        if (const auto *l = std::get_if<LeuchteModel>(z))
            return l->modellName;
        const auto &e = std::get<KatalogIndexEintrag>(*z);
        return e.modellName && !e.modellName->isEmpty() ? *e.modellName : e.anzeigeName();
    }
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const AuswahlZeile *z = zeile(index.row());
        if (!z || std::holds_alternative<KopfZeile>(*z))
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    [[nodiscard]] const AuswahlZeile *zeile(int i) const
    {
        return i >= 0 && i < m_zeilen.size() ? &m_zeilen.at(i) : nullptr;
    }
    void setze(const QList<LeuchteModel> &eigene,
               const QList<KatalogIndexEintrag> &katalog,
               const std::optional<QString> &aktuelleId,
               const QSet<QString> &downloads)
    {
        beginResetModel();
        m_zeilen.clear();
        m_eigene = static_cast<int>(eigene.size());
        m_katalog = static_cast<int>(katalog.size());
        if (!eigene.isEmpty()) {
            m_zeilen.append(KopfZeile {false});
            for (const LeuchteModel &l : eigene)
                m_zeilen.append(l);
        }
        if (!katalog.isEmpty()) {
            m_zeilen.append(KopfZeile {true});
            for (const KatalogIndexEintrag &e : katalog)
                m_zeilen.append(e);
        }
        m_aktuelleId = aktuelleId;
        m_downloads = downloads;
        endResetModel();
    }
    [[nodiscard]] int eigene() const { return m_eigene; }
    [[nodiscard]] int katalog() const { return m_katalog; }
    [[nodiscard]] bool aktuell(const LeuchteModel &l) const { return m_aktuelleId == l.id; }
    [[nodiscard]] bool laedt(const KatalogIndexEintrag &e) const
    {
        return m_downloads.contains(e.cacheId());
    }

private:
    QList<AuswahlZeile> m_zeilen;
    int m_eigene = 0;
    int m_katalog = 0;
    std::optional<QString> m_aktuelleId;
    QSet<QString> m_downloads;
};

namespace {

// Headings, own rows with their polar diagram and catalogue rows with their download badge.
class AuswahlKachel final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override
    {
        const auto *m = dynamic_cast<const AuswahlListenModell *>(index.model());
        const AuswahlZeile *z = m ? m->zeile(index.row()) : nullptr;
        const bool kopf = z && std::holds_alternative<KopfZeile>(*z);
        return {option.rect.width(), kopf ? auswahlKopfHoehe : auswahlZeileHoehe};
    }

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *m = dynamic_cast<const AuswahlListenModell *>(index.model());
        const AuswahlZeile *z = m ? m->zeile(index.row()) : nullptr;
        if (!z)
            return;
        const QWidget *w = option.widget ? option.widget->window() : nullptr;
        const bool dunkel = AppDesign::istDunkel(w);
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing);
        if (const auto *k = std::get_if<KopfZeile>(z))
            maleKopf(*maler, option, k->katalog);
        else if (const auto *l = std::get_if<LeuchteModel>(z))
            maleEigene(*maler, option, *l, m->aktuell(*l), dunkel);
        else
            maleKatalog(*maler,
                        option,
                        std::get<KatalogIndexEintrag>(*z),
                        m->laedt(std::get<2>(*z)),
                        dunkel);
        maler->restore();
    }

private:
    static void maleKopf(QPainter &p, const QStyleOptionViewItem &option, bool katalog)
    {
        const QColor farbe(katalog ? auswahlOrange : auswahlTuerkis);
        const QRect r = option.rect.adjusted(4, 10, 0, 0);
        p.drawPixmap(r.left(),
                     r.top() + 2,
                     symbol::bild(katalog ? u"cloud_download"_s : u"storage"_s, farbe, 13));
        QFont f = option.font;
        f.setPixelSize(11);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(farbe);
        p.drawText(r.adjusted(19, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop,
                   katalog ? u"Katalog (Cloud)"_s : u"Meine Leuchten"_s);
    }

    static QRectF bildFeld(const QRectF &karte)
    {
        return {
            karte.left() + 12, karte.center().y() - auswahlBild / 2.0, auswahlBild, auswahlBild};
    }

    static void maleBildKasten(QPainter &p, const QRectF &feld, bool dunkel, bool aktuell)
    {
        QColor fuellung = AppDesign::textFarbe(TextStil::klein, dunkel);
        fuellung.setAlphaF(0.10F);
        QColor rand = aktuell ? QColor(auswahlOrange) : fuellung;
        if (!aktuell)
            rand.setAlphaF(0.30F);
        p.setPen(QPen(rand, aktuell ? 1.5 : 0.5));
        p.setBrush(fuellung);
        p.drawRoundedRect(feld, 8, 8);
    }

    static void maleText(QPainter &p,
                         const QStyleOptionViewItem &option,
                         const QString &text,
                         int pixel,
                         bool fett,
                         const QColor &farbe,
                         const QRectF &feld)
    {
        QFont f = option.font;
        f.setPixelSize(pixel);
        f.setWeight(fett ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(farbe);
        p.drawText(feld,
                   Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, int(feld.width())));
    }

    static void maleMarken(QPainter &p,
                           const QStyleOptionViewItem &option,
                           const QList<Marke> &marken,
                           qreal x,
                           qreal y,
                           qreal rechts)
    {
        QFont f = option.font;
        f.setPixelSize(10);
        p.setFont(f);
        for (const Marke &m : marken) {
            const int breite = p.fontMetrics().horizontalAdvance(m.text) + 12;
            if (x + breite > rechts)
                break;
            const QRectF feld(x, y, breite, auswahlMarkeHoehe);
            QColor fuellung(m.farbe);
            fuellung.setAlphaF(0.15F);
            QColor rand(m.farbe);
            rand.setAlphaF(0.5F);
            p.setPen(QPen(rand, 0.5));
            p.setBrush(fuellung);
            p.drawRoundedRect(feld, 4, 4);
            p.setPen(QColor(m.farbe));
            p.drawText(feld, Qt::AlignCenter, m.text);
            x += breite + 5;
        }
    }

    static void maleEigene(QPainter &p,
                           const QStyleOptionViewItem &option,
                           const LeuchteModel &l,
                           bool aktuell,
                           bool dunkel)
    {
        const QRectF karte = design::maleKachel(p, option, {10, 6, std::nullopt, 1.0, aktuell});
        const QRectF bild = bildFeld(karte);
        maleBildKasten(p, bild, dunkel, aktuell);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(bild, 7, 7);
        p.setClipPath(clip);
        lvkbild::male(p, l, true, bild.adjusted(2, 2, -2, -2));
        p.restore();
        qreal rechts = karte.right() - 12;
        if (aktuell) {
            rechts -= 22;
            p.drawPixmap(QPointF(rechts, karte.center().y() - 11),
                         symbol::bild(u"check_circle"_s, QColor(auswahlOrange), 22));
            rechts -= 8;
        }
        const qreal links = bild.right() + 12;
        const QColor primaer = AppDesign::textFarbe(TextStil::abschnitt, dunkel);
        const QColor sekundaer = AppDesign::textFarbe(TextStil::klein, dunkel);
        maleText(p,
                 option,
                 l.modellName.isEmpty() ? u"Unbekanntes Modell"_s : l.modellName,
                 13,
                 aktuell,
                 aktuell ? QColor(auswahlOrange) : primaer,
                 QRectF(links, karte.top() + 8, rechts - links, 18));
        QStringList montagen;
        for (MontageArt m : l.montageArten)
            montagen.append(leuchtenauswahl::montageText(m));
        maleText(p,
                 option,
                 verbunden(
                     {l.hersteller, leuchtenauswahl::bauartText(l.bauart), montagen.join(u", "_s)}),
                 11,
                 false,
                 sekundaer,
                 QRectF(links, karte.top() + 28, rechts - links, 16));
        maleMarken(p, option, eigeneMarken(l), links, karte.top() + 50, rechts);
    }

    static void maleKatalog(QPainter &p,
                            const QStyleOptionViewItem &option,
                            const KatalogIndexEintrag &e,
                            bool laedt,
                            bool dunkel)
    {
        const QRectF karte = design::maleKachel(p, option, {10, 6, std::nullopt, 1.0, false});
        const QRectF bild = bildFeld(karte);
        maleBildKasten(p, bild, dunkel, false);
        const QColor sekundaer = AppDesign::textFarbe(TextStil::klein, dunkel);
        p.drawPixmap(bild.center() - QPointF(12, 12), symbol::bild(u"cloud"_s, sekundaer, 24));
        // the badge: a download still running shows as a ring
        const QRectF marke(karte.right() - 12 - 72, karte.center().y() - 13, 72, 26);
        if (laedt) {
            p.setPen(QPen(QColor(auswahlOrange), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const QRectF ring(marke.center() - QPointF(9, 9), QSizeF(18, 18));
            p.drawArc(ring, 90 * 16, -270 * 16);
        } else {
            QColor fuellung(auswahlOrange);
            fuellung.setAlphaF(0.15F);
            p.setPen(QPen(QColor(auswahlOrange), 0.8));
            p.setBrush(fuellung);
            p.drawRoundedRect(marke, 13, 13);
            p.drawPixmap(QPointF(marke.left() + 8, marke.center().y() - 8),
                         symbol::bild(u"download"_s, QColor(auswahlOrange), 16));
            QFont f = option.font;
            f.setPixelSize(12);
            f.setWeight(QFont::DemiBold);
            p.setFont(f);
            p.setPen(QColor(auswahlOrange));
            p.drawText(marke.adjusted(26, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, u"Laden"_s);
        }
        const qreal links = bild.right() + 12;
        const qreal rechts = marke.left() - 8;
        maleText(p,
                 option,
                 e.modellName && !e.modellName->isEmpty() ? *e.modellName : e.anzeigeName(),
                 13,
                 false,
                 AppDesign::textFarbe(TextStil::abschnitt, dunkel),
                 QRectF(links, karte.top() + 8, rechts - links, 18));
        maleText(
            p,
            option,
            verbunden({e.hersteller.value_or(QString()),
                       leuchtenauswahl::bauartText(e.bauart),
                       e.montageArt ? leuchtenauswahl::montageText(*e.montageArt) : QString()}),
            11,
            false,
            sekundaer,
            QRectF(links, karte.top() + 28, rechts - links, 16));
        maleMarken(p, option, katalogMarken(e, sekundaer.rgba()), links, karte.top() + 50, rechts);
    }
};

QLabel *abschnittsText(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text, TextStil::klein, eltern);
    l->setWordWrap(false);
    return l;
}

// A row of chips that wraps onto further lines when the dialog is narrow.
class ChipZeilen final : public QWidget
{
public:
    explicit ChipZeilen(QWidget *eltern)
        : QWidget(eltern)
    {}
    void setze(QList<QPushButton *> chips)
    {
        qDeleteAll(m_chips);
        m_chips = std::move(chips);
        for (QPushButton *c : std::as_const(m_chips)) {
            c->setParent(this);
            c->show();
        }
        ordne();
        updateGeometry();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int breite) const override { return ordne(breite, false); }
    [[nodiscard]] QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        ordne();
        // the panel's layout asks for the height once per width
        setMinimumHeight(heightForWidth(width()));
    }

private:
    void ordne() { ordne(width(), true); }
    int ordne(int breite, bool setzen) const
    {
        int x = 0, y = 0, zeile = 0;
        for (QPushButton *c : m_chips) {
            const QSize s = c->sizeHint();
            if (x > 0 && x + s.width() > breite) {
                x = 0;
                y += zeile + 6;
                zeile = 0;
            }
            if (setzen)
                c->setGeometry(x, y, s.width(), s.height());
            x += s.width() + 6;
            zeile = std::max(zeile, s.height());
        }
        return y + zeile;
    }

    QList<QPushButton *> m_chips;
};

} // namespace

LeuchtenAuswahlDialog::LeuchtenAuswahlDialog(Dienste dienste,
                                             Eingabe eingabe,
                                             Antwort antwort,
                                             QWidget *parent)
    : QDialog(parent)
    , m_dienste(dienste)
    , m_eingabe(std::move(eingabe))
    , m_antwort(std::move(antwort))
{
    setObjectName(u"leuchtenAuswahl"_s);
    setWindowTitle(u"Leuchte wählen"_s);
    m_filter.art = m_eingabe.art;
    auto *l = new QVBoxLayout(this);
    l->setSpacing(abstaende::normal);
    l->addWidget(baueKopf());
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(u"leuchtenAuswahlSuche"_s);
    m_suche->setPlaceholderText(u"Suchen: Hersteller, Modell oder Artikelnummer…"_s);
    m_suche->setClearButtonEnabled(true);
    m_suche->addAction(symbol::icon(u"search"_s, AppDesign::textSekundaer(this)),
                       QLineEdit::LeadingPosition);
    connect(m_suche, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter.suche = text;
        aktualisiere();
    });
    l->addWidget(m_suche);
    l->addWidget(baueBereich());
    if (m_filter.notModus())
        l->addWidget(baueDauer());
    if (m_eingabe.filterAngeboten)
        l->addWidget(baueFilterPanel());
    l->addWidget(design::trenner(this));

    m_inhalt = new QStackedWidget(this);
    m_modell = new AuswahlListenModell(this);
    m_liste = new QListView(m_inhalt);
    m_liste->setObjectName(u"leuchtenAuswahlListe"_s);
    m_liste->setModel(m_modell);
    m_liste->setItemDelegate(new AuswahlKachel(m_liste));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setUniformItemSizes(false);
    m_liste->setMouseTracking(true);
    m_liste->viewport()->setAutoFillBackground(false);
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        zeileGewaehlt(i.row());
    });
    m_inhalt->addWidget(m_liste);

    m_laedt = new QWidget(m_inhalt);
    m_laedt->setObjectName(u"leuchtenAuswahlLaedt"_s);
    auto *ll = new QVBoxLayout(m_laedt);
    ll->addStretch();
    ll->addWidget(
        design::text(u"Katalog wird geladen…"_s, TextStil::hinweis, m_laedt), 0, Qt::AlignHCenter);
    ll->addStretch();
    m_inhalt->addWidget(m_laedt);

    // Only the catalogue's own error and a retry: the storage's access rules are not the user's
    // to loosen.
    m_fehler = new QWidget(m_inhalt);
    m_fehler->setObjectName(u"leuchtenAuswahlFehler"_s);
    auto *fl = new QVBoxLayout(m_fehler);
    fl->addStretch();
    fl->addWidget(
        symbol::label(u"cloud_off"_s, QColor(auswahlRot), 40, m_fehler), 0, Qt::AlignHCenter);
    auto *fehlerText =
        design::text(u"Cloud-Katalog nicht verfügbar."_s, TextStil::koerper, m_fehler);
    fehlerText->setObjectName(u"leuchtenAuswahlFehlerText"_s);
    fehlerText->setAlignment(Qt::AlignCenter);
    design::setzeTon(fehlerText, Ton::fehler);
    fl->addWidget(fehlerText);
    auto *neuLaden = design::konturKnopf(u"Neu laden"_s, m_fehler, u"refresh"_s);
    neuLaden->setObjectName(u"leuchtenAuswahlNeuLaden"_s);
    connect(neuLaden, &QPushButton::clicked, this, [this] {
        if (m_dienste.katalog)
            (void)m_dienste.katalog->aktualisieren();
    });
    fl->addWidget(neuLaden, 0, Qt::AlignHCenter);
    fl->addStretch();
    m_inhalt->addWidget(m_fehler);

    m_leer = design::text(u"Keine Leuchten für diesen Filter"_s, TextStil::hinweis, m_inhalt);
    m_leer->setObjectName(u"leuchtenAuswahlLeer"_s);
    m_leer->setAlignment(Qt::AlignCenter);
    m_inhalt->addWidget(m_leer);
    l->addWidget(m_inhalt, 1);

    connect(
        &m_dienste.store, &LeuchtenStore::geaendert, this, &LeuchtenAuswahlDialog::aktualisiere);
    if (KatalogNotifier *katalog = m_dienste.katalog) {
        connect(katalog, &KatalogNotifier::geaendert, this, &LeuchtenAuswahlDialog::aktualisiere);
        katalog->beobachten();
    }
    resize(560, 720);
    aktualisiere();
}

LeuchtenAuswahlDialog::~LeuchtenAuswahlDialog() = default;

QWidget *LeuchtenAuswahlDialog::baueKopf()
{
    auto *kopf = new QWidget(this);
    auto *z = new QHBoxLayout(kopf);
    z->setContentsMargins(0, 0, 0, 0);
    z->addWidget(symbol::label(u"lightbulb"_s, QColor(auswahlOrange), 22, kopf));
    auto *titel = design::text(u"Leuchte wählen"_s, TextStil::untertitel, kopf);
    titel->setWordWrap(false);
    z->addWidget(titel, 1);
    const auto aktion =
        [kopf, this](const QString &symbolName, const QString &tipp, const QString &name) {
            auto *k = new QToolButton(kopf);
            k->setObjectName(name);
            k->setToolTip(tipp);
            k->setAccessibleName(tipp);
            k->setAutoRaise(true);
            k->setIcon(symbol::icon(symbolName, AppDesign::textSekundaer(this), 22));
            k->setIconSize(QSize(22, 22));
            return k;
        };
    if (m_dienste.dateiWahl) {
        auto *import = aktion(u"upload_file"_s, u"LDT importieren"_s, u"leuchtenAuswahlImport"_s);
        connect(import, &QToolButton::clicked, this, &LeuchtenAuswahlDialog::starteLdtImport);
        z->addWidget(import);
    }
    auto *schliessen = aktion(u"close"_s, u"Schließen"_s, u"leuchtenAuswahlSchliessen"_s);
    connect(schliessen, &QToolButton::clicked, this, &QDialog::reject);
    z->addWidget(schliessen);
    return kopf;
}

QWidget *LeuchtenAuswahlDialog::baueBereich()
{
    auto *zeile = new QWidget(this);
    auto *z = new QHBoxLayout(zeile);
    z->setContentsMargins(0, 0, 0, 0);
    z->addWidget(symbol::label(u"public"_s, AppDesign::textSekundaer(this), 16, zeile));
    z->addWidget(abschnittsText(u"Bereich"_s, zeile));
    const std::pair<QString, std::optional<LeuchtenBereich>> werte[] = {
        {u"Alle"_s, std::nullopt},
        {u"Innen"_s, LeuchtenBereich::innen},
        {u"Außen"_s, LeuchtenBereich::aussen},
    };
    for (const auto &[text, bereich] : werte) {
        auto *k = new LeuchtenFilterKnopf(
            text, bereich == m_filter.bereich, bereich == m_filter.bereich, zeile);
        k->setObjectName(u"bereich_"_s
                         + (bereich ? namensTabelle(*bereich).name(*bereich) : u"alle"_s));
        connect(k, &QPushButton::clicked, this, [this, k, b = bereich] {
            m_filter.bereich = b;
            for (QPushButton *andere : std::as_const(m_bereichKnoepfe))
                andere->setChecked(andere == k);
            fuelleChips();
            aktualisiere();
        });
        m_bereichKnoepfe.append(k);
        z->addWidget(k);
    }
    z->addStretch();
    return zeile;
}

QWidget *LeuchtenAuswahlDialog::baueDauer()
{
    m_dauerZeile = new QWidget(this);
    auto *z = new QHBoxLayout(m_dauerZeile);
    z->setContentsMargins(0, 0, 0, 0);
    z->addWidget(abschnittsText(u"Betriebsdauer"_s, m_dauerZeile));
    for (RzlBetriebsdauer d : {RzlBetriebsdauer::h1,
                               RzlBetriebsdauer::h3,
                               RzlBetriebsdauer::h8,
                               RzlBetriebsdauer::zentralbatterie}) {
        auto *k =
            new LeuchtenFilterKnopf(leuchtenauswahl::dauerText(d), false, false, m_dauerZeile);
        k->setObjectName(u"dauer_"_s + namensTabelle(d).name(d));
        connect(k, &QPushButton::clicked, this, [this, d] {
            // a second tap on the chosen duration clears it
            m_filter.betriebsdauer = m_filter.betriebsdauer == d ? std::nullopt : std::optional(d);
            for (auto *andere : m_dauerZeile->findChildren<QPushButton *>())
                andere->setChecked(
                    m_filter.betriebsdauer
                    && andere->objectName()
                        == u"dauer_"_s
                            + namensTabelle(*m_filter.betriebsdauer).name(*m_filter.betriebsdauer));
            fuelleChips();
            aktualisiere();
        });
        z->addWidget(k);
    }
    z->addStretch();
    return m_dauerZeile;
}

QWidget *LeuchtenAuswahlDialog::baueFilterPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"leuchtenAuswahlFilter"_s);
    auto *l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    auto *kopfZeile = new QHBoxLayout;
    m_panelKopf =
        design::textKnopf(u"Filter"_s, panel, design::TextKnopfArt::leise, TextStil::abschnitt);
    m_panelKopf->setObjectName(u"leuchtenAuswahlFilterKopf"_s);
    m_panelKopf->setIcon(symbol::icon(u"expand_more"_s, AppDesign::textSekundaer(this), 18));
    kopfZeile->addWidget(m_panelKopf);
    m_aktivMarke = new QLabel(u"Aktiv"_s, panel);
    m_aktivMarke->setObjectName(u"leuchtenAuswahlAktiv"_s);
    m_aktivMarke->setStyleSheet(u"QLabel{color:#1A1F2E;background:#F39C12;border-radius:4px;"
                                u"padding:1px 6px;font-size:10px;font-weight:600;}"_s);
    kopfZeile->addWidget(m_aktivMarke);
    kopfZeile->addStretch();
    l->addLayout(kopfZeile);
    // the chips scroll on their own, so the list keeps most of the height
    auto *rollen = new QScrollArea(panel);
    rollen->setObjectName(u"leuchtenAuswahlChipRollen"_s);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollen->setMaximumHeight(auswahlChipHoeheMax);
    m_chipFlaeche = new QWidget(rollen);
    m_chipFlaeche->setObjectName(u"leuchtenAuswahlChips"_s);
    new QVBoxLayout(m_chipFlaeche);
    m_chipFlaeche->layout()->setContentsMargins(0, 0, abstaende::normal, 0);
    rollen->setWidget(m_chipFlaeche);
    rollen->hide();
    l->addWidget(rollen);
    connect(m_panelKopf, &QPushButton::clicked, this, [this] {
        m_panelOffen = !m_panelOffen;
        m_panelKopf->setIcon(symbol::icon(m_panelOffen ? u"expand_less"_s : u"expand_more"_s,
                                          AppDesign::textSekundaer(this),
                                          18));
        m_chipFlaeche->parentWidget()->parentWidget()->setVisible(m_panelOffen);
    });
    fuelleChips();
    return panel;
}

void LeuchtenAuswahlDialog::fuelleChips()
{
    if (m_aktivMarke)
        m_aktivMarke->setVisible(m_filter.aktiv());
    if (!m_chipFlaeche)
        return;
    auto *spalte = static_cast<QVBoxLayout *>(m_chipFlaeche->layout());
    // The tapped chip is among the old ones: they go once its click has been handled.
    while (QLayoutItem *eintrag = spalte->takeAt(0)) {
        if (QWidget *w = eintrag->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete eintrag;
    }
    struct Chip
    {
        QString name;
        QString text;
        bool gewaehlt;
        std::function<void(LeuchtenAuswahlFilter &)> tippen;
    };
    const auto gruppe = [this, spalte](const QString &titel, const QList<Chip> &chips) {
        spalte->addWidget(abschnittsText(titel, m_chipFlaeche));
        auto *zeilen = new ChipZeilen(m_chipFlaeche);
        QList<QPushButton *> knoepfe;
        for (const Chip &c : chips) {
            auto *k = new LeuchtenFilterKnopf(c.text, c.gewaehlt, c.gewaehlt, zeilen);
            k->setObjectName(u"chip_"_s + c.name);
            connect(k, &QPushButton::clicked, this, [this, tippen = c.tippen] {
                tippen(m_filter);
                fuelleChips();
                aktualisiere();
            });
            knoepfe.append(k);
        }
        zeilen->setze(knoepfe);
        spalte->addWidget(zeilen);
    };
    const LeuchtenAuswahlFilter &f = m_filter;
    const auto ugr = [&f](const QString &name, const QString &text, UgrFilter wert) {
        return Chip {name, text, f.ugr == wert, [wert](LeuchtenAuswahlFilter &g) {
                         g.ugr = g.ugr == wert ? std::nullopt : std::optional(wert);
                     }};
    };
    gruppe(u"UGR"_s,
           {ugr(u"ugr_lt16"_s, u"UGR < 16"_s, UgrFilter::unter16),
            ugr(u"ugr_lt19"_s, u"UGR < 19"_s, UgrFilter::unter19),
            ugr(u"ugr_lt22"_s, u"UGR < 22"_s, UgrFilter::unter22),
            ugr(u"ugr_gt22"_s, u"UGR ≥ 22"_s, UgrFilter::ab22)});
    const auto farbe = [&f](const QString &name, const QString &text, FarbtemperaturFilter wert) {
        return Chip {name, text, f.farbe == wert, [wert](LeuchtenAuswahlFilter &g) {
                         g.farbe = g.farbe == wert ? std::nullopt : std::optional(wert);
                     }};
    };
    gruppe(u"Lichtfarbe"_s,
           {farbe(u"warm"_s, u"< 3500 K"_s, FarbtemperaturFilter::warm),
            farbe(u"neutral"_s, u"3500–4500 K"_s, FarbtemperaturFilter::neutral),
            farbe(u"tageslicht"_s, u"≥ 5000 K"_s, FarbtemperaturFilter::tageslicht),
            farbe(u"tw"_s, u"Tunable White"_s, FarbtemperaturFilter::tunableWhite)});
    const auto umschalten = [](auto &menge, auto wert) {
        if (!menge.remove(wert))
            menge.insert(wert);
    };
    QList<Chip> bauarten;
    for (int i = 0; i <= int(Bauart::unknown); ++i) {
        const auto b = Bauart(i);
        bauarten.append({u"bauart_"_s + namensTabelle(b).name(b),
                         leuchtenauswahl::bauartText(b),
                         f.bauarten.contains(b),
                         [b, umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.bauarten, b); }});
    }
    gruppe(u"Bauart"_s, bauarten);
    QList<Chip> montagen;
    for (int i = 0; i <= int(MontageArt::mastaufsatz); ++i) {
        const auto m = MontageArt(i);
        montagen.append({u"montage_"_s + namensTabelle(m).name(m),
                         leuchtenauswahl::montageText(m),
                         f.montagen.contains(m),
                         [m, umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.montagen, m); }});
    }
    gruppe(u"Montageart"_s, montagen);
    gruppe(u"Dimmung"_s,
           {{u"dimm_dali"_s,
             u"DALI"_s,
             f.dimmung.contains(DimmTyp::dali),
             [umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.dimmung, DimmTyp::dali); }},
            {u"dimm_nein"_s,
             u"Nicht dimmbar"_s,
             f.dimmung.contains(DimmTyp::nein),
             [umschalten](LeuchtenAuswahlFilter &g) { umschalten(g.dimmung, DimmTyp::nein); }},
            {u"dimm_phase"_s,
             u"Phasendimmbar"_s,
             leuchtenauswahl::phasenGewaehlt(f.dimmung),
             [](LeuchtenAuswahlFilter &g) { leuchtenauswahl::phasenUmschalten(g.dimmung); }}});
}

int LeuchtenAuswahlDialog::eigeneAnzahl() const
{
    return m_modell->eigene();
}

int LeuchtenAuswahlDialog::katalogAnzahl() const
{
    return m_modell->katalog();
}

void LeuchtenAuswahlDialog::aktualisiere()
{
    if (m_aktivMarke)
        m_aktivMarke->setVisible(m_filter.aktiv());
    const QList<LeuchteModel> eigene =
        leuchtenauswahl::gefiltert(m_filter, m_dienste.store.liste());
    const KatalogNotifier *katalog = m_dienste.katalog;
    const std::optional<KatalogState> &zustand =
        katalog ? katalog->zustand() : std::optional<KatalogState> {};
    const QList<KatalogIndexEintrag> angebote = zustand
        ? leuchtenauswahl::gefiltert(m_filter, zustand->eintraege)
        : QList<KatalogIndexEintrag> {};
    m_modell->setze(eigene, angebote, m_eingabe.aktuelleId, m_downloads);
    if (!eigene.isEmpty() || !angebote.isEmpty()) {
        m_inhalt->setCurrentWidget(m_liste);
        return;
    }
    if (katalog && katalog->laedt()) {
        m_inhalt->setCurrentWidget(m_laedt);
        return;
    }
    if (zustand && zustand->fehler) {
        m_fehler->findChild<QLabel *>(u"leuchtenAuswahlFehlerText"_s)
            ->setText(u"Cloud-Katalog nicht verfügbar.\n"_s + *zustand->fehler);
        m_inhalt->setCurrentWidget(m_fehler);
        return;
    }
    m_inhalt->setCurrentWidget(m_leer);
}

void LeuchtenAuswahlDialog::zeileGewaehlt(int zeile)
{
    const AuswahlZeile *z = m_modell->zeile(zeile);
    if (!z)
        return;
    if (const auto *l = std::get_if<LeuchteModel>(z)) {
        m_gewaehlt = *l;
        accept();
    } else if (const auto *e = std::get_if<KatalogIndexEintrag>(z)) {
        ladeKatalogEintrag(*e);
    }
}

void LeuchtenAuswahlDialog::ladeKatalogEintrag(const KatalogIndexEintrag &eintrag)
{
    KatalogNotifier *katalog = m_dienste.katalog;
    const QString cacheId = eintrag.cacheId();
    if (!katalog || m_downloads.contains(cacheId))
        return;
    m_downloads.insert(cacheId);
    aktualisiere();
    // The library takes the download also when the picker has closed meanwhile; only the marks
    // and notices go with the picker.
    QPointer<LeuchtenAuswahlDialog> dialog(this);
    LeuchtenStore *store = &m_dienste.store;
    (void)fortsetzung::wennFertig(
        katalog->service().leuchteHolen(eintrag),
        katalog,
        [dialog, store, katalog, cacheId, name = eintrag.anzeigeName()](
            const QFuture<std::optional<LeuchteModel>> &f) {
            std::optional<LeuchteModel> leuchte;
            QString fehler;
            try {
                leuchte = QFuture<std::optional<LeuchteModel>>(f).result();
            } catch (const std::exception &e) {
                fehler = fehlerText(e);
                logbuch::eintrag(u"Katalog-Download"_s, u"✗ „"_s + name + u"\": "_s + fehler);
            }
            if (!dialog)
                return;
            dialog->m_downloads.remove(cacheId);
            if (!leuchte) {
                dialog->hinweis(fehler.isEmpty() ? u"Download fehlgeschlagen (Parse-Fehler)."_s
                                                 : u"Download fehlgeschlagen: "_s + fehler,
                                true,
                                downloadHinweisMs);
                dialog->aktualisiere();
                return;
            }
            katalog->alsGecachtMarkieren(cacheId);
            store->leuchteInState(*leuchte);
            dialog->aktualisiere();
        });
}

void LeuchtenAuswahlDialog::starteLdtImport()
{
    if (!m_dienste.dateiWahl)
        return;
    m_dienste.dateiWahl->oeffnen(
        this,
        u"LDT-Datei importieren"_s,
        u"EULUMDAT (*.ldt *.LDT);;Alle Dateien (*)"_s,
        [dialog = QPointer<LeuchtenAuswahlDialog>(this)](const std::optional<QString> &pfad) {
            if (dialog && pfad && !pfad->isEmpty())
                dialog->importiereDatei(*pfad);
        });
}

void LeuchtenAuswahlDialog::importiereDatei(const QString &pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    QFile datei(pfad);
    if (!ldtimport::istLdtDatei(name) || !datei.open(QIODevice::ReadOnly)) {
        hinweis(u"Bitte eine .ldt-Datei auswählen."_s, true);
        return;
    }
    // a photometry file is a few hundred kilobytes; anything far larger is not read into memory
    if (datei.size() > ldtimport::hoechstGroesseBytes) {
        hinweis(u"Die Datei ist größer als 5 MB und wird nicht importiert."_s, true);
        return;
    }
    const QByteArray bytes = datei.read(ldtimport::hoechstGroesseBytes);
    const LdtParseErgebnis ergebnis = eulumdat::parse(bytes, name, name);
    if (!ergebnis.ok()) {
        hinweis(u"Parser-Fehler: "_s + ergebnis.fehlertext.value_or(QString()), true);
        return;
    }
    auto *pruefung = new LdtImportDialog(ergebnis, name, this);
    connect(pruefung, &LdtImportDialog::importiert, this, [this, bytes](const LeuchteModel &l) {
        // A luminaire the library did not store must not be placed: its placements would
        // point to a type that does not exist.
        if (!m_dienste.store.hinzufuegen(l, bytes)) {
            hinweis(m_dienste.store.fehler().value_or(
                        u"Die Leuchte konnte nicht gespeichert werden."_s),
                    true);
            return;
        }
        m_gewaehlt = l;
        accept();
    });
    pruefung->open();
}

void LeuchtenAuswahlDialog::hinweis(const QString &text, bool fehler, int dauerMs)
{
    Hinweisleiste::zeigeIn(parentWidget() ? parentWidget() : this,
                           text,
                           fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::info,
                           dauerMs);
}

void LeuchtenAuswahlDialog::done(int ergebnis)
{
    if (m_antwort) {
        std::optional<LeuchteModel> a;
        if (ergebnis == QDialog::Accepted)
            a = m_gewaehlt;
        std::exchange(m_antwort, {})(a);
    }
    QDialog::done(ergebnis);
}
