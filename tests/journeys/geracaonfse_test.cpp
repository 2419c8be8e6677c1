// Invoice generation through the program as apps/lavrix assembles it:
// "&3 Contas a Receber" lists a client's open receivables, "Gerar NF"
// opens "Gerar NFSe" on the current one with the unit's codes and taxes,
// the invoice is written and linked, the transmission declined, and the
// receivables screen shows the receivable invoiced.
#include "jornada.h"

#include "invoices/screens/painelvaloresnfsegerar.h"
#include "invoices/screens/tfrm_nfse_gerar.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace lavrix::test {
namespace {

// A single receivable is followed from the search list to an invoice and back. The unit linked to
// it supplies the tax rate and service codes that the invoice window is expected to show, and the
// last invoice number in the defaults decides the new one. The second click on the same button
// checks that an invoiced receivable cannot be invoiced again.
class ServiceInvoiceFromReceivables : public Journey {};

TEST_P(ServiceInvoiceFromReceivables, AReceivableBecomesAnInvoiceFromTheReceivablesScreen)
{
    // The batch inserts HON without a conflict clause, so an existing row has to go first.
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
    // Parameters and defaults are written before the login, as this test asks for no refresh
    // afterwards. The unit's service and activity codes need their matching rows in the two lists.
    db().execBatch(
        "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R');"
        "INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V');"
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, aliquota_iss_padrao, codigo_municipio, nfse_tipo_servico, "
        "nfse_codigo_cnae, nfse_tributacao) VALUES ('U1', 'Matriz', 5, '3106200', '17.14', '6911701', '001');"
        "INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
        "('17.14', 'Advocacia', 3106200);"
        "INSERT INTO rirod_cnae (Codigo_CNAE, Descricao) VALUES ('6911701', 'Advocacia');"
        "UPDATE Rirod_Default_ SET UltimaNotaFiscal = '70';");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    // Ties the pieces together: type HON, unit U1 and a value of 800, from which the tax is worked
    // out.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Valor_pg, Status, Dt_Vencim, Unidade) "
              "VALUES ('FAT', '601', 'C1', 'R', 'HON', 800, 0, 0, :d, 'U1')",
              {{"d", QDate(2026, 3, 10).startOfDay()}});

    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    type(w, "Edit3", "C1");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    // With exactly one row found, the current record that "Gerar NF" works on can only be 601.
    ASSERT_EQ(w->cpr().recordCount(), 1);

    // Turned true by the handler; without it, a window that never opened would leave the checks
    // inside unrun and unnoticed.
    bool vista = false;
    modals.on(QStringLiteral("TFrm_NFSe_Gerar"), [&](QWidget* tela) {
        auto* g = static_cast<invoices::TFrm_NFSe_Gerar*>(tela);
        vista = true;
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Gerar NFSe"));
        EXPECT_EQ(g->edtCliente->text(), QStringLiteral("Cliente Um SA"));
        EXPECT_EQ(g->cbUnidade->currentData().toString(), QStringLiteral("U1"));
        EXPECT_EQ(g->cbCTISS->currentText(), QStringLiteral("001"));
        // The unit's 5 percent of 800 is 40,00.
        EXPECT_EQ(g->valores->edtISS->text(), QStringLiteral("40,00"));
        // Yes to generating, No to transmitting. Both are queued before the click, as the prompts
        // come up during it; the message between them is a notice and takes no reply.
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
        click(g, "btnGerarNFSe");
    });
    ASSERT_TRUE(click(w, "btnGerarNF"));
    EXPECT_TRUE(vista);
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Deseja gerar a NF ?"), QStringLiteral("Nota fiscal registrada com sucesso !"),
                                            QStringLiteral("Deseja transmitir a NFSe ?\r\r Ambiente : Produção")}))
        << prompts.texts().join(" / ").toStdString();
    // The defaults held 70 as the last number, so this invoice is 71.
    EXPECT_EQ(db().scalar("SELECT Valor_ISS FROM Rirod_NotaF WHERE Numero = '71'").toDouble(), 40.0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '71'").toInt(), 1);
    // Read without a new search, so the screen itself must have taken up the number; trimming
    // allows for a padded column.
    EXPECT_EQ(w->cpr().value("NumNf").toString().trimmed(), QStringLiteral("71"));

    // The receivable now invoiced is refused.
    prompts.clear();
    // The click still goes through; the refusal comes as a message naming document 601. The
    // prompts were cleared just before, so it cannot be a leftover of the first round.
    ASSERT_TRUE(click(w, "btnGerarNF"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A CPR 601 já está associado a uma NF !"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ServiceInvoiceFromReceivables);

} // namespace
} // namespace lavrix::test
