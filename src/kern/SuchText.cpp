#include "kern/SuchText.h"

using namespace Qt::StringLiterals;

namespace suchtext {
namespace {

// Splits accented letters into letter and mark and drops the marks; ß has no such form.
QString ohneZeichen(const QString &text)
{
    const QString zerlegt = text.normalized(QString::NormalizationForm_D);
    QString aus;
    aus.reserve(zerlegt.size());
    for (const QChar c : zerlegt)
        if (c.category() != QChar::Mark_NonSpacing)
            aus += c;
    return aus;
}

QString klein(const QString &text)
{
    // Lower case of capital sharp s is ß; both become "ss".
    return text.toLower().replace(u'ß', u"ss"_s);
}

} // namespace

QString umschrieben(const QString &text)
{
    QString t = klein(text);
    t.replace(u'ä', u"ae"_s).replace(u'ö', u"oe"_s).replace(u'ü', u"ue"_s);
    // Umlauts typed as letter plus combining diaeresis.
    t.replace(u"a\u0308"_s, u"ae"_s).replace(u"o\u0308"_s, u"oe"_s).replace(u"u\u0308"_s, u"ue"_s);
    return ohneZeichen(t);
}

QString ohneAkzente(const QString &text)
{
    return ohneZeichen(klein(text));
}

QString vergleichsform(const QString &text)
{
    // U+0001 is in no typed search, so no match reaches across it.
    return umschrieben(text) + QChar(0x0001) + ohneAkzente(text);
}

Begriff Begriff::aus(const QString &suche)
{
    return {suchtext::umschrieben(suche), suchtext::ohneAkzente(suche)};
}

bool Begriff::in(const QString &form) const
{
    return form.contains(umschrieben) || form.contains(ohneAkzente);
}

} // namespace suchtext
