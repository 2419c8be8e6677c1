// Record checks and delete guards over small fixtures, on both engines.
#include "core/routines/log.h"
#include "core/routines/verificaregistros.h"
#include "coretest.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lavrix;

namespace {

// Fills the few rows each test needs and calls the checks with the connection as an argument. That
// lets a test pass a closed connection and see what a check answers when its query fails.
class VerificaRegistrosTest : public test::CoreDbTest {
protected:
    // Writes an open document to Rirod_ContaPR; any other table name goes to the settled ones in
    // Rirod_ContPrBx. Tipo is 'R' for receivable and 'P' for payable.
    void contaPr(const char* tabela, const char* cliente, const char* tipo, const char* numdoc = "1")
    {
        // QByteArray compares the characters; == on two char pointers would compare addresses.
        if (QByteArray(tabela) == "Rirod_ContaPR")
            db().exec("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo) VALUES (:n, :c, :t)",
                      {{"n", numdoc}, {"c", cliente}, {"t", tipo}});
        else
            db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, "
                      "Dt_baixa, Portador) VALUES ('DP', :n, :c, :t, 'DP', :n, 'L', 'C', :d, 'P')",
                      {{"n", numdoc}, {"c", cliente}, {"t", tipo}, {"d", QDateTime(QDate(2026, 1, 5), QTime(0, 0))}});
    }
    // A connection of the test's database, closed: every query on it fails.
    db::Database semConexao()
    {
        // Closes a second connection and not the fixture's, so db() still works for preparing
        // rows.
        db::Database d = secondConnection();
        d.close();
        return d;
    }
    void parametro(const char* sigla, const char* logico)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, :b)", {{"s", sigla}, {"b", logico}});
    }
};

// The guard returns true when something still refers to the code, and then shows one warning with
// a line for each kind of link. The kinds searched depend on the type or, for a lawyer, on the
// flag alone.
TEST_P(VerificaRegistrosTest, DeleteGuardsListWhatStillRefersToTheRecord)
{
    const QString cliente = "Este cliente não pode ser deletado, pois ele está vinculado com outros registros:\n\n";
    const QString fornecedor = "Este fornecedor não pode ser deletado, pois ele está vinculado com outros registros:\n\n";
    const QString ambos = "Este cliente/fornecedor não pode ser deletado, pois ele está vinculado com outros registros:\n\n";
    const QString advogado = "Este advogado não pode ser deletado, pois ele está vinculado com outros registros:\n\n";
    // C1: a time sheet and an invoice; F1: a receivable and an expense; F2: a
    // receivable only; A1: settled payable; L1: a user; L2: a deadline copy
    // and a contract it originated.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES ('1', 'C1')");
    // This row serves two cases: it links C1 as a client and LX as a lawyer. Asked as a client, LX
    // isn't linked.
    db().exec("INSERT INTO Rirod_FichaT (Cliente, Advogado) VALUES ('C1', 'LX')");
    contaPr("Rirod_ContaPR", "F1", "R");
    db().exec("INSERT INTO Rirod_Debite (Cliente) VALUES ('F1')");
    contaPr("Rirod_ContaPR", "F2", "R");
    contaPr("Rirod_ContPrBx", "A1", "P");
    db().exec("INSERT INTO Rirod_Sistema (Codigo, CPFCGC) VALUES ('ana', 'L1')");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Captacao) VALUES (7, 'L2')");
    // The lawyer of the entry is LY, so L2 is found only through Advogado_or.
    db().exec("INSERT INTO Rirod_Agenda_table (Advogado, Advogado_or) VALUES ('LY', 'L2')");
    // Type C looks at receivables, F at payables and A at both: F2 has only a receivable, so it is
    // free as F but linked as C and A. The type may be in lower case, and it is ignored when
    // advogado is true, as "X" and "" show. An empty or blank code is linked to nothing.
    const struct {
        const char* tipo;
        const char* codigo;
        bool advogado;
        QString texto; // empty: not linked, nothing shown
    } casos[] = {
        {"C", "C1", false, cliente + "Ficha Tempo\nNota fiscal\n"},
        {"F", "F1", false, fornecedor + "Debite\n"},
        {"f", "F2", false, {}},
        {"C", "F2", false, cliente + "Contas a Pagar/Receber\n"},
        {"A", "F2", false, ambos + "Contas a Pagar/Receber\n"},
        {"C", "A1", false, {}},
        {"F", "A1", false, fornecedor + "Contas Baixadas\n"},
        {"X", "L1", true, advogado + "Usuários\n"},
        {"", "L2", true, advogado + "Contratos: Responsável/Captacao\nAgenda\n"},
        {"", "LX", true, advogado + "Ficha Tempo\n"},
        {"C", "LX", false, {}},
        {"C", "", false, {}},
        {"A", "  ", true, {}},
    };
    for (const auto& c : casos) {
        // Clears the messages of the case before, so the count below belongs to this case alone.
        prompts.clear();
        EXPECT_EQ(core::VerificaVinculosExclusao(db(), c.tipo, c.codigo, c.advogado), !c.texto.isEmpty()) << c.codigo;
        if (c.texto.isEmpty()) {
            EXPECT_TRUE(prompts.records().isEmpty()) << c.codigo;
        } else {
            ASSERT_EQ(prompts.records().size(), 1) << c.codigo;
            EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
            EXPECT_EQ(prompts.lastText(), c.texto) << c.codigo;
        }
    }
    // Without the lawyer flag the type matters, and an unknown letter throws instead of reporting
    // that the record is free.
    EXPECT_THROW(core::VerificaVinculosExclusao(db(), "Z", "C1", false), std::invalid_argument);
}

TEST_P(VerificaRegistrosTest, ApagaCliForDeletesOnlyTheCode)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo) VALUES ('X1'), ('X2'), ('')");
    // An empty code deletes nothing, although a row with an empty code exists. That row and X2
    // make up the 2 counted below.
    core::ApagaCliFor(db(), "");
    core::ApagaCliFor(db(), "X1");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_CliFor WHERE Codigo IN ('X2', '')").toInt(), 2);
    EXPECT_FALSE(core::ExisteCliente(db(), "X1"));
}

// Searches for the value in every row but the one with the given key, so saving a record unchanged
// isn't reported. A null key means a new record and leaves no row out.
TEST_P(VerificaRegistrosTest, DuplicateValueIgnoresTheRecordsOwnRow)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao) VALUES ('K1', 'Ação Ltda'), ('K2', 'Beta'), ('K3', NULL)");
    const struct {
        QVariant valor;
        QVariant chave;
        bool duplicado;
    } casos[] = {
        {"Ação Ltda", "K1", false}, // its own row, unchanged
        {"acao ltda", "K2", true},  // another row, as the registries compare text
        {"Beta", QVariant(), true}, // a new record
        {"Gama", "K1", false},
    };
    for (const auto& c : casos) {
        prompts.clear();
        EXPECT_EQ(core::VerificaDuplicidade(db(), "Razao", "Rirod_CliFor", c.valor, "Razão social", c.chave, "Codigo"),
                  c.duplicado)
            << c.valor.toString().toStdString();
        // The message repeats the value as typed, "acao ltda", and not the stored "Ação Ltda" it
        // matched without regard to case or accents.
        EXPECT_EQ(prompts.texts(), c.duplicado ? QStringList{" Razão social " + c.valor.toString() +
                                                             " já existe no banco de dados."}
                                               : QStringList{});
    }
    // An integer key compared with its text.
    db().exec("UPDATE Rirod_CliFor SET Razao = 'Beta' WHERE Codigo = 'K3'");
    // The key is now the integer id of K2. With that row left out, K3, which has just received
    // 'Beta', is still a duplicate.
    const int idK2 = db().scalar("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = 'K2'").toInt();
    EXPECT_TRUE(core::VerificaDuplicidade(db(), "Razao", "Rirod_CliFor", "Beta", "Razão", idK2, "id_cliente"));
    // Table and field names become part of the statement, so a semicolon or a blank in them throws
    // before anything runs.
    EXPECT_THROW(core::VerificaDuplicidade(db(), "Razao", "Rirod_CliFor; DROP TABLE x", "B", "R", 1, "Codigo"),
                 std::invalid_argument);
    EXPECT_THROW(core::CodigoNaoUsado(db(), "Rirod_Pastas", "Id PrioridadeProc", 1), std::invalid_argument);
}

// CodigoNaoUsado is true when no row refers to the code, while PrioridadeEmUso answers the
// opposite way. Mixing them up would let a priority that is still used be deleted.
TEST_P(VerificaRegistrosTest, CodeInUseByItsTableRows)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Id_PrioridadeProc, RefCliente) "
              "VALUES ('P1', '1', '1', 4, '12'), ('P2', '2', '2', NULL, ''), ('P3', '3', '3', NULL, ' ')");
    EXPECT_FALSE(core::CodigoNaoUsado(db(), "Rirod_Pastas", "Id_PrioridadeProc", 4));
    EXPECT_TRUE(core::CodigoNaoUsado(db(), "Rirod_Pastas", "Id_PrioridadeProc", 5));
    // A text column: "12" refers to 12; rows whose field is empty refer to nothing.
    EXPECT_FALSE(core::CodigoNaoUsado(db(), "Rirod_Pastas", "RefCliente", 12));
    // P2 has an empty RefCliente and P3 a blank one. Read as numbers these could pass for 0, so 0
    // is the code that shows they refer to nothing.
    EXPECT_TRUE(core::CodigoNaoUsado(db(), "Rirod_Pastas", "RefCliente", 0));
    EXPECT_TRUE(core::PrioridadeEmUso(db(), 4));
    EXPECT_FALSE(core::PrioridadeEmUso(db(), 5));
    // The last argument is the folder being edited, which is left out: reference 12 is P1's own,
    // so it is a conflict for P2 but not for P1.
    EXPECT_TRUE(core::ExisteRefCliente(db(), "12", "P2"));
    EXPECT_FALSE(core::ExisteRefCliente(db(), "12", "P1"));
}

// The last argument chooses where to look: false for open documents, true for settled ones. The
// same number is free under the other type.
TEST_P(VerificaRegistrosTest, DocumentNumberFreeByTypeAndState)
{
    contaPr("Rirod_ContPrBx", "C1", "R", "NF-9");
    // The number exists only among the settled documents, so it is free here. Once the open
    // document is added, the same call gives false.
    EXPECT_TRUE(core::NumDocDisponivel(db(), "NF-9", "R", false));
    EXPECT_FALSE(core::NumDocDisponivel(db(), "NF-9", "R", true));
    EXPECT_TRUE(core::NumDocDisponivel(db(), "NF-9", "P", true));
    contaPr("Rirod_ContaPR", "C1", "R", "NF-9");
    EXPECT_FALSE(core::NumDocDisponivel(db(), "NF-9", "R", false));
}

// In a LIKE pattern, "_" stands for one character and "%" for any run of them, so "A_1" would find
// AB1. These codes must match only a client that is spelled that way.
TEST_P(VerificaRegistrosTest, ClientCodesAreComparedExactly)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Status) VALUES ('AB1', 'Bloqueado'), ('AC1', 'Inativo'), ('A%', 'Ativo')");
    EXPECT_TRUE(core::ExisteCliente(db(), "AB1"));
    EXPECT_FALSE(core::ExisteCliente(db(), "A_1"));
    EXPECT_FALSE(core::ExisteCliente(db(), "A%1"));
    EXPECT_TRUE(core::ClienteBloqueado(db(), "AB1"));
    EXPECT_FALSE(core::ClienteBloqueado(db(), "A_1"));
    // Blocked and inactive are separate states; an inactive client isn't reported as blocked.
    EXPECT_FALSE(core::ClienteBloqueado(db(), "AC1"));
    EXPECT_TRUE(core::ClienteInativo(db(), "AC1"));
    EXPECT_FALSE(core::ClienteInativo(db(), "A_1"));
}

// With both parameters on, the answer is false whatever the client's status. It must come before
// any query on the connection passed in, which is closed here.
TEST_P(VerificaRegistrosTest, ParametersLetBlockedAndInactiveClientsThroughWithoutAQuery)
{
    parametro("LanClienteBloqueado", "V");
    parametro("LanClienteInativo", "V");
    db::Database fechada = semConexao(); // any query on it throws
    EXPECT_FALSE(core::ClienteBloqueado(fechada, "AB1"));
    EXPECT_FALSE(core::ClienteInativo(fechada, "AC1"));
}

// An unknown lawyer and a failed query both give an empty status, so the log is the only place
// where the failure can be seen.
TEST_P(VerificaRegistrosTest, LawyerStatusAndItsFailure)
{
    db().exec("INSERT INTO Rirod_advogado (Codigo, Nome, Status) VALUES ('L1', 'Ana', 'Inativo')");
    EXPECT_EQ(core::StatusAdvogado(db(), "L1"), "Inativo");
    EXPECT_EQ(core::StatusAdvogado(db(), "L9"), "");
    QTemporaryDir tmp;
    // Sends the log to a temporary folder, where it starts empty and is deleted with tmp.
    core::log::setTempFolderForTesting(tmp.path());
    db::Database fechada = semConexao();
    EXPECT_EQ(core::StatusAdvogado(fechada, "L1"), "");
    // Puts the log folder back before the files are read, so later tests don't write to a folder
    // that is gone.
    core::log::setTempFolderForTesting({});
    QString escrito;
    // Searches the subfolders for any .log file, so the test doesn't depend on how the log names
    // or places them.
    QDirIterator it(tmp.path(), {"*.log"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) escrito += QString::fromUtf8(f.readAll());
    }
    EXPECT_TRUE(escrito.contains("Erro ao verificar status do Advogado: ")) << escrito.toStdString();
}

TEST_P(VerificaRegistrosTest, CourtsBySectorAndState)
{
    db().exec("INSERT INTO Rirod_Tribunais_Setor (Cod_Setor, Cod_Tribunal) VALUES ('S1', 'TJSP'), ('S1', 'TRT2')");
    db().exec("INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('TJSP', 'SP')");
    const struct {
        const char* setor;
        const char* tribunal;
        bool permitido;
    } casos[] = {
        {"S1", "TJSP", true}, {"S1", "TRT2", true}, {"S1", "STJ", false}, {"S2", "STJ", true}, {"S2", "", false},
        {"S1", "", false},
    };
    // A sector with courts listed allows only those, so S1 refuses STJ. S2 has none listed and
    // allows any court. An empty court is refused either way.
    for (const auto& c : casos)
        EXPECT_EQ(core::TribunalPermitidoSetor(db(), c.setor, c.tribunal), c.permitido) << c.setor << " " << c.tribunal;
    EXPECT_TRUE(core::TribunalTemUF(db(), "TJSP"));
    EXPECT_FALSE(core::TribunalTemUF(db(), "TRT2"));
    EXPECT_FALSE(core::TribunalTemUF(db(), ""));
}

TEST_P(VerificaRegistrosTest, FolderRobotAndPortalLookups)
{
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Id_OutraParte_Pasta) VALUES ('P1', 3)");
    db().exec("INSERT INTO Rirod_TrocaNumeroPasta_Hist (id_pasta, codigo_comp_antigo, codigo_comp_novo) VALUES (8, 'A', 'B')");
    db().exec("INSERT INTO Lavweb_controle_acesso (controleUsuarioId) VALUES (21)");
    // The rule's code is generated, so it is read back from the INSERT. It is the only rule added
    // here, so regra + 1 serves as an unused code.
    const int regra = db().scalar("INSERT INTO Rirod_PluvoConfigRegra (nome_regra) VALUES ('Diária') RETURNING Codigo").toInt();
    EXPECT_TRUE(core::OutraParteTemObjeto(db(), "P1", 3));
    EXPECT_FALSE(core::OutraParteTemObjeto(db(), "P1", 4));
    // The id comes as text, and the blank before the 8 must not keep it from matching.
    EXPECT_TRUE(core::PastaTemTrocaNumero(db(), " 8"));
    EXPECT_FALSE(core::PastaTemTrocaNumero(db(), "9"));
    EXPECT_TRUE(core::UsuarioTemAcessoPortal(db(), "21"));
    EXPECT_FALSE(core::UsuarioTemAcessoPortal(db(), "22"));
    EXPECT_FALSE(core::UsuarioTemAcessoPortal(db(), ""));
    EXPECT_TRUE(core::ExisteRegraRobo(db(), regra));
    EXPECT_FALSE(core::ExisteRegraRobo(db(), regra + 1));
    EXPECT_TRUE(core::ExisteRegraRobo(db(), "x")); // an error counts as in use
    db::Database fechada = semConexao();
    // The rule exists, but the query can't run. The answer is still true, so a caller that asks
    // before deleting doesn't take an error for "not in use".
    EXPECT_TRUE(core::ExisteRegraRobo(fechada, regra));
    // Has to come before the INSERT: the check takes no key and only asks whether any
    // configuration is there.
    EXPECT_FALSE(core::ExisteConfigRobo(db()));
    db().exec("INSERT INTO Rirod_PluvoConfig (diretorio_Pluvo) VALUES ('/srv/robo')");
    EXPECT_TRUE(core::ExisteConfigRobo(db()));
}

// The client being edited is left out: 1.1.01 is K1's own code, so it is no conflict for K1 but is
// one for K2.
TEST_P(VerificaRegistrosTest, AccountingCodeOfAnotherClient)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, cf_codcontabil) VALUES ('K1', '1.1.01'), ('K2', NULL)");
    EXPECT_FALSE(core::ExisteCodContabil(db(), "1.1.01", "K1"));
    EXPECT_TRUE(core::ExisteCodContabil(db(), "1.1.01", "K2"));
    EXPECT_FALSE(core::ExisteCodContabil(db(), "1.1.02", "K2"));
}

LAVRIX_INSTANTIATE_DB_TEST(VerificaRegistrosTest);

} // namespace
