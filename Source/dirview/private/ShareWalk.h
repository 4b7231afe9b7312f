#pragma once

#include <tavernwick/platform/system/Network.h>

#include <QStringList>

#include <functional>

namespace tavernwick::dirview {

/// One walk down the network, through domains and servers, for the names of its disk shares.
class ShareWalk
{
public:
    static constexpr int Failed = -1;
    static constexpr int NotOpened = -2;

    /// Only `domains` are entered, unless there are none. Pending events are processed before each entry, and
    /// then `stillWanted` is asked; once it says no, the list is not touched again.
    ShareWalk(QStringList& list, QStringList domains, std::function<bool()> stillWanted);

    /// Adds the shares below a container, or on the whole network, and returns the list's count.
    int Collect(const TNetResource* container);

private:
    bool KeepGoing() const;
    bool VisitBatch(const std::vector<TNetResource>& batch);
    void Visit(const TNetResource& entry);

    QStringList& m_list;
    const QStringList m_domains;
    const std::function<bool()> m_stillWanted;
    const std::shared_ptr<TNetwork> m_network = NetworkSource();
};

} // namespace tavernwick::dirview
