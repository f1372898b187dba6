#include "oberflaeche/seiten/reklamationen/ReklamationDialoge.h"

#include "kern/Zahl.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

RetoureLieferantDialog::RetoureLieferantDialog(QList<LieferantModel> lieferanten,
                                               const QString &titel,
                                               QWidget *parent)
    : QDialog(parent)
    , m_alle(std::move(lieferanten))
{
    setObjectName(u"retoureLieferantWahl"_s);
    setWindowTitle(titel);
    resize(440, 480);
    auto *l = new QVBoxLayout(this);
    l->addWidget(design::text(titel, TextStil::titel, this));
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(u"retoureLieferantSuche"_s);
    m_suche->setPlaceholderText(u"Suche …"_s);
    l->addWidget(m_suche);
    m_liste = new QListWidget(this);
    m_liste->setObjectName(u"retoureLieferantListe"_s);
    l->addWidget(m_liste, 1);
    auto *ab = design::textKnopf(u"Abbrechen"_s, this);
    ab->setObjectName(u"retoureLieferantAbbrechen"_s);
    l->addWidget(ab, 0, Qt::AlignRight);
    connect(ab, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_suche, &QLineEdit::textChanged, this, [this](const QString &t) { zeige(t); });
    // Enter in the search takes the marked supplier, the first match unless another is marked
    connect(m_suche, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem *eintrag = m_liste->currentItem())
            emit m_liste->itemActivated(eintrag);
    });
    const auto nimm = [this](QListWidgetItem *eintrag) {
        const int i = m_liste->row(eintrag);
        if (i < 0 || i >= m_gezeigt.size() || m_gewaehlt)
            return;
        m_gewaehlt = m_gezeigt.at(i);
        accept();
    };
    // One click takes a supplier: the sheet has no button to confirm a marked row, and whether a
    // click activates a row is the desktop style's choice (most want a double click).
    connect(m_liste, &QListWidget::itemClicked, this, nimm);
    connect(m_liste, &QListWidget::itemActivated, this, nimm);
    zeige({});
    m_suche->setFocus();
}

void RetoureLieferantDialog::zeige(const QString &suche)
{
    m_gezeigt = retoure::lieferantenFuer(m_alle, suche);
    m_liste->clear();
    for (const LieferantModel &x : std::as_const(m_gezeigt)) {
        const QString unter =
            x.kundennummer.isEmpty() ? x.adresseFreitext : u"Kd-Nr "_s + x.kundennummer;
        m_liste->addItem(x.name + u'\n' + unter);
    }
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(0);
}

ReklamationPositionenDialog::ReklamationPositionenDialog(const QList<AuftragPosition> &positionen,
                                                         QWidget *parent,
                                                         const QHash<QString, double> &rest)
    : DialogRahmen({u"Reklamierte Positionen wählen"_s, u"Keine Auswahl"_s, 560}, parent)
    , m_positionen(reklamation::waehlbarePositionen(positionen))
{
    setObjectName(u"reklamationPositionenWahl"_s);
    auto *hinweis = design::text(u"Welche Positionen sollen in die Reklamation übernommen werden? "
                                 u"Menge und Grund pro Position lassen sich anpassen."_s,
                                 TextStil::hinweis,
                                 this);
    hinweis->setWordWrap(true);
    koerper()->addWidget(hinweis);
    if (m_positionen.isEmpty()) {
        auto *leer = design::text(u"Keine Positionen im Auftrag."_s, TextStil::koerper, this);
        leer->setObjectName(u"reklamationPositionenLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        koerper()->addWidget(leer);
    }
    auto *flaeche = design::rollFlaeche(this);
    auto *spalte = new QWidget(flaeche);
    auto *zeilen = design::spalte(spalte, {});
    for (const AuftragPosition &p : std::as_const(m_positionen)) {
        auto *zeile = new QWidget(spalte);
        auto *z = design::spalte(zeile, {});
        const QString nr = p.positionsNummer > 0
            ? u"#"_s + QString::number(p.positionsNummer) + u"  "_s
            : QString();
        auto *haken = new QCheckBox(nr + p.bezeichnung + u"   "_s + reklamation::mengeText(p.menge)
                                        + u' ' + p.einheit,
                                    zeile);
        haken->setObjectName(u"reklamationWahl_"_s + p.id);
        z->addWidget(haken);
        const double hoechst = std::min(p.menge, rest.value(p.id, p.menge));
        const QString hoechstText = reklamation::hoechstmengeText(hoechst, p.einheit);
        auto *angaben = new QWidget(zeile);
        auto *a = new QHBoxLayout(angaben);
        a->setContentsMargins(abstaende::abschnitt, 0, 0, 0);
        auto *menge = new QLineEdit(angaben);
        menge->setObjectName(u"reklamationMenge_"_s + p.id);
        menge->setPlaceholderText(reklamation::mengeText(hoechst));
        menge->setFixedWidth(90);
        menge->setToolTip(hoechstText);
        auto *grund = new QComboBox(angaben);
        grund->setObjectName(u"reklamationGrund_"_s + p.id);
        for (ReklamationGrund g : alleWerte<ReklamationGrund>())
            grund->addItem(bezeichnung(g));
        a->addWidget(design::text(u"Reklam. Menge"_s, TextStil::klein, angaben));
        a->addWidget(menge);
        a->addWidget(design::text(p.einheit, TextStil::klein, angaben));
        a->addWidget(design::text(u"Grund"_s, TextStil::klein, angaben));
        a->addWidget(grund, 1);
        angaben->hide();
        z->addWidget(angaben);
        auto *fehler = design::text(QString(), TextStil::klein, zeile);
        fehler->setObjectName(u"reklamationMengeFehler_"_s + p.id);
        fehler->setContentsMargins(abstaende::abschnitt, 0, 0, 0);
        design::setzeTon(fehler, Ton::fehler);
        fehler->hide();
        z->addWidget(fehler);
        // a line earlier complaints took whole is shown, not offered
        if (hoechst <= 0) {
            haken->setEnabled(false);
            fehler->setText(u"Bereits vollständig reklamiert."_s);
            fehler->show();
        }
        zeilen->addWidget(zeile);
        zeilen->addWidget(design::trenner(spalte));
        const QString id = p.id;
        const double voll = hoechst;
        connect(haken,
                &QCheckBox::toggled,
                this,
                [this, id, voll, angaben, menge, grund, fehler](bool an) {
                    // a line ticked again starts from the full quantity and "Sonstiges"
                    if (an) {
                        m_wahl.insert(id, Wahl {voll, ReklamationGrund::sonstiges});
                        menge->setText(reklamation::mengeText(voll));
                        grund->setCurrentIndex(static_cast<int>(
                            alleWerte<ReklamationGrund>().indexOf(ReklamationGrund::sonstiges)));
                    } else {
                        m_wahl.remove(id);
                    }
                    m_fehlerhaft.remove(id);
                    fehler->hide();
                    angaben->setVisible(an);
                    zeigeKnopf();
                    hoeheAnpassen();
                });
        connect(menge,
                &QLineEdit::textEdited,
                this,
                [this, id, fehler, hoechst, hoechstText](const QString &t) {
                    if (!m_wahl.contains(id))
                        return;
                    // read as every quantity field reads it ("1.250" is 1250); what does not read,
                    // or is not above 0, is named at the field and holds the dialog until mended
                    const auto m = zahl::menge(t);
                    QString grund;
                    if (std::holds_alternative<QString>(m))
                        grund = std::get<QString>(m);
                    else if (std::get<double>(m) <= 0)
                        grund = u"Die Menge muss größer als 0 sein."_s;
                    else if (std::get<double>(m) > hoechst)
                        grund = hoechstText;
                    else
                        m_wahl[id].menge = std::get<double>(m);
                    fehler->setText(grund);
                    fehler->setVisible(!grund.isEmpty());
                    if (grund.isEmpty())
                        m_fehlerhaft.remove(id);
                    else
                        m_fehlerhaft.insert(id);
                    zeigeKnopf();
                    hoeheAnpassen();
                });
        connect(grund, &QComboBox::currentIndexChanged, this, [this, id](int i) {
            if (i >= 0 && i < alleWerte<ReklamationGrund>().size() && m_wahl.contains(id))
                m_wahl[id].grund = alleWerte<ReklamationGrund>().at(i);
        });
    }
    zeilen->addStretch();
    flaeche->setWidget(spalte);
    koerper()->addWidget(flaeche, 1);
    zeigeKnopf();
}

void ReklamationPositionenDialog::zeigeKnopf()
{
    const qsizetype n = m_wahl.size();
    primaerKnopf()->setEnabled(n > 0 && m_fehlerhaft.isEmpty());
    primaerKnopf()->setText(n == 0
                                ? u"Keine Auswahl"_s
                                : QString::number(n) + (n == 1 ? u" Position"_s : u" Positionen"_s)
                                    + u" übernehmen"_s);
}

QList<reklamation::GewaehltePosition> ReklamationPositionenDialog::ergebnis() const
{
    QList<reklamation::GewaehltePosition> l;
    for (const AuftragPosition &p : m_positionen)
        if (const auto it = m_wahl.constFind(p.id); it != m_wahl.cend())
            l << reklamation::GewaehltePosition {p, it->menge, it->grund};
    return l;
}

DialogReklamationAblage::DialogReklamationAblage(ReklamationListeNotifier &reklamationen,
                                                 QWidget *fenster)
    : m_reklamationen(reklamationen)
    , m_fenster(fenster)
{}

QFuture<std::optional<QString>>
DialogReklamationAblage::reklamationErstellen(const ReklamationsEntwurf &entwurf)
{
    QWidget *eltern =
        QApplication::activeWindow() ? QApplication::activeWindow() : m_fenster.data();
    // what earlier complaints about this order took of a line is no longer offered
    QHash<QString, double> rest;
    for (const AuftragPosition &p : entwurf.positionen)
        rest.insert(p.id,
                    reklamation::reklamierbar(p, entwurf.bezugAuftragId, m_reklamationen.liste()));
    ReklamationPositionenDialog d(entwurf.positionen, eltern, rest);
    if (d.exec() != QDialog::Accepted)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    const QList<reklamation::GewaehltePosition> gewaehlt = d.ergebnis();
    if (gewaehlt.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<QString>());
    return m_reklamationen.erstellen(reklamation::ausAuftrag(entwurf, gewaehlt))
        .then([](const ReklamationModel &r) { return std::optional<QString>(r.id); });
}
