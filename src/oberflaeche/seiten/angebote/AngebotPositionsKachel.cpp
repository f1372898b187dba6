#include "oberflaeche/seiten/angebote/AngebotPositionsKachel.h"

#include "kern/Geld.h"
#include "models/belege/BelegNotiz.h"
#include "models/belege/BestellEinheit.h"
#include "models/belege/Zwischensummen.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/angebote/PositionsEditor.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"
#include "plattform/Fortsetzung.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;
using angebotzeile::Feld;

namespace angebotkachel {

QString markerZugang(const AngebotPosition &p, const AppArtikel &artikel)
{
    if (!p.bevorzugterZugangId.isEmpty())
        for (const AppArtikelQuelle &q : artikel.quellen)
            if (q.zugangId == p.bevorzugterZugangId)
                return q.zugangId;
    const auto neueste = artikel.aktuelleQuelle();
    return neueste ? neueste->zugangId : QString();
}

QString gewaehlterZugang(const AngebotPosition &p, const AppArtikel &artikel)
{
    if (!p.bevorzugterZugangId.isEmpty() || artikel.quellen.isEmpty())
        return p.bevorzugterZugangId;
    return artikel.quellen.first().zugangId;
}

AngebotPositionsKachel *fuerTabelle(PositionsEditor &zeilen,
                                    const AppArtikelService *artikel,
                                    const DatanormQuelle *datanorm)
{
    auto *kachel = new AngebotPositionsKachel(artikel, datanorm);
    const auto aktualisiere = [kachel, &zeilen] {
        const auto p = zeilen.gewaehltePosition();
        qint64 zwischensumme = 0;
        if (p && p->typ == AngebotPositionsTyp::zwischensumme) {
            const QList<AngebotPosition> &liste = zeilen.positionen();
            const QList<qint64> je = zwischensummen::je(liste);
            for (qsizetype i = 0; i < liste.size(); ++i)
                if (liste[i].id == p->id)
                    zwischensumme = je.value(i);
        }
        // a quote that may not be changed shows its line dimmed and takes no input
        kachel->setEnabled(zeilen.bearbeitbar());
        kachel->zeige(p, zwischensumme);
    };
    QObject::connect(&zeilen, &QTableWidget::currentCellChanged, kachel, aktualisiere);
    QObject::connect(&zeilen, &PositionsEditor::gezeigt, kachel, aktualisiere);
    QObject::connect(
        kachel, &AngebotPositionsKachel::geaendert, &zeilen, &PositionsEditor::ersetze);
    aktualisiere();
    return kachel;
}

} // namespace angebotkachel

AngebotPositionsKachel::AngebotPositionsKachel(const AppArtikelService *artikel,
                                               const DatanormQuelle *datanorm,
                                               QWidget *parent)
    : QWidget(parent)
    , m_artikelDienst(artikel)
    , m_datanorm(datanorm)
{
    setObjectName(u"angebotPositionsKachel"_s);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    setVisible(false);
}

void AngebotPositionsKachel::zeige(const std::optional<AngebotPosition> &position,
                                   qint64 zwischensummeInCent)
{
    if (!position) {
        m_position.reset();
        if (m_karte)
            m_karte->deleteLater();
        m_karte = nullptr;
        setVisible(false);
        return;
    }
    const auto texte = [](const AngebotPosition &p) {
        return Texte {angebotzeile::text(p, Feld::menge),
                      angebotzeile::text(p, Feld::ek),
                      angebotzeile::text(p, Feld::aufschlag),
                      angebotzeile::text(p, Feld::vk),
                      angebotzeile::text(p, Feld::porto)};
    };
    if (!m_karte || !m_position || m_position->id != position->id) {
        if (m_karte)
            m_karte->deleteLater();
        m_position = position;
        m_texte = texte(*position);
        m_artikel.reset();
        baue();
        ladeArtikel();
    } else {
        // a field is filled anew only where the line's value of it changed; elsewhere it
        // keeps what the user typed
        const AngebotPosition alt = *std::exchange(m_position, position);
        const AngebotPosition &neu = *m_position;
        const Texte t = texte(neu);
        if (alt.menge != neu.menge)
            m_texte.menge = t.menge;
        if (alt.ekProEinheitInCent != neu.ekProEinheitInCent)
            m_texte.ek = t.ek;
        if (alt.aufschlagProzent != neu.aufschlagProzent)
            m_texte.aufschlag = t.aufschlag;
        if (alt.vkProEinheitInCent() != neu.vkProEinheitInCent())
            m_texte.vk = t.vk;
        if (alt.portoFrachtInCent != neu.portoFrachtInCent)
            m_texte.porto = t.porto;
        if (alt.bezeichnung != neu.bezeichnung && m_zeilentext->text() != neu.bezeichnung)
            m_zeilentext->setText(neu.bezeichnung);
        if (alt.appArtikelId != neu.appArtikelId) {
            m_artikel.reset();
            ladeArtikel();
        }
    }
    m_zwischensumme = zwischensummeInCent;
    beschreibe();
    setVisible(true);
}

void AngebotPositionsKachel::baue()
{
    PositionEditorCard::Zuschnitt zuschnitt;
    zuschnitt.vkSperre = true;
    zuschnitt.rotOhneArtikel = true;
    // the page's search row above the table serves the chosen line
    zuschnitt.suchZeile = false;
    zuschnitt.portoLabel = u"Porto/Fracht €"_s;
    zuschnitt.ohneNotizen = u"Notiz"_s;
    zuschnitt.notizenOffen = false;
    m_karte = new PositionEditorCard(m_artikelDienst, this, std::move(zuschnitt));
    m_karte->setObjectName(u"angebotPositionsKarte"_s);
    layout()->addWidget(m_karte);

    m_kopf = new QWidget;
    auto *kopf = new QHBoxLayout(m_kopf);
    kopf->setContentsMargins(0, 0, 0, 0);
    kopf->setSpacing(abstaende::normal);
    m_nummer = design::text(QString(), TextStil::hinweis, m_kopf);
    m_nummer->setObjectName(u"positionNummer"_s);
    kopf->addWidget(m_nummer, 0, Qt::AlignTop);
    auto *texte = new QVBoxLayout;
    texte->setSpacing(abstaende::haar);
    m_bezeichnung = design::text(QString(), TextStil::abschnitt, m_kopf);
    m_bezeichnung->setObjectName(u"positionKachelBezeichnung"_s);
    m_bezeichnung->setWordWrap(true);
    texte->addWidget(m_bezeichnung);
    m_beschreibung = design::text(QString(), TextStil::klein, m_kopf);
    m_beschreibung->setWordWrap(true);
    texte->addWidget(m_beschreibung);
    m_zeilentext = new QLineEdit(m_position->bezeichnung, m_kopf);
    m_zeilentext->setObjectName(u"positionZeilentext"_s);
    m_zeilentext->setPlaceholderText(u"Freitext eingeben …"_s);
    m_zeilentext->setFrame(false);
    texte->addWidget(m_zeilentext);
    kopf->addLayout(texte, 1);
    connect(m_zeilentext, &QLineEdit::editingFinished, this, [this] {
        if (!m_zeilentext->isModified())
            return;
        m_zeilentext->setModified(false);
        uebernimm(Feld::zeilentext, m_zeilentext->text());
    });

    m_marker = new QToolButton;
    m_marker->setObjectName(u"positionGrosshaendler"_s);
    m_marker->setAutoRaise(true);
    m_marker->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_marker->setVisible(false);
    connect(m_marker, &QToolButton::clicked, this, &AngebotPositionsKachel::waehleGrosshaendler);

    m_notizen = new NotizenEditor(QString(), BelegNotizTags {BelegNotizZielgruppe::intern});
    connect(m_notizen, &NotizenEditor::geaendert, this, [this](const QList<BelegNotiz> &liste) {
        if (!m_position)
            return;
        AngebotPosition neu = *m_position;
        neu.notizen = liste;
        melde(neu);
    });
}

void AngebotPositionsKachel::beschreibe()
{
    const AngebotPosition &p = *m_position;
    const bool ueberschrift = p.typ == AngebotPositionsTyp::ueberschrift;
    const bool zwischensumme = p.typ == AngebotPositionsTyp::zwischensumme;
    m_nummer->setText(p.positionsNummer >= 1 ? u"Pos. "_s + QString::number(p.positionsNummer)
                                             : QString());
    m_bezeichnung->setText(p.bezeichnung);
    m_bezeichnung->setVisible(!ueberschrift && !zwischensumme);
    m_beschreibung->setText(p.beschreibung);
    m_beschreibung->setVisible(!ueberschrift && !zwischensumme && !p.beschreibung.isEmpty());
    m_zeilentext->setVisible(ueberschrift);

    PositionEditorCard::Angaben g;
    if (p.appArtikelId && !p.appArtikelId->isEmpty())
        g.appArtikelId = p.appArtikelId;
    g.bezeichnung = p.bezeichnung;
    g.kopf = m_kopf;
    const auto feld = [this](QString Texte::*text, Feld f) {
        return PositionEditorCard::Feld {m_texte.*text,
                                         [this, text](const QString &t) { m_texte.*text = t; },
                                         [this, f](const QString &t) { uebernimm(f, t); }};
    };
    g.menge = feld(&Texte::menge, Feld::menge);
    g.bestellEinheit = bestelleinheit::vonKey(p.bestellEinheit);
    g.verpackungsmenge = p.verpackungsmenge;
    g.einheit = p.einheit.isEmpty() ? std::nullopt : std::optional<QString>(p.einheit);
    g.onBestellEinheit = [this](BestellEinheit e) {
        if (m_position)
            melde(angebotzeile::mitBestellEinheit(*m_position, e));
    };
    g.ek = feld(&Texte::ek, Feld::ek);
    g.aufschlag = feld(&Texte::aufschlag, Feld::aufschlag);
    g.vk = feld(&Texte::vk, Feld::vk);
    g.porto = feld(&Texte::porto, Feld::porto);
    g.vkFest = p.vkProEinheitInCentOverride.has_value();
    g.onVkSperre = [this] {
        if (m_position)
            melde(angebotzeile::mitVkSperre(*m_position, !m_position->vkProEinheitInCentOverride));
    };
    if (ueberschrift)
        g.ohneZahlen = u"Zwischenzeile — keine Kalkulation"_s;
    else if (zwischensumme)
        g.ohneZahlen = u"Zwischensumme"_s;
    g.mitNotizen = !zwischensumme;
    zeigeMarker();
    g.zusatzAktion = m_marker;
    m_notizen->setzeNotizen(p.notizen);
    g.notizenEditor = m_notizen;
    g.notizenAnzahl = static_cast<int>(p.notizen.size());
    // the same figures as the table, the sums and the paper
    g.summeInCent = zwischensumme ? m_zwischensumme : ueberschrift ? 0 : p.gesamtSummeInCent();
    m_karte->setze(std::move(g));
}

void AngebotPositionsKachel::uebernimm(Feld feld, const QString &text)
{
    if (!m_position)
        return;
    const angebotzeile::Uebernahme u = angebotzeile::uebernimm(*m_position, feld, text);
    if (!u.abgelehnt.isEmpty()) {
        // the field keeps the text so the user sees what he typed beside the reason
        Hinweisleiste::zeigeIn(this, u.abgelehnt, Hinweisleiste::Art::fehler);
        return;
    }
    melde(u.position);
}

void AngebotPositionsKachel::melde(const AngebotPosition &neu)
{
    if (m_position && neu != *m_position)
        emit geaendert(neu);
}

void AngebotPositionsKachel::ladeArtikel()
{
    zeigeMarker();
    if (!m_artikelDienst || !m_position || !m_position->appArtikelId
        || m_position->appArtikelId->isEmpty())
        return;
    const QString id = *m_position->appArtikelId;
    (void)fortsetzung::wennFertig(
        fortsetzung::beiFehler(
            m_artikelDienst->artikel(id), this, [] { return std::optional<AppArtikel>(); }),
        this,
        [this, id](const std::optional<AppArtikel> &a) {
            // an answer for a line no longer shown changes nothing
            if (!m_position || m_position->appArtikelId != id)
                return;
            m_artikel = a;
            if (m_karte)
                beschreibe();
        });
}

void AngebotPositionsKachel::zeigeMarker()
{
    const bool zeigen = m_position && m_artikel && !m_artikel->quellen.isEmpty()
        && m_position->appArtikelId == m_artikel->id && m_position->traegtBetrag();
    m_marker->setVisible(zeigen);
    if (!zeigen)
        return;
    const QString zugang = angebotkachel::markerZugang(*m_position, *m_artikel);
    QString name = u"Unbekannt"_s;
    if (m_datanorm)
        for (const DatanormZugang &z : m_datanorm->zugaenge())
            if (z.id == zugang)
                name = z.anzeigename;
    const bool wahl = m_artikel->quellen.size() >= 2;
    m_marker->setText(wahl ? name + u"  ⇅"_s : name);
    m_marker->setToolTip(wahl ? u"Großhändler für diese Position wählen"_s : QString());
    const QColor gruen = AppDesign::tonFarbe(Ton::erfolg, AppDesign::istDunkel(this));
    m_marker->setIcon(symbol::icon(u"local_shipping"_s, gruen, 18));
    m_marker->setStyleSheet(u"QToolButton { color: %1; }"_s.arg(gruen.name()));
}

void AngebotPositionsKachel::waehleGrosshaendler()
{
    if (!m_position || !m_artikel || m_artikel->quellen.size() < 2)
        return;
    auto *dialog = new DialogRahmen({u"Großhändler für diese Position"_s, {}, 460}, this);
    dialog->setObjectName(u"grosshaendlerWahl"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->primaerKnopf()->hide();
    auto *erklaerung = design::text(u"Beim Bestellen wird nur an den gewählten Großhändler "
                                    u"übermittelt. Information ist nur intern — nicht auf dem "
                                    u"Beleg."_s,
                                    TextStil::klein,
                                    dialog);
    erklaerung->setWordWrap(true);
    dialog->koerper()->addWidget(erklaerung);
    const QList<DatanormZugang> zugaenge =
        m_datanorm ? m_datanorm->zugaenge() : QList<DatanormZugang> {};
    const QString gewaehlt = angebotkachel::gewaehlterZugang(*m_position, *m_artikel);
    const QString id = m_position->id;
    const auto waehle = [this, dialog, id](const QString &zugang) {
        dialog->accept();
        if (!m_position || m_position->id != id)
            return;
        AngebotPosition neu = *m_position;
        neu.bevorzugterZugangId = zugang;
        melde(neu);
    };
    int i = 0;
    for (const AppArtikelQuelle &q : std::as_const(m_artikel->quellen)) {
        QString name = u"Unbekannter Großhändler"_s;
        for (const DatanormZugang &z : zugaenge)
            if (z.id == q.zugangId)
                name = z.anzeigename;
        auto *eintrag = new QRadioButton(name + u"\nEK "_s + geld::formatiere(q.letzterEkInCent)
                                             + u" · DATANORM "_s + q.datanormArtikelnummer,
                                         dialog);
        eintrag->setObjectName(u"grosshaendler_"_s + QString::number(i++));
        eintrag->setChecked(q.zugangId == gewaehlt);
        dialog->koerper()->addWidget(eintrag);
        connect(eintrag, &QRadioButton::clicked, dialog, [waehle, zugang = q.zugangId] {
            waehle(zugang);
        });
    }
    auto *auto_ = design::textKnopf(u"Auto (jüngster Preis)"_s, dialog);
    auto_->setObjectName(u"grosshaendlerAuto"_s);
    dialog->koerper()->addWidget(auto_, 0, Qt::AlignLeft);
    connect(auto_, &QPushButton::clicked, dialog, [waehle] { waehle(QString()); });
    dialog->open();
}
