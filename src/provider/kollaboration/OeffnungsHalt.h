#pragma once

#include <functional>

// A page's hold on something shared that is opened for it (a document's lock, a project's
// presence): when the last hold goes, so does the shared thing.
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
