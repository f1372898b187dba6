#include "plattform/TestUhr.h"

struct TestUhr::Eintrag
{
    qint64 faelligMs = 0;
    int intervallMs = 0;
    bool wiederholen = false;
    std::function<void()> aufruf;
};

struct TestUhr::Zustand
{
    QDateTime start;
    qint64 jetztMs = 0;
    quint64 naechsteNummer = 0;
    std::map<quint64, Eintrag> eintraege;
};

class TestUhr::TestWecker final : public Wecker
{
public:
    TestWecker(std::weak_ptr<Zustand> zustand, quint64 nummer)
        : m_zustand(std::move(zustand))
        , m_nummer(nummer)
    {}
    ~TestWecker() override
    {
        if (auto z = m_zustand.lock())
            z->eintraege.erase(m_nummer);
    }

private:
    std::weak_ptr<Zustand> m_zustand;
    quint64 m_nummer;
};

TestUhr::TestUhr(QDateTime start)
    : m_zustand(std::make_shared<Zustand>())
{
    m_zustand->start = std::move(start);
}

TestUhr::~TestUhr() = default;

QDateTime TestUhr::jetzt() const
{
    return m_zustand->start.addMSecs(m_zustand->jetztMs);
}

qint64 TestUhr::monotonMs() const
{
    return m_zustand->jetztMs;
}

std::unique_ptr<Wecker> TestUhr::einmal(int ms, std::function<void()> aufruf)
{
    const quint64 nummer = m_zustand->naechsteNummer++;
    m_zustand->eintraege[nummer] = Eintrag {m_zustand->jetztMs + ms, ms, false, std::move(aufruf)};
    return std::make_unique<TestWecker>(m_zustand, nummer);
}

std::unique_ptr<Wecker> TestUhr::periodisch(int ms, std::function<void()> aufruf)
{
    const quint64 nummer = m_zustand->naechsteNummer++;
    m_zustand->eintraege[nummer] = Eintrag {m_zustand->jetztMs + ms, ms, true, std::move(aufruf)};
    return std::make_unique<TestWecker>(m_zustand, nummer);
}

void TestUhr::vorspulen(qint64 ms)
{
    const qint64 ziel = m_zustand->jetztMs + ms;
    for (;;) {
        // The earliest due timer; among equal times the one made first.
        auto naechster = m_zustand->eintraege.end();
        for (auto it = m_zustand->eintraege.begin(); it != m_zustand->eintraege.end(); ++it)
            if (it->second.faelligMs <= ziel
                && (naechster == m_zustand->eintraege.end()
                    || it->second.faelligMs < naechster->second.faelligMs))
                naechster = it;
        if (naechster == m_zustand->eintraege.end())
            break;
        m_zustand->jetztMs = naechster->second.faelligMs;
        std::function<void()> aufruf = naechster->second.aufruf;
        if (naechster->second.wiederholen)
            naechster->second.faelligMs += std::max(1, naechster->second.intervallMs);
        else
            m_zustand->eintraege.erase(naechster);
        if (aufruf)
            aufruf();
    }
    m_zustand->jetztMs = ziel;
}

int TestUhr::aktiveWecker() const
{
    return static_cast<int>(m_zustand->eintraege.size());
}
