#include "oberflaeche/seiten/daten/DialogDateiWahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace {

// One for all dialogs of the process: a user who found his folder once finds it again in the
// next dialog, whichever page opens it.
QString &letzterOrdner()
{
    static QString ordner;
    return ordner;
}

void zeigeDateiDialog(QFileDialog *dialog, DateiWahl::Antwort antwort, bool ordnerWahl)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto gemeldet = std::make_shared<bool>(false);
    QObject::connect(dialog,
                     &QFileDialog::fileSelected,
                     dialog,
                     [antwort, gemeldet, ordnerWahl](const QString &p) {
                         *gemeldet = true;
                         DialogDateiWahl::merke(p, ordnerWahl);
                         antwort(p);
                     });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [antwort, gemeldet](int) {
        if (!*gemeldet)
            antwort(std::nullopt);
    });
    dialog->open();
}

} // namespace

QString DialogDateiWahl::startOrdner()
{
    const QString &letzter = letzterOrdner();
    if (!letzter.isEmpty() && QFileInfo(letzter).isDir())
        return letzter;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return dokumente.isEmpty() ? QDir::homePath() : dokumente;
}

void DialogDateiWahl::merke(const QString &gewaehlt, bool istOrdner)
{
    if (gewaehlt.isEmpty())
        return;
    letzterOrdner() =
        istOrdner ? QFileInfo(gewaehlt).absoluteFilePath() : QFileInfo(gewaehlt).absolutePath();
}

QString DialogDateiWahl::vorschlagsPfad(const QString &vorschlag)
{
    if (QFileInfo(vorschlag).isAbsolute())
        return vorschlag;
    return QDir(startOrdner()).filePath(vorschlag);
}

void DialogDateiWahl::ordner(QWidget *eltern, const QString &titel, Antwort antwort)
{
    auto *dialog = new QFileDialog(eltern, titel, startOrdner());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    zeigeDateiDialog(dialog, std::move(antwort), true);
}

void DialogDateiWahl::oeffnen(QWidget *eltern,
                              const QString &titel,
                              const QString &filter,
                              Antwort antwort)
{
    auto *dialog = new QFileDialog(eltern, titel, startOrdner(), filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    zeigeDateiDialog(dialog, std::move(antwort), false);
}

void DialogDateiWahl::oeffnenMehrere(QWidget *eltern,
                                     const QString &titel,
                                     const QString &filter,
                                     MehrereAntwort antwort)
{
    auto *dialog = new QFileDialog(eltern, titel, startOrdner(), filter);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto gemeldet = std::make_shared<bool>(false);
    QObject::connect(
        dialog, &QFileDialog::filesSelected, dialog, [antwort, gemeldet](const QStringList &pfade) {
            *gemeldet = true;
            if (!pfade.isEmpty())
                merke(pfade.first(), false);
            antwort(pfade);
        });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [antwort, gemeldet](int) {
        if (!*gemeldet)
            antwort({});
    });
    dialog->open();
}

void DialogDateiWahl::speichern(QWidget *eltern,
                                const QString &titel,
                                const QString &vorschlag,
                                Antwort antwort)
{
    auto *dialog = new QFileDialog(eltern, titel, vorschlagsPfad(vorschlag));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    zeigeDateiDialog(dialog, std::move(antwort), false);
}
