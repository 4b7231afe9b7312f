#pragma once

#include <support/Form.h>
#include <support/ScratchDrive.h>

#include <tavernwick/dirview/DirectoryView.h>

#include <QLineEdit>

namespace tavernwick::test {

/// A shown form with a built tree of a scratch drive. The focus is on an edit before the tree.
struct Tree {
    explicit Tree(const std::vector<std::string>& entries = {});

    /// The nodes in sight, as "[C:](a+ b(c))": + marks a closed node with children.
    QString Outline() const;
    /// The first node in sight with that text.
    TTreeNode* Node(const QString& text) const;
    int ImageOf(const QString& text) const { return Node(text)->data(0, ImageIndexRole).toInt(); }
    QRect RectOf(const QString& text) const { return view->visualItemRect(Node(text)); }

    void ClickNode(const QString& text, Qt::MouseButton button = Qt::LeftButton) const;
    void ClickButtonOf(const QString& text) const;

    ScratchDrive drive;
    Form form;
    QLineEdit* edit = form.Add<QLineEdit>("edit");
    TDirectoryView* view = form.Add<TDirectoryView>("view");
    /// Each OnFind, as "directory|names".
    QStringList finds;
};

} // namespace tavernwick::test
