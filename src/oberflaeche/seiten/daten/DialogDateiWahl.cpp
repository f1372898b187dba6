#include "oberflaeche/seiten/daten/DialogDateiWahl.h"

#include <QFileDialog>

namespace {

void zeigeDateiDialog(QFileDialog *dialog, DateiWahl::Antwort antwort)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto gemeldet = std::make_shared<bool>(false);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, dialog, [antwort, gemeldet](const QString &p) {
            *gemeldet = true;
            antwort(p);
        });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [antwort, gemeldet](int) {
        if (!*gemeldet)
            antwort(std::nullopt);
    });
    dialog->open();
}

} // namespace

void DialogDateiWahl::ordner(QWidget *eltern, const QString &titel, Antwort antwort)
{
    auto *dialog = new QFileDialog(eltern, titel);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    zeigeDateiDialog(dialog, std::move(antwort));
}

void DialogDateiWahl::oeffnen(QWidget *eltern,
                              const QString &titel,
                              const QString &filter,
                              Antwort antwort)
{
    auto *dialog = new QFileDialog(eltern, titel, {}, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    zeigeDateiDialog(dialog, std::move(antwort));
}

void DialogDateiWahl::speichern(QWidget *eltern,
                                const QString &titel,
                                const QString &vorschlag,
                                Antwort antwort)
{
    auto *dialog = new QFileDialog(eltern, titel, vorschlag);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    zeigeDateiDialog(dialog, std::move(antwort));
}
