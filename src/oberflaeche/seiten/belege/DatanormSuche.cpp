#include "oberflaeche/seiten/belege/DatanormSuche.h"

#include "kern/Geld.h"
#include "oberflaeche/design/Bausteine.h"
#include "plattform/Fortsetzung.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One way of picking: what it says, how long it waits, how much it asks for and shows.
struct SuchForm
{
    QString titel;
    QString hinweis;
    int verzoegerungMs;
    int grenze;
    // fewer characters give no search; 0: the first search runs on opening, also empty
    int mindestens;
    QString (*zeile)(const DatanormArtikel &a);
    // the text of an empty answer to `text`, the field's text as typed
    QString (*leer)(const QString &text);
};

QString belegZeile(const DatanormArtikel &a)
{
    const qint64 preis = a.effektiverPreisProStueckInCent();
    return a.artikelNummer + u"  ·  "_s + a.bezeichnungVoll()
        + (preis > 0 ? u"  ·  "_s + geld::formatiere(preis) : QString());
}

QString angebotZeile(const DatanormArtikel &a)
{
    const QString titel = a.bezeichnungVoll();
    QString t = (titel.isEmpty() ? a.artikelNummer : titel) + u"  ·  Art.-Nr. "_s + a.artikelNummer;
    if (!a.ean.isEmpty())
        t += u"  ·  EAN "_s + a.ean;
    const qint64 preis = a.effektiverPreisProStueckInCent();
    return t + u"  ·  "_s + (preis > 0 ? geld::formatiere(preis) : u"–"_s)
        + (a.preisEinheit > 1 ? u" je %1 Stück"_s.arg(a.preisEinheit) : u" je Stück"_s);
}

QString baustelleZeile(const DatanormArtikel &a)
{
    QStringList teile;
    for (const QString &b : {a.kurztext1, a.kurztext2})
        if (!b.isEmpty())
            teile << b;
    QString t = teile.isEmpty() ? a.artikelNummer : teile.join(u' ');
    t += u"  ·  "_s + a.artikelNummer;
    if (!a.mengenEinheit.isEmpty())
        t += u"  ·  ME: "_s + a.mengenEinheit;
    return t;
}

const SuchForm &form(DatanormSucheArt art)
{
    static const SuchForm formen[] = {
        {u"Artikel aus DATANORM"_s,
         u"Artikelnr., Bezeichnung, EAN suchen …"_s,
         220,
         30,
         2,
         belegZeile,
         [](const QString &) { return u"Keine Treffer."_s; }},
        {u"DATANORM-Artikel suchen"_s,
         u"Artikelnummer, Bezeichnung, EAN …"_s,
         250,
         200,
         0,
         angebotZeile,
         [](const QString &text) {
             const QString t = text.trimmed();
             return t.isEmpty() ? u"Tippe zum Suchen oder lasse das Feld leer für eine Übersicht."_s
                                : u"Keine Treffer für „"_s + t + u"\"."_s;
         }},
        {u"Artikel auswählen"_s,
         u"Suche: Bezeichnung, Artikelnummer, EAN …"_s,
         300,
         100,
         0,
         baustelleZeile,
         [](const QString &text) {
             return text.isEmpty() ? u"Noch keine Artikel im Katalog. Erst DATANORM-Datei in den "
                                     "Einstellungen importieren."_s
                                   : u"Keine Treffer für „"_s + text + u'"';
         }},
    };
    return formen[int(art)];
}

} // namespace

DatanormSuche::DatanormSuche(DatanormQuelle &quelle,
                             const QString &start,
                             QWidget *parent,
                             DatanormSucheArt art)
    : DialogRahmen({form(art).titel, u"Übernehmen"_s, 520}, parent)
    , m_quelle(quelle)
    , m_art(art)
{
    setObjectName(u"datanormSuche"_s);
    primaerKnopf()->setObjectName(u"datanormUebernehmen"_s);
    m_feld = new QLineEdit(start.trimmed(), this);
    m_feld->setObjectName(u"datanormFeld"_s);
    m_feld->setPlaceholderText(form(art).hinweis);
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
    m_pause.setInterval(form(art).verzoegerungMs);
    connect(&m_pause, &QTimer::timeout, this, [this] { suche(); });
    connect(m_feld, &QLineEdit::textEdited, this, [this] { m_pause.start(); });
    // Enter in the field searches at once instead of taking a hit not yet looked at
    connect(m_feld, &QLineEdit::returnPressed, this, [this] {
        m_pause.stop();
        suche();
    });
    connect(m_liste, &QListWidget::itemDoubleClicked, primaerKnopf(), &QPushButton::click);
    primaerKnopf()->setAutoDefault(false);
    if (form(art).mindestens == 0 || m_feld->text().size() >= form(art).mindestens)
        suche();
}

void DatanormSuche::suche()
{
    const SuchForm &f = form(m_art);
    const QString getippt = m_feld->text();
    const QString text = getippt.trimmed();
    const quint64 nummer = ++m_anfrage;
    if (text.size() < f.mindestens) {
        m_treffer.clear();
        m_liste->clear();
        m_stand->setText(u"Mindestens zwei Zeichen eingeben."_s);
        return;
    }
    m_stand->setText(u"Suche …"_s);
    fortsetzung::wennFertig(
        m_quelle.sucheArtikel(text, f.grenze),
        this,
        [this, nummer, getippt](const QFuture<QList<DatanormArtikel>> &zukunft) {
            // an answer to an earlier text is not shown over the latest one
            if (nummer != m_anfrage)
                return;
            const SuchForm &f = form(m_art);
            try {
                m_treffer = zukunft.result();
            } catch (...) {
                m_treffer.clear();
                m_liste->clear();
                m_stand->setText(u"Suche fehlgeschlagen: "_s
                                 + fortsetzung::fehlerTextVon(std::current_exception()));
                return;
            }
            m_liste->clear();
            for (const DatanormArtikel &a : std::as_const(m_treffer))
                m_liste->addItem(f.zeile(a));
            if (!m_treffer.isEmpty())
                m_liste->setCurrentRow(0);
            m_stand->setText(m_treffer.isEmpty()
                                 ? f.leer(getippt)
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
