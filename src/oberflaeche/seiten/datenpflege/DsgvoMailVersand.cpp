#include "oberflaeche/seiten/datenpflege/DsgvoMailVersand.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "plattform/UrlOeffner.h"
#include "provider/datenpflege/DsgvoExport.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A dialog is a window without a notice area: its notices go to the window it opened from.
QWidget *mailHinweisOrt(QWidget *kontext)
{
    QWidget *fenster = kontext->window();
    if (!fenster->findChild<Hinweisleiste *>(u"hinweisleiste"_s) && fenster->parentWidget())
        return fenster->parentWidget();
    return kontext;
}

} // namespace

namespace datenpflege {

void sendeDsgvoHinweisPerMail(QWidget *kontext,
                              UrlOeffner &oeffner,
                              const QString &empfaenger,
                              const QString &text,
                              std::function<void(const QString &)> vermerken)
{
    const QString adresse = empfaenger.trimmed();
    if (adresse.isEmpty()) {
        Hinweisleiste::zeigeIn(mailHinweisOrt(kontext),
                               u"Bitte zuerst die E-Mail-Adresse des Ansprechpartners eingeben."_s,
                               Hinweisleiste::Art::fehler);
        return;
    }
    const std::optional<QUrl> mailto = mailtoAdresse(adresse, dsgvoBetreff, text);
    if (!mailto) {
        Hinweisleiste::zeigeIn(
            mailHinweisOrt(kontext),
            u"Die E-Mail-Adresse „%1\" ist keine gültige Adresse."_s.arg(adresse),
            Hinweisleiste::Art::fehler);
        return;
    }
    QPointer<QWidget> ort(kontext);
    const bool geoeffnet = oeffner.oeffne(*mailto);
    if (!ort)
        return;
    if (!geoeffnet) {
        Hinweisleiste::zeigeIn(mailHinweisOrt(kontext),
                               u"Mail-App konnte nicht geöffnet werden."_s,
                               Hinweisleiste::Art::fehler);
        return;
    }
    auto *frage =
        new QMessageBox(QMessageBox::Question,
                        u"Mail gesendet?"_s,
                        u"Wurde der DSGVO-Hinweis an %1 versendet? Wir vermerken den "
                        u"Versand dann beim Kunden (Rechenschaftspflicht)."_s.arg(adresse),
                        QMessageBox::NoButton,
                        kontext);
    frage->setObjectName(u"dsgvoMailGesendet"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    auto *nein = design::konturKnopf(u"Noch nicht"_s, frage);
    nein->setObjectName(u"dsgvoNochNicht"_s);
    frage->addButton(nein, QMessageBox::RejectRole);
    auto *ja = design::primaerKnopf(u"Ja, vermerken"_s, frage);
    ja->setObjectName(u"dsgvoVermerken"_s);
    frage->addButton(ja, QMessageBox::AcceptRole);
    QObject::connect(frage,
                     &QMessageBox::buttonClicked,
                     kontext,
                     [ja, adresse, ort, vermerken = std::move(vermerken)](QAbstractButton *b) {
                         // Only an explicit yes proves the dispatch.
                         if (b != ja)
                             return;
                         if (vermerken)
                             vermerken(adresse);
                         if (ort)
                             Hinweisleiste::zeigeIn(
                                 mailHinweisOrt(ort),
                                 u"DSGVO-Hinweis-Versand an %1 vermerkt."_s.arg(adresse),
                                 Hinweisleiste::Art::erfolg);
                     });
    frage->open();
}

} // namespace datenpflege
