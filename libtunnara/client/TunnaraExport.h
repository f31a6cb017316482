#pragma once

// The library is built with hidden visibility; only what carries this mark (and what the
// version script lists) leaves the shared object.
#define TUNNARA_EXPORT __attribute__((visibility("default")))
