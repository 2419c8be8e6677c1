// The contract rules: the governing contract of an entry, the terms of an
// operation, the price of a task and the check of an expense.
#include "contratosfixture.h"
#include "contracts/rules/regrascontrato.h"
#include "core/routines/log.h"
#include "platform/db/query.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

class RegrasContratoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosContratos(db());
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C3', 'Tres', 'Tres SA', 'Ativo')");
        test::gravaContratoDireto(db(), "M1", "C1", 1, true);
        test::gravaContratoDireto(db(), "P1", "C1", 1);
        test::gravaContratoDireto(db(), "V0", "C1", 0);
        test::gravaContratoDireto(db(), "X2", "C2", 1);
        test::gravaContratoDireto(db(), "A1", "C1", 1);
        test::gravaContratoDireto(db(), "A2", "C2", 1);
        test::gravaContratoDireto(db(), "D", "C3", 1, true);
        db().exec("UPDATE Rirod_Contratos SET PRConta = 'CT1' WHERE Numero = 'A1'");
        db().exec("UPDATE Rirod_Contratos SET PRConta = 'CT2' WHERE Numero = 'A2'");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato) VALUES "
                  "('F-P1', 'F-P1', '1', 'C1', 'a', 'P1'), ('F-X2', 'F-X2', '2', 'C1', 'b', 'X2'), "
                  "('F-V0', 'F-V0', '3', 'C1', 'c', 'V0'), ('F-VAZIA', 'F-VAZIA', '4', 'C1', 'd', '')");
        db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Contrato) VALUES ('C1', 'CT1', 'P1')");
    }
    RegrasContratoHonorarios regras(bool forca = false, const QString& instalacao = {})
    {
        return RegrasContratoHonorarios([=](db::Database&) { return OpcoesRegrasContrato{forca, instalacao}; });
    }
};

TEST_P(RegrasContratoTest, GoverningContract)
{
    const struct {
        bool forca;
        const char *instalacao, *cliente, *pasta, *conta, *esperado;
    } casos[] = {
        {false, "", "C1", "F-P1", "", "P1"},
        {false, "", "C1", "F-X2", "", "M1"},     // the folder's contract is another client's
        {false, "", "C1", "F-V0", "", "M1"},     // not in force
        {false, "", "C1", "F-X2", "CT1", "A1"},  // the account's contract
        {true, "", "C1", "F-VAZIA", "", "M1"},   // the switch, a folder without contract
        {true, "", "C1", "F-P1", "CT1", "P1"},   // the switch does not override the folder's contract
        {true, "", "C1", "", "CT1", "M1"},
        {true, "", "C2", "", "CT2", "A2"},       // the switch without a master: the batch runs
        {false, "Tobrin", "C1", "", "CT1", "P1"},
        {false, "Elbrin", "C1", "", "SEM", "M1"},
        {false, "", "C2", "", "", ""},
    };
    for (const auto& c : casos) {
        RegrasContratoHonorarios r = regras(c.forca, c.instalacao);
        EXPECT_EQ(r.Get_Contrato_Num(db(), {c.pasta, c.cliente, c.conta, "S1"}), c.esperado)
            << c.forca << c.instalacao << c.cliente << c.pasta << c.conta;
    }
}

TEST_P(RegrasContratoTest, TwoMastersTheFirstByNumberGovernsAndIsLogged)
{
    QTemporaryDir pasta;
    core::log::setTempFolderForTesting(pasta.path() + "/");
    test::gravaContratoDireto(db(), "M0", "C1", 1, true);
    test::gravaContratoDireto(db(), "M9", "C1", 1, true);
    EXPECT_EQ(regras().Get_Contrato_Num(db(), {"", "C1", "", ""}), "M0");
    QString log;
    for (const QFileInfo& f : QDir(core::PastaBaseLavrix()).entryInfoList({"*.log"}, QDir::Files)) {
        QFile arq(f.filePath());
        if (arq.open(QIODevice::ReadOnly)) log += QString::fromUtf8(arq.readAll());
    }
    core::log::setTempFolderForTesting({});
    EXPECT_TRUE(log.contains("M0, M1, M9")) << log.toStdString();
}

TEST_P(RegrasContratoTest, OperationTerms)
{
    db().exec("UPDATE Rirod_Contratos SET Fichat = 3, Limite_Ft = 2, Despesas = 2, Quant_Lim_Ft = 15, Horas_cap = 1, "
              "Valor_cap = 1234.5, Adicional_FSemana = 20, Dt_Inicio = :d WHERE Numero = 'P1'",
              {{"d", QDate(2026, 1, 5)}});
    db().exec("UPDATE Rirod_Contratos SET Fichat = 5, Limite_Ft = 4 WHERE Numero = 'A1'");
    db().exec("UPDATE Rirod_Contratos SET Fichat = 2, Limite_Ft = 10 WHERE Numero = 'M1'");
    db().exec("INSERT INTO Rirod_ContSetorCar (Contrato, Setor_Custo, CarenciaH) VALUES ('A1', 'S1', 7)");
    db().exec("INSERT INTO Rirod_Carencia_Flex (Numero_Contrato, DataI, DataF, Horas) VALUES ('M1', :i, :f, 12)",
              {{"i", QDate(2026, 3, 1)}, {"f", QDate(2026, 3, 31)}});
    const struct {
        const char *contrato, *operacao;
        QDate data;
        int regime;
        double quantidade, horasFlex;
    } casos[] = {{"P1", "FT", {}, 23, 15, 0},         {"P1", "Despesa", {}, 2, 15, 0},
                 {"P1", "Outra", {}, 0, 15, 0},       {"A1", "FT", {}, 5, 7, 0},
                 {"M1", "FT", {2026, 3, 31}, 102, 0, 12}, {"M1", "FT", {2026, 4, 1}, 102, 0, 0},
                 {"NADA", "FT", {}, 0, 0, 0}};
    RegrasContratoHonorarios r = regras();
    for (const auto& c : casos) {
        const core::TermosContrato t = r.Get_OK_Contrato_Operacao(db(), c.contrato, c.operacao, "S1", c.data);
        EXPECT_EQ(t.regime, c.regime) << c.contrato << c.operacao;
        EXPECT_EQ(t.quantidadeLimite, c.quantidade) << c.contrato;
        EXPECT_EQ(t.horasFlexivel, c.horasFlex) << c.contrato;
        EXPECT_EQ(t.inicioFlexivel.isValid(), c.horasFlex > 0);
    }
    const core::TermosContrato t = r.Get_OK_Contrato_Operacao(db(), "P1", "FT", "", {});
    EXPECT_EQ(t.tipoLimite, 2);
    EXPECT_EQ(t.tipoCap, 1);
    EXPECT_EQ(t.valorCap, Currency::fromDouble(1234.5));
    EXPECT_EQ(t.adicionalFSemana, 20);
    EXPECT_EQ(t.dtInicio, QDate(2026, 1, 5));
}

TEST_P(RegrasContratoTest, TaskPrice)
{
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Valor) VALUES ('T1', 'Audiencia', 80), ('T2', 'Parecer', 300)");
    db().exec("INSERT INTO Rirod_TipoS_Contrato (Contrato, Codigo, QuantI, QuantF, Valor) VALUES "
              "('P1', 'T1', 1, 5, 50), ('P1', 'T1', 6, 99, 40)");
    db().exec("UPDATE Rirod_Contratos SET TarefaLivre = 1 WHERE Numero = 'X2'");
    const struct {
        const char *cliente, *pasta, *servico;
        double quantidade;
        int resultado;
        double preco;
        const char* contrato;
    } casos[] = {{"C1", "F-P1", "T1", 3, 1, 50, "P1"}, {"C1", "F-P1", "T1", 6, 1, 40, "P1"},
                 {"C1", "F-P1", "T2", 1, 2, 300, "P1"},  // not listed: the list price, not 0
                 {"C1", "F-P1", "T1", 200, 2, 80, "P1"}, {"C2", "F-X2", "T1", 1, 99, 0, "X2"},
                 {"C2", "", "T2", 1, 2, 300, ""}};
    RegrasContratoHonorarios r = regras();
    for (const auto& c : casos) {
        const core::PrecoServico p = r.Get_Servico_Autorizada(db(), {c.pasta, c.cliente, "", ""}, c.servico, c.quantidade);
        EXPECT_EQ(p.resultado, c.resultado) << c.cliente << c.servico << c.quantidade;
        EXPECT_EQ(p.preco, Currency::fromDouble(c.preco)) << c.cliente << c.servico << c.quantidade;
        EXPECT_EQ(p.contrato, c.contrato);
    }
}

TEST_P(RegrasContratoTest, ExpenseOutcomes)
{
    db().exec("INSERT INTO Rirod_Desp_Contrato (Contrato, Codigo, Aut_desp, Desp_Tipo, Valor, Quantidade, ValorCliente) "
              "VALUES ('D', 'BLOQ', 'Bloqueada', 0, 0, 0, 0), ('D', 'NCOB', 'Nao Cobrar', 0, 0, 0, 0), "
              "('D', 'LIV', 'Permitida', 0, 0, 0, 12), ('D', 'DIA', 'Permitida', 1, 100, 2, 0), "
              "('D', 'TOT', 'Permitida', 4, 1500, 0, 0), ('D', 'UNI', 'Permitida', 5, 50, 0, 0), "
              "('D', 'Q6', 'Permitida', 6, 0, 3, 20), ('D', 'Q7', 'Permitida', 7, 0, 3, 20), "
              "('D', 'SOQ', 'Permitida', 2, 0, 1, 0)");
    const int q6 = db().scalar("SELECT DCT_Id FROM Rirod_Desp_Contrato WHERE Codigo = 'Q6'").toInt();
    db().exec("INSERT INTO Rirod_Desp_Contrato_Cidade (DCC_DCT_Id, UF, DCC_CPT_Id, Valor) VALUES "
              "(:id, 'SP', NULL, 25), (:id, 'SP', 7, 30)",
              {{"id", q6}});
    const auto debite = [&](const QDate& data, double valor, int status) {
        return db()
            .scalar("INSERT INTO Rirod_Debite (Cliente, Advogado, TipoDeb, Status, Data, ValorT) "
                    "VALUES ('C3', 'A', 'DIA', :s, :d, :v) RETURNING Numero",
                    {{"s", status}, {"d", data.startOfDay()}, {"v", valor}})
            .toInt();
    };
    const int e1 = debite({2026, 3, 10}, 60, 0);
    debite({2026, 3, 10}, 10, 2);
    debite({2026, 3, 10}, 500, 3);  // cancelled: not counted
    const QString dia = QString::fromUtf8("Valor e Quantidade de despesas Acima do Total Autorizado pelo Cliente para o Periodo.");
    const struct {
        int regime;
        const char* tipo;
        double total, unitario, quantidade;
        const char* uf;
        std::optional<int> cidade, edita;
        bool autorizada;
        int desfecho, regra;
        bool naoCobrar;
        std::optional<double> valorCliente;
        QString mensagem;
        QDate data = {2026, 3, 10};
    } casos[] = {
        {0, "BLOQ", 10, 0, 1, "", {}, {}, true, 0, 0, false, {}, ""},
        {1, "XX", 10, 0, 1, "", {}, {}, true, 0, 1, false, {}, ""},
        {2, "XX", 10, 0, 1, "", {}, {}, false, 1, 2, false, {}, QString::fromUtf8("Despesa não Autorizada pelo Cliente")},
        {3, "XX", 10, 0, 1, "", {}, {}, true, 10, 3, true, {}, ""},
        {1, "BLOQ", 10, 0, 1, "", {}, {}, false, 2, 1, false, {}, "Despesa Bloqueada pelo Cliente"},
        {1, "NCOB", 10, 0, 1, "", {}, {}, true, 10, 1, true, {}, ""},
        {1, "LIV", 10, 0, 1, "", {}, {}, true, 0, 1, false, 12, ""},
        {1, "DIA", 20, 0, 1, "", {}, {}, false, 5, 1, false, {},
         "Quantidade de despesas Acima do Total Autorizado pelo Cliente para o Periodo."},
        {1, "DIA", 40, 0, 1, "", {}, {}, false, 9, 1, false, {}, dia},
        {1, "DIA", 30, 0, 1, "", {}, {}, true, 0, 1, false, {}, "", {2026, 3, 11}},
        {1, "DIA", 95, 0, 1, "", {}, e1, false, 4, 1, false, {},
         "Valor Acima do Total Autorizado pelo Cliente para o Periodo."},  // an edited expense raised
        {1, "DIA", 85, 0, 1, "", {}, e1, true, 0, 1, false, {}, ""},
        {1, "TOT", 1600, 0, 1, "", {}, {}, false, 3, 1, false, {}, "Valor Acima do permitido (R$1.500,00) para a despesa."},
        {1, "TOT", 1500, 0, 1, "", {}, {}, true, 0, 1, false, {}, ""},
        {1, "UNI", 60, 60, 1, "", {}, {}, false, 6, 1, false, {},
         QString::fromUtf8("Valor unitário Acima do permitido (R$50,00) para a despesa.")},
        {1, "Q6", 10, 0, 2, "SP", 7, {}, true, 13, 60, false, 30, ""},  // the city's row first
        {1, "Q6", 10, 0, 2, "SP", {}, {}, true, 13, 60, false, 25, ""},
        {1, "Q6", 10, 0, 2, "RJ", {}, {}, true, 13, 60, false, 20, ""},
        {1, "Q6", 10, 0, 5, "SP", {}, {}, true, 11, 60, false, 0,
         QString::fromUtf8("Quantidade do debite extrapola a quantidade permitida para cobrança no contrato.\n"
                           "Debite será gerado com valor do cliente zerado.")},
        {1, "Q7", 10, 0, 2, "SP", {}, {}, true, 12, 70, false, 0,
         QString::fromUtf8("Quantidade do debite é inferior à quantidade permitida para cobrança no contrato.\n"
                           "Debite será gerado com valor do cliente zerado.")},
        {1, "Q7", 10, 0, 3, "RJ", {}, {}, true, 13, 70, false, 20, ""},
        {1, "SOQ", 500, 0, 1, "", {}, {}, true, 0, 1, false, {}, ""},  // a count limit only
    };
    RegrasContratoHonorarios r = regras();
    for (const auto& c : casos) {
        db().exec("UPDATE Rirod_Contratos SET Despesas = :r WHERE Numero = 'D'", {{"r", c.regime}});
        core::PedidoDespesa p;
        p.chaves = {"", "C3", "", ""};
        p.advogado = "A";
        p.tipoDespesa = c.tipo;
        p.uf = c.uf;
        p.cidade = c.cidade;
        p.data = c.data;
        p.valorTotal = Currency::fromDouble(c.total);
        p.valorUnitario = Currency::fromDouble(c.unitario);
        p.quantidade = c.quantidade;
        p.despesaEmEdicao = c.edita;
        const core::ResultadoDespesa x = r.Get_Despesa_Autorizada(db(), p);
        const std::string caso = std::to_string(c.regime) + c.tipo + " " + std::to_string(c.total);
        EXPECT_EQ(x.autorizada, c.autorizada) << caso;
        EXPECT_EQ(x.desfecho, c.desfecho) << caso;
        EXPECT_EQ(x.regra, c.regra) << caso;
        EXPECT_EQ(x.naoCobrar, c.naoCobrar) << caso;
        EXPECT_EQ(x.valorCliente.has_value(), c.valorCliente.has_value()) << caso;
        if (x.valorCliente && c.valorCliente) EXPECT_EQ(*x.valorCliente, Currency::fromDouble(*c.valorCliente)) << caso;
        EXPECT_EQ(x.mensagem, c.mensagem) << caso;
        EXPECT_EQ(x.contrato, "D");
    }
    // No contract governs the entry.
    core::PedidoDespesa sem;
    sem.chaves = {"", "C2", "", ""};
    const core::ResultadoDespesa x = r.Get_Despesa_Autorizada(db(), sem);
    EXPECT_TRUE(x.autorizada);
    EXPECT_EQ(x.regra, -1);
}

LAVRIX_INSTANTIATE_DB_TEST(RegrasContratoTest);

} // namespace
