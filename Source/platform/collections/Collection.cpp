/*
 * Keeps an ordered list of owned items and reports changes to it through Update. Add, Delete, Move
 * and Clear alter the list first and then call Changed, which says nothing while a bracket is
 * open; EndUpdate reports the whole once the outermost bracket closes. An item does not store its
 * index but has the collection search for it.
 */
#include <tavernwick/platform/collections/Collection.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/controls/Component.h>

#include <algorithm>

namespace tavernwick {

int TCollectionItem::GetIndex() const
{
    return m_collection.IndexOf(*this);
}

void TCollectionItem::Assign(const TCollectionItem& source)
{
    throw EConvertError(QStringLiteral("%1 を %2 に代入できません")
                            .arg(ShortClassName(*source.metaObject()), ShortClassName(*metaObject())));
}

QString TCollectionItem::GetDisplayName() const
{
    return ShortClassName(*metaObject());
}

std::vector<QMetaProperty> TCollectionItem::GetProperties() const
{
    std::vector<QMetaProperty> properties;
    // Starting at this class's own property count skips what QObject declares, such as objectName.
    for (int index = staticMetaObject.propertyCount(); index < metaObject()->propertyCount(); ++index)
        properties.push_back(metaObject()->property(index));
    return properties;
}

void TCollectionItem::Changed()
{
    m_collection.Changed(this);
}

TCollectionItem& TCollection::GetItem(int index) const
{
    CheckIndex(index, GetCount());
    return *m_items[index];
}

int TCollection::IndexOf(const TCollectionItem& item) const
{
    const auto found = std::ranges::find(m_items, &item, &std::unique_ptr<TCollectionItem>::get);
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

TCollectionItem& TCollection::Add()
{
    TCollectionItem& item = *m_items.emplace_back(CreateItem());
    Changed(nullptr);
    return item;
}

void TCollection::Delete(int index)
{
    CheckIndex(index, GetCount());
    m_items.erase(m_items.begin() + index);
    Changed(nullptr);
}

void TCollection::Move(int from, int to)
{
    CheckIndex(from, GetCount());
    CheckIndex(to, GetCount());
    // The item is taken out before it is put back, so `to` is its index in the final list: Move(0,
    // 2) turns A, B, C into B, C, A.
    auto item = std::move(m_items[from]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(item));
    Changed(nullptr);
}

void TCollection::Clear()
{
    m_items.clear();
    Changed(nullptr);
}

void TCollection::Assign(const TCollection& source)
{
    // Clear would empty the source too if both were the same collection.
    if (&source == this)
        return;
    InBracket([&] {
        Clear();
        for (const auto& item : source.m_items)
            Add().Assign(*item);
    });
}

void TCollection::EndUpdate()
{
    m_openBrackets = qMax(0, m_openBrackets - 1);
    Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item)
{
    if (m_openBrackets == 0)
        Update(item);
}

} // namespace tavernwick
