// The per-unit NFS-e wizard driven through its controls on both engines,
// with a recording double of the invoices' NFS-e services: the steps and
// their refusals, the lot look-up with the manual protocol, the lot message,
// and "Executar" for each operation.
#include "core/routines/localsettings.h"
#include "core/services/documentosnfse.h"
#include "core/services/impressaonfse.h"
#include "core/services/transmissaonfse.h"
#include "nfse_transmission/screens/painelconsultalotenfse.h"
#include "nfse_transmission/screens/painelnotasnfse.h"
#include "nfse_transmission/screens/painelopcaonfse.h"
#include "nfse_transmission/screens/tfrm_nfse_envio.h"
#include "notasnfseenviofixture.h"
#include "mail/mailhelpers.h"
#include "platform/ui/failure.h"
#include "core/datamodule/tdatam_ger.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <stdexcept>

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace lavrix::test {
namespace {

// Every call the wizard makes, in order.
class ServicosNFSeGravados : public core::TransmissaoNFSe, public core::ImpressaoNFSe, public core::DocumentosNFSe {
public:
    // One log for all three service interfaces, so the order of calls across them can be checked.
    // Tests that use takeLast remove the entry they check, which lets a later comparison with the
    // whole list prove that nothing else was called in between.
    QStringList chamadas;
    // When set, the pending-lot consult throws after it has logged itself, so a failed consult
    // still appears in chamadas.
    bool consultaFalha = false;
    // Runs inside the send, after the call is logged. A test uses it to change the database at the
    // moment a real send would, after the checks made beforehand and before the wizard looks at
    // the outcome.
    std::function<void()> aoEnviar;
    // Invoices are joined with a semicolon because a key may itself hold a comma, as "8,9" does.
    // Booleans print as 0 or 1, so sending 1 and 8,9 to the test environment in lots of 4 logs
    // "envia 1;8,9 1 4".
    bool EnviaLoteNFSe(const QStringList& notas, QProgressBar*, bool homologacao, int tamanho) override
    {
        chamadas << QStringLiteral("envia %1 %2 %3").arg(notas.join(QLatin1Char(';'))).arg(homologacao).arg(tamanho);
        if (aoEnviar) aoEnviar();
        return true;
    }
    // An empty list logs "pendentes " with its trailing space, and the send test compares against
    // exactly that text.
    bool ConsultaLotesPendentesNFSe(const QList<qint64>& lotes) override
    {
        QStringList l;
        for (qint64 c : lotes) l << QString::number(c);
        chamadas << QStringLiteral("pendentes ") + l.join(QLatin1Char(';'));
        if (consultaFalha) throw std::runtime_error("certificado ausente");
        return true;
    }
    bool ConsultaLoteNFSe(const QString& lote, const QString& unidade, bool silencioso, bool qualquer) override
    {
        chamadas << QStringLiteral("lote %1 %2 %3 %4").arg(lote, unidade).arg(silencioso).arg(qualquer);
        return true;
    }
    // Answers false so that the consult test reaches the wizard's error message instead of its
    // success message.
    bool ConsultaNFSe(const QStringList& notas, bool silencioso) override
    {
        chamadas << QStringLiteral("rps %1 %2").arg(notas.join(QLatin1Char(';'))).arg(silencioso);
        return false;
    }
    bool CancelaNFSe(const QStringList& notas, const QString& motivo, bool silencioso) override
    {
        chamadas << QStringLiteral("cancela %1 %2 %3").arg(notas.join(QLatin1Char(';')), motivo).arg(silencioso);
        return true;
    }
    QString ImprimeNFSe(const QStringList&, bool, const QString&) override { return {}; }
    // The second argument is left out of the log; the text holds the invoices, the order fields
    // and the output number, in that sequence.
    QString ImprimeNFSePorUnidade(const QStringList& notas, const QString&, const QString& ordem, int saida) override
    {
        chamadas << QStringLiteral("imprime %1 %2 %3").arg(notas.join(QLatin1Char(';')), ordem).arg(saida);
        return {};
    }
    // This call and the two XML calls below succeed without logging, so chamadas cannot show
    // whether the wizard used them.
    bool GravaXMLNFSe(const QString&, const QString&, const QByteArray&, const QString&, const QString&, const QString&,
                      const QString&) override
    {
        return true;
    }
    bool RecuperaXMLNFSe(const QString&, bool) override { return true; }
    bool VisualizaXMLNFSe(const QString&, const QString&, QPlainTextEdit*, bool) override { return true; }
    void ExportaXMLNFSe(const QString& nota, const QString& numero, bool pdf, bool silencioso, const QString&) override
    {
        chamadas << QStringLiteral("exporta %1 %2 %3 %4").arg(nota, numero).arg(pdf).arg(silencioso);
    }
    // The files of an e-mail: only for the NFS-e listed in comAnexos.
    QStringList comAnexos;
    // For an unlisted invoice it returns false and leaves anexos untouched. For a listed one it
    // adds a path built from the number alone; no file is created, so a test can compare the name
    // but not open it.
    bool GeraAnexosNFSe(const QString& nota, const QString& numero, QStringList& anexos, bool) override
    {
        if (!comAnexos.contains(nota)) return false;
        anexos << QStringLiteral("/tmp/") + numero + QStringLiteral(".xml");
        return true;
    }
    void EnviaEmailNFSeOutlook(const QStringList& notas) override
    {
        chamadas << QStringLiteral("outlook %1").arg(notas.join(QLatin1Char(';')));
    }
    int GravaRetornoXMLNFSe(const QString&, const QString&) override { return 0; }
};

// Installs one recorder under the three service interfaces and gathers reported errors and refresh
// calls, so each test drives the real wizard and then reads what it asked for.
class TelaNFSeEnvio : public NotasNFSeEnvioTest {
protected:
    void SetUp() override
    {
        NotasNFSeEnvioTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before going on. servicos is still null in that case.
        if (IsSkipped() || HasFatalFailure()) return;
        servicos = std::make_shared<ServicosNFSeGravados>();
        core::installService<core::TransmissaoNFSe>(servicos);
        core::installService<core::ImpressaoNFSe>(servicos);
        core::installService<core::DocumentosNFSe>(servicos);
        // Exceptions that reach the reporter are kept as text in erros, where a test can compare
        // them.
        ui::setErrorReporter([this](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        // Both settings are blanked because the wizard writes them: a test that leaves 5 as the
        // lot size would otherwise change the 4 that the next one expects to find, and a
        // remembered print order would replace the default one.
        core::GravaConfigLocal(QStringLiteral("NFSe"), QStringLiteral("QtdNFSeLote"), {});
        core::GravaConfigLocal(QStringLiteral("NFSe"), QStringLiteral("OrdemRelatorioNFUnidade"), {});
    }
    // Runs even when SetUp stopped early. The reporter lambda captures this fixture, so it must be
    // taken out before the fixture is destroyed.
    void TearDown() override
    {
        core::installService<core::TransmissaoNFSe>(nullptr);
        core::installService<core::ImpressaoNFSe>(nullptr);
        core::installService<core::DocumentosNFSe>(nullptr);
        ui::setErrorReporter({});
        NotasNFSeEnvioTest::TearDown();
    }
    TFrm_NFSe_Envio* abre(const QStringList& lista)
    {
        auto* w = new TFrm_NFSe_Envio;
        // Without this the wizard would delete itself on closing, and the export test could not
        // ask isHidden() afterwards. The price is that a test which is done with a wizard deletes
        // it by hand.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // The invoices are handed over before the window is shown. The callback only counts how
        // often the wizard asks its caller to refresh.
        w->defineNotas(lista, [this] { ++atualizacoes; });
        return show(w);
    }
    // click() emits clicked as a user would, whereas setChecked() would only emit toggled, so
    // handlers tied to either signal run.
    void escolhe(TFrm_NFSe_Envio* w, const char* item) { find<QRadioButton>(w, QString::fromLatin1(item))->click(); }
    // Sets the state of each row, not just the listed ones, so marks from an earlier step are
    // cleared. A number that has no row is ignored without failing the test.
    void marca(TFrm_NFSe_Envio* w, const QStringList& numeros)
    {
        QTreeWidget* l = w->notas->Lst_NF;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            l->topLevelItem(i)->setCheckState(0, numeros.contains(l->topLevelItem(i)->text(0)) ? Qt::Checked : Qt::Unchecked);
    }
    QWidget* abaAtual(TFrm_NFSe_Envio* w) { return w->PageControl1->currentWidget(); }

    std::shared_ptr<ServicosNFSeGravados> servicos;
    QStringList erros;
    int atualizacoes = 0;
};

TEST_P(TelaNFSeEnvio, NextStepChecksTheBatchSizeAndListsTheSend)
{
    auto* w = abre(todas);
    EXPECT_EQ(w->opcao->Edt_Qtd_NFSe_Lote->text(), QStringLiteral("4"));
    EXPECT_TRUE(w->opcao->Chq_NFSe_Canceladas->isHidden());
    // 16 is one above the limit of 15, so the step is refused and the first tab stays open.
    type(w, "Edt_Qtd_NFSe_Lote", "16");
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não é permitido enviar mais de 15 NFSe por lote !"));
    EXPECT_EQ(abaAtual(w), w->opcao);
    // Zero is not refused but replaced by 5, which differs from the 4 shown at the start. The
    // replacement is also what gets stored for the next time.
    type(w, "Edt_Qtd_NFSe_Lote", "0");
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    EXPECT_EQ(w->opcao->Edt_Qtd_NFSe_Lote->text(), QStringLiteral("5"));
    EXPECT_EQ(core::LeConfigLocal(QStringLiteral("NFSe"), QStringLiteral("QtdNFSeLote")), QStringLiteral("5"));
    EXPECT_EQ(abaAtual(w), w->notas);
    EXPECT_EQ(w->notas->p_acao->text(), QStringLiteral("ENVIO DE NFSE ->"));
    EXPECT_EQ(w->notas->Lst_NF->topLevelItemCount(), 5);
    EXPECT_EQ(w->notas->Lst_NF->topLevelItem(0)->text(3), QStringLiteral("R$ 100,00"));
    // Marks and counts.
    ASSERT_TRUE(click(w, "Sb_MarcaTodos"));
    EXPECT_EQ(w->notas->lblSelecionados->text(), QStringLiteral("5"));
    // Inverting five marked rows leaves none marked, while lblQuantidade stays at 5 because it
    // counts rows, not marks.
    ASSERT_TRUE(click(w, "SB_Inverter_Selecao"));
    EXPECT_EQ(w->notas->lblSelecionados->text(), QStringLiteral("0"));
    EXPECT_EQ(w->notas->lblQuantidade->text(), QStringLiteral("5"));
    // A list with nothing to offer keeps the first tab.
    ASSERT_TRUE(click(w, "Btn_Voltar"));
    escolhe(w, "Rdg_Cancelar_0");
    delete w;
    // With invoice 1 alone there is nothing to cancel, so the wizard must explain that and not
    // open an empty list.
    auto* v = abre({QStringLiteral("1")});
    escolhe(v, "Rdg_Cancelar_0");
    ASSERT_TRUE(click(v, "Btn_Proximo"));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Não foi encontrado NFSe para a opção desejada.\rTalvez a NFSe já esteja aprovada na Prefeitura !"));
    EXPECT_EQ(abaAtual(v), v->opcao);
}

TEST_P(TelaNFSeEnvio, SendConsultsThePendingLotsFirstAndSendsWhateverThatDid)
{
    db().exec("INSERT INTO Rirod_ContaPR (Numdoc, Tipo, Cliente, Valor_Or) VALUES ('1', 'R', 'C1', 100)");
    // MAX(Cpr_ident) picks the account row inserted just above, tying the withheld 7 to invoice 1.
    db().exec("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident, Valor, R_IRRF) VALUES ('1', (SELECT MAX(Cpr_ident) FROM "
              "Rirod_ContaPR), 100, 7)");
    auto* w = abre(todas + QStringList{QStringLiteral("11")});
    escolhe(w, "Rdg_Ambiente_0");
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    // A Notazz invoice refuses the whole selection.
    marca(w, {QStringLiteral("1"), QStringLiteral("11")});
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Foram selecionadas notas fiscais que serão integradas com a Notazz.")));
    EXPECT_TRUE(servicos->chamadas.isEmpty());
    // The stored IRRF differs: accepted, audited; the environment declined.
    marca(w, {QStringLiteral("1"), QStringLiteral("8,9")});
    // Answers are used up in the order the questions appear: Yes accepts the differing retention,
    // No then declines the transmission.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja realmente transmitir as NFSe para Prefeitura?\rAmbiente de envio : Homologação"));
    // The audit row is there although the transmission was declined, so it is written when the
    // difference is accepted and does not depend on a send.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF' AND Operacao = 'Enviar NF' AND par2 = 'Valor Retenção'")
                  .toInt(),
              1);
    EXPECT_TRUE(servicos->chamadas.isEmpty());
    // The consult fails; the send still runs and the error is told afterwards.
    servicos->consultaFalha = true;
    prompts.clear();
    // The retention question comes again on the new attempt, so two answers are needed once more.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Executar"));
    // The consult gets no lot codes and comes before the send. The send keeps the size 4 from the
    // first tab and carries 1 for the test environment.
    EXPECT_EQ(servicos->chamadas, (QStringList{QStringLiteral("pendentes "), QStringLiteral("envia 1;8,9 1 4")}));
    EXPECT_EQ(erros, QStringList{QStringLiteral("certificado ausente")});
    // The refused and declined attempts did not refresh the caller; only the completed one did,
    // despite the failed consult.
    EXPECT_EQ(atualizacoes, 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Notas fiscais processadas !\rFavor verificar o retorno das mesmas."));
    // After the run the buttons are back in their idle state: nothing left to cancel, and a new
    // run is possible.
    EXPECT_FALSE(w->notas->Btn_Cancelar_Exec->isEnabled());
    EXPECT_TRUE(w->notas->Btn_Executar->isEnabled());
    // A lot the city hall has not processed yet: its warning instead of the success.
    servicos->consultaFalha = false;
    // Lot 91 is created during the send itself, so the wizard can only find it by looking at the
    // lots after the send has returned.
    servicos->aoEnviar = [this] { lote(QStringLiteral("91"), 4, {{QStringLiteral("1"), 0}}); };
    marca(w, {QStringLiteral("1")});
    // The earlier success message has to be dropped here, because the last check of this test
    // searches all recorded texts for it.
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_TRUE(prompts.lastText().endsWith(QStringLiteral("Número do Lote : 91"))) << prompts.lastText().toStdString();
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral("Notas fiscais processadas !\rFavor verificar o retorno das mesmas.")));
}

TEST_P(TelaNFSeEnvio, CancelStopsOnAPaidSlipAndSendsTheReason)
{
    auto* w = abre(todas);
    escolhe(w, "Rdg_Cancelar_0");
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    EXPECT_EQ(w->notas->p_acao->text(), QStringLiteral("CANCELAMENTO DE NFSE ->"));
    EXPECT_FALSE(w->notas->Grb_Motivo_Cancelamento->isHidden());
    marca(w, {QStringLiteral("4")});
    db().exec("INSERT INTO Rirod_Boleto (situacao) VALUES (3)");
    // The slip is reached through the account entry whose NumNf is the invoice; MAX(codigo_boleto)
    // links it to the slip just inserted.
    db().exec("INSERT INTO Rirod_ContaPR (Numdoc, Tipo, NumNf, codigo_boleto) VALUES ('4', 'R', '4', (SELECT MAX(codigo_boleto) "
              "FROM Rirod_Boleto))");
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Existe alguma NF que está associada em um boleto já QUITADO !\rCancelamento não permitido !"));
    EXPECT_TRUE(servicos->chamadas.isEmpty());
    // Only the slip's situation changes from 3 to 1, the link stays, so it is the situation and
    // not the mere existence of a slip that blocks the cancellation.
    db().exec("UPDATE Rirod_Boleto SET situacao = 1");
    // No reason: asked; declined, the buttons come back.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "Btn_Executar"));
    // Going back is possible again after the refusal, so a declined question does not leave the
    // screen locked.
    EXPECT_TRUE(w->notas->Btn_Voltar->isEnabled());
    w->notas->Mm_Motivo_Cancelamento->setPlainText(QStringLiteral("Erro de valor"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Executar"));
    // Comparing the whole list also proves that neither the blocked nor the declined attempt
    // reached the service. The final 0 means the call is not silent.
    EXPECT_EQ(servicos->chamadas, QStringList{QStringLiteral("cancela 4 Erro de valor 0")});
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nota(s) cancelada(s) com sucesso !"));
}

TEST_P(TelaNFSeEnvio, ConsultPrintExportAndPendingLots)
{
    auto* w = abre(todas);
    escolhe(w, "Rdg_Consulta_2");
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    marca(w, {QStringLiteral("2")});
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_EQ(servicos->chamadas.takeLast(), QStringLiteral("rps 2 0"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nota(s) consultadas(s) com erro !"));

    // Print in the chosen order, which is then remembered.
    ASSERT_TRUE(click(w, "Btn_Voltar"));
    escolhe(w, "Rdg_Impressao_0");
    EXPECT_FALSE(w->opcao->Chq_NFSe_Aprovadas->isHidden());
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    EXPECT_EQ(w->notas->ordemEscolhida(), QStringList{QStringLiteral("Número NFSe")});
    // Row 4 is the field that ends up in the order as "Valor NF*", with the star, once the
    // question raised by adding it is answered No.
    w->notas->Lst_Campos_Ordem->setCurrentRow(4);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "SB_Add_Ordem"));
    ASSERT_TRUE(click(w, "Sb_MarcaTodos"));
    ASSERT_TRUE(click(w, "Btn_Executar"));
    // Marking all rows gives only 4 and 5, the invoices this operation lists. The new field
    // follows the default one, and the same comma-joined text is what gets stored.
    EXPECT_EQ(servicos->chamadas.takeLast(), QStringLiteral("imprime 4;5 Número NFSe,Valor NF* 0"));
    EXPECT_EQ(core::LeConfigLocal(QStringLiteral("NFSe"), QStringLiteral("OrdemRelatorioNFUnidade")),
              QStringLiteral("Número NFSe,Valor NF*"));

    // Export: a folder that does not exist, then the stored document.
    ASSERT_TRUE(click(w, "Btn_Voltar"));
    escolhe(w, "Rdg_Impressao_1");
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    ASSERT_TRUE(click(w, "Sb_MarcaTodos"));
    prompts.answerFile(QStringLiteral("/nao/existe"));
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Diretório Inválido !"));
    QTemporaryDir pasta;
    // The folder is valid now, but no document is stored for either marked invoice, so the export
    // ends with a message and without a service call.
    prompts.answerFile(pasta.path());
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nenhum XML encontrado para exportar !"));
    // Only 4 gets a stored document. Invoice 5 stays marked without one and must be passed over
    // without stopping the export.
    db().exec("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES ('4', '2026004', '<x/>')");
    prompts.answerFile(pasta.path()).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Executar"));
    // After the invoice and its number come pdf and silencioso, both 1.
    EXPECT_EQ(servicos->chamadas.takeLast(), QStringLiteral("exporta 4 2026004 1 1"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("XML exportado com sucesso !"));
    EXPECT_TRUE(w->isHidden());  // the wizard closes
    delete w;

    // The pending lots of every unit, consulted one by one.
    auto* p = abre({});
    escolhe(p, "Rdg_Consulta_1");
    ASSERT_TRUE(click(p, "Btn_Proximo"));
    EXPECT_EQ(abaAtual(p), p->notas);
    ASSERT_EQ(p->notas->Lst_Lotes_Pendentes->topLevelItemCount(), 2);
    ASSERT_TRUE(click(p, "Sb_MarcaTodos"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(p, "Btn_Executar"));
    // One confirmation covers both lots, yet each goes out in its own call; a single call would
    // have logged the two codes joined by a semicolon. The earlier entries were taken off the log,
    // so these two are all that remain.
    EXPECT_EQ(servicos->chamadas, (QStringList{QStringLiteral("pendentes %1").arg(lote3), QStringLiteral("pendentes %1").arg(lote10)}));
}

TEST_P(TelaNFSeEnvio, LotLookUpAssociatesAProtocolAndConsults)
{
    auto* w = abre({});
    escolhe(w, "Rdg_Consulta_0");
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    ASSERT_EQ(abaAtual(w), w->consultaLote);
    // An empty invoice list is no obstacle to this operation, so no "not found" message may appear
    // on the way to the look-up.
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_EQ(w->consultaLote->Cb_Unidade->count(), 2);  // the units with a municipality
    ASSERT_TRUE(click(w, "SB_Localiza_Lote"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor digitar o número do lote !"));
    type(w, "Le_num_lote", "55");
    ASSERT_TRUE(click(w, "SB_Localiza_Lote"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foi encontrado o número do lote para a unidade selecionada !"));
    type(w, "Le_num_lote", "40");
    ASSERT_TRUE(click(w, "SB_Localiza_Lote"));
    // What was typed is the lot number, 40; codigoLote() returns the key of the row, which is what
    // the protocol query below uses.
    EXPECT_EQ(w->consultaLote->codigoLote(), lote4);
    EXPECT_EQ(w->consultaLote->Edt_Data_Envio->text(), QStringLiteral("10/03/2026 09:05:07"));
    EXPECT_EQ(w->consultaLote->Lst_NF_Lote->topLevelItemCount(), 1);
    type(w, "Edt_Protocolo", "12345");
    ASSERT_TRUE(click(w, "Sb_Associa_Procolo"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Número do protocolo inválido !"));
    // The apostrophe would end a quoted SQL string, so reading the value back unchanged shows that
    // the protocol reaches the database whole.
    type(w, "Edt_Protocolo", "P'2345");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Sb_Associa_Procolo"));
    // The question is the last record but one, because another message follows once the protocol
    // has been stored.
    EXPECT_EQ(prompts.records()[prompts.records().size() - 2].text,
              QStringLiteral("Deseja realmente associar o número do protocolo \"P'2345\" no lote \"40\" ?"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT num_protocolo FROM Rirod_NFSe_Lote WHERE codigo = %1").arg(lote4)).toString(),
              QStringLiteral("P'2345"));
    // Consulted: the look-up runs again and the protocol is now read-only.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Consultar_Lote"));
    // The consult uses the lot number and the unit, not the key, with silencioso 0 and qualquer 1.
    EXPECT_EQ(servicos->chamadas, QStringList{QStringLiteral("lote 40 U1 0 1")});
    EXPECT_TRUE(w->consultaLote->Edt_Protocolo->isReadOnly());
    // Counting the messages first is how the test can show that the next click raises none.
    const int mensagens = int(prompts.records().size());
    ASSERT_TRUE(click(w, "Sb_Associa_Procolo"));
    EXPECT_EQ(int(prompts.records().size()), mensagens);  // already associated: nothing
    ASSERT_TRUE(click(w, "Btn_Consultar_Lote_Voltar"));
    EXPECT_EQ(abaAtual(w), w->opcao);
}

TEST_P(TelaNFSeEnvio, DoubleClickShowsTheLotMessage)
{
    auto* w = abre(todas);
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    QTreeWidget* l = w->notas->Lst_NF;
    // The handler is called directly below, without a mouse event, so the row it should act on has
    // to be made current first.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == QLatin1String("2")) l->setCurrentItem(l->topLevelItem(i));
    w->Lst_NFDblClick();
    EXPECT_EQ(abaAtual(w), w->Tbs_Mensa_Erro);
    EXPECT_EQ(w->Edt_Msg_Lote->text(), QStringLiteral("20"));
    EXPECT_EQ(w->Mm_Msg_Lote->toPlainText(), QStringLiteral("Mensagem do lote 20"));
    ASSERT_TRUE(click(w, "Btn_Erro_Lote"));
    // The way back from the message leads to the invoice list and not to the first tab, so the
    // selection work is not lost.
    EXPECT_EQ(abaAtual(w), w->notas);
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0) == QLatin1String("1")) l->setCurrentItem(l->topLevelItem(i));
    // Invoice 1 belongs to no lot, so a message is shown in place of an empty message tab.
    w->Lst_NFDblClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foi encontrado informações de lote para esta NF !"));
}

TEST_P(TelaNFSeEnvio, ExportByEmailAndOutlookOpenTheMailScreenPerClient)
{
    QList<mail::PedidoEmail> emails;
    // Requests for the mail screen are collected here instead of opening a window.
    mail::setTelaEnvioEmail([&emails](const mail::PedidoEmail& p) { emails << p; });
    // The address is put on invoice 5, whose files fail further down, while the one mail expected
    // carries the document of 4.
    db().exec("UPDATE Rirod_NotaF SET email_cliente = 'd@x.com' WHERE Numero = '5'");
    db().exec("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES ('4', '2026004', '<x/>'), "
              "('5', '2026005', '<y/>')");
    servicos->comAnexos = {QStringLiteral("4")};  // the files of 5 cannot be produced
    auto* w = abre(todas);
    escolhe(w, "Rdg_Impressao_1");
    w->opcao->Chq_NFSe_Email->setChecked(true);
    ASSERT_TRUE(click(w, "Btn_Proximo"));
    ASSERT_TRUE(click(w, "Sb_MarcaTodos"));
    ASSERT_TRUE(click(w, "Btn_Executar"));
    // Both invoices have a stored document, but the one without files adds neither a mail of its
    // own nor its number to the subject, text or attachments.
    ASSERT_EQ(emails.size(), 1);
    EXPECT_EQ(emails[0].destinatario, QStringLiteral("d@x.com"));
    EXPECT_EQ(emails[0].assunto, QStringLiteral("Envio NFSe ( 2026004 ) "));
    EXPECT_EQ(emails[0].corpo, QStringLiteral("Segue em anexo a NFSe de número 2026004 emitida pela empresa Escritório BH CNPJ : "
                                              "12345678000190"));
    EXPECT_EQ(emails[0].anexos, QStringList{QStringLiteral("/tmp/2026004.xml")});
    EXPECT_EQ(emails[0].modulo, QStringLiteral("NFSe"));
    EXPECT_FALSE(emails[0].automatico);
    // The failure for invoice 5 does not turn the final message into an error, since 4 was
    // delivered.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("XML exportado com sucesso !"));
    delete w;

    // "Enviar Outlook": the marked invoices go to the one routine that mails
    // each client its NFS-e.
    emails.clear();
    auto* o = abre(todas);
    escolhe(o, "Rdg_Impressao_0");
    ASSERT_TRUE(click(o, "Btn_Proximo"));
    ASSERT_TRUE(click(o, "Sb_MarcaTodos"));
    ASSERT_TRUE(click(o, "Btn_EnviarOutlook"));
    // The log is filtered by its leading word so that other calls made on the way do not disturb
    // the count.
    const QStringList outlook = servicos->chamadas.filter(QStringLiteral("outlook"));
    ASSERT_EQ(outlook.size(), 1);
    // Looks for both invoices without fixing their order; the whole entry is printed if the check
    // fails.
    EXPECT_TRUE(outlook[0].contains(QStringLiteral("4")) && outlook[0].contains(QStringLiteral("5"))) << outlook[0].toStdString();
    // Outlook goes through the service alone: neither the mail screen nor the print routine may be
    // used for it.
    EXPECT_TRUE(emails.isEmpty());
    EXPECT_TRUE(servicos->chamadas.filter(QStringLiteral("imprime")).isEmpty());
    // The lambda refers to the local emails list, so it is removed before that list goes out of
    // scope.
    mail::setTelaEnvioEmail({});
}

// TEST_P only defines the test bodies; they run through this instantiation, once for each database
// engine it supplies.
LAVRIX_INSTANTIATE_DB_TEST(TelaNFSeEnvio);

} // namespace
} // namespace lavrix::test
