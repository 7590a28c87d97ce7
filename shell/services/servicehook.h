#pragma once

// One replaceable implementation of a platform service: the real one unless a test installed another.
template <typename Service, typename Real>
class ServiceHook final {
public:
    static Service& current()
    {
        if (s_installed)
            return *s_installed;
        static Real real;
        return real;
    }
    // nullptr puts the real implementation back.
    static void install(Service* service) { s_installed = service; }

private:
    static inline Service* s_installed = nullptr;
};
