#pragma once

// PELMARIN_ADDRESS_SANITIZER is 1 in a build that runs under the address sanitizer, as GCC and Clang each tell it,
// and 0 in any other. The sanitize build also defines PELMARIN_SANITIZE_BUILD, which its tests hold against this.
#if defined(__SANITIZE_ADDRESS__)
#define PELMARIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELMARIN_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef PELMARIN_ADDRESS_SANITIZER
#define PELMARIN_ADDRESS_SANITIZER 0
#endif
