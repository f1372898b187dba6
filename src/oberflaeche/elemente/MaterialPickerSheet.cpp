#include "oberflaeche/elemente/MaterialPickerSheet.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/KachelDelegat.h"
#include "oberflaeche/design/ListenKachel.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/ZeilenModell.h"
#include "provider/material/MaterialStore.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The filtered materials as rows of a painted list.
class MaterialListenModell final : public ZeilenModell<Material>
{
public:
    explicit MaterialListenModell(QObject *eltern)
        : ZeilenModell(text([](const Material &m) { return m.bezeichnung; }), eltern)
    {}

    MaterialAspekt pflicht = MaterialAspekt::alle;
};

namespace {

constexpr int pickerZeilenHoehe = 76;
constexpr int pickerFeld = 44;
constexpr int pickerRand = 12;
constexpr int pickerChipHoehe = 18;

// Each aspect keeps one colour, so a row's aspects can be told apart at a glance.
QColor pickerChipFarbe(MaterialAspekt aspekt)
{
    switch (aspekt) {
    case MaterialAspekt::optik:
    case MaterialAspekt::brandschutz:
        return QColor(0xE5, 0x39, 0x35);
    case MaterialAspekt::licht:
        return QColor(0xFB, 0x8C, 0x00);
    case MaterialAspekt::bauphysik:
        return QColor(0x00, 0xAC, 0xC1);
    case MaterialAspekt::akustik:
        return QColor(0x43, 0xA0, 0x47);
    case MaterialAspekt::kosten:
        return QColor(0xFF, 0xB3, 0x00);
    default:
        return QColor(0x90, 0x90, 0x90);
    }
}

void maleMaterial(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *modell = static_cast<const MaterialListenModell *>(index.model());
    const Material *m = modell->zeile(index.row());
    if (!m)
        return;
    const bool dunkel = AppDesign::istDunkel(option.widget ? option.widget->window() : nullptr);
    const QRectF karte = design::maleKachel(*maler, option, {10, 6, std::nullopt, 1.0, false});
    const QRectF feld(
        karte.left() + pickerRand, karte.center().y() - pickerFeld / 2.0, pickerFeld, pickerFeld);
    if (m->optik && m->optik->rgbHex) {
        maler->setBrush(QColor::fromRgb(static_cast<QRgb>(*m->optik->rgbHex & 0xFFFFFF)));
        maler->setPen(QPen(AppDesign::textFarbe(TextStil::hinweis, dunkel), 0.5));
        maler->drawRoundedRect(feld, 8, 8);
    } else {
        maler->setBrush(QColor(0x55, 0x55, 0x55));
        maler->setPen(Qt::NoPen);
        maler->drawRoundedRect(feld, 8, 8);
        maler->drawPixmap(feld.center() - QPointF(12, 12),
                          symbol::bild(u"texture"_s, QColor(0xDD, 0xDD, 0xDD), 24));
    }
    const qreal links = feld.right() + pickerRand;
    const qreal breite = karte.right() - pickerRand - links;
    qreal y = karte.top() + 8;
    maler->setFont(AppDesign::schrift(TextStil::abschnitt, option.font));
    maler->setPen(AppDesign::textFarbe(TextStil::abschnitt, dunkel));
    maler->drawText(
        QRectF(links, y, breite, 20),
        Qt::AlignLeft | Qt::AlignVCenter,
        maler->fontMetrics().elidedText(m->bezeichnung, Qt::ElideRight, static_cast<int>(breite)));
    y += 20;
    if (!m->quelle.isEmpty()) {
        maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
        maler->setPen(AppDesign::textFarbe(TextStil::hinweis, dunkel));
        maler->drawText(
            QRectF(links, y, breite, 16),
            Qt::AlignLeft | Qt::AlignVCenter,
            maler->fontMetrics().elidedText(m->quelle, Qt::ElideRight, static_cast<int>(breite)));
        y += 17;
    }
    QFont chipSchrift = AppDesign::schrift(TextStil::klein, option.font);
    chipSchrift.setPixelSize(std::max(10, chipSchrift.pixelSize() - 1));
    maler->setFont(chipSchrift);
    qreal x = links;
    for (const AspektChip &chip : materialfilter::aspektChips(*m, modell->pflicht)) {
        const qreal w = maler->fontMetrics().horizontalAdvance(chip.text) + 12;
        if (x + w > karte.right() - pickerRand)
            break;
        QColor farbe = pickerChipFarbe(chip.aspekt);
        QColor grund = farbe;
        grund.setAlpha(40);
        maler->setBrush(grund);
        maler->setPen(QPen(farbe, 1));
        const QRectF r(x, y + 1, w, pickerChipHoehe);
        maler->drawRoundedRect(r, 6, 6);
        maler->setPen(dunkel ? farbe.lighter(130) : farbe.darker(130));
        maler->drawText(r, Qt::AlignCenter, chip.text);
        x += w + 4;
    }
}

} // namespace

MaterialPickerSheet::MaterialPickerSheet(MaterialStore &store,
                                         const Optionen &optionen,
                                         QWidget *parent)
    : DialogRahmen({optionen.titel, u"Auswählen"_s, 560}, parent)
    , m_store(&store)
{
    setObjectName(u"materialPicker"_s);
    m_filter.pflichtAspekt = optionen.pflichtAspekt;
    m_filter.einsatzort = optionen.einsatzort;
    resize(560, 680);

    if (optionen.pflichtAspekt != MaterialAspekt::alle) {
        auto *badge =
            design::text(u"Aspekt: "_s + materialfilter::bezeichnung(optionen.pflichtAspekt),
                         TextStil::klein,
                         this);
        badge->setObjectName(u"materialPickerAspekt"_s);
        design::setzeTon(badge, Ton::akzent);
        koerper()->addWidget(badge);
    }

    m_suche = design::suchFeld(this, u"materialPickerSuche"_s, u"Suchen…"_s);
    connect(m_suche, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filter.suche = text;
        aktualisiere();
    });
    koerper()->addWidget(m_suche);

    QList<QPair<QString, int>> orte;
    for (const Einsatzort o :
         {Einsatzort::boden, Einsatzort::wand, Einsatzort::decke, Einsatzort::fassade})
        orte.append({materialfilter::bezeichnung(o), static_cast<int>(o)});
    koerper()->addWidget(
        baueChips(u"materialPickerOrte"_s, u"Alle Einsatzorte"_s, orte, [this](int wert) {
            m_filter.einsatzort =
                wert < 0 ? std::nullopt : std::optional(static_cast<Einsatzort>(wert));
            aktualisiere();
        }));
    QList<QPair<QString, int>> kategorien;
    for (int k = 0; k <= static_cast<int>(MaterialKategorie::sonstige); ++k)
        kategorien.append({materialfilter::bezeichnung(static_cast<MaterialKategorie>(k)), k});
    koerper()->addWidget(baueChips(
        u"materialPickerKategorien"_s, u"Alle Kategorien"_s, kategorien, [this](int wert) {
            m_filter.kategorie =
                wert < 0 ? std::nullopt : std::optional(static_cast<MaterialKategorie>(wert));
            aktualisiere();
        }));
    koerper()->addWidget(design::trenner(this));

    m_modell = new MaterialListenModell(this);
    m_modell->pflicht = optionen.pflichtAspekt;
    m_stapel = new QStackedWidget(this);
    m_liste = design::kachelListe(m_stapel,
                                  u"materialPickerListe"_s,
                                  m_modell,
                                  &maleMaterial,
                                  pickerZeilenHoehe,
                                  [this](int zeile) { waehle(zeile); });
    m_leer = design::text(u"Keine Treffer"_s, TextStil::hinweis, m_stapel);
    m_leer->setObjectName(u"materialPickerLeer"_s);
    m_leer->setAlignment(Qt::AlignCenter);
    m_stapel->addWidget(m_liste);
    m_stapel->addWidget(m_leer);
    koerper()->addWidget(m_stapel, 1);

    connect(&store, &MaterialStore::geaendert, this, &MaterialPickerSheet::aktualisiere);
    if (!store.geladen())
        store.laden();
    aktualisiere();
}

QWidget *MaterialPickerSheet::baueChips(const QString &name,
                                        const QString &alleText,
                                        const QList<QPair<QString, int>> &werte,
                                        const std::function<void(int)> &waehle)
{
    auto *leiste = design::rollFlaeche(this);
    leiste->setObjectName(name);
    leiste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leiste->viewport()->setAutoFillBackground(false);
    auto *chips = new QWidget(leiste);
    chips->setAutoFillBackground(false);
    auto *reihe = design::reihe(chips, {}, abstaende::eng);
    auto *gruppe = new QButtonGroup(leiste);
    gruppe->setExclusive(true);
    const auto chip = [&](const QString &text, int wert, const QString &objekt) {
        auto *knopf = design::konturKnopf(text, chips);
        knopf->setObjectName(objekt);
        knopf->setCheckable(true);
        knopf->setProperty("chip", true);
        gruppe->addButton(knopf, wert);
        reihe->addWidget(knopf);
        connect(knopf, &QPushButton::toggled, this, [waehle, wert](bool an) {
            if (an)
                waehle(wert);
        });
        return knopf;
    };
    int start = -1;
    if (name == u"materialPickerOrte"_s && m_filter.einsatzort)
        start = static_cast<int>(*m_filter.einsatzort);
    chip(alleText, -1, name + u"_alle"_s)->setChecked(start < 0);
    for (const auto &[text, wert] : werte)
        chip(text, wert, name + u'_' + QString::number(wert))->setChecked(wert == start);
    reihe->addStretch();
    leiste->setWidget(chips);
    leiste->setFixedHeight(chips->sizeHint().height()
                           + leiste->horizontalScrollBar()->sizeHint().height());
    return leiste;
}

qsizetype MaterialPickerSheet::trefferAnzahl() const
{
    return m_modell->rowCount();
}

void MaterialPickerSheet::aktualisiere()
{
    // the chips report their first state while the sheet is still being built
    if (!m_store || !m_modell)
        return;
    if (!m_store->geladen()) {
        m_leer->setText(u"Wird geladen …"_s);
        m_stapel->setCurrentWidget(m_leer);
        return;
    }
    if (!m_store->fehler().isEmpty()) {
        m_modell->setze({});
        m_leer->setText(u"Fehler: "_s + m_store->fehler());
        m_stapel->setCurrentWidget(m_leer);
        return;
    }
    m_modell->setze(materialfilter::filtere(m_store->liste(), m_filter));
    m_leer->setText(u"Keine Treffer"_s);
    m_stapel->setCurrentWidget(m_modell->rowCount() > 0 ? static_cast<QWidget *>(m_liste) : m_leer);
}

void MaterialPickerSheet::waehle(int zeile)
{
    if (const Material *m = m_modell->zeile(zeile)) {
        const Material gewaehltes = *m;
        emit gewaehlt(gewaehltes);
        accept();
    }
}

std::optional<QString> MaterialPickerSheet::pruefen()
{
    const QModelIndex aktuell = m_liste->currentIndex();
    const Material *m = m_modell->zeile(aktuell.row());
    if (!m)
        return u"Bitte ein Material wählen."_s;
    emit gewaehlt(*m);
    return std::nullopt;
}

void zeigeMaterialPicker(QWidget *eltern,
                         MaterialStore &store,
                         const MaterialPickerSheet::Optionen &optionen,
                         std::function<void(const Material &)> weiter)
{
    auto *sheet = new MaterialPickerSheet(store, optionen, eltern);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &MaterialPickerSheet::gewaehlt, sheet, std::move(weiter));
    sheet->open();
}
