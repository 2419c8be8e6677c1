// The slip manager through the program as apps/lavrix assembles it: a user
// whose only right is the payables side of the command ("D2M2") opens it
// from "Financeiro", finds a client's slip by its due range and reads what
// is attached to it on page "Dados".
#include "jornada.h"

#include "bankslips/screens/paineldadosboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "platform/dataset/recordset.h"
#include "shell/main/tmain_form.h"
#include "shell/security/passwordhash.h"
#include "ui_common/grids/grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class SlipManager : public Journey {
protected:
    void preparaBoletos()
    {
        const QDate venc(2027, 4, 10);
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, ger_boleto) VALUES "
            "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
            "('C1', 'Construtora Alfa', 'Construtora Alfa SA', 'Ativo', 'C'), ('C2', 'Beta', 'Beta SA', 'Ativo', 'C');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, Status) VALUES ('501', 'C1', 300, '77', 1);"));
        const auto boleto = [&](const char* cliente, const QDate& d) {
            return scalar(QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, codigo_cliente, data_vencimento, situacao, "
                                         "tipo_boleto, valor_liquido, nome_sacado, nosso_numero) VALUES ('BRA', :c, :v, 0, 0, 300, "
                                         ":c, :n) RETURNING codigo_boleto"),
                          {{QStringLiteral("c"), QString::fromLatin1(cliente)}, {QStringLiteral("v"), d.startOfDay()},
                           {QStringLiteral("n"), QString::number(++m_nosso)}})
                .toInt();
        };
        m_boleto = boleto("C1", venc);
        boleto("C1", venc.addMonths(3));
        boleto("C2", venc);
        for (const char* doc : {"R-1", "R-2"})
            db().exec(QStringLiteral("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, Valor, Status, Dt_Vencim, codigo_boleto) "
                                     "VALUES (:d, '501', 'C1', 'R', 150, 2, :v, :b)"),
                      {{QStringLiteral("d"), QString::fromLatin1(doc)}, {QStringLiteral("v"), venc.startOfDay()},
                       {QStringLiteral("b"), m_boleto}});
        const int remessa = scalar(QStringLiteral("INSERT INTO Rirod_Boleto_Remessa (usuario, data, qtd_arquivos, valor_total, "
                                                  "nome_arquivo, diretorio_arquivo, codigo_conta_bancaria) VALUES ('ANA', :d, 1, 300, "
                                                  "'CB0001.REM', '/remessas', 'BRA') RETURNING codigo"),
                                   {{QStringLiteral("d"), venc.addDays(-20).startOfDay()}})
                                .toInt();
        db().exec(QStringLiteral("INSERT INTO Rirod_Boleto_Remessa_Lista (codigo_remessa, codigo_boleto, vencimento, valor_boleto) "
                                 "VALUES (:r, :b, :v, 300)"),
                  {{QStringLiteral("r"), remessa}, {QStringLiteral("b"), m_boleto}, {QStringLiteral("v"), venc.startOfDay()}});
        // The finance clerk: payables at level 2, nothing else.
        const int id = scalar(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, Status, Acesso) VALUES "
                                             "('BIA', 'Bia Souza', 'M2', 1, 1) RETURNING id_usuario"))
                           .toInt();
        db().exec(QStringLiteral("INSERT INTO Rirod_SenhaUsuario (IdUsuario, SenhaHash, DtCriacao) VALUES (:i, :h, :d)"),
                  {{QStringLiteral("i"), id}, {QStringLiteral("h"), shell::hashPassword(QStringLiteral("Boleto#1"))},
                   {QStringLiteral("d"), QDateTime::currentDateTime()}});
    }
    int m_boleto = 0;
    int m_nosso = 0;
};

TEST_P(SlipManager, APayablesClerkFindsAClientsSlipAndReadsItsDetails)
{
    preparaBoletos();
    ASSERT_TRUE(logIn(QStringLiteral("BIA"), QStringLiteral("Boleto#1")));
    prompts.clear();
    runCommand(QStringLiteral("BGerenciadordeBoleto1"));
    auto* w = screen<bankslips::TFrm_Gerenciador_Boleto>();
    ASSERT_NE(w, nullptr) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    // The receivables' code is asked first and its refusal told; the
    // payables' code then grants the command.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Nível de segurança insuficiente para acesso a esta função.")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gerenciador de Boleto"));
    // One manager: the command again brings it back.
    {
        LenientPrompts quiet(&prompts);
        runCommand(QStringLiteral("BGerenciadordeBoleto1"));
    }
    EXPECT_EQ(screen<bankslips::TFrm_Gerenciador_Boleto>(), w);
    prompts.clear();
    EXPECT_EQ(w->boletos()->recordCount(), 0);  // nothing open falls due today

    type(w, QStringLiteral("edtCliente"), QStringLiteral("C1"));
    type(w, QStringLiteral("edtVencimentoDe"), QStringLiteral("01/04/2027"));
    type(w, QStringLiteral("edtVencimentoAte"), QStringLiteral("30/04/2027"));
    ASSERT_TRUE(click(w, QStringLiteral("btnProcura")));
    expectNoMessages();
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblNomeCliente"))->text(), QStringLiteral("Construtora Alfa"));
    ASSERT_EQ(w->boletos()->recordCount(), 1);
    EXPECT_EQ(w->boletos()->value(QStringLiteral("codigo_boleto")).toInt(), m_boleto);
    EXPECT_EQ(w->boletos()->value(QStringLiteral("NumeroNFSe")).toString(), QStringLiteral("77"));

    w->pgcPrincipal->setCurrentIndex(1);
    EXPECT_EQ(w->pnlTopo->height(), 489);
    bankslips::PainelDadosBoleto* dados = w->pgcDados;
    EXPECT_EQ(dados->grdCPR->gridModel()->recordCount(), 2);
    EXPECT_EQ(dados->grdCPR->footerText(dados->grdCPR->columnByField(QStringLiteral("Valor"))), QStringLiteral("300,00"));
    EXPECT_EQ(dados->grdNF->gridModel()->recordCount(), 1);
    EXPECT_EQ(dados->grdRemessa->gridModel()->recordCount(), 1);
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("edtRemArquivo"))->text(), QStringLiteral("CB0001.REM"));
    EXPECT_EQ(dados->grdEmails->gridModel()->recordCount(), 0);
    closeScreens();
}

LAVRIX_INSTANTIATE_DB_TEST(SlipManager);

} // namespace
} // namespace lavrix::test
