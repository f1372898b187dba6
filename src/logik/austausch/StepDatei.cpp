#include "logik/austausch/StepDatei.h"

#include "logik/austausch/FormatFehler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace step {

namespace {

enum class TokenArt {
    identifier,
    number,
    hashRef,
    string,
    enumLit,
    parenOpen,
    parenClose,
    comma,
    semicolon,
    equals,
    dollar,
    star,
    eof,
};

// What the user reads for a kind of token, in the file's own terms.
QString artText(TokenArt a)
{
    static const char16_t *const namen[] = {u"ein Name",
                                            u"eine Zahl",
                                            u"ein Verweis (#…)",
                                            u"eine Zeichenkette",
                                            u"ein Aufzählungswert (.….)",
                                            u"„(“",
                                            u"„)“",
                                            u"„,“",
                                            u"„;“",
                                            u"„=“",
                                            u"„$“",
                                            u"„*“",
                                            u"das Dateiende"};
    return QString::fromUtf16(namen[static_cast<int>(a)]);
}

struct Token
{
    TokenArt art = TokenArt::eof;
    qint64 pos = 0;
    // identifier, string, enumLit: the text; number: the scanned text
    QString text;
    qint64 ganz = 0;
    double zahl = 0;
    bool istGanz = false;
};

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

bool istIdentAnfang(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool istIdentWeiter(char c)
{
    return istIdentAnfang(c) || istZiffer(c) || c == '-';
}

// Case-insensitive comparison of ASCII keywords.
bool gleich(const QString &a, QLatin1StringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

class Scanner
{
public:
    explicit Scanner(const QByteArray &text)
        : m_d(text.constData())
        , m_n(text.size())
    {}

    Token next()
    {
        ueberspringe();
        Token t;
        t.pos = m_p;
        if (m_p >= m_n)
            return t;
        const char c = m_d[m_p];
        switch (c) {
        case '#': {
            qsizetype e = m_p + 1;
            while (e < m_n && istZiffer(m_d[e]))
                ++e;
            if (e == m_p + 1)
                throw FormatFehler(u"Erwartete Ziffern nach #"_s, m_p);
            const auto r = std::from_chars(m_d + m_p + 1, m_d + e, t.ganz);
            if (r.ec != std::errc())
                throw FormatFehler(u"Ungültige Instanznummer"_s, m_p);
            t.art = TokenArt::hashRef;
            m_p = e;
            return t;
        }
        case '\'':
            return zeichenkette(t);
        case '.': {
            const void *ende = std::memchr(m_d + m_p + 1, '.', size_t(m_n - m_p - 1));
            if (!ende)
                throw FormatFehler(u"Unbeendetes Enum-Literal"_s, m_p);
            const qsizetype e = static_cast<const char *>(ende) - m_d;
            t.art = TokenArt::enumLit;
            t.text = aufzaehlung(std::string_view(m_d + m_p + 1, size_t(e - m_p - 1)));
            m_p = e + 1;
            return t;
        }
        case '(':
            return einzeln(t, TokenArt::parenOpen);
        case ')':
            return einzeln(t, TokenArt::parenClose);
        case ',':
            return einzeln(t, TokenArt::comma);
        case ';':
            return einzeln(t, TokenArt::semicolon);
        case '=':
            return einzeln(t, TokenArt::equals);
        case '$':
            return einzeln(t, TokenArt::dollar);
        case '*':
            return einzeln(t, TokenArt::star);
        default:
            break;
        }
        if (istZiffer(c)
            || ((c == '+' || c == '-') && m_p + 1 < m_n
                && (istZiffer(m_d[m_p + 1]) || m_d[m_p + 1] == '.')))
            return zahl(t);
        if (istIdentAnfang(c)) {
            qsizetype e = m_p + 1;
            while (e < m_n && istIdentWeiter(m_d[e]))
                ++e;
            t.art = TokenArt::identifier;
            t.text = name(std::string_view(m_d + m_p, size_t(e - m_p)));
            m_p = e;
            return t;
        }
        // the whole character, also when it is not ASCII
        qsizetype laenge = 1;
        while (laenge < 4 && m_p + laenge < m_n && (m_d[m_p + laenge] & 0xC0) == 0x80)
            ++laenge;
        const QString zeichen = QString::fromUtf8(m_d + m_p, laenge).left(1);
        // a control character would vanish in the message, or cut it at a NUL
        if (!zeichen.isEmpty() && !zeichen[0].isPrint())
            throw FormatFehler(u"Unbekanntes Steuerzeichen (Code "_s
                                   + QString::number(zeichen[0].unicode()) + u')',
                               m_p);
        throw FormatFehler(u"Unbekanntes Zeichen \""_s + zeichen + u'"', m_p);
    }

private:
    // A file names a few hundred types and keywords hundreds of thousands of times: each is
    // made (in upper case, as every reader of it wants it) once and shared after that.
    QString name(std::string_view roh)
    {
        const auto it = m_namen.find(roh);
        if (it != m_namen.end())
            return it->second;
        QString n = QString::fromLatin1(roh.data(), qsizetype(roh.size())).toUpper();
        if (m_namen.size() < 100'000)
            m_namen.emplace(roh, n);
        return n;
    }

    // enumeration values keep their case
    QString aufzaehlung(std::string_view roh)
    {
        const auto it = m_aufzaehlungen.find(roh);
        if (it != m_aufzaehlungen.end())
            return it->second;
        QString n = QString::fromUtf8(roh.data(), qsizetype(roh.size()));
        if (m_aufzaehlungen.size() < 100'000)
            m_aufzaehlungen.emplace(roh, n);
        return n;
    }

    Token einzeln(Token &t, TokenArt art)
    {
        t.art = art;
        ++m_p;
        return t;
    }

    void ueberspringe()
    {
        while (m_p < m_n) {
            const char c = m_d[m_p];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++m_p;
            } else if (c == '/' && m_p + 1 < m_n && m_d[m_p + 1] == '*') {
                const char *ende = nullptr;
                for (qsizetype i = m_p + 2; i + 1 < m_n; ++i)
                    if (m_d[i] == '*' && m_d[i + 1] == '/') {
                        ende = m_d + i;
                        break;
                    }
                m_p = ende ? (ende - m_d) + 2 : m_n;
            } else {
                return;
            }
        }
    }

    Token zeichenkette(Token &t)
    {
        QByteArray roh;
        qsizetype i = m_p + 1;
        for (;;) {
            const void *q = std::memchr(m_d + i, '\'', size_t(m_n - i));
            if (!q)
                throw FormatFehler(u"Unbeendete Zeichenkette"_s, m_p);
            const qsizetype e = static_cast<const char *>(q) - m_d;
            roh.append(m_d + i, e - i);
            if (e + 1 < m_n && m_d[e + 1] == '\'') {
                roh.append('\'');
                i = e + 2;
                continue;
            }
            m_p = e + 1;
            break;
        }
        t.art = TokenArt::string;
        t.text = dekodiere(QString::fromUtf8(roh));
        return t;
    }

    Token zahl(Token &t)
    {
        qsizetype e = m_p + 1;
        while (e < m_n) {
            const char c = m_d[e];
            if (istZiffer(c) || c == '.' || c == 'e' || c == 'E'
                || ((c == '+' || c == '-') && (m_d[e - 1] == 'e' || m_d[e - 1] == 'E')))
                ++e;
            else
                break;
        }
        const char *a = m_d + m_p;
        const char *z = m_d + e;
        t.art = TokenArt::number;
        const char *ohneVorzeichen = (*a == '+') ? a + 1 : a;
        // from_chars takes no "+"; a lone sign is no number
        if (ohneVorzeichen < z) {
            // most numbers of a model are reals: only digits alone are tried as an integer
            const bool nurZiffern =
                std::all_of(ohneVorzeichen, z, [](char c) { return istZiffer(c) || c == '-'; });
            auto r = nurZiffern
                ? std::from_chars(ohneVorzeichen, z, t.ganz)
                : std::from_chars_result {ohneVorzeichen, std::errc::invalid_argument};
            if (r.ec == std::errc() && r.ptr == z) {
                t.istGanz = true;
                m_p = e;
                return t;
            }
            if (gueltigeGleitzahl(ohneVorzeichen, z)) {
                // "1." and "1.E-3" are valid here; from_chars reads both
                r = std::from_chars(ohneVorzeichen, z, t.zahl);
                if ((r.ec == std::errc() || r.ec == std::errc::result_out_of_range) && r.ptr == z
                    && std::isfinite(t.zahl)) {
                    m_p = e;
                    return t;
                }
            }
        }
        throw FormatFehler(u"Ungültige Zahl \""_s + QString::fromLatin1(a, e - m_p) + u'"', m_p);
    }

    static bool gueltigeGleitzahl(const char *a, const char *z)
    {
        if (a < z && *a == '-')
            ++a;
        qsizetype vor = 0, nach = 0;
        while (a < z && istZiffer(*a))
            ++a, ++vor;
        if (a < z && *a == '.') {
            ++a;
            while (a < z && istZiffer(*a))
                ++a, ++nach;
        }
        if (vor == 0 && nach == 0)
            return false;
        if (a < z && (*a == 'e' || *a == 'E')) {
            ++a;
            if (a < z && (*a == '+' || *a == '-'))
                ++a;
            qsizetype exp = 0;
            while (a < z && istZiffer(*a))
                ++a, ++exp;
            if (exp == 0)
                return false;
        }
        return a == z;
    }

    const char *m_d;
    qsizetype m_n;
    qsizetype m_p = 0;
    std::unordered_map<std::string_view, QString> m_namen;
    std::unordered_map<std::string_view, QString> m_aufzaehlungen;
};

class Parser
{
public:
    explicit Parser(const QByteArray &text)
        : m_scanner(text)
        , m_aktuell(m_scanner.next())
    {}

    Datei parse(qsizetype bytes)
    {
        Datei datei;
        // an instance takes some 60 bytes of text; the index then never grows step by step
        datei.reserviere(std::min(bytes / 64, meisteEntitaeten));
        while (m_aktuell.art == TokenArt::identifier
               && !m_aktuell.text.startsWith(u"ISO"_s, Qt::CaseInsensitive))
            weiter();
        if (m_aktuell.art == TokenArt::eof)
            throw FormatFehler(u"Keine ISO-10303-21 Header-Zeile gefunden"_s);
        bisHinterSemikolon();
        while (m_aktuell.art == TokenArt::identifier) {
            const QString wort = m_aktuell.text;
            if (gleich(wort, "HEADER"_L1)) {
                weiter();
                erwarte(TokenArt::semicolon);
                kopf();
            } else if (gleich(wort, "DATA"_L1)) {
                weiter();
                erwarte(TokenArt::semicolon);
                daten(datei);
            } else if (gleich(wort, "ENDSEC"_L1)) {
                weiter();
                erwarte(TokenArt::semicolon);
            } else if (gleich(wort, "END"_L1) || wort.startsWith(u"END-"_s, Qt::CaseInsensitive)) {
                bisHinterSemikolon();
                break;
            } else {
                while (m_aktuell.art == TokenArt::identifier
                       && !gleich(m_aktuell.text, "ENDSEC"_L1))
                    weiter();
            }
        }
        return datei;
    }

private:
    void weiter() { m_aktuell = m_scanner.next(); }

    void bisHinterSemikolon()
    {
        while (m_aktuell.art != TokenArt::semicolon && m_aktuell.art != TokenArt::eof)
            weiter();
        if (m_aktuell.art == TokenArt::semicolon)
            weiter();
    }

    void erwarte(TokenArt art)
    {
        if (m_aktuell.art != art)
            throw FormatFehler(u"Erwartet war "_s + artText(art) + u", gefunden "_s
                                   + artText(m_aktuell.art),
                               m_aktuell.pos);
        weiter();
    }

    void kopf()
    {
        while (m_aktuell.art == TokenArt::identifier) {
            if (gleich(m_aktuell.text, "ENDSEC"_L1)) {
                weiter();
                erwarte(TokenArt::semicolon);
                return;
            }
            weiter();
            (void)argListe(0);
            erwarte(TokenArt::semicolon);
        }
    }

    void daten(Datei &datei)
    {
        for (;;) {
            if (m_aktuell.art == TokenArt::hashRef) {
                const qint64 n = m_aktuell.ganz;
                weiter();
                erwarte(TokenArt::equals);
                if (m_aktuell.art != TokenArt::identifier)
                    throw FormatFehler(u"Erwarteter Entitäts-Typ-Name nach #"_s + QString::number(n)
                                           + u'=',
                                       m_aktuell.pos);
                Entitaet e;
                e.id = n;
                e.typ = m_aktuell.text;
                weiter();
                e.args = argListe(0);
                erwarte(TokenArt::semicolon);
                if (datei.alle().size() >= meisteEntitaeten)
                    throw FormatFehler(u"Zu viele Entitäten in der Datei"_s, m_aktuell.pos);
                datei.setze(std::move(e));
            } else if (m_aktuell.art == TokenArt::identifier) {
                if (gleich(m_aktuell.text, "ENDSEC"_L1)) {
                    weiter();
                    erwarte(TokenArt::semicolon);
                    return;
                }
                bisHinterSemikolon();
            } else {
                return;
            }
        }
    }

    Liste argListe(int tiefe)
    {
        if (tiefe >= tiefsteVerschachtelung)
            throw FormatFehler(u"Zu tief verschachtelte Argumentliste"_s, m_aktuell.pos);
        erwarte(TokenArt::parenOpen);
        if (m_aktuell.art == TokenArt::parenClose) {
            weiter();
            return {};
        }
        // The arguments gather in a buffer kept per depth; the list is then allocated once at
        // its size instead of growing step by step for each of the file's million lists.
        std::vector<Wert> &puffer = m_puffer[size_t(tiefe)];
        const size_t anfang = puffer.size();
        puffer.push_back(arg(tiefe));
        while (m_aktuell.art == TokenArt::comma) {
            weiter();
            puffer.push_back(arg(tiefe));
        }
        erwarte(TokenArt::parenClose);
        Liste liste(std::make_move_iterator(puffer.begin() + std::ptrdiff_t(anfang)),
                    std::make_move_iterator(puffer.end()));
        puffer.resize(anfang);
        return liste;
    }

    Wert arg(int tiefe)
    {
        Wert w;
        switch (m_aktuell.art) {
        case TokenArt::identifier: {
            QString typ = m_aktuell.text;
            weiter();
            if (m_aktuell.art == TokenArt::parenOpen) {
                auto t = std::make_shared<TypWert>();
                t->typ = std::move(typ);
                t->args = argListe(tiefe + 1);
                w.v = std::shared_ptr<const TypWert>(std::move(t));
            } else {
                w.v = std::move(typ);
            }
            return w;
        }
        case TokenArt::number:
            if (m_aktuell.istGanz)
                w.v = m_aktuell.ganz;
            else
                w.v = m_aktuell.zahl;
            break;
        case TokenArt::hashRef:
            w.v = Referenz {m_aktuell.ganz};
            break;
        case TokenArt::string:
            w.v = std::move(m_aktuell.text);
            break;
        case TokenArt::enumLit:
            if (m_aktuell.text == u"T"_s)
                w.v = true;
            else if (m_aktuell.text == u"F"_s)
                w.v = false;
            else if (m_aktuell.text != u"U"_s && m_aktuell.text != u"UNKNOWN"_s)
                w.v = Aufzaehlung {m_aktuell.text};
            break;
        case TokenArt::parenOpen:
            w.v = argListe(tiefe + 1);
            return w;
        case TokenArt::dollar:
            break;
        case TokenArt::star:
            w.v = Standard {};
            break;
        default:
            throw FormatFehler(u"Unerwartet in einer Argumentliste: "_s + artText(m_aktuell.art),
                               m_aktuell.pos);
        }
        weiter();
        return w;
    }

    Scanner m_scanner;
    Token m_aktuell;
    std::array<std::vector<Wert>, tiefsteVerschachtelung> m_puffer;
};

const Liste leereListe;

} // namespace

std::optional<Referenz> Entitaet::argRef(qsizetype i) const
{
    if (i < 0 || i >= qsizetype(args.size()))
        return std::nullopt;
    if (const auto *r = std::get_if<Referenz>(&args[i].v))
        return *r;
    return std::nullopt;
}

const Liste &Entitaet::argList(qsizetype i) const
{
    if (i < 0 || i >= qsizetype(args.size()))
        return leereListe;
    if (const auto *l = std::get_if<Liste>(&args[i].v))
        return *l;
    return leereListe;
}

QList<qint64> Entitaet::argRefList(qsizetype i) const
{
    QList<qint64> ids;
    for (const Wert &w : argList(i))
        if (const auto *r = std::get_if<Referenz>(&w.v))
            ids.append(r->id);
    return ids;
}

std::optional<double> Entitaet::argDouble(qsizetype i) const
{
    if (i < 0 || i >= qsizetype(args.size()))
        return std::nullopt;
    if (const auto *g = std::get_if<qint64>(&args[i].v))
        return double(*g);
    if (const auto *d = std::get_if<double>(&args[i].v))
        return *d;
    return std::nullopt;
}

std::optional<QString> Entitaet::argString(qsizetype i) const
{
    if (i < 0 || i >= qsizetype(args.size()))
        return std::nullopt;
    if (const auto *s = std::get_if<QString>(&args[i].v))
        return *s;
    return std::nullopt;
}

std::optional<QString> Entitaet::argEnum(qsizetype i) const
{
    if (i < 0 || i >= qsizetype(args.size()))
        return std::nullopt;
    if (const auto *e = std::get_if<Aufzaehlung>(&args[i].v))
        return e->wert;
    return std::nullopt;
}

const Entitaet *Datei::finde(qint64 id) const
{
    const auto it = m_index.constFind(id);
    return it == m_index.cend() ? nullptr : &m_liste[size_t(*it)];
}

QList<const Entitaet *> Datei::nachTyp(const QString &typ) const
{
    if (!m_typIndex) {
        m_nachTyp.clear();
        for (qsizetype i = 0; i < qsizetype(m_liste.size()); ++i)
            m_nachTyp[m_liste[size_t(i)].typ].append(i);
        m_typIndex = true;
    }
    QList<const Entitaet *> ergebnis;
    for (const qsizetype i : m_nachTyp.value(typ.toUpper()))
        ergebnis.append(&m_liste[size_t(i)]);
    return ergebnis;
}

void Datei::reserviere(qsizetype anzahl)
{
    m_liste.reserve(size_t(anzahl));
    m_index.reserve(anzahl);
}

void Datei::setze(Entitaet e)
{
    m_typIndex = false;
    const auto it = m_index.constFind(e.id);
    if (it != m_index.cend()) {
        m_liste[size_t(*it)] = std::move(e);
        return;
    }
    m_index.insert(e.id, qsizetype(m_liste.size()));
    m_liste.push_back(std::move(e));
}

Datei lies(const QByteArray &text)
{
    if (text.size() > groessteDatei)
        throw FormatFehler(u"Datei zu groß"_s);
    Parser parser(text);
    return parser.parse(text.size());
}

QString dekodiere(const QString &roh)
{
    if (!roh.contains(u'\\'))
        return roh;
    QString aus;
    aus.reserve(roh.size());
    const qsizetype n = roh.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = roh[i];
        if (c == u'\\' && i + 1 < n && roh[i + 1] == u'\\') {
            aus += c;
            i += 2;
            continue;
        }
        if (c != u'\\' || i + 3 >= n) {
            aus += c;
            ++i;
            continue;
        }
        if (roh.mid(i, 3).toUpper() == u"\\X\\"_s) {
            bool ok = false;
            const uint code = roh.mid(i + 3, 2).toUInt(&ok, 16);
            if (ok) {
                aus += QChar(char16_t(code));
                i += 5;
                continue;
            }
        } else if (const QString art = roh.mid(i, 4).toUpper();
                   art == u"\\X2\\"_s || art == u"\\X4\\"_s) {
            // runs of 16-bit units, or of whole code points beyond them
            const qsizetype stellen = art == u"\\X2\\"_s ? 4 : 8;
            const qsizetype ende = roh.indexOf(u"\\X0\\"_s, i + 4, Qt::CaseInsensitive);
            if (ende > 0) {
                for (qsizetype k = i + 4; k + stellen <= ende; k += stellen) {
                    bool ok = false;
                    const uint code = roh.mid(k, stellen).toUInt(&ok, 16);
                    if (!ok)
                        continue;
                    if (stellen == 4)
                        aus += QChar(char16_t(code));
                    else if (const char32_t punkt = char32_t(code);
                             punkt <= 0x10ffff && (punkt < 0xd800 || punkt > 0xdfff))
                        aus += QString::fromUcs4(&punkt, 1);
                }
                i = ende + 4;
                continue;
            }
        }
        aus += c;
        ++i;
    }
    return aus;
}

} // namespace step
