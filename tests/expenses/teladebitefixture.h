#pragma once
// The expense screen's tests: the user "U1" of lawyer "ANA" with every
// access, the client "C1", expenses without a folder allowed, the login's
// expense values cleared; `abre` shows the screen searching every status.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "support/screentest.h"

#include <QComboBox>

namespace lavrix::test {

class TelaDebiteBase : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        core::session().lawyerCode = "ANA";
        core::session().access = "R8M8P8B8D8A8C8T8E8";
        expenses::LimpaSessaoDebite();
        core::datamGer().IniciaStatusDebite();
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Setor, Unidade, Status) VALUES ('ANA', 'Ana', 'S1', 'SP', 'Ativo')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Ativo', 'C')");
        // Expenses without a folder may be saved.
        db().exec("UPDATE Rirod_Default_ SET Permite_Deb_NOID = 1");
        core::datamGer().RefreshSistema();
    }
    void TearDown() override
    {
        expenses::LimpaSessaoDebite();
        core::session().clear();
        ScreenTest::TearDown();
    }
    expenses::TForm_Debite* abre()
    {
        auto* w = show(new expenses::TForm_Debite);
        w->inicia();
        // Every status ("Todos"), not only the first the screen opens on.
        w->pesquisa->cbStatus->setCurrentIndex(w->pesquisa->cbStatus->count() - 1);
        w->procuraClick();
        return w;
    }
};

} // namespace lavrix::test
