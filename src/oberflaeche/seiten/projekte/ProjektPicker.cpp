#include "oberflaeche/seiten/projekte/ProjektPicker.h"

#include "logik/projektseiten/ProjektListenLogik.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

void zeigeProjektPicker(QWidget *seite,
                        const ProjektListeNotifier &liste,
                        std::function<void(const std::optional<ProjektModel> &)> gewaehlt)
{
    // the list as it is now; projects added while the picker is open do not appear
    const QList<ProjektModel> projekte = liste.liste();
    auto *d = new QDialog(seite);
    d->setObjectName(u"projektPicker"_s);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(u"Projekt auswählen"_s);
    d->resize(560, std::max(400, seite->window()->height() * 7 / 10));
    auto *l = new QVBoxLayout(d);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::symbolBild(u"folder_open"_s, Ton::warnung, 24, d));
    kopf->addWidget(design::text(u"Projekt auswählen"_s, TextStil::untertitel, d), 1);
    auto *zu = new QToolButton(d);
    zu->setAutoRaise(true);
    zu->setToolTip(u"Schließen"_s);
    zu->setIcon(symbol::icon(u"close"_s, AppDesign::textPrimaer(d), 20));
    kopf->addWidget(zu);
    l->addLayout(kopf);
    l->addWidget(design::trenner(d));
    auto *suche = new QLineEdit(d);
    suche->setObjectName(u"pickerSuche"_s);
    suche->setPlaceholderText(u"Suchen (Name oder Kunde) …"_s);
    suche->addAction(symbol::icon(u"search"_s, AppDesign::textSekundaer(d), 18),
                     QLineEdit::LeadingPosition);
    l->addWidget(suche);
    auto *stapel = new QStackedWidget(d);
    auto *liste_ = new QListWidget(stapel);
    liste_->setObjectName(u"pickerListe"_s);
    auto *leer = design::text(u"Keine Projekte gefunden."_s, TextStil::hinweis, stapel);
    leer->setAlignment(Qt::AlignCenter);
    stapel->addWidget(liste_);
    stapel->addWidget(leer);
    l->addWidget(stapel, 1);

    auto ergebnis = std::make_shared<std::optional<ProjektModel>>();
    const auto fuellen = [=](const QString &text) {
        liste_->clear();
        for (const qsizetype i : projektseiten::pickerTreffer(projekte, text)) {
            auto *e = new QListWidgetItem(
                projekte[i].name + u"\n"_s + projektseiten::pickerUntertitel(projekte[i]), liste_);
            e->setData(Qt::UserRole, static_cast<int>(i));
        }
        stapel->setCurrentIndex(liste_->count() > 0 ? 0 : 1);
    };
    QObject::connect(suche, &QLineEdit::textChanged, d, fuellen);
    QObject::connect(zu, &QToolButton::clicked, d, &QDialog::reject);
    QObject::connect(liste_, &QListWidget::itemClicked, d, [=](QListWidgetItem *e) {
        *ergebnis = projekte[e->data(Qt::UserRole).toInt()];
        d->accept();
    });
    QObject::connect(d, &QDialog::finished, d, [ergebnis, gewaehlt] { gewaehlt(*ergebnis); });
    fuellen({});
    d->open();
}
