#include "oberflaeche/seiten/angebote/PositionsEditor.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/belege/Zwischensummen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/angebote/PositionsTyp.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QStyledItemDelegate>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr int editorStellen = 6;
// room for the cell's padding and the edit frame either side of an amount
constexpr int betragRand = 12;

QString zahlText(double wert)
{
    return QLocale(QLocale::German).toString(wert, 'g', 12);
}

QTableWidgetItem *zelle(const QString &text, bool editierbar, bool rechts = false)
{
    auto *z = new QTableWidgetItem(text);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editierbar)
        f |= Qt::ItemIsEditable;
    z->setFlags(f);
    if (rechts)
        z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return z;
}

// A cell's editor opens with its value selected, however it was opened (Tab from the cell
// before, a key, a double click): what is typed replaces the value, as in a spreadsheet, never
// joins it ("4" over the quantity 1 is 4, not 14). The kind is chosen from its list, with the
// line's kind preselected.
class ZellenDelegat final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent,
                          const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (index.column() != PositionsEditor::typ)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *wahl = new QComboBox(parent);
        wahl->setObjectName(u"positionsTypWahl"_s);
        wahl->setToolTip(u"Positionstyp ändern"_s);
        wahl->addItems(positionstyp::auswahl());
        return wahl;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *wahl = qobject_cast<QComboBox *>(editor)) {
            wahl->setCurrentText(index.data(Qt::UserRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
        if (auto *zeile = qobject_cast<QLineEdit *>(editor))
            zeile->selectAll();
    }
    void setModelData(QWidget *editor,
                      QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *wahl = qobject_cast<QComboBox *>(editor)) {
            // the choice, even when it is the shown kind: "Material" makes a line of a bill of
            // materials one typed by hand
            model->setData(index, wahl->currentText(), Qt::UserRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

PositionsEditor::PositionsEditor(QWidget *parent)
    : QTableWidget(0, anzahl, parent)
{
    setObjectName(u"positionsEditor"_s);
    setHorizontalHeaderLabels({u"Pos"_s,
                               u"Typ"_s,
                               u"Bezeichnung"_s,
                               u"Menge"_s,
                               u"Einh."_s,
                               u"EK €"_s,
                               u"Aufschlag %"_s,
                               u"VK €"_s,
                               u"Porto/Fracht €"_s,
                               u"Summe €"_s});
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(bezeichnung, QHeaderView::Stretch);
    // amounts are typed here: their columns hold a five-digit price whatever the lines show
    const int betragBreite = fontMetrics().horizontalAdvance(u"99.999,99"_s) + 2 * betragRand;
    for (const int spalte : {ek, vk, fracht, summe}) {
        horizontalHeader()->setSectionResizeMode(spalte, QHeaderView::Fixed);
        setColumnWidth(spalte, betragBreite);
    }
    // the freight's title is longer than its amounts; the header may set it in bold
    QFont kopfSchrift = horizontalHeader()->font();
    kopfSchrift.setBold(true);
    const int frachtTitel =
        QFontMetrics(kopfSchrift).horizontalAdvance(u"Porto/Fracht €"_s) + 3 * betragRand;
    setColumnWidth(fracht, std::max(betragBreite, frachtTitel));
    // the kind's list opens in its cell: room for the longest name and the list's arrow
    QStringList artNamen = positionstyp::auswahl();
    artNamen << positionstyp::anzeige(AngebotPositionsTyp::ueberschrift);
    int artBreite = 0;
    for (const QString &name : artNamen)
        artBreite = std::max(artBreite, fontMetrics().horizontalAdvance(name));
    horizontalHeader()->setSectionResizeMode(typ, QHeaderView::Fixed);
    setColumnWidth(typ, artBreite + 3 * betragRand);
    setItemDelegate(new ZellenDelegat(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    setMinimumHeight(240);
    connect(this, &QTableWidget::cellChanged, this, &PositionsEditor::uebernimm);
}

void PositionsEditor::setzePositionen(const QList<AngebotPosition> &positionen)
{
    m_positionen = positionen;
    // the page keeps one blank row ready for quick entry
    if (m_positionen.isEmpty() || !m_positionen.last().istLeerSkelett())
        m_positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    zeige();
}

void PositionsEditor::setzeBearbeitbar(bool bearbeitbar)
{
    m_bearbeitbar = bearbeitbar;
    zeige();
}

void PositionsEditor::ersetze(const AngebotPosition &position)
{
    if (!m_bearbeitbar)
        return;
    const auto gleich = [&](const AngebotPosition &p) { return p.id == position.id; };
    const auto it = std::find_if(m_positionen.begin(), m_positionen.end(), gleich);
    if (it == m_positionen.end() || *it == position)
        return;
    *it = position;
    // the blank row, once written to, becomes a line and a new blank row waits below it
    if (!m_positionen.last().istLeerSkelett())
        m_positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    zeige();
    emit geaendert(m_positionen);
}

void PositionsEditor::fuegeHinzu(const AngebotPosition &position)
{
    qsizetype bei = m_positionen.size();
    if (bei > 0 && m_positionen.last().istLeerSkelett())
        --bei;
    m_positionen.insert(bei, position);
    zeige();
    emit geaendert(m_positionen);
}

void PositionsEditor::entferneAuswahl()
{
    const int zeile = currentRow();
    if (zeile < 0 || zeile >= m_positionen.size() || m_positionen[zeile].istLeerSkelett())
        return;
    m_positionen.removeAt(zeile);
    zeige();
    emit geaendert(m_positionen);
}

void PositionsEditor::verknuepfeArtikel(const AppArtikel &artikel)
{
    if (!m_bearbeitbar)
        return;
    int zeile = currentRow();
    if (zeile < 0 || zeile >= m_positionen.size() || !m_positionen[zeile].traegtBetrag())
        zeile = static_cast<int>(m_positionen.size()) - 1;
    // a filled line keeps its text, quantity and price: the article becomes a line of its own
    // right after it, so that nothing typed is overwritten unseen
    if (!m_positionen[zeile].istLeerSkelett()) {
        ++zeile;
        m_positionen.insert(zeile, AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1));
    }
    AngebotPosition &p = m_positionen[zeile];
    p.appArtikelId = artikel.id;
    if (!artikel.bezeichnung.isEmpty())
        p.bezeichnung = artikel.bezeichnung;
    if (!artikel.mengenEinheit.isEmpty())
        p.einheit = artikel.mengenEinheit;
    p.ekProEinheitInCent = artikel.aktuellerEkInCent();
    if (p.lieferantId.isEmpty())
        p.lieferantId = artikel.standardLieferantId;
    p.vkProEinheitInCentOverride.reset();
    if (!m_positionen.last().istLeerSkelett())
        m_positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    zeige();
    setCurrentCell(zeile, bezeichnung);
    emit geaendert(m_positionen);
}

std::optional<AngebotPosition> PositionsEditor::gewaehltePosition() const
{
    const int zeile = currentRow();
    if (zeile < 0 || zeile >= m_positionen.size() || m_positionen[zeile].istLeerSkelett())
        return std::nullopt;
    return m_positionen[zeile];
}

void PositionsEditor::zeige()
{
    m_zeigt = true;
    setRowCount(static_cast<int>(m_positionen.size()));
    const QList<qint64> zwischen = zwischensummen::je(m_positionen);
    for (int i = 0; i < m_positionen.size(); ++i) {
        const AngebotPosition &p = m_positionen[i];
        const bool text = m_bearbeitbar;
        const bool preis = m_bearbeitbar && p.traegtBetrag();
        setItem(i,
                pos,
                // the blank row kept ready is no line yet and carries no number
                zelle(p.positionsNummer > 0 && !p.istLeerSkelett()
                          ? QString::number(p.positionsNummer)
                          : QString(),
                      false));
        // the blank row becomes a line by its text first
        auto *art = zelle(positionstyp::anzeige(p.typ), text && !p.istLeerSkelett());
        art->setData(Qt::UserRole, positionstyp::auswahlName(p.typ));
        setItem(i, typ, art);
        auto *bez = zelle(p.bezeichnung, text);
        if (p.typ == AngebotPositionsTyp::ueberschrift) {
            QFont f = font();
            f.setBold(true);
            bez->setFont(f);
        }
        if (p.typ == AngebotPositionsTyp::zwischensumme && p.bezeichnung.isEmpty())
            bez->setText(u"Zwischensumme"_s);
        if (p.istLeerSkelett())
            bez->setToolTip(u"Neue Position: Bezeichnung eingeben"_s);
        setItem(i, bezeichnung, bez);
        if (!p.traegtBetrag()) {
            for (int s = menge; s < summe; ++s)
                setItem(i, s, zelle({}, false));
            setItem(i,
                    summe,
                    zelle(p.typ == AngebotPositionsTyp::zwischensumme
                              ? geld::formatiereOhneZeichen(zwischen[i])
                              : QString(),
                          false,
                          true));
            continue;
        }
        setItem(i, menge, zelle(zahlText(p.menge), preis, true));
        setItem(i, einheit, zelle(p.einheit, preis));
        setItem(i, ek, zelle(geld::formatiereOhneZeichen(p.ekProEinheitInCent), preis, true));
        setItem(i, aufschlag, zelle(zahlText(p.aufschlagProzent), preis, true));
        auto *vkZelle = zelle(geld::formatiereOhneZeichen(p.vkProEinheitInCent()), preis, true);
        if (p.vkProEinheitInCentOverride)
            vkZelle->setToolTip(u"Verkaufspreis von Hand gesetzt"_s);
        setItem(i, vk, vkZelle);
        setItem(i, fracht, zelle(geld::formatiereOhneZeichen(p.portoFrachtInCent), preis, true));
        setItem(i, summe, zelle(geld::formatiereOhneZeichen(p.gesamtSummeInCent()), false, true));
    }
    m_zeigt = false;
    emit gezeigt();
}

void PositionsEditor::uebernimm(int zeile, int spalte)
{
    if (m_zeigt || zeile < 0 || zeile >= m_positionen.size())
        return;
    AngebotPosition &p = m_positionen[zeile];
    const QString text = item(zeile, spalte)->text().trimmed();
    if (spalte == typ) {
        // a kind is taken when chosen; the shown name is written back by `zeige`
        const auto t = positionstyp::ausAuswahl(item(zeile, spalte)->data(Qt::UserRole).toString());
        if (!t || (*t == p.typ))
            return;
        p.typ = *t;
        positionstyp::leereBetraege(p);
        zeige();
        emit geaendert(m_positionen);
        return;
    }
    // what the cell could not take, said at once: it snaps back to the stored value below
    QString abgelehnt;
    const auto keinPreis = [&text](const QString &warum) {
        return u"„"_s + text + u"“ wird nicht übernommen. "_s + warum;
    };
    switch (spalte) {
    case bezeichnung:
        p.bezeichnung = text;
        break;
    case menge:
        if (const auto m = zahl::menge(text); std::holds_alternative<double>(m))
            p.menge = std::get<double>(m);
        else
            abgelehnt = u"„"_s + text + u"“ wird nicht übernommen. "_s + std::get<QString>(m);
        break;
    case einheit:
        p.einheit = text;
        break;
    case ek:
        if (const auto c = geld::betrag(text, true); std::holds_alternative<qint64>(c))
            p.ekProEinheitInCent = std::get<qint64>(c);
        else
            abgelehnt = keinPreis(std::get<QString>(c));
        break;
    case aufschlag:
        if (const auto m = geld::liesSkaliert(QString(text).remove(u'%'), editorStellen)) {
            p.aufschlagProzent = static_cast<double>(*m) / 1e6;
            p.vkProEinheitInCentOverride.reset();
        } else {
            abgelehnt =
                u"„"_s + text + u"“ ist kein Aufschlag: bitte Prozent wie 15 oder 12,5 eingeben."_s;
        }
        break;
    case fracht:
        // once per line; an emptied field is none
        if (text.isEmpty())
            p.portoFrachtInCent = 0;
        else if (const auto c = geld::betrag(text); std::holds_alternative<qint64>(c))
            p.portoFrachtInCent = std::get<qint64>(c);
        else
            abgelehnt = keinPreis(std::get<QString>(c));
        break;
    case vk:
        if (text.isEmpty())
            p.vkProEinheitInCentOverride.reset();
        else if (const auto c = geld::betrag(text, true); std::holds_alternative<qint64>(c))
            p.vkProEinheitInCentOverride = std::get<qint64>(c);
        else
            abgelehnt = keinPreis(std::get<QString>(c));
        break;
    default:
        return;
    }
    if (!abgelehnt.isEmpty())
        Hinweisleiste::zeigeIn(this, abgelehnt, Hinweisleiste::Art::fehler);
    // the blank row, once written to, becomes a line and a new blank row waits below it
    if (zeile == m_positionen.size() - 1 && !p.istLeerSkelett())
        m_positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    // unreadable input snaps back to the stored value
    zeige();
    emit geaendert(m_positionen);
}
