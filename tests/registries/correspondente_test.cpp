// The lawyer's court credentials and a correspondent's prices on both
// engines: the credential checks, the scrambled password kept across an edit
// and shown only to "D7" users, and the copy of prices to other places.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/crypt.h"
#include "core/session.h"
#include "registries/registerregistries.h"
#include "registries/rules/correspondente_regras.h"
#include "registries/screens/abastribunalprovidencia.h"
#include "registries/screens/tform_advogado.h"
#include "registries/screens/tfrm_copia_providencia.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include "registriestest.h"
#include "support/screentest.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

using ::lavrix::text::s;

class CorrespondenteTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerRegistries();
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ana");
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, UF, Correspondente) VALUES "
            "('A1', 'Ana', 'Ana Adv', 'Ativo', 'SP', 1), ('A2', 'Bruno', 'Bruno Adv', 'Ativo', 'RJ', 0);"
            "INSERT INTO Rirod_Tribunal_Integracao (tribunal, andamento, pecas) VALUES ('TJSP', 1, 1), ('TRT2', 0, 1);"
            "INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Campinas', 'SP'), ('Santos', 'SP'), ('Niteroi', 'RJ');"
            "INSERT INTO Rirod_CodMov (Codigo, Descricao, UsarOS) VALUES ('1.1', 'Audiencia', 1), ('1.2', 'Copia', 1);"));
    }
    void TearDown() override
    {
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::session().clear();
        ScreenTest::TearDown();
    }
    QStringList linhas(const QString& sql) { return test::linhas(db(), sql); }
    AbasTribunalProvidencia* abas(TForm_Advogado*& tela)
    {
        tela = show(new TForm_Advogado);
        tela->inicia();
        tela->proc->setText(QStringLiteral("A1"));
        tela->SpeedButton3Click();
        return tela->findChild<AbasTribunalProvidencia*>();
    }
};

TEST_P(CorrespondenteTest, CredentialChecks)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, advogado, usuario, senha) VALUES ('TJSP', 'A1', 'u', 'x')"));
    const int id = scalar(QStringLiteral("SELECT id FROM Rirod_Tribunal_Senha")).toInt();
    struct Caso {
        CredencialTribunal c;
        QString recusa;
    };
    const QList<Caso> casos{
        {{{}, "A1", "", "u", "p"}, s("Tribunal inválido !")},
        {{{}, "A1", "TRT2", " ", "p"}, s("Usuário inválido !")},
        {{{}, "A1", "TRT2", "u", ""}, s("Senha inválida !")},
        {{{}, "A1", "TJSP", "u", "p"}, s("Tribunal já configurado para este advogado !")},
        {{{}, "A2", "TJSP", "u", "p"}, {}},                 // the same court for another lawyer
        {{id, "A1", "TJSP", "u2", ""}, {}},                 // the row itself; a blank password keeps the stored one
        {{{}, "A1", "TRT2", "u", QString(25, 'a')}, s("A senha pode ter no máximo 24 caracteres.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.c.tribunal.toStdString() + "/" + c.c.advogado.toStdString());
        EXPECT_EQ(RecusaCredencialTribunal(db(), c.c).value_or(QString()), c.recusa);
    }
}

TEST_P(CorrespondenteTest, PasswordKeptScrambledAcrossAnEditAndNeverInTheGrid)
{
    TForm_Advogado* tela = nullptr;
    AbasTribunalProvidencia* a = abas(tela);
    ASSERT_NE(a, nullptr);
    a->insereCredencial();
    a->cbTribunal->setCurrentText(QStringLiteral("TRT2"));
    a->qrySenhas->setValue(QStringLiteral("tribunal"), QStringLiteral("TRT2"));
    type(tela, QStringLiteral("edtUsuarioTribunal"), QStringLiteral("ana.adv"));
    type(tela, QStringLiteral("edtSenhaTribunal"), QStringLiteral("S3gr3do!"));
    ASSERT_TRUE(a->gravaCredencial()) << prompts.texts().join("|").toStdString();
    const QString gravada = scalar(QStringLiteral("SELECT senha FROM Rirod_Tribunal_Senha WHERE advogado = 'A1'")).toString();
    EXPECT_NE(gravada, "S3gr3do!");
    EXPECT_EQ(core::CryptAvancada(QStringLiteral("D"), gravada), "S3gr3do!");
    // An edit without a typed password keeps the secret.
    a->editaCredencial();
    EXPECT_TRUE(a->edtSenhaTribunal->text().isEmpty());
    type(tela, QStringLiteral("edtUsuarioTribunal"), QStringLiteral("ana.nova"));
    ASSERT_TRUE(a->gravaCredencial()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT usuario, senha FROM Rirod_Tribunal_Senha")), QStringList{"ana.nova|" + gravada});
    // No cell of the grid holds the password in any form.
    QAbstractItemModel* m = a->gridSenhas->gridModel();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString t = m->index(r, c).data().toString();
            EXPECT_NE(t, "S3gr3do!");
            EXPECT_NE(t, gravada);
        }
}

TEST_P(CorrespondenteTest, RevealNeedsD7AndIsAudited)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, advogado, usuario, senha) VALUES ('TJSP', 'A1', 'u', :s)"),
              {{QStringLiteral("s"), SenhaTribunalParaGravar(QStringLiteral("abc123"))}});
    const QVariant id = scalar(QStringLiteral("SELECT id FROM Rirod_Tribunal_Senha"));
    core::session().access = QStringLiteral("D6");
    EXPECT_FALSE(MostraSenhaTribunal(db(), id));
    EXPECT_FALSE(prompts.texts().join("|").contains("abc123"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Mostrar Senha'")).toInt(), 0);
    core::session().access = QStringLiteral("D7");
    prompts.clear();
    EXPECT_TRUE(MostraSenhaTribunal(db(), id));
    EXPECT_EQ(prompts.lastText(), s(" Sua senha : abc123"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Par1, Par2 FROM Rirod_AUDIT WHERE Operacao = 'Mostrar Senha'")), QStringList{"A1|TJSP"});
}

TEST_P(CorrespondenteTest, ShowHideTogglesThePasswordInTheField)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, advogado, usuario, senha) VALUES "
                             "('TJSP', 'A1', 'u1', :a), ('TRT2', 'A1', 'u2', :b)"),
              {{QStringLiteral("a"), SenhaTribunalParaGravar(QStringLiteral("abc123"))},
               {QStringLiteral("b"), SenhaTribunalParaGravar(QStringLiteral("xyz789"))}});
    TForm_Advogado* tela = nullptr;
    AbasTribunalProvidencia* a = abas(tela);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->qrySenhas->recordCount(), 2);
    tela->pgcPrincipal->setCurrentWidget(a->tsTribunal);
    QLineEdit* e = a->edtSenhaTribunal;
    auto mostrado = [e] { return e->echoMode() == QLineEdit::Normal ? e->text() : QStringLiteral("*") + e->text(); };
    a->qrySenhas->first();
    const QString primeira = a->qrySenhas->value(QStringLiteral("tribunal")) == "TJSP" ? "abc123" : "xyz789";

    core::session().access = QStringLiteral("D6");
    ASSERT_TRUE(click(tela, QStringLiteral("btnMostrarSenha")));
    EXPECT_EQ(mostrado(), "*");

    core::session().access = QStringLiteral("D7");
    ASSERT_TRUE(click(tela, QStringLiteral("btnMostrarSenha")));
    EXPECT_EQ(mostrado(), primeira);
    ASSERT_TRUE(click(tela, QStringLiteral("btnMostrarSenha")));
    EXPECT_EQ(mostrado(), "*");
    // Shown again, then another row masks and blanks it.
    ASSERT_TRUE(click(tela, QStringLiteral("btnMostrarSenha")));
    a->qrySenhas->next();
    EXPECT_EQ(mostrado(), "*");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Mostrar Senha'")).toInt(), 2);
}

TEST_P(CorrespondenteTest, CopyTable)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_Comarca, CS_UF, CS_Valor, CS_Email) VALUES "
        "('A1', '1.1', 'Campinas', 'SP', 150, 'a@x'), ('A1', '1.2', 'Campinas', 'SP', 0, 'a@x');"));
    auto pedido = [](const char* tipo, const char* comarca, const char* uf, const char* valor = "0,00") {
        PedidoCopiaProvidencia p;
        p.advogado = QStringLiteral("A1");
        p.tipoOrigem = QLatin1String(tipo);
        p.comarcaOrigem = QStringLiteral("Campinas");
        p.ufOrigem = QStringLiteral("SP");
        p.comarcaDestino = QLatin1String(comarca);
        p.ufDestino = QLatin1String(uf);
        p.tipoDestino = QLatin1String(tipo);
        p.valorDestino = QLatin1String(valor);
        p.email = QStringLiteral("b@y");
        return p;
    };
    struct Caso {
        const char* nome;
        PedidoCopiaProvidencia p;
        ResultadoCopiaProvidencia r;
        QString mensagem;
        QStringList novas; // rows of the destination: "tipo|comarca|uf|valor"
    };
    PedidoCopiaProvidencia semLinhas = pedido("", "", "MG");
    semLinhas.comarcaOrigem = QStringLiteral("Santos");
    const QList<Caso> casos{
        {"no destination", pedido("1.1", "", ""), ResultadoCopiaProvidencia::Recusado,
         s("Favor selecionar a Comarca ou UF de destino !"), {}},
        {"an invalid state", pedido("1.1", "", "XY"), ResultadoCopiaProvidencia::Recusado, s("Unidade Federativa inválida !"), {}},
        {"copy one, lower-case state, the box's value", pedido("1.2", "Santos", "sp", "80,50"), ResultadoCopiaProvidencia::Copiado,
         s("Registro inserido com sucesso !"), {"1.2|Santos|SP|8050"}},
        {"copy all, a 0 value becomes none", pedido("", "", "RJ"), ResultadoCopiaProvidencia::Copiado,
         s("Registros inseridos com sucesso!"), {"1.1||RJ|15000", "1.2||RJ|"}},
        {"copy all of a city without rows", semLinhas, ResultadoCopiaProvidencia::NadaCopiado,
         s("Nenhum registro foi copiado: não há providências cadastradas para a Comarca/UF de origem."), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec(QStringLiteral("DELETE FROM Rirod_Corresp_Servico WHERE CS_UF <> 'SP' OR CS_Comarca <> 'Campinas'"));
        prompts.clear();
        int n = -1;
        EXPECT_EQ(CopiaProvidencia(db(), c.p, &n), c.r);
        EXPECT_EQ(prompts.lastText(), c.mensagem);
        EXPECT_EQ(n, c.novas.size());
        EXPECT_EQ(linhas(QStringLiteral("SELECT CS_TipoServico, CS_Comarca, CS_UF, CAST(CS_Valor * 100 AS INTEGER) FROM Rirod_Corresp_Servico "
                                        "WHERE CS_UF <> 'SP' OR CS_Comarca <> 'Campinas' ORDER BY CS_TipoServico")),
                  c.novas);
    }
    // Zero in copy-one takes the destination box's value.
    prompts.clear();
    EXPECT_EQ(CopiaProvidencia(db(), pedido("1.2", "Niteroi", "RJ", "0,00")), ResultadoCopiaProvidencia::Copiado);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CS_Valor FROM Rirod_Corresp_Servico WHERE CS_Comarca = 'Niteroi'")).toDouble(), 0.0);
}

TEST_P(CorrespondenteTest, FailingInsertStopsAndKeepsEarlierRows)
{
    db().execBatch(QStringLiteral(
        "CREATE UNIQUE INDEX UX_Teste_Corresp ON Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_Comarca, CS_UF);"
        "INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_Comarca, CS_UF, CS_Valor) VALUES "
        "('A1', '1.1', 'Campinas', 'SP', 1), ('A1', '1.2', 'Campinas', 'SP', 2), ('A1', '1.3', 'Campinas', 'SP', 3),"
        "('A1', '1.2', 'Santos', 'SP', 9);"));
    PedidoCopiaProvidencia p;
    p.advogado = QStringLiteral("A1");
    p.comarcaOrigem = QStringLiteral("Campinas");
    p.ufOrigem = QStringLiteral("SP");
    p.comarcaDestino = QStringLiteral("Santos");
    p.ufDestino = QStringLiteral("SP");
    int n = 0;
    EXPECT_EQ(CopiaProvidencia(db(), p, &n), ResultadoCopiaProvidencia::Falhou);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(prompts.lastText().startsWith(s("Ocorreu um erro na inclusão do registro.\rFavor verificar se o registro com "
                                                "\"Comarca\\UF\\Tipo de Serviço\" já está cadastrado!\r\r")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CS_TipoServico, CAST(CS_Valor AS INTEGER) FROM Rirod_Corresp_Servico WHERE CS_Comarca = 'Santos' "
                                    "ORDER BY CS_TipoServico")),
              QStringList({"1.1|1", "1.2|9"}));
}

TEST_P(CorrespondenteTest, DialogPresetsTheSourceAndAsksToGoOn)
{
    OrigemProvidencia o{"A1", "1.1", "Campinas", "SP", "1500", "a@x", ""};
    auto* d = show(new TFrm_Copia_Providencia(o));
    EXPECT_EQ(d->cbComarcaDestino->currentText(), "Campinas - SP");
    EXPECT_EQ(d->cbTipoDestino->currentText(), "Audiencia");
    EXPECT_EQ(d->edtValorDestino->text(), "1.500,00");
    d->cbComarcaDestino->setCurrentIndex(d->cbComarcaDestino->findText("Niteroi - RJ"));
    d->edtUFDestino->setText("rj");
    prompts.answer(Answer::No);
    d->aplica();
    EXPECT_EQ(prompts.lastText(), s("Deseja adicionar um novo registro ?"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CS_Comarca, CS_UF, CAST(CS_Valor AS INTEGER), CS_Email FROM Rirod_Corresp_Servico")),
              QStringList{"Niteroi|RJ|1500|a@x"});
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
}

LAVRIX_INSTANTIATE_DB_TEST(CorrespondenteTest);

} // namespace
