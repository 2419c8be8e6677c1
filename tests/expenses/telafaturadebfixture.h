#pragma once
// The reimbursement invoicing screen's tests: user "U1" with every right,
// the settings row read, and the screen opened on client C1's March search.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "support/screentest.h"

#include <QComboBox>
#include <functional>

namespace lavrix::test {

class TelaFaturaDebFixture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        core::session().access = QStringLiteral("D9R9");
        core::session().allUnits = true;
        // The settings row as this test's database holds it.
        core::datamGer().RefreshSistema();
    }
    void TearDown() override
    {
        // The data module's record sets (the audit's among them) are bound
        // to this test's database: closed, the next test binds its own.
        core::datamGer().Fecha();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // The screen with client C1's March search typed and listed by number;
    // `antes` types or checks more before "&Procurar".
    expenses::TForm_FaturaDeb* procura(const std::function<void(expenses::TForm_FaturaDeb*)>& antes = {})
    {
        auto* w = show(new expenses::TForm_FaturaDeb(nullptr));
        EXPECT_TRUE(w->inicia(1));
        type(w, "Editraz", "C1");
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        type(w, "MaskEdit3", "10042026");
        type(w, "MaskEdit4", "10042026");
        if (antes) antes(w);
        w->filtros->indiceB->setCurrentIndex(1); // "Numero"
        EXPECT_TRUE(click(w, "SpeedButton3"));
        return w;
    }
};

} // namespace lavrix::test
