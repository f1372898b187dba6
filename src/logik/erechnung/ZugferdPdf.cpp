#include "logik/erechnung/ZugferdPdf.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <limits>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace erechnung {

namespace {

constexpr qsizetype fenster = 4096;

bool leer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// The first "/Length" of the window followed by blanks and a number that is no indirect
// reference ("12 0 R"); none when there is no such one.
std::optional<qint64> direkteLaenge(QByteArrayView w)
{
    static constexpr QByteArrayView schluessel("/Length");
    for (qsizetype von = w.indexOf(schluessel); von >= 0; von = w.indexOf(schluessel, von + 1)) {
        qsizetype i = von + schluessel.size();
        const qsizetype blankAb = i;
        while (i < w.size() && leer(w[i]))
            ++i;
        if (i == blankAb || i >= w.size() || !ziffer(w[i]))
            continue;
        qint64 n = 0;
        bool zuGross = false;
        while (i < w.size() && ziffer(w[i])) {
            if (n > (qint64(1) << 40))
                zuGross = true;
            else
                n = n * 10 + (w[i] - '0');
            ++i;
        }
        // "<n> <generation> R": the object number of a reference, not a length
        qsizetype j = i;
        const qsizetype b1 = j;
        while (j < w.size() && leer(w[j]))
            ++j;
        const qsizetype z = j;
        while (j < w.size() && ziffer(w[j]))
            ++j;
        if (j > z && z > b1) {
            const qsizetype b2 = j;
            while (j < w.size() && leer(w[j]))
                ++j;
            if (j > b2 && j < w.size() && w[j] == 'R')
                continue;
        }
        return zuGross ? std::numeric_limits<qint64>::max() : n;
    }
    return std::nullopt;
}

std::optional<QByteArray> entpacke(QByteArrayView daten)
{
    z_stream s {};
    if (inflateInit(&s) != Z_OK)
        return std::nullopt;
    QByteArray aus;
    aus.resize(
        std::min<qsizetype>(std::max<qsizetype>(daten.size() * 4, 4096), hoechsteAnhangGroesse));
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(daten.data()));
    s.avail_in = uInt(daten.size());
    qsizetype geschrieben = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (geschrieben == aus.size()) {
            if (aus.size() >= hoechsteAnhangGroesse) {
                inflateEnd(&s);
                return std::nullopt;
            }
            aus.resize(std::min(aus.size() * 2, hoechsteAnhangGroesse));
        }
        s.next_out = reinterpret_cast<Bytef *>(aus.data() + geschrieben);
        s.avail_out = uInt(aus.size() - geschrieben);
        rc = inflate(&s, Z_NO_FLUSH);
        geschrieben = aus.size() - qsizetype(s.avail_out);
        // the input ran out before the stream ended
        if (rc == Z_BUF_ERROR && s.avail_in == 0)
            break;
    }
    inflateEnd(&s);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    aus.resize(geschrieben);
    return aus;
}

} // namespace

bool istXRechnungXml(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i].isSpace() || text[i] == QChar(0xFEFF)))
        ++i;
    if (i >= text.size() || text[i] != u'<')
        return false;
    if (text.contains(u"CrossIndustryInvoice"))
        return true;
    return text.contains(u"oasis:names:specification:ubl") && text.contains(u"Invoice");
}

bool koenntZugferdSein(const QByteArray &datei)
{
    if (datei.size() < 5 || !datei.startsWith("%PDF-"))
        return false;
    for (const char *name :
         {"factur-x.xml", "ZUGFeRD-invoice.xml", "zugferd-invoice.xml", "xrechnung.xml"})
        if (datei.contains(name))
            return true;
    return datei.contains("/EmbeddedFile");
}

std::optional<QByteArray> extrahiere(const QByteArray &datei)
{
    if (datei.size() < 8 || !datei.startsWith("%PDF-"))
        return std::nullopt;
    const QByteArrayView alles(datei);
    static constexpr QByteArrayView wort("stream");
    qsizetype suche = 0;
    while (true) {
        const qsizetype s = alles.indexOf(wort, suche);
        if (s < 0)
            return std::nullopt;
        qsizetype d = s + wort.size();
        if (d + 1 < alles.size() && alles[d] == '\r' && alles[d + 1] == '\n')
            d += 2;
        else if (d < alles.size() && alles[d] == '\n')
            d += 1;
        else {
            suche = s + 1;
            continue;
        }
        suche = d;
        const qsizetype ab = std::max<qsizetype>(0, s - fenster);
        const QByteArrayView w = alles.sliced(ab, s - ab);
        if (!w.contains(QByteArrayView("EmbeddedFile")))
            continue;
        // Length and filter are read from the stream's own dictionary, from its "obj" on: the
        // first "/Length" of the whole window may be an earlier object's, which would make a
        // sound attachment fail to inflate and be missed.
        const qsizetype objAb = w.lastIndexOf(QByteArrayView("obj"));
        const QByteArrayView eigen = objAb >= 0 ? w.sliced(objAb) : w;
        qint64 n = 0;
        if (const auto laenge = direkteLaenge(eigen)) {
            n = *laenge;
        } else {
            const qsizetype ende = alles.indexOf(QByteArrayView("endstream"), d);
            if (ende < 0)
                continue;
            n = ende - d;
            while (n > 0 && (alles[d + n - 1] == '\r' || alles[d + n - 1] == '\n'))
                --n;
        }
        if (n <= 0 || n > alles.size() - d)
            continue;
        const QByteArrayView roh = alles.sliced(d, qsizetype(n));
        QByteArray daten;
        if (eigen.contains(QByteArrayView("/FlateDecode"))) {
            auto entpackt = entpacke(roh);
            if (!entpackt)
                continue;
            daten = std::move(*entpackt);
        } else {
            daten = roh.toByteArray();
        }
        if (istXRechnungXml(QString::fromUtf8(daten)))
            return daten;
    }
}

} // namespace erechnung
