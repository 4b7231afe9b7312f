#pragma once

#include <tavernwick/platform/graphics/Color.h>

#include <QTest>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace tavernwick::test {

/// The test classes of this executable, by name.
std::map<QString, std::function<std::unique_ptr<QObject>()>>& TestClasses();

} // namespace tavernwick::test

/// Follows a test class, which has the name of its file.
#define TAVERNWICK_TEST(Class)                                                                               \
    static const bool registered##Class =                                                                    \
        tavernwick::test::TestClasses().emplace(#Class, [] { return std::make_unique<Class>(); }).second;

namespace tavernwick {

/// Lets QCOMPARE print colours.
char* toString(TColor color);

} // namespace tavernwick
