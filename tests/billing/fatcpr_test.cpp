// The invoice print screen on both engines: the invoice query by selection,
// grouping and installation, the screen driven headless through its
// buttons, and the silent storing of the invoice's PDF.
#include "billing/data/consultafatura.h"
#include "billing/rules/calculofatura.h"
#include "billing/screens/registrofatcpr.h"
#include "billing/screens/tform_fatcpr.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "support/cofrepdf.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::billing;

namespace {

// Amounts are written with a decimal point, as in "1.5". The parse result is used without a check,
// so the text must be a valid number.
QVariant valorFatCpr(const char* texto) { return Currency::parse(QString::fromLatin1(texto))->toVariant(); }

// Gives the tests one unit with two service tax rates, two banks, and a domestic and a foreign
// client. Receivables are added by each test through conta, since their dates and amounts decide
// how the invoice query groups them.
class FatCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Temporary files go to this fixture's own folder, which is deleted together with the
        // fixture.
        core::log::setTempFolderForTesting(m_temp.path());
        // Emptied before the rows below are inserted, so that nothing cached by an earlier test
        // answers for them.
        limpaModuloFatura();
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
        // The two rates differ on purpose: 5 for clients in the country and 2 for clients abroad,
        // so a test can tell which one was read.
        db().exec("INSERT INTO Rirod_Unidade (Codigo, aliquota_iss_padrao, CliExtrAliqtISSPadrao) VALUES ('U1', 5, 2)");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Agencia, Conta, Daempresa, Status) VALUES "
                  "('B1', 'Banco Azul', '0001', '12345-6', 0, 1), ('B2', 'Banco Verde', '0002', '999-1', 0, 1)");
        cliente("11222333000181", "Acme Comércio SA", false, "1.5");
        cliente("99888777000166", "Exterior Ltd", true, "3");
    }
    void TearDown() override
    {
        // The report hook and the document store are global and may refer to locals of a test body
        // that has already ended, so both are cleared here, whatever way the test finished.
        ui_common::setExibeRelatorio(nullptr);
        ui_common::setDocumentStore(nullptr);
        limpaModuloFatura();
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    // The settings row and parameters are read again from this test's database.
    static void limpaModuloFatura()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        dm.parametros() = core::ParameterCache();
        dm.setInstalacao({});
    }
    // The one name fills both Nome and Razao. The foreign flag goes to Ing, and irrf is the
    // client's income tax rate in percent.
    void cliente(const char* codigo, const char* razao, bool exterior, const char* irrf)
    {
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing, Retem, R_IRRF, Endereco, Cidade, UF) "
                  "VALUES (:c, :r, :r, 'Ativo', 'C', :i, 2, :ir, 'Rua Direita', 'Campinas', 'SP')",
                  {{"c", codigo}, {"r", QString::fromUtf8(razao)}, {"i", exterior ? 1 : 0}, {"ir", valorFatCpr(irrf)}});
    }
    // Inserts an unpaid receivable and returns its key. The value is also stored as the original
    // value, and one date serves as both due and entry date. The holding bank is B2 for all of
    // them, which lets a test see whether another bank chosen on the screen is used.
    int conta(const QString& numdoc, const QString& cliente, const QDate& vencimento, const char* valor = "100",
              const char* obs = "", const char* irrf = "0")
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, Valor, Valor_Or, Valor_pg, Irrf, "
                           "Dt_Vencim, Dt_Digit, Tipolan, Unidade, Portador, Moeda, Obs, Desconto) VALUES ('FAT', :n, :c, 'R', "
                           "'S1', :v, :v, 0, :ir, :d, :d, 'HON', 'U1', 'B2', 'R$', :o, 0) RETURNING Cpr_ident",
                           {{"n", numdoc}, {"c", cliente}, {"v", valorFatCpr(valor)}, {"ir", valorFatCpr(irrf)},
                            {"d", QDateTime(vencimento, QTime(0, 0))}, {"o", obs}})
            .toInt();
    }
    std::vector<LinhaFaturaCpr> consulta(const PedidoConsultaFatura& p) { return LeLinhasFatura(db(), AbreQuery(p)); }

    // Builds the screen directly, without the registry, and fills its input before it is shown. An
    // id of zero leaves the receivable to be found by document type, number and client.
    TForm_FatCpr* tela(const QString& numdoc, const QString& cliente, int id = 0)
    {
        auto* t = new TForm_FatCpr;
        t->entrada.IdCPR = id;
        t->entrada.TipoDocFat = "FAT";
        t->entrada.NumDocFat = numdoc;
        t->entrada.ClienteFat = cliente;
        t->entrada.ModoLista = true;
        t->entrada.DtVencimento = QDateTime(QDate(2026, 4, 10), QTime(0, 0));
        t->entrada.DtDigitacao = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        return t;
    }

    const QString acme = "11222333000181";
    QTemporaryDir m_temp;
};

// Runs one set of six receivables through the ways of selecting them and checks the number of
// rows, the first row's value and the grouping message. D1 has three that agree in client and due
// date, D2 has two with different due dates, and D3 belongs to the foreign client.
TEST_P(FatCprTest, TheInvoiceQueryBySelection)
{
    const QDate d(2026, 4, 10);
    const int um = conta("D1", acme, d, "100", "primeira");
    conta("D1", acme, d, "200");
    conta("D1", acme, d, "300");
    conta("D2", acme, d);
    conta("D2", acme, d.addDays(1));
    conta("D3", "99888777000166", d, "50");
    struct Caso {
        const char* nome;
        PedidoConsultaFatura pedido;
        int linhas;
        const char* soma; // the first row's value; none where rows tie on the order
        QString mensagem;
    };
    PedidoConsultaFatura selecionada;
    selecionada.selecao = SelecaoFatura::Selecionada;
    selecionada.idCpr = um;
    PedidoConsultaFatura documento;
    documento.tipodoc = "FAT";
    documento.numdoc = "D1";
    documento.cliente = acme;
    // Requests are derived by copying an earlier one and changing a single field, so a difference
    // in the result comes from that field.
    PedidoConsultaFatura diferentes = documento;
    diferentes.numdoc = "D2";
    PedidoConsultaFatura porConta = documento;
    porConta.umaLinhaPorConta = true;
    PedidoConsultaFatura todas;
    // Without a filter the six receivables fall into three rows: the client's four due on the
    // 10th, its one due on the 11th, and the foreign client's. D1 and D2 share a row, so the
    // document number does not separate rows here.
    todas.selecao = SelecaoFatura::Todas;
    PedidoConsultaFatura filtradas = todas;
    filtradas.todas = {"D1", acme, "S1"};
    PedidoConsultaFatura listadas = todas;
    // Listing one id narrows the whole selection to that receivable, hence 100 and not the 600 of
    // its document.
    listadas.todas.ids = {um};
    PedidoConsultaFatura word = documento;
    word.descricaoTipoLancamento = true;
    const Caso casos[] = {
        {"one receivable", selecionada, 1, "100", {}},
        {"identical of one document", documento, 1, "600", {}},
        {"due dates differ", diferentes, 2, "100", MensagemAgrupamentoDocumento()},
        {"a row per receivable", porConta, 3, nullptr, MensagemAgrupamentoDocumento()},
        {"every listed receivable", todas, 3, nullptr, MensagemAgrupamentoTodas()},
        {"listed with a filter", filtradas, 1, "600", {}},
        {"the receivables a screen lists", listadas, 1, "100", {}},
        {"word mode", word, 1, "600", {}},
    };
    for (const Caso& c : casos) {
        const std::vector<LinhaFaturaCpr> linhas = consulta(c.pedido);
        ASSERT_EQ(int(linhas.size()), c.linhas) << c.nome;
        if (c.soma) {
            EXPECT_EQ(linhas.front().valor, *Currency::parse(QString::fromLatin1(c.soma))) << c.nome;
        }
        // One row can be printed and gives an empty message. With more rows the text depends on
        // the selection, one for a document and another for all listed receivables.
        EXPECT_EQ(VerificaGrupoFatura(c.pedido.selecao, c.linhas), c.mensagem) << c.nome;
    }
    EXPECT_EQ(consulta(word).front().descricao, "Honorários");
    EXPECT_EQ(consulta(documento).front().descricao, "");
    EXPECT_EQ(consulta(documento).front().razao, "Acme Comércio SA");
    // The number is blank even though the filter names D1, because a row of this selection may
    // cover several documents.
    EXPECT_EQ(consulta(filtradas).front().numdoc, "");
    // Of the three remarks two are empty and add nothing; the other is followed by a space. The
    // lookup of a single receivable further down returns the same remark without that space.
    EXPECT_EQ(ObservacoesFatura(db(), documento, false), "primeira ");
    EXPECT_EQ(ObservacoesFatura(db(), listadas, false), ObservacoesFatura(db(), selecionada, false));
    EXPECT_EQ(ObservacaoContaFatura(db(), "FAT", "D1", acme), "primeira");
    EXPECT_EQ(ObservacaoContaFatura(db(), "FAT", "D9", acme), "");
    // A default request names no document and finds no row, and a count of zero has a message of
    // its own.
    EXPECT_EQ(VerificaGrupoFatura(SelecaoFatura::Documento, int(consulta(PedidoConsultaFatura{}).size())),
              MensagemFaturaInconsistente());
}

// The rate follows the request's flag and not the client's record: the same foreign client reads 5
// until clienteExterior is set, and 2 afterwards.
TEST_P(FatCprTest, AForeignClientReadsTheUnitsRatesForClientsAbroad)
{
    conta("D3", "99888777000166", QDate(2026, 4, 10));
    PedidoConsultaFatura p;
    p.tipodoc = "FAT";
    p.numdoc = "D3";
    p.cliente = "99888777000166";
    EXPECT_EQ(consulta(p).front().aliquotaISS, Currency(5));
    p.clienteExterior = true;
    EXPECT_EQ(consulta(p).front().aliquotaISS, Currency(2));
    EXPECT_EQ(consulta(p).front().aliquotaTotal, Currency(2));
    EXPECT_TRUE(consulta(p).front().ing);
}

TEST_P(FatCprTest, ThePreviewShowsTheInvoiceOrTellsWhyNot)
{
    const QDate d(2026, 4, 10);
    // 985 and the 15 withheld make 1000, and 15 is 1.5 percent of that, the client's rate.
    conta("D1", acme, d, "985", "Parecer sobre o contrato", "15");
    // Two due dates under one number cannot become one invoice; this is the document refused at
    // the end.
    conta("D2", acme, d);
    conta("D2", acme, d.addDays(3));
    QStringList titulos;
    QString texto;
    // Titles are collected over the whole test, while the text is replaced by each report, so the
    // text checks refer to the latest preview.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        titulos << titulo;
        texto = r.prepare().lines().join('\n');
    });
    auto* t = show(tela("D1", acme));
    EXPECT_EQ(t->windowTitle(), "Faturas");
    // The tax option can be used only while the invoice is in English.
    EXPECT_FALSE(isEnabled(t, "chkExibirImpostos"));
    find<QCheckBox>(t, "chkIngles")->setChecked(true);
    EXPECT_TRUE(isEnabled(t, "chkExibirImpostos"));
    find<QCheckBox>(t, "chkIngles")->setChecked(false);
    // The receivable is held by Banco Verde, yet the page must show Banco Azul: the bank picked on
    // the screen wins.
    find<QComboBox>(t, "cbBanco")->setCurrentIndex(1);
    ASSERT_TRUE(click(t, "btnPreviewFat"));
    EXPECT_EQ(titulos, QStringList{"FATURA"});
    for (const char* parte : {"Fatura de Honorários Advocatícios", "A Acme Comércio SA", "CNPJ : 11.222.333/0001-81",
                              "Total Retido", "R$ 15,00", "Parecer sobre o contrato", "Banco Azul", "Vencimento : 10/04/2026"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
    EXPECT_TRUE(prompts.records().isEmpty());

    // Ticking expenses rewrites the title and the reference text on the screen, and unticking puts
    // the fee wording back.
    find<QCheckBox>(t, "chkDespesas")->setChecked(true);
    EXPECT_EQ(find<QLineEdit>(t, "edtTituloDocumento")->text(), "Fatura de Reembolso de Despesas");
    ASSERT_TRUE(click(t, "btnPreviewRec"));
    EXPECT_EQ(titulos.last(), "RECIBO");
    EXPECT_TRUE(texto.contains("Recibo de Despesas"));
    find<QCheckBox>(t, "chkDespesas")->setChecked(false);
    EXPECT_EQ(find<QLineEdit>(t, "edtReferente")->text(), "a serviços profissionais prestados :");

    auto* outra = show(tela("D2", acme));
    ASSERT_TRUE(click(outra, "btnPreviewFat"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().front().text, MensagemAgrupamentoDocumento());
    // Still the invoice and the receipt from before: the refused document reached the message but
    // not the report.
    EXPECT_EQ(titulos.size(), 2);
}

TEST_P(FatCprTest, TheSilentRunStoresThePdfWithTheInvoiceClientsRates)
{
    // A second client whose rate of 7 must not show up in the PDF; the check near the end looks
    // for it in both decimal forms.
    cliente("55444333000122", "Outro Cliente SA", false, "7");
    const int id = conta("D1", acme, QDate(2026, 4, 10), "985", "Honorários de abril", "15");
    test::CofrePdf loja;
    ui_common::setDocumentStore(&loja);
    // The screen is created by name below, so it has to be registered first.
    registerFatCpr();
    QWidget* w = ui_common::createScreen("TForm_FatCpr", nullptr);
    auto* t = qobject_cast<TForm_FatCpr*>(w);
    ASSERT_NE(t, nullptr);
    // The silent run ends by deleting its own screen. The guarded pointer turns null when that
    // happens, and t must not be used after the run.
    QPointer<QWidget> vivo(t);
    t->entrada.NumDocFat = "D1";
    t->entrada.TipoDocFat = "FAT";
    t->entrada.ClienteFat = acme;
    t->entrada.ModoLista = true;
    t->entrada.GravaNoGED = true;
    t->entrada.ChaveGED = QString::number(id);
    t->setFaturasAImprimir(SelecaoFatura::Documento);
    t->PreviewSilencioso();
    // A deferred deletion waits for an event loop, which the test does not run, so the pending
    // deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
    ASSERT_EQ(loja.guardados.size(), 1);
    EXPECT_EQ(loja.guardados.front(), (QStringList{"Fatura_D1.PDF", "CPR", QString::number(id), "Fatura D1"}));
    EXPECT_TRUE(loja.texto.contains("A Acme Comércio SA")) << loja.texto.toStdString();
    // A Portuguese invoice writes the rate with a decimal comma.
    EXPECT_TRUE(loja.texto.contains("I.R.R.F. 1,50 % R$ 15,00")) << loja.texto.toStdString();
    EXPECT_FALSE(loja.texto.contains("1.50")) << loja.texto.toStdString();
    for (const char* outro : {"7.00", "7,00"}) EXPECT_FALSE(loja.texto.contains(outro)) << outro;
    EXPECT_TRUE(loja.texto.contains("Honorários de abril"));
}

// The contract invoice stored by the silent run: its "SalvaGED" row follows
// a stored PDF, never a store that failed.
TEST_P(FatCprTest, TheSilentRunAuditsOnlyAStoredPdf)
{
    // The audit record set of the data module on this test's database.
    core::datamGer().reabreAuditoria();
    const int id = conta("D1", acme, QDate(2026, 4, 10), "985", "Honorários de abril", "15");
    registerFatCpr();
    // The failing store comes first. Both passes count audit rows in the same database, so zero
    // must hold before the successful pass adds its one row.
    for (const bool falha : {true, false}) {
        SCOPED_TRACE(falha ? "store fails" : "store keeps");
        test::CofrePdf loja;
        loja.falha = falha;
        ui_common::setDocumentStore(&loja);
        // A new screen for each pass, because the silent run deletes the one it was called on.
        auto* t = qobject_cast<TForm_FatCpr*>(ui_common::createScreen("TForm_FatCpr", nullptr));
        ASSERT_NE(t, nullptr);
        t->entrada.NumDocFat = "D1";
        t->entrada.TipoDocFat = "FAT";
        t->entrada.ClienteFat = acme;
        t->entrada.ModoLista = true;
        t->entrada.GravaNoGED = true;
        t->entrada.ChaveGED = QString::number(id);
        t->entrada.AuditoriaGED = "SalvaGED/FatProc";
        t->setFaturasAImprimir(SelecaoFatura::Documento);
        // Cleared so that the error text is looked for among this pass's messages only.
        prompts.clear();
        t->PreviewSilencioso();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The store lives for one pass of the loop and must be unregistered before it is
        // destroyed.
        ui_common::setDocumentStore(nullptr);
        EXPECT_EQ(loja.guardados.size(), falha ? 0 : 1);
        // Compared with the flag itself, so the message must appear when the store fails and must
        // be absent when it works.
        EXPECT_EQ(prompts.texts().contains("Erro ao exportar para PDF e gravar no GED.\ndisco cheio"), falha)
            << prompts.texts().join('|').toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'SalvaGED/FatProc' AND Operacao = 'SalvaGED' "
                         "AND par1 = 'D1'").toInt(),
                  falha ? 0 : 1);
    }
}

TEST_P(FatCprTest, WordModeFillsACopyAndNeverTheTemplate)
{
    conta("D1", acme, QDate(2026, 4, 10), "985", "", "15");
    const QString modelo = m_temp.filePath("modelo.docx");
    QProcess w;
    w.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/word_docx.py", "write", modelo});
    ASSERT_TRUE(w.waitForFinished(60000) && w.exitCode() == 0) << w.readAllStandardError().toStdString();
    QFile m(modelo);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    // The template's bytes are kept to be compared at the end, after both the read-only and the
    // copy runs.
    const QByteArray original = m.readAll();
    m.close();
    QStringList abertos;
    // Takes the place of opening the document and records which path would have been opened.
    ui_common::setAbreArquivoHook([&](const QString& p) {
        abertos << p;
        return true;
    });

    auto* t = show(tela("D1", acme));
    find<QCheckBox>(t, "chkModeloWord")->setChecked(true);
    ASSERT_TRUE(click(t, "btnPreviewFat"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("O modelo de relatório deve ser escolhido."));

    // Read-only: a filled copy is opened.
    t->setCaminhoModelo(modelo);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnPreviewFat"));
    EXPECT_EQ(prompts.lastText(), "Foi gerado um documento de word.");
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_NE(abertos.front(), modelo);
    QProcess r;
    r.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/word_docx.py", "read", abertos.front()});
    r.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(r.readAllStandardOutput()).contains(QString::fromUtf8("Cliente: Acme Comércio SA")));
    // The filled copy lies in another folder than the template, which the steps below still need,
    // so its whole folder can go.
    QDir(QFileInfo(abertos.front()).path()).removeRecursively();

    // Copy mode: the chosen name plus the template's extension must not be
    // the template, however it is written.
    for (const QString& escolhido : {m_temp.filePath("modelo"), m_temp.filePath("x/../modelo")}) {
        prompts.clear();
        prompts.answer(ui::Answer::No).answerFile(escolhido);
        ASSERT_TRUE(click(t, "btnPreviewFat"));
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Você esta tentando salvar o documento no mesmo local e com o "
                                                        "mesmo nome do modelo original."));
    }
    prompts.clear();
    prompts.answer(ui::Answer::No).answerFile(m_temp.filePath("copia"));
    ASSERT_TRUE(click(t, "btnPreviewFat"));
    EXPECT_EQ(abertos.last(), m_temp.filePath("copia.docx"));
    // The hook refers to a local list and TearDown does not remove it, so it is cleared here.
    ui_common::setAbreArquivoHook(nullptr);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.readAll(), original);
}

// With the standard template set in the parameters there is no question about read-only or copy:
// the screen asks just for the file name, fills the copy, stores it and opens it.
TEST_P(FatCprTest, StandardWordModeStoresTheFilledInvoice)
{
    const int id = conta("D1", acme, QDate(2026, 4, 10), "985", "", "15");
    const QString modelo = m_temp.filePath("padrao.docx");
    QProcess w;
    w.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/word_docx.py", "write", modelo});
    ASSERT_TRUE(w.waitForFinished(60000) && w.exitCode() == 0) << w.readAllStandardError().toStdString();
    // Inserted before the screen is created, which then comes up with the standard Word option
    // already ticked.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr) VALUES "
              "('FaturaWordPadrao', 'V', :m), ('GravarFaturaNoGed', 'V', NULL)",
              {{"m", modelo}});
    struct Loja : ui_common::DocumentStore {
        // Only the file name is recorded, since the temporary folder changes from run to run.
        // Returning the path tells the screen that the document was kept.
        QString store(const QString& path, const QString&, const QString& table, const QString& key,
                      const QString& description, int) override
        {
            guardados << QStringList{QFileInfo(path).fileName(), table, key, description};
            return path;
        }
        QList<QStringList> guardados;
    } loja;
    ui_common::setDocumentStore(&loja);
    QStringList abertos;
    ui_common::setAbreArquivoHook([&](const QString& p) {
        abertos << p;
        return true;
    });
    // The receivable's key is passed this time; it is the key the document is stored under.
    auto* t = show(tela("D1", acme, id));
    EXPECT_TRUE(find<QCheckBox>(t, "chkWordPadrao")->isChecked());

    // Choosing the template itself is refused before anything is filled, so the store must still
    // be empty.
    prompts.answerFile(modelo);
    ASSERT_TRUE(click(t, "btnPreviewFat"));
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("Você está tentando salvar o documento no mesmo local")));
    EXPECT_TRUE(loja.guardados.isEmpty());

    prompts.clear();
    // The name is given without an extension; the template's ".docx" is added to both the stored
    // and the opened file.
    prompts.answerFile(m_temp.filePath("fatura D1"));
    ASSERT_TRUE(click(t, "btnPreviewFat"));
    ui_common::setAbreArquivoHook(nullptr);
    EXPECT_EQ(loja.guardados,
              (QList<QStringList>{{"fatura D1.docx", "CPR", QString::number(id), QString::fromUtf8("Fatura Word Padrão D1")}}));
    EXPECT_EQ(abertos, QStringList{m_temp.filePath("fatura D1.docx")});
    EXPECT_EQ(prompts.lastText(), "Foi gerado um documento de word.");
}

LAVRIX_INSTANTIATE_DB_TEST(FatCprTest);

} // namespace
