#include "logik/pdf/Anhang.h"

#include "logik/pdf/QpdfModul.h"

using namespace Qt::StringLiterals;

namespace pdf {

Ergebnis<QByteArray> mitAnhang(const QByteArray &haupt, const QByteArray &anhang)
{
    return mitEinschub(haupt, anhang, -1);
}

Ergebnis<QByteArray> mitEinschub(const QByteArray &haupt, const QByteArray &anhang, int vorSeite)
{
    const qpdf::Modul *m = qpdf::modul();
    qpdf::Ausgang aus =
        m ? m->einschieben(haupt, anhang, vorSeite) : qpdf::Ausgang {{}, qpdf::fehltText()};
    if (aus.fehler)
        return Ergebnis<QByteArray>::fehlgeschlagen(u"Pläne nicht anfügbar: "_s + *aus.fehler);
    Ergebnis<QByteArray> e;
    e.wert = std::move(aus.pdf);
    return e;
}

} // namespace pdf
