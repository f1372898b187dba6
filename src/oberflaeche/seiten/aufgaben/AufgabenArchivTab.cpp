#include "oberflaeche/seiten/aufgaben/AufgabenArchivTab.h"

#include "logik/aufgaben/AufgabenArchiv.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "provider/aufgaben/AufgabenStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int archivSeite = 200;

struct ArchivAussehen
{
    QString symbol;
    Ton ton;
};

ArchivAussehen archivAussehen(AufgabenEreignisTyp t)
{
    using T = AufgabenEreignisTyp;
    switch (t) {
    case T::erstellt:
        return {u"add_circle"_s, Ton::primaer};
    case T::erledigt:
        return {u"check_circle"_s, Ton::erfolg};
    case T::wiedergeoeffnet:
        return {u"radio_button_unchecked"_s, Ton::warnung};
    case T::unterpunktErledigt:
        return {u"checklist"_s, Ton::erfolg};
    case T::unterpunktWiedergeoeffnet:
        return {u"checklist_rtl"_s, Ton::warnung};
    case T::titelGeaendert:
        return {u"edit"_s, Ton::primaer};
    case T::datumGeaendert:
        return {u"calendar_today"_s, Ton::warnung};
    case T::prioritaetGeaendert:
        return {u"flag"_s, Ton::fehler};
    case T::beschreibungGeaendert:
        return {u"notes"_s, Ton::primaer};
    case T::zugewiesenGeaendert:
        return {u"person"_s, Ton::primaer};
    case T::unterpunktHinzugefuegt:
        return {u"add_task"_s, Ton::erfolg};
    case T::unterpunktGeloescht:
        return {u"remove_done"_s, Ton::fehler};
    case T::anhangHinzugefuegt:
        return {u"attach_file"_s, Ton::warnung};
    case T::projektVerknuepft:
        return {u"link"_s, Ton::primaer};
    case T::kommentar:
        break;
    }
    return {u"chat_bubble"_s, Ton::neutral};
}

QWidget *archivZeile(const AufgabenEreignis &e, QWidget *eltern)
{
    auto *w = new QWidget(eltern);
    auto *r = new QHBoxLayout(w);
    r->setContentsMargins(0, abstaende::eng, 0, abstaende::eng);
    r->setSpacing(abstaende::normal);
    const ArchivAussehen a = archivAussehen(e.typ);
    r->addWidget(design::symbolBild(a.symbol, a.ton, 20, w));
    auto *mitte = new QVBoxLayout;
    mitte->setSpacing(0);
    auto *titel = design::text(e.aufgabeTitel, TextStil::abschnitt, w);
    titel->setObjectName(u"ereignisTitel"_s);
    mitte->addWidget(titel);
    auto *art = design::text(aufgabenarchiv::zweiteZeile(e), TextStil::klein, w);
    art->setObjectName(u"ereignisArt"_s);
    design::setzeTon(art, a.ton);
    mitte->addWidget(art);
    r->addLayout(mitte, 1);
    r->addWidget(
        design::text(e.zeitpunkt.toLocalTime().toString(u"HH:mm"_s), TextStil::hinweis, w));
    return w;
}

} // namespace

AufgabenArchivTab::AufgabenArchivTab(AufgabenStore &aufgaben, QWidget *parent)
    : QWidget(parent)
    , m_aufgaben(aufgaben)
{
    setObjectName(u"aufgabenArchiv"_s);
    auto *spalte = design::spalte(this, {}, abstaende::normal);
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(u"archivSuche"_s);
    m_suche->setPlaceholderText(u"Aufgaben suchen …"_s);
    m_suche->setClearButtonEnabled(true);
    spalte->addWidget(m_suche);
    auto *rollen = design::rollFlaeche(this);
    m_flaeche = new QWidget(rollen);
    m_tage = design::spalte(m_flaeche, {}, abstaende::eng);
    rollen->setWidget(m_flaeche);
    spalte->addWidget(rollen, 1);
    connect(m_suche, &QLineEdit::textChanged, this, [this] {
        m_grenze = archivSeite;
        zeichne();
    });
    connect(&m_aufgaben, &AufgabenStore::geaendert, this, &AufgabenArchivTab::neuLaden);
    neuLaden();
}

void AufgabenArchivTab::setzeSuchbegriff(const QString &begriff)
{
    m_suche->setText(begriff);
}

void AufgabenArchivTab::neuLaden()
{
    m_ereignisse = m_aufgaben.ereignisse(std::nullopt);
    m_grenze = std::max(m_grenze, archivSeite);
    zeichne();
}

void AufgabenArchivTab::zeichne()
{
    design::leere(m_tage);
    const QString begriff = m_suche->text().trimmed();
    const auto tage = aufgabenarchiv::nachTagen(m_ereignisse, begriff);
    if (tage.isEmpty()) {
        auto *leer = design::text(begriff.isEmpty() ? u"Noch keine Ereignisse"_s
                                                    : u"Keine Ereignisse gefunden"_s,
                                  TextStil::abschnitt,
                                  m_flaeche);
        leer->setObjectName(u"archivLeer"_s);
        leer->setAlignment(Qt::AlignCenter);
        m_tage->addWidget(
            design::symbolBild(u"history"_s, Ton::fehler, 64, m_flaeche), 0, Qt::AlignHCenter);
        m_tage->addWidget(leer);
        m_tage->addStretch(1);
        return;
    }
    int nr = 0;
    int zeilen = 0;
    for (const aufgabenarchiv::ArchivTag &t : tage) {
        if (zeilen >= m_grenze) {
            auto *mehr = design::textKnopf(u"Ältere Ereignisse zeigen"_s, m_flaeche);
            mehr->setObjectName(u"archivMehr"_s);
            connect(mehr, &QPushButton::clicked, this, [this] {
                m_grenze += archivSeite;
                zeichne();
            });
            m_tage->addWidget(mehr, 0, Qt::AlignHCenter);
            break;
        }
        m_tage->addWidget(design::trenner(m_flaeche));
        auto *kopf =
            design::text(aufgabenarchiv::tagUeberschrift(t.tag), TextStil::hinweis, m_flaeche);
        kopf->setObjectName(u"archivTag_"_s + QString::number(nr++));
        kopf->setAlignment(Qt::AlignCenter);
        m_tage->addWidget(kopf);
        m_tage->addWidget(design::trenner(m_flaeche));
        for (const AufgabenEreignis &e : t.ereignisse) {
            m_tage->addWidget(archivZeile(e, m_flaeche));
            ++zeilen;
        }
    }
    m_tage->addStretch(1);
}
