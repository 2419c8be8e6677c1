// The return list's settlement run on both engines: each checked record of
// status 0 settles its slip with its log row, a written-off slip is
// cancelled when the user agrees, unchecked records are logged with their
// status text, a failure stops the run with the slips before it settled;
// and the return-file and slip list reports read back.
#include "baixaboletofixture.h"
#include "support/textopdf.h"

#include "bankslips/data/retornoboletodados.h"
#include "bankslips/reports/relatoriosboleto.h"
#include "bankslips/rules/baixaretornoboleto.h"
#include "ui_common/reports/relatorios.h"

#include <QFile>
#include <QTemporaryDir>

namespace lavrix::bankslips::baixaretornoboleto_test {

class BaixaRetornoBoleto : public BaixaBoletoTest {
protected:
    RegistroRetorno linha(int boleto, int status, bool marcado, const char* valor = "100")
    {
        RegistroRetorno r;
        r.status = status;
        r.marcado = marcado;
        r.idBoleto = boleto ? QString::number(boleto) : QString();
        r.nossoNumero = QString::number(boleto);
        r.valorOriginal = reais(valor);
        r.valorPago = reais(valor);
        r.tarifa = reais("2.50");
        r.dataCredito = QDate(2027, 3, 13);
        r.numeroArquivo = u("321");
        return r;
    }

    PedidoBaixaRetorno pedido()
    {
        PedidoBaixaRetorno p;
        p.tipoDoc = u("BOL");
        p.conta.codigo = u("BRA");
        p.conta.numeroBanco = u("237");
        p.textoConta = u("Bradesco Centro  Agência 1234  Conta 98765");
        p.numeroArquivo = u("321");
        p.nomeArquivo = u("CB120301.RET");
        p.pasta = u("/retornos");
        p.usuario = u("U1");
        return p;
    }

    int log(int boleto, const char* coluna)
    {
        return valor(u("SELECT %1 FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b AND cancelado = 0").arg(u(coluna)),
                     {{u("b"), boleto}})
            .toInt();
    }
    int logs(int boleto)
    {
        return contagem(u("SELECT COUNT(*) FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b"), {{u("b"), boleto}});
    }
    int situacao(int boleto)
    {
        return contagem(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), boleto}});
    }
    int auditoria(const char* operacao)
    {
        return contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GerBolRetorno' AND Operacao = :o"),
                        {{u("o"), u(operacao)}});
    }
};

TEST_P(BaixaRetornoBoleto, SettlesCancelsAndLogsEachRecordAsItsCheckAndStatusSay)
{
    const int pago = boleto("100");
    receber(pago, "P1", "60");
    receber(pago, "P2", "40");
    const int naoMarcado = boleto("100");
    receber(naoMarcado, "N1", "100");
    const int baixado = boleto("100");
    const int recusado = boleto("100");
    const int semReceber = boleto("100");
    const QList<RegistroRetorno> linhas{linha(pago, RetornoOk, true),          linha(naoMarcado, RetornoOk, false),
                                        linha(baixado, RetornoBaixadoBanco, true), linha(recusado, RetornoBaixadoBanco, true),
                                        linha(semReceber, RetornoOk, true),    linha(0, RetornoNaoEncontrado, false)};
    QStringList perguntas;
    PassosBaixaRetorno passos;
    passos.confirmaCancelamento = [&](const QString& p) {
        perguntas << p;
        return perguntas.size() == 1;  // the first yes, the second no
    };
    QList<int> progresso;
    passos.progresso = [&](int feitos, int) { progresso << feitos; };
    const ResultadoBaixaRetorno r = BaixaAutomaticaRetorno(db(), linhas, pedido(), passos);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(progresso, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(perguntas.value(0), u("O boleto %1 foi cancelado pelo banco, o sistema irá cancelar o boleto automáticamente.\r"
                                    "Deseja continuar ?")
                                      .arg(baixado));

    EXPECT_EQ(situacao(pago), 3);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b AND Status = 4"), {{u("b"), pago}}), 2);
    EXPECT_EQ(log(pago, "conciliado"), 1);
    EXPECT_EQ(log(pago, "erro"), 0);
    EXPECT_EQ(dinheiro(u("SELECT valor_tarifa FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b"), {{u("b"), pago}}),
              reais("2.50"));

    EXPECT_EQ(situacao(naoMarcado), 0);
    EXPECT_EQ(log(naoMarcado, "erro"), 1);
    EXPECT_EQ(valor(u("SELECT msg_erro FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b"), {{u("b"), naoMarcado}}).toString(),
              u("Boleto Ok."));

    EXPECT_EQ(situacao(baixado), 4);
    EXPECT_EQ(logs(baixado), 0);
    EXPECT_EQ(situacao(recusado), 0);
    EXPECT_EQ(logs(recusado), 0);

    EXPECT_EQ(situacao(semReceber), 0);
    EXPECT_EQ(log(semReceber, "conciliado"), 0);
    EXPECT_EQ(log(semReceber, "erro"), 0);
    EXPECT_EQ(valor(u("SELECT msg_erro FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b"), {{u("b"), semReceber}}).toString(),
              u(""));
    EXPECT_EQ(valor(u("SELECT msg_erro FROM Rirod_Boleto_Retorno WHERE codigo_boleto = 0")).toString(),
              u("Boleto não encontrado."));

    EXPECT_EQ(auditoria("Conciliado"), 1);
    EXPECT_EQ(auditoria("NaoConciliado"), 1);
    EXPECT_EQ(auditoria("CancelaBolFim"), 1);
    EXPECT_EQ(auditoria("BaixaFim"), 2);
}

TEST_P(BaixaRetornoBoleto, ACheckedRecordInErrorStopsTheRunBeforeAnything)
{
    const int a = boleto("100");
    receber(a, "A1", "100");
    const ResultadoBaixaRetorno r =
        BaixaAutomaticaRetorno(db(), {linha(a, RetornoOk, true), linha(0, RetornoValorDiverge, true)}, pedido(), {});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.recusada);
    EXPECT_EQ(r.erro, u("Existe boleto com erros e selecionados !"));
    EXPECT_EQ(situacao(a), 0);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_Boleto_Retorno")), 0);
    EXPECT_EQ(auditoria("ErroBaixaSel"), 1);
}

// A failure in the second slip: the first stays settled and logged, the
// second and the third untouched, and the run reports no success.
TEST_P(BaixaRetornoBoleto, AFailureStopsTheRunWithTheSlipsBeforeItSettled)
{
    const int primeiro = boleto("100");
    receber(primeiro, "F1", "100");
    const int segundo = boleto("100");
    receber(segundo, "F2", "100");
    const int terceiro = boleto("100");
    receber(terceiro, "F3", "100");
    RegistroRetorno falha = linha(segundo, RetornoOk, true, "0");  // the settlement refuses a slip value of 0
    falha.valorPago = reais("100");
    const ResultadoBaixaRetorno r = BaixaAutomaticaRetorno(
        db(), {linha(primeiro, RetornoOk, true), falha, linha(terceiro, RetornoOk, true)}, pedido(), {});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.recusada);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_EQ(situacao(primeiro), 3);
    EXPECT_EQ(log(primeiro, "conciliado"), 1);
    for (int b : {segundo, terceiro}) {
        EXPECT_EQ(situacao(b), 0) << b;
        EXPECT_EQ(logs(b), 0) << b;
        EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b AND Status = 4"), {{u("b"), b}}), 0);
    }
}

TEST(ChecagemBaixaRetorno, TheTypeTheSelectionAndTheAccountInThatOrder)
{
    EXPECT_EQ(ChecaBaixaRetorno({}, 0, {}).aviso, QStringLiteral("Favor selecionar o tipo de documento !"));
    EXPECT_EQ(ChecaBaixaRetorno(QStringLiteral("BOL"), 0, {}).aviso, QStringLiteral("Nenhum boleto selecionado !"));
    EXPECT_EQ(ChecaBaixaRetorno(QStringLiteral("BOL"), 1, {}).aviso, QStringLiteral("Conta não selecionada !"));
    EXPECT_EQ(ChecaBaixaRetorno(QStringLiteral("BOL"), 1, QStringLiteral("BRA")).falta, FaltaBaixaRetorno::Nenhuma);
    EXPECT_EQ(PerguntaDataBaixaRetorno(QStringLiteral("15/03/2027")),
              QString::fromUtf8("Atenção, deseja realmente baixar as CPRs com a data de baixa 15/03/2027 ? "));
}

TEST_P(BaixaRetornoBoleto, TheReturnReportListsTheFilesReconciledRowsWithTotals)
{
    const int a = boleto("100");
    receber(a, "R1", "100");
    const int b = boleto("50");
    receber(b, "R2", "50");
    RegistroRetorno lb = linha(b, RetornoOk, true, "50");
    lb.jurosMulta = reais("1.25");
    ASSERT_TRUE(BaixaAutomaticaRetorno(db(), {linha(a, RetornoOk, true), lb}, pedido(), {}).ok);
    // Another file's row and an error row stay out.
    PedidoRetornoBoleto outro;
    outro.numeroArquivo = u("3210");
    outro.idBoleto = QString::number(a);
    outro.conciliado = true;
    outro.valorOriginal = u("999");
    GravaBoletoRetorno(db(), outro, u("U1"));

    EXPECT_TRUE(LeRelatorioRetorno(db(), u("321"), u("341")).isEmpty());
    const QList<LinhaRelatorioRetorno> linhas = LeRelatorioRetorno(db(), u("321"), u("237"));
    ASSERT_EQ(linhas.size(), 1);  // a's row was superseded by the other file's
    EXPECT_EQ(LeRelatorioRetorno(db(), u("32"), QString()).size(), 0);  // equality, not a pattern
    const QStringList l = RelatorioArquivoRetorno(linhas)->prepare().lines();
    const QString texto = l.join(u("\n"));
    EXPECT_TRUE(texto.contains(u("Relatório de Arquivo Retorno"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("Banco : BRADESCO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("Número Arquivo :321")));
    EXPECT_TRUE(texto.contains(u("Diretório Arquivo : /retornos\\CB120301.RET")));
    EXPECT_TRUE(texto.contains(u("R$ 50,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("R$ 1,25")));
    EXPECT_TRUE(texto.contains(u("Quantídade : ")));
    EXPECT_TRUE(texto.contains(u("Totalizadores :")));

    // Nothing reconciled in a file: the warning and no PDF.
    prompts.clear();
    EXPECT_TRUE(ImprimeRelatorioRetorno(db(), u("999"), QString()).isEmpty());
    EXPECT_EQ(prompts.lastText(), u("Não existe dados para o relatório !"));
}

TEST(RelatorioBoletos, TheSlipListWithItsSecondLineAndTotals)
{
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("nosso_numero"), QStringLiteral("nome_sacado"), QStringLiteral("valor_boleto"),
        QStringLiteral("ValorMultaJuros"), QStringLiteral("valor_desconto"), QStringLiteral("valor_liquido"),
        QStringLiteral("data_quitacao"), QStringLiteral("num_doc"), QStringLiteral("data_vencimento"),
        QStringLiteral("ContaBancaria"), QStringLiteral("situacao_desc"), QStringLiteral("Numero_NFSe")});
    const auto reais = [](const char* t) { return QVariant::fromValue(*Currency::parse(QString::fromLatin1(t))); };
    dados->addRow({QStringLiteral("00000000042"), QStringLiteral("Cliente Um SA"), reais("1234.56"), reais("1.44"), reais("0"),
                   reais("1236.00"), QDate(2027, 3, 13), QStringLiteral("701"), QDate(2027, 3, 10),
                   QStringLiteral("Bradesco Centro"), QStringLiteral("Quitado"), QStringLiteral("90")});
    dados->addRow({QStringLiteral("00000000043"), QStringLiteral("Cliente Dois"), reais("100"), reais("0"), reais("5"),
                   reais("95"), QVariant(), QStringLiteral("702"), QDate(2027, 4, 10), QStringLiteral("Bradesco Centro"),
                   QStringLiteral("Em aberto"), QString()});
    const auto rel = RelatorioBoletos(dados, QStringLiteral("Advocacia Exemplo"), QStringLiteral("U1"));
    EXPECT_EQ(rel->orientation(), QPageLayout::Landscape);
    const QString texto = rel->prepare().lines().join(QLatin1Char('\n'));
    for (const char* esperado : {"Relatório de Boletos", "Empresa : Advocacia Exemplo", "Usuário :U1", "Situação :",
                                 "Número NFSe :", "Quitado", "R$ 1.334,56", "R$ 1.331,00", "R$ 5,00", "Quantídade : "})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    test::ScriptedPrompts prompts;
    EXPECT_TRUE(ImprimeRelatorioBoletos(std::make_shared<report::TableData>(QStringList{QStringLiteral("nosso_numero")}))
                    .isEmpty());
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não existe dados para o relatório !"));
}

TEST(RelatorioBoletos, ThePdfReadsBack)
{
    LinhaRelatorioRetorno l;
    l.nossoNumero = QStringLiteral("00000000042");
    l.valorOriginal = *Currency::parse(QStringLiteral("1234.56"));
    l.valorRecebido = *Currency::parse(QStringLiteral("1236"));
    l.nomeSacado = QStringLiteral("Cliente Um SA");
    l.numeroBanco = QStringLiteral("237");
    l.seqRegistro = QStringLiteral("321");
    QTemporaryDir pasta;
    const auto rel = RelatorioArquivoRetorno({l});
    const QString pdf = ui_common::ExportaPDF(*rel, pasta.filePath(QStringLiteral("retorno.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = test::TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Relatório de Arquivo Retorno"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(texto.contains(QStringLiteral("R$ 1.236,00")));
}

LAVRIX_INSTANTIATE_DB_TEST(BaixaRetornoBoleto);

} // namespace lavrix::bankslips::baixaretornoboleto_test
