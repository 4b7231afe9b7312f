#pragma once

#include <QStringList>

namespace tavernwick {

/// Splits a text into `list` at a separator of one unit, and returns the number of items: at least one.
/// A run between double quotes is taken without them and may hold the separator; plain text that follows such
/// a run replaces it. Any longer or shorter separator leaves the text in one piece.
int Line_GetS(const QString& text, const QString& separator, QStringList& list);

/// The same at a separator of any length, with no regard to quotes. An empty one leaves the text in one
/// piece.
int Line_GetCS(const QString& text, const QString& separator, QStringList& list);

} // namespace tavernwick
