/*
 * Presents the mounted shares as a network tree that is opened level by level: the network, its
 * domains, their servers and their shares. Each level below the top is worked out afresh from
 * MountedVolumes, so it shows what is mounted at that moment, and is handed over as a single
 * batch.
 */
#include <tavernwick/platform/system/Network.h>

#include <tavernwick/platform/system/private/MountTable.h>

#include <map>
#include <set>
#include <utility>

namespace tavernwick {
namespace {

using enum TNetResource::TDisplayType;

class SingleBatch : public TNetEnumeration
{
public:
    explicit SingleBatch(std::vector<TNetResource> entries) : m_entries(std::move(entries)) {}

    // The exchange leaves the list empty, so a second call returns no entries, which marks the
    // end.
    std::vector<TNetResource> NextBatch() override { return std::exchange(m_entries, {}); }

private:
    std::vector<TNetResource> m_entries;
};

QString ServerOf(const Volume& volume)
{
    // Sections 0 and 1 are the empty ones before the two leading backslashes, so "\\SERVER\SHARE"
    // gives "\\SERVER".
    return volume.share.section(u'\\', 0, 2);
}

/// The names one level below a container.
std::set<QString> NamesIn(const TNetResource& container)
{
    const QString wanted = container.RemoteName.toUpper();
    std::map<QString, QString> domainOfServer; // the first one named, so that no server is listed twice
    std::set<QString> names;
    for (const Volume& volume : MountedVolumes()) {
        if (volume.share.isEmpty())
            continue;
        // If a server's volumes name different domains, emplace keeps the first, and the server is
        // listed under that one.
        const auto& [server, domain] = *domainOfServer.emplace(ServerOf(volume), volume.domain).first;
        if (container.DisplayType == Network)
            names.insert(domain);
        else if (container.DisplayType == Domain && wanted == domain)
            names.insert(server);
        else if (container.DisplayType == Server && wanted == server)
            names.insert(volume.share);
    }
    return names;
}

class MountedShares : public TNetwork
{
public:
    std::unique_ptr<TNetEnumeration> Open(const TNetResource* container) override
    {
        if (!container)
            return std::make_unique<SingleBatch>(std::vector{TNetResource{Network, SmbProvider.toString()}});
        if (container->DisplayType == Share)
            return nullptr;

        // Relies on Network, Domain, Server and Share being consecutive enumerators in this order.
        const auto level = TNetResource::TDisplayType(int(container->DisplayType) + 1);
        const auto type = level == Share ? TNetResource::TType::Disk : TNetResource::TType::Any;
        std::vector<TNetResource> entries;
        for (const QString& name : NamesIn(*container))
            entries.push_back({level, name, type});
        // A container with nothing below it gives a null pointer, as a share does, and not an
        // empty enumeration.
        return entries.empty() ? nullptr : std::make_unique<SingleBatch>(std::move(entries));
    }
};

} // namespace

std::shared_ptr<TNetwork>& NetworkSource()
{
    // Returned by reference, so a caller can put another network in its place for all later
    // callers.
    static std::shared_ptr<TNetwork> source = std::make_shared<MountedShares>();
    return source;
}

} // namespace tavernwick
