#include "logik/raster/GlbLeser.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace glblesertest {

using namespace raster;

namespace {

void anhaengen(QByteArray &a, quint32 w)
{
    a.append(reinterpret_cast<const char *>(&w), 4);
}

// A binary glTF container of a JSON text and a binary chunk, padded as the format wants.
QByteArray glbAus(QByteArray json, QByteArray bin)
{
    while (json.size() % 4)
        json.append(' ');
    while (bin.size() % 4)
        bin.append('\0');
    QByteArray a;
    anhaengen(a, 0x46546C67);
    anhaengen(a, 2);
    anhaengen(a, quint32(12 + 8 + json.size() + 8 + bin.size()));
    anhaengen(a, quint32(json.size()));
    anhaengen(a, 0x4E4F534A);
    a.append(json);
    anhaengen(a, quint32(bin.size()));
    anhaengen(a, 0x004E4942);
    a.append(bin);
    return a;
}

template <typename T> void schreibe(QByteArray &bin, std::initializer_list<T> werte)
{
    for (T w : werte)
        bin.append(reinterpret_cast<const char *>(&w), sizeof(T));
}

// A unit quad: 4 positions (48 bytes), 7 uint16 indices (14 bytes, the 7th is surplus), then
// uv pairs interleaved with a padding float (stride 12).
QByteArray quadBin()
{
    QByteArray bin;
    schreibe<float>(bin, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    schreibe<quint16>(bin, {0, 1, 2, 0, 2, 3, 1, 0});
    schreibe<float>(bin, {0, 0, 9, 1, 0, 9, 1, 1, 9, 0, 1, 9});
    return bin;
}

QByteArray quadJson(const char *knoten, const char *positionsOffset = "0")
{
    return QStringLiteral(R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":%1,
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":2},"indices":1,"material":0}]}],
"materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0.5,0,1]}}],
"buffers":[{"byteLength":112}],
"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":48},{"buffer":0,"byteOffset":48,"byteLength":16},
{"buffer":0,"byteOffset":64,"byteLength":48,"byteStride":12}],
"accessors":[{"bufferView":0,"byteOffset":%2,"componentType":5126,"count":4,"type":"VEC3"},
{"bufferView":1,"componentType":5123,"count":7,"type":"SCALAR"},
{"bufferView":2,"componentType":5126,"count":4,"type":"VEC2"}]})")
        .arg(QString::fromLatin1(knoten), QString::fromLatin1(positionsOffset))
        .toUtf8();
}

} // namespace

TEST(GlbLeser, QuadMitFarbeUvUndBerechnetenNormalen)
{
    const std::optional<Mesh3D> m =
        leseGlb(glbAus(quadJson(R"([{"mesh":0,"translation":[0,0,2]}])"), quadBin()));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->dreiecke.size(), 2) << "7 indices give 2 triangles";
    EXPECT_EQ(m->farbe, 0xFFFF8000u);
    EXPECT_EQ(m->gruppenFarben, QList<quint32> {0xFFFF8000u});
    ASSERT_EQ(m->vertices.size(), 4);
    EXPECT_EQ(m->vertices[2].position, (geo3d::Vec3 {1, 1, 2}));
    EXPECT_EQ(m->vertices[2].uv, (geo3d::Vec2 {1, 1})) << "stride 12 skips the padding";
    EXPECT_EQ(m->vertices[3].uv, (geo3d::Vec2 {0, 1}));
    EXPECT_NEAR(m->vertices[0].normale.z, 1, 1e-12);
    EXPECT_TRUE(m->textur.isNull());
}

TEST(GlbLeser, FeindlicheEingabenGebenNichtsOderEndlicheWerte)
{
    // a node cycle ends, each node used once; a zero quaternion turns nothing
    const std::optional<Mesh3D> zyklus = leseGlb(glbAus(
        quadJson(R"([{"mesh":0,"children":[1],"rotation":[0,0,0,0]},{"mesh":0,"children":[0]}])"),
        quadBin()));
    ASSERT_TRUE(zyklus);
    EXPECT_EQ(zyklus->dreiecke.size(), 4);
    for (const Vertex3D &v : zyklus->vertices)
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.normale.x));

    // offsets past the buffer, or that wrap round in 32 bits, read nothing
    for (const char *offset : {"4294967290", "100"}) {
        SCOPED_TRACE(offset);
        EXPECT_FALSE(leseGlb(glbAus(quadJson(R"([{"mesh":0}])", offset), quadBin())));
    }
    // a negative offset is no offset for the parser: never a read before the buffer
    const std::optional<Mesh3D> negativ =
        leseGlb(glbAus(quadJson(R"([{"mesh":0}])", "-8"), quadBin()));
    if (negativ) {
        EXPECT_EQ(negativ->vertices[0].position, (geo3d::Vec3 {0, 0, 0}));
    }
    // A vertex that is no number leaves its primitive out: here the only one, so nothing is
    // read; a transform that makes the finite vertices infinite too.
    QByteArray nanBin = quadBin();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(nanBin.data() + 4, &nan, sizeof nan);
    EXPECT_FALSE(leseGlb(glbAus(quadJson(R"([{"mesh":0}])"), nanBin)));
    const std::optional<Mesh3D> riesig = leseGlb(
        glbAus(quadJson(R"([{"mesh":0,"scale":[1e308,1e308,1e308],"translation":[1e308,0,0]}])"),
               quadBin()));
    // the scaled node gives nothing; the mesh is then read as it is stored
    ASSERT_TRUE(riesig);
    ASSERT_EQ(riesig->vertices.size(), 4);
    EXPECT_EQ(riesig->vertices[2].position, (geo3d::Vec3 {1, 1, 0}));
    // truncated or empty containers
    const QByteArray gut = glbAus(quadJson(R"([{"mesh":0}])"), quadBin());
    for (qsizetype laenge : {0, 11, 20, 100, int(gut.size()) - 1})
        EXPECT_FALSE(leseGlb(gut.left(laenge))) << laenge;
}

// Random byte mutations of a valid container, the JSON included: the reader must answer every
// one without reading outside its input (run under the asan preset; QV_GLB_MUTATIONEN raises
// the count for a longer search).
TEST(GlbLeser, ZufaelligeMutationen)
{
    const QByteArray gut = glbAus(
        quadJson(
            R"([{"mesh":0,"children":[1],"matrix":[1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]},{"mesh":0}])"),
        quadBin());
    const int runden = qEnvironmentVariableIsSet("QV_GLB_MUTATIONEN")
        ? qEnvironmentVariableIntValue("QV_GLB_MUTATIONEN")
        : 3000;
    std::mt19937 zufall(42);
    int gelesen = 0;
    for (int r = 0; r < runden; ++r) {
        QByteArray b = gut;
        const int n = 1 + int(zufall() % 6);
        for (int k = 0; k < n; ++k) {
            const qsizetype stelle = qsizetype(zufall() % quint32(b.size()));
            switch (zufall() % 4) {
            case 0:
                b[stelle] = char(zufall());
                break;
            case 1:
                // digits in the JSON move offsets, counts and indices
                b[stelle] = char('0' + zufall() % 10);
                break;
            case 2:
                b.remove(stelle, 1 + qsizetype(zufall() % 8));
                break;
            default:
                b.insert(stelle, char('0' + zufall() % 10));
            }
        }
        if (const std::optional<Mesh3D> m = leseGlb(b)) {
            ++gelesen;
            for (const Dreieck3D &d : m->dreiecke)
                ASSERT_TRUE(d.a >= 0 && d.b >= 0 && d.c >= 0 && d.a < m->vertices.size()
                            && d.b < m->vertices.size() && d.c < m->vertices.size());
        }
    }
    EXPECT_GT(gelesen, 0);
}

} // namespace glblesertest
