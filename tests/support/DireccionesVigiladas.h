#pragma once
// Whether the address checker watches this test program. GCC says so with __SANITIZE_ADDRESS__;
// clang before version 18 says so only through __has_feature.
namespace testsupport {

constexpr bool DireccionesVigiladas()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

} // namespace testsupport
