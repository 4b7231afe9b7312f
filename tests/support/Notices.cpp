/*
 * Swaps the application's hooks for recorders that capture this object, then restores the saved
 * ones, so nested instances must end in reverse order.
 */
#include <support/Notices.h>

namespace tavernwick::test {

Notices::Notices() : m_previous(Application())
{
    Application() = {
        [this](const QString& text) { messages << text; },
        [this] { ++beeps; },
        [this](const std::exception& error) { exceptions << QString::fromUtf8(error.what()); },
    };
}

Notices::~Notices()
{
    Application() = m_previous;
}

} // namespace tavernwick::test
