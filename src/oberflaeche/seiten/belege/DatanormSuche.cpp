#include "oberflaeche/seiten/belege/DatanormSuche.h"

#include "kern/Geld.h"
#include "oberflaeche/design/Bausteine.h"
#include "plattform/Fortsetzung.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DatanormSuche::DatanormSuche(DatanormQuelle &quelle, const QString &start, QWidget *parent)
    : DialogRahmen({u"Artikel aus DATANORM"_s, u"Übernehmen"_s, 520}, parent)
    , m_quelle(quelle)
{
    setObjectName(u"datanormSuche"_s);
    primaerKnopf()->setObjectName(u"datanormUebernehmen"_s);
    m_feld = new QLineEdit(start.trimmed(), this);
    m_feld->setObjectName(u"datanormFeld"_s);
    m_feld->setPlaceholderText(u"Artikelnr., Bezeichnung, EAN suchen …"_s);
    m_feld->setAccessibleName(m_feld->placeholderText());
    koerper()->addWidget(m_feld);
    m_stand = design::text(QString(), TextStil::hinweis, this);
    m_stand->setObjectName(u"datanormStand"_s);
    m_stand->setWordWrap(true);
    koerper()->addWidget(m_stand);
    m_liste = new QListWidget(this);
    m_liste->setObjectName(u"datanormTreffer"_s);
    koerper()->addWidget(m_liste, 1);

    m_pause.setSingleShot(true);
    m_pause.setInterval(verzoegerungMs);
    connect(&m_pause, &QTimer::timeout, this, [this] { suche(); });
    connect(m_feld, &QLineEdit::textEdited, this, [this] { m_pause.start(); });
    // Enter in the field searches at once instead of taking a hit not yet looked at
    connect(m_feld, &QLineEdit::returnPressed, this, [this] {
        m_pause.stop();
        suche();
    });
    connect(m_liste, &QListWidget::itemDoubleClicked, primaerKnopf(), &QPushButton::click);
    primaerKnopf()->setAutoDefault(false);
    if (m_feld->text().size() >= 2)
        suche();
}

void DatanormSuche::suche()
{
    const QString text = m_feld->text().trimmed();
    const quint64 nummer = ++m_anfrage;
    if (text.size() < 2) {
        m_treffer.clear();
        m_liste->clear();
        m_stand->setText(u"Mindestens zwei Zeichen eingeben."_s);
        return;
    }
    m_stand->setText(u"Suche …"_s);
    fortsetzung::wennFertig(
        m_quelle.sucheArtikel(text, grenze),
        this,
        [this, nummer](const QFuture<QList<DatanormArtikel>> &f) {
            // an answer to an earlier text is not shown over the latest one
            if (nummer != m_anfrage)
                return;
            try {
                m_treffer = f.result();
            } catch (...) {
                m_treffer.clear();
                m_liste->clear();
                m_stand->setText(u"Suche fehlgeschlagen: "_s
                                 + fortsetzung::fehlerTextVon(std::current_exception()));
                return;
            }
            m_liste->clear();
            for (const DatanormArtikel &a : std::as_const(m_treffer)) {
                const qint64 preis = a.effektiverPreisProStueckInCent();
                m_liste->addItem(a.artikelNummer + u"  ·  "_s + a.bezeichnungVoll()
                                 + (preis > 0 ? u"  ·  "_s + geld::formatiere(preis) : QString()));
            }
            if (!m_treffer.isEmpty())
                m_liste->setCurrentRow(0);
            m_stand->setText(m_treffer.isEmpty()
                                 ? u"Keine Treffer."_s
                                 : QString::number(m_treffer.size()) + u" Treffer"_s);
        });
}

std::optional<DatanormArtikel> DatanormSuche::gewaehlt() const
{
    const int zeile = m_liste->currentRow();
    if (zeile < 0 || zeile >= m_treffer.size())
        return std::nullopt;
    return m_treffer[zeile];
}

std::optional<QString> DatanormSuche::pruefen()
{
    if (!gewaehlt())
        return u"Bitte einen Artikel aus der Liste wählen."_s;
    return std::nullopt;
}
