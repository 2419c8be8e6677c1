#pragma once
// Puts the up-to-date SQLite database every test program shares (built once a
// run) where a first start keeps its embedded database, folder/lavrix.db, so a
// test of what comes after the creation does not build the whole structure
// again: the embedded database's preparation finds it current and goes on with
// the initial data and the connection entry.
#include <QString>

namespace lavrix::test {

void seedEmbeddedDatabase(const QString& folder);

} // namespace lavrix::test
