// Tests that need the prepared program folder (engines, models, data/) skip
// without it on a developer's machine but fail in CI (CI=true), so that a
// green CI run means the engines were tested.
#pragma once

#include <QTest>
#include <cstdlib>
#include <string_view>

inline bool InContinuousIntegration() {
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

#define QSKIP_WITHOUT_MODELS(reason)                 \
    do {                                             \
        if (InContinuousIntegration()) QFAIL(reason); \
        QSKIP(reason);                               \
    } while (false)
