#pragma once

#include <QPainter>

namespace plan {

// Saves the painter's state for one scope and restores it on every way out, so a painter that
// returns early still leaves the world transform, pen and brush as it found them.
class MalZustand
{
public:
    explicit MalZustand(QPainter &maler)
        : m_maler(maler)
    {
        m_maler.save();
    }
    ~MalZustand() { m_maler.restore(); }
    MalZustand(const MalZustand &) = delete;
    MalZustand &operator=(const MalZustand &) = delete;

private:
    QPainter &m_maler;
};

} // namespace plan
