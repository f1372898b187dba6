#pragma once

#include <functional>

// A page's hold on a document's lock while the page is shown: the lock outlives it, but a
// refused lock is asked for again only while some page holds it.
class OeffnungsHalt
{
public:
    explicit OeffnungsHalt(std::function<void()> loslassen)
        : m_loslassen(std::move(loslassen))
    {}
    ~OeffnungsHalt()
    {
        if (m_loslassen)
            m_loslassen();
    }
    OeffnungsHalt(const OeffnungsHalt &) = delete;
    OeffnungsHalt &operator=(const OeffnungsHalt &) = delete;

private:
    std::function<void()> m_loslassen;
};
