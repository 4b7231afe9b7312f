#pragma once

#include <QPersistentModelIndex>
#include <QTreeWidget>

namespace tavernwick {

using TTreeNode = QTreeWidgetItem;

/// Under this role a node holds the index of its picture in the tree's images.
inline constexpr int ImageIndexRole = Qt::UserRole + 1;

inline void SetImageIndex(TTreeNode* node, int index)
{
    node->setData(0, ImageIndexRole, index);
}

/// Keeps hold of a node across an event, whose handler may remove the node or destroy the tree.
class TNodeRef
{
public:
    TNodeRef() = default;
    /// The node is null or in a tree.
    explicit TNodeRef(const TTreeNode* node)
        : m_tree(node ? node->treeWidget() : nullptr),
          m_index(m_tree ? m_tree->indexFromItem(node) : QModelIndex())
    {
    }

    /// Null once the node is gone.
    TTreeNode* Get() const { return m_index.isValid() ? m_tree->itemFromIndex(m_index) : nullptr; }

private:
    const QTreeWidget* m_tree = nullptr;
    QPersistentModelIndex m_index;
};

} // namespace tavernwick
