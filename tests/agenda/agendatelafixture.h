#pragma once
// The agenda screen's tests: user "ana" (lawyer A) logged in, its own
// workstation settings folder, no parameters and no installation profile.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "support/screentest.h"

#include <QTemporaryDir>

namespace lavrix::test {

class AgendaTelaTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The workstation settings file of this test alone (both engines' runs go side by side).
        core::log::setTempFolderForTesting(m_pastaLocal.path());
        core::session().clear();
        core::session().userCode = "ana";
        core::session().lawyerCode = "A";
        core::datamGer().parametros() = core::ParameterCache();
        core::datamGer().setInstalacao({});
    }
    void TearDown() override
    {
        core::log::setTempFolderForTesting({});
        core::datamGer().setInstalacao({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    QTemporaryDir m_pastaLocal;
};

} // namespace lavrix::test
