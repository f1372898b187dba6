#include "provider/projekte/Nacheinander.h"

#include "plattform/Fortsetzung.h"

#include <QObject>
#include <QPointer>
#include <QPromise>

#include <memory>

namespace projekte {

namespace {

struct Folge
{
    QList<Schritt> schritte;
    qsizetype naechster = 0;
    QPointer<QObject> kontext;
    QPromise<void> versprechen;
};

void folgeWeiter(const std::shared_ptr<Folge> &folge)
{
    if (!folge->kontext || folge->naechster >= folge->schritte.size()) {
        folge->versprechen.finish();
        return;
    }
    QFuture<void> schritt;
    try {
        schritt = folge->schritte[folge->naechster++]();
    } catch (...) {
        schritt = QtFuture::makeReadyFuture();
    }
    fortsetzung::wennFertig(
        schritt, folge->kontext.data(), [folge](QFuture<void>) { folgeWeiter(folge); });
}

} // namespace

QFuture<void> nacheinander(QObject *kontext, QList<Schritt> schritte)
{
    auto folge = std::make_shared<Folge>();
    folge->schritte = std::move(schritte);
    folge->kontext = kontext;
    folge->versprechen.start();
    QFuture<void> zukunft = folge->versprechen.future();
    folgeWeiter(folge);
    return zukunft;
}

} // namespace projekte
