#pragma once

#include <tavernwick/platform/controls/TreeView.h>
#include <tavernwick/platform/system/Drives.h>
#include <tavernwick/platform/system/Network.h>
#include <tavernwick/platform/text/StringList.h>

namespace tavernwick {

namespace dirview {
Q_NAMESPACE

enum TDriveType {
    dtNone = 0,
    dtDRIVE_REMOVABLE = 1,
    dtDRIVE_FIXED = 2,
    dtDRIVE_REMOTE = 4,
    dtDRIVE_CDROM = 8,
    dtDRIVE_RAMDISK = 16,
    dtDRIVE_SHAREFOLDER = 32,
};
Q_DECLARE_FLAGS(TDriveTypes, TDriveType)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDriveTypes)
Q_FLAG_NS(TDriveTypes)

enum TAttribute { atNone = 0, atReadOnly = 1, atHidden = 2, atSysFile = 4, atDirectory = 8, atArchive = 16 };
Q_DECLARE_FLAGS(TAttributes, TAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAttributes)
Q_FLAG_NS(TAttributes)

/// 8 to 64.
using TImageSize = int;

/// Puts TDirectoryView on the palette.
void Register();

} // namespace dirview

using dirview::TAttribute, dirview::TAttributes, dirview::TDriveType, dirview::TDriveTypes,
    dirview::TImageSize;
using enum dirview::TAttribute;
using enum dirview::TDriveType;

/// A tree of drives, network shares and folders. It reads folders as they are opened, and looks in each
/// selected one for the files that SearchFile names. Paths read C:\usr\share\ or \\SERVER\SHARE\docs\, and
/// ToNativePath gives what the operating system can open.
class TDirectoryView : public TCustomTreeView
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ GetActive WRITE SetActive STORED false DESIGNABLE false)
    Q_PROPERTY(tavernwick::dirview::TAttributes Attributes READ GetAttributes WRITE SetAttributes)
    Q_PROPERTY(QString Directory READ GetDirectory STORED false)
    Q_PROPERTY(QStringList DomainList READ GetDomainList WRITE SetDomainList)
    Q_PROPERTY(tavernwick::dirview::TDriveTypes DriveType READ GetDriveType WRITE SetDriveType)
    Q_PROPERTY(QString FileName READ GetFileName STORED false)
    Q_PROPERTY(int ImageSize READ GetImageSize WRITE SetImageSize)
    Q_PROPERTY(QString SearchFile READ GetSearchFile WRITE SetSearchFile)
    Q_PROPERTY(bool AutoExpand READ GetAutoExpand WRITE SetAutoExpand)
    Q_PROPERTY(int BorderWidth READ GetBorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int ChangeDelay READ GetChangeDelay WRITE SetChangeDelay)
    TAVERNWICK_COLOR_PROPERTIES
    Q_PROPERTY(bool HideSelection READ GetHideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool HotTrack READ GetHotTrack WRITE SetHotTrack)
    TAVERNWICK_POPUP_MENU_PROPERTY
    Q_PROPERTY(bool ReadOnly READ GetReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool RightClickSelect READ GetRightClickSelect WRITE SetRightClickSelect)
    Q_PROPERTY(bool RowSelect READ GetRowSelect WRITE SetRowSelect)
    Q_PROPERTY(bool ShowButtons READ GetShowButtons WRITE SetShowButtons)
    Q_PROPERTY(bool ShowLines READ GetShowLines WRITE SetShowLines)
    Q_PROPERTY(bool ToolTips READ GetToolTips WRITE SetToolTips)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TDirectoryView(QWidget* parent = nullptr);

    /// Each assignment of true builds the tree afresh, and false empties it. In Designer the value is only
    /// kept.
    bool GetActive() const { return m_active; }
    void SetActive(bool active);

    /// What is listed and found besides plain files. Without atDirectory no folder has children.
    TAttributes GetAttributes() const { return m_attributes; }
    void SetAttributes(TAttributes attributes)
    {
        m_attributes = KnownOr(*this, "Attributes", attributes, m_attributes);
    }

    /// The path of the node last selected, ending in a backslash.
    QString GetDirectory() const { return m_directory; }
    /// The first name that each pattern matched there, separated by ";".
    QString GetFileName() const { return m_fileName; }

    /// The domains whose shares are listed, in capitals; all of them if it is empty.
    TStringList& GetDomainList() { return m_domainList; }
    void SetDomainList(const QStringList& domains);

    /// The kinds of root, from the next build on.
    TDriveTypes GetDriveType() const { return m_driveType; }
    void SetDriveType(TDriveTypes types) { m_driveType = KnownOr(*this, "DriveType", types, m_driveType); }

    /// The width and height of the nodes' pictures.
    TImageSize GetImageSize() const { return m_imageSize; }
    void SetImageSize(TImageSize size);

    /// Patterns separated by ";", which double quotes protect. A change searches the selected folder again.
    QString GetSearchFile() const { return m_searchFile; }
    void SetSearchFile(const QString& patterns);

    /// Lists the folders of a node, and of each sibling after it.
    void AddFirst(TTreeNode* node);
    /// Makes the folders in `path` the children of a node.
    void AddTree(TTreeNode* node, const QString& path);

    /// Opens the way to a folder and returns its node, which is neither opened nor selected. Case is ignored
    /// unless it tells two folders apart. Null for a bare root, and for a path that the tree does not hold.
    TTreeNode* ExpandDirectory(const QString& path);

    /// Adds the names of the disk shares below a resource, or on the whole network, in capitals. Returns the
    /// list's count, -2 if the resource cannot be opened, and -1 if the walk fails or the view is destroyed
    /// meanwhile: events are processed as it goes.
    int GetNetworkResource(QStringList& list, const TNetResource* netResource = nullptr);

public slots:
    /// Qt's own would follow a loop of links for ever. This one, like the * key, opens no link on its way
    /// down, and stays on the file system where it starts: a folder where another one is mounted stays
    /// closed.
    void expandAll();

signals:
    /// A folder was selected, or searched again, and at least one pattern matched.
    void OnFind(QObject* sender, const QString& directory, const QString& fileName);

protected:
    bool CanChange(TTreeNode* node) override;
    bool CanExpand(TTreeNode* node) override;
    bool CanCollapse(TTreeNode* node) override;
    void DefaultKeyPress(QKeyEvent* event) override;

private:
    using QTreeWidget::expandRecursively;

    void ListFolders(TTreeNode* node, const QString& path);
    /// The node's path is given, since it is known there.
    void ExpandBranch(TTreeNode* node, const QString& path);
    TTreeNode* ExpandParts(QStringList parts);
    TTreeNode* ExpandChildDirectory(TTreeNode* node, const QStringList& parts, qsizetype index);

    bool m_active = false;
    TAttributes m_attributes = atReadOnly | atHidden | atSysFile | atDirectory | atArchive;
    QString m_directory;
    QString m_fileName;
    TStringList m_domainList;
    TDriveTypes m_driveType = dtDRIVE_FIXED;
    TImageSize m_imageSize = 16;
    QString m_searchFile;
    /// Counts the builds, so that one which waits on the network can tell that a later one has taken its
    /// place.
    unsigned m_build = 0;
};

} // namespace tavernwick
