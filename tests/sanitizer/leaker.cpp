// Leaks one block, either through libdbus or from this program's own code, then exits.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Not inlined, so no copy of the pointer stays in a live stack frame when the leak check runs.
[[gnu::noinline]] bool LeakThroughDbus()
{
    void* library = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (!library)
        return false;
    // A message that is never unreferenced: its blocks are allocated deep inside the library.
    using NewCall = void* (*)(const char*, const char*, const char*, const char*);
    auto* newCall = reinterpret_cast<NewCall>(dlsym(library, "dbus_message_new_method_call"));
    if (!newCall)
        return false;
    return newCall("org.example.Leak", "/org/example/Leak", "org.example.Leak", "Leak") != nullptr;
}

[[gnu::noinline]] void LeakOwn()
{
    void* volatile block = std::malloc(1032);
    std::memset(block, 1, 1032);
    block = nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "dbus") == 0) {
        if (!LeakThroughDbus()) {
            std::fputs("libdbus-1.so.3 could not be loaded\n", stderr);
            return 2;
        }
        return 0;
    }
    LeakOwn();
    return 0;
}
