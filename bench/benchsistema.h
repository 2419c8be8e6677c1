#pragma once
// A benchmark database that the program's own routines run on: the engine's
// database filled once, made the program's connection, its settings row read.

#include "benchsupport.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

namespace lavrix::bench {

inline db::Database& baseDoSistema(db::Engine engine, const std::function<void(db::Database&)>& preenche)
{
    db::Database& db = basePorMotor(engine, preenche);
    core::setDatabase(db);
    core::datamGer().RefreshSistema();
    return db;
}

} // namespace lavrix::bench
