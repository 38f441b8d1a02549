#pragma once
// The English words of the adaptive path (generated at build time from the
// course's vocabulary and SCOWL's common levels), with how common each is.
#include <cstddef>

#include "CAdaptivePath.h"

extern const CPathWord kPathWords[];
extern const std::size_t kPathWordCount;
