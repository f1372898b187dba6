#include "oberflaeche/seiten/reklamationen/RekPositionsZeile.h"

#include "kern/Geld.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/seiten/belege/PositionEditorCard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RekPositionsZeile::RekPositionsZeile(const Art &art,
                                     const Zeile &zeile,
                                     const AppArtikelService *artikel,
                                     QWidget *parent)
    : QWidget(parent)
    , m_art(art)
    , m_zeile(zeile)
    , m_mengeText(reklamation::mengeText(zeile.menge))
    , m_preisText(reklamation::preisFeld(zeile.preisInCent))
    , m_karte(new PositionEditorCard(artikel, this))
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_karte);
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
    PositionEditorCard::Angaben g;
    if (!zeile.appArtikelId.isEmpty())
        g.appArtikelId = zeile.appArtikelId;
    g.bezeichnung = zeile.bezeichnung;
    g.onBezeichnung = [this](const QString &t) {
        if (m_rueckrufe.bezeichnung)
            m_rueckrufe.bezeichnung(t);
    };
    g.menge = {m_mengeText, [this](const QString &t) {
                   m_mengeText = t;
                   if (const auto m = reklamation::mengeAusEingabe(t); m && m_rueckrufe.menge)
                       m_rueckrufe.menge(*m);
               }};
    g.bestellEinheit = zeile.bestellEinheit;
    g.verpackungsmenge = zeile.verpackungsmenge;
    g.einheit = zeile.einheit.isEmpty() ? std::nullopt : std::optional<QString>(zeile.einheit);
    g.onBestellEinheit = [this](BestellEinheit e) {
        if (m_rueckrufe.einheit)
            m_rueckrufe.einheit(e, bestelleinheit::kurz(e));
    };
    const PositionEditorCard::Feld preis {m_preisText, [this](const QString &t) {
                                              m_preisText = t;
                                              if (m_rueckrufe.preis)
                                                  m_rueckrufe.preis(reklamation::centAusEingabe(t));
                                          }};
    if (m_art.preisIstVk)
        g.vk = preis;
    else
        g.ek = preis;
    g.summeInCent = geld::mal(zeile.preisInCent, zeile.menge);
    if (zeile.positionsNummer >= 1) {
        auto *nummer =
            design::text(u"#"_s + QString::number(zeile.positionsNummer), TextStil::abschnitt);
        nummer->setObjectName(u"zeileNummer"_s);
        g.kopf = nummer;
    }
    g.onEntfernen = [this] {
        if (m_rueckrufe.entfernen)
            m_rueckrufe.entfernen();
    };
    m_karte->setze(std::move(g));
    m_grund->setCurrentIndex(zeile.grund);
    if (m_loesung)
        m_loesung->setCurrentIndex(zeile.loesung);
    m_erledigt->setChecked(zeile.erledigt);
    m_erledigt->setText(zeile.erledigt ? u"✔"_s : u"○"_s);
    m_erledigt->setToolTip(zeile.erledigt ? u"Position als offen markieren"_s
                                          : u"Position als erledigt markieren"_s);
    m_erledigt->setAccessibleName(m_erledigt->toolTip());
}
