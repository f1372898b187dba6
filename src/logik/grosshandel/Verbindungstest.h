#pragma once

#include "models/belege/BestellungModel.h"
#include "plattform/HttpPruefer.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <variant>

// The connection tests of a wholesaler access's channels: what is checked before a request, the
// reachability check (HEAD, then GET when HEAD fails) and the messages the user reads. No test
// ever sends a password.
namespace verbindungstest {

struct Ergebnis
{
    bool erfolg = false;
    QString nachricht;
    // done, but something looks odd; shown in orange
    bool warnung = false;

    bool operator==(const Ergebnis &) const = default;
};

[[nodiscard]] inline Ergebnis fehlschlag(const QString &text)
{
    return {false, text, false};
}

// The address to request, or "Ungültige URL: …" for text without scheme or host.
[[nodiscard]] std::variant<QUrl, Ergebnis> adresse(const QString &text);

// What the answer to the last request means for `host`.
[[nodiscard]] Ergebnis bewerte(const QString &host, const HttpPruefer::Antwort &antwort);

using Fertig = std::function<void(const Ergebnis &ergebnis)>;

// The reachability check of `text`; `fertig` arrives on `kontext`'s thread, never once it is
// gone.
void erreichbar(HttpPruefer &http, const QString &text, QObject *kontext, Fertig fertig);

// The UGL settings, each trimmed: a refusal or warning that needs no request, or none when the
// upload address (if any) is to be checked next.
[[nodiscard]] std::optional<Ergebnis>
uglVorpruefung(const QString &email, const QString &uploadUrl, const QString &version);
// The success text of a plausible UGL configuration.
[[nodiscard]] Ergebnis uglErfolg(const QString &email, const QString &uploadUrl);

// The punch-out address a test requests: the login's customer and user name filled in as they
// are, the password left out, a local hook.
[[nodiscard]] QString
ociTestAdresse(const QString &vorlage, const QString &customer, const QString &username);

// "keiner", or the number of active channels with the preferred one's short name: "2 aktiv · UGL".
[[nodiscard]] QString kanalChip(bool ugl, bool oci, bool ids, BestellKanal bevorzugt);

} // namespace verbindungstest
