// The calculations, importers and exporters live in the area folders; this file keeps the library
// non-empty.
namespace logik {}
