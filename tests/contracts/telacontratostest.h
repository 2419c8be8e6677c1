#pragma once
// The contract screen's tests: every access granted, the contract subsystem
// registered, its catalogues, and the contracts K-1 (client C1) and K-2
// (client C2) of foreign parties, whose codes are not checked as CPF/CNPJ.
#include "contratosfixture.h"
#include "contracts/registercontracts.h"
#include "core/datamodule/tdatam_ger.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"

namespace lavrix::test {

class TelaContratosTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        contracts::registerContracts();
        criaCadastrosContratos(db());
        db().exec("UPDATE Rirod_CliFor SET Ing = 1");
        gravaContratoDireto(db(), "K-1", "C1");
        gravaContratoDireto(db(), "K-2", "C2");
    }
    void TearDown() override
    {
        core::datamGer().setInstalacao({});
        ui_common::setAccessCheck({});
        // The audit rows the screens wrote keep the data module's list open
        // on this test's database.
        core::datamGer().Fecha();
        ScreenTest::TearDown();
    }
};

} // namespace lavrix::test
