#include "logik/kunden/AdresseZerlegen.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kundenadresse {

ZerlegteAdresse zerlege(const QString &freitext)
{
    static const QRegularExpression leer(u"\\s+"_s);
    static const QRegularExpression plz(u"(?<![A-Za-z0-9_])(\\d{4,5})(?![A-Za-z0-9_])"_s);
    static const QRegularExpression kommaEnde(u"[,\\s]+$"_s);
    static const QRegularExpression kommaAnfang(u"^[,\\s]+"_s);
    // a word of its own at the end: "Stade" keeps its "de"
    static const QRegularExpression land(u"(?:,\\s*|\\s+|^)(?:deutschland|germany|de)\\s*$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = freitext;
    text.replace(u'\n', u' ');
    text = text.replace(leer, u" "_s).trimmed();
    if (text.isEmpty())
        return {};
    const QRegularExpressionMatch m = plz.match(text);
    if (!m.hasMatch())
        return {text, {}, {}};
    ZerlegteAdresse a;
    a.plz = m.captured(1);
    a.strasse = text.left(m.capturedStart(1)).trimmed().remove(kommaEnde).trimmed();
    QString ort = text.mid(m.capturedEnd(1)).trimmed();
    ort.remove(land);
    a.ort = ort.remove(kommaAnfang).trimmed();
    return a;
}

} // namespace kundenadresse
