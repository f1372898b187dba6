#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/WeitereKapitel.h"
#include "logik/planblatt/Skizzenblatt.h"
#include "models/projekt/ProjektModel.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <variant>

using namespace Qt::StringLiterals;

namespace planerdokuskizzetest {

class EineDoku final : public bericht::FelddokuQuelle
{
public:
    explicit EineDoku(bericht::DokuEintrag e)
        : m_eintrag(std::move(e))
    {}
    QList<bericht::DokuEintrag> eintraege(const ProjektModel &) const override
    {
        return {m_eintrag};
    }

private:
    bericht::DokuEintrag m_eintrag;
};

void sammle(const pdf::Block &b, QList<pdf::Bild> &bilder)
{
    std::visit(
        [&](const auto &a) {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, pdf::Bild>)
                bilder.append(a);
            else if constexpr (std::is_same_v<T, pdf::Spalte>)
                for (const pdf::Block &k : a.kinder)
                    sammle(k, bilder);
            else if constexpr (std::is_same_v<T, pdf::Zeile>)
                for (const pdf::Zelle &z : a.zellen)
                    for (const pdf::Block &k : z.inhalt)
                        sammle(k, bilder);
            else if constexpr (std::is_same_v<T,
                                              pdf::Box> || std::is_same_v<T, pdf::Zusammenhalten>)
                for (const pdf::Block &k : a.inhalt)
                    sammle(k, bilder);
        },
        b.art);
}

QImage alsBild(const pdf::Bild &b)
{
    return b.bild.isNull() ? QImage::fromData(b.kodiert) : b.bild;
}

} // namespace planerdokuskizzetest

using namespace planerdokuskizzetest;

// A photo's sketch is printed burnt into it, a sketch without a photo on a white sheet, a photo
// whose sketch has no object stays as it was.
TEST(PlanerDokuSkizze, SkizzeImFotoUndAufLeeremBlatt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"bestand.png"_s);
    QImage foto(400, 300, QImage::Format_RGB32);
    foto.fill(Qt::green);
    ASSERT_TRUE(foto.save(pfad));

    planblatt::FotoSkizze pfeil;
    pfeil.leinwand = QSizeF(400, 300);
    planblatt::SkizzenObjekt strich;
    strich.punkte = {QPointF(0, 150), QPointF(400, 150)};
    strich.farbe = QColor(Qt::red);
    strich.breite = 20;
    pfeil.objekte = {strich};

    bericht::DokuEintrag e;
    e.bezeichnung = u"Bestand"_s;
    e.fotoPfade = {pfad, QString(), pfad};
    e.skizzen = {pfeil, pfeil, {}};
    bericht::BerichtKontext k;
    k.quellen.felddoku = std::make_shared<EineDoku>(e);
    const std::optional<bericht::Kapitel> kap = bericht::planerDokuKapitel(k);
    ASSERT_TRUE(kap);
    QList<pdf::Bild> bilder;
    for (const pdf::Block &b : kap->inhalt)
        sammle(b, bilder);
    ASSERT_EQ(bilder.size(), 3);
    const QImage ueberFoto = alsBild(bilder[0]);
    const QImage ueberBlatt = alsBild(bilder[1]);
    const QImage schlicht = alsBild(bilder[2]);
    ASSERT_FALSE(ueberFoto.isNull());
    EXPECT_EQ(QColor(ueberFoto.pixel(200, 150)), QColor(Qt::red));
    EXPECT_EQ(QColor(ueberFoto.pixel(200, 40)), QColor(Qt::green));
    ASSERT_FALSE(ueberBlatt.isNull());
    EXPECT_EQ(QColor(ueberBlatt.pixel(ueberBlatt.width() / 2, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(ueberBlatt.pixel(ueberBlatt.width() / 2, ueberBlatt.height() / 2)),
              QColor(Qt::red));
    ASSERT_FALSE(schlicht.isNull());
    EXPECT_GE(QColor(schlicht.pixel(200, 150)).green(), 245);
    EXPECT_LT(QColor(schlicht.pixel(200, 150)).red(), 20);
}
