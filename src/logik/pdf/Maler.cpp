#include "logik/pdf/Maler.h"

#include "logik/pdf/Seiten.h"

namespace pdf {

void male(const GesetztesDokument &dokument, Maler &maler)
{
    for (qsizetype n = 0; n < dokument.seiten.size(); ++n) {
        maler.beginneSeite(int(n), dokument.groessePt);
        for (const Element &element : dokument.seiten[n].elemente)
            std::visit([&maler](const auto &e) { maler.zeichne(e); }, element);
    }
}

} // namespace pdf
