#include "oberflaeche/seiten/daten/IfcVorschauDialog.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "provider/austausch/IfcImport.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int ifcVorschauBreite = 480;
constexpr int ifcVorschauHoehe = 420;
} // namespace

IfcVorschauDialog::IfcVorschauDialog(const IfcImportErgebnis &ergebnis, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ifcVorschau"_s);
    const QString titel = u"IFC importieren: "_s + ergebnis.projekt.name;
    setWindowTitle(titel);
    setModal(true);
    setMinimumWidth(ifcVorschauBreite);
    auto *spalte = design::spalte(this, abstaende::dialogRand, abstaende::weit);
    spalte->addWidget(design::text(titel, TextStil::untertitel, this));

    // Long warning lists scroll; the buttons stay in view.
    auto *rolle = design::rollFlaeche(this);
    rolle->setMaximumHeight(ifcVorschauHoehe);
    auto *inhalt = new QWidget(rolle);
    auto *zeilen = design::spalte(inhalt, {}, abstaende::eng);
    const ifcimport::Zaehlung z = ifcimport::zaehle(ergebnis.statistik);
    const std::pair<QString, int> anzahlen[] = {{u"Räume: "_s, z.raeume},
                                                {u"Wände: "_s, z.waende},
                                                {u"Türen: "_s, z.tueren},
                                                {u"Fenster: "_s, z.fenster},
                                                {u"Durchbrüche: "_s, z.durchbrueche},
                                                {u"Leuchten: "_s, z.leuchten}};
    for (const auto &[name, anzahl] : anzahlen)
        zeilen->addWidget(design::text(name + QString::number(anzahl), TextStil::koerper, inhalt));
    if (!ergebnis.warnungen.isEmpty()) {
        zeilen->addSpacing(abstaende::normal);
        auto *kopf = design::text(
            u"Warnungen (%1):"_s.arg(ergebnis.warnungen.size()), TextStil::abschnitt, inhalt);
        kopf->setObjectName(u"ifcWarnungenKopf"_s);
        zeilen->addWidget(kopf);
        for (const QString &zeile : ifcimport::warnungsZeilen(ergebnis.warnungen)) {
            auto *w = design::text(zeile, TextStil::hinweis, inhalt);
            w->setTextFormat(Qt::PlainText);
            w->setObjectName(u"ifcWarnung"_s);
            w->setWordWrap(true);
            zeilen->addWidget(w);
        }
        if (const QString weitere = ifcimport::weitereWarnungen(ergebnis.warnungen);
            !weitere.isEmpty()) {
            // Rich text, since the style sheet decides the label fonts.
            auto *rest = design::text(
                u"<i>"_s + weitere.toHtmlEscaped() + u"</i>"_s, TextStil::hinweis, inhalt);
            rest->setObjectName(u"ifcWeitereWarnungen"_s);
            rest->setTextFormat(Qt::RichText);
            zeilen->addWidget(rest);
        }
    }
    zeilen->addStretch(1);
    rolle->setWidget(inhalt);
    spalte->addWidget(rolle, 1);

    auto *knoepfe = new QDialogButtonBox(this);
    auto *abbrechen = knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(u"ifcAbbrechen"_s);
    auto *importieren = knoepfe->addButton(u"Importieren"_s, QDialogButtonBox::AcceptRole);
    importieren->setObjectName(u"ifcImportieren"_s);
    design::setzeTon(importieren, Ton::primaer);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}
