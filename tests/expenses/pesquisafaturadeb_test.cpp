// The search of the reimbursement invoicing screen on both engines: client
// matching, the unit that also lists expenses without one, the governing
// contract, the service order, paid-only, a user bound to a client, the
// restriction, and the expenses paid from a balance account.
#include "expenses/data/faturadebites.h"
#include "expensesfixture.h"

namespace lavrix::test {
namespace {

using expenses::CasamentoClienteDeb;
using expenses::CriteriosFaturaDeb;

// SetUp stores only clients and folders; each test inserts the expenses it needs through insere,
// starts from the criteria of base and compares the numbers found. The three folders of C1 cover
// contract K1, no contract and K2.
class PesquisaFaturaDeb : public ExpensesTest {
protected:
    void SetUp() override
    {
        ExpensesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Um', 'Um SA', 'Ativo'), "
                  "('C10', 'Dez', 'Dez SA', 'Ativo'), ('C2', 'Dois', 'Dois SA', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato) VALUES "
                  "('C1-1', 'C1', 1, 'C1', 'Com contrato', 'K1'), ('C1-2', 'C1', 2, 'C1', 'Sem contrato', NULL), "
                  "('C1-3', 'C1', 3, 'C1', 'Outro contrato', 'K2')");
    }

    // The defaults describe an expense that the base criteria find: client C1, status 0, not paid,
    // and null unit, folder and service order. A test names only the fields in which its row
    // differs.
    struct Linha {
        int numero;
        QString cliente = QStringLiteral("C1");
        QVariant unidade{};
        QVariant pasta{};
        QVariant os{};
        QString debPago = QStringLiteral("N");
        int status = 0;
        QString setor = QStringLiteral("S1");
        int valor = 100;
        QString conta{};
    };
    void insere(const Linha& l)
    {
        // Every expense is dated 5 March, inside the period of base, with type 1.01 and currency
        // R$. An empty account is stored as null.
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, DebPago, Unidade, Pasta, AGT_Id, Setor, "
                  "ValorT, PRConta, TipoDeb, moeda) VALUES (:n, :c, 'A1', :d, :st, :pg, :u, :p, :os, :se, :v, :pr, '1.01', 'R$')",
                  {{"n", l.numero}, {"c", l.cliente}, {"d", dia(3, 5)}, {"st", l.status}, {"pg", l.debPago},
                   {"u", l.unidade}, {"p", l.pasta}, {"os", l.os}, {"se", l.setor}, {"v", l.valor},
                   {"pr", l.conta.isEmpty() ? QVariant() : QVariant(l.conta)}});
    }
    // The criteria cover the whole of March 2026 and leave the client matching at its default,
    // which is "begins with", so C1 also finds C10 unless a test asks for equality.
    static CriteriosFaturaDeb base(const QString& cliente = QStringLiteral("C1"))
    {
        CriteriosFaturaDeb c;
        c.cliente = cliente;
        c.inicio = QStringLiteral("01/03/2026");
        c.fim = QStringLiteral("31/03/2026");
        c.vencimento = c.competencia = QStringLiteral("10/04/2026");
        return c;
    }
    QList<int> numeros(const CriteriosFaturaDeb& c, const expenses::AmbienteFaturaDeb& a = {})
    {
        // The client's default contract: K1 for C1's account "A", none otherwise.
        const auto padrao = [](const QString& cliente, const QString& conta) {
            return cliente == QLatin1String("C1") && conta == QLatin1String("A") ? QStringLiteral("K1") : QString();
        };
        QList<int> r;
        for (const auto& d : expenses::LeDebitesFatura(db(), c, a, {}, padrao)) r << d.numero;
        // The order is dropped here; the ordering test further down reads the list directly
        // instead.
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_P(PesquisaFaturaDeb, FiltrosListamOsDebitesCobraveis)
{
    // Each row after the first changes one field, so an expense missing from a result points to
    // the filter that removed it. 5 has status 1 and is in none of the lists, while 6, already
    // paid to the lawyer, is still listed.
    insere({.numero = 1});
    insere({.numero = 2, .cliente = "C10"});
    insere({.numero = 3, .unidade = "U1.01"});
    insere({.numero = 4, .unidade = "U2"});
    insere({.numero = 5, .status = 1});
    insere({.numero = 6, .debPago = "S"});
    insere({.numero = 7, .setor = "S2"});
    insere({.numero = 8, .cliente = "C2"});

    struct Caso {
        const char* nome;
        std::function<void(CriteriosFaturaDeb&)> ajusta;
        QList<int> esperado;
    };
    // "C_" keeps its wildcard and still works as a prefix, so it finds C1, C2 and C10. Unit "U1"
    // finds U1.01 by prefix and the rows without unit, but not U2. The last case moves the period
    // to 1 April, past the date of every expense.
    const QList<Caso> casos{
        {"Inicia com C1 lista C1 e C10", [](CriteriosFaturaDeb&) {}, {1, 2, 3, 4, 6, 7}},
        {"Igual lista só C1", [](CriteriosFaturaDeb& c) { c.casamento = CasamentoClienteDeb::Igual; }, {1, 3, 4, 6, 7}},
        {"um coringa digitado mantém o sentido", [](CriteriosFaturaDeb& c) { c.cliente = "C_"; }, {1, 2, 3, 4, 6, 7, 8}},
        {"unidade lista também os sem unidade", [](CriteriosFaturaDeb& c) { c.unidade = "U1"; }, {1, 2, 3, 6, 7}},
        {"somente pagos a Adv.", [](CriteriosFaturaDeb& c) { c.somentePagos = true; }, {6}},
        {"setor", [](CriteriosFaturaDeb& c) { c.setor = "S2"; }, {7}},
        {"número de debite", [](CriteriosFaturaDeb& c) { c.numero = "3"; }, {3}},
        {"restrição", [](CriteriosFaturaDeb& c) { c.numerosRestritos = {2, 7}; }, {2, 7}},
        {"período fora", [](CriteriosFaturaDeb& c) { c.inicio = c.fim = "01/04/2026"; }, {}},
    };
    for (const Caso& caso : casos) {
        CriteriosFaturaDeb c = base();
        caso.ajusta(c);
        EXPECT_EQ(numeros(c), caso.esperado) << caso.nome;
    }
}

TEST_P(PesquisaFaturaDeb, UsuarioVinculadoVeSoOSeuClientePorIgualdade)
{
    insere({.numero = 1});
    insere({.numero = 2, .cliente = "C10"});
    expenses::AmbienteFaturaDeb a;
    // The typed "C" would find both clients by prefix. The bound client C1 is compared by
    // equality, so C10 stays out.
    a.clienteVinculado = "C1";
    EXPECT_EQ(numeros(base("C"), a), (QList<int>{1}));
}

TEST_P(PesquisaFaturaDeb, ContratoVigenteDaPastaOuPadraoDoCliente)
{
    insere({.numero = 1, .conta = "A"});                 // no folder: default K1
    insere({.numero = 2, .conta = "B"});                 // no folder: no default
    insere({.numero = 3, .pasta = "C1-1"});              // folder's K1
    insere({.numero = 4, .pasta = "C1-2", .conta = "A"}); // folder without contract: default K1
    insere({.numero = 5, .pasta = "C1-3", .conta = "A"}); // folder's K2 governs
    CriteriosFaturaDeb c = base();
    c.casamento = CasamentoClienteDeb::Igual;
    c.contrato = "K1";
    // 1 has no folder and 4 has a folder without contract, so both fall back to the default K1 of
    // account A; 3 takes K1 from its folder. Account B has no default, which leaves 2 out, and 5
    // is left out because its folder's K2 comes before the default.
    EXPECT_EQ(numeros(c), (QList<int>{1, 3, 4}));
    c.contrato = "K2";
    EXPECT_EQ(numeros(c), (QList<int>{5}));
}

TEST_P(PesquisaFaturaDeb, OrdemDeServicoEPasta)
{
    // The database assigns the service order's key, so the test reads it back and uses it both in
    // the expense and, as text, in the criteria.
    const int os = db().scalar("INSERT INTO Rirod_Agenda_table (Pasta) VALUES ('C1-1') RETURNING Ident").toInt();
    insere({.numero = 1, .pasta = "C1-1", .os = os});
    insere({.numero = 2, .pasta = "C1-2"});
    CriteriosFaturaDeb c = base();
    c.numeroOS = QString::number(os);
    EXPECT_EQ(numeros(c), (QList<int>{1}));
    // Starting again from base drops the service order, which would otherwise still apply along
    // with the folder.
    c = base();
    c.pasta = "C1-2";
    EXPECT_EQ(numeros(c), (QList<int>{2}));
}

TEST_P(PesquisaFaturaDeb, ValoresDaLinha)
{
    insere({.numero = 1, .valor = 100});
    expenses::OpcoesValoresDeb o;
    // The amount is divided by the rate and kept to two decimals: 100 / 3 gives 33.33.
    o.taxaConversao = Currency(3);
    // The status text is looked up by the code written as text, here "0", the default status of
    // the inserted expense.
    o.status = {{"0", "Ok para Cobrança"}};
    const auto r = expenses::LeDebitesFatura(db(), base(), {}, o, [](const QString&, const QString&) { return QString(); });
    // Stops the test when the row count is wrong, because r[0] below needs an element.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].valorT, Currency(100));
    EXPECT_EQ(r[0].valorUS, *Currency::parse(u"33.33"));
    EXPECT_EQ(r[0].statusExt, "Ok para Cobrança");
    // The client shown is the Razao column, "Um SA", and not the Nome "Um".
    EXPECT_EQ(r[0].cliExt, "Um SA");
    EXPECT_EQ(expenses::NumerosListadosDeb(r), "(1)");
}

TEST_P(PesquisaFaturaDeb, DebitesPagosDaContaDeSaldo)
{
    // The one date :d fills both Data and DataPag. An expense is tied to its payment through
    // document type TRF, document number and payment date, so these must agree with the settlement
    // rows.
    auto debitePago = [&](int numero, const QString& doc, const QDateTime& data, int status = 0) {
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, NumDocPag, TipoDocPag, DataPag, ValorT) "
                  "VALUES (:n, 'C1', 'A1', :d, :st, :doc, 'TRF', :d, 10)",
                  {{"n", numero}, {"d", data}, {"st", status}, {"doc", doc}});
    };
    // A stand-alone transfer out of the balance account pays 1; 2 is billed
    // already; 3's transfer is after the end of the period.
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, TipodocOr, NumDocOr, Centro, Cliente, Tipo, Tipolan, Valor, "
              "Dt_baixa, Portador) VALUES ('TRF', 'T1', 'TRF', 'T1', 'S1', 'CS', 'P', 'TRANSF', 20, :d1, 'CX'), "
              "('TRF', 'T2', 'TRF', 'T2', 'S1', 'CS', 'P', 'TRANSF', 10, :d2, 'CX')",
              {{"d1", dia(3, 10)}, {"d2", dia(4, 10)}});
    debitePago(1, "T1", dia(3, 10));
    debitePago(2, "T1", dia(3, 10), 1);
    debitePago(3, "T2", dia(4, 10));
    // A receivable received into the account pays 4 (its due date).
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Status, "
                                "Dt_Vencim) VALUES ('TRF', 'R1', 'C1', 'R', 'REC', 'S1', 10, 2, :d) RETURNING Cpr_Ident",
                                {{"d", dia(3, 15)}})
                        .toInt();
    // The money arrived on 20 March, but expense 4 carries 15 March, the receivable's due date. It
    // must still be matched, so for receivables the due date is the one that counts. CS as
    // Portador marks the balance account as the receiver.
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, TipodocOr, NumDocOr, Centro, Cliente, Tipo, Tipolan, Valor, "
              "Dt_baixa, Portador, Ident_Cpr) VALUES ('TRF', 'R1', 'TRF', 'R1', 'S1', 'C1', 'R', 'REC', 10, :d, 'CS', :cpr)",
              {{"d", dia(3, 20)}, {"cpr", cpr}});
    debitePago(4, "R1", dia(3, 15));
    EXPECT_EQ(expenses::ListaDebitesPagosConta(db(), "CS", QDate(2026, 3, 31), QString()), (QList<int>{1, 4}));
    // Moving the end to 30 April takes in transfer T2 of 10 April and with it expense 3. Expense 2
    // stays out in both periods because of its status.
    EXPECT_EQ(expenses::ListaDebitesPagosConta(db(), "CS", QDate(2026, 4, 30), QString()), (QList<int>{1, 3, 4}));
    // A contract that none of these expenses has empties the list, although the account and the
    // period still match.
    EXPECT_TRUE(expenses::ListaDebitesPagosConta(db(), "CS", QDate(2026, 3, 31), "K9").isEmpty());
}

// The "Despesa" query's order: the account first when grouped by it, then
// "Listar por:", else type description, date and number.
TEST_P(PesquisaFaturaDeb, OrdemDaConsultaPorProcesso)
{
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao) VALUES ('1.01', 'Custas'), ('1.02', 'Arquivo')");
    insere({.numero = 1, .conta = "B"});
    insere({.numero = 2, .conta = "A"});
    insere({.numero = 3, .conta = "B"});
    // insere always writes type 1.01, so the second type has to be set afterwards.
    db().exec("UPDATE Rirod_Debite SET TipoDeb = '1.02' WHERE Numero = 3");
    // Unlike numeros, this keeps the order in which the rows were read, which is what the test
    // compares.
    const auto ordem = [this](const CriteriosFaturaDeb& c) {
        QList<int> r;
        for (const auto& d : expenses::LeDebitesFatura(db(), c, {}, {})) r << d.numero;
        return r;
    };
    CriteriosFaturaDeb c = base();
    // The three expenses have the same date, so 3 comes first by its type description and the
    // number decides between 1 and 2.
    c.ordemProcesso = true;
    EXPECT_EQ(ordem(c), (QList<int>{3, 1, 2})); // Arquivo before Custas
    // Account A comes first with 2. Within account B the type description still decides, so 3
    // precedes 1.
    c.agrupaConta = true;
    EXPECT_EQ(ordem(c), (QList<int>{2, 3, 1}));
    c.agrupaConta = false;
    c.ordem = OrdemFaturaDeb::Numero;
    EXPECT_EQ(ordem(c), (QList<int>{1, 2, 3}));
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaFaturaDeb);

// One case changes both the criteria and the environment, because some checks, such as the
// currency and the work group, depend on a setting of the environment.
struct CasoValidacaoDeb {
    const char* nome;
    std::function<void(CriteriosFaturaDeb&, expenses::AmbienteFaturaDeb&)> ajusta;
    QString mensagem; // empty: passes
};

TEST(ValidaPesquisaFaturaDeb, MensagensNaOrdem)
{
    // Each row breaks one thing in criteria that pass as they stand. A date without year such as
    // "10/04" is refused, and an empty end date matters only while usarDatas is on. Searching by
    // group asks for a group even though the client is filled in, and a work group is enough once
    // aceitaGrupoTrabalho is on, which also changes the message. The currency is required only
    // with multiMoeda.
    const QList<CasoValidacaoDeb> casos{
        {"válida", [](auto&, auto&) {}, {}},
        {"período", [](auto& c, auto&) { c.fim = "31/02/2026"; }, "Período inválido, favor verificar a data inicial e final !"},
        {"sem datas o período não conta", [](auto& c, auto&) { c.usarDatas = false; c.fim.clear(); }, {}},
        {"vencimento", [](auto& c, auto&) { c.vencimento = "10/04"; }, "Data do vencimento inválida  !"},
        {"competência", [](auto& c, auto&) { c.competencia.clear(); }, "Data de competência inválida  !"},
        {"cliente", [](auto& c, auto&) { c.cliente.clear(); }, "Favor preencher o Cliente."},
        {"vinculado dispensa o cliente", [](auto& c, auto& a) { c.cliente.clear(); a.clienteVinculado = "C1"; }, {}},
        {"grupo", [](auto& c, auto&) { c.porGrupo = true; }, "Favor selecionar um Grupo Econômico."},
        {"grupo de trabalho", [](auto& c, auto& a) { c.porGrupo = true; a.aceitaGrupoTrabalho = true; },
         "Favor selecionar um Grupo Econômico ou um Grupo de Trabalho."},
        {"grupo de trabalho basta",
         [](auto& c, auto& a) { c.porGrupo = true; c.grupoTrabalho = "GT"; a.aceitaGrupoTrabalho = true; }, {}},
        {"moeda", [](auto&, auto& a) { a.multiMoeda = true; }, "Selecione a moeda."},
    };
    for (const auto& caso : casos) {
        // Built anew for each case, so a cleared field doesn't carry over. This is a plain TEST
        // without fixture, so it repeats the values of base and needs no database.
        CriteriosFaturaDeb c;
        c.cliente = "C1";
        c.inicio = "01/03/2026";
        c.fim = "31/03/2026";
        c.vencimento = c.competencia = "10/04/2026";
        expenses::AmbienteFaturaDeb a;
        caso.ajusta(c, a);
        const auto falha = expenses::ValidaPesquisaFaturaDeb(c, a);
        // No failure is turned into an empty text, so passing cases and messages go through the
        // same comparison.
        EXPECT_EQ(falha ? falha->mensagem : QString(), caso.mensagem) << caso.nome;
    }
}

} // namespace
} // namespace lavrix::test
