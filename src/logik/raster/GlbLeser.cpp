/*
 * Turns the bytes of a binary glTF model into one Mesh3D with a flat vertex and triangle list.
 * leseGlb lets tinygltf parse the container, picks the root nodes and hands them to a Sammler. Its
 * durchlaufen multiplies node matrices on the way down and calls mergen, which reads accessors
 * through roh, transforms the vertices and appends them to the one mesh that all calls share.
 * Colours are taken per primitive along the way, while the texture is decoded once at the end,
 * from the first material a merged primitive named.
 */
#include "logik/raster/GlbLeser.h"

#include "kern/geo3d/Mat4.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <tiny_gltf.h>
#include <vector>

namespace raster {

using geo3d::Mat4;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// Opaque grey in the byte order gruppenFarbe packs: alpha, red, green, blue.
constexpr quint32 glbStandardFarbe = 0xFFBDBDBD;
// The glTF mode number for separate triangles; strips, fans, lines and points have other numbers
// and are skipped by mergen.
constexpr int glbDreiecke = 4;

// Images are decoded by Qt when the texture is needed, not by the parser.
bool bilderNichtDekodieren(tinygltf::Image *,
                           const int,
                           std::string *,
                           std::string *,
                           int,
                           int,
                           const unsigned char *,
                           int,
                           void *)
{
    // Reporting success keeps the parser going; false would make it reject the whole model.
    return true;
}

// Bytes per component. Zero marks a type that komponente has no reading for, and roh gives up on
// it.
int komponentenGroesse(int typ)
{
    switch (typ) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        return 0;
    }
}

// Reads one component and widens it to double, which holds all these types exactly. The wider
// types go through memcpy because a byte offset from the file need not be aligned for them.
double komponente(const unsigned char *p, int typ)
{
    switch (typ) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return double(*reinterpret_cast<const std::int8_t *>(p));
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return double(*p);
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    // Float is the one type left here, since roh has already turned away those of size zero.
    default: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}

// The accessor's values, `komponenten` per element, or none when any read would leave its
// buffer view or buffer (all sums in 64 bits, so no offset wraps round).
std::optional<std::vector<double>> roh(const tinygltf::Model &m, int index, int komponenten)
{
    if (index < 0 || index >= int(m.accessors.size()))
        return std::nullopt;
    const tinygltf::Accessor &a = m.accessors[index];
    // An empty accessor has to leave here: count - 1 further down is unsigned and would wrap.
    if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size()) || a.count == 0)
        return std::nullopt;
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != komponenten)
        return std::nullopt;
    const int groesse = komponentenGroesse(a.componentType);
    if (groesse == 0)
        return std::nullopt;
    const tinygltf::BufferView &v = m.bufferViews[a.bufferView];
    if (v.buffer < 0 || v.buffer >= int(m.buffers.size()))
        return std::nullopt;
    const std::vector<unsigned char> &daten = m.buffers[v.buffer].data;
    const std::uint64_t element = std::uint64_t(komponenten) * groesse;
    const std::uint64_t schritt = v.byteStride > 0 ? std::uint64_t(v.byteStride) : element;
    const std::uint64_t anfang = std::uint64_t(v.byteOffset) + std::uint64_t(a.byteOffset);
    // One past the last byte read. The last element counts with its own size, not a full stride:
    // three float triples from offset 0 at stride 32 end at 2 * 32 + 12 = 76, so a buffer need not
    // be padded to 96.
    const std::uint64_t ende = anfang + schritt * (std::uint64_t(a.count) - 1) + element;
    // A stride below the element size would make neighbouring elements overlap, so it is refused
    // as well.
    if (a.count > (std::uint64_t(1) << 32) || schritt < element || ende > daten.size()
        || std::uint64_t(a.byteOffset) + element > v.byteLength
        || std::uint64_t(v.byteOffset) + v.byteLength > daten.size())
        return std::nullopt;
    std::vector<double> werte;
    werte.reserve(a.count * komponenten);
    for (std::uint64_t i = 0; i < a.count; ++i) {
        const unsigned char *p = daten.data() + anfang + i * schritt;
        for (int k = 0; k < komponenten; ++k)
            werte.push_back(komponente(p + std::uint64_t(k) * groesse, a.componentType));
    }
    return werte;
}

// A full matrix takes precedence over the separate parts. Otherwise the product is translation *
// rotation * scale, so the scale acts on a point first: with translation (10, 0, 0) and scale 2
// the point (1, 0, 0) lands at 12, where the reverse order would give 22. Parts the node leaves
// out are empty and skipped.
Mat4 knotenMatrix(const tinygltf::Node &n)
{
    if (n.matrix.size() == 16) {
        std::array<double, 16> w {};
        std::copy(n.matrix.begin(), n.matrix.end(), w.begin());
        return Mat4::ausSpalten(w);
    }
    Mat4 m;
    if (n.translation.size() >= 3)
        m = Mat4::verschiebung({n.translation[0], n.translation[1], n.translation[2]});
    if (n.rotation.size() >= 4)
        m = m
            * Mat4::rotationQuaternion(n.rotation[0], n.rotation[1], n.rotation[2], n.rotation[3]);
    if (n.scale.size() >= 3)
        m = m * Mat4::skalierung({n.scale[0], n.scale[1], n.scale[2]});
    return m;
}

quint32 kanal(double f)
{
    // Written as a negation so that NaN ends up as 0 too and never reaches lround.
    if (!(f > 0))
        return 0;
    return f >= 1 ? 255u : quint32(std::lround(f * 255));
}

quint32 gruppenFarbe(const tinygltf::Model &m, int material)
{
    if (material < 0 || material >= int(m.materials.size()))
        return glbStandardFarbe;
    const std::vector<double> &f = m.materials[material].pbrMetallicRoughness.baseColorFactor;
    if (f.size() < 4)
        return glbStandardFarbe;
    // Factors (1, 0.5, 0, 1) give 0xFFFF8000: 0.5 * 255 = 127.5 rounds to 128, and the alpha, last
    // in glTF, moves to the top byte.
    return kanal(f[3]) << 24 | kanal(f[0]) << 16 | kanal(f[1]) << 8 | kanal(f[2]);
}

// Follows material, texture, image and buffer view by index. Each link comes from the file and may
// be -1 or out of range; a broken one gives a null image, and the model is then kept without a
// texture.
QImage basisTextur(const tinygltf::Model &m, int material)
{
    if (material < 0 || material >= int(m.materials.size()))
        return {};
    const int t = m.materials[material].pbrMetallicRoughness.baseColorTexture.index;
    if (t < 0 || t >= int(m.textures.size()))
        return {};
    const int quelle = m.textures[t].source;
    if (quelle < 0 || quelle >= int(m.images.size()))
        return {};
    const int sicht = m.images[quelle].bufferView;
    if (sicht < 0 || sicht >= int(m.bufferViews.size()))
        return {};
    const tinygltf::BufferView &v = m.bufferViews[sicht];
    if (v.buffer < 0 || v.buffer >= int(m.buffers.size()))
        return {};
    const std::vector<unsigned char> &daten = m.buffers[v.buffer].data;
    if (std::uint64_t(v.byteOffset) + v.byteLength > daten.size())
        return {};
    // Qt recognises the image format from the data itself. The decoded image owns its pixels, so
    // it outlives the parsed model.
    return QImage::fromData(QByteArrayView(daten.data() + v.byteOffset, qsizetype(v.byteLength)));
}

// Gathers the merged result while the node tree is walked. It refers to the parsed model without
// owning it, so the model must live as long as the Sammler.
struct Sammler
{
    const tinygltf::Model &m;
    Mesh3D mesh;
    // Set by the first primitive that is really merged and names a material; skipped primitives do
    // not count. The index is range-checked later, in basisTextur.
    std::optional<int> ersteMaterial;

    // Adds the usable triangle primitives of one mesh, placed by `welt`. A primitive is first
    // built in local lists and appended only after its last check, so one that is dropped halfway
    // leaves no vertices, triangles or colour behind.
    void mergen(const tinygltf::Mesh &quelle, const Mat4 &welt)
    {
        // normals go through the inverse transpose of the linear part
        Mat4 linear = welt;
        // A normal is a direction, so the translation must not take part. The inverse transpose
        // keeps it perpendicular under uneven scaling: scale (2, 1, 1) turns (1, 1, 0) into (0.5,
        // 1, 0) before normalising.
        linear.m[12] = linear.m[13] = linear.m[14] = 0;
        const std::optional<Mat4> inv = linear.invertiert();
        const Mat4 normalen = inv ? inv->transponiert() : linear.transponiert();
        for (const tinygltf::Primitive &p : quelle.primitives) {
            // -1 is tinygltf's value for a mode that was not set, which glTF takes as triangles.
            if (p.mode != -1 && p.mode != glbDreiecke)
                continue;
            const auto pos = p.attributes.find("POSITION");
            if (pos == p.attributes.end())
                continue;
            const std::optional<std::vector<double>> positionen = roh(m, pos->second, 3);
            if (!positionen || positionen->empty())
                continue;
            const qsizetype n = qsizetype(positionen->size() / 3);
            std::vector<int> indizes;
            if (p.indices < 0) {
                for (int i = 0; i < n; ++i)
                    indizes.push_back(i);
            } else if (const std::optional<std::vector<double>> ix = roh(m, p.indices, 1)) {
                // A bad index becomes -1 and is not left out, because the list is read in threes.
                // With four vertices, 0 1 9 1 2 3 loses its first triangle and keeps 1 2 3;
                // without the placeholder the rest would shift to 0 1 1. An unreadable index
                // accessor leaves the list empty, and the primitive is skipped.
                for (double w : *ix)
                    indizes.push_back(w >= 0 && w < double(n) ? int(w) : -1);
            }
            QList<Dreieck3D> dreiecke;
            for (std::size_t i = 0; i + 2 < indizes.size(); i += 3) {
                if (indizes[i] < 0 || indizes[i + 1] < 0 || indizes[i + 2] < 0)
                    continue;
                // Group 0 is a placeholder; the real group is filled in when the triangles join
                // the shared mesh.
                dreiecke.append({indizes[i], indizes[i + 1], indizes[i + 2], 0});
            }
            if (dreiecke.isEmpty())
                continue;
            std::optional<std::vector<double>> nrm;
            if (const auto it = p.attributes.find("NORMAL"); it != p.attributes.end())
                nrm = roh(m, it->second, 3);
            std::optional<std::vector<double>> uv;
            if (const auto it = p.attributes.find("TEXCOORD_0"); it != p.attributes.end())
                uv = roh(m, it->second, 2);
            std::vector<Vec3> normale(n);
            // Normals from the file count only when there is one per vertex; otherwise they are
            // computed.
            if (nrm && qsizetype(nrm->size() / 3) == n) {
                for (qsizetype i = 0; i < n; ++i)
                    normale[i] = {(*nrm)[3 * i], (*nrm)[3 * i + 1], (*nrm)[3 * i + 2]};
            } else {
                // area-weighted face normals
                for (const Dreieck3D &d : std::as_const(dreiecke)) {
                    const auto punkt = [&](int k) {
                        return Vec3 {(*positionen)[3 * k],
                                     (*positionen)[3 * k + 1],
                                     (*positionen)[3 * k + 2]};
                    };
                    // The cross product is twice the triangle's area long, so adding it
                    // unnormalised gives large faces more weight. The sums are in the mesh's own
                    // space, like normals from the file, and take the same transform below.
                    const Vec3 f = (punkt(d.b) - punkt(d.a)).kreuz(punkt(d.c) - punkt(d.a));
                    normale[d.a] += f;
                    normale[d.b] += f;
                    normale[d.c] += f;
                }
            }
            QList<Vertex3D> neu;
            neu.reserve(n);
            bool endlich = true;
            for (qsizetype i = 0; i < n && endlich; ++i) {
                Vertex3D v;
                v.position = welt.punkt(
                    {(*positionen)[3 * i], (*positionen)[3 * i + 1], (*positionen)[3 * i + 2]});
                const Vec3 gedreht = normalen.richtung(normale[i]);
                // A vertex that no triangle uses has a zero sum here and gets a fixed direction,
                // as there is nothing to normalise. A NaN normal fails the comparison and gets it
                // too.
                v.normale = gedreht.laengeQuadrat() > 0 ? gedreht.normiert() : Vec3 {0, 0, 1};
                if (uv && qsizetype(uv->size() / 2) > i)
                    v.uv = Vec2 {(*uv)[2 * i], (*uv)[2 * i + 1]};
                endlich = std::isfinite(v.position.x) && std::isfinite(v.position.y)
                    && std::isfinite(v.position.z) && std::isfinite(v.normale.x)
                    && std::isfinite(v.normale.y) && std::isfinite(v.normale.z)
                    && std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
                neu.append(v);
            }
            // A vertex that is no number (NaN in the file, or a transform beyond every size)
            // would poison the bounds, the placement and every triangle that shares it.
            if (!endlich)
                continue;
            if (!ersteMaterial && p.material >= 0)
                ersteMaterial = p.material;
            // Taken before the append, so the group number is the position of this primitive's
            // colour in gruppenFarben.
            const int gruppe = int(mesh.gruppenFarben.size());
            mesh.gruppenFarben.append(gruppenFarbe(m, p.material));
            // Also taken before the append: indices count from the primitive's own first vertex
            // and must be shifted. With 24 vertices present, triangle 0 1 2 becomes 24 25 26.
            const int basis = int(mesh.vertices.size());
            mesh.vertices.append(neu);
            for (const Dreieck3D &d : std::as_const(dreiecke))
                mesh.dreiecke.append({d.a + basis, d.b + basis, d.c + basis, gruppe});
        }
    }

    // Depth-first with an explicit stack: a deep or cyclic node graph neither overflows the
    // stack nor loops; every node is used once.
    void durchlaufen(const std::vector<int> &wurzeln)
    {
        std::vector<char> besucht(m.nodes.size(), 0);
        std::vector<std::pair<int, Mat4>> stapel;
        // Pushed in reverse so that the stack gives the nodes back in file order. Group numbers
        // and the choice of the first material depend on that order.
        for (auto it = wurzeln.rbegin(); it != wurzeln.rend(); ++it)
            stapel.emplace_back(*it, Mat4 {});
        while (!stapel.empty()) {
            // Copied, not referenced, since pop_back destroys the entry.
            auto [index, eltern] = stapel.back();
            stapel.pop_back();
            if (index < 0 || index >= int(m.nodes.size()) || besucht[index])
                continue;
            besucht[index] = 1;
            const tinygltf::Node &knoten = m.nodes[index];
            const Mat4 welt = eltern * knotenMatrix(knoten);
            if (knoten.mesh >= 0 && knoten.mesh < int(m.meshes.size()))
                mergen(m.meshes[knoten.mesh], welt);
            for (auto k = knoten.children.rbegin(); k != knoten.children.rend(); ++k)
                stapel.emplace_back(*k, welt);
        }
    }
};

} // namespace

std::optional<Mesh3D> leseGlb(const QByteArray &bytes)
{
    tinygltf::TinyGLTF leser;
    leser.SetImageLoader(bilderNichtDekodieren, nullptr);
    tinygltf::Model modell;
    std::string fehler, warnung;
    // 12 bytes is the length of the GLB header; anything shorter cannot be a model.
    if (bytes.size() < 12
        || !leser.LoadBinaryFromMemory(&modell,
                                       &fehler,
                                       &warnung,
                                       reinterpret_cast<const unsigned char *>(bytes.constData()),
                                       static_cast<unsigned int>(bytes.size())))
        return std::nullopt;
    if (modell.meshes.empty())
        return std::nullopt;
    Sammler s {modell, {}, std::nullopt};
    std::vector<int> wurzeln;
    // tinygltf leaves defaultScene at -1 when the file names none, and the first scene is then
    // used.
    const int szene = std::max(modell.defaultScene, 0);
    // Without a scene that lists nodes, all nodes start as roots. One that is also a child is
    // still merged once, as durchlaufen marks what it has visited.
    if (szene < int(modell.scenes.size()) && !modell.scenes[szene].nodes.empty())
        wurzeln = modell.scenes[szene].nodes;
    else
        for (int i = 0; i < int(modell.nodes.size()); ++i)
            wurzeln.push_back(i);
    s.durchlaufen(wurzeln);
    // When the walk yields nothing, for instance because no node refers to a mesh, the meshes are
    // taken as they are, without a transform.
    if (s.mesh.vertices.isEmpty())
        for (const tinygltf::Mesh &mesh : modell.meshes)
            s.mergen(mesh, Mat4 {});
    if (s.mesh.vertices.isEmpty() || s.mesh.dreiecke.isEmpty())
        return std::nullopt;
    if (s.ersteMaterial)
        s.mesh.textur = basisTextur(modell, *s.ersteMaterial);
    s.mesh.farbe = s.mesh.gruppenFarben.isEmpty() ? glbStandardFarbe : s.mesh.gruppenFarben.first();
    // A member is not moved implicitly on return; without std::move the mesh would be copied.
    return std::move(s.mesh);
}

} // namespace raster
