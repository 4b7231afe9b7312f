#include <tavernwick/platform/controls/Link.h>

#include <tavernwick/platform/controls/Component.h>

namespace tavernwick {

QString LinkBase::GetName() const
{
    const QObject* target = Target();
    if (!target)
        return m_pendingName;
    // Designer keeps a deleted widget for undoing, but takes it off the form.
    return OwnerOf(target) == OwnerOf(m_holder) ? target->objectName() : QString();
}

void LinkBase::SetName(const QString& name)
{
    m_target = nullptr;
    m_pendingName = name;
}

void LinkBase::SetTarget(QObject* target)
{
    m_target = target;
    m_pendingName.clear();
}

QObject* LinkBase::Resolve() const
{
    m_target = FindComponent(m_holder, m_pendingName, *m_type);
    if (m_target)
        m_pendingName.clear();
    return m_target;
}

} // namespace tavernwick
