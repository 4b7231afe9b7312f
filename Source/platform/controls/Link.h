#pragma once

#include <QObject>
#include <QPointer>

namespace tavernwick {

/// The part of Link that does not depend on the target's class.
class LinkBase
{
public:
    /// The target's object name, as a form stores it.
    QString GetName() const;
    /// Links to the object of that name as soon as the holder's form has one.
    void SetName(const QString& name);
    /// Whether it has a name that it has not found on the form yet.
    bool IsPending() const { return !m_pendingName.isEmpty(); }

protected:
    LinkBase(const QObject* holder, const QMetaObject& type) : m_holder(holder), m_type(&type) {}

    QObject* Target() const { return m_pendingName.isEmpty() ? m_target.data() : Resolve(); }
    void SetTarget(QObject* target);

private:
    QObject* Resolve() const;

    const QObject* m_holder;
    const QMetaObject* m_type;
    mutable QPointer<QObject> m_target;
    mutable QString m_pendingName;
    mutable bool m_reported = false;
};

/// A weak reference from one component to another. It is null once the target is destroyed. Publish it as a
/// QString property that reads and writes the name.
template <class T>
class Link : public LinkBase
{
public:
    explicit Link(const QObject* holder) : LinkBase(holder, T::staticMetaObject) {}

    T* Get() const { return static_cast<T*>(Target()); }
    void Set(T* target) { SetTarget(target); }
};

} // namespace tavernwick
