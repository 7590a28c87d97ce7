#include "filestates.h"

#include "nativepath.h"

FileStates::State FileStates::of(const std::string& path)
{
    auto known = m_known.find(path);
    if (known == m_known.end()) {
        const NativePathInfo info = InspectPath(path);
        const State state = !info.exists                     ? State::Missing
                            : info.isFolder || !info.readable ? State::Unreadable
                                                              : State::Readable;
        known = m_known.emplace(path, state).first;
    }
    return known->second;
}
