#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class Datenbank;

// Key-value preferences of texts, flags, integers and text lists, kept in one SQLite file.
// Every write replaces one value in its own transaction: after a crash a key holds either its
// old or its new value, never a part of it. Reads come from memory.
class Einstellungen
{
public:
    // Opens (or creates) the preferences file; throws Fehler when it cannot be opened.
    explicit Einstellungen(const QString &dateiPfad);
    ~Einstellungen();
    Einstellungen(const Einstellungen &) = delete;
    Einstellungen &operator=(const Einstellungen &) = delete;

    // A value stored under another kind reads as absent.
    [[nodiscard]] std::optional<QString> text(const QString &schluessel) const;
    [[nodiscard]] std::optional<bool> flag(const QString &schluessel) const;
    [[nodiscard]] std::optional<qint64> ganz(const QString &schluessel) const;
    [[nodiscard]] std::optional<QStringList> liste(const QString &schluessel) const;

    [[nodiscard]] bool enthaelt(const QString &schluessel) const;
    // The SQLite file; stores that keep larger data beside the preferences open their own.
    [[nodiscard]] QString dateiPfad() const;
    [[nodiscard]] QStringList schluessel(const QString &praefix = {}) const;

    // Throw Fehler when the value cannot be written; memory then keeps the old value too.
    void setzeText(const QString &schluessel, const QString &wert);
    void setzeFlag(const QString &schluessel, bool wert);
    void setzeGanz(const QString &schluessel, qint64 wert);
    void setzeListe(const QString &schluessel, const QStringList &wert);
    void entferne(const QString &schluessel);

private:
    enum class Art { text, flag, ganz, liste };
    struct Wert
    {
        Art art;
        QVariant wert;
    };
    void schreibe(const QString &schluessel, Art art, const QVariant &wert);
    [[nodiscard]] std::optional<QVariant> lies(const QString &schluessel, Art art) const;

    std::unique_ptr<Datenbank> m_db;
    QHash<QString, Wert> m_werte;
};
