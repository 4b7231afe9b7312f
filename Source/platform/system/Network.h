#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace tavernwick {

/// The provider of SMB shares.
inline constexpr QStringView SmbProvider = u"Microsoft Windows Network";

/// One entry of the hierarchy network, domain, server, share.
struct TNetResource {
    enum class TDisplayType { Network, Domain, Server, Share };
    enum class TType { Any, Disk, Print };
    enum class TScope { Connected, GlobalNet, Remembered };

    TDisplayType DisplayType = TDisplayType::Network;
    /// As in SALES, \\SERVER or \\SERVER\SHARE.
    QString RemoteName;
    TType Type = TType::Any;
    TScope Scope = TScope::GlobalNet;
    QString Provider = SmbProvider.toString();
};

/// The entries of one container, a batch at a time. Destroying it closes it.
class TNetEnumeration
{
public:
    virtual ~TNetEnumeration() = default;

    /// Empty when there are no more. May throw.
    virtual std::vector<TNetResource> NextBatch() = 0;
};

/// A source of network resources.
class TNetwork
{
public:
    virtual ~TNetwork() = default;

    /// The networks when `container` is null. Null if the container cannot be opened.
    virtual std::unique_ptr<TNetEnumeration> Open(const TNetResource* container) = 0;
};

/// The source in use, which can be replaced, though not by null. At first it lists the SMB shares that the
/// machine has mounted, each in the domain that its mount options name, or else in WORKGROUP.
std::shared_ptr<TNetwork>& NetworkSource();

} // namespace tavernwick
