#pragma once

#include <tavernwick/platform/controls/TreeNode.h>
#include <tavernwick/platform/controls/WinControl.h>

#include <QTimer>

namespace tavernwick {

/// QTreeWidget as a control: one column without a header, and one selected node at most. As with any Qt view,
/// a handler that wants the tree gone calls deleteLater.
class TCustomTreeView : public WinControl<QTreeWidget>
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS

public:
    /// Whether selecting a node opens it and closes the branch that the selection has left.
    bool GetAutoExpand() const { return m_autoExpand; }
    void SetAutoExpand(bool expand) { m_autoExpand = expand; }
    /// Pixels between the frame and the nodes.
    int GetBorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    /// Milliseconds for which the selection must rest before OnChange.
    int GetChangeDelay() const { return m_changeTimer.interval(); }
    void SetChangeDelay(int delay) { m_changeTimer.setInterval(std::max(delay, 0)); }
    /// Whether the selection shows only while the tree has the focus.
    bool GetHideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide) { SetLook(m_hideSelection, hide); }
    /// Whether the node under the mouse is underlined.
    bool GetHotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool track) { SetLook(m_hotTrack, track); }
    /// Whether the user is kept from editing the texts of nodes.
    bool GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool GetRightClickSelect() const { return m_rightClickSelect; }
    void SetRightClickSelect(bool select) { m_rightClickSelect = select; }
    /// Whether the highlight spans the row, and not the node alone.
    bool GetRowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool wholeRow) { SetLook(m_rowSelect, wholeRow); }
    bool GetShowButtons() const { return m_showButtons; }
    void SetShowButtons(bool show) { SetLook(m_showButtons, show); }
    bool GetShowLines() const { return m_showLines; }
    void SetShowLines(bool show) { SetLook(m_showLines, show); }
    /// Whether a text that is cut off shows in full as a tool tip.
    bool GetToolTips() const { return m_toolTips; }
    void SetToolTips(bool show) { m_toolTips = show; }

    /// The selected node, or null.
    TTreeNode* GetSelected() const { return selectedItems().value(0); }

signals:
    TAVERNWICK_WINCONTROL_EVENTS
    /// Qt has moved the highlight to the node by now; a refusal moves it back.
    void OnChanging(QObject* sender, QTreeWidgetItem* node, bool& allowChange);
    /// The node is null when none is selected.
    void OnChange(QObject* sender, QTreeWidgetItem* node);

protected:
    explicit TCustomTreeView(QWidget* parent);

    /// These are asked as a node is selected, opened or closed. Answering false, or throwing, undoes that.
    virtual bool CanChange(TTreeNode* node);
    virtual bool CanExpand(TTreeNode*) { return true; }
    virtual bool CanCollapse(TTreeNode*) { return true; }

    /// The pictures that nodes name by ImageIndexRole, all of one size.
    void SetImages(const QList<QImage>& images);

    TTreeNode* AddRoot(const QString& text, int imageIndex);
    /// Gives a node closed children of these texts, without any event. A child that is there already stays
    /// the same node, so that the selection and pointers to it last.
    void ReplaceChildren(TTreeNode* node, const QStringList& texts, int imageIndex);

    void FocusArrived(bool byMouse) override;
    void updateGeometries() override;
    int sizeHintForColumn(int column) const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    class Delegate;

    void InstallDelegate();
    void SetLook(bool& option, bool value);
    bool ShowsSelection() const { return !m_hideSelection || hasFocus(); }
    bool IgnoresPress(const QMouseEvent& event) const;

    using Question = bool (TCustomTreeView::*)(TTreeNode*);
    bool Ask(Question question, TTreeNode* node);
    void NodeExpanded(TTreeNode* node);
    void NodeCollapsed(TTreeNode* node);
    void SetExpandedQuietly(TTreeNode* node, bool expanded);
    void SelectQuietly(TTreeNode* node);
    void AnnounceSelection();
    void FollowSelection(TTreeNode* from, TTreeNode* to);
    void Change();

    QList<QIcon> m_images;
    QTimer m_changeTimer;
    /// The selection as the events have last told it.
    TNodeRef m_announced;
    int m_borderWidth = 0;
    bool m_autoExpand = false;
    bool m_hideSelection = true;
    bool m_hotTrack = false;
    bool m_readOnly = false;
    bool m_rightClickSelect = false;
    bool m_rowSelect = false;
    bool m_showButtons = true;
    bool m_showLines = true;
    bool m_toolTips = true;
};

} // namespace tavernwick
