// The lesson pages in the whole program (filled in below).
#include <gtest/gtest.h>
