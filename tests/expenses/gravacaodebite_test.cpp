// The expense screen's edit start and save rules: the lock table with its
// exact texts, the closed-period table, and the save checks on both engines
// (quantity, advances, closed month, client change, the lock rule, the
// contract's values and "Não Cobrar", the integration's duplicate question).
#include "expenses/rules/edicaodebite.h"
#include "expenses/rules/gravacaodebite.h"

#include "core/access/accesscodes.h"
#include "core/serviceregistry.h"
#include "expensesfixture.h"

#include <QSet>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Pins the lock rule for combinations of paid flag and status. The messages differ from one
// another in quotes and spacing and are compared to the letter, so merging two of them breaks this
// table.
TEST(EdicaoDebite, TabelaDeBloqueioComSeusTextos)
{
    struct Caso {
        const char* pago;
        int status;
        std::optional<QString> mensagem;
    };
    // An unpaid expense is free with status 0, 2 or 3, and a paid one only with 3. A blank paid
    // flag has its own message, which doesn't quote the status.
    const Caso casos[] = {
        {"", 0, "Atenção! Para este Debite não foi informado o Status de pagamento, verifique."},
        {"S", 0, "Atenção! O debite pago não pode ser alterado,\"Status: Aberto\", verifique."},
        {"S", 2, "Atenção! O debite pago não pode ser alterado,\"Status\": Aberto\", verifique."},
        {"N", 1, "Atenção! O debite não pode ser alterado,\"Status\": Aberto\", verifique."},
        {"S", 1, "Atenção! O debite não pode ser alterado, \"Status\": Aberto, verifique."},
        {"N", 4, "Atenção! O debite não pode ser alterado,\"Status\": Aberto\", verifique."},
        {"S", 4, "Atenção! O debite pago não pode ser alterado,\"Status\": Aberto\", verifique."},
        {"N", 0, std::nullopt},
        {"N", 2, std::nullopt},
        {"N", 3, std::nullopt},
        {"S", 3, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pago) + std::to_string(c.status));
        EXPECT_EQ(ChecaBloqueioEdicao(true, QString::fromLatin1(c.pago), c.status, "Aberto"), c.mensagem);
        // The same rows with the lock switched off must give no message, whatever the flag and the
        // status.
        EXPECT_EQ(ChecaBloqueioEdicao(false, QString::fromLatin1(c.pago), c.status, "Aberto"), std::nullopt);
    }
}

// The base request is allowed, and each case below copies it and changes what it needs to reach
// another outcome.
TEST(EdicaoDebite, InicioDaEdicaoRecusaEmSilencioOuBloqueia)
{
    PedidoInicioEdicao base;
    base.registro.criador = true;
    base.registro.debPago = "N";
    base.bloqueiaEdicao = true;
    base.legendaStatus = "Aguardando Documento";
    base.acessoAlterar = [] { return true; };
    EXPECT_EQ(VerificaInicioEdicaoDebite(base).desfecho, DesfechoInicioEdicao::Permitida);

    PedidoInicioEdicao semAcesso = base;
    semAcesso.acessoAlterar = [] { return false; };
    EXPECT_EQ(VerificaInicioEdicaoDebite(semAcesso).desfecho, DesfechoInicioEdicao::SemAcesso);
    // Someone else's expense is refused without a message unless the user has acessoTodos, which
    // alone turns the same request into an allowed one.
    PedidoInicioEdicao deOutro = base;
    deOutro.registro.criador = false;
    EXPECT_EQ(VerificaInicioEdicaoDebite(deOutro).desfecho, DesfechoInicioEdicao::RecusaSilenciosa);
    deOutro.registro.acessoTodos = true;
    EXPECT_EQ(VerificaInicioEdicaoDebite(deOutro).desfecho, DesfechoInicioEdicao::Permitida);
    // A paid expense with status 3 passes the lock table above, yet it is refused here without a
    // message once segAlta is set. The two rules are separate and both must agree.
    PedidoInicioEdicao pago = base;
    pago.registro.debPago = "S";
    pago.registro.status = 3;
    pago.registro.segAlta = true;
    EXPECT_EQ(VerificaInicioEdicaoDebite(pago).desfecho, DesfechoInicioEdicao::RecusaSilenciosa);
    // Status 4 reaches the lock table, so this outcome carries a message, with the caller's
    // legendaStatus placed in the text as it came.
    PedidoInicioEdicao aguardando = base;
    aguardando.registro.status = 4;
    const InicioEdicaoDebite r = VerificaInicioEdicaoDebite(aguardando);
    EXPECT_EQ(r.desfecho, DesfechoInicioEdicao::Bloqueada);
    EXPECT_EQ(r.mensagem, "Atenção! O debite não pode ser alterado,\"Status\": Aguardando Documento\", verifique.");
}

TEST(EdicaoDebite, PeriodosFechadosPorPerfilParametroLayoutEAcesso)
{
    struct Caso {
        bool ulmo, geral, padrao, inserindo, p6r5d5, r5d5, p6, aplica;
    };
    const Caso casos[] = {
        // Outside Ulmo: always with the parameter; without it, the standard layout for users without "P6R5D5".
        {false, true, false, false, true, true, true, true},
        {false, false, true, true, false, false, false, true},
        {false, false, true, true, true, false, false, false},
        {false, false, false, true, false, false, false, false},
        // Ulmo: only with the parameter; inserts without "R5D5", edits with neither "R5D5" nor "P6".
        {true, false, true, true, false, false, false, false},
        {true, true, true, true, false, false, true, true},
        {true, true, true, true, false, true, false, false},
        {true, true, true, false, false, false, false, true},
        {true, true, true, false, false, false, true, false},
        {true, true, false, false, false, true, false, false},
    };
    int linha = 0;
    for (const Caso& c : casos) {
        // The values are assigned by position and are all bool, so reordering the members of
        // PeriodoFechadoDebite would still compile and silently change what each row tests.
        PeriodoFechadoDebite p{c.ulmo, c.geral, c.padrao, c.inserindo, c.p6r5d5, c.r5d5, c.p6};
        // The row number is counted from 0 and printed on failure, since eight bools alone don't
        // show which row went wrong.
        EXPECT_EQ(AplicaPeriodoFechadoDebite(p), c.aplica) << "linha " << linha;
        ++linha;
    }
}

// Keeps one valid new expense in d and its surroundings in a, so a test only has to change what it
// is about. The check writes its corrections back into d, so a second verifica() in a test starts
// from what the first one left. Answers to questions are queued in prompts beforehand, and the
// texts shown are read from there afterwards.
class GravacaoDebiteTest : public test::ExpensesTest {
protected:
    void SetUp() override
    {
        ExpensesTest::SetUp();
        // A skip or a fatal failure inside the base SetUp() leaves only that function, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Ativo SA', 'Ativo'), ('C2', 'Outro SA', 'Ativo')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('A1', 'Ana')");
        db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente) VALUES (1, 'P1', 'P1', 'C1')");
        d.inserindo = true;
        d.data = QDate::currentDate();
        d.cliente = "C1";
        d.pasta = "P1";
        d.advogado = "A1";
        d.tipoDeb = "T1";
        d.setor = "S1";
        d.quantidade = Currency(1);
        d.unitarioAdv = Currency(10);
        d.valorAdv = Currency(10);
        a.login = "U1";
        a.agora = QDateTime::currentDateTime();
        // Looks into acessos when it is called, so tests may grant or withdraw accesses after
        // SetUp(). It captures this, so copies of a still read the same set.
        a.acesso = [this](const char* codigo) { return acessos.contains(QString::fromLatin1(codigo)); };
    }
    void TearDown() override
    {
        // The contract rules are installed outside the fixture, so they would outlive it and reach
        // the next test if they weren't removed here.
        core::installService<core::RegrasContrato>(nullptr);
        ExpensesTest::TearDown();
    }
    std::optional<FalhaGravacaoDebite> verifica() { return VerificaGravacaoDebite(db(), d, a); }
    // An expense as stored, then edited.
    void editando(int numero, int status = 0)
    {
        // Takes the values now in d as the stored ones: status, unit value and client. Call it
        // before making the change under test, or the check has no difference to see.
        d.inserindo = false;
        d.numero = numero;
        d.status = d.statusLido = status;
        d.unitarioAdvLido = d.unitarioAdv;
        a.clienteAoEditar = d.cliente;
    }

    DebiteEmGravacao d;
    AmbienteGravacaoDebite a;
    QSet<QString> acessos;
};

TEST_P(GravacaoDebiteTest, QuantidadeZeroEAdiantamentoNegativoMantido)
{
    // A quantity of 0 is turned into 1 before the totals are worked out: 1 x 12 gives a valorT of
    // 12.
    d.quantidade = Currency();
    d.unitarioCliente = Currency(12);
    ASSERT_EQ(verifica(), std::nullopt);
    EXPECT_EQ(d.quantidade, Currency(1));
    EXPECT_EQ(d.valorAdv, Currency(10));
    EXPECT_EQ(d.valorT, Currency(12));

    // An advance of 100 x 2 is stored negative, and stays so when saved again.
    d.tipo = "A";
    d.quantidade = Currency(2);
    d.unitarioAdv = Currency(100);
    d.valorAdv = Currency(200);
    d.unitarioCliente = Currency();
    ASSERT_EQ(verifica(), std::nullopt);
    EXPECT_EQ(d.unitarioAdv, Currency(-100));
    EXPECT_EQ(d.valorAdv, Currency(-200));
    // The unit value is now -100 and is taken as the stored one. Saving again must leave it at
    // -100 and not flip the sign a second time.
    editando(7);
    ASSERT_EQ(verifica(), std::nullopt);
    EXPECT_EQ(d.unitarioAdv, Currency(-100));
    EXPECT_EQ(d.valorAdv, Currency(-200));
}

TEST_P(GravacaoDebiteTest, MesFechadoRecusaAteOAdministradorComBloqueioGeral)
{
    // Two separate limits: the month closed at 01/03 and the block on back-dated expenses at
    // 01/04. 10/02 lies before both, 10/03 only before the second.
    db().exec("UPDATE Rirod_Default_ SET Dt_Fecha = :f, dt_bloq_deb = :b",
              {{"f", QDate(2026, 3, 1).startOfDay()}, {"b", QDate(2026, 4, 1).startOfDay()}});
    acessos = {core::access::Administrador, core::access::DebitePeriodoFechado, core::access::DebiteDataRetroativa};
    d.data = QDate(2026, 2, 10);
    // Without the parameter the administrator's access lets the date through.
    ASSERT_EQ(verifica(), std::nullopt);
    // From here the three accesses no longer help. The February date falls under both limits and
    // gets the closed-month text, so that limit is tested first.
    a.bloqueioGeral = true;
    const std::optional<FalhaGravacaoDebite> f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passo, 12);
    EXPECT_EQ(prompts.lastText(), "O mês referência que você está realizando esta operação já foi fechado. Impossível continuar. \n"
                                  "Procure o Administrador para reabrir o mês para realizar esta operação.");
    // March is past the closed month but still before 01/04, which leads to the other message.
    d.data = QDate(2026, 3, 10);
    ASSERT_TRUE(verifica());
    EXPECT_EQ(prompts.lastText(), "Impossível cadastrar debite com data retroativa a 01/04/2026.\n"
                                  "Procure o Administrador para alterar a data e, então, realizar esta operação.");
}

TEST_P(GravacaoDebiteTest, TrocaDeClientePorPerfilEAcesso)
{
    struct Caso {
        const char* instalacao;
        const char* acesso;
        QString mensagem; // empty: allowed
    };
    // The two texts, like the two variable names, differ only in the case of one letter. Quillon
    // expects the capital, the others the small letter.
    const QString sobre = "Cliente diferente do debite alterado. Verifique se você não está gravando sobre um outro debite acidentalmente.";
    const QString Sobre = "Cliente diferente do debite alterado. Verifique se você não está gravando Sobre um outro debite acidentalmente.";
    // The access that allows the change depends on the installation: Abrell takes its own code and
    // refuses the general one, while Quillon does the reverse.
    const Caso casos[] = {
        {"Abrell", core::access::DebiteTrocaClienteAbrell, {}},
        {"Abrell", core::access::DebiteTrocaCliente, sobre},
        {"Lumor", "", sobre},
        {"Quillon", core::access::DebiteTrocaClienteAbrell, Sobre},
        {"Quillon", core::access::DebiteTrocaCliente, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + " " + c.acesso);
        a.instalacao = QString::fromLatin1(c.instalacao);
        acessos = {QString::fromLatin1(c.acesso)};
        // The previous round left C2 in d. The original client must be back before editando()
        // records it as the one the edit began with.
        d.cliente = "C1";
        editando(3);
        d.cliente = "C2";
        // Folder P1 belongs to C1, so it can't go along with C2. Clearing it and permitting an
        // expense without a folder lets the allowed cases pass the whole check.
        d.pasta.clear();
        a.permiteSemPasta = true;
        const std::optional<FalhaGravacaoDebite> f = verifica();
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(f, std::nullopt);
        } else {
            ASSERT_TRUE(f);
            EXPECT_EQ(f->passo, 13);
            EXPECT_EQ(f->mensagem, c.mensagem);
            EXPECT_EQ(f->tipo, ui::PromptKind::Error);
        }
    }
}

// Parameter value 1 turns an inactive folder into a question, where Yes saves and No stops at step
// 6. Value 2 refuses at the same step with an error and no question.
TEST_P(GravacaoDebiteTest, RegraDeBloqueioDaPastaPerguntaRecusaEFalhaDoBanco)
{
    db().exec("UPDATE Rirod_Pastas SET Status = 'Inativa' WHERE Codigo_Comp = 'P1'");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('BloqueiaLancPastaInativa', 1)");
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(verifica(), std::nullopt);
    prompts.answer(ui::Answer::No);
    std::optional<FalhaGravacaoDebite> f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passo, 6);
    db().exec("UPDATE Rirod_Parametros SET ParametroInt = 2 WHERE SiglaParametro = 'BloqueiaLancPastaInativa'");
    // Drops the earlier questions from the record, so that the count of 1 below covers the refusal
    // alone.
    prompts.clear();
    f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passo, 6);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    EXPECT_EQ(prompts.lastText(), "Atenção, a pasta do lançamento está inativa.");
    // A failing rule stops the save.
    db().exec("DROP TABLE Rirod_Parametros");
    // With its table gone the rule can't be read. The save must then be refused at step 6 and not
    // go through as if no rule applied.
    f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passo, 6);
}

TEST_P(GravacaoDebiteTest, ValoresDoContratoPorCidadeERecusa)
{
    a.forcaContrato = true;
    core::ResultadoDespesa porCidade;
    porCidade.regra = 60;
    porCidade.valorCliente = Currency(35);
    // The test keeps its own pointer to the installed rules, so it can look at the request they
    // received.
    auto regras = std::make_shared<test::RegrasContratoFixas>(porCidade);
    core::installService<core::RegrasContrato>(regras);
    d.quantidade = Currency(2);
    d.unitarioCliente = Currency(50);
    ASSERT_EQ(verifica(), std::nullopt);
    // The contract's 35 replaces the 50 typed in, and the total follows it: 35 x 2 = 70. The
    // lawyer's side keeps its unit value of 10 and comes to 20.
    EXPECT_EQ(d.unitarioCliente, Currency(35));
    EXPECT_EQ(d.valorT, Currency(70));
    EXPECT_EQ(d.valorAdv, Currency(20));
    EXPECT_EQ(regras->pedido.despesaEmEdicao, std::nullopt);
    // An edit hands its own number, so that the period counts it once.
    editando(9);
    ASSERT_EQ(verifica(), std::nullopt);
    EXPECT_EQ(regras->pedido.despesaEmEdicao, std::optional<int>(9));
    EXPECT_EQ(regras->pedido.quantidade, 2.0);

    core::ResultadoDespesa recusa;
    recusa.autorizada = false;
    recusa.mensagem = "Despesa não autorizada pelo contrato.";
    // Replaces the rules installed above. Now the refusal's own text must come through unchanged,
    // as an error at step 27.
    core::installService<core::RegrasContrato>(std::make_shared<test::RegrasContratoFixas>(recusa));
    const std::optional<FalhaGravacaoDebite> f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passo, 27);
    EXPECT_EQ(f->mensagem, recusa.mensagem);
    EXPECT_EQ(f->tipo, ui::PromptKind::Error);
    // An advance is not the contract's business.
    d.tipo = "A";
    EXPECT_EQ(verifica(), std::nullopt);
}

TEST_P(GravacaoDebiteTest, ContratoNaoCobrarNaInclusaoENaAlteracao)
{
    a.forcaContrato = true;
    core::ResultadoDespesa naoCobra;
    naoCobra.regra = 1;
    naoCobra.naoCobrar = true;
    core::installService<core::RegrasContrato>(std::make_shared<test::RegrasContratoFixas>(naoCobra));
    d.hist = "Debite inserido em 01/03/2026 por U1";
    // The contract changes a new expense without asking: status 2, the box ticked and a notice to
    // the user.
    ASSERT_EQ(verifica(), std::nullopt);
    EXPECT_EQ(d.status, 2);
    EXPECT_TRUE(d.naoCobrar);
    // The history grows by a line after a '\r' and the text already there is kept, so the split
    // gives two parts.
    const QStringList linhas = d.hist.split('\r');
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[1].startsWith("Debite bloqueado em "));
    EXPECT_EQ(prompts.lastText(), "Despesa não cobrada por regra de contrato.");

    // An edit that clears the box, by a user without "D4R4": refused.
    editando(5, 2);
    // Changed only after editando(5, 2) has recorded status 2 as the stored one. It is this
    // difference that makes the edit count as clearing the box.
    d.status = 0;
    d.naoCobrar = false;
    std::optional<FalhaGravacaoDebite> f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mensagem, "Usuário não tem permissão para alterar o campo \"Não Cobrar\" deste debite. Campo \"Não Cobrar\" "
                           "segue regra de contrato.");
    EXPECT_EQ(f->tipo, ui::PromptKind::Information);
    // A user with "D4R4" on a charged expense is asked; Yes follows the rule.
    acessos = {core::access::DebiteNaoCobrarContrato};
    editando(5, 0);
    d.naoCobrar = false;
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_EQ(verifica(), std::nullopt);
    // value(0) gives an empty text when nothing was shown, so a missing question fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(prompts.texts().value(0).toStdString(), "Por regra de contrato, este debite NÃO deve ser cobrado. Deseja seguir esta regra?");
    EXPECT_EQ(d.status, 2);
    EXPECT_TRUE(d.naoCobrar);
}

TEST_P(GravacaoDebiteTest, DuplicadoNaIntegracaoPerguntaEAudita)
{
    a.integracao = true;
    a.legendaCliente = "Coligada";
    // Matches the expense in d by client, lawyer, folder and the value of 10, which is what brings
    // up the question. The lawyer's name in its text comes from the row inserted in SetUp().
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Pasta, Valor_Adv, DebPago, Status) "
              "VALUES (41, 'C1', 'A1', 'P1', 10, 'N', 0)");
    prompts.answer(ui::Answer::No);
    std::optional<FalhaGravacaoDebite> f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->passo, 5);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, "Atenção");
    EXPECT_EQ(prompts.records()[0].text, "Já existe um debite de mesmo valor e identificação para a pasta.\nConfirma o cadastro ? \n"
                                         "Número Debite : 41  -  Adv : Ana\r");
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(verifica(), std::nullopt);
    // Both answers leave an audit row, and the one for No remains although that save was refused.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'Gravar' AND Cliente = 'Msg-Ident-Nao'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = 'Gravar' AND Cliente = 'Msg-Ident-Sim'"), 1);
    // A negative value is refused before the question.
    d.unitarioAdv = Currency(-1);
    f = verifica();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mensagem, "Não é permitido valor negativo para debite !");
}

// Each case spoils one thing in an otherwise valid expense and expects the step number as well as
// the text, so moving a check to another position shows up even when its message is unchanged.
TEST_P(GravacaoDebiteTest, CamposObrigatoriosNaOrdemComSuasMensagens)
{
    struct Caso {
        std::function<void(DebiteEmGravacao&, AmbienteGravacaoDebite&)> muda;
        int passo;
        QString mensagem;
    };
    const Caso casos[] = {
        {[](auto& d, auto&) { d.cliente.clear(); }, 4, "O campo Cliente em branco !"},
        {[](auto& d, auto&) { d.cliente = "X9"; }, 7, "Cadastro de cliente não encontrado no banco de dados ! "},
        {[](auto&, auto& a) { a.moedaVisivel = true; }, 8, "Favor selecionar a Moeda !"},
        {[](auto& d, auto&) { d.prConta = "K9"; }, 10, "Conta identificadora inválida ou inativa. Favor verificar."},
        {[](auto& d, auto&) { d.setor = "01."; }, 14, "Não é permitido Grupo nos Setores de Custo"},
        {[](auto& d, auto&) { d.pasta = "P9"; }, 15, "Pasta \"P9\" não Cadastrada."},
        {[](auto& d, auto&) { d.advogado.clear(); }, 17, "É obrigatório o preenchimento do campo Advogado a creditar."},
        {[](auto& d, auto&) { d.pasta.clear(); }, 18, "É Necessário que se preencha a pasta que Originou este debite."},
        {[](auto& d, auto&) { d.setor.clear(); }, 20, "Setor de Custo tem que ser Preenchido."},
        {[](auto& d, auto&) { d.tipoDeb.clear(); }, 23, "E necessário preencher o tipo de debite."},
        {[](auto&, auto& a) { a.faltasFormulario = "Campos obrigatórios"; }, 24, "Campos obrigatórios"},
    };
    // Copies are needed because the case and the check both write to d, and the case may write to
    // a. Without the reset, one round's fault would carry over into the next.
    const DebiteEmGravacao base = d;
    const AmbienteGravacaoDebite ambiente = a;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        d = base;
        a = ambiente;
        c.muda(d, a);
        const std::optional<FalhaGravacaoDebite> f = verifica();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->passo, c.passo);
        EXPECT_EQ(f->mensagem, c.mensagem);
    }
    // Orvane fills the sector of a new expense.
    d = base;
    a = ambiente;
    // The blank sector that stops at step 20 in the table is accepted here, because it is filled
    // with 01.11 before that step. base has inserindo set, so this covers new expenses.
    a.instalacao = "Orvane";
    d.setor.clear();
    ASSERT_EQ(verifica(), std::nullopt);
    EXPECT_EQ(d.setor, "01.11");
}

// Covers the GravacaoDebiteTest cases only. The EdicaoDebite tests above are plain TESTs that need
// no database and run without it.
LAVRIX_INSTANTIATE_DB_TEST(GravacaoDebiteTest);

} // namespace
