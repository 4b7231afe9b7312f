#include <tavernwick/platform/controls/Link.h>

#include <tavernwick/platform/controls/Component.h>

namespace tavernwick {
namespace {

/// A form that shows has all of its widgets. A menu, a dataset or a query may still be created.
bool IsOverdue(const QObject* holder, const QMetaObject& type)
{
    const QWidget* form = OwnerOf(holder);
    return form && form->isVisible() && &type == &QWidget::staticMetaObject;
}

} // namespace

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
    if (m_target) {
        m_pendingName.clear();
    } else if (IsOverdue(m_holder, *m_type) && !std::exchange(m_reported, true)) {
        qWarning("%s links to %s, but its form has no such widget", qPrintable(m_holder->objectName()),
                 qPrintable(m_pendingName));
    }
    return m_target;
}

} // namespace tavernwick
