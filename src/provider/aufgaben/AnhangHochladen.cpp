#include "provider/aufgaben/AnhangHochladen.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/sync/StorageService.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QObject>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace aufgabenanhaenge {

namespace {

struct Lauf
{
    StorageService &dateien;
    QObject *kontext;
    QString aufgabeId;
    QList<AufgabenAnhangModel> bisher;
    Hochgeladen ergebnis;
};

QString name(const AufgabenAnhangModel &x)
{
    return QFileInfo(x.pfadOderUrl).fileName();
}

// the next file from `ab` on, then the rest
QFuture<Hochgeladen> weiter(const std::shared_ptr<Lauf> &lauf, qsizetype ab)
{
    QList<AufgabenAnhangModel> &anhaenge = lauf->ergebnis.anhaenge;
    qsizetype i = ab;
    while (i < anhaenge.size() && !mussHoch(anhaenge.at(i), lauf->bisher))
        ++i;
    if (i == anhaenge.size())
        return QtFuture::makeReadyFuture(lauf->ergebnis);
    const AufgabenAnhangModel &x = anhaenge.at(i);
    if (const auto fehler = dateiFehler(x.pfadOderUrl))
        return QtFuture::makeExceptionalFuture<Hochgeladen>(
            std::make_exception_ptr(Fehler(name(x) + u": "_s + *fehler)));
    QFile f(x.pfadOderUrl);
    if (!f.open(QIODevice::ReadOnly))
        return QtFuture::makeExceptionalFuture<Hochgeladen>(
            std::make_exception_ptr(Fehler(name(x) + u": Die Datei kann nicht gelesen werden."_s)));
    const QString pfad = AufgabenStore::dateiPfad(lauf->aufgabeId, x, x.pfadOderUrl);
    return fortsetzung::wennFertig(
               lauf->dateien.hochladenBytes(f.readAll(), mimeTyp(x.typ, x.pfadOderUrl), pfad),
               lauf->kontext,
               [lauf, i, pfad](const QFuture<std::optional<QString>> &hoch) {
                   AufgabenAnhangModel &x = lauf->ergebnis.anhaenge[i];
                   if (fortsetzung::wertOder<std::optional<QString>>(hoch, std::nullopt))
                       x.storagePfad = pfad;
                   else
                       lauf->ergebnis.nichtHoch << name(x);
                   return weiter(lauf, i + 1);
               })
        .unwrap();
}

struct Nachholen
{
    StorageService &dateien;
    QObject *kontext;
    QList<AufgabeModel> aufgaben;
    std::function<QFuture<void>(const QString &, const QHash<QString, QString> &)> eintragen;
};

QFuture<void> holeNach(const std::shared_ptr<Nachholen> &lauf, qsizetype ab)
{
    if (ab >= lauf->aufgaben.size())
        return QtFuture::makeReadyFuture();
    const AufgabeModel &a = lauf->aufgaben.at(ab);
    return fortsetzung::wennFertig(
               hochladen(lauf->dateien, lauf->kontext, a.id, a.anhaenge, {}),
               lauf->kontext,
               [lauf, ab](const QFuture<Hochgeladen> &f) {
                   QHash<QString, QString> pfade;
                   try {
                       for (const AufgabenAnhangModel &x : f.result().anhaenge)
                           if (x.storagePfad)
                               pfade.insert(x.id, *x.storagePfad);
                   } catch (const std::exception &e) {
                       logbuch::eintrag(u"TodoSync"_s,
                                        u"Datei nicht nachgeholt: "_s + fehlerText(e));
                   }
                   if (pfade.isEmpty())
                       return holeNach(lauf, ab + 1);
                   return fortsetzung::wennFertig(lauf->eintragen(lauf->aufgaben.at(ab).id, pfade),
                                                  lauf->kontext,
                                                  [lauf, ab](const QFuture<void> &e) {
                                                      try {
                                                          QFuture<void>(e).waitForFinished();
                                                      } catch (const std::exception &) {
                                                          // deleted or taken back meanwhile
                                                      }
                                                      return holeNach(lauf, ab + 1);
                                                  })
                       .unwrap();
               })
        .unwrap();
}

} // namespace

QFuture<void> nachholen(
    StorageService &dateien,
    QObject *kontext,
    const QList<AufgabeModel> &aufgaben,
    const QString &uid,
    std::function<QFuture<void>(const QString &aufgabeId, const QHash<QString, QString> &pfade)>
        eintragen)
{
    auto lauf = std::make_shared<Nachholen>(Nachholen {dateien, kontext, {}, std::move(eintragen)});
    for (AufgabeModel a : aufgaben) {
        if (!aufgabe::darfAendern(a, uid))
            continue;
        a.anhaenge.removeIf([](const AufgabenAnhangModel &x) {
            return !mussHoch(x, {}) || dateiFehler(x.pfadOderUrl);
        });
        if (!a.anhaenge.isEmpty())
            lauf->aufgaben.append(std::move(a));
    }
    return holeNach(lauf, 0);
}

QString nichtHochgeladen(const QString &titel, const QStringList &namen)
{
    return u"Die Aufgabe „"_s + titel + u"“ ist gespeichert, aber "_s + namen.join(u", "_s)
        + u" ging nicht in die Cloud. Die Datei bleibt auf diesem Gerät und wird beim nächsten "
          "Abgleich erneut gesendet."_s;
}

std::optional<QString> dateiFehler(const QString &pfad)
{
    const QFileInfo info(pfad);
    if (!info.isFile() || !info.isReadable())
        return u"Die Datei kann nicht gelesen werden."_s;
    if (info.size() > dateiGrenze)
        return u"Die Datei ist größer als 25 MB."_s;
    return std::nullopt;
}

QString mimeTyp(TodoAnhangTyp typ, const QString &pfad)
{
    // what the bytes are, not what the name says: a picture handed over keeps its own format
    const QString erkannt =
        QMimeDatabase().mimeTypeForFile(pfad, QMimeDatabase::MatchContent).name();
    switch (typ) {
    case TodoAnhangTyp::bild:
        return erkannt.startsWith(u"image/"_s) ? erkannt : u"image/jpeg"_s;
    case TodoAnhangTyp::sprachmemo:
        return erkannt.startsWith(u"audio/"_s) ? erkannt : u"audio/mp4"_s;
    case TodoAnhangTyp::email:
        return u"message/rfc822"_s;
    case TodoAnhangTyp::link:
        break;
    }
    return u"application/octet-stream"_s;
}

bool mussHoch(const AufgabenAnhangModel &x, const QList<AufgabenAnhangModel> &bisher)
{
    if (x.typ != TodoAnhangTyp::bild && x.typ != TodoAnhangTyp::sprachmemo)
        return false;
    if (x.storagePfad || x.pfadOderUrl.isEmpty())
        return false;
    return std::none_of(
        bisher.begin(), bisher.end(), [&x](const AufgabenAnhangModel &b) { return b.id == x.id; });
}

QFuture<Hochgeladen> hochladen(StorageService &dateien,
                               QObject *kontext,
                               const QString &aufgabeId,
                               const QList<AufgabenAnhangModel> &anhaenge,
                               const QList<AufgabenAnhangModel> &bisher)
{
    return weiter(
        std::make_shared<Lauf>(Lauf {dateien, kontext, aufgabeId, bisher, {anhaenge, {}}}), 0);
}

} // namespace aufgabenanhaenge
