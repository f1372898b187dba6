#include "oberflaeche/seiten/start/EinladungenDialog.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "plattform/Fortsetzung.h"
#include "provider/start/StartNachbarn.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EinladungenDialog::EinladungenDialog(StartNachbarn &nachbarn, QWidget *parent)
    : QDialog(parent)
    , m_nachbarn(nachbarn)
{
    setObjectName(u"einladungenDialog"_s);
    setWindowTitle(u"Einladungen"_s);
    auto *spalte = design::spalte(this, abstaende::dialogRand);
    m_titel = design::text({}, TextStil::untertitel, this);
    spalte->addWidget(m_titel);
    m_liste = new QVBoxLayout;
    spalte->addLayout(m_liste);
    auto *schliessen = design::konturKnopf(u"Schließen"_s, this);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addWidget(schliessen);
    connect(&nachbarn, &StartNachbarn::geaendert, this, &EinladungenDialog::zeige);
    zeige();
}

void EinladungenDialog::zeige()
{
    while (QLayoutItem *teil = m_liste->takeAt(0)) {
        delete teil->widget();
        delete teil;
    }
    QList<Einladung> offen;
    for (const Einladung &e : m_nachbarn.einladungen())
        if (!m_beantwortet.contains(e.id))
            offen << e;
    m_titel->setText(u"Einladungen (%1)"_s.arg(offen.size()));
    if (offen.isEmpty()) {
        m_liste->addWidget(
            design::text(u"Alle Einladungen beantwortet."_s, TextStil::hinweis, this));
        return;
    }
    for (const Einladung &e : offen) {
        auto *eintrag = new QWidget(this);
        auto *s = new QVBoxLayout(eintrag);
        s->addWidget(design::text(e.eingeladenVonName + u" lädt ein zum "_s
                                      + (e.typ == EinladungTyp::projekt ? u"Projekt"_s : u"Kunde"_s)
                                      + u":"_s,
                                  TextStil::klein,
                                  eintrag));
        s->addWidget(design::text(e.ressourceName, TextStil::abschnitt, eintrag));
        s->addWidget(
            design::text(u"Zugriffsebene: "_s + (e.vollzugriff ? u"Bearbeiten"_s : u"Nur lesen"_s),
                         TextStil::klein,
                         eintrag));
        auto *knoepfe = new QHBoxLayout;
        auto *ablehnen = design::konturKnopf(u"Ablehnen"_s, eintrag);
        auto *annehmen = design::primaerKnopf(u"Annehmen"_s, eintrag, {}, Ton::erfolg);
        knoepfe->addWidget(ablehnen, 1);
        knoepfe->addWidget(annehmen, 1);
        s->addLayout(knoepfe);
        const auto antworte = [this, e](bool ja) {
            fortsetzung::wennFertig(
                ja ? m_nachbarn.annehmen(e) : m_nachbarn.ablehnen(e),
                this,
                [this, e, ja](QFuture<std::optional<QString>> beendet) {
                    std::optional<QString> fehler;
                    try {
                        fehler = beendet.result();
                    } catch (const std::exception &x) {
                        fehler = QString::fromUtf8(x.what());
                    }
                    m_beantwortet.insert(e.id);
                    // a project comes with the acceptance; a customer with the next start
                    const QString angenommen = e.typ == EinladungTyp::projekt
                        ? u"Einladung angenommen — das Projekt steht in deiner Projektliste."_s
                        : u"Einladung angenommen — Daten werden beim nächsten Start geladen."_s;
                    if (ja)
                        Hinweisleiste::zeigeIn(parentWidget(),
                                               fehler.value_or(angenommen),
                                               fehler ? Hinweisleiste::Art::fehler
                                                      : Hinweisleiste::Art::erfolg);
                    zeige();
                });
        };
        connect(annehmen, &QPushButton::clicked, this, [antworte] { antworte(true); });
        connect(ablehnen, &QPushButton::clicked, this, [antworte] { antworte(false); });
        m_liste->addWidget(eintrag);
        m_liste->addWidget(design::trenner(this));
    }
}
