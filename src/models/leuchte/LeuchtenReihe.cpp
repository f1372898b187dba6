#include "models/leuchte/LeuchtenReihe.h"

#include <cmath>

double laengePx(const LeuchtenReihe &reihe)
{
    return std::hypot(reihe.ende.x() - reihe.start.x(), reihe.ende.y() - reihe.start.y());
}
