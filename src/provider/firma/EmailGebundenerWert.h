#pragma once

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "models/firma/Email.h"
#include "plattform/Einstellungen.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// First wait before a failed lookup is tried again; it doubles with every further failure.
constexpr int ersteWiederholungMs = 30 * 1000;
constexpr int laengsteWiederholungMs = 5 * 60 * 1000;

// A value looked up once per signed-in e-mail address (finding nothing is an answer too). It is
// kept until the address changes. The last answer is remembered on this device, so that a
// start without connection, or a failed lookup, goes on with the last known answer instead of
// none; a failed lookup is tried again at growing intervals until one succeeds.
template <typename T> class EmailGebundenerWert
{
public:
    using Gefunden = std::function<void(const std::optional<T> &)>;
    using Gescheitert = std::function<void(const QString &)>;

    struct Optionen
    {
        // preference key of the remembered answer
        QString speicherSchluessel;
        // tag of the log lines
        QString tag;
        // Looks the value up for the trimmed, lower-cased address and answers exactly once.
        std::function<void(const QString &email, Gefunden, Gescheitert)> suche;
        // What is remembered of a value, and how it is read back (nothing when unreadable).
        std::function<json::Json(const T &)> merken;
        std::function<std::optional<T>(const json::Json &)> erinnern;
        // Called after every change of the state.
        std::function<void()> geaendert;
    };

    // Follows the signed-in account of `anmeldung`; `kontext` bounds every callback.
    EmailGebundenerWert(QObject *kontext,
                        Anmeldung &anmeldung,
                        Einstellungen &einstellungen,
                        Uhr &uhr,
                        Optionen optionen)
        : m_einstellungen(einstellungen)
        , m_uhr(uhr)
        , m_o(std::move(optionen))
    {
        QObject::connect(&anmeldung,
                         &Anmeldung::nutzerGeaendert,
                         kontext,
                         [this](const std::optional<CloudNutzer> &nutzer) { folge(nutzer); });
        folge(anmeldung.nutzer());
    }

    // The signed-in address, trimmed and lower-cased; empty when nobody is signed in.
    [[nodiscard]] const QString &email() const { return m_email; }
    // An answer exists for this address: from this session's lookup or remembered.
    [[nodiscard]] bool bekannt() const { return m_bekannt; }
    // The answer; nothing while none is known and when nothing was found.
    [[nodiscard]] const std::optional<T> &wert() const { return m_wert; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    // Why the last lookup failed; cleared by the next successful one.
    [[nodiscard]] const std::optional<QString> &fehler() const { return m_fehler; }
    // The answer is the remembered one, not yet confirmed in this session.
    [[nodiscard]] bool ausZwischenspeicher() const { return m_ausZwischenspeicher; }

    // Looks up again at once; a pending retry is dropped.
    void neuLaden()
    {
        if (m_email.isEmpty())
            return;
        const quint64 lauf = ++m_lauf;
        m_wiederholung.reset();
        m_laedt = true;
        m_o.geaendert();
        m_o.suche(
            m_email,
            [this, lauf](const std::optional<T> &wert) {
                if (lauf == m_lauf)
                    uebernimm(wert);
            },
            [this, lauf](const QString &fehler) {
                if (lauf == m_lauf)
                    scheitere(fehler);
            });
    }

private:
    void folge(const std::optional<CloudNutzer> &nutzer)
    {
        const QString email =
            nutzer && nutzer->email ? firma::normalisiereEmail(*nutzer->email) : QString();
        if (email == m_email)
            return;
        ++m_lauf;
        m_email = email;
        m_bekannt = false;
        m_wert.reset();
        m_laedt = false;
        m_fehler.reset();
        m_ausZwischenspeicher = false;
        m_wiederholung.reset();
        m_fehlversuche = 0;
        if (m_email.isEmpty()) {
            m_o.geaendert();
            return;
        }
        erinnere();
        neuLaden();
    }

    void uebernimm(const std::optional<T> &wert)
    {
        m_bekannt = true;
        m_wert = wert;
        m_laedt = false;
        m_fehler.reset();
        m_ausZwischenspeicher = false;
        m_fehlversuche = 0;
        merke();
        m_o.geaendert();
    }

    void scheitere(const QString &fehler)
    {
        m_laedt = false;
        m_fehler = fehler;
        const int warten =
            std::min(laengsteWiederholungMs, ersteWiederholungMs << std::min(m_fehlversuche, 4));
        ++m_fehlversuche;
        logbuch::eintrag(m_o.tag,
                         QStringLiteral("Laden fehlgeschlagen (%1), neuer Versuch in %2 s: %3")
                             .arg(m_bekannt ? QStringLiteral("letzter Stand gilt weiter")
                                            : QStringLiteral("kein Stand bekannt"),
                                  QString::number(warten / 1000),
                                  fehler));
        m_wiederholung = m_uhr.einmal(warten, [this] { neuLaden(); });
        m_o.geaendert();
    }

    void erinnere()
    {
        const auto text = m_einstellungen.text(m_o.speicherSchluessel);
        if (!text)
            return;
        try {
            const json::Json j = json::lies(text->toUtf8());
            if (json::textOder(j, "email") != m_email)
                return;
            if (!json::flagOder(j, "gefunden", false)) {
                m_bekannt = true;
            } else if (const auto it = j.find("wert"); it != j.end()) {
                m_wert = m_o.erinnern(*it);
                m_bekannt = m_wert.has_value();
            }
            m_ausZwischenspeicher = m_bekannt;
        } catch (const std::exception &) {
            m_wert.reset();
            m_bekannt = false;
        }
    }

    void merke()
    {
        json::Json j = json::Json::object();
        j["email"] = json::utf8(m_email);
        j["gefunden"] = m_wert.has_value();
        if (m_wert)
            j["wert"] = m_o.merken(*m_wert);
        try {
            m_einstellungen.setzeText(m_o.speicherSchluessel, QString::fromUtf8(json::schreibe(j)));
        } catch (const Fehler &f) {
            logbuch::eintrag(m_o.tag,
                             QStringLiteral("Letzter Stand nicht gespeichert: ") + f.meldung());
        }
    }

    Einstellungen &m_einstellungen;
    Uhr &m_uhr;
    Optionen m_o;
    QString m_email;
    bool m_bekannt = false;
    std::optional<T> m_wert;
    bool m_laedt = false;
    std::optional<QString> m_fehler;
    bool m_ausZwischenspeicher = false;
    quint64 m_lauf = 0;
    int m_fehlversuche = 0;
    std::unique_ptr<Wecker> m_wiederholung;
};
