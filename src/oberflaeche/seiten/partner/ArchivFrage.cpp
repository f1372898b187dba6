#include "oberflaeche/seiten/partner/ArchivFrage.h"

#include "oberflaeche/design/Bausteine.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void frageArchivGrund(QWidget *eltern,
                      const ArchivFrage &frage,
                      std::function<void(const QString &grund)> archivieren)
{
    auto *dialog = new QDialog(eltern);
    dialog->setObjectName(frage.name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(frage.titel);
    auto *spalte = new QVBoxLayout(dialog);
    spalte->addWidget(design::text(frage.wer
                                       + u" wird archiviert und nicht mehr in der aktiven Liste "
                                         "angezeigt. Die Daten bleiben erhalten."_s,
                                   TextStil::koerper,
                                   dialog));
    auto *grund = new QLineEdit(dialog);
    grund->setObjectName(u"archivGrund"_s);
    grund->setPlaceholderText(frage.platzhalter);
    spalte->addWidget(grund);
    auto *knoepfe = new QDialogButtonBox(dialog);
    knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    QPushButton *ok = knoepfe->addButton(u"Archivieren"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"archivieren"_s);
    ok->setEnabled(false);
    spalte->addWidget(knoepfe);
    QObject::connect(grund, &QLineEdit::textChanged, ok, [ok](const QString &t) {
        ok->setEnabled(!t.trimmed().isEmpty());
    });
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(knoepfe,
                     &QDialogButtonBox::accepted,
                     dialog,
                     [dialog, grund, archivieren = std::move(archivieren)] {
                         const QString text = grund->text().trimmed();
                         dialog->accept();
                         if (!text.isEmpty())
                             archivieren(text);
                     });
    dialog->open();
}
