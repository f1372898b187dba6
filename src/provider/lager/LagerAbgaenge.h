#pragma once

#include "provider/lager/LagerBereich.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>

class QObject;

// One line of a document that leaves stock: its booking (named by document and line, so it
// happens once), the own article it takes the stock article from, and the note a stock article
// made for it carries.
struct LagerAbgang
{
    QString positionId;
    QString appArtikelId;
    QString artikelNotiz;
    LagerBuchungsWunsch wunsch;
};

namespace lagerabgaenge {

// Books `abgaenge` one after another on `lager` (a failed line is logged under `logTag` and
// left for the next run), then hands the ids of the lines booked now to `vermerke`, which
// writes them onto the document as stored. Answers how many bookings were new; a line booked
// before counts as booked but not as new.
QFuture<int> buche(QObject *kontext,
                   LagerBereich &lager,
                   QList<LagerAbgang> abgaenge,
                   QString logTag,
                   std::function<QFuture<void>(const QList<QString> &)> vermerke);

// Adds to a document's booked line ids those of `neu` it does not hold yet, in their order.
void vermerke(QList<QString> &gebucht, const QList<QString> &neu);

} // namespace lagerabgaenge
