#pragma once

#include "nceval/engine_state.h"
#include "nceval/evaluator.h"
#include "runtime/run_error.h"
#include "test_host.h"

#include <QString>

#include <optional>

// One window's evaluator on a headless host, for either editor window.
struct EvaluatorFixture {
    explicit EvaluatorFixture(Profile profile) : state(profile, host), evaluator(state) {}

    TestHost host;
    EngineState state;
    Evaluator evaluator;

    Variant mykeisan(const QString &expr) { return evaluator.mykeisan(expr); }
    const QStringList &messages() { return host.scripted().messages(); }
};

inline const Profile bothProfiles[] = {Profile::Main, Profile::Memo};

inline const char *profileName(Profile profile)
{
    return profile == Profile::Main ? "Frm編集" : "frmMemo";
}

// The number of the run-time error the call raises, or nothing when it returns.
template <typename Call>
std::optional<int> runErrorOf(Call call)
{
    try {
        call();
    } catch (const RunError &e) {
        return e.number();
    }
    return std::nullopt;
}
