// The related-folder invoice: the folder order per account over small
// folder families, the description options, the report read back by
// pdftotext; the Merrow summary's rows and report; the folder reads on
// both engines.
#include "expenses/data/pastasrelacionadasdados.h"
#include "expenses/reports/faturapastarelacionada.h"
#include "expenses/rules/ordenapastasrelacionadas.h"
#include "support/dbtest.h"
#include "support/textopdf.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// "conta/pasta:principal*" per placed folder (* totals itself).
QStringList ordemTexto(const OrdemPastasDeb& o)
{
    // Flattens the result into short strings, so one comparison covers account, folder, principal,
    // total mark and sequence together.
    QStringList r;
    for (const OrdemPastaDeb& p : o.ordem)
        r << p.conta + "/" + p.pasta + ":" + p.principal + (p.totaliza ? "*" : "");
    return r;
}

// In the second family A links to C and B, and B links to D. The result follows the links and not
// the codes: A, then C, then B with its own D right after it, all three under A as principal. A
// principal without expenses is not placed, so its attached folder heads itself. Links join
// folders only within one account, and a repeated folder appears once per account.
TEST(OrdenaPastasRelacionadas, FamiliasDePastas)
{
    struct Caso {
        const char* nome;
        std::vector<ContaPastaDeb> despesas;
        std::vector<LigacaoPastaDeb> ligacoes;
        QStringList esperado;
    };
    const std::vector<Caso> casos{
        {"sem ligações: ordem de código, cada uma principal",
         {{"", "P3"}, {"", "P1"}, {"", "P2"}, {"", "P1"}},
         {},
         {"/P1:P1*", "/P2:P2*", "/P3:P3*"}},
        {"principal, apenso com seu apenso, segundo apenso",
         {{"K", "B"}, {"K", "A"}, {"K", "C"}, {"K", "D"}},
         {{"A", "C"}, {"B", "D"}, {"A", "B"}},
         {"K/A:A*", "K/C:A", "K/B:A", "K/D:A"}},
        {"principal sem despesa: o apenso é a sua própria principal",
         {{"K", "B"}, {"K", "Z"}},
         {{"A", "B"}},
         {"K/B:B*", "K/Z:Z*"}},
        {"ciclo: cada pasta uma vez",
         {{"K", "A"}, {"K", "B"}},
         {{"A", "B"}, {"B", "A"}},
         {"K/B:B", "K/A:B"}},
        {"contas em ordem, a vazia primeiro, e despesas sem pasta",
         {{"K2", "P1"}, {"", "P2"}, {"K1", ""}, {"K1", "P1"}},
         {},
         {"/P2:P2*", "K1/:*", "K1/P1:P1*", "K2/P1:P1*"}},
        {"uma ligação de outra conta não une as pastas",
         {{"K1", "A"}, {"K2", "B"}},
         {{"A", "B"}},
         {"K1/A:A*", "K2/B:B*"}},
    };
    for (const Caso& c : casos) {
        // Default environment and criteria are enough here, since the currency is demanded only
        // when multiMoeda is on.
        const OrdemPastasDeb o = OrdenaPastasRelacionadas({}, {}, c.despesas, c.ligacoes);
        EXPECT_FALSE(o.erro) << c.nome;
        EXPECT_EQ(ordemTexto(o).join(" "), c.esperado.join(" ")) << c.nome;
        // The ids have to run from 1 without gaps in placement order.
        for (size_t i = 0; i < o.ordem.size(); ++i) EXPECT_EQ(o.ordem[i].id, int(i) + 1) << c.nome;
    }
}

// With several currencies in use, a missing choice gives an error and an empty order instead of a
// partial one. Setting the currency is the only change before the second call succeeds.
TEST(OrdenaPastasRelacionadas, SemMoedaNadaEOrdenado)
{
    AmbienteFaturaDeb a;
    a.multiMoeda = true;
    CriteriosFaturaDeb c;
    const OrdemPastasDeb sem = OrdenaPastasRelacionadas(a, c, {{"", "P1"}}, {});
    // Stops the test here if there is no error text, because the next line dereferences the
    // optional.
    ASSERT_TRUE(sem.erro);
    EXPECT_EQ(*sem.erro, "Selecione a moeda.");
    EXPECT_TRUE(sem.ordem.empty());
    c.moeda = "US$";
    EXPECT_EQ(OrdenaPastasRelacionadas(a, c, {{"", "P1"}}, {}).ordem.size(), 1u);
}

// Numbers 1 and 3 are both filled and 2 stays null, so the expected 0003 shows that the third is
// preferred to the first.
PastaRelacionadaDeb pastaRel()
{
    PastaRelacionadaDeb p;
    p.outraParte = QString("Banco Alfa");
    p.numPrc1 = QString("0001");
    p.numPrc3 = QString("0003");
    p.comarca = "Santos";
    p.tribunal = "TJSP";
    p.vara = "2ª Vara Cível";
    p.primeiroObjeto = "Indenização";
    return p;
}

// The three flags select other party, process data and first object, and the chosen parts are
// joined by commas in that order. With no flag the text is empty. With flags but nothing to show
// it reads "Não informada", while a missing folder asked only for its process gives "Não
// informado".
TEST(DescricaoCompletaDeb, TresOpcoes)
{
    const PastaRelacionadaDeb p = pastaRel();
    PastaRelacionadaDeb vazia;
    vazia.numPrc2 = QString(""); // an empty number counts: nothing after it is looked at
    vazia.numPrc1 = QString("9");
    struct Caso {
        OpcoesDescricaoRelDeb o;
        // A pointer, so that a folder that was not found can be a case of its own as null.
        const PastaRelacionadaDeb* p;
        QString esperado;
    };
    const std::vector<Caso> casos{
        {{}, &p, ""},
        {{true, false, false}, &p, "Banco Alfa"},
        {{false, true, false}, &p, "0003, Santos, TJSP, 2ª Vara Cível"},
        {{false, false, true}, &p, "Indenização"},
        {{true, true, true}, &p, "Banco Alfa, 0003, Santos, TJSP, 2ª Vara Cível, Indenização"},
        {{true, true, true}, &vazia, "Não informada"},
        {{false, true, false}, nullptr, "Não informado"},
    };
    for (const Caso& c : casos) EXPECT_EQ(DescricaoCompletaDeb(c.p, c.o), c.esperado) << c.esperado.toStdString();
    // The empty second number hides the "9" in the first, so the result is empty and not the
    // fallback text.
    EXPECT_EQ(ProcessoRelacionadoDeb(&vazia), "");
}

// The number doubles as the day in March 2026, so it must lie between 1 and 31. It also ends up in
// the note, which lets "obs 3" identify an expense on the page.
DebiteFatura debiteRel(int numero, const char* conta, const char* pasta, Currency valor)
{
    DebiteFatura d;
    d.numero = numero;
    d.cliente = "C1";
    d.cliExt = "Cliente Um SA";
    d.data = QDateTime(QDate(2026, 3, numero), QTime(0, 0));
    d.prConta = conta;
    d.pasta = pasta;
    d.tipoExt = "Custas";
    d.advogado = "A1";
    d.valorT = valor;
    d.obs = QString("obs %1").arg(numero);
    return d;
}

// Four expenses over two accounts, one of them without a folder: 10 + 20 + 5 + 1 = 36, which
// totalCorrente has to match by hand. The order comes from the real ordering function, fed with
// the same expenses, so the report and its order cannot drift apart. Details are supplied for
// folder A only.
FaturaRelacionadaDeb faturaRel()
{
    FaturaRelacionadaDeb f;
    f.fatura.numero = "77";
    f.fatura.empresa.nome = "Firma Teste";
    f.fatura.empresa.cnpj = "12.345.678/0001-90";
    f.fatura.razaoCliente = "Cliente Um SA";
    f.fatura.debites = {debiteRel(1, "K1", "B", Currency(10)), debiteRel(2, "K1", "A", Currency(20)),
                        debiteRel(3, "K1", "", Currency(5)), debiteRel(4, "", "A", Currency(1))};
    f.fatura.responsaveis = {{"A1", "Ana Lima"}};
    std::vector<ContaPastaDeb> contas;
    // Every expense adds its pair, repeats included; the ordering reduces them to one entry per
    // account and folder.
    for (const DebiteFatura& d : f.fatura.debites) contas.push_back({d.prConta, d.pasta});
    f.ordem = OrdenaPastasRelacionadas({}, {}, contas, {{"A", "B"}}).ordem;
    PastaRelacionadaDeb a = pastaRel();
    a.obs = "Notas da pasta A";
    f.pastas.insert("A", a);
    f.opcoes.outraParte = true;
    f.totalCorrente = Currency(36);
    return f;
}

// Checks the sums level by level. K1 holds 5,00 without a folder and 20,00 + 10,00 under principal
// A, which gives 35,00; the expense without an account adds 1,00, and 36,00 less the discount of
// 6,00 leaves 30,00. Folder A appears under both accounts with separate sums.
TEST(RepRelac, ContasPrincipaisESemPastaSomam)
{
    FaturaRelacionadaDeb f = faturaRel();
    f.fatura.desconto = Currency(6);
    const std::unique_ptr<report::BandedReport> r = repRelac(f);
    const QString t = test::TextoPdfRelatorio(*r);
    test::EsperaEmOrdem(t, {"Fatura de Reembolso de Despesas 77", "CNPJ: 12.345.678/0001-90", "Cliente: Cliente Um SA",
                   "Período não informado",
                   // The account without account first, then K1 with its folder without folder.
                   "Conta identificadora: Não informada", "Pasta principal: A", "Processo: 0003", "Outra Parte: Banco Alfa",
                   "Descrição: Banco Alfa", "Advogado", "Nº Próprio", "Ana Lima", "1,00",
                   "Sub-total da conta identificadora: Não informada 1,00", "Conta identificadora: K1",
                   "Pasta principal: Não informada", "Pasta: Não informada", "Processo: Não informado",
                   "Outra Parte: Não informada", "obs 3", "5,00", "Sub-total da pasta principal: Não informada 5,00",
                   "Pasta principal: A", "Pasta: A", "20,00", "Sub-total da pasta: A 20,00", "Pasta: B", "10,00",
                   "Sub-total da pasta principal: A 30,00", "Sub-total da conta identificadora: K1 35,00",
                   "Valor total: 36,00", "Desconto: 6,00", "Valor líquido: 30,00"});
    // Folder A does have notes, so their absence shows that the option is what controls the line.
    EXPECT_FALSE(t.contains("Observação:"));
}

TEST(RepRelac, ObservacaoEPeriodo)
{
    FaturaRelacionadaDeb f = faturaRel();
    f.observacao = true;
    f.usarDatas = true;
    f.fatura.inicio = QDate(2026, 3, 1);
    f.fatura.fim = QDate(2026, 3, 31);
    f.fatura.empresa.removerCnpj = true;
    // Converted amounts are keyed by expense number and replace the original ones in the total: 2
    // + 4 + 1 + 3 = 10,00 and not 36,00.
    f.convertidos = {{1, Currency(2)}, {2, Currency(4)}, {3, Currency(1)}, {4, Currency(3)}};
    const QString t = test::TextoPdfRelatorio(*repRelac(f));
    test::EsperaEmOrdem(t, {"Período: de 01/03/2026 até 31/03/2026", "Observação: Notas da pasta A", "Valor total: 10,00"});
    // The other party is still in folder A's data, yet this variant of the report prints no line
    // for it.
    EXPECT_FALSE(t.contains("Outra Parte:"));
    EXPECT_FALSE(t.contains("CNPJ"));
    // faturaRel sets no discount, and without one the discount line is left out, not printed as
    // zero.
    EXPECT_FALSE(t.contains("Desconto:"));
}

// The number becomes the hour, so expenses of one day differ in time, and it must stay below 24.
// The amount to bill is twice the plain amount, which shows at once which of the two a sum was
// built from.
DebiteFatura debiteMerrow(int numero, const char* tipo, QDate data, Currency valor, QStringList processos)
{
    DebiteFatura d;
    d.numero = numero;
    d.cliente = "C1";
    d.tipoExt = tipo;
    d.data = QDateTime(data, QTime(numero, 0));
    d.valorT = valor;
    d.valorFaturar = valor * 2;
    d.processos = processos; // NumPrc1, NumPrc3, NumPrc2, NumPrc4
    return d;
}

std::vector<DebiteFatura> debitesMerrow()
{
    // Expenses 1 and 2 share type, process and day but not the hour. Numbers 4 and 5 lack a
    // process in two ways, four empty strings and an empty list. Number 6 has no type and two
    // process numbers.
    return {debiteMerrow(1, "Custas", QDate(2023, 12, 9), Currency(10), {"111", "", "", ""}),
            debiteMerrow(2, "Custas", QDate(2023, 12, 9), Currency(15), {"111", "", "", ""}),
            debiteMerrow(3, "Custas", QDate(2024, 1, 10), Currency(7), {"111", "", "", ""}),
            debiteMerrow(4, "Cópias", QDate(2024, 1, 10), Currency(3), {"", "", "", ""}),
            debiteMerrow(5, "Cópias", QDate(2024, 1, 10), Currency(4), {}),
            debiteMerrow(6, "", QDate(2024, 1, 10), Currency(1), {"9", "", "", "44"})};
}

QStringList linhasMerrow(const std::vector<LinhaMerrowDeb>& l)
{
    QStringList r;
    for (const LinhaMerrowDeb& x : l)
        r << x.cliente + "|" + x.tipo + "|" + x.processo + "|" + x.data.toString("dd/MM/yyyy") + "|" + x.total.toString();
    return r;
}

// Six expenses become four rows. The hour is ignored, so 10 + 15 = 25; both forms of a missing
// process fall together as 3 + 4 = 7; and of "9" and "44" the latter, in the last position, is
// chosen. Cópias stands before Custas, which a plain comparison by code point would reverse, since
// "ó" sorts after "u".
TEST(QryMerrow, SomaPorTipoProcessoEData)
{
    const QHash<QString, QString> nomes{{"C1", "Um"}};
    EXPECT_EQ(linhasMerrow(qryMerrowDeb(debitesMerrow(), nomes, false)).join("\n"),
              QStringList({"Um|Cópias|Não informado|10/01/2024|7.00", "Um|Custas|111|10/01/2024|7.00",
                           "Um|Custas|111|09/12/2023|25.00", "Um|Não informado|44|10/01/2024|1.00"})
                  .join("\n"));
    // The flag switches the sum to the amount to bill, so the 25.00 of the same row becomes 50.00.
    EXPECT_EQ(linhasMerrow(qryMerrowDeb(debitesMerrow(), nomes, true)).at(2), "Um|Custas|111|09/12/2023|50.00");
}

// The subtotals are 7,00 for Cópias, 7,00 + 25,00 = 32,00 for Custas and 1,00 for the row without
// a type, which add up to 40,00. The address parts are joined into one footer line, and an empty
// fax drops its label as well.
TEST(RepMerrow, CabecalhoGruposERodape)
{
    FaturaMerrowDeb f;
    f.linhas = qryMerrowDeb(debitesMerrow(), {{"C1", "Um"}}, false);
    f.cnpj = "12.345.678/0001-90";
    f.cliente = QString("Um");
    f.endereco = {"Rua A, 10", "Centro", "Santos", "SP", "11000-000", "3333-0000", ""};
    QString t = test::TextoPdfRelatorio(*repMerrow(f));
    test::EsperaEmOrdem(t, {"Página 1", "Fatura de Reembolso de Despesas", "CNPJ: 12.345.678/0001-90", "Cliente: Um",
                   "Período: Não informado", "Tipo de despesa", "Nº do Processo", "Data", "Total", "Cópias",
                   "Não informado 10/01/2024 R$ 7,00", "Subtotal: R$ 7,00", "Custas", "111 10/01/2024 R$ 7,00",
                   "111 09/12/2023 R$ 25,00", "Subtotal: R$ 32,00", "Total a pagar: R$ 40,00",
                   "Rua A, 10, Centro - Santos/SP - CEP 11000-000 - Tel. 3333-0000"});
    EXPECT_FALSE(t.contains("Fax"));
    // Without a client name the label stays and nothing follows it, so the period comes next in
    // the text.
    f.cliente.reset();
    f.usarDatas = true;
    f.inicio = QDate(2023, 12, 1);
    f.fim = QDate(2024, 1, 31);
    f.endereco.fax = "3333-0001";
    t = test::TextoPdfRelatorio(*repMerrow(f));
    test::EsperaEmOrdem(t, {"Cliente: Período: De 01/12/2023 até 31/01/2024", "Tel. 3333-0000 - Fax 3333-0001"});
}

// Adds nothing to the base; it gives these tests a suite name of their own to be instantiated
// under.
class PastasRelacionadasDados : public test::DbTest {};

TEST_P(PastasRelacionadasDados, LigacoesPastasENomes)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, OutraParte, NumPrc1, NumPrc2, "
              "RefCliente, Obs) VALUES ('A', 'A', 1, 'C1', 'Ação A', 'Banco Alfa', '0001', '', 'R-1', 'nota'), "
              "('B', 'B', 2, 'C1', NULL, NULL, NULL, NULL, NULL, NULL)");
    // Only links with both ends in the requested list may come back. X is not requested as a
    // principal nor Y as an attached folder, so two of the four rows remain, A to B and B to A.
    db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('A', 'B'), ('X', 'B'), ('B', 'A'), ('A', 'Y')");
    db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJ', 'Tribunal de Justiça')");
    db().exec("INSERT INTO rirod_varas (Codigo, Descricao) VALUES ('V2', '2ª Vara')");
    // Both rows belong to folder A and differ in D_Atual and in the district, so "Santos" in the
    // result shows that the current distribution was read.
    db().exec("INSERT INTO Rirod_Distribuicao (D_Codigo, Codigo_Comp, D_Atual, D_Comarca, D_Tribunal, D_Vara) VALUES "
              "(1, 'A', 0, 'Antiga', 'TJ', 'V2'), (2, 'A', 1, 'Santos', 'TJ', 'V2')");
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, DescricaoObj) VALUES ('A', 'Primeiro'), ('A', 'Segundo')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Um', 'Um SA', 'Ativo'), "
              "('C2', NULL, 'Dois SA', 'Ativo')");

    // The empty code stands for expenses without a folder and must add no link.
    const std::vector<LigacaoPastaDeb> l = LigacoesPastasDeb(db(), {"A", "B", ""});
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].principal + l[0].apenso + l[1].principal + l[1].apenso, "ABBA");

    // Z has no row and therefore no entry in the result, which is why two folders are expected for
    // three codes.
    const QHash<QString, PastaRelacionadaDeb> p = PastasRelacionadasDeb(db(), {"A", "B", "Z"});
    ASSERT_EQ(p.size(), 2);
    const PastaRelacionadaDeb& a = p["A"];
    EXPECT_EQ(a.descricao.value_or("-"), "Ação A");
    EXPECT_EQ(a.refCliente.value_or("-"), "R-1");
    EXPECT_EQ(a.comarca + "|" + a.tribunal + "|" + a.vara + "|" + a.primeiroObjeto, "Santos|Tribunal de Justiça|2ª Vara|Primeiro");
    EXPECT_EQ(ProcessoRelacionadoDeb(&a), ""); // NumPrc2 empty, not null
    const PastaRelacionadaDeb& b = p["B"];
    // Null columns stay absent and do not turn into empty strings. The process rule depends on
    // this: an empty number ends the search, while a folder whose numbers are all null gets the
    // fallback text.
    EXPECT_FALSE(b.descricao || b.outraParte || b.refCliente);
    EXPECT_EQ(ProcessoRelacionadoDeb(&b), "Não informado");

    EXPECT_EQ(NomeClienteMerrowDeb(db(), "C1").value_or("-"), "Um");
    // An existing client with a null name gives the fallback text, whereas an unknown code gives
    // no value at all.
    EXPECT_EQ(NomeClienteMerrowDeb(db(), "C2").value_or("-"), "Não informado");
    EXPECT_FALSE(NomeClienteMerrowDeb(db(), "C9"));
    EXPECT_EQ(NomesClientesDeb(db(), {"C1", "C2"}).value("C1"), "Um");
}

LAVRIX_INSTANTIATE_DB_TEST(PastasRelacionadasDados);

} // namespace
