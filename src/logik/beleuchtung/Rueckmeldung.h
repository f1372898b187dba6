#pragma once

#include <QPromise>

#include <functional>

namespace beleuchtung {

// What a long calculation tells its worker between units of work: how far it is, and whether
// the caller still wants the result. Both are optional; an empty one never stops.
struct Rueckmeldung
{
    std::function<bool()> abgebrochen;
    std::function<void(int erledigt, int gesamt)> fortschritt;

    [[nodiscard]] bool abbrechen() const { return abgebrochen && abgebrochen(); }
    void melde(int erledigt, int gesamt) const
    {
        if (fortschritt)
            fortschritt(erledigt, gesamt);
    }
};

// The promise of a QtConcurrent worker as a Rueckmeldung; the promise must outlive it.
template <typename T> [[nodiscard]] Rueckmeldung rueckmeldungAus(QPromise<T> &versprechen)
{
    return {[&versprechen] { return versprechen.isCanceled(); },
            [&versprechen](int erledigt, int gesamt) {
                versprechen.setProgressRange(0, gesamt);
                versprechen.setProgressValue(erledigt);
            }};
}

} // namespace beleuchtung
