#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

// The invoice XML a hybrid e-invoice (ZUGFeRD, Factur-X, XRechnung in a PDF) carries as an
// embedded file, found in the raw bytes without a PDF library: stream objects whose dictionary
// names an embedded file, measured and inflated by their own dictionary, the first that looks
// like a CII or UBL invoice. Never throws; an encrypted PDF gives nothing, as its streams neither
// inflate nor read.
namespace erechnung {

// The most an embedded stream may inflate to; a stream that would give more is skipped.
inline constexpr qsizetype hoechsteAnhangGroesse = 64 * 1024 * 1024;

// A quick look before the scan: a PDF that names one of the usual attachment names or holds
// any embedded file.
[[nodiscard]] bool koenntZugferdSein(const QByteArray &datei);

// The embedded invoice XML as its bytes (their encoding is the document's own), or none.
[[nodiscard]] std::optional<QByteArray> extrahiere(const QByteArray &datei);

// Whether a text looks like an e-invoice: it starts with "<" after white space and a byte-order
// mark and names the CII root, or the UBL namespace and an invoice.
[[nodiscard]] bool istXRechnungXml(QStringView text);

} // namespace erechnung
