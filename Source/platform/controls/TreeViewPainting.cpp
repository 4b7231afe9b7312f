/*
 * Draws the nodes of the tree in three layers. For a row, drawRow first fills the highlight across
 * the viewport if the whole row is to show it, then lets Qt draw the rest with a transparent
 * highlight colour. Qt in turn calls drawBranches for the dotted lines and the button, and the
 * delegate for the picture and the text. The delegate puts the real highlight colour back and
 * narrows the rectangle to the node. All of them read the tree's option fields at each painting,
 * so a change of look needs no more than a repaint.
 */
#include <tavernwick/platform/controls/TreeView.h>

#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

namespace tavernwick {
namespace {

bool HasNextSibling(const QModelIndex& index)
{
    // A row past the last one yields an invalid index, so the last child, or the last root,
    // answers false.
    return index.siblingAtRow(index.row() + 1).isValid();
}

/// Dots on a fixed chequerboard, so that the pieces of a line meet.
void DrawDotted(QPainter& painter, QPoint from, QPoint to, const QColor& color)
{
    // The span includes both ends and takes them in either order, which matters when a
    // right-to-left layout swaps left and right.
    painter.fillRect(QRect::span(from, to), QBrush(color, Qt::Dense4Pattern));
}

void DrawButton(QPainter& painter, QPoint centre, bool open, const QPalette& palette)
{
    // Both corners belong to the rectangle, so (4, 4) makes 9 by 9 pixels and (3, 3) makes 7 by 7,
    // which leaves a frame one pixel wide. The bars of the minus and the plus are 5 pixels long.
    const auto around = [&](int x, int y) { return QRect(centre - QPoint(x, y), centre + QPoint(x, y)); };
    painter.fillRect(around(4, 4), palette.dark());
    painter.fillRect(around(3, 3), palette.base());
    painter.fillRect(around(2, 0), palette.text());
    if (!open)
        painter.fillRect(around(0, 2), palette.text());
}

} // namespace

class TCustomTreeView::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(TCustomTreeView& tree) : QStyledItemDelegate(&tree), m_tree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& rowOption,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem option = rowOption;
        // The option comes from drawRow with a transparent highlight, so the tree's own brush has
        // to be put back before the node is drawn.
        option.palette.setBrush(QPalette::Highlight, m_tree.palette().highlight());
        option.font.setUnderline(option.font.underline() ||
                                 (m_tree.m_hotTrack && option.state & QStyle::State_MouseOver));
        // Cleared only after the underline has been decided from it; the style then adds no hover
        // effect of its own.
        option.state &= ~QStyle::State_MouseOver;
        if (!m_tree.ShowsSelection())
            option.state &= ~QStyle::State_Selected;
        // With the whole row highlighted, a focus frame around the node alone would look out of
        // place.
        if (m_tree.m_rowSelect)
            option.state &= ~QStyle::State_HasFocus;
        // Measured after the font is settled. The style fills the highlight only inside this
        // rectangle, so it covers the node and not the row.
        option.rect = NodeRect(option, index);
        QStyledItemDelegate::paint(painter, option, index);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const QRect node = NodeRect(option, index);
        // The right edge is inclusive: in a viewport 200 pixels wide, a node that ends at 199 is
        // in full view and one that ends at 200 is cut off. The left edge counts too, for a
        // scrolled tree or a right-to-left layout.
        const bool cutOff = node.left() < 0 || node.right() >= view->viewport()->width();
        if (!m_tree.m_toolTips || !index.isValid() || !cutOff)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // Converted so that markup characters in a node's text show as they are, and so that the
        // tip doesn't wrap the text.
        const QString text = Qt::convertFromPlainText(index.data().toString(), Qt::WhiteSpacePre);
        QToolTip::showText(event->globalPos(), text, view->viewport(), node);
        return true;
    }

protected:
    // Qt calls this both for painting and for sizeHint, so the picture also counts in the width
    // that NodeRect measures. An index outside the list gives an empty icon.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant image = index.data(ImageIndexRole);
        if (image.isValid() && !m_tree.m_images.isEmpty()) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->icon = m_tree.m_images.value(image.toInt());
        }
    }

private:
    /// The picture and the text, without the rest of the row.
    QRect NodeRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        // The width is what the node needs, even beyond the row's rectangle; helpEvent relies on
        // that to find texts that are cut off.
        const QSize size(sizeHint(option, index).width(), option.rect.height());
        return QStyle::alignedRect(option.direction, Qt::AlignLeading, size, option.rect);
    }

    const TCustomTreeView& m_tree;
};

void TCustomTreeView::InstallDelegate()
{
    // The tree is the delegate's parent and deletes it, so the reference to the tree needs no
    // check.
    setItemDelegate(new Delegate(*this));
    // Hover events tell Qt which node is under the mouse; hot tracking depends on them.
    viewport()->setAttribute(Qt::WA_Hover);
}

void TCustomTreeView::SetLook(bool& option, bool value)
{
    // The reference is to one of the tree's own fields. The update is only scheduled, so several
    // options set in a row cost one repaint.
    option = value;
    viewport()->update();
}

void TCustomTreeView::SetImages(const QList<QImage>& images)
{
    m_images.clear();
    for (const QImage& image : images) {
        const QPixmap picture = QPixmap::fromImage(image);
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected); // or Qt would tint it
        m_images.append(icon);
    }
    // The first picture sets the size for all. An empty list gives a size of zero, and the
    // delegate then adds no pictures.
    setIconSize(images.value(0).size());
}

void TCustomTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // Filled before Qt draws the row, so that lines, buttons and text come out on top of it. It
    // starts at 0 to take in the branches as well.
    if (m_rowSelect && ShowsSelection() && selectionModel()->isSelected(index)) {
        const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
        painter->fillRect(row, palette().highlight());
    }
    // Styles differ in how much of a row they highlight, so they get to highlight none of it.
    QStyleOptionViewItem plain = option;
    plain.palette.setColor(QPalette::Highlight, Qt::transparent);
    WinControl::drawRow(painter, plain, index);
}

void TCustomTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // Laid out from left to right, one indentation for each level, the node's own last.
    const auto at = [&](int x, int y) {
        // Mirrors x within the rectangle for right-to-left: in one from 0 to 39, 30 becomes 9.
        return QPoint(isRightToLeft() ? rect.left() + rect.right() - x : x, y);
    };
    const QColor color = palette().color(QPalette::Dark);
    const int middle = rect.center().y();
    // The middle of the node's own column. With an indentation of 20 and a rectangle from 0 to 59
    // this is 49, and the columns of the parent and grandparent are at 29 and 9.
    const int own = rect.right() - indentation() / 2;
    if (own < rect.left())
        return;

    if (m_showLines) {
        const bool isFirstOfAll = index.row() == 0 && !index.parent().isValid();
        // The upright starts at the middle for the very first node, which has nothing above it,
        // and ends at the middle for a last sibling.
        DrawDotted(*painter, at(own, isFirstOfAll ? middle : rect.top()),
                   at(own, HasNextSibling(index) ? rect.bottom() : middle), color);
        DrawDotted(*painter, at(own, middle), at(rect.right(), middle), color);
        int x = own - indentation();
        // An ancestor with a later sibling has a line that must pass through this row to reach it;
        // a last one leaves its column blank.
        for (QModelIndex above = index.parent(); above.isValid() && x >= rect.left();
             above = above.parent()) {
            if (HasNextSibling(above))
                DrawDotted(*painter, at(x, rect.top()), at(x, rect.bottom()), color);
            x -= indentation();
        }
    }
    // Drawn last, so that the button covers the crossing of the lines.
    if (m_showButtons && model()->hasChildren(index))
        DrawButton(*painter, at(own, middle), isExpanded(index), palette());
}

} // namespace tavernwick
