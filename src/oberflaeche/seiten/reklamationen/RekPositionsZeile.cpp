#include "oberflaeche/seiten/reklamationen/RekPositionsZeile.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/belege/DatanormSuche.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <variant>

using namespace Qt::StringLiterals;

RekPositionsZeile::RekPositionsZeile(const Art &art,
                                     const Zeile &zeile,
                                     const AppArtikelService *artikel,
                                     DatanormQuelle *datanorm,
                                     QWidget *parent)
    : QWidget(parent)
    , m_art(art)
    , m_datanorm(datanorm)
    , m_zeile(zeile)
    , m_mengeText(reklamation::mengeText(zeile.menge))
    , m_preisText(reklamation::preisFeld(zeile.preisInCent))
    , m_karte(new PositionEditorCard(artikel, this))
    , m_kopf(new QWidget(this))
{
    auto *l = design::spalte(this, {});
    l->addWidget(m_karte);

    auto *kopf = design::reihe(m_kopf, {}, abstaende::eng);
    m_nummer = design::text({}, TextStil::abschnitt, m_kopf);
    m_nummer->setObjectName(u"zeileNummer"_s);
    kopf->addWidget(m_nummer);
    auto *katalog = design::textWerkzeug(
        u"Katalog"_s, u"Artikel aus dem DATANORM-Katalog übernehmen"_s, u"zeileKatalog"_s, m_kopf);
    kopf->addWidget(katalog);
    connect(katalog, &QToolButton::clicked, this, [this] { ausKatalog(); });

    m_notizen = new NotizenEditor(u"Notizen / Belegtexte"_s, m_art.notizTags, this);
    m_notizen->setObjectName(u"zeileNotizen"_s);
    m_notizen->setzeNotizen(zeile.notizen);
    connect(m_notizen, &NotizenEditor::geaendert, this, [this](const QList<BelegNotiz> &liste) {
        if (m_rueckrufe.notizen)
            m_rueckrufe.notizen(liste);
    });

    auto *leiste = new QHBoxLayout;
    leiste->addWidget(design::text(u"Grund"_s, TextStil::klein, this));
    m_grund = new QComboBox(this);
    m_grund->setObjectName(u"zeileGrund"_s);
    m_grund->addItems(m_art.gruende);
    leiste->addWidget(m_grund, 1);
    if (!m_art.loesungen.isEmpty()) {
        leiste->addWidget(design::text(u"Lösung"_s, TextStil::klein, this));
        m_loesung = new QComboBox(this);
        m_loesung->setObjectName(u"zeileLoesung"_s);
        m_loesung->addItems(m_art.loesungen);
        leiste->addWidget(m_loesung, 1);
    }
    m_erledigt = new QToolButton(this);
    m_erledigt->setObjectName(u"zeileErledigt"_s);
    m_erledigt->setCheckable(true);
    leiste->addWidget(m_erledigt);
    l->addLayout(leiste);
    connect(m_grund, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && m_rueckrufe.grund)
            m_rueckrufe.grund(i);
    });
    if (m_loesung)
        connect(m_loesung, &QComboBox::activated, this, [this](int i) {
            if (i >= 0 && m_rueckrufe.loesung)
                m_rueckrufe.loesung(i);
        });
    connect(m_erledigt, &QToolButton::clicked, this, [this] {
        if (m_rueckrufe.erledigt)
            m_rueckrufe.erledigt();
    });
}

void RekPositionsZeile::setze(const Zeile &zeile, Rueckrufe rueckrufe)
{
    m_zeile = zeile;
    m_rueckrufe = std::move(rueckrufe);
    if (m_notizen->notizen() != zeile.notizen)
        m_notizen->setzeNotizen(zeile.notizen);
    zeigeKarte();
    m_grund->setCurrentIndex(zeile.grund);
    if (m_loesung)
        m_loesung->setCurrentIndex(zeile.loesung);
    m_erledigt->setChecked(zeile.erledigt);
    m_erledigt->setText(zeile.erledigt ? u"✔"_s : u"○"_s);
    m_erledigt->setToolTip(zeile.erledigt ? u"Position als offen markieren"_s
                                          : u"Position als erledigt markieren"_s);
    m_erledigt->setAccessibleName(m_erledigt->toolTip());
}

void RekPositionsZeile::zeigeKarte()
{
    const Zeile &zeile = m_zeile;
    PositionEditorCard::Angaben g;
    if (!zeile.appArtikelId.isEmpty())
        g.appArtikelId = zeile.appArtikelId;
    g.bezeichnung = zeile.bezeichnung;
    g.onBezeichnung = [this](const QString &t) {
        m_zeile.bezeichnung = t;
        if (m_rueckrufe.bezeichnung)
            m_rueckrufe.bezeichnung(t);
    };
    g.menge = {m_mengeText, [this](const QString &t) {
                   m_mengeText = t;
                   // the card names what does not read; the line keeps its last quantity
                   const auto m = zahl::menge(t);
                   if (std::holds_alternative<double>(m) && m_rueckrufe.menge)
                       m_rueckrufe.menge(std::get<double>(m));
               }};
    g.bestellEinheit = zeile.bestellEinheit;
    g.verpackungsmenge = zeile.verpackungsmenge;
    g.einheit = zeile.einheit.isEmpty() ? std::nullopt : std::optional<QString>(zeile.einheit);
    g.onBestellEinheit = [this](BestellEinheit e) {
        if (m_rueckrufe.einheit)
            m_rueckrufe.einheit(e, bestelleinheit::kurz(e));
    };
    const PositionEditorCard::Feld preis {
        m_preisText, [this](const QString &t) {
            m_preisText = t;
            const auto c =
                t.trimmed().isEmpty() ? std::variant<qint64, QString>(qint64(0)) : geld::betrag(t);
            if (std::holds_alternative<qint64>(c) && m_rueckrufe.preis)
                m_rueckrufe.preis(std::get<qint64>(c));
        }};
    if (m_art.preisIstVk)
        g.vk = preis;
    else
        g.ek = preis;
    g.summeInCent = geld::mal(zeile.preisInCent, zeile.menge);
    m_nummer->setVisible(zeile.positionsNummer >= 1);
    m_nummer->setText(u"#"_s + QString::number(zeile.positionsNummer));
    g.kopf = m_kopf;
    g.notizenEditor = m_notizen;
    g.notizenAnzahl = static_cast<int>(zeile.notizen.size());
    g.onEntfernen = [this] {
        if (m_rueckrufe.entfernen)
            m_rueckrufe.entfernen();
    };
    g.onArtikel = [this](const AppArtikel &a) {
        m_zeile.appArtikelId = a.id;
        if (!a.bezeichnung.trimmed().isEmpty())
            m_zeile.bezeichnung = a.bezeichnung;
        if (m_rueckrufe.artikel)
            m_rueckrufe.artikel(a.id, m_zeile.bezeichnung);
    };
    m_karte->setze(std::move(g));
}

// The article's full text and price per piece; what the catalogue lacks stays as the line had
// it. A complaint counts by the selling price, which the catalogue does not touch.
void RekPositionsZeile::ausKatalog()
{
    if (!m_datanorm || !m_datanorm->verfuegbar()) {
        Hinweisleiste::zeigeIn(this, datanorm::nichtVerfuegbar, Hinweisleiste::Art::warnung);
        return;
    }
    auto *suche = new DatanormSuche(*m_datanorm, m_zeile.bezeichnung, this);
    suche->setAttribute(Qt::WA_DeleteOnClose);
    connect(suche, &QDialog::accepted, this, [this, suche] {
        const auto artikel = suche->gewaehlt();
        if (!artikel)
            return;
        const QString text = artikel->bezeichnungVoll();
        const QString bezeichnung = text.isEmpty() ? m_zeile.bezeichnung : text;
        const qint64 cent = artikel->effektiverPreisProStueckInCent();
        m_zeile.bezeichnung = bezeichnung;
        if (!m_art.preisIstVk && cent > 0) {
            m_preisText = reklamation::preisFeld(cent);
            m_zeile.preisInCent = cent;
        }
        zeigeKarte();
        if (m_rueckrufe.katalog)
            m_rueckrufe.katalog(bezeichnung,
                                cent >= 1 ? std::optional<qint64>(cent) : std::nullopt);
    });
    suche->open();
}
