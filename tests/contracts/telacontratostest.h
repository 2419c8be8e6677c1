#pragma once
// The contract screen's tests: every access granted, the contract subsystem
// registered, its catalogues, and the contracts K-1 (client C1) and K-2
// (client C2) of foreign parties, whose codes are not checked as CPF/CNPJ.
#include "contratosfixture.h"
#include "contracts/registercontracts.h"
#include "contracts/screens/tform_contratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telacontrato.h"

#include <QTabWidget>

namespace lavrix::test {

// Answers each picker operation with the code set for it (else the current
// value) and keeps the requests.
class SeletoresRespondidos : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        return respostas.value(p.operacao, p.atual);
    }
    QHash<QString, QString> respostas;
    QList<ui_common::PedidoSeletor> pedidos;
};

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
    // The contract screen on a contract with the tab of that name chosen,
    // and the tabs that hold it (innermost first).
    contracts::TForm_Contratos* abreAba(const QString& numero, const QString& aba)
    {
        ui_common::TelaContratoNumero* tela = nullptr;
        auto* w = qobject_cast<contracts::TForm_Contratos*>(ui_common::createScreenWith("TForm_Contratos", nullptr, tela));
        if (!w) return nullptr;
        tela->Abrecpr(numero);
        show(w);
        for (QWidget* p = find<QWidget>(w, aba); p && p != w; p = p->parentWidget()) {
            QWidget* pilha = p->parentWidget();
            if (auto* paginas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr)
                paginas->setCurrentWidget(p);
        }
        return w;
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
