// The supplier registry and the lawyer–supplier link on both engines: the
// synchronisation's decision table, the supplier view's names both ways,
// the code check, the delete that keeps a client, the code change.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "registries/registerregistries.h"
#include "registries/rules/fornec_regras.h"
#include "registries/rules/sincronizaadvogadofornecedor.h"
#include "registries/screens/painelcadastrofornec.h"
#include "registries/screens/painelpesquisafornec.h"
#include "registries/screens/tform_fornec.h"

#include "registriestest.h"
#include "support/screentest.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

using ::lavrix::text::s;

const QString kCpf = QStringLiteral("52998224725");

class FornecTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerRegistries();
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ana");
        core::session().allUnits = true;
        core::datamGer().setInstalacao({});
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 0"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Endereco, Bairro, Cidade, Cep, UF, Fone1, "
                                 "Numero_End, Complemento, Status) VALUES (:c, 'Ana', 'Ana Adv', 'Rua A', 'Centro', "
                                 "'Campinas', '13000-000', 'SP', '1111', '10', 'sala 2', 'Ativo')"),
                  {{QStringLiteral("c"), kCpf}});
    }
    void TearDown() override
    {
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::session().clear();
        ScreenTest::TearDown();
    }
    QStringList linhas(const QString& sql) { return test::linhas(db(), sql); }
    // The record row of the lawyer's code as "TipoCF|Nome|UF|Numero".
    QString cliFor()
    {
        return linhas(QStringLiteral("SELECT TipoCF, Nome, UF, Numero FROM Rirod_CliFor WHERE Codigo = '%1'").arg(kCpf)).value(0);
    }
    TForm_fornec* tela()
    {
        auto* w = show(new TForm_fornec);
        w->inicia();
        return w;
    }
};

TEST_P(FornecTest, LawyerToSupplierDecisionTable)
{
    const QString copiaLinha = QStringLiteral(
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Bairro, Cidade, Cep, UF, Fone1, Numero, Complemento, "
        "Status, TipoCF) VALUES ('%1', 'Ana', 'Ana Adv', 'Rua A', 'Centro', 'Campinas', '13000-000', '%2', '1111', '10', "
        "'sala 2', 'Ativo', '%3')");
    struct Caso {
        const char* nome;
        QString linha;              // the record row present before (empty: none)
        ModoSincronizacao modo;
        bool insercao;
        QList<Answer> respostas;
        QStringList mensagens;      // the beginnings of every prompt, in order
        QString depois;             // cliFor() after
        bool insercaoDepois;
    };
    const QString pergCria = s("Criar um Fornecedor a partir deste advogado? ");
    const QString pergCliente = s("Já existia um cliente cadastrado");
    const QString pergFornec = s("Foi encontrado um fornecedor cadastrado no sistema com este CNPJ/CPF (") + kCpf;
    const QString criado = s("Fornecedor criado a partir de advogado.");
    const QString copiado = s("Nome, Razão e Endereço e Telefones de advogado copiados para fornecedor.");
    const QList<Caso> casos{
        {"no supplier, button", {}, ModoSincronizacao::Botao, false, {}, {criado}, "F|Ana|SP|10", false},
        {"no supplier, after an insert, Yes", {}, ModoSincronizacao::Automatico, true, {Answer::Yes}, {pergCria, criado}, "F|Ana|SP|10", false},
        {"no supplier, after an insert, No", {}, ModoSincronizacao::Automatico, true, {Answer::No}, {pergCria}, "", true},
        {"no supplier, after an edit", {}, ModoSincronizacao::Automatico, false, {}, {}, "", false},
        {"a differing client, copied", copiaLinha.arg(kCpf, "RJ", "C"), ModoSincronizacao::Botao, false, {Answer::Yes},
         {pergCliente, criado}, "A|Ana|SP|10", false},
        {"a differing client, not copied", copiaLinha.arg(kCpf, "RJ", "C"), ModoSincronizacao::Botao, false, {Answer::No},
         {pergCliente, criado}, "A|Ana|RJ|10", false},
        {"an equal client", copiaLinha.arg(kCpf, "SP", "C"), ModoSincronizacao::Botao, false, {}, {criado}, "A|Ana|SP|10", false},
        {"a supplier differing in the state", copiaLinha.arg(kCpf, "MG", "F"), ModoSincronizacao::Automatico, false,
         {Answer::Yes}, {pergFornec, copiado}, "F|Ana|SP|10", false},
        {"a differing supplier, No", copiaLinha.arg(kCpf, "MG", "A"), ModoSincronizacao::Botao, false, {Answer::No},
         {pergFornec}, "A|Ana|MG|10", false},
        {"an equal supplier", copiaLinha.arg(kCpf, "SP", "F"), ModoSincronizacao::Botao, false, {}, {}, "F|Ana|SP|10", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec(QStringLiteral("DELETE FROM Rirod_CliFor"));
        if (!c.linha.isEmpty()) db().exec(c.linha);
        prompts.clear();
        for (Answer a : c.respostas) prompts.answer(a);
        bool insercao = c.insercao;
        AdvogadoParaFornecedor(db(), kCpf, c.modo, insercao);
        const QStringList textos = prompts.texts();
        ASSERT_EQ(textos.size(), c.mensagens.size()) << textos.join("|").toStdString();
        for (int i = 0; i < textos.size(); ++i) EXPECT_TRUE(textos[i].startsWith(c.mensagens[i])) << textos[i].toStdString();
        EXPECT_EQ(cliFor(), c.depois);
        EXPECT_EQ(insercao, c.insercaoDepois);
    }
    // A new supplier from the lawyer: the supplier columns of the copy.
    EXPECT_EQ(linhas(QStringLiteral("SELECT StatusFornecedor, Status, Complemento, Cep FROM Rirod_CliFor")),
              QStringList{"Ativo|Ativo|sala 2|13000-000"});
}

TEST_P(FornecTest, LawyerCodeThatIsNoCpfIsNeverLinked)
{
    db().execBatch(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao) VALUES ('ESCR', 'Escr', 'Escr');"
                                  "INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('ESCR', 'Outro', 'Ativo', 'F');"));
    bool insercao = true;
    AdvogadoParaFornecedor(db(), QStringLiteral("ESCR"), ModoSincronizacao::Automatico, insercao);
    EXPECT_TRUE(prompts.records().isEmpty());
    AdvogadoParaFornecedor(db(), QStringLiteral("ESCR"), ModoSincronizacao::Botao, insercao);
    EXPECT_EQ(prompts.lastText(), s("O código do Advogado não é um CPF/CNPJ válido. Não é possível identificar se já existe "
                                    "um Fornecedor relacionado ao Advogado."));
    EXPECT_FALSE(FornecedorDoAdvogado(db(), QStringLiteral("ESCR")));
    EXPECT_FALSE(AdvogadoDoFornecedor(db(), QStringLiteral("ESCR")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = 'ESCR'")).toString(), "Outro");
}

TEST_P(FornecTest, SupplierToLawyerCopiesOrRefusesALongName)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, UF, Numero, Status, TipoCF) "
                             "VALUES (:c, :n, 'Ana Adv', 'RJ', '77', 'Ativo', 'F')"),
              {{QStringLiteral("c"), kCpf}, {QStringLiteral("n"), QString(60, QLatin1Char('N'))}});
    prompts.answer(Answer::Yes);
    EXPECT_FALSE(FornecedorParaAdvogado(db(), kCpf));
    EXPECT_TRUE(prompts.lastText().contains(s("\"Nome\""))) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = '%1'").arg(kCpf)).toString(), "Ana");

    db().exec(QStringLiteral("UPDATE Rirod_CliFor SET Nome = 'Ana Nova'"));
    prompts.clear();
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(FornecedorParaAdvogado(db(), kCpf));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nome, UF, Numero_End, Endereco FROM Rirod_Advogado WHERE Codigo = '%1'").arg(kCpf)),
              QStringList{"Ana Nova|RJ|77|"});
    // Equal now: no question.
    prompts.clear();
    EXPECT_FALSE(FornecedorParaAdvogado(db(), kCpf));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(FornecTest, ScreenSavesTheViewNamesIntoTheTableAndSearchesTheSupplierStatus)
{
    auto* w = tela();
    ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
    type(w, QStringLiteral("edtCodigo"), QStringLiteral("11144477735"));
    type(w, QStringLiteral("edtNome"), QStringLiteral("Papelaria"));
    type(w, QStringLiteral("edtRazao"), QStringLiteral("Papelaria Ltda"));
    type(w, QStringLiteral("edtEstado"), QStringLiteral("MG"));
    type(w, QStringLiteral("edtIE"), QStringLiteral("123.456"));
    w->Tfornec->setValue(QStringLiteral("Status"), QStringLiteral("Bloqueado"));
    ASSERT_TRUE(w->grava()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT UF, Inscricao, StatusFornecedor, Status, TipoCF, Cad_por FROM Rirod_CliFor "
                                    "WHERE Codigo = '11144477735'")),
              QStringList{"MG|123.456|Bloqueado|Ativo|F|ana"});
    // The insert's audit row carries the code and the names.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Operacao, Par1, Par2 FROM Rirod_AUDIT WHERE Arquivo = 'TCliFor' ORDER BY Operacao")),
              QStringList({"Gravar|11144477735|Papelaria", "Inserir|11144477735|Papelaria"}));
    EXPECT_EQ(w->Tfornec->recordCount(), 1);
    EXPECT_EQ(w->Tfornec->value(QStringLiteral("Status")).toString(), "Bloqueado");

    // An edit through the view's names.
    type(w, QStringLiteral("edtEstado"), QStringLiteral("ES"));
    ASSERT_TRUE(w->grava()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT UF FROM Rirod_CliFor WHERE Codigo = '11144477735'")).toString(), "ES");

    // The status filter reads the supplier status, never the client's.
    w->SpeedButton2Click();
    w->PageControl1->setCurrentWidget(w->tbsPesquisa);
    for (const auto& [status, n] : {std::pair{"Bloqueado", 1}, std::pair{"Ativo", 0}, std::pair{"Todos", 1}}) {
        w->pesquisa->cbStatusPesq->setCurrentText(QLatin1String(status));
        ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
        EXPECT_EQ(w->Tfornec->recordCount(), n) << status;
    }
}

TEST_P(FornecTest, EnterMovesToTheNextRecordField)
{
    auto* w = tela();
    ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
    auto* nome = w->findChild<QLineEdit*>(QStringLiteral("edtNome"));
    ASSERT_TRUE(nome);
    nome->setFocus();
    press(w, QStringLiteral("edtNome"), Qt::Key_Return);
    QWidget* foco = w->focusWidget();
    ASSERT_TRUE(foco);
    EXPECT_NE(foco, nome);
    EXPECT_TRUE(w->tbsFornecedor->isAncestorOf(foco)) << foco->objectName().toStdString();
    // Enter typed no text and saved nothing.
    EXPECT_TRUE(w->Tfornec->isEditing());
    EXPECT_TRUE(nome->text().isEmpty());
}

// A state's UF takes two letters in an edit as narrow as them, not the
// width of its column.
TEST_P(FornecTest, StateFieldsAreNarrow)
{
    auto* w = tela();
    w->resize(1100, 760);
    for (QWidget* aba : {w->tbsFornecedor, w->tbsPesquisa}) {
        w->PageControl1->setCurrentWidget(aba);
        QApplication::processEvents();
    }
    for (const char* nome : {"edtEstado", "edtUFPesq"}) {
        auto* uf = w->findChild<QLineEdit*>(QLatin1String(nome));
        ASSERT_TRUE(uf) << nome;
        EXPECT_EQ(uf->maxLength(), 2) << nome;
        EXPECT_LT(uf->width(), w->width() / 10) << nome;
        EXPECT_GE(uf->width(), uf->fontMetrics().horizontalAdvance(QStringLiteral("WW"))) << nome;
    }
}

TEST_P(FornecTest, CodeMustBeACpfUnlessAbroad)
{
    struct Caso {
        const char* codigo;
        bool exterior;
        bool grava;
    };
    for (const Caso& c : {Caso{"12345", false, false}, Caso{"ABC-01", true, true}, Caso{"39053344705", false, true}}) {
        SCOPED_TRACE(c.codigo);
        auto* w = tela();
        ASSERT_TRUE(click(w, QStringLiteral("BtInsere")));
        type(w, QStringLiteral("edtCodigo"), QLatin1String(c.codigo));
        type(w, QStringLiteral("edtNome"), QStringLiteral("N"));
        type(w, QStringLiteral("edtRazao"), QStringLiteral("R"));
        if (c.exterior) w->cadastro->chkExterior->click();
        prompts.clear();
        EXPECT_EQ(w->grava(), c.grava) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CliFor WHERE Codigo = :c"), {{"c", QLatin1String(c.codigo)}}).toInt(),
                  c.grava ? 1 : 0);
        if (!c.grava) {
            EXPECT_FALSE(prompts.texts().isEmpty());
        }
        w->cancela();
        w->close();
    }
}

TEST_P(FornecTest, DeletingBothKindsAnsweredNoKeepsTheClient)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('11144477735', 'Ambos', "
                             "'Ambos', 'Ativo', 'A')"));
    auto* w = tela();
    w->pesquisa->proc->setText(QStringLiteral("11144477735"));
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    ASSERT_EQ(w->Tfornec->recordCount(), 1);
    prompts.answer(Answer::Yes).answer(Answer::No);
    w->apaga();
    EXPECT_EQ(prompts.texts().value(1), s("Este fornecedor consta na tabela de clientes. Deseja remover o cliente também?"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TipoCF FROM Rirod_CliFor WHERE Codigo = '11144477735'")).toString(), "C");
    EXPECT_EQ(w->Tfornec->recordCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCliFor' AND Operacao = 'Apagar'")).toInt(), 1);
}

TEST_P(FornecTest, CodeChangeRenamesTheReferencesAndWarnsOfTheLawyer)
{
    db().execBatch(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('%1', 'Ana', 'Ativo', 'F');"
                                  "INSERT INTO Rirod_Contato_Cli (Cliente, Nome) VALUES ('%1', 'Contato');")
                       .arg(kCpf));
    // The lawyer question first; No keeps everything.
    prompts.answer(Answer::No);
    EXPECT_FALSE(TrocaCodigoFornecedor(db(), kCpf, QStringLiteral("11144477735")));
    EXPECT_TRUE(prompts.lastText().startsWith(s("O código ") + kCpf + s(" deste Fornecedor está associado a um Advogado. ")));
    prompts.clear();
    prompts.answer(Answer::Yes).answer(Answer::Yes); // the lawyer question, the rename's own question to a D8 user
    ASSERT_TRUE(TrocaCodigoFornecedor(db(), kCpf, QStringLiteral("11144477735"))) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(prompts.lastText(), s("Código alterado com sucesso!"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cliente FROM Rirod_Contato_Cli")).toString(), "11144477735");
    // The lawyer keeps its code.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Advogado WHERE Codigo = '%1'").arg(kCpf)).toInt(), 1);
    // A code already held by a supplier is refused before anything.
    prompts.clear();
    EXPECT_FALSE(TrocaCodigoFornecedor(db(), QStringLiteral("11144477735"), QStringLiteral("11144477735")));
    EXPECT_EQ(prompts.lastText(), s("Código já cadastrado!"));
}

TEST(FornecRegras, PayableStatusAndNumber)
{
    const QDate hoje(2026, 5, 10);
    EXPECT_EQ(StatusPagar(0, hoje.addDays(-1), hoje), "Atraso");
    EXPECT_EQ(StatusPagar(2, hoje, hoje), "Aberto");
    EXPECT_EQ(StatusPagar(3, hoje.addDays(-9), hoje), "Pag.Parcial");
    EXPECT_EQ(StatusPagar(4, hoje.addDays(-9), hoje), "Pago");
    EXPECT_EQ(CorPagar(1, hoje.addDays(-1), hoje), QColor(Qt::red));
    EXPECT_EQ(CorPagar(3, hoje.addDays(-1), hoje), QColor(Qt::black));
    EXPECT_EQ(DocumentoDoNumero(QStringLiteral("NF - 12-A")), std::make_pair(QStringLiteral("NF"), QStringLiteral("12-A")));
}

LAVRIX_INSTANTIATE_DB_TEST(FornecTest);

} // namespace
