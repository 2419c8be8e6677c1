#pragma once
// A SQLite database with the whole structure for the harnesses whose reader
// writes what it reads: made once per process in the harness's folder; each
// input runs inside a transaction rolled back afterwards, so every input
// meets the same empty tables.
#include "fuzzfile.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"

#include <QCoreApplication>

namespace lavrix::fuzz {

inline db::Database& banco()
{
    static int argc = 1;
    static char nome[] = "lavrix-fuzz";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    static db::Database b = [] {
        const QString arquivo = pasta() + QStringLiteral("/lavrix.db");
        QFile::remove(arquivo);
        db::Database d = db::Database::open(db::ConnectionTarget::sqlite(arquivo), {}, {}, true);
        db::schema::bringUpToDate(d);
        return d;
    }();
    return b;
}

} // namespace lavrix::fuzz

// libFuzzer builds the database before the first input, outside its time
// limit (the plain driver builds it on the first input).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lavrix::fuzz::banco();
    return 0;
}
