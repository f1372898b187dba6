#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

// A bounded cache of shared, immutable values keyed by stable ids (an image's cache key, a
// mesh's serial, a scene version; never an address, which the allocator reuses). Each entry
// carries the signature of what it was made from: a lookup with another signature is a miss and
// drops the stale entry. The least recently used entry goes first when the cache is full.
template <typename Schluessel, typename Wert, typename Signatur> class LruCache
{
public:
    explicit LruCache(std::size_t kapazitaet)
        : m_kapazitaet(kapazitaet > 0 ? kapazitaet : 1)
    {}

    [[nodiscard]] std::shared_ptr<const Wert> hole(const Schluessel &schluessel,
                                                   const Signatur &signatur)
    {
        const auto it = m_index.find(schluessel);
        if (it == m_index.end())
            return nullptr;
        if (!(it->second->signatur == signatur)) {
            m_liste.erase(it->second);
            m_index.erase(it);
            return nullptr;
        }
        m_liste.splice(m_liste.begin(), m_liste, it->second);
        return it->second->wert;
    }

    void lege(const Schluessel &schluessel, Signatur signatur, std::shared_ptr<const Wert> wert)
    {
        if (const auto it = m_index.find(schluessel); it != m_index.end()) {
            m_liste.erase(it->second);
            m_index.erase(it);
        }
        m_liste.push_front({schluessel, std::move(signatur), std::move(wert)});
        m_index.emplace(schluessel, m_liste.begin());
        while (m_liste.size() > m_kapazitaet) {
            m_index.erase(m_liste.back().schluessel);
            m_liste.pop_back();
        }
    }

    [[nodiscard]] std::size_t groesse() const { return m_liste.size(); }
    void leeren()
    {
        m_liste.clear();
        m_index.clear();
    }

private:
    struct Eintrag
    {
        Schluessel schluessel;
        Signatur signatur;
        std::shared_ptr<const Wert> wert;
    };
    std::size_t m_kapazitaet;
    std::list<Eintrag> m_liste;
    std::unordered_map<Schluessel, typename std::list<Eintrag>::iterator> m_index;
};
