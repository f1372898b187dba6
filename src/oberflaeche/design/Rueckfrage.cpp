#include "oberflaeche/design/Rueckfrage.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"

#include <QPushButton>
#include <QWidget>

#include <utility>

namespace design {

void frage(QWidget *eltern, const Rueckfrage &f, std::function<void()> ja)
{
    auto *box = new QMessageBox(f.symbol, f.titel, f.text, QMessageBox::NoButton, eltern);
    if (!f.name.isEmpty())
        box->setObjectName(f.name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(f.abbrechen, QMessageBox::RejectRole);
    QPushButton *tun = box->addButton(f.ja, f.jaRolle);
    if (!f.jaName.isEmpty())
        tun->setObjectName(f.jaName);
    if (f.jaTon)
        setzeTon(tun, *f.jaTon);
    QObject::connect(box, &QMessageBox::finished, eltern, [box, tun, ja = std::move(ja)] {
        if (box->clickedButton() == tun)
            ja();
    });
    box->open();
}

} // namespace design
