/*
 * Builds the form, scratch drive and directory view that the tree tests share, and turns the tree
 * into text that they can compare. Lookups go by a node's text and walk the rows in sight, and
 * clicks are placed relative to the rectangle found that way.
 */
#include "Tree.h"

#include <support/Input.h>

namespace tavernwick::test {
namespace {

QString OutlineOf(const TTreeNode* parent)
{
    QStringList nodes;
    for (int i = 0; i < parent->childCount(); ++i) {
        const TTreeNode* node = parent->child(i);
        if (node->isExpanded())
            nodes << node->text(0) + '(' + OutlineOf(node) + ')';
        else
            nodes << node->text(0) + (node->childCount() > 0 ? "+" : "");
    }
    return nodes.join(u' ');
}

} // namespace

Tree::Tree(const std::vector<std::string>& entries) : drive(entries)
{
    view->resize(240, 400);
    // Connected before the first build, so finds also holds what that build reports.
    QObject::connect(view, &TDirectoryView::OnFind, view,
                     [this](QObject*, const QString& directory, const QString& fileName) {
                         finds << directory + '|' + fileName;
                     });
    view->SetActive(true);
    form.Show(edit);
}

QString Tree::Outline() const
{
    return OutlineOf(view->invisibleRootItem());
}

TTreeNode* Tree::Node(const QString& text) const
{
    TTreeNode* node = view->topLevelItem(0);
    // itemBelow steps over the children of closed nodes, so open the parents first. A missing text
    // aborts the run with the outline.
    while (node && node->text(0) != text)
        node = view->itemBelow(node);
    if (!node)
        qFatal("No node %s in %s", qPrintable(text), qPrintable(Outline()));
    return node;
}

void Tree::ClickNode(const QString& text, Qt::MouseButton button) const
{
    Click(view->viewport(), RectOf(text).topLeft() + QPoint(24, 6), button);
}

void Tree::ClickButtonOf(const QString& text) const
{
    // The rectangle starts after the indentation, so 10 pixels to its left is where the button is.
    Click(view->viewport(), RectOf(text).topLeft() + QPoint(-10, 6));
}

} // namespace tavernwick::test
