#include "logik/szene/SzeneBauerDach.h"

#include "kern/EnumText.h"
#include "logik/szene/DachGenerator.h"
#include "logik/szene/SzenenPuffer.h"

#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

QString typName(DachFlaechenTyp typ)
{
    static constexpr std::array<QStringView, 4> namen {
        u"dachflaeche", u"giebel", u"attika", u"dachboden"};
    return enumText<DachFlaechenTyp::dachboden>(namen, typ);
}

} // namespace

Vec3 SzeneBauerDach::dachAussenNormale(DachFlaechenTyp typ,
                                       const QList<Vec3> &punkte,
                                       double cx,
                                       double cy)
{
    const Vec3 n = (punkte.at(1) - punkte.at(0)).kreuz(punkte.at(2) - punkte.at(0));
    switch (typ) {
    case DachFlaechenTyp::dachflaeche:
        return n.z >= 0 ? n : -n;
    case DachFlaechenTyp::dachboden:
        return n.z > 0 ? -n : n;
    case DachFlaechenTyp::giebel:
    case DachFlaechenTyp::attika:
        break;
    }
    const Vec3 h {n.x, n.y, 0};
    if (h.x * h.x + h.y * h.y < 1e-9)
        return {0, 0, 1};
    Vec3 mitte;
    for (const auto &p : punkte)
        mitte += p;
    mitte = mitte / double(punkte.size());
    return h.x * (mitte.x - cx) + h.y * (mitte.y - cy) >= 0 ? h : -h;
}

quint32 SzeneBauerDach::dachFarbeUnterseite(quint32 farbe)
{
    return szene::farbeSkaliert(farbe, 0.6);
}

void SzeneBauerDach::baueDachFlaechen(const DachData &dach,
                                      std::optional<quint32> dachFarbe,
                                      QList<Flaeche3D> &flaechen,
                                      const QList<QPointF> &umriss,
                                      const std::optional<QString> &dachId,
                                      std::optional<quint32> giebelFarbe,
                                      double basisM)
{
    const DachMesh mesh =
        dachgenerator::berechneDach(dach, umriss, basisM * szene::einheitenProMeter);
    double cx = 0;
    double cy = 0;
    for (const auto &p : umriss) {
        cx += p.x() / szene::einheitenProMeter;
        cy += p.y() / szene::einheitenProMeter;
    }
    if (!umriss.isEmpty()) {
        cx /= double(umriss.size());
        cy /= double(umriss.size());
    }
    SzenenPuffer puffer(flaechen);
    for (const auto &fl : mesh.flaechen) {
        if (fl.punkte.size() < 3)
            continue;
        QList<Vec3> punkte;
        for (const auto &p : fl.punkte)
            punkte.append(Vec3 {p.x, p.y, p.z} / szene::einheitenProMeter);
        quint32 farbe = 0xFF2D3550;
        switch (fl.typ) {
        case DachFlaechenTyp::dachflaeche:
            farbe = dachFarbe.value_or(0xFFE74C3C);
            break;
        case DachFlaechenTyp::giebel:
        case DachFlaechenTyp::attika:
            farbe = giebelFarbe.value_or(szene::standardGrau);
            break;
        case DachFlaechenTyp::dachboden:
            break;
        }
        std::optional<QString> id;
        if (dachId && fl.typ != DachFlaechenTyp::dachboden)
            id = u"dach:"_s + *dachId + u':' + typName(fl.typ);
        const Vec3 normale = dachAussenNormale(fl.typ, punkte, cx, cy);
        Flaeche3D vorn;
        vorn.punkte = punkte;
        vorn.farbe = farbe;
        vorn.typ = Flaechentyp::dach;
        vorn.id = id;
        vorn.normale = normale;
        if (fl.typ == DachFlaechenTyp::dachboden)
            flaechen.append(vorn);
        else
            puffer.zweiseitig(vorn, dachFarbeUnterseite(farbe), true);
    }
}
