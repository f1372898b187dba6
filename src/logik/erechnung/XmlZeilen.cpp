#include "logik/erechnung/XmlZeilen.h"

using namespace Qt::StringLiterals;

XmlZeilen::XmlZeilen()
    : m_text(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"_s)
{}

void XmlZeilen::startTag(const QString &name, const Attribute &attribute)
{
    m_text += QString(2 * m_offen.size(), u' ');
    m_text += u'<';
    m_text += name;
    for (const auto &[n, w] : attribute)
        m_text += u' ' + n + u"=\""_s + maskiert(w) + u'"';
    m_text += u'>';
}

void XmlZeilen::oeffne(const QString &name, const Attribute &attribute)
{
    startTag(name, attribute);
    m_text += u'\n';
    m_offen.append(name);
}

void XmlZeilen::schliesse()
{
    const QString name = m_offen.takeLast();
    m_text += QString(2 * m_offen.size(), u' ') + u"</"_s + name + u">\n"_s;
}

void XmlZeilen::element(const QString &name, const QString &wert, const Attribute &attribute)
{
    code(name, maskiert(wert), attribute);
}

void XmlZeilen::code(const QString &name, const QString &wert, const Attribute &attribute)
{
    startTag(name, attribute);
    m_text += wert + u"</"_s + name + u">\n"_s;
}

QString XmlZeilen::maskiert(QStringView wert)
{
    QString aus;
    aus.reserve(wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < wert.size() && wert[i + 1].isLowSurrogate()) {
            aus += c;
            aus += wert[++i];
            continue;
        }
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            continue;
        switch (u) {
        case u'&':
            aus += u"&amp;"_s;
            break;
        case u'<':
            aus += u"&lt;"_s;
            break;
        case u'>':
            aus += u"&gt;"_s;
            break;
        case u'"':
            aus += u"&quot;"_s;
            break;
        case u'\'':
            aus += u"&apos;"_s;
            break;
        default:
            aus += c;
        }
    }
    return aus;
}
