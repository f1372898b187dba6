#include "oberflaeche/design/InfoKarte.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// 72 in the layout's own measure; the desktop font runs wider, so "Beleuchtung" needs 84.
constexpr int labelBreite = 84;
} // namespace

InfoKarte::InfoKarte(const QString &titel, const QString &symbolName, QRgb farbe, QWidget *parent)
    : QFrame(parent)
{
    setProperty("karte", true);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(16, 16, 16, 16);
    spalte->setSpacing(0);
    auto *kopf = new QHBoxLayout;
    kopf->setSpacing(8);
    kopf->addWidget(symbol::label(symbolName, QColor::fromRgba(farbe), 18, this));
    auto *ueberschrift = new QLabel(titel, this);
    ueberschrift->setObjectName(u"kartenTitel"_s);
    QFont f = ueberschrift->font();
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    ueberschrift->setFont(f);
    ueberschrift->setStyleSheet(
        u"color: %1; background: transparent; border: none;"_s.arg(farbe::css(farbe)));
    kopf->addWidget(ueberschrift, 1);
    spalte->addLayout(kopf);
    spalte->addSpacing(10);
    auto *trenner = new QFrame(this);
    trenner->setProperty("trenner", true);
    spalte->addWidget(trenner);
    spalte->addSpacing(10);
    m_zeilen = new QVBoxLayout;
    m_zeilen->setSpacing(5);
    spalte->addLayout(m_zeilen);
}

void InfoKarte::fuegeInfoZeileHinzu(const QString &label, const QString &wert)
{
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(0);
    auto *l = new QLabel(label, this);
    l->setFixedWidth(labelBreite);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(u"color: %1; font-size: 12px; background: transparent; border: none;"_s.arg(
        farbe::css(farbe::textSekundaerAufDunkel)));
    auto *w = new QLabel(wert, this);
    w->setObjectName(u"zeilenWert"_s);
    w->setWordWrap(true);
    w->setTextInteractionFlags(Qt::TextSelectableByMouse);
    w->setStyleSheet(u"font-size: 13px; background: transparent; border: none;"_s);
    zeile->addWidget(l, 0, Qt::AlignTop);
    zeile->addWidget(w, 1);
    m_zeilen->addLayout(zeile);
}

void InfoKarte::fuegeTextHinzu(const QString &text)
{
    auto *t = new QLabel(this);
    t->setObjectName(u"kartenText"_s);
    t->setWordWrap(true);
    t->setTextFormat(Qt::RichText);
    t->setText(u"<div style=\"line-height: 155%;\">"_s
               + text.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</div>"_s);
    t->setStyleSheet(u"color: %1; font-size: 13px; background: transparent; border: none;"_s.arg(
        farbe::css(farbe::textSekundaerAufDunkel)));
    m_zeilen->addWidget(t);
}
