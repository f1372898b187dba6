#include "provider/projekte/InhaltsHash.h"

#include "kern/json/Schema.h"
#include "models/projekt/Gitter.h"
#include "provider/projekte/EtagenTexte.h"

#include <QCryptographicHash>

#include <exception>
#include <optional>
#include <utility>

namespace projekte {

namespace {

QByteArray sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

QByteArray gelesenHash(const ProjektModel &gelesen)
{
    ProjektModel inhalt = gelesen;
    inhalt.serverVersion = 0;
    return sha1(json::schreibe(json::schreibe(inhalt)));
}

TextMitHash mitHash(const ProjektModel &projekt)
{
    if (std::optional<etagentexte::Ergebnis> e = etagentexte::schreibe(projekt))
        return {std::move(e->text), std::move(e->hash)};
    json::Json baum = json::schreibe(projekt);
    TextMitHash t {json::schreibe(baum), {}};
    try {
        const projekt::Gitter::ImSpeicher vergleichNur;
        const ProjektModel gelesen = json::leseText<ProjektModel>(t.text);
        // The models' equality is not enough: points compare with a tolerance, so a wall the
        // reading derived anew can differ in its last digits and still be "equal", and the text
        // of the read form, which the next start hashes, would not be this one.
        if (!(gelesen == projekt) || json::schreibe(gelesen) != baum) {
            t.hash = gelesenHash(gelesen);
            return t;
        }
        // The text is that of the read form. The version is written only when it is not 0,
        // so the content's text is this one without its key.
        if (projekt.serverVersion != 0) {
            baum.erase("serverVersion");
            t.hash = sha1(json::schreibe(baum));
        } else {
            t.hash = sha1(t.text);
        }
    } catch (const std::exception &) {
        // A text this build cannot read back is compared as it is.
        t.hash = gelesenHash(projekt);
    }
    return t;
}

} // namespace projekte
