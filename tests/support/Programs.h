#pragma once

#include <QByteArray>
#include <QStringList>

namespace tavernwick::test {

/// Runs an outside program to its end and returns its standard output. If it is missing, crashes or hangs,
/// the current test fails.
QByteArray RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {});

} // namespace tavernwick::test
