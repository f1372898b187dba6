#pragma once

#include <QList>

#include <initializer_list>
#include <utility>

// A map that keeps its keys in the order they were first inserted, as the documents it is read
// from keep them. Re-inserting a key replaces its value in place. Lookups are linear: meant for
// the few dozen entries of a floor, not for caches.
template <typename K, typename V> class ReihenKarte
{
public:
    using Eintrag = std::pair<K, V>;

    ReihenKarte() = default;
    ReihenKarte(std::initializer_list<Eintrag> eintraege)
    {
        for (const auto &e : eintraege)
            insert(e.first, e.second);
    }

    void insert(const K &schluessel, V wert)
    {
        for (auto &e : m_eintraege)
            if (e.first == schluessel) {
                e.second = std::move(wert);
                return;
            }
        m_eintraege.append({schluessel, std::move(wert)});
    }
    // the value of the key, appended with a default value when it is new
    V &operator[](const K &schluessel)
    {
        for (auto &e : m_eintraege)
            if (e.first == schluessel)
                return e.second;
        m_eintraege.append({schluessel, V()});
        return m_eintraege.last().second;
    }
    [[nodiscard]] const V *finde(const K &schluessel) const
    {
        for (const auto &e : m_eintraege)
            if (e.first == schluessel)
                return &e.second;
        return nullptr;
    }
    [[nodiscard]] V value(const K &schluessel, const V &ersatz = V()) const
    {
        const V *v = finde(schluessel);
        return v ? *v : ersatz;
    }
    [[nodiscard]] bool contains(const K &schluessel) const { return finde(schluessel) != nullptr; }
    [[nodiscard]] qsizetype size() const { return m_eintraege.size(); }
    [[nodiscard]] bool isEmpty() const { return m_eintraege.isEmpty(); }
    [[nodiscard]] auto begin() const { return m_eintraege.cbegin(); }
    [[nodiscard]] auto end() const { return m_eintraege.cend(); }

    bool operator==(const ReihenKarte &) const = default;

private:
    QList<Eintrag> m_eintraege;
};
