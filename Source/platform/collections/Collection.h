#pragma once

#include <tavernwick/platform/controls/Choices.h>

#include <QMetaProperty>
#include <QObject>

#include <memory>
#include <vector>

namespace tavernwick {

class TCollection;

/// One entry of a collection. Its Q_PROPERTYs are what a form stores and what the collection editor offers.
class TCollectionItem : public QObject
{
    Q_OBJECT

public:
    TCollection& GetCollection() const { return m_collection; }
    int GetIndex() const;

    /// Takes over the settings of another item. Unless a class knows how, this throws EConvertError.
    virtual void Assign(const TCollectionItem& source);
    /// What the collection editor calls the item; by default the name of its class.
    virtual QString GetDisplayName() const;

    /// The properties that the class of the item declares, in their order.
    std::vector<QMetaProperty> GetProperties() const;

protected:
    explicit TCollectionItem(TCollection& collection) : m_collection(collection) {}

    /// Tells the collection that this item has changed.
    void Changed();

    /// True while the stored properties arrive; Loaded follows the last of them.
    bool IsLoading() const { return m_loading; }
    virtual void Loaded() {}
    /// A property at its default is left out of the stored text, unless this says that the default would not
    /// come back by itself.
    virtual bool IsAlwaysStored(const QMetaProperty&) const { return false; }

private:
    friend class TCollection;

    TCollection& m_collection;
    bool m_loading = false;
};

/// An ordered list of items that belongs to a component. An index outside the list throws EListError.
///
/// A form stores it as one text property: a JSON array with an object for each item, in which enumerations
/// go by name, sets as "a|b", colours as "#rrggbb" and lists of lines as arrays.
class TCollection
{
public:
    virtual ~TCollection() = default;
    Q_DISABLE_COPY_MOVE(TCollection)

    int GetCount() const { return int(m_items.size()); }
    TCollectionItem& GetItem(int index) const;
    /// -1 for an item that is not in the list.
    int IndexOf(const TCollectionItem& item) const;

    TCollectionItem& Add();
    void Delete(int index);
    void Move(int from, int to);
    void Clear();
    /// Replaces the items by new ones, each of which is assigned its counterpart in the source.
    void Assign(const TCollection& source);

    /// Changes inside a bracket are not reported one by one: closing the outermost bracket reports a change
    /// of the whole.
    void BeginUpdate() { ++m_openBrackets; }
    void EndUpdate();
    /// Runs the changes inside a bracket, which closes also when they throw.
    template <class Changes>
    void InBracket(Changes&& changes)
    {
        BeginUpdate();
        try {
            changes();
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
    }

    QString GetText() const;
    /// Replaces the items, setting the properties of each in declaration order. A text that is no list of
    /// such items throws EConvertError and changes nothing.
    void SetText(const QString& text);

protected:
    TCollection() = default;

    /// A new item with its defaults, which is not in the list yet.
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;
    /// Reports a change of one item, or with null a change of the whole.
    virtual void Update(TCollectionItem*) {}

private:
    friend class TCollectionItem;
    void Changed(TCollectionItem* item);

    std::vector<std::unique_ptr<TCollectionItem>> m_items;
    int m_openBrackets = 0;
};

/// A collection whose items are all of one class.
template <class Item>
class CollectionOf : public TCollection
{
public:
    Item& operator[](int index) const { return static_cast<Item&>(GetItem(index)); }
    Item& Add() { return static_cast<Item&>(TCollection::Add()); }

    /// The items as they are now, for a range-based loop.
    std::vector<Item*> GetItems() const
    {
        std::vector<Item*> items;
        for (int index = 0; index < GetCount(); ++index)
            items.push_back(&(*this)[index]);
        return items;
    }
};

/// A component that derives from this gets the collection editor in Designer.
class CollectionOwner
{
public:
    virtual TCollection& GetCollection() = 0;
    /// The name of the text property that stores the collection.
    virtual QString GetCollectionProperty() const = 0;

protected:
    ~CollectionOwner() = default;
};

} // namespace tavernwick
