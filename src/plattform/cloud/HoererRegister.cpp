#include "plattform/cloud/HoererRegister.h"

#include <utility>

// Removes its listener from the register when destroyed; harmless once the register is gone.
class HoererRegister::Abmeldung final : public Beobachtung
{
public:
    Abmeldung(std::weak_ptr<HoererRegister> reg, qint64 id, bool takt)
        : m_register(std::move(reg))
        , m_id(id)
        , m_takt(takt)
    {}
    ~Abmeldung() override
    {
        if (auto reg = m_register.lock()) {
            if (m_takt)
                reg->m_takt.erase(m_id);
            else
                reg->m_hoerer.erase(m_id);
        }
    }

private:
    std::weak_ptr<HoererRegister> m_register;
    qint64 m_id;
    bool m_takt;
};

HoererRegister::Hoerer HoererRegister::fuerPfad(const QString &pfad,
                                                QObject *kontext,
                                                Dokumente::DokumentAntwort antwort,
                                                Dokumente::FehlerAntwort fehler)
{
    Hoerer h;
    h.kontext = kontext;
    h.pfad = pfad;
    h.dokumentAntwort = std::move(antwort);
    h.fehler = std::move(fehler);
    return h;
}

HoererRegister::Hoerer HoererRegister::fuerAbfrage(const Abfrage &abfrage,
                                                   QObject *kontext,
                                                   Dokumente::AbfrageAntwort antwort,
                                                   Dokumente::FehlerAntwort fehler)
{
    Hoerer h;
    h.kontext = kontext;
    h.abfrage = abfrage;
    h.abfrageAntwort = std::move(antwort);
    h.fehler = std::move(fehler);
    return h;
}

std::unique_ptr<Beobachtung> HoererRegister::melde(Hoerer hoerer)
{
    const qint64 id = m_naechsteId++;
    m_hoerer.emplace(id, std::move(hoerer));
    return std::make_unique<Abmeldung>(weak_from_this(), id, false);
}

std::unique_ptr<Beobachtung> HoererRegister::meldeTakt(TaktHoerer hoerer)
{
    const qint64 id = m_naechsteId++;
    m_takt.emplace(id, std::move(hoerer));
    return std::make_unique<Abmeldung>(weak_from_this(), id, true);
}

void HoererRegister::beantworte(qint64 id, const Antwort &antwort)
{
    auto it = m_hoerer.find(id);
    if (it == m_hoerer.end())
        return;
    Hoerer &h = it->second;
    if (!h.kontext) {
        m_hoerer.erase(it);
        return;
    }
    if (const auto *fehler = std::get_if<CloudFehler>(&antwort)) {
        const Dokumente::FehlerAntwort melde = h.fehler;
        m_hoerer.erase(it);
        if (melde)
            melde(*fehler);
        return;
    }
    const auto &dokumente = std::get<QList<Dokument>>(antwort);
    if (h.zuletzt == dokumente)
        return;
    h.zuletzt = dokumente;
    // Copies: the callback may remove its own listener.
    if (h.pfad) {
        const Dokumente::DokumentAntwort melde = h.dokumentAntwort;
        if (melde)
            melde(dokumente.value(0));
    } else {
        const Dokumente::AbfrageAntwort melde = h.abfrageAntwort;
        if (melde)
            melde(dokumente);
    }
}

void HoererRegister::takt()
{
    QList<std::function<void()>> aufrufe;
    for (const auto &[id, t] : m_takt)
        if (t.kontext && t.imTakt)
            aufrufe.append(t.imTakt);
    for (const auto &aufruf : aufrufe)
        aufruf();
}

void HoererRegister::taktFehler(const CloudFehler &fehler)
{
    QList<Dokumente::FehlerAntwort> melden;
    for (const auto &[id, t] : m_takt)
        if (t.kontext && t.fehler)
            melden.append(t.fehler);
    for (const auto &melde : melden)
        melde(fehler);
}
