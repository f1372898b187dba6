#include "logik/pdf/Anhang.h"

#include "logik/pdf/KanonischSchreiben.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace pdf {

Ergebnis<QByteArray> mitAnhang(const QByteArray &haupt, const QByteArray &anhang)
{
    return mitEinschub(haupt, anhang, -1);
}

Ergebnis<QByteArray> mitEinschub(const QByteArray &haupt, const QByteArray &anhang, int vorSeite)
{
    try {
        QPDF ziel;
        ziel.setSuppressWarnings(true);
        ziel.processMemoryFile("haupt.pdf", haupt.constData(), size_t(haupt.size()));
        QPDF quelle;
        quelle.setSuppressWarnings(true);
        quelle.processMemoryFile("anhang.pdf", anhang.constData(), size_t(anhang.size()));
        QPDFPageDocumentHelper seiten(ziel);
        const std::vector<QPDFPageObjectHelper> vorhanden = seiten.getAllPages();
        const bool mittendrin = vorSeite >= 0 && size_t(vorSeite) < vorhanden.size();
        for (QPDFPageObjectHelper &seite : QPDFPageDocumentHelper(quelle).getAllPages()) {
            if (mittendrin)
                seiten.addPageAt(seite, true, vorhanden[size_t(vorSeite)]);
            else
                seiten.addPage(seite, false);
        }
        Ergebnis<QByteArray> e;
        e.wert = schreibeKanonisch(ziel, haupt.size() + anhang.size());
        return e;
    } catch (const std::exception &fehler) {
        return Ergebnis<QByteArray>::fehlgeschlagen(u"Pläne nicht anfügbar: "_s
                                                    + QString::fromUtf8(fehler.what()));
    }
}

} // namespace pdf
