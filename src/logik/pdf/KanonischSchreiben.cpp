#include "logik/pdf/KanonischSchreiben.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace pdf {

namespace {

class ArrayLeitung final : public Pipeline
{
public:
    explicit ArrayLeitung(QByteArray &ziel)
        : Pipeline("QByteArray", nullptr)
        , m_ziel(ziel)
    {}
    void write(unsigned char const *daten, size_t laenge) override
    {
        m_ziel.append(reinterpret_cast<const char *>(daten), qsizetype(laenge));
    }
    void finish() override {}

private:
    QByteArray &m_ziel;
};

} // namespace

QByteArray schreibeKanonisch(QPDF &pdf, qsizetype groesseEtwa)
{
    QByteArray ausgabe;
    // a little more than the input: renumbered objects and the new trailer
    ausgabe.reserve(groesseEtwa + groesseEtwa / 16 + 4096);
    ArrayLeitung leitung(ausgabe);
    QPDFWriter schreiber(pdf);
    schreiber.setOutputPipeline(&leitung);
    schreiber.setDeterministicID(true);
    // Without object streams: their members would follow the original numbering.
    schreiber.setObjectStreamMode(qpdf_o_disable);
    schreiber.setCompressStreams(true);
    schreiber.write();
    ausgabe.squeeze();
    return ausgabe;
}

} // namespace pdf
