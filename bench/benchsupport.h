#pragma once
// What every benchmark program does before it measures: a headless
// platform, test-mode paths, and the engines to measure (SQLite always,
// PostgreSQL when the test server is configured; scripts/bench.sh starts one).
#include "platform/db/database.h"
#include "support/dbtest.h"

#include <QStandardPaths>
#include <cstdio>
#include <utility>
#include <vector>

namespace lavrix::bench {

// Before the QApplication is made.
inline void preparaAmbiente()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

inline std::vector<std::pair<db::Engine, const char*>> motoresMedidos()
{
    std::vector<std::pair<db::Engine, const char*>> engines{{db::Engine::SQLite, "sqlite"}};
    if (test::TestDatabase::postgresConfigured())
        engines.emplace_back(db::Engine::PostgreSQL, "postgres");
    else
        std::printf("PostgreSQL não medido: LAVRIX_TEST_PGHOST não definido (scripts/bench.sh inicia um servidor).\n");
    return engines;
}

} // namespace lavrix::bench
