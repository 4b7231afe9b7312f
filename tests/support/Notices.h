#pragma once

#include <tavernwick/platform/system/Application.h>

#include <QStringList>

namespace tavernwick::test {

/// While it lives, collects the message boxes, beeps and exceptions that would have reached the user.
class Notices
{
public:
    Notices();
    ~Notices();
    Q_DISABLE_COPY_MOVE(Notices)

    QStringList messages;
    QStringList exceptions;
    int beeps = 0;

private:
    ApplicationHooks m_previous;
};

} // namespace tavernwick::test
