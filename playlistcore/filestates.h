#pragma once

#include <string>
#include <unordered_map>

// What is known of the files a list names, looked at only when an entry is shown, so a long
// list costs nothing up front.
class FileStates final {
public:
    enum class State { Readable, Missing, Unreadable };
    State of(const std::string& path);
    // Looks at every file known again; true when any came, went or changed its state.
    bool recheck();

private:
    std::unordered_map<std::string, State> m_known;
};
