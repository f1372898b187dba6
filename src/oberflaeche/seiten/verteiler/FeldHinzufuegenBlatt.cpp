#include "oberflaeche/seiten/verteiler/FeldHinzufuegenBlatt.h"

#include "logik/verteiler/ElementTypen.h"
#include "oberflaeche/design/Abstaende.h"
#include "provider/verteiler/SchaltschrankNotifier.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace verteiler;

FeldHinzufuegenBlatt::FeldHinzufuegenBlatt(std::function<void(const Aktion &)> ausfuehren,
                                           QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"feldHinzufuegenBlatt"_s);
    setFixedWidth(240);
    setStyleSheet(u"#feldHinzufuegenBlatt { background: #242B3E; "
                  u"border-top-left-radius: 16px; border-top-right-radius: 16px; }"_s);
    auto *spalte = new QVBoxLayout(this);
    auto *titel = new QLabel(u"Feld hinzufügen"_s, this);
    titel->setStyleSheet(u"color: #ECF0F1; font-weight: 600;"_s);
    spalte->addWidget(titel);
    auto *raster = new QGridLayout;
    raster->setSpacing(abstaende::normal);
    struct Art
    {
        const char16_t *name;
        QString titel;
        QString unter;
        QRgb farbe;
        std::function<void(SchaltschrankNotifier &)> tun;
    };
    const QList<Art> arten {
        {u"feldVerteiler",
         u"Verteilerfeld"_s,
         u"+5 Reihen + APZ"_s,
         0xFF00838F,
         [](SchaltschrankNotifier &n) { n.feldMarkerHinzufuegen(Typ::verteilerFeld); }},
        {u"feldVerteilerOhneApz",
         u"Verteilerfeld o. APZ"_s,
         u"+8 Reihen, kein APZ"_s,
         0xFF00ACC1,
         [](SchaltschrankNotifier &n) { n.feldMarkerHinzufuegen(Typ::verteilerFeldOhneApz); }},
        {u"feldZaehler",
         u"Zählerfeld"_s,
         u"+2 Zählerplätze"_s,
         0xFFF39C12,
         [](SchaltschrankNotifier &n) { n.zaehlerFeldHinzufuegen(); }},
        {u"feldMedien",
         u"Medienverteiler"_s,
         u"Lochplatte, ganz rechts"_s,
         0xFFE74C3C,
         [](SchaltschrankNotifier &n) { n.feldMarkerHinzufuegen(Typ::medienverteiler); }},
    };
    for (qsizetype i = 0; i < arten.size(); ++i) {
        const Art &a = arten[i];
        auto *k = new QPushButton(a.titel + u'\n' + a.unter, this);
        k->setObjectName(QString::fromUtf16(a.name));
        const QColor c = QColor::fromRgba(a.farbe);
        const auto rgba = [&c](double alpha) {
            return u"rgba(%1, %2, %3, %4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha);
        };
        k->setStyleSheet(u"QPushButton { color: %1; background: %2; border: 1px solid %3; "
                         u"border-radius: 8px; padding: 6px; text-align: left; }"_s.arg(
                             c.name(), rgba(0.1), rgba(0.5)));
        k->setMinimumHeight(44);
        // one under the other: the side column is too narrow for two titles side by side
        raster->addWidget(k, static_cast<int>(i), 0);
        // the sheet closes first, then the field is added as one step to undo
        connect(k, &QPushButton::clicked, this, [this, ausfuehren, tun = a.tun] {
            hide();
            ausfuehren(tun);
        });
    }
    spalte->addLayout(raster);
    hide();
}
