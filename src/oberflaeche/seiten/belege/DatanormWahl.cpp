#include "oberflaeche/seiten/belege/DatanormWahl.h"

#include "kern/Geld.h"
#include "plattform/Fortsetzung.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int dwMindestZeichen = 2;
} // namespace

DatanormWahl::DatanormWahl(const DatanormQuelle &quelle,
                           std::function<void(const DatanormArtikel &)> gewaehlt,
                           QWidget *parent)
    : DialogRahmen({u"Artikel aus DATANORM übernehmen"_s, u"Übernehmen"_s, 480}, parent)
    , m_quelle(quelle)
    , m_gewaehlt(std::move(gewaehlt))
    , m_suche(new QLineEdit(this))
    , m_treffer(new QListWidget(this))
{
    setObjectName(u"datanormWahl"_s);
    m_suche->setObjectName(u"datanormSuche"_s);
    m_suche->setPlaceholderText(u"Artikelnr., Bezeichnung, EAN suchen …"_s);
    m_treffer->setObjectName(u"datanormTreffer"_s);
    koerper()->addWidget(m_suche);
    koerper()->addWidget(m_treffer);
    connect(m_suche, &QLineEdit::textEdited, this, [this](const QString &t) { suche(t); });
    connect(this, &QDialog::accepted, this, [this] {
        const int i = m_treffer->currentRow();
        if (i >= 0 && i < m_artikel.size() && m_gewaehlt)
            m_gewaehlt(m_artikel[i]);
    });
}

void DatanormWahl::suche(const QString &text)
{
    const int lauf = ++m_lauf;
    const QString t = text.trimmed();
    if (t.size() < dwMindestZeichen) {
        m_artikel.clear();
        m_treffer->clear();
        return;
    }
    fortsetzung::wennFertig(
        m_quelle.sucheArtikel(t, trefferGrenze),
        this,
        [this, lauf](QFuture<QList<DatanormArtikel>> f) {
            if (lauf != m_lauf)
                return;
            m_artikel.clear();
            m_treffer->clear();
            try {
                m_artikel = f.result();
            } catch (...) {
                zeigeFehler(u"Suche fehlgeschlagen: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()));
                return;
            }
            for (const DatanormArtikel &a : std::as_const(m_artikel))
                m_treffer->addItem(a.bezeichnungVoll() + u" · "_s + a.artikelNummer + u" · "_s
                                   + geld::formatiere(a.effektiverPreisProStueckInCent()));
        });
}

std::optional<QString> DatanormWahl::pruefen()
{
    if (m_treffer->currentRow() < 0)
        return u"Bitte einen Artikel wählen."_s;
    return std::nullopt;
}
