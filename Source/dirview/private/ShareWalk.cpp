#include <tavernwick/dirview/private/ShareWalk.h>

#include <QCoreApplication>

namespace tavernwick::dirview {

using enum TNetResource::TDisplayType;
using enum TNetResource::TScope;
using enum TNetResource::TType;

ShareWalk::ShareWalk(QStringList& list, QStringList domains, std::function<bool()> stillWanted)
    : m_list(list), m_domains(std::move(domains)), m_stillWanted(std::move(stillWanted))
{
}

int ShareWalk::Collect(const TNetResource* container)
{
    if (!KeepGoing())
        return Failed;
    try {
        const std::unique_ptr<TNetEnumeration> entries = m_network->Open(container);
        if (!entries)
            return NotOpened;
        for (auto batch = entries->NextBatch(); !batch.empty(); batch = entries->NextBatch()) {
            if (!VisitBatch(batch))
                return Failed;
        }
    } catch (...) {
        return Failed; // a server that fails only shortens the list
    }
    return int(m_list.size());
}

bool ShareWalk::KeepGoing() const
{
    QCoreApplication::processEvents();
    return m_stillWanted();
}

/// Returns whether the walk goes on.
bool ShareWalk::VisitBatch(const std::vector<TNetResource>& batch)
{
    for (const TNetResource& entry : batch) {
        if (!KeepGoing() || (entry.DisplayType == Network && entry.Provider != SmbProvider))
            break;
        Visit(entry);
    }
    return m_stillWanted();
}

void ShareWalk::Visit(const TNetResource& entry)
{
    if (entry.Scope != Connected && entry.Scope != GlobalNet)
        return;
    const QString name = entry.RemoteName.toUpper();
    if (entry.Type == Disk && !name.isEmpty())
        m_list.append(name);

    const bool unwantedDomain =
        entry.DisplayType == Domain && !m_domains.isEmpty() && !m_domains.contains(name, Qt::CaseInsensitive);
    if (entry.Type != Print && !unwantedDomain)
        Collect(&entry);
}

} // namespace tavernwick::dirview
