#include "filestates.h"

#include "nativepath.h"

namespace {

FileStates::State LookUp(const std::string& path)
{
    const NativePathInfo info = InspectPath(path);
    return !info.exists                     ? FileStates::State::Missing
           : info.isFolder || !info.readable ? FileStates::State::Unreadable
                                             : FileStates::State::Readable;
}

} // namespace

FileStates::State FileStates::of(const std::string& path)
{
    auto known = m_known.find(path);
    if (known == m_known.end())
        known = m_known.emplace(path, LookUp(path)).first;
    return known->second;
}

bool FileStates::recheck()
{
    // Only files already looked at can have changed for the user; the rest are looked at when shown.
    bool changed = false;
    for (auto& [path, state] : m_known) {
        const State now = LookUp(path);
        changed = changed || now != state;
        state = now;
    }
    return changed;
}
