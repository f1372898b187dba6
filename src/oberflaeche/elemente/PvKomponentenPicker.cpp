#include "oberflaeche/elemente/PvKomponentenPicker.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/KachelDelegat.h"
#include "oberflaeche/design/ListenKachel.h"

#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

// The rows the search leaves, in catalogue order.
class SuchListenModell final : public QAbstractListModel
{
public:
    SuchListenModell(const QList<pvauswahl::Zeile> &zeilen, QObject *eltern)
        : QAbstractListModel(eltern)
        , m_zeilen(zeilen)
    {}

    void zeige(QList<int> indizes)
    {
        beginResetModel();
        m_gezeigt = std::move(indizes);
        endResetModel();
    }
    [[nodiscard]] const QList<int> &gezeigt() const { return m_gezeigt; }
    [[nodiscard]] const pvauswahl::Zeile *zeile(int reihe) const
    {
        return reihe >= 0 && reihe < m_gezeigt.size() ? &m_zeilen[m_gezeigt[reihe]] : nullptr;
    }
    int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : static_cast<int>(m_gezeigt.size());
    }
    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const pvauswahl::Zeile *z = zeile(index.row());
        if (!z)
            return {};
        if (rolle == Qt::DisplayRole)
            return z->titel;
        if (rolle == Qt::AccessibleTextRole)
            return z->titel + u", "_s + z->untertitel;
        return {};
    }

private:
    const QList<pvauswahl::Zeile> &m_zeilen;
    QList<int> m_gezeigt;
};

namespace {

constexpr int suchZeilenHoehe = 64;
constexpr int suchRand = 14;

void maleSuchZeile(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *modell = static_cast<const SuchListenModell *>(index.model());
    const pvauswahl::Zeile *z = modell->zeile(index.row());
    if (!z)
        return;
    const bool dunkel = AppDesign::istDunkel(option.widget ? option.widget->window() : nullptr);
    const QRectF karte = design::maleKachel(*maler, option, {10, 4, std::nullopt, 1.0, false});
    const qreal links = karte.left() + suchRand;
    const qreal breite = karte.width() - 2 * suchRand;
    QFont titel = AppDesign::schrift(TextStil::abschnitt, option.font);
    titel.setWeight(QFont::DemiBold);
    maler->setFont(titel);
    maler->setPen(AppDesign::textFarbe(TextStil::abschnitt, dunkel));
    maler->drawText(
        QRectF(links, karte.top() + 9, breite, 22),
        Qt::AlignLeft | Qt::AlignVCenter,
        maler->fontMetrics().elidedText(z->titel, Qt::ElideRight, static_cast<int>(breite)));
    maler->setFont(AppDesign::schrift(TextStil::klein, option.font));
    maler->setPen(AppDesign::textFarbe(TextStil::hinweis, dunkel));
    maler->drawText(
        QRectF(links, karte.top() + 31, breite, 18),
        Qt::AlignLeft | Qt::AlignVCenter,
        maler->fontMetrics().elidedText(z->untertitel, Qt::ElideRight, static_cast<int>(breite)));
}

} // namespace

SuchListenSheet::SuchListenSheet(Optionen optionen, QWidget *parent)
    : DialogRahmen({optionen.titel, u"Auswählen"_s, 560}, parent)
    , m_optionen(std::move(optionen))
{
    setObjectName(u"suchListenSheet"_s);
    const int fenster = parent && parent->window() ? parent->window()->height() : 800;
    setMinimumHeight(static_cast<int>(fenster * m_optionen.hoeheMin));
    setMaximumHeight(std::max(minimumHeight(), static_cast<int>(fenster * m_optionen.hoeheMax)));
    resize(560, static_cast<int>(fenster * m_optionen.hoeheStart));

    m_suchFeld = design::suchFeld(this, u"suchListenSuche"_s, u"Suchen…"_s);
    connect(m_suchFeld, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_suche = pvauswahl::suchText(text);
        aktualisiere();
    });
    koerper()->addWidget(m_suchFeld);

    m_modell = new SuchListenModell(m_optionen.zeilen, this);
    m_liste = design::kachelListe(
        this, u"suchListenListe"_s, m_modell, &maleSuchZeile, suchZeilenHoehe, [this](int zeile) {
            waehle(zeile);
        });
    // a search that finds nothing shows an empty list, without a message
    koerper()->addWidget(m_liste, 1);
    aktualisiere();
}

QList<int> SuchListenSheet::gezeigt() const
{
    return m_modell->gezeigt();
}

void SuchListenSheet::aktualisiere()
{
    m_modell->zeige(pvauswahl::treffer(m_optionen.zeilen, m_suche));
}

void SuchListenSheet::waehle(int sichtbar)
{
    if (sichtbar < 0 || sichtbar >= m_modell->gezeigt().size())
        return;
    emit gewaehlt(m_modell->gezeigt()[sichtbar]);
    accept();
}

std::optional<QString> SuchListenSheet::pruefen()
{
    const int reihe = m_liste->currentIndex().row();
    if (reihe < 0 || reihe >= m_modell->gezeigt().size())
        return u"Bitte einen Eintrag wählen."_s;
    emit gewaehlt(m_modell->gezeigt()[reihe]);
    return std::nullopt;
}

namespace {

template <typename T>
void zeigePicker(QWidget *eltern,
                 const QString &titel,
                 QList<T> liste,
                 std::array<double, 3> hoehen,
                 std::function<void(const T &)> weiter)
{
    SuchListenSheet::Optionen o;
    o.titel = titel;
    for (const T &t : std::as_const(liste))
        o.zeilen.append(pvauswahl::zeile(t));
    o.hoeheStart = hoehen[0];
    o.hoeheMin = hoehen[1];
    o.hoeheMax = hoehen[2];
    auto *sheet = new SuchListenSheet(std::move(o), eltern);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto daten = std::make_shared<QList<T>>(std::move(liste));
    QObject::connect(sheet,
                     &SuchListenSheet::gewaehlt,
                     sheet,
                     [daten, weiter = std::move(weiter)](int index) { weiter(daten->at(index)); });
    sheet->open();
}

} // namespace

void zeigePvModulPicker(QWidget *eltern, std::function<void(const PvModul &)> weiter)
{
    zeigePicker(eltern,
                u"PV-Modul wählen"_s,
                PvStandardkatalog::moduleStandard(),
                {0.85, 0.5, 0.95},
                std::move(weiter));
}

void zeigeWechselrichterPicker(QWidget *eltern,
                               std::function<void(const PvWechselrichter &)> weiter)
{
    zeigePicker(eltern,
                u"Wechselrichter wählen"_s,
                PvStandardkatalog::wechselrichterStandard(),
                {0.7, 0.4, 0.95},
                std::move(weiter));
}

void zeigeSpeicherPicker(QWidget *eltern, std::function<void(const PvSpeicher &)> weiter)
{
    zeigePicker(eltern,
                u"Speicher wählen"_s,
                PvStandardkatalog::speicherStandard(),
                {0.6, 0.4, 0.95},
                std::move(weiter));
}

void zeigeWallboxPicker(QWidget *eltern, std::function<void(const Wallbox &)> weiter)
{
    zeigePicker(eltern,
                u"Wallbox wählen"_s,
                PvStandardkatalog::wallboxenStandard(),
                {0.55, 0.4, 0.95},
                std::move(weiter));
}
