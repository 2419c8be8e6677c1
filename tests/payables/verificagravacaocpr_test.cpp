// The checks and completions of every payable/receivable save on both
// engines: the ordered checks as one table of cases, duplicates, too many
// changes, two connections editing one record, the withheld taxes with the
// bar code, and the apportionment of a changed value inside the save's
// transaction.
#include "payables/data/rateioscusteio.h"
#include "payables/rules/verificagravacaocpr.h"
#include "payablesfixture.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Bound as a parameter in SetUp and used as the client of pagar(), so the inserted row and the
// payables cannot drift apart. Its row has RetemFor 2, where the clients have 0.
const QString kFornecedor = QStringLiteral("12345678000199");

// Each test starts from the same small set of master rows and goes on through contexto(),
// gravado() and edicao(). The retention calculation is replaced by a callback that records what it
// is asked in pedidos and answers with retido, so a test controls the taxes and can count the
// requests.
class VerificaGravacaoCPRTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        // The four codes are deleted first so that the insert below works whether or not the base
        // data already holds them, and their types are the ones the tests count on.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP', 'TRANSF', '2.01.01.09')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                  "('DESP', 'Despesas', 'P'), ('TRANSF', 'Transferência', 'P'), ('2.01.01.09', 'Serviço', 'P')");
        // S0 is the inactive centre. It serves the case of status 2, which must pass in spite of
        // it, and one of the apportionment lines.
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1), ('S0', 'Parado', 0)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF, RetemFor, Ing) VALUES "
                  "('C1', 'Cliente', 'Ativo', 'C', 0, 0), ('CB', 'Bloqueado', 'Bloqueado', 'C', 0, 0), "
                  "(:f, 'Fornecedor', 'Ativo', 'F', 2, 0)",
                  {{"f", kFornecedor}});
        // B1 and B2 share a currency and BU has another, which gives the transfer cases both an
        // equal and an unequal pair.
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, moeda) VALUES ('B1', 'Real', 'R$'), "
                  "('B2', 'Real 2', 'R$'), ('BU', 'Dólar', 'US$')");
    }

    // Midnight in the fixed year 2026. The history texts expected below end in 00:00:00 because
    // contexto() takes its clock from here.
    static QDateTime dt(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

    // A new open receivable, every required value filled (10/03/2026 a Tuesday).
    static RegistroCPR novo()
    {
        RegistroCPR r;
        r.tipo = "R";
        r.tipodoc = "FAT";
        r.numdoc = "100";
        r.cliente = "C1";
        r.centro = "S1";
        r.tipolan = "HON";
        r.moeda = "R$";
        r.status = 0;
        // All four dates are equal and on a working day, so neither the question about different
        // years nor the refusal of a Saturday arises until a case changes one of them.
        r.dtDigit = r.dtAceite = r.dtVencim = r.dtProgr = dt(3, 10);
        r.valor = Currency(1000);
        return r;
    }
    // With false the context is that of an edit, but it is not complete: lidos and
    // valorInicioEdicao must still be filled from the stored row, as edicao() does.
    ContextoGravacaoCPR contexto(bool inserindo = true)
    {
        ContextoGravacaoCPR c;
        c.inserindo = inserindo;
        c.usuario = "U1";
        c.agora = dt(3, 10);
        c.acesso = [](const char*) { return true; };
        // Captures the fixture, so the context must not outlive the test. retido is read when the
        // callback runs, not when the context is built; a test may therefore change it between two
        // saves that share one context.
        c.calculaRetencao = [this](const core::PedidoRetencao& p) {
            pedidos << p;
            core::ResultadoRetencao res;
            res.impostos = retido;
            return res;
        };
        return c;
    }
    // Saves a new record and answers it as stored, with the context of its edit.
    std::pair<RegistroCPR, ContextoGravacaoCPR> gravado(RegistroCPR r = novo())
    {
        // The record is this function's own copy. The caller gets back what the database holds,
        // with retentions and completions applied, and not the object that was sent to the save.
        auto c = contexto();
        const GravacaoCPR g = GravaCPRVerificada(db(), r, c);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand
        // in a function that returns a pair.
        EXPECT_FALSE(g.falha) << (g.falha ? g.falha->mensagem.toStdString() : std::string());
        return edicao(g.ident);
    }
    std::pair<RegistroCPR, ContextoGravacaoCPR> edicao(int ident)
    {
        auto c = contexto(false);
        // The columns as read are kept in the context and the record is built from those same
        // columns. The save compares lidos with the row in the database, so a second read here
        // could hide a change made in between.
        c.lidos = LeCPR(db(), ident);
        RegistroCPR r = RegistroDeColunas(c.lidos);
        // The value before the user touches it. The retentions are recomputed when the value
        // differs from this one; without it an edit of the due date alone could not be told from
        // an edit of the value.
        c.valorInicioEdicao = r.valor;
        return {r, c};
    }

    // Answers are queued before the call that asks. lastText() and records() then tell which
    // question came and how many there were.
    test::ScriptedPrompts prompts;
    // One entry for each time the retention rule was asked. An unchanged size proves that a save
    // left the taxes alone.
    QList<core::PedidoRetencao> pedidos;
    // Filled by position in the tests: the second value is CSLL, the third PIS and the fourth
    // Cofins.
    core::ValoresRetencao retido;
};

// A case changes a valid new record, its context or both, and names the step expected to refuse
// it. An empty text matches every message, so such a case checks the step number only.
struct Caso {
    const char* nome;
    std::function<void(RegistroCPR&, ContextoGravacaoCPR&)> prepara;
    int passo;          // 0: passes
    const char* texto;  // the refusal's text (part of it)
};

TEST_P(VerificaGravacaoCPRTest, OrderedChecksOfANewRecord)
{
    // The first case is the baseline: it shows that novo() passes untouched, so a refusal further
    // down comes from the one change made there. In the transfers cliente holds the destination
    // bank and portador the source. Unequal currencies are refused only with multiplasMoedas on;
    // the same pair passes with it off.
    const QList<Caso> casos = {
        {"todos preenchidos", [](auto&, auto&) {}, 0, ""},
        {"sem tipo de documento", [](auto& r, auto&) { r.tipodoc.clear(); }, 8, "Favor selecionar o tipo de documento !"},
        {"sem cliente", [](auto& r, auto&) { r.cliente.clear(); }, 8, "Favor selecionar o cliente\\fornecedor !"},
        {"sem programação", [](auto& r, auto&) { r.dtProgr = {}; }, 8, "Favor digitar a data de programação !"},
        {"formulário incompleto", [](auto&, auto& c) { c.faltasFormulario = "Campos obrigatórios"; }, 4,
         "Campos obrigatórios"},
        {"lançamento desconhecido", [](auto& r, auto&) { r.tipolan = "XX"; }, 15, ""},
        {"cliente bloqueado", [](auto& r, auto&) { r.cliente = "CB"; }, 10,
         "Cliente está bloqueado, não será possível inserir a CPR."},
        {"unidade obrigatória", [](auto&, auto& c) { c.configuracao.obrigaUnidade = true; }, 17,
         "\"Unidade\" é obrigatória."},
        {"programação num sábado", [](auto& r, auto&) { r.dtProgr = dt(3, 14); }, 19,
         "A data de programação só é valida quando trata-se de dia útil."},
        {"status 2 pula 17 a 19",
         [](auto& r, auto& c) {
             // A required unit and a Saturday are refused at steps 17 and 19 in the cases above,
             // where the status is 0. Here they come together with an inactive centre and still
             // pass, so it is the status that skips those steps.
             r.status = 2;
             r.centro = "S0";
             r.dtProgr = dt(3, 14);
             c.configuracao.obrigaUnidade = true;
         },
         0, ""},
        {"serviço prestado sem destinatário",
         [](auto& r, auto& c) {
             // Both halves are needed: the entry type of a service and a profile that demands to
             // know whom it was rendered to.
             r.tipolan = "2.01.01.09";
             c.perfil = PerfilGravacao("Pirk");
         },
         11, "é necessário informar para quem o serviço foi prestado."},
        {"conta identificadora inativa", [](auto& r, auto&) { r.prConta = "PX"; }, 14,
         "Conta identificadora inválida ou inativa. Favor verificar."},
        {"transferência sem portador", [](auto& r, auto&) { r.tipolan = "TRANSF"; r.cliente = "B1"; }, 21,
         "é necessário o preenchimento do portador !"},
        {"transferência para a mesma conta",
         [](auto& r, auto&) { r.tipolan = "TRANSF"; r.cliente = "B1"; r.portador = "B1"; }, 21,
         "Banco de destino e o portador (origem) não podem ser o mesmo para transferência !"},
        {"transferência mesma moeda, várias moedas",
         [](auto& r, auto& c) { r.tipolan = "TRANSF"; r.cliente = "B1"; r.portador = "B2"; c.multiplasMoedas = true; },
         0, ""},
        {"transferência moedas diferentes sem várias moedas",
         [](auto& r, auto&) { r.tipolan = "TRANSF"; r.cliente = "BU"; r.portador = "B1"; }, 0, ""},
        {"transferência moedas diferentes",
         [](auto& r, auto& c) { r.tipolan = "TRANSF"; r.cliente = "BU"; r.portador = "B1"; c.multiplasMoedas = true; },
         21, "Banco de destino (US$) e o portador (R$) não podem ter moedas diferentes ! "},
        {"sem direito de inserir", [](auto&, auto& c) { c.acesso = [](const char*) { return false; }; }, 16, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh record and context for each case, because the checks write completions into the
        // record and would otherwise carry them into the next case.
        RegistroCPR r = novo();
        auto c = contexto();
        caso.prepara(r, c);
        const VerificacaoCPR v = TcprBeforePost(db(), r, c);
        // 0 stands for no refusal, so cases that pass and cases that fail go through the same
        // comparison.
        EXPECT_EQ(v.falha ? v.falha->passo : 0, caso.passo) << (v.falha ? v.falha->mensagem.toStdString() : "");
        if (v.falha) EXPECT_TRUE(v.falha->mensagem.contains(QString::fromUtf8(caso.texto)));
    }
}

TEST_P(VerificaGravacaoCPRTest, RequiredValueBringsTheAccountTabAndFocusInStatusZero)
{
    // Besides the message, a refusal tells the screen which tab to open and which field takes the
    // focus; a wrong name here would leave the user on the wrong control.
    RegistroCPR r = novo();
    r.numdoc.clear();
    const auto v = TcprBeforePost(db(), r, contexto());
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->aba, AbaCPR::Conta);
    EXPECT_EQ(v.falha->campo, "Numdoc");
}

TEST_P(VerificaGravacaoCPRTest, CompletionsOfANewRecord)
{
    // The original value is the value before the discount: 1000 with 20% gives 1000 / 0.8 = 1250.
    // At 100% the divisor would be 0 and above it negative, so the value is kept as it is. Only
    // above 100% is the user asked.
    struct {
        const char* desconto;
        const char* valorOr;
        int perguntas;
    } casos[] = {{"0", "1000", 0}, {"20", "1250", 0}, {"100", "1000", 0}, {"120", "1000", 1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.desconto);
        // The number of questions is checked per case, so the records of the previous case must go
        // first.
        prompts.clear();
        RegistroCPR r = novo();
        r.desconto = reais(caso.desconto);
        // Emptied to show that the save takes it from the entry type: HON was inserted with type
        // R.
        r.tipo.clear();
        for (int i = 0; i < caso.perguntas; ++i) prompts.answer(ui::Answer::Yes);
        const auto v = TcprBeforePost(db(), r, contexto());
        ASSERT_FALSE(v.falha);
        EXPECT_EQ(r.valorOr, reais(caso.valorOr));
        EXPECT_EQ(r.tipo, "R");  // from the entry type
        EXPECT_EQ(r.historico, "Conta posta em 10/03/2026 00:00:00 por: U1");
        EXPECT_EQ(v.decisao.operacaoAuditoria, "Inserir");
        EXPECT_EQ(prompts.records().size(), caso.perguntas);
    }
    // The same 120% answered with No: the question turns into a refusal at step 5.
    RegistroCPR r = novo();
    r.desconto = Currency(120);
    prompts.clear();
    prompts.answer(ui::Answer::No);
    const auto v = TcprBeforePost(db(), r, contexto());
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->passo, 5);
    EXPECT_EQ(prompts.lastText(), "O percentual de desconto está superior a 100%. Deseja gravar dessa forma?");
}

TEST_P(VerificaGravacaoCPRTest, DatesOfDifferentYearsAreAsked)
{
    // The document's own dates are compared; the entry date (10/03/2026) is not one of them.
    const struct {
        // A year of 0 makes a null date. The last case shows that a missing date is left out of
        // the comparison and does not count as a different year.
        int aceite, vencim, progr;
        bool pergunta;
    } casos[] = {{2026, 2026, 2026, false}, {2027, 2027, 2027, false}, {2026, 2027, 2027, true},
                 {2027, 2027, 2026, true},  {2027, 0, 2027, false}};
    for (const auto& caso : casos) {
        RegistroCPR r = novo();
        // 5 January 2026 and 2027 differ in nothing but the year, which is the part under test.
        const auto data = [](int ano) { return ano ? QDateTime(QDate(ano, 1, 5), QTime(0, 0)) : QDateTime(); };
        r.dtAceite = data(caso.aceite);
        r.dtVencim = data(caso.vencim);
        r.dtProgr = data(caso.progr);
        EXPECT_EQ(payables::DatasEmAnosDiferentesCPR(r), caso.pergunta) << caso.aceite << caso.vencim << caso.progr;
    }
    // All three dates lie in 2027 while the entry date stays in 2026: the save passes, and the
    // question about the years is not the last one shown.
    RegistroCPR r = novo();
    r.dtAceite = r.dtVencim = r.dtProgr = QDateTime(QDate(2027, 1, 5), QTime(0, 0));
    prompts.clear();
    EXPECT_FALSE(TcprBeforePost(db(), r, contexto()).falha);
    EXPECT_FALSE(prompts.lastText().contains("anos diferentes"));
    r = novo();
    // Only the due date moves to the next year, so acceptance and due date now disagree and the
    // queued No refuses the save at step 7.
    r.dtVencim = QDateTime(QDate(2027, 1, 5), QTime(0, 0));
    prompts.answer(ui::Answer::No);
    const auto v = TcprBeforePost(db(), r, contexto());
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->passo, 7);
    r.dtVencim = QDateTime(QDate(2027, 1, 5), QTime(0, 0));
    auto c = contexto();
    c.emBaixa = true;  // a settlement dialog holds it: no date questions
    EXPECT_FALSE(TcprBeforePost(db(), r, c).falha);
}

TEST_P(VerificaGravacaoCPRTest, DocumentNumberAlreadyUsed)
{
    // Stores document 100, the number novo() also gives to the record checked next.
    gravado();
    RegistroCPR r = novo();
    auto c = contexto();
    // This switch alone brings the refusal at step 3, on the number only. The full duplicate key
    // has its own switch, verificarDuplicidade, and its own step 13.
    c.bloqueioLanNumDocDupl = true;
    const auto v = TcprBeforePost(db(), r, c);
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->passo, 3);
    EXPECT_EQ(v.falha->mensagem, "O Nº documento 100 já foi lançado no sistema.\rFavor digitar outro número.");
}

TEST_P(VerificaGravacaoCPRTest, OneReceivablePerInvoiceNumberAndTheSubStatus)
{
    auto [lido, edita] = gravado();
    // With this profile a second account of the same document type and number is refused. An
    // edited record finds its own row by that pair, so it must be excluded by its key; otherwise
    // no stored account could be saved again.
    edita.perfil = PerfilGravacao("Orvane");
    EXPECT_FALSE(TcprBeforePost(db(), lido, edita).falha);  // itself
    RegistroCPR r = novo();
    auto c = contexto();
    c.perfil = PerfilGravacao("Orvane");
    const auto v = TcprBeforePost(db(), r, c);
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->passo, 12);
    EXPECT_EQ(v.falha->mensagem, "Já existe uma conta do tipo FAT, número 100 na base de dados.\rImpossível continuar.");

    // A status other than 6 keeps no sub-status; a changed one of status 6 is told in the history.
    db().exec("INSERT INTO Rirod_CPR_SubStatus (descricao) VALUES ('Em análise')");
    // The key is given by the database, so it is read back instead of assumed.
    const int sub = db().scalar("SELECT MAX(id) FROM Rirod_CPR_SubStatus").toInt();
    lido.idSubstatus = sub;
    // A new context without the profile set above, so that only the rule of the sub-status is at
    // work, with the columns as stored now.
    edita = contexto(false);
    edita.lidos = LeCPR(db(), lido.ident);
    edita.valorInicioEdicao = lido.valor;
    edita.subStatusCPR = true;
    // A copy, because the check clears idSubstatus in the record it is given and lido must keep
    // the value for the case of status 6.
    RegistroCPR aberto = lido;
    ASSERT_FALSE(TcprBeforePost(db(), aberto, edita).falha);
    EXPECT_EQ(aberto.idSubstatus, 0);
    lido.status = 6;
    ASSERT_FALSE(TcprBeforePost(db(), lido, edita).falha);
    EXPECT_EQ(lido.idSubstatus, sub);
    EXPECT_TRUE(lido.historico.endsWith("\r- Alterado o sub status para: Em análise  em: 10/03/2026 00:00:00 por: U1"));
}

TEST_P(VerificaGravacaoCPRTest, DuplicatesExcludeTheRecordItselfAndWeighTheOriginNumber)
{
    RegistroCPR base = novo();
    // The origin number is part of the duplicate key. Setting it here lets the last step change
    // this one value and nothing else.
    base.numDocOr = "A";
    auto [lido, edita] = gravado(base);
    edita.verificarDuplicidade = true;
    EXPECT_FALSE(TcprBeforePost(db(), lido, edita).falha);  // unchanged: its own key excluded

    // Built from base and not from lido, so it has no key of its own and collides with the stored
    // row.
    RegistroCPR copia = base;
    auto c = contexto();
    c.verificarDuplicidade = true;
    const auto v = TcprBeforePost(db(), copia, c);
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->passo, 13);
    // The message lists the whole key, so the user can see which values collide. The unit is empty
    // in this record, hence the text ends right after its label.
    EXPECT_EQ(v.falha->mensagem,
              "Já existe uma CPR com mesmo Número, Cliente, Tipo, Centro, Número de Origem, Lançamento e Unidade na "
              "base de dados.\r\nImpossível continuar. \r\n  Dados       :       \r\n    - Número  : 100\r\n"
              "    - Cliente : C1\r\n    - Tipo    : FAT\r\n    - Centro  : S1\r\n    - Nº Orig.: A\r\n"
              "    - Lanç.   : HON\r\n    - Unidade : ");
    copia = base;
    // Origin number B instead of A is enough to make the key a different one.
    copia.numDocOr = "B";
    EXPECT_FALSE(TcprBeforePost(db(), copia, c).falha);
}

TEST_P(VerificaGravacaoCPRTest, ClientNumberAndValueChangedAtOnceAreRefused)
{
    // C2 is an active client, so a refusal after changing to it cannot come from the checks of the
    // client itself.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('C2', 'Outro', 'Ativo', 'C')");
    const auto [lido, c] = gravado();
    // The three values that together identify an account. Kept as separate changes so that they
    // can be applied in each combination of two and then all at once.
    const std::function<void(RegistroCPR&)> muda[] = {[](RegistroCPR& r) { r.cliente = "C2"; },
                                                     [](RegistroCPR& r) { r.numdoc = "101"; },
                                                     [](RegistroCPR& r) { r.valor = Currency(900); }};
    // Leaves out one change per round: round 0 alters number and value, round 1 client and value,
    // round 2 client and number. Two changes are an ordinary edit and pass; the third one tips it
    // over into step 29.
    for (int omitido = 0; omitido < 3; ++omitido) {
        RegistroCPR r = lido;
        for (int i = 0; i < 3; ++i)
            if (i != omitido) muda[i](r);
        EXPECT_FALSE(TcprBeforePost(db(), r, c).falha) << omitido;
    }
    RegistroCPR r = lido;
    for (const auto& m : muda) m(r);
    const auto v = TcprBeforePost(db(), r, c);
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->passo, 29);
    EXPECT_EQ(v.falha->mensagem, "Atenção! Foi identificado muitas alterações na CPR.\rCliente:C1 => C2\r"
                                 "Nº Doc:100 => 101\rValor:1000.00 => 900.00\r"
                                 "Favor cancelar a alteração e atualizar seus registros na tela.");
}

TEST_P(VerificaGravacaoCPRTest, TwoConnectionsEditingOneRecordTheSecondSaveIsRefused)
{
    auto [meu, c] = gravado();
    // The second user has a connection of their own and writes after gravado() has read the row,
    // so the context c now holds outdated columns.
    db::Database outro = secondConnection();
    {
        auto lidosOutro = LeCPR(outro, meu.ident);
        // The other save passes since its columns were read just before. It changes Valor, a field
        // this user does not touch: the conflict concerns the record and not just the field being
        // edited.
        ASSERT_EQ(AtualizaCPR(outro, meu.ident, lidosOutro, {{"Obs", "do outro"}, {"Valor", Currency(700).toVariant()}}),
                  ResultadoAtualizacao::Gravado);
    }
    meu.obs = "meu";
    const GravacaoCPR g = GravaCPRVerificada(db(), meu, c);
    ASSERT_TRUE(g.falha);
    EXPECT_EQ(g.falha->passo, 1);
    EXPECT_EQ(g.falha->mensagem, MsgCPRAlteradaPorOutro);
    // The value is still the 700 of the first save, so the refused one did not write its old 1000
    // over it.
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :k",
                                                {{"k", meu.ident}})),
              Currency(700));
}

TEST_P(VerificaGravacaoCPRTest, ReferenceDateOfTheRetentionRule)
{
    // Four different days, so the day of the result names the date that was chosen: 1 entry, 2
    // acceptance, 3 due, 4 scheduled.
    RegistroCPR r = novo();
    r.dtDigit = dt(3, 1);
    r.dtAceite = dt(3, 2);
    r.dtVencim = dt(3, 3);
    r.dtProgr = dt(3, 4);
    // For a payable the first option takes the scheduled date. Without it the second takes the due
    // date, provided comVencimento is true; the other payable cases fall back to the acceptance
    // date. A receivable with every option set takes the entry date, and with none the acceptance
    // date.
    struct {
        const char* tipo;
        OpcoesRetencaoCPR o;
        bool comVencimento;
        int dia;
    } casos[] = {
        {"P", {true, true, true}, true, 4},  {"P", {false, true, true}, true, 3},
        {"P", {false, true, false}, false, 2}, {"R", {true, true, true}, true, 1},
        {"R", {false, false, false}, true, 2}, {"P", {false, false, true}, true, 2},
    };
    for (const auto& caso : casos) {
        r.tipo = caso.tipo;
        EXPECT_EQ(DataReferenciaRetencao(r, caso.o, caso.comVencimento), QDate(2026, 3, caso.dia))
            << caso.tipo << caso.o.usaDtBaixaRetencao << caso.o.retemCPDtVencim << caso.o.retemCRDtEmissao;
    }
}

// A payable of a supplier that retains, in status 0.
RegistroCPR pagar()
{
    RegistroCPR r;
    r.tipo = "P";
    r.tipodoc = "NF";
    r.numdoc = "7";
    r.cliente = kFornecedor;
    r.centro = "S1";
    r.tipolan = "DESP";
    r.moeda = "R$";
    // 20/03/2026 is a Friday, so the scheduled date passes the working day check. It is also the
    // due date in the bar code used further down.
    r.dtDigit = r.dtAceite = r.dtVencim = r.dtProgr = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
    r.valor = Currency(1000);
    return r;
}

TEST_P(VerificaGravacaoCPRTest, RetentionsAtSaveTime)
{
    // The taxes add up to 15 + 10 + 6.5 + 30 = 61.5, so a value of 1000 is stored as 938.50.
    retido = {reais("15"), reais("10"), reais("6.5"), reais("30"), reais("0"), reais("0")};
    auto [r, c] = gravado(pagar());
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].forca, "");
    EXPECT_EQ(pedidos[0].editando, 0);
    EXPECT_EQ(r.valor, reais("938.50"));
    EXPECT_EQ(r.retencoes.pis, reais("6.5"));

    // Only the due date edited: the retentions stay, nothing is asked.
    retido = {};
    r.dtVencim = QDateTime(QDate(2026, 3, 23), QTime(0, 0));
    ASSERT_FALSE(GravaCPRVerificada(db(), r, c).falha);
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(LeRegistroCPR(db(), r.ident)->retencoes.total(), reais("61.5"));

    // The value edited: recomputed, with the commercial discount in the base.
    auto [r2, c2] = edicao(r.ident);
    retido = {reais("5"), {}, {}, {}, {}, {}};
    // 2000 differs from the 938.50 at the start of the edit, which brings the second request. The
    // typed value is the base, and 2000 - 5 = 1995 is stored.
    r2.valor = Currency(2000);
    ASSERT_FALSE(GravaCPRVerificada(db(), r2, c2).falha);
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[1].valor, Currency(2000));
    EXPECT_EQ(pedidos[1].editando, 1);
    EXPECT_EQ(LeRegistroCPR(db(), r.ident)->valor, Currency(1995));

    // Retentions above the value leave it at 0.
    retido = {Currency(3000), {}, {}, {}, {}, {}};
    RegistroCPR r3 = pagar();
    r3.numdoc = "8";
    // Only the checks run here and nothing is stored, yet the rule is asked once more: this is the
    // third request.
    ASSERT_FALSE(TcprBeforePost(db(), r3, contexto()).falha);
    EXPECT_EQ(r3.valor, Currency());

    // Status 2 never changes them.
    RegistroCPR r4 = pagar();
    r4.numdoc = "9";
    r4.status = 2;
    // Set by hand. The callback still holds 3000, so a recomputation would show up in the total.
    r4.retencoes.irrf = Currency(1);
    ASSERT_FALSE(TcprBeforePost(db(), r4, contexto()).falha);
    EXPECT_EQ(r4.retencoes.total(), Currency(1));
    // The insert, the edited value and the payable with excessive taxes make three; the record of
    // status 2 added none.
    EXPECT_EQ(pedidos.size(), 3);
}

TEST_P(VerificaGravacaoCPRTest, ForceTextOnlyFromForceButtonAndZeroing)
{
    RegistroCPR r = pagar();
    retido = {Currency(10), {}, {}, {}, {}, {}};
    // The force text reaches the rule unchanged. A save sends an empty text and the comparison
    // before a payment sends "Não", so "Sim" can be told apart from both.
    ASSERT_FALSE(Calcula_retencao(r, true, {}, "Sim", {}, contexto().calculaRetencao));
    EXPECT_EQ(pedidos.back().forca, "Sim");
    EXPECT_EQ(r.valor, Currency(990));
    Zera_retencao(r);
    EXPECT_EQ(r.retencoes.total(), Currency());
    // The save after zeroing tells it in the audit.
    auto [lido, c] = gravado(pagar());
    Zera_retencao(lido);
    // Tells the save that the taxes were removed on purpose, and leads to the audit row looked for
    // below.
    c.retencaoZerada = true;
    ASSERT_FALSE(GravaCPRVerificada(db(), lido, c).falha);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Editar' "
                          "AND Par2 = 'Zerou retenção CPR'")
                  .toInt(),
              1);
}

TEST_P(VerificaGravacaoCPRTest, BarCodeMustAgreeToTheCent)
{
    // Bank slip due 20/03/2026 (factor 1391) for 938.50.
    const QString codigo = QStringLiteral("00191") + "1391" + "0000093850" + QString(25, QLatin1Char('0'));
    EXPECT_EQ(LeCodigoBarras(codigo).valor, reais("938.50"));
    EXPECT_EQ(LeCodigoBarras(codigo).vencimento, QDate(2026, 3, 20));
    retido = {reais("15"), reais("10"), reais("6.5"), reais("30"), {}, {}};
    RegistroCPR r = pagar();
    r.codigoBarras = codigo;
    EXPECT_FALSE(TcprBeforePost(db(), r, contexto()).falha);

    r = pagar();
    // One cent more than the slip allows: 1000.01 - 61.50 = 938.51 against 938.50. The comparison
    // is made after the retentions, not with the typed value.
    r.valor = reais("1000.01");
    r.codigoBarras = codigo;
    auto v = TcprBeforePost(db(), r, contexto());
    ASSERT_TRUE(v.falha);
    EXPECT_EQ(v.falha->passo, 22);
    EXPECT_TRUE(v.falha->mensagem.startsWith("Foi identificado que o valor dessa CPR subtraído das retenções de "
                                             "impostos será 938,51."));
    EXPECT_EQ(r.valor, reais("1000.01"));  // a refusal keeps the user's value

    r = pagar();
    // The amount agrees again, so only the due date, three days after that of the slip, is left to
    // refuse the record.
    r.dtVencim = QDateTime(QDate(2026, 3, 23), QTime(0, 0));
    r.codigoBarras = codigo;
    v = TcprBeforePost(db(), r, contexto());
    ASSERT_TRUE(v.falha);
    EXPECT_TRUE(v.falha->mensagem.startsWith("A data de vencimento dessa CPR (23/03/2026) está diferente"));
}

// What the save's check reads from each kind of code, with the clock in
// 2026: the due-date factor of a slip due after the 2025 restart.
TEST(LeCodigoBarras, EachKindOfCode)
{
    // The clock is fixed so that the reading of the factor, whose count has restarted, does not
    // depend on the day the test is run.
    const core::ManualClock hoje(QDateTime(QDate(2026, 12, 29), QTime(9, 0)));
    struct Caso {
        const char* codigo;
        const char* valor;
        QDate vencimento;
    };
    // The typeable line of a slip ends in the same factor and amount that its barcode has near the
    // start. In a utility barcode the amount takes digits 5 to 15; its line adds a check digit
    // after each eleven, which must be dropped first. The 46 digits under "Anything else" are a
    // slip's line one digit short: it yields nothing instead of an amount ten times too small.
    const Caso casos[] = {
        // A slip's barcode and its typeable line, typed with dots and blanks.
        {"34193139100000938501234567890123456789012345", "938.50", QDate(2026, 3, 20)},
        {"34191.23454 67890.123457 67890.123457 3 13910000093850", "938.50", QDate(2026, 3, 20)},
        {"23793.38102 90000.012345 56007.654306 5 13220000150000", "1500.00", QDate(2026, 1, 10)},
        // A utility bill's line and barcode: the amount only.
        {"83620000000 5 66780048100 0 18097565731 3 00158963608 1", "66.78", QDate()},
        {"836200000005667800481000180975657313001589636081", "66.78", QDate()},
        {"83620000000667800481001809756573100158963608", "66.78", QDate()},
        // A slip without a due date (factor 0000).
        {"34191.23454 67890.123457 67890.123457 3 00000000093850", "938.50", QDate()},
        // Anything else.
        {"3419123454678901234576789012345731391000009385", "0", QDate()},
        {"12345", "0", QDate()},
        {"", "0", QDate()},
    };
    for (const Caso& c : casos) {
        const CodigoBarrasLido lido = LeCodigoBarras(QString::fromLatin1(c.codigo), hoje);
        EXPECT_EQ(lido.valor, *Currency::parse(QString::fromLatin1(c.valor))) << c.codigo;
        EXPECT_EQ(lido.vencimento, c.vencimento) << c.codigo;
    }
}

TEST_P(VerificaGravacaoCPRTest, PaymentComparesStoredRetentions)
{
    RegistroCPR r = pagar();
    r.retencoes = {reais("15"), reais("10"), reais("6.5"), reais("30"), {}, {}};
    // CSLL is one lower and Cofins one higher, so both sides total 61.5. Comparing totals would
    // find no difference; each tax has to be compared by itself.
    retido = {reais("15"), reais("9"), reais("6.5"), reais("31"), {}, {}};
    const QStringList nomes = RetencoesDivergentes(r, {}, contexto().calculaRetencao);
    // The names carry their own blanks, which explains the double blanks in the question below.
    EXPECT_EQ(nomes, QStringList({" CSLL ", " Cofins "}));
    EXPECT_EQ(pedidos.back().forca, "Não");
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(ChecaRetencao(r, {}, contexto().calculaRetencao));
    EXPECT_TRUE(prompts.lastText().contains("As Retenções diferentes são:  CSLL  Cofins  . Deseja prosseguir"));
    // Equal taxes let the payment go on, though no answer is queued for a question.
    retido = r.retencoes;
    EXPECT_TRUE(ChecaRetencao(r, {}, contexto().calculaRetencao));
}

TEST_P(VerificaGravacaoCPRTest, ApportionmentOfAChangedValueInsideTheSave)
{
    for (const bool recalcula : {true, false}) {
        SCOPED_TRACE(recalcula);
        RegistroCPR base = novo();
        // A different number per round, because the record of the first round is still stored in
        // the second.
        base.numdoc = recalcula ? "200" : "201";
        auto [r, c] = gravado(base);
        // Two lines of 400 and 600 that add up to the 1000 of the account.
        GravaLinhaRateio(db(), 0, r.ident, {0, "S1", {}, {}, 0, {}, Currency(400)});
        GravaLinhaRateio(db(), 0, r.ident, {0, "S0", {}, {}, 0, {}, Currency(600)});
        db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :k", {{"k", r.ident}});
        // Ident_Rate was changed by direct SQL after the first read, so the old columns would make
        // the save look like a conflict. Both variables are replaced together.
        std::tie(r, c) = edicao(r.ident);
        c.configuracao.recalculaRateio = recalcula;
        r.valor = Currency(500);
        if (!recalcula) prompts.answer(ui::Answer::Yes);  // the time sheets' question
        // Asks the database at each call, so the same lambda shows the lines before and after.
        // With no lines left SUM gives NULL and not 0, hence the isNull() further down.
        const auto lines = [&] { return db().scalar("SELECT SUM(Valor_R) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :o",
                                                    {{"o", r.ident}}); };
        // Another user changes the row between the checks and the write: nothing of the save stays.
        const auto v = TcprBeforePost(db(), r, c);
        ASSERT_FALSE(v.falha);
        // The checks only decide what becomes of the lines; the write carries it out. Calling the
        // two halves separately is what lets another connection step in between.
        EXPECT_EQ(v.decisao.rateio, recalcula ? AcaoRateioCPR::Recalcula : AcaoRateioCPR::ApagaTodos);
        db::Database outro = secondConnection();
        outro.exec("UPDATE Rirod_ContaPR SET Numdoc = 'X' WHERE Cpr_ident = :k", {{"k", r.ident}});
        ASSERT_TRUE(EscreveCPRVerificada(db(), r, c, v.decisao).falha);
        // The lines still total 1000: a refused write also takes back what it did to the
        // apportionment.
        EXPECT_EQ(Currency::fromVariant(lines()), Currency(1000));
        // With the number restored the row matches the columns read before, so the same record,
        // context and decision can be saved now.
        outro.exec("UPDATE Rirod_ContaPR SET Numdoc = :n WHERE Cpr_ident = :k", {{"n", base.numdoc}, {"k", r.ident}});
        // The save itself.
        ASSERT_FALSE(EscreveCPRVerificada(db(), r, c, v.decisao).falha);
        if (recalcula) {
            EXPECT_EQ(Currency::fromVariant(lines()), Currency(500));
            EXPECT_EQ(LeRegistroCPR(db(), r.ident)->identRate, 1);
        } else {
            // After the deletion the mark in the account must go too, or it would point to an
            // apportionment without lines.
            EXPECT_TRUE(lines().isNull());
            EXPECT_EQ(LeRegistroCPR(db(), r.ident)->identRate, 0);
        }
    }
}

TEST_P(VerificaGravacaoCPRTest, ProfilesTable)
{
    // The profile is chosen by its name, and two names with the same beginning can have opposite
    // rules. An unlisted name does not demand the recipient of a service.
    EXPECT_TRUE(PerfilGravacao("Ulmo-BH").nossoNumeroBanco);
    EXPECT_FALSE(PerfilGravacao("Ulmo-BH").nossoNumeroProprio);
    EXPECT_TRUE(PerfilGravacao("Ulmo-RJ").nossoNumeroProprio);
    EXPECT_TRUE(PerfilGravacao("Velden").valorOrSegueValor);
    EXPECT_FALSE(PerfilGravacao("Outro").servicoPrestadoObrigatorio);
}

// The TEST_P cases run only through this instantiation; the plain TEST of LeCodigoBarras needs
// neither it nor a database.
LAVRIX_INSTANTIATE_DB_TEST(VerificaGravacaoCPRTest);

} // namespace
