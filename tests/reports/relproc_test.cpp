// The case-folder report: the selection of its folders as tables of
// expected codes (filters, related folders, installations, rights), and
// the derived values of the rows as a table computed from the test's own
// index values.
#include "reports/rules/ajusterelproc.h"
#include "reports/rules/valoresrelproc.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace reports;

// Runs the case-folder report against a small set of four folders, F1 to F4, whose differences
// decide which cases find them. SetUp writes the rows, and a test then changes a default filter
// and context and lets the report build its selection, read the folders and derive their values.
// Cases compare folder codes in the order read, or single derived fields of one folder. The
// expected lists and amounts follow from the rows in SetUp, so a changed row there can alter the
// expected results of several tests at once.
class RelProcTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up may skip or fail. That ends the base method but not this one, so the
        // check after it is needed before the first insert.
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // C1 is also the beginning of C10. The search for clients containing "C1" therefore finds
        // F3 (client C10) as well, while the search for equality does not.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Alfa', 'Alfa Ltda'), "
                  "('C2', 'Beta', 'Beta SA'), ('C10', 'Gama', 'Gama ME')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('A1', 'Ana'), ('A2', 'Bruno'), ('A3', 'Caio')");
        // F1 with an index and a movement, F2 confidential of A2 with a
        // co-party C1, F3 with a lawsuit, F4 attached to F1 (only the fourth
        // process number, no cause value).
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, Status, ValorCausa, "
                  "ValorPCausa, OutraParte, Dt_Cad, Moeda, Moeda_Correcao, Dt_RefValor, pasta_confidencial, NumPrc1, "
                  "NumPrc4, Tribunal, Dt_Saida, Litis, TipoDemanda) VALUES "
                  "('F1', 'C1', '1', 'C1', 'A1', 'Ativa', 100, 40, 'Zeca', '2024-01-10 00:00:00', 'R$', 'IDX', "
                  "'2024-01-10 00:00:00', 0, NULL, NULL, NULL, NULL, 0, 'Autor'), "
                  "('F2', 'C2', '2', 'C2', 'A2', 'Inativa', 600, NULL, NULL, "
                  "'2024-02-10 15:00:00', 'R$', NULL, NULL, 1, NULL, NULL, NULL, NULL, 1, NULL), "
                  "('F3', 'C10', '3', 'C10', 'A1', 'Ativa', 300, NULL, NULL, '2024-03-10 00:00:00', 'R$', NULL, NULL, 0, "
                  "'111', NULL, 'T1', '2024-07-05 10:00:00', 0, NULL), "
                  "('F4', 'C2', '4', 'C2', 'A1', 'Inativa', NULL, NULL, NULL, '2024-04-10 00:00:00', 'R$', NULL, NULL, 0, "
                  "NULL, '444', NULL, NULL, 0, NULL)");
        // The name holds a line break and a run of three spaces. The derived text must come out as
        // "Ana, Maria Souza", and the search for "maria" must find the second line in spite of its
        // capital.
        db().exec("UPDATE Rirod_Pastas SET OutraParte = :o WHERE Codigo_Comp = 'F2'", {{"o", QString("Ana\nMaria   Souza")}});
        // This row alone ties F2 to client C1, because the folder's own client is C2. It is why
        // both client filters for C1 return F2.
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('F2', 'C1')");
        // A1 is the lawyer in the Advogado column of F1, F3 and F4, but is listed here for F1
        // alone. The subscriber filter for A1 expects just F1, so it must follow this table and
        // not that column.
        db().exec("INSERT INTO Rirod_PASTAS_ADV (Codigo_Comp, Codigo) VALUES ('F1', 'A1')");
        db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('F1', 'F4')");
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Tribunal, D_Atual, D_Data_Ent, D_NumPrc) VALUES "
                  "('F3', 'T1', 1, '2024-03-15', '111')");
        // The movement is dated on the day the index is worth 1, so correcting it to the last
        // index date multiplies its 10 by 1.5.
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Valor, moeda_correcao) VALUES "
                  "('F1', '2024-01-10 00:00:00', 10, 'IDX')");
        // F1 is not yet printed and F3 is. The label filter tells them apart by this flag, since
        // both dates fall within the June period.
        db().exec("INSERT INTO rirod_pasta_fisica (codigo_comp, codigo, volume, texto, local, dt_cadastro, impressa) VALUES "
                  "('F1', 'C1', '1', 't', 'l', '2024-06-01 09:00:00', 0), ('F3', 'C10', '1', 't', 'l', '2024-06-02 09:00:00', 1)");
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES ('2024-01-10 00:00:00', 'IDX', 1), "
                  "('2024-06-30 00:00:00', 'IDX', 1.5)");
    }

    // Builds the selection first and then reads the folders with the same connection, filter and
    // context. The codes keep the order of reading, so comparing the lists checks the order as
    // well as the folders chosen.
    QStringList seleciona(const FiltroRelProc& f, const ContextoRelProc& c = {})
    {
        MontaSelecaoRelProc(db(), f, c);
        QStringList r;
        for (const LinhaRelProc& l : LePastasRelProc(db(), f, c)) r << l.texto("Codigo_Comp");
        return r;
    }
};

TEST_P(RelProcTest, SelecionaAsPastasDosFiltros)
{
    // A case edits a filter and a context that start at their defaults. Its name is printed when
    // the lists differ, and the remaining cases still run.
    struct Caso {
        const char* nome;
        std::function<void(FiltroRelProc&, ContextoRelProc&)> ajusta;
        QStringList esperadas;
    };
    const QDate jan(2024, 1, 1);
    // The returned function outlives the parameters of this one, so it has to capture them by
    // value. With references it would read dates that no longer exist.
    const auto periodo = [](UsoDataRelProc uso, QDate de, QDate ate) {
        return [=](FiltroRelProc& f, ContextoRelProc&) {
            f.usoData = uso;
            f.dataInicio = de;
            f.dataFim = ate;
        };
    };
    // Some results hang on a detail. F2 entered at 15:00 on 10/02 and still counts for a period
    // ending that day. The range 0 to 500 drops F2 (600) and F4 (null), but 0 to 0 is no filter at
    // all. Ordering by the other party puts the nulls F3 and F4 first, then Ana (F2) and Zeca
    // (F1). With "Faldor" F4 follows its principal F1, though its client is Beta. F4 is inactive,
    // yet it comes in through F1 when the status is "Ativa", except for "Marvik".
    const Caso casos[] = {
        {"sem filtro", [](FiltroRelProc&, ContextoRelProc&) {}, {"F1", "F2", "F3", "F4"}},
        {"cliente igual ainda traz o litisconsorte",
         [](FiltroRelProc& f, ContextoRelProc&) { f.cliente = "C1"; f.clienteContem = false; }, {"F1", "F2"}},
        {"cliente que contenha", [](FiltroRelProc& f, ContextoRelProc&) { f.cliente = "C1"; }, {"F1", "F2", "F3"}},
        {"assinante sem pastas", [](FiltroRelProc& f, ContextoRelProc&) { f.assinante = "A3"; }, {}},
        {"assinante", [](FiltroRelProc& f, ContextoRelProc&) { f.assinante = "A1"; }, {"F1"}},
        {"valores 0 e 0", [](FiltroRelProc& f, ContextoRelProc&) { f.valorCausa = {}; }, {"F1", "F2", "F3", "F4"}},
        {"valores 0 e 500", [](FiltroRelProc& f, ContextoRelProc&) { f.valorCausa = {Currency(), Currency(500)}; }, {"F1", "F3"}},
        {"sem distribuição ignora locais múltiplos e distribuição atual",
         [](FiltroRelProc& f, ContextoRelProc&) {
             f.multiTribunal = true;
             // No folder has the court T9, so if this filter were applied the list would be empty
             // instead of complete.
             f.codigosTribunal = {"T9"};
             // If applied, this would leave just F3, as the next case shows once the context uses
             // the distribution.
             f.somenteDistribuicaoAtual = true;
         },
         {"F1", "F2", "F3", "F4"}},
        {"com distribuição, somente a atual",
         [](FiltroRelProc& f, ContextoRelProc& c) { f.somenteDistribuicaoAtual = true; c.usaDistribuicao = true; }, {"F3"}},
        {"descrição da outra parte sem caixa",
         [](FiltroRelProc& f, ContextoRelProc&) { f.outraParteContem = "maria"; }, {"F2"}},
        {"data de movimentação", periodo(UsoDataRelProc::Movimentacao, jan, QDate(2024, 1, 10)), {"F1"}},
        {"sem movimentação", periodo(UsoDataRelProc::SemMovimentacao, jan, QDate(2024, 1, 31)), {"F2", "F3", "F4"}},
        {"entrada até o último dia", periodo(UsoDataRelProc::Entrada, jan, QDate(2024, 2, 10)), {"F1", "F2"}},
        {"saída", periodo(UsoDataRelProc::Saida, QDate(2024, 7, 1), QDate(2024, 7, 5)), {"F3"}},
        {"cadastro da pasta física", periodo(UsoDataRelProc::CadastroPastaFisica, QDate(2024, 6, 1), QDate(2024, 6, 30)), {"F1", "F3"}},
        {"etiquetas não impressas",
         [&](FiltroRelProc& f, ContextoRelProc& c) {
             // The helper returns a function, which is called at once to fill in the three date
             // fields. The period alone gives F1 and F3, and the label option then removes F3.
             periodo(UsoDataRelProc::CadastroPastaFisica, QDate(2024, 6, 1), QDate(2024, 6, 30))(f, c);
             f.etiquetaVolume = true;
         },
         {"F1"}},
        {"entrada do processo", periodo(UsoDataRelProc::EntradaProcesso, QDate(2024, 3, 1), QDate(2024, 3, 31)), {"F3"}},
        {"ListPastas", [](FiltroRelProc& f, ContextoRelProc&) { f.listPastas = {"F1", "F3"}; }, {"F1", "F3"}},
        {"ListaPastas", [](FiltroRelProc& f, ContextoRelProc&) { f.listaPastas = {"F2"}; }, {"F2"}},
        {"relacionadas: o principal entra",
         [](FiltroRelProc& f, ContextoRelProc&) { f.numero = "F4"; f.usaRelacionamento = true; }, {"F1", "F4"}},
        {"relacionadas Faldor: dependentes saem primeiro",
         [](FiltroRelProc& f, ContextoRelProc& c) { f.numero = "F4"; f.usaRelacionamento = true; c.perfil = "Faldor"; }, {}},
        {"relacionadas Faldor: cada pasta seguida das dependentes",
         [](FiltroRelProc& f, ContextoRelProc& c) { f.ordem = OrdemRelProc::Cliente; f.usaRelacionamento = true; c.perfil = "Faldor"; },
         {"F1", "F4", "F2", "F3"}},
        {"status com relacionadas",
         [](FiltroRelProc& f, ContextoRelProc&) { f.status = "Ativa"; f.usaRelacionamento = true; }, {"F1", "F3", "F4"}},
        {"status repetido para Marvik",
         [](FiltroRelProc& f, ContextoRelProc& c) { f.status = "Ativa"; f.usaRelacionamento = true; c.perfil = "Marvik"; },
         {"F1", "F3"}},
        {"ordem por outra parte",
         [](FiltroRelProc& f, ContextoRelProc&) { f.ordem = OrdemRelProc::OutraParte; }, {"F3", "F4", "F2", "F1"}},
    };
    for (const Caso& c : casos) {
        FiltroRelProc f;
        ContextoRelProc ctx;
        c.ajusta(f, ctx);
        EXPECT_EQ(seleciona(f, ctx), c.esperadas) << c.nome;
    }
}

TEST_P(RelProcTest, ORelatorioFicaNosDireitosDoUsuarioTambemNasRelacionadas)
{
    struct Caso {
        const char* nome;
        std::function<void(ContextoSegurancaPastas&)> ajusta;
        QStringList esperadas;
    };
    // The filter stays at its defaults, which select all four folders, so the folder missing from
    // each expected list was removed by the rights alone.
    const Caso casos[] = {
        {"confidencial de outro advogado",
         [](ContextoSegurancaPastas& s) { s.usaPastaConfidencial = true; s.advogado = "A1"; }, {"F1", "F3", "F4"}},
        {"regra de registro",
         [](ContextoSegurancaPastas& s) {
             // The rule receives the name of the column to test and returns a condition with its
             // value bound to the placeholder, so it does not depend on how the query names its
             // tables.
             s.regraRegistro = [](const QString& col) { return db::SqlCondition(col + " <> ?", {QStringLiteral("F3")}); };
         },
         {"F1", "F2", "F4"}},
        {"cliente fora do perfil", [](ContextoSegurancaPastas& s) { s.clientesPerfil = QStringList{"C1", "C2"}; }, {"F1", "F2", "F4"}},
    };
    for (const Caso& c : casos) {
        FiltroRelProc f;
        ContextoRelProc ctx;
        c.ajusta(ctx.seguranca);
        QStringList r = seleciona(f, ctx);
        // The order is not what these cases check, so both sides are compared in alphabetical
        // order.
        r.sort();
        EXPECT_EQ(r, c.esperadas) << c.nome;
    }
    // The principal reached through the relationship, hidden by a record rule,
    // stays out in the order "Outra Parte".
    FiltroRelProc f;
    // Without the rule below, this request gives F1 and F4, as in the filter table. The folder F1
    // enters through the relationship and not through the filter, so the rule must also hold for
    // folders added that way.
    f.numero = "F4";
    f.usaRelacionamento = true;
    f.ordem = OrdemRelProc::OutraParte;
    ContextoRelProc ctx;
    ctx.seguranca.regraRegistro = [](const QString& col) { return db::SqlCondition(col + " <> ?", {QStringLiteral("F1")}); };
    EXPECT_EQ(seleciona(f, ctx), QStringList{"F4"});
}

TEST_P(RelProcTest, UmPrincipalDeVariasPastasEntraUmaVez)
{
    // F1 is already the principal of F4. With this second link, both folders asked for lead to the
    // same principal.
    db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('F1', 'F2')");
    FiltroRelProc f;
    f.listPastas = {"F2", "F4"};
    f.usaRelacionamento = true;
    // The parentheses keep the commas within the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ(seleciona(f), (QStringList{"F1", "F2", "F4"}));
}

TEST_P(RelProcTest, ValoresDerivadosDasPastas)
{
    // The index's values of the fixture: 1 on 10/01/2024, 1.5 on 30/06/2024.
    const Currency fator = Currency::fromDouble(1.5);
    // The expected amount is worked out in Currency, 100 x 1.5 = 150, so it has the same type and
    // rounding as the values it is compared with.
    const Currency cem(100), corrigido = Currency(100) * fator;
    // Each case names one folder, adjusts the request and checks the resulting row with its own
    // function. Those functions refer to the amounts above, which live as long as the table.
    struct Caso {
        const char* nome;
        const char* pasta;
        std::function<void(FiltroRelProc&, ContextoRelProc&)> ajusta;
        std::function<void(const PastaRelProc&)> confere;
    };
    const Caso casos[] = {
        {"correção desligada", "F1", [](FiltroRelProc&, ContextoRelProc&) {},
         [&](const PastaRelProc& p) {
             // With the correction off this field keeps the stored 100, while ValorCausa_Atual is
             // corrected to 150 all the same.
             EXPECT_EQ(p.ValorCausa_Calc, cem);
             // Qt treats a null and an empty string as equal here, so the check accepts either.
             EXPECT_EQ(p.DescricaoCorrecao_Calc, QString());
             EXPECT_EQ(p.ValorCausa_Atual, corrigido);
             EXPECT_EQ(p.val_causa_calc, "R$ 100,00");
         }},
        {"até a última data do índice", "F1",
         [](FiltroRelProc& f, ContextoRelProc&) { f.correcao = true; f.finalCorrecao = FinalCorrecaoRelProc::UltimaDataIndice; },
         [&](const PastaRelProc& p) {
             EXPECT_EQ(p.ValorCausa_Calc, corrigido);
             EXPECT_EQ(p.ValorPCausa_Calc, Currency(40) * fator);
             // The text quotes the last date of the index and the index's value on that day, 1,50,
             // not the corrected amount.
             EXPECT_EQ(p.DescricaoCorrecao_Calc, "Reajuste com base no índice IDX da data : 30/06/2024 no valor de: 1,50");
             EXPECT_EQ(p.calc_valorc_yelvar, "R$ 150,00");
         }},
        {"até a data informada", "F1",
         [](FiltroRelProc& f, ContextoRelProc&) {
             f.correcao = true;
             f.finalCorrecao = FinalCorrecaoRelProc::DataInformada;
             // The index has no value on 01/03/2024. The one from 10/01 still holds, so the factor
             // is 1 / 1 and the amount stays 100; the June value must not be used.
             f.dataCorrecao = QDate(2024, 3, 1);
         },
         [&](const PastaRelProc& p) { EXPECT_EQ(p.ValorCausa_Calc, cem); }},
        {"data informada que não converte: hoje", "F1",
         [](FiltroRelProc& f, ContextoRelProc&) { f.correcao = true; f.finalCorrecao = FinalCorrecaoRelProc::DataInformada; },
         [&](const PastaRelProc& p) { EXPECT_EQ(p.ValorCausa_Calc, corrigido); }},
        {"sem índice", "F3", [](FiltroRelProc& f, ContextoRelProc&) { f.correcao = true; },
         [&](const PastaRelProc& p) {
             // F3 names no index, so its 300 is left as it is even with the correction on, and the
             // description says why.
             EXPECT_EQ(p.ValorCausa_Calc, Currency(300));
             EXPECT_EQ(p.DescricaoCorrecao_Calc, "Este processo não tem índice de reajuste informado.");
             // The extended form puts the number between single quotes. A process number that is
             // null gives an empty text without quotes.
             EXPECT_EQ(p.NumPrc_Ext[0], "'111'");
             EXPECT_EQ(p.NumPrc_Ext[1], QString());
             EXPECT_EQ(p.Processo_Calc, "111");
         }},
        {"Marvik não corrige", "F1",
         [](FiltroRelProc& f, ContextoRelProc& c) { f.correcao = true; c.perfil = "Marvik"; },
         [&](const PastaRelProc& p) {
             // F1 does have an index, but under this profile the result is the same as for a
             // folder without one, including the description.
             EXPECT_EQ(p.ValorCausa_Calc, cem);
             EXPECT_EQ(p.DescricaoCorrecao_Calc, "Este processo não tem índice de reajuste informado.");
         }},
        {"só o quarto processo", "F4", [](FiltroRelProc&, ContextoRelProc&) {},
         [&](const PastaRelProc& p) {
             // The current number falls back to the fourth process, which is position 3 in the
             // list counted from zero. Processo_Calc does not fall back and stays empty.
             EXPECT_EQ(p.numprc_atu, "444");
             EXPECT_EQ(p.Processo[3], "444");
             EXPECT_EQ(p.Processo_Calc, QString());
             // The cause value is null here, and the two formatted fields treat it differently:
             // this one shows zero and val_causa_calc stays empty.
             EXPECT_EQ(p.calc_valor_yelvar, "R$ 0,00");
             EXPECT_EQ(p.val_causa_calc, QString());
             // The name comes from Razao ("Beta SA"), not from Nome ("Beta"), and a null
             // TipoDemanda is shown as not informed.
             EXPECT_EQ(p.calc_clientetipo, "Beta SA (Não informado)");
         }},
        {"textos", "F2", [](FiltroRelProc&, ContextoRelProc&) {},
         [&](const PastaRelProc& p) {
             EXPECT_EQ(p.OutraParteTratado, "Ana, Maria Souza");
             // The Litis flag of F2 adds both the prefix and the ending "e outros" to the client's
             // name.
             EXPECT_EQ(p.Cliente_Calc, "Litisconsorcio:Beta SA e outros");
             EXPECT_EQ(p.calc_clientedemanda, "Cliente:");
         }},
    };
    for (const Caso& c : casos) {
        FiltroRelProc f;
        ContextoRelProc ctx;
        c.ajusta(f, ctx);
        // Set after the case's own changes, so the folder named in the table always decides which
        // one is opened. The filter takes the full code, such as "F1", and not the value of the
        // Numero column.
        f.numero = QString::fromLatin1(c.pasta);
        const QList<PastaRelProc> r = AbreRelProc(db(), f, ctx);
        // The check below takes the first row, so an unexpected number of rows has to end the test
        // here.
        ASSERT_EQ(r.size(), 1) << c.nome;
        // The checks inside the case's function carry no name of their own; the trace adds it to
        // their failure messages until the end of this pass.
        SCOPED_TRACE(c.nome);
        c.confere(r.first());
    }
    // An index without values: the final date is today and nothing comes back.
    FiltroRelProc f;
    f.finalCorrecao = FinalCorrecaoRelProc::UltimaDataIndice;
    // The calculator is used on its own, with no selection built, because both calls take the
    // index code as an argument.
    CalculoRelProc calculo(db(), f, {});
    EXPECT_EQ(calculo.DataFinalCorrecao("NOVO"), QDate::currentDate());
    // The answer is zero and not the 100 passed in, so a caller that wants to keep the original
    // amount has to handle this case itself.
    EXPECT_EQ(calculo.corrige("NOVO", cem, QDate(2024, 1, 10), QDate::currentDate()), Currency());
}

// Goes through the steps one by one instead of opening the whole report. The folder's values are
// calculated before its details, because the calculation of the details takes them as input and
// writes its results into the detail rows.
TEST_P(RelProcTest, LinhasDeDetalheComSeusValores)
{
    FiltroRelProc f;
    f.numero = "F1";
    f.tipo = TipoRelProc::Relatorio;
    f.movimentacoes = true;
    f.correcao = true;
    f.finalCorrecao = FinalCorrecaoRelProc::UltimaDataIndice;
    ContextoRelProc ctx;
    MontaSelecaoRelProc(db(), f, ctx);
    const QList<LinhaRelProc> linhas = LePastasRelProc(db(), f, ctx);
    ASSERT_EQ(linhas.size(), 1);
    CalculoRelProc calculo(db(), f, ctx);
    const PastaRelProc p = calculo.calculaPasta(linhas.first());
    DetalhesRelProc d = LeDetalhesRelProc(db(), "F1", f, ctx);
    calculo.calculaDetalhes(d, p);
    ASSERT_EQ(d.movimentos.size(), 1);
    const Currency quinze = Currency(10) * Currency::fromDouble(1.5);
    // The movement's 10 is dated when the index was 1 and is corrected to 1.5 on 30/06/2024, which
    // gives 15 in both columns.
    EXPECT_EQ(Currency::fromVariant(d.movimentos[0].valor("Valor_Calc")), quinze);
    EXPECT_EQ(Currency::fromVariant(d.movimentos[0].valor("ValorCorrigido")), quinze);
    // F4 is attached to F1, so it appears here. F1 is itself attached to nothing, which leaves the
    // list of principals empty.
    ASSERT_EQ(d.apensos.size(), 1);
    EXPECT_EQ(d.apensos[0].texto("CodigoC"), "F4");
    EXPECT_TRUE(d.principais.isEmpty());
    EXPECT_TRUE(d.objetos.isEmpty()); // not asked for
}

// Parameterized tests run only through an instantiation, so the fixture has to be named here.
LAVRIX_INSTANTIATE_DB_TEST(RelProcTest);

} // namespace
} // namespace lavrix::test
