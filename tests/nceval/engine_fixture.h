#pragma once

#include "evaluator_fixture.h"
#include "nceval/variable_store.h"
#include "nceval/word_reader.h"
#include "test_host.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Texts in failure reports as readable text rather than bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// One editor window's word reader, variable store and evaluator on a headless host
// (10000 twips wide, so the variable list starts at x = 8000).
struct Engine {
    explicit Engine(Profile profile = Profile::Main) : st(profile, host), eval(st), store(st, eval), reader(st, store) {}

    const QStringList &messages() { return host.scripted().messages(); }
    // Every canvas operation since the last call, in the trace format.
    QStringList drawn()
    {
        QStringList out;
        for (const auto &op : host.recording().ops())
            out.append(op.toString());
        host.recording().clearOps();
        return out;
    }

    TestHost host{10000, 8000};
    EngineState st;
    Evaluator eval;
    VariableStore store;
    WordReader reader;
};

// The store's message for a variable that holds no value; `number` as `Str` writes it.
inline QString undefinedMessage(const QString &number)
{
    return QStringLiteral("変数#") + number + QStringLiteral("は未定義です");
}

// Test names for the two windows' engines.
inline std::string windowName(const testing::TestParamInfo<Profile> &info)
{
    return info.param == Profile::Main ? "Main" : "Memo";
}
