// Expenses from the printer's counter file: the reader over a table of small
// files, and the window's run over the database (totals at the typed price,
// the client checks before anything is written, a stop at an account whose
// client needs a requester keeping the expenses before it, the closed month).
#include "core/datamodule/tdatam_ger.h"
#include "core/files/registrotransferencia.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "expenses/rules/leituraimpressora.h"
#include "expenses/rules/debiteimpressora.h"
#include "expenses/screens/tfrmdebiteimpressora.h"
#include "expensesfixture.h"
#include "support/screentest.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// The reader skips the first line whatever it says, as the shorter headers in the encoding test
// show. In the lines after it the second column is the account, the third the name and the fourth
// the pages.
const char* const kCabecalhoKyocera = "ID,Código da conta,Nome da conta,Total impresso,Cópia\r\n";

// Flattens the accounts to text such as "15=7 Ana Maria; 16=5 Bia", so one comparison covers
// codes, sums, names and order.
QString totaisImpressora(const LeituraImpressora& l)
{
    QStringList r;
    for (const TotalImpressao& t : l.contas) r << QString::number(t.codigo) + "=" + QString::number(t.paginas) + " " + t.nome;
    return r.join("; ");
}

TEST(LeituraImpressora, TabelaDeArquivos)
{
    struct Caso {
        const char* nome;
        QByteArray corpo;   // after the header
        const char* totais;
        int linhaInvalida;  // 0: none
    };
    const QList<Caso> casos{
        {"duas linhas da mesma conta", "1,15,Ana,3,0\r\n2,16,Bia,5,0\r\n3,15,Ana Maria,4,0\r\n", "15=7 Ana Maria; 16=5 Bia", 0},
        {"zero páginas ignorado", "1,15,Ana,0,0\r\n2,16,Bia,2,0\r\n", "16=2 Bia", 0},
        {"linhas de resumo ignoradas", "Sem ID da conta,,,9\r\nTotal,,,12\r\nContador de tempo de vida útil,1,2,3\r\n1,15,Ana,1\r\n",
         "15=1 Ana", 0},
        {"páginas não numéricas", "1,15,Ana,3\r\nTotal,,,3\r\n2,16,Bia,x\r\n", "15=3 Ana", 4},
        {"código não numérico", "1,A15,Ana,3\r\n", "", 2},
        {"só o cabeçalho", "", "", 0},
        {"fim de linha só LF", "1,15,Ana,3\n1,15,Ana,2", "15=5 Ana", 0},
    };
    for (const Caso& c : casos) {
        const LeituraImpressora l = LeArquivoKyocera(LinhasArquivoImpressora(QByteArray(kCabecalhoKyocera) + c.corpo));
        EXPECT_EQ(totaisImpressora(l), QString::fromUtf8(c.totais)) << c.nome;
        EXPECT_EQ(l.linhaInvalida.value_or(0), c.linhaInvalida) << c.nome;
    }
    EXPECT_EQ(MensagemLinhaInvalidaImpressora(4), "Arquivo fora do padrão (código/quantidade incompatíveis): Linha 4.");
}

TEST(LeituraImpressora, PaginasQuePassamDoLimiteParamALeitura)
{
    const LeituraImpressora l = LeArquivoKyocera(
        LinhasArquivoImpressora(QByteArray(kCabecalhoKyocera) + "1,16,Bia,5\r\n2,15,Ana,2147483647\r\n3,15,Ana,1\r\n4,17,Cid,1\r\n"));
    EXPECT_EQ(l.linhaForaDoLimite.value_or(0), 4);
    EXPECT_FALSE(l.linhaInvalida);
    for (const TotalImpressao& t : l.contas) EXPECT_GT(t.paginas, 0) << t.codigo;
    EXPECT_EQ(MensagemLinhaForaDoLimiteImpressora(4), "Arquivo fora do padrão (total de páginas fora do limite): Linha 4.");
}

// The accented name must come out the same from Windows-1252 bytes and from UTF-8, with no setting
// passed to say which encoding the file has.
TEST(LeituraImpressora, NomeComAcentosEmWindows1252)
{
    const QByteArray arquivo = core::ParaWindows1252(QString("Conta\r\n1,15,João Conceição,2\r\n"));
    const LeituraImpressora l = LeArquivoKyocera(LinhasArquivoImpressora(arquivo));
    EXPECT_EQ(totaisImpressora(l), "15=2 João Conceição");
    EXPECT_EQ(totaisImpressora(LeArquivoKyocera(LinhasArquivoImpressora(QString("Conta\n1,15,João,2\n").toUtf8()))), "15=2 João");
}

class DebiteImpressoraTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to stop itself before it uses the database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        core::session().access = QStringLiteral("D9R9");
        // The price is updated before RefreshSistema so that the refreshed settings carry it; the
        // window then shows it as 0,1.
        db().exec("UPDATE Rirod_Default_ SET ValorUnitDebite = 0.1");
        core::datamGer().RefreshSistema();
        // The inactive lawyer and the group codes ending in a point are there to be left out of
        // the lists or refused.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ANA', 'Ana', 'Ativo'), ('BIA', 'Bia', 'Inativo')");
        db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao) VALUES ('1.', 'Grupo'), ('1.01', 'Cópias')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01.', 'Grupo'), ('01.01', 'Contencioso')");
        // Each client stands for one case: C15 matches account 15 despite its leading zeros, C16
        // has type A and still counts as a client, C17 needs a requester, C18 is inactive, and F19
        // has a matching short code but is a supplier.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Short_code, SolicitanteDB) VALUES "
                  "('C15', 'Quinze', 'Quinze SA', 'Ativo', 'C', '00015', 0), ('C16', 'Dezesseis', 'Dezesseis SA', 'Ativo', 'A', '16', 0), "
                  "('C17', 'Dezessete', 'Dezessete SA', 'Ativo', 'C', '17', 1), ('C18', 'Dezoito', 'Dezoito SA', 'Inativo', 'C', '18', 0), "
                  "('F19', 'Fornecedor', 'Fornecedor SA', 'Ativo', 'F', '19', 0)");
    }
    // The session and the data module are shared, so they are reset here, before the base class
    // takes down its part, and the next test does not inherit the user or the access.
    void TearDown() override
    {
        core::datamGer().Fecha();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // The window with its three choices made and the file of these lines.
    TfrmDebiteImpressora* abre(const QByteArray& corpo, const QString& valor = {})
    {
        auto* w = show(new TfrmDebiteImpressora(nullptr));
        w->cbAdvogado->setCurrentIndex(w->cbAdvogado->findData("ANA"));
        w->cbTipoDebite->setCurrentIndex(w->cbTipoDebite->findData("1.01"));
        w->cbSetor->setCurrentIndex(w->cbSetor->findData("01.01"));
        // An empty valor keeps the default price that the window loaded by itself.
        if (!valor.isEmpty()) type(w, "edtValorUnitario", valor);
        const QString caminho = dir.filePath("contador.txt");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(kCabecalhoKyocera) + corpo);
        // The file is closed before the window can read it, so no text is left in the buffer. Its
        // name is the same at each call, and opening it for writing replaces the earlier content.
        f.close();
        // The answer is queued before the click because the file is asked for while the click is
        // being handled.
        prompts.answerFile(caminho);
        EXPECT_TRUE(click(w, "btnProcurar"));
        EXPECT_EQ(w->edtArquivo->text(), caminho);
        return w;
    }
    // Gives one line per stored expense in number order: client, quantity, the lawyer's unit price
    // and total, the client's unit price and total, status, lawyer, expense type, sector and
    // record type.
    QStringList debites()
    {
        QStringList l;
        db::Query q = db().select("SELECT Cliente, Quantidade, ValorUnitario_Adv, Valor_Adv, ValorUnitarioCliente, ValorT, Status, "
                                  "Advogado, TipoDeb, Setor, Tipo FROM Rirod_Debite ORDER BY Numero");
        while (q.next())
            l << QStringList{q.text("Cliente"), q.money("Quantidade").toString(0), q.money("ValorUnitario_Adv").toString(2),
                             q.money("Valor_Adv").toString(2), q.money("ValorUnitarioCliente").toString(2), q.money("ValorT").toString(2),
                             q.text("Status"), q.text("Advogado"), q.text("TipoDeb"), q.text("Setor"), q.text("Tipo")}
                     .join(" ");
        return l;
    }
    QTemporaryDir dir;
};

const QString kFinalImpressora = "Os debites foram criados. Favor verificar a obrigatoriedade de\rPastas, Solicitantes e Conta Identificadora.";

// Two lines of account 15 make one expense of 3 + 4 = 7 pages, and 7 x 0.10 = 0.70. The progress
// therefore counts two accounts, not three lines. The price is typed with a comma and stored as a
// number.
TEST_P(DebiteImpressoraTest, UmDebitePorClienteAoPrecoPorPagina)
{
    auto* w = abre("1,15,Quinze,3\r\n2,16,Dezesseis,5\r\n3,15,Quinze,4\r\n");
    EXPECT_EQ(w->edtValorUnitario->text(), "0,1");
    EXPECT_EQ(w->cbAdvogado->findData("BIA"), -1);     // active lawyers only
    EXPECT_EQ(w->cbTipoDebite->findData("1."), -1);    // no group types
    type(w, "edtValorUnitario", "0,10");
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), kFinalImpressora);
    EXPECT_EQ(debites(), (QStringList{"C15 7 0.10 0.70 0.10 0.70 0 ANA 1.01 01.01 D", "C16 5 0.10 0.50 0.10 0.50 0 ANA 1.01 01.01 D"}));
    EXPECT_EQ(w->lblProgresso->text(), "2 de 2");
    EXPECT_TRUE(db().scalar("SELECT Hist FROM Rirod_Debite WHERE Cliente = 'C15'").toString().startsWith("Ficha inserida em "));
    // Par1 keeps the expense number as text, so the number is cast before the join. An expense
    // without its audit row would drop out and shorten the list compared below.
    db::Query q = db().select("SELECT d.Numero, a.Par1, a.Par2, a.Cliente, a.valor FROM Rirod_Debite d JOIN Rirod_AUDIT a ON "
                              "a.Par1 = CAST(d.Numero AS VARCHAR(20)) AND a.Arquivo = 'TDebite' AND a.Operacao = 'Inserir' ORDER BY d.Numero");
    QStringList auditoria;
    while (q.next()) auditoria << q.text("Par2") + " " + q.text("Cliente") + " " + q.money("valor").toString(2);
    EXPECT_EQ(auditoria, (QStringList{"ANA C15 0.70", "ANA C16 0.50"}));
}

TEST_P(DebiteImpressoraTest, SoOCabecalhoNadaCriaEDizQueCriou)
{
    auto* w = abre("");
    ASSERT_TRUE(click(w, "btnCriar"));
    // The whole list of prompts is compared, so a file without accounts must end with the usual
    // final text and no other message.
    EXPECT_EQ(prompts.texts(), (QStringList{kFinalImpressora}));
    EXPECT_TRUE(debites().isEmpty());
}

// In the rows that fail on an account or a line, a valid account 15 comes first, so an empty table
// proves that the whole file is checked before the first expense is written.
TEST_P(DebiteImpressoraTest, RecusasAntesDeGravarNadaCriam)
{
    struct Caso {
        const char* nome;
        QByteArray corpo;
        QString valor;
        QStringList mensagens;
    };
    const QList<Caso> casos{
        {"conta sem cliente", "1,15,Quinze,3\r\n2,19,Fornecedor,1\r\n", "0,10",
         {"Não foi encontrado cliente na base de dados com as seguintes informações:\rNúmero: 19 (Fornecedor)"}},
        {"cliente inativo", "1,15,Quinze,3\r\n2,18,Dezoito,1\r\n", "0,10",
         {"Cliente não está Ativo, Operação Impossível.", "O problema ocorreu com o cliente Número: 18 (Dezoito)"}},
        {"linha fora do padrão", "1,15,Quinze,3\r\n2,16,Dezesseis,x\r\n", "0,10",
         {"Arquivo fora do padrão (código/quantidade incompatíveis): Linha 3."}},
        {"valor não numérico", "1,15,Quinze,3\r\n", "dez", {"Valor incompatível."}},
    };
    for (const Caso& c : casos) {
        // texts() holds the prompts of the earlier rows too, so it is emptied before each one.
        prompts.clear();
        auto* w = abre(c.corpo, c.valor);
        ASSERT_TRUE(click(w, "btnCriar"));
        EXPECT_EQ(prompts.texts(), c.mensagens) << c.nome;
        EXPECT_TRUE(debites().isEmpty()) << c.nome;
        w->close();
    }
    // The window's own checks, in order.
    prompts.clear();
    auto* w = abre("1,15,Quinze,3\r\n");
    w->cbSetor->setCurrentIndex(w->cbSetor->findData("01."));
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), "Não é permitido grupo como Setor de Custo");
    // The sector is still the group here, yet the message is about empty fields, so those are
    // checked before groups. Both choices are then put right to let the run reach the file checks.
    w->cbAdvogado->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), "Todos os campos devem ser preenchidos.");
    w->cbAdvogado->setCurrentIndex(w->cbAdvogado->findData("ANA"));
    w->cbSetor->setCurrentIndex(w->cbSetor->findData("01.01"));
    type(w, "edtArquivo", "");
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), "Favor informar o arquivo.");
    type(w, "edtArquivo", dir.filePath("nao-existe.txt"));
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.lastText(), "Arquivo não encontrado.");
    EXPECT_TRUE(debites().isEmpty());
}

// A client that needs a requester stops the run at its account: the
// accounts before it keep their expense, none after it gets one.
TEST_P(DebiteImpressoraTest, ClienteQueExigeSolicitanteParaNaSuaConta)
{
    // C16 follows C17 in the file and must get nothing, so the run goes by the order of the file
    // and not by account number. The progress stays at 1 of 3, counting the account that was
    // saved.
    auto* w = abre("1,15,Quinze,3\r\n2,17,Dezessete,2\r\n3,16,Dezesseis,1\r\n", "0,10");
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.texts(), (QStringList{"E necessario preencher o solicitante."}));
    EXPECT_EQ(debites(), (QStringList{"C15 3 0.10 0.30 0.10 0.30 0 ANA 1.01 01.01 D"}));
    EXPECT_EQ(w->lblProgresso->text(), "1 de 3");
}

TEST_P(DebiteImpressoraTest, MesFechadoSoComOAcessoQueOIgnora)
{
    // A closing date of tomorrow puts today inside the closed period, and the refresh makes the
    // new date take effect.
    db().exec("UPDATE Rirod_Default_ SET Dt_Fecha = :d", {{"d", QDate::currentDate().addDays(1).startOfDay()}});
    core::datamGer().RefreshSistema();
    core::session().access = QStringLiteral("P9");
    auto* w = abre("1,15,Quinze,3\r\n", "0,10");
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_TRUE(prompts.lastText().startsWith("O mês referência que você está realizando esta operação já foi fechado."));
    EXPECT_TRUE(debites().isEmpty());
    // The same window is clicked again after the access changes, so the right is read at the click
    // and not when the window opens.
    core::session().access = QStringLiteral("D5R5");
    prompts.clear();
    ASSERT_TRUE(click(w, "btnCriar"));
    EXPECT_EQ(prompts.texts(), (QStringList{kFinalImpressora}));
    EXPECT_EQ(debites().size(), 1);
}

// The row rules alone: with the contract check on, a price of 0 takes the
// contract's client unit value and a refusal saves nothing; the installation
// that asks no requester here saves the client that needs one.
TEST_P(DebiteImpressoraTest, ContratoEPerfilNaGravacaoDeCadaConta)
{
    // valorUnitario is left at its default of 0, which lets the contract set the client's price: 4
    // x 2.50 = 10.00. The lawyer's price and total stay at 0.00.
    ExecucaoDebiteImpressora x;
    x.advogado = "ANA";
    x.tipoDeb = "1.01";
    x.setor = "01.01";
    x.usuario = "U1";
    x.agora = QDateTime::currentDateTime();
    x.forcaContrato = true;
    const ContaClienteImpressora c15{{15, 4, "Quinze"}, {"C15", false, false}};
    core::ResultadoDespesa valor;
    valor.valorCliente = Currency::fromDouble(2.5);
    // The test keeps its own pointer to the installed rules so it can read afterwards which client
    // and quantity they were asked about.
    auto regras = std::make_shared<test::RegrasContratoFixas>(valor);
    core::installService<core::RegrasContrato>(regras);
    ResultadoDebiteImpressora r = CriaDebiteImpressora(db(), c15, x);
    EXPECT_GT(r.numero, 0);
    EXPECT_EQ(regras->pedido.chaves.cliente, "C15");
    EXPECT_EQ(regras->pedido.quantidade, 4);
    EXPECT_EQ(debites(), (QStringList{"C15 4 0.00 0.00 2.50 10.00 0 ANA 1.01 01.01 D"}));

    core::ResultadoDespesa recusa;
    recusa.autorizada = false;
    recusa.mensagem = "Despesa não autorizada pelo contrato.";
    // Replaces the first rules with a refusal. The result then has number 0 and the contract's
    // message, and the count stays at the one expense saved before.
    core::installService<core::RegrasContrato>(std::make_shared<test::RegrasContratoFixas>(recusa));
    r = CriaDebiteImpressora(db(), c15, x);
    EXPECT_EQ(r.numero, 0);
    EXPECT_EQ(r.mensagem, "Despesa não autorizada pelo contrato.");
    EXPECT_EQ(debites().size(), 1);
    // The registry is global, so the fake is removed before it can answer for a later test.
    core::installService<core::RegrasContrato>(nullptr);

    // With both requirements on, the refusal names the account identifier. Changing the
    // installation alone then lets the same account through, which brings the total to two
    // expenses.
    const ContaClienteImpressora c17{{17, 2, "Dezessete"}, {"C17", true, true}};
    x.forcaContrato = false;
    x.valorUnitario = Currency::fromDouble(0.1);
    EXPECT_EQ(CriaDebiteImpressora(db(), c17, x).mensagem, "E necessario preencher a conta/identificador do cliente");
    x.instalacao = "Yelvar";
    EXPECT_GT(CriaDebiteImpressora(db(), c17, x).numero, 0);
    EXPECT_EQ(debites().size(), 2);
}

// TEST_P cases do not run until their fixture is instantiated, so this has to name the class used
// above.
LAVRIX_INSTANTIATE_DB_TEST(DebiteImpressoraTest);

} // namespace
