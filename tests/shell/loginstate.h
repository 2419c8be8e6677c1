#pragma once
// Puts the program-wide login state back as a test found it.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/session.h"
#include "shell/login/connectionchoice.h"

namespace lavrix::test {

inline void resetLoginState()
{
    core::datamGer().Fecha();
    core::database().close();
    core::setDatabase({});
    core::session().clear();
    core::InstallationSettings::setFileName({});
    shell::connectionChoice() = shell::ConnectionChoice();
}

} // namespace lavrix::test
