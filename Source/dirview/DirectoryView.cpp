#include <tavernwick/dirview/DirectoryView.h>

#include <tavernwick/common/Split.h>
#include <tavernwick/dirview/private/NodeImages.h>
#include <tavernwick/dirview/private/ShareWalk.h>
#include <tavernwick/platform/controls/Registry.h>
#include <tavernwick/platform/system/FileSearch.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QGuiApplication>
#include <QScopeGuard>

#include <map>

namespace tavernwick {

using namespace dirview;

namespace {

struct RootKind {
    TDriveType type;
    NodeImage image;
};

const std::map<TDriveKind, RootKind> RootKinds = {
    {dkRemovable, {dtDRIVE_REMOVABLE, RemovableDriveImage}},
    {dkFixed, {dtDRIVE_FIXED, FixedDriveImage}},
    {dkRemote, {dtDRIVE_REMOTE, NetworkImage}},
    {dkCdRom, {dtDRIVE_CDROM, CdRomImage}},
    {dkRamDisk, {dtDRIVE_RAMDISK, FixedDriveImage}},
};

constexpr std::pair<TAttribute, TFileAttribute> MaskBits[] = {
    {atReadOnly, faReadOnly},   {atHidden, faHidden},   {atSysFile, faSysFile},
    {atDirectory, faDirectory}, {atArchive, faArchive},
};

int MaskOf(TAttributes attributes)
{
    int mask = 0;
    for (const auto& [attribute, bit] : MaskBits)
        mask |= attributes & attribute ? bit : 0;
    return mask;
}

/// The busy cursor, until the result goes out of scope.
[[nodiscard]] auto ShowBusy()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard(QGuiApplication::restoreOverrideCursor);
}

/// Only a root can be a drive: below it, "[D:]" is a name like any other. Made in one pass, since the path of
/// a deep folder is long.
QString PathOf(const TTreeNode* node)
{
    QStringList texts;
    for (; node; node = node->parent())
        texts.prepend(node->text(0));
    if (texts.first().startsWith(u'['))
        texts.first() = texts.first().mid(1, 2);
    return texts.join(u'\\') + u'\\';
}

QStringList FirstMatches(const QString& directory, const QString& searchFile, int mask)
{
    QStringList patterns;
    Line_GetS(searchFile, ";", patterns);
    return FindFirstMatches(directory, patterns, mask);
}

/// The child of exactly that text, or else the first that differs only in case.
TTreeNode* FindChild(const TTreeNode* node, const QString& text)
{
    for (const auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->child(i)->text(0).compare(text, sensitivity) == 0)
                return node->child(i);
        }
    }
    return nullptr;
}

/// Takes the drive, or the server and the share, off the parts of a path, and returns the text of their node.
QString TakeRootText(QStringList& parts)
{
    if (parts.size() <= 3 || !Trim(parts[0] + parts[1]).isEmpty())
        return u'[' + parts.takeFirst() + u']';
    const QString share = "\\\\" + parts[2] + u'\\' + parts[3];
    parts.remove(0, 4);
    return share;
}

} // namespace

void dirview::Register()
{
    RegisterComponents(ComponentPage, {Describe<TDirectoryView>("tavernwick/dirview/DirectoryView.h",
                                                                "A tree of drives, shares and folders")});
}

TDirectoryView::TDirectoryView(QWidget* parent) : TCustomTreeView(parent)
{
    SetReadOnly(true);
    SetImageSize(m_imageSize);
}

void TDirectoryView::SetDomainList(const QStringList& domains)
{
    m_domainList.SetText(JoinLines(domains).toUpper());
}

void TDirectoryView::SetImageSize(TImageSize size)
{
    m_imageSize = std::clamp(size, 8, 64);
    SetImages(LoadNodeImages(m_imageSize));
}

void TDirectoryView::SetSearchFile(const QString& patterns)
{
    if (std::exchange(m_searchFile, patterns) != patterns && !IsDesigning() && GetSelected())
        CanChange(GetSelected());
}

void TDirectoryView::SetActive(bool active)
{
    if (IsDesigning()) {
        m_active = active;
        return;
    }
    const auto busy = ShowBusy();
    const auto stillWanted = [view = QPointer(this), build = ++m_build] {
        return view && view->m_build == build;
    };
    m_active = false;
    clearSelection(); // raises OnChange
    if (!stillWanted())
        return;
    clear();
    if (!active)
        return;

    for (const TDrive& drive : GetDrives()) {
        if (const RootKind kind = RootKinds.at(drive.Kind); m_driveType & kind.type)
            AddRoot(QStringLiteral("[%1:]").arg(drive.Letter), kind.image);
    }
    if (m_driveType & dtDRIVE_SHAREFOLDER) {
        QStringList shares;
        const int count = ShareWalk(shares, m_domainList, stillWanted).Collect(nullptr);
        if (!stillWanted())
            return;
        for (const QString& share : shares.first(std::max(count, 0)).filter(u"\\\\"))
            AddRoot(share, NetworkImage);
    }
    AddFirst(topLevelItem(0));
    m_active = true;
}

int TDirectoryView::GetNetworkResource(QStringList& list, const TNetResource* netResource)
{
    return ShareWalk(list, m_domainList, [view = QPointer(this)] { return !view.isNull(); })
        .Collect(netResource);
}

void TDirectoryView::AddFirst(TTreeNode* node)
{
    if (!node)
        return;
    const TTreeNode* parent = node->parent() ? node->parent() : invisibleRootItem();
    for (int i = parent->indexOfChild(node); i >= 0 && i < parent->childCount(); ++i)
        ListFolders(parent->child(i), PathOf(parent->child(i)));
}

void TDirectoryView::AddTree(TTreeNode* node, const QString& path)
{
    const auto busy = ShowBusy();
    if (node)
        ListFolders(node, path.endsWith(u'\\') ? path : path + u'\\');
}

void TDirectoryView::ListFolders(TTreeNode* node, const QString& path)
{
    QStringList folders;
    for (const TSearchRec& entry : FindFiles(path + "*.*", MaskOf(m_attributes))) {
        if (entry.IsDirectory)
            folders.append(entry.Name);
    }
    ReplaceChildren(node, folders, ClosedFolderImage);
}

bool TDirectoryView::CanExpand(TTreeNode* node)
{
    const auto busy = ShowBusy();
    const TFolderWalk walk;
    const QString path = PathOf(node);
    ListFolders(node, path);
    // One level ahead, so that it shows which of the children can be opened.
    for (int i = 0; i < node->childCount(); ++i)
        ListFolders(node->child(i), path + node->child(i)->text(0) + u'\\');
    if (node->parent())
        SetImageIndex(node, OpenFolderImage);
    return true;
}

bool TDirectoryView::CanCollapse(TTreeNode* node)
{
    if (node->parent())
        SetImageIndex(node, ClosedFolderImage);
    return true;
}

bool TDirectoryView::CanChange(TTreeNode* node)
{
    const TNodeRef held(node);
    const TTreeNode* const selected = GetSelected();
    TCustomTreeView::CanChange(node);
    if (!held.Get() || GetSelected() != selected)
        return true; // a handler has moved on, and what it selected is what Directory tells

    const QString directory = m_directory = PathOf(node);
    const QString fileName = m_fileName =
        FirstMatches(directory, m_searchFile, MaskOf(m_attributes)).join(u';');
    if (!fileName.isEmpty())
        Guarded([&] { emit OnFind(this, directory, fileName); });
    return true;
}

TTreeNode* TDirectoryView::ExpandDirectory(const QString& path)
{
    const QPointer<TDirectoryView> alive(this);
    TTreeNode* const node = ExpandParts(path.split(u'\\'));
    if (node || !alive || !path.contains(u'"'))
        return node;

    // No folder has these quotes in its name, so they may be there to enclose one.
    QStringList parts;
    Line_GetS(path, "\\", parts);
    const bool nothingLost = parts.join(u'\\') == QString(path).remove(u'"');
    return nothingLost ? ExpandParts(parts) : nullptr;
}

TTreeNode* TDirectoryView::ExpandParts(QStringList parts)
{
    const TNodeRef root(FindChild(invisibleRootItem(), TakeRootText(parts)));
    if (!root.Get())
        return nullptr;
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();

    TTreeNode* const found = ExpandChildDirectory(root.Get(), parts, 0);
    if (!found && root.Get())
        root.Get()->setExpanded(false);
    return found;
}

TTreeNode* TDirectoryView::ExpandChildDirectory(TTreeNode* node, const QStringList& parts, qsizetype index)
{
    if (index >= parts.size())
        return nullptr;
    const TNodeRef held(node);
    if (node->isExpanded())
        CanExpand(node); // the folder may have changed since
    else
        node->setExpanded(true);

    TTreeNode* const child = held.Get() ? FindChild(node, parts[index]) : nullptr;
    return !child || index + 1 == parts.size() ? child : ExpandChildDirectory(child, parts, index + 1);
}

void TDirectoryView::expandAll()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        ExpandBranch(topLevelItem(i), PathOf(topLevelItem(i)));
}

void TDirectoryView::ExpandBranch(TTreeNode* node, const QString& path)
{
    const auto busy = ShowBusy();
    const TFolderWalk walk;
    const TNodeRef held(node);
    scheduleDelayedItemsLayout(); // so that Qt lays out the tree once, and not once for each folder
    node->setExpanded(true);
    // A link may lead back up, and another file system, like /proc, is a drive of its own: both are shown,
    // and the walk goes into neither.
    for (int i = 0; held.Get() && i < node->childCount(); ++i) {
        TTreeNode* const child = node->child(i);
        const QString childPath = path + child->text(0);
        if (child->childCount() > 0 && !IsLink(childPath) && !IsMountPoint(childPath))
            ExpandBranch(child, childPath + u'\\');
    }
}

void TDirectoryView::DefaultKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Asterisk && currentItem())
        ExpandBranch(currentItem(), PathOf(currentItem()));
    else
        TCustomTreeView::DefaultKeyPress(event);
}

} // namespace tavernwick
