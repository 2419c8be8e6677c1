// The expense payment screen's decisions and listing: the search checks, the
// same-currency rule, the dialog's pre-fill, the per-machine printed value,
// and the listing's filters on both engines.
#include "expenses/data/listagemdebites.h"
#include "expenses/rules/pagamentodebites.h"
#include "expensesfixture.h"

#include <functional>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Each row fills one filter from plain text and names the refusal it must give. A lawyer and a
// client are demanded only when transferencia is on, and a client of one space counts as missing.
// Dates are read only when usarDatas is on: "xx" passes while it is off, 31/02/2026 fails because
// the calendar has no such day, and a start as old as 1890 is still accepted.
TEST(PagamentoDebitesRegras, ValidacaoDaPesquisa)
{
    struct Caso {
        bool transferencia;
        const char* advogado;
        const char* cliente;
        bool usarDatas;
        const char* inicio;
        const char* fim;
        RecusaPesquisaDebites esperado;
    };
    const Caso casos[] = {
        {false, "", "", false, "", "", RecusaPesquisaDebites::Nenhuma},
        {true, "", "C1", false, "", "", RecusaPesquisaDebites::SemAdvogado},
        {true, "A1", " ", false, "", "", RecusaPesquisaDebites::SemCliente},
        {true, "A1", "C1", true, "01/03/2026", "31/03/2026", RecusaPesquisaDebites::Nenhuma},
        {false, "", "", true, "01/03/2026", "", RecusaPesquisaDebites::DataInvalida},
        {false, "", "", true, "31/02/2026", "01/03/2026", RecusaPesquisaDebites::DataInvalida},
        {false, "", "", true, "01/01/1890", "01/03/2026", RecusaPesquisaDebites::Nenhuma},
        {false, "", "", false, "xx", "", RecusaPesquisaDebites::Nenhuma},
    };
    for (const Caso& c : casos) {
        FiltroPagamentoDebites f;
        f.transferencia = c.transferencia;
        f.advogado = QString::fromUtf8(c.advogado);
        f.cliente = QString::fromUtf8(c.cliente);
        f.usarDatas = c.usarDatas;
        f.inicio = QString::fromUtf8(c.inicio);
        f.fim = QString::fromUtf8(c.fim);
        EXPECT_EQ(ValidaPesquisaDebites(f), c.esperado) << c.advogado << "|" << c.cliente << "|" << c.inicio;
    }
    // The user sees this text, so the accents and the quoted option name are part of what is
    // checked.
    EXPECT_EQ(MensagemRecusaPesquisaDebites(RecusaPesquisaDebites::SemCliente),
              "Quando a opção \"Utilizar transferência entre contas\" está marcada, é necessário selecionar um cliente.");
}

// The first currency found in selection order sets the reference. A row without currency after it
// counts as a different one, so {"R$", ""} fails while leading blanks pass.
TEST(PagamentoDebitesRegras, MesmaMoedaPelaOrdemDeSelecao)
{
    struct Caso {
        QStringList moedas;
        bool mesma;
    };
    const Caso casos[] = {
        {{"US$", "R$"}, false},
        {{"", "", "US$", "US$"}, true}, // rows without currency before the first one do not count
        {{"R$", ""}, false},
        {{"R$"}, true},
    };
    for (const Caso& c : casos) {
        QList<DebiteSelecionado> sel;
        // The size is read before the append, so the rows are numbered 1, 2, 3 in selection order;
        // the unit stays empty.
        for (const QString& m : c.moedas) sel << DebiteSelecionado{int(sel.size()) + 1, m, {}};
        EXPECT_EQ(MesmaMoedaDebites(sel), c.mesma) << c.moedas.join(',').toStdString();
    }
}

TEST(PagamentoDebitesRegras, PreenchimentoDoDialogo)
{
    // Client C9, lawyer A3 and 5 March all differ from each other and from hoje, so a wrong source
    // for the supplier or the date shows up in the result.
    const DebiteCorrente atual{.numero = 77, .cliente = "C9", .advogado = "A3", .unidade = "U1",
                               .dataDados = QDate(2026, 3, 5)};
    const QDate hoje(2026, 4, 1);
    // Both selections start with the current expense 77. A difference between their results
    // therefore comes from the number of rows, not from the expense.
    const QList<DebiteSelecionado> um{{77, "R$", "U1"}};
    const QList<DebiteSelecionado> dois{{77, "R$", "U1"}, {78, "R$", "U1"}};
    const PagamentoFixoDebites fixo{.fixaPagDeb = true, .lanPagDeb = "REEMB"};
    struct Caso {
        const char* nome;
        OperacaoPagamentoDebites op;
        QList<DebiteSelecionado> sel;
        PagamentoFixoDebites fixo;
        const char* perfil;
        // An empty optional means that the dialog must receive no value for that field, which is
        // not the same as an empty text or false.
        std::optional<QString> fornecedor;
        std::optional<QDate> data;
        std::optional<QString> documento;
        std::optional<bool> observacao;
        bool modoCPR;
        bool glosa;
    };
    // The fixed payment setting acts only on a single selected expense: "fixo um" takes lawyer A3,
    // 5 March and document "77", while "fixo dois" ends up like the plain "cpr" row. The profile
    // can change the outcome: "baixas" leaves the supplier unset, but with a profile it becomes
    // client C9. In the last row the profile also wins over the fixed setting, giving C9, today
    // and no observation, yet document "77" stays.
    const Caso casos[] = {
        {"cpr", OperacaoPagamentoDebites::GerarCPR, dois, {}, "", "C9", {}, {}, {}, true, false},
        {"baixas", OperacaoPagamentoDebites::GerarBaixas, dois, {}, "", {}, hoje, {}, {}, false, false},
        {"baixas Merrow", OperacaoPagamentoDebites::GerarBaixas, dois, {}, "Merrow", "C9", hoje, {}, {}, false, false},
        {"glosa", OperacaoPagamentoDebites::EstornarSaldo, dois, {}, "", "C9", {}, {}, {}, false, true},
        {"fixo um", OperacaoPagamentoDebites::GerarBaixas, um, fixo, "", "A3", QDate(2026, 3, 5), "77", true, false, false},
        {"fixo dois", OperacaoPagamentoDebites::GerarCPR, dois, fixo, "", "C9", {}, {}, {}, true, false},
        {"Pirk fixo um", OperacaoPagamentoDebites::GerarBaixas, um, fixo, "Pirk", "C9", hoje, "77", false, false, false},
    };
    for (const Caso& c : casos) {
        // The current day goes in as an argument, so the expected dates don't depend on the day
        // the test runs.
        const InicioDadosDebite d = PreencheDadosDebite(c.op, atual, c.sel, c.fixo,
                                                        AjustePagamentoDoPerfil(QString::fromUtf8(c.perfil)), hoje);
        EXPECT_EQ(d.fornecedorCliente, c.fornecedor) << c.nome;
        EXPECT_EQ(d.data, c.data) << c.nome;
        EXPECT_EQ(d.numeroDocumento, c.documento) << c.nome;
        EXPECT_EQ(d.usarObservacao, c.observacao) << c.nome;
        EXPECT_EQ(d.modoCPR, c.modoCPR) << c.nome;
        EXPECT_EQ(d.glosa, c.glosa) << c.nome;
        EXPECT_EQ(d.selecionados.size(), c.sel.size()) << c.nome;
        // The entry type must be filled exactly when the document number is, so its presence is
        // derived from that column instead of having its own.
        EXPECT_EQ(d.tipoLancamento.has_value(), c.documento.has_value()) << c.nome;
    }
}

TEST(PagamentoDebitesRegras, ValorDoAdvogadoGuardadoNaMaquina)
{
    // Numbers other than zero and the word "True" read as checked; "0" and text that is neither
    // read as unchecked instead of failing.
    const std::pair<const char*, bool> casos[] = {{"-1", true}, {"0", false}, {"True", true}, {"lixo", false}, {"", false}, {"2", true}};
    for (const auto& [texto, marcado] : casos) EXPECT_EQ(LeValorAdvogado(QString::fromUtf8(texto)), marcado) << texto;
    // The written forms are two of the texts read above, so a saved value comes back unchanged.
    EXPECT_EQ(GravaValorAdvogado(true), "-1");
    EXPECT_EQ(GravaValorAdvogado(false), "0");
}

// The first flag lifts the unit match, as "OUTRO" against "U1" passes with it and fails without
// it. Two empty units don't count as a match. The last argument decides on its own: 1 blocks even
// with the flag on and equal units, while 0 and 2 don't.
TEST(PagamentoDebitesRegras, AbaDadosLiberada)
{
    EXPECT_TRUE(DadosDebiteLiberados(true, "OUTRO", "U1", 0));
    EXPECT_TRUE(DadosDebiteLiberados(false, "U1", "U1", 2));
    EXPECT_FALSE(DadosDebiteLiberados(false, "OUTRO", "U1", 0));
    EXPECT_FALSE(DadosDebiteLiberados(false, "", "", 0));
    EXPECT_FALSE(DadosDebiteLiberados(true, "U1", "U1", 1)); // in billing
}

// The expenses below set only the fields that matter to some case and leave the rest to the
// defaults of the shared fixture. The expected lists depend on those defaults, so changing one
// there can change results here.
class ListagemDebitesTest : public test::ExpensesTest {
protected:
    void SetUp() override
    {
        ExpensesTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so
        // without this check the inserts would still run with no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        debite({.numero = 12, .unidade = "U1"});
        // 120 shares the prefix "12" with the row above. Its lawyer code holds an underscore, a
        // wildcard in SQL LIKE, and 16 has A1X to expose a search that treats it as one.
        debite({.numero = 120, .status = 1, .cliente = "C20", .advogado = "A1_", .tipoDeb = "1.02", .moeda = "US$",
                .data = dia(3, 20, 15)});
        // 13 has a null paid mark and 14 has status 3. Neither is in any expected list: a null is
        // taken as neither paid nor unpaid.
        debite({.numero = 13, .debPago = QVariant()});
        debite({.numero = 14, .status = 3});
        debite({.numero = 15, .debPago = "S", .unidade = "U2"});
        // The empty unit makes 16 appear when U1 is asked for, while 17 with U2 stays out.
        debite({.numero = 16, .cliente = "D10", .advogado = "A1X", .unidade = "", .tipoDeb = "2.01"});
        debite({.numero = 17, .cliente = "C30", .unidade = "U2", .setor = "S2"});
    }
    // The numbers come back in the order of the query, unsorted, so every comparison also checks
    // the ordering.
    QList<int> lista(const FiltroPagamentoDebites& f)
    {
        const ConsultaDebites c = MontaListagemDebites(f);
        db::Query q = db().select(c.sql, c.params);
        QList<int> r;
        while (q.next()) r << q.toInt("Numero");
        return r;
    }
};

TEST_P(ListagemDebitesTest, FiltrosDaListagem)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroPagamentoDebites&)> ajusta;
        QList<int> esperado;
    };
    // The empty filter already drops paid and cancelled expenses, and the other rows narrow that
    // list, except glosa, which swaps it for the paid ones. "C_0" finds C10, C20 and C30 but not
    // D10. Type "1.0" works as a prefix, while tipoDebDiferente removes just 1.01. By client the
    // order is C10, C20, C30, D10, hence 12, 120, 17, 16.
    const Caso casos[] = {
        {"não pagos, nulo e cancelado fora", [](auto&) {}, {12, 16, 17, 120}},
        {"glosa: pagos", [](auto& f) { f.glosa = true; }, {15}},
        {"número como prefixo", [](auto& f) { f.numero = "12"; }, {12, 120}},
        {"cliente digitado guarda o curinga", [](auto& f) { f.cliente = "C_0"; }, {12, 17, 120}},
        {"setor", [](auto& f) { f.setor = "S2"; }, {17}},
        {"advogado escolhido é literal", [](auto& f) { f.advogado = "A1_"; }, {120}},
        {"tipo", [](auto& f) { f.tipoDeb = "1.0"; }, {12, 17, 120}},
        {"tipo diferente de", [](auto& f) { f.tipoDebDiferente = "1.01"; }, {16, 120}},
        {"unidade lista os sem unidade", [](auto& f) { f.unidade = "U1"; }, {12, 16, 120}},
        {"status", [](auto& f) { f.status = 1; }, {120}},
        {"moeda", [](auto& f) { f.moeda = "US$"; }, {120}},
        {"datas: o dia inteiro",
         [](auto& f) {
             // Start and end are the same day and 120 must still be found, so the end bound has to
             // take in that day.
             f.usarDatas = true;
             f.inicio = "20/03/2026";
             f.fim = "20/03/2026";
         },
         {120}},
        {"ordem por cliente", [](auto& f) { f.ordem = OrdemListagemDebites::Cliente; }, {12, 120, 17, 16}},
    };
    for (const Caso& c : casos) {
        FiltroPagamentoDebites f;
        // Set before the case's own change, so that results have a fixed order and the last case
        // can replace it.
        f.ordem = OrdemListagemDebites::Numero;
        c.ajusta(f);
        EXPECT_EQ(lista(f), c.esperado) << c.nome;
    }
}

TEST_P(ListagemDebitesTest, NomesDaListagem)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C10', 'Cliente Dez')");
    FiltroPagamentoDebites f;
    // "12" also finds 120. Ordering by number puts 12 first, and only that row is read below.
    f.numero = "12";
    f.ordem = OrdemListagemDebites::Numero;
    const ConsultaDebites c = MontaListagemDebites(f);
    db::Query q = db().select(c.sql, c.params);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("NomeCliente"), "Cliente Dez");
    EXPECT_EQ(q.money("Valor_Adv"), Currency(10));
}

LAVRIX_INSTANTIATE_DB_TEST(ListagemDebitesTest);

} // namespace
