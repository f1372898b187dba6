#include "models/datanorm/DatanormArtikelZeile.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace datanormpreis {

DatanormPreisEinheit einheitVonRohwert(const QString &text)
{
    const QString t = text.trimmed();
    if (t == u"1"_s)
        return DatanormPreisEinheit::zehn;
    if (t == u"2"_s)
        return DatanormPreisEinheit::hundert;
    if (t == u"3"_s)
        return DatanormPreisEinheit::tausend;
    return DatanormPreisEinheit::stueck;
}

QString code(DatanormPreisEinheit e)
{
    return QString::number(int(e));
}

int faktor(DatanormPreisEinheit e)
{
    switch (e) {
    case DatanormPreisEinheit::zehn:
        return 10;
    case DatanormPreisEinheit::hundert:
        return 100;
    case DatanormPreisEinheit::tausend:
        return 1000;
    case DatanormPreisEinheit::stueck:
        break;
    }
    return 1;
}

QString bezeichnung(DatanormPreisEinheit e)
{
    return e == DatanormPreisEinheit::stueck ? u"je Stück"_s
                                             : u"je "_s + QString::number(faktor(e)) + u" Stück"_s;
}

DatanormPreisKennzeichen kennzeichenVonRohwert(const QString &text)
{
    return text.trimmed() == u"1"_s ? DatanormPreisKennzeichen::brutto
                                    : DatanormPreisKennzeichen::netto;
}

QString code(DatanormPreisKennzeichen k)
{
    return k == DatanormPreisKennzeichen::brutto ? u"1"_s : u"2"_s;
}

} // namespace datanormpreis

qint64 DatanormArtikelZeile::effektiverPreisProStueckInCent() const
{
    const qint64 basis = aktionspreisInCent.value_or(preisInCent);
    const qint64 f = datanormpreis::faktor(preisEinheit);
    // integer halves away from zero: no binary fraction in between
    const qint64 betrag = basis < 0 ? -basis : basis;
    const qint64 gerundet = (betrag + f / 2) / f;
    return basis < 0 ? -gerundet : gerundet;
}

QString DatanormArtikelZeile::bezeichnungVoll() const
{
    QStringList teile;
    for (const QString *t : {&bezeichnung1, &bezeichnung2})
        if (!t->isEmpty())
            teile << *t;
    return teile.join(u" – "_s);
}

QString DatanormArtikelZeile::stueckpreisFormatiert() const
{
    const qint64 p = effektiverPreisProStueckInCent();
    if (p == 0)
        return u"–"_s;
    const qint64 betrag = p < 0 ? -p : p;
    return (p < 0 ? u"-"_s : QString()) + QString::number(betrag / 100) + u','
        + QString::number(betrag % 100).rightJustified(2, u'0') + u" €"_s;
}
