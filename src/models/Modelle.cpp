// The records of each area live in the area folders; this file keeps the library non-empty.
namespace models {}
