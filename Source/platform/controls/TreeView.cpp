#include <tavernwick/platform/controls/TreeView.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QSet>

namespace tavernwick {
namespace {

/// Whether `node` is `branch` or lies below it.
bool IsInBranch(const TTreeNode* node, const TTreeNode* branch)
{
    while (node && node != branch)
        node = node->parent();
    return node;
}

/// Opens the way to a node. Unlike Qt it goes from the top down, since opening a node may close or remove
/// those below it.
void Reveal(const TTreeNode* node)
{
    if (!node)
        return;
    const TNodeRef parent(node->parent());
    Reveal(parent.Get());
    if (parent.Get())
        parent.Get()->setExpanded(true);
}

/// The node itself, or else the closed one that hides it.
TTreeNode* NearestInSight(TTreeNode* node)
{
    for (TTreeNode* above = node->parent(); above; above = above->parent()) {
        if (!above->isExpanded())
            node = above;
    }
    return node;
}

TTreeNode* NewNode(const QString& text, int imageIndex)
{
    auto* node = new TTreeNode(QStringList{text});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    SetImageIndex(node, imageIndex);
    return node;
}

} // namespace

TCustomTreeView::TCustomTreeView(QWidget* parent) : WinControl(parent)
{
    UseOwnColor(clWindow, QPalette::Base);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(SelectedClicked | EditKeyPressed);
    InstallDelegate();

    // The column is as wide as the nodes in sight; measuring them all would be slow.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { resizeColumnToContents(0); });

    m_changeTimer.setSingleShot(true);
    connect(&m_changeTimer, &QTimer::timeout, this, &TCustomTreeView::Change);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        AnnounceSelection();
        Reveal(GetSelected());
    });
    connect(this, &QTreeWidget::itemExpanded, this, &TCustomTreeView::NodeExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &TCustomTreeView::NodeCollapsed);
}

void TCustomTreeView::SetBorderWidth(int width)
{
    m_borderWidth = std::clamp(width, 0, QWIDGETSIZE_MAX);
    updateGeometries();
}

void TCustomTreeView::updateGeometries()
{
    WinControl::updateGeometries(); // resets the margins
    if (m_borderWidth > 0)
        setViewportMargins(viewportMargins() | (QMargins() + m_borderWidth));
}

int TCustomTreeView::sizeHintForColumn(int column) const
{
    return std::max(WinControl::sizeHintForColumn(column), viewport()->width());
}

TTreeNode* TCustomTreeView::AddRoot(const QString& text, int imageIndex)
{
    TTreeNode* root = NewNode(text, imageIndex);
    addTopLevelItem(root);
    return root;
}

void TCustomTreeView::ReplaceChildren(TTreeNode* node, const QStringList& texts, int imageIndex)
{
    if (node->childCount() == 0 && texts.isEmpty())
        return;
    const QSignalBlocker quiet(this);
    scheduleDelayedItemsLayout(); // one layout for all the changes

    // Qt finds a node's own row by searching its parent's children, so each child is reached by its row.
    const QModelIndex parent = indexFromItem(node);
    const auto keep = [&](int row) {
        if (const QModelIndex index = model()->index(row, 0, parent); isExpanded(index))
            collapse(index);
        SetImageIndex(node->child(row), imageIndex);
    };
    // Mostly the children are still the same, which one pass in order tells.
    const auto same = [&] {
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->child(i)->text(0) != texts[i])
                return false;
        }
        return true;
    };
    if (node->childCount() == texts.size() && same()) {
        for (int i = 0; i < node->childCount(); ++i)
            keep(i);
        return;
    }

    QSet<QString> missing(texts.begin(), texts.end());
    for (int i = node->childCount() - 1; i >= 0; --i) {
        TTreeNode* child = node->child(i);
        if (missing.remove(child->text(0))) {
            keep(i);
            continue;
        }
        if (IsInBranch(GetSelected(), child))
            m_changeTimer.start(); // no handler may run while the nodes are half replaced
        if (IsInBranch(currentItem(), child))
            SelectQuietly(nullptr); // or Qt would select a neighbour
        delete node->takeChild(i);
    }

    for (int first = 0; first < texts.size(); ++first) {
        QList<TTreeNode*> run;
        while (first + run.size() < texts.size() && missing.contains(texts[first + run.size()]))
            run.append(NewNode(texts[first + run.size()], imageIndex));
        node->insertChildren(first, run);
        first += int(run.size());
    }
}

bool TCustomTreeView::Ask(Question question, TTreeNode* node)
{
    bool allowed = false;
    Guarded([&] { allowed = (this->*question)(node); });
    return allowed;
}

void TCustomTreeView::NodeExpanded(TTreeNode* node)
{
    const TNodeRef held(node);
    const bool allowed = Ask(&TCustomTreeView::CanExpand, node);
    if (held.Get() && !allowed)
        SetExpandedQuietly(node, false);
    else if (held.Get() && node->childCount() == 0)
        node->setExpanded(false);
}

void TCustomTreeView::NodeCollapsed(TTreeNode* node)
{
    const TNodeRef held(node);
    const bool allowed = Ask(&TCustomTreeView::CanCollapse, node);
    if (held.Get() && !allowed)
        SetExpandedQuietly(node, true);
    else if (held.Get() && IsInBranch(GetSelected(), node))
        setCurrentItem(NearestInSight(GetSelected()), 0, QItemSelectionModel::ClearAndSelect);
}

void TCustomTreeView::SetExpandedQuietly(TTreeNode* node, bool expanded)
{
    const QSignalBlocker quiet(this);
    node->setExpanded(expanded);
}

void TCustomTreeView::SelectQuietly(TTreeNode* node)
{
    m_announced = TNodeRef(node);
    setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
}

bool TCustomTreeView::CanChange(TTreeNode* node)
{
    bool allowed = true;
    emit OnChanging(this, node, allowed);
    return allowed;
}

void TCustomTreeView::AnnounceSelection()
{
    TTreeNode* const node = GetSelected();
    if (node == m_announced.Get())
        return;

    const TNodeRef previous = std::exchange(m_announced, TNodeRef(node));
    if (node) {
        // After each step, a handler may have moved the selection on, with events of its own.
        const TNodeRef held = m_announced;
        const auto superseded = [&] { return !held.Get() || GetSelected() != node; };
        const bool allowed = Ask(&TCustomTreeView::CanChange, node);
        if (superseded())
            return;
        if (!allowed)
            return SelectQuietly(previous.Get());
        if (m_autoExpand)
            FollowSelection(previous.Get(), node);
        if (superseded())
            return;
    }
    if (GetChangeDelay() > 0)
        m_changeTimer.start();
    else
        Change();
}

void TCustomTreeView::FollowSelection(TTreeNode* from, TTreeNode* to)
{
    if (IsInBranch(from, to))
        return; // it is open already, or has just been closed
    const TNodeRef target(to);
    for (TNodeRef left(from); left.Get() && !IsInBranch(target.Get(), left.Get());)
        std::exchange(left, TNodeRef(left.Get()->parent())).Get()->setExpanded(false);
    if (target.Get())
        to->setExpanded(true);
}

void TCustomTreeView::Change()
{
    m_changeTimer.stop();
    Guarded([this] { emit OnChange(this, GetSelected()); });
}

void TCustomTreeView::FocusArrived(bool byMouse)
{
    if (!byMouse && !GetSelected())
        setCurrentItem(topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
}

QModelIndex TCustomTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    Reveal(currentItem()); // or the key would act on the first root
    const QModelIndex before = currentIndex();
    const QModelIndex target = WinControl::moveCursor(action, modifiers);
    // After opening or closing a node Qt answers with the index from before, whose node may be gone by now.
    return target == before ? currentIndex() : target;
}

QItemSelectionModel::SelectionFlags TCustomTreeView::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const
{
    // Without Current, setCurrentIndex goes on to keep its argument as the start of a range, though a handler
    // may have removed that node meanwhile. For a single selection the flag changes nothing else.
    const auto command = WinControl::selectionCommand(index, event);
    return event ? command : command | QItemSelectionModel::Current;
}

bool TCustomTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return !m_readOnly && WinControl::edit(index, trigger, event);
}

bool TCustomTreeView::IgnoresPress(const QMouseEvent& event) const
{
    if (event.button() == Qt::RightButton)
        return !m_rightClickSelect;
    const QPoint position = event.position().toPoint();
    const QModelIndex index = indexAt(position);
    return !index.isValid() || (!m_showButtons && !visualRect(index).contains(position));
}

void TCustomTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && IgnoresPress(*event))
        HandleMouse(event);
    else
        WinControl::mousePressEvent(event);
}

void TCustomTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (IgnoresPress(*event))
        HandleMouse(event);
    else
        WinControl::mouseDoubleClickEvent(event);
}

} // namespace tavernwick
