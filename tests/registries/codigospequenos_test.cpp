// The small code registries driven through their controls on both engines:
// the search conditions, "&Numerar" and its retry when another connection
// took the code, OK saving a pending change, the checks before a code
// change of document types and the delete guards.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "registries/registerregistries.h"
#include "registries/smallcodes/tfrm_cad_classificacao_pasta.h"
#include "registries/smallcodes/tfrm_cad_grupo_economico_cliente.h"
#include "registries/smallcodes/tfrm_cadastro_situacao_contaidentificadora.h"
#include "registries/smallcodes/tfrm_cadastro_substatuscpr.h"
#include "registries/smallcodes/tfrm_cad_nivel_importancia.h"
#include "registries/smallcodes/tfrm_cad_objetos_motivo.h"
#include "registries/smallcodes/tform_tipoc.h"
#include "registries/smallcodes/tform_tipod.h"
#include "registries/smallcodes/tfrm_cad_parecer_tema.h"
#include "registries/smallcodes/tform_identificador_proposta.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "registries/smallcodes/tfrm_cadastro_categoria.h"
#include "registries/smallcodes/tfrm_cadastro_produto.h"
#include "registries/smallcodes/tfrmcadastrogrupofinanceiro.h"
#include "registries/smallcodes/tfrmcadastrostatuslitis.h"
#include "registries/smallcodes/tfrmcadastrotiposdocumentos.h"
#include "registries/smallcodes/tfrmcadastrotipoobjeto.h"
#include "registries/smallcodes/tfrmlegislacao.h"
#include "registries/smallcodes/tfrmhierarquia.h"
#include "registries/smallcodes/tfrmprioridadeproc.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include "registriestest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

class CodigosPequenos : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registries::registerRegistries();
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ADM");
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
    }
    void TearDown() override
    {
        core::session().clear();
        ScreenTest::TearDown();
    }
    // What a click on the print button shows: the runner's title and the
    // listing's text, read back from its PDF.
    QString listagem(QWidget* w, const char* botao)
    {
        QString texto;
        ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
            QTemporaryDir dir;
            const QString pdf = ui_common::ExportaPDF(r, dir.filePath("listagem.pdf"));
            QProcess p;
            p.start("pdftotext", {"-layout", pdf, "-"});
            p.waitForFinished(60000);
            texto = titulo + "\n" + QString::fromUtf8(p.readAllStandardOutput()).simplified();
        });
        click(w, QString::fromLatin1(botao));
        ui_common::setExibeRelatorio({});
        return texto;
    }
    QStringList codigos(ui_common::TfrmCadastroPadrao* w, const QString& campo)
    {
        QStringList out;
        for (int i = 0; i < w->qryPadrao->recordCount(); ++i) out << w->qryPadrao->valueAt(i, campo).toString();
        out.sort();
        return out;
    }
};

// Each search box and what it finds among a small fixture.
TEST_P(CodigosPequenos, PesquisasPorCampo)
{
    db().exec("INSERT INTO rirod_grupofinanceiro (codigo_grupofinanceiro, nome_grupofinanceiro) VALUES (1, 'Um'), (10, 'Dez'), (21, 'Vinte e um')");
    db().exec("INSERT INTO rirod_tipo_objeto (codigo, Nome) VALUES ('11', 'Onze'), ('12', 'Doze'), ('21', 'Vinte e um')");
    db().exec("INSERT INTO Rirod_CPR_SubStatus (descricao) VALUES ('Aberto'), ('Fechado')");
    db().exec("INSERT INTO Rirod_Classificacao_Pasta (DESCRICAO, INATIVO) VALUES ('Cível', 0), ('Penal', 0)");
    db().exec("INSERT INTO Rirod_Produto_Categoria (descricao, sigla) VALUES ('Serviços', 'SRV')");
    db().exec("INSERT INTO Rirod_Produto (codigo_produto, codigo_categoria, descricao) VALUES ('1.', 1, 'Grupo'), ('1.1', 1, 'Item')");
    db().exec("INSERT INTO Rirod_Legislacao (Descricao) VALUES ('Código Civil'), ('Lei 8.112'), ('Civil antigo')");
    struct Caso {
        const char* nome;
        std::function<ui_common::TfrmCadastroPadrao*()> cria;
        const char* caixa;
        QString texto;
        const char* campo;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"grupo financeiro 1", [this] { return show(new TfrmCadastroGrupoFinanceiro); }, "edtPesqCodigo", "1", "codigo_grupofinanceiro", {"1"}},
        {"grupo financeiro vazio", [this] { return show(new TfrmCadastroGrupoFinanceiro); }, "edtPesqCodigo", "", "codigo_grupofinanceiro", {"1", "10", "21"}},
        {"tipo de objeto padrão", [this] { return show(new TfrmCadastroTipoObjeto); }, "edtPesqCodigo", "1_", "codigo", {"11", "12"}},
        {"substatus não numérico", [this] { return show(new TFrm_Cadastro_SubStatusCPR); }, "edtPesqId", "abc", "id", {}},
        {"classificação negativa", [this] { return show(new TFrm_Cad_Classificacao_Pasta); }, "edtPesqId", "-3", "CLP_ID", {"1", "2"}},
        {"categoria não numérica", [this] { return show(new TFrm_Cadastro_Categoria); }, "edtPesqId", "x", "descricao", {}},
        {"produto pelo código exato", [this] { return show(new TFrm_Cadastro_Produto); }, "edtPesqCodigo", "1.", "codigo_produto", {"1."}},
        {"legislação começa com", [this] { return show(new TfrmLegislacao); }, "edtPesqDescricao", "civil", "Descricao", {"Civil antigo"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* w = c.cria();
        find<QLineEdit>(w, QString::fromLatin1(c.caixa))->setText(c.texto);
        ASSERT_TRUE(click(w, "btnProcura"));
        EXPECT_EQ(codigos(w, QString::fromLatin1(c.campo)), c.esperado);
        w->close();
    }
}

TEST_P(CodigosPequenos, NumerarEmTabelaVaziaDa1EOutraConexaoNaoRepeteCodigo)
{
    auto* w = show(new TfrmCadastroStatusLitis);
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_TRUE(click(w, "btnNumerar"));
    EXPECT_EQ(w->qryPadrao->value("codigo").toInt(), 1);
    QTest::keyClicks(w->edtNome, QStringLiteral("Autor"));
    // Another user saves code 1 meanwhile: this insert is numbered again.
    db::Database outra = secondConnection();
    outra.exec("INSERT INTO rirod_status_litis (codigo, nome, Tipo) VALUES (1, 'Réu', 0)");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_FALSE(w->qryPadrao->isEditing());
    EXPECT_EQ(test::linhas(db(), "SELECT codigo, nome FROM rirod_status_litis ORDER BY codigo"),
              (QStringList{"1|Réu", "2|Autor"}));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
}

TEST_P(CodigosPequenos, OkGravaAlteracaoPendente)
{
    db().exec("INSERT INTO Rirod_CPR_SubStatus (descricao) VALUES ('Aberto')");
    auto* w = show(new TFrm_Cadastro_SubStatusCPR);
    ASSERT_TRUE(click(w, "btnEditar"));
    w->edtDescricao->clear();
    QTest::keyClicks(w->edtDescricao, QStringLiteral("Reaberto"));
    ASSERT_TRUE(click(w, "btnOk"));
    EXPECT_EQ(test::linhas(db(), "SELECT descricao FROM Rirod_CPR_SubStatus"), QStringList{"Reaberto"});
}

TEST_P(CodigosPequenos, SituacaoGravaAuditoriaSoComAGravacao)
{
    auto* w = show(new TFrm_Cadastro_Situacao_ContaIdentificadora);
    ASSERT_TRUE(click(w, "btnInserir"));
    QTest::keyClicks(w->edtDescricao, QStringLiteral("Ativa"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(test::linhas(db(), "SELECT Operacao, par1 FROM Rirod_AUDIT WHERE Arquivo = 'ProjetoConta_Situacao'"),
              QStringList{"Inserir|Ativa"});
    // In use by an identifier account: refused before the delete right is asked.
    const int id = w->qryPadrao->value("PCS_ID").toInt();
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, PCS_P_ID) VALUES ('C1', 'CLI', :s)", {{"s", id}});
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts().value(0), "Atenção! Não é possível excluir uma Situação vinculada a uma Conta Identificadora.");
    EXPECT_EQ(test::linhas(db(), "SELECT Descricao FROM Rirod_ProjetoConta_Situacao"), QStringList{"Ativa"});
}

TEST_P(CodigosPequenos, TipoDeDocumentoRecusaCodigoLongoOuComAspas)
{
    db().exec("INSERT INTO Rirod_TipoDoc (Codigo, Descricao) VALUES ('BOL', 'Boleto')");
    auto* w = show(new TfrmCadastroTiposDocumentos);
    ASSERT_TRUE(click(w, "btnProcura"));
    const QList<QPair<QString, QString>> casos = {
        {"ABCDEFG", "O tamanho máximo do código é de 6 caracteres!"},
        {"A'B", "Não possível informar aspas simples (') para novo código!"},
    };
    for (const auto& [novo, msg] : casos) {
        prompts.answerInput(novo);
        ASSERT_TRUE(click(w, "btnTrocarCodigo"));
        EXPECT_EQ(prompts.texts().last(), msg);
    }
    EXPECT_EQ(test::linhas(db(), "SELECT Codigo FROM Rirod_TipoDoc"), QStringList{"BOL"});
}

TEST_P(CodigosPequenos, ClassificacaoEmUsoNaoSeApaga)
{
    db().exec("INSERT INTO Rirod_Classificacao_Pasta (DESCRICAO, INATIVO) VALUES ('Cível', 0)");
    const int id = db().scalar("SELECT CLP_ID FROM Rirod_Classificacao_Pasta").toInt();
    db().exec("INSERT INTO Rirod_Pastas (Codigo, Numero, Codigo_Comp, P_ID_CLP_ID) VALUES ('CLI', '1', 'P1', :c)", {{"c", id}});
    auto* w = show(new TFrm_Cad_Classificacao_Pasta);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts().value(0), "Atenção! Não é possível excluir uma Classificação vinculada a uma Pasta.");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Classificacao_Pasta").toInt(), 1);
}

TEST_P(CodigosPequenos, MotivoSemTipoNaoSeGrava)
{
    auto* w = show(new TFrm_Cad_Objetos_Motivo);
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->qryPadrao->value("Codigo").toString(), "1");
    QTest::keyClicks(w->edtDescricao, QStringLiteral("Prescricao"));
    ASSERT_TRUE(click(w, "btnOk"));
    EXPECT_EQ(prompts.texts().value(0), "Atenção!\nSelecione um tipo para prosseguir");
    EXPECT_TRUE(w->qryPadrao->isEditing());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Objetos_Motivo").toInt(), 0);
}

class GruposEconomicos : public CodigosPequenos {
protected:
    void SetUp() override
    {
        CodigosPequenos::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao, Inativo) VALUES ('G1', 'Grupo Um', 0), ('G2', 'Grupo Dois', 0)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, GrupoCli) VALUES ('C1', 'Cliente Um', 'G1'), ('C2', 'Cliente Dois', 'G1')");
        db().exec("INSERT INTO Lavweb_usuario (usuarioLogin, codigo_ge) VALUES ('web', 'G1')");
        w = show(new TFrm_Cad_Grupo_Economico_Cliente);
        ASSERT_TRUE(w->qryPadrao->locate("Codigo", "G1"));
    }
    QStringList clientes() { return test::linhas(db(), "SELECT Codigo, COALESCE(GrupoCli, '-') FROM Rirod_CliFor ORDER BY Codigo"); }
    void digita(QLineEdit* e, const QString& texto)
    {
        e->clear();
        QTest::keyClicks(e, texto);
    }
    TFrm_Cad_Grupo_Economico_Cliente* w = nullptr;
};

TEST_P(GruposEconomicos, TrocaDeCodigoLevaClientesEUsuariosWeb)
{
    ASSERT_TRUE(click(w, "btnEditar"));
    digita(w->edtCodigo, "G9");
    prompts.answer(Answer::Yes); // the rename question of users with D8
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_FALSE(w->qryPadrao->isEditing());
    EXPECT_EQ(clientes(), (QStringList{"C1|G9", "C2|G9"}));
    EXPECT_EQ(test::linhas(db(), "SELECT codigo_ge FROM Lavweb_usuario"), QStringList{"G9"});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_GrupoCliente WHERE Codigo = 'G9'").toInt(), 1);
}

TEST_P(GruposEconomicos, InativacaoPerguntaSeDesvinculaClientes)
{
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        db().exec("UPDATE Rirod_GrupoCliente SET Inativo = 0");
        w->qryPadrao->refresh();
        ASSERT_TRUE(w->qryPadrao->locate("Codigo", "G1"));
        ASSERT_TRUE(click(w, "btnEditar"));
        w->chkInativo->click();
        prompts.answer(resposta);
        ASSERT_TRUE(click(w, "btnGravar"));
        EXPECT_EQ(clientes(), resposta == Answer::No ? (QStringList{"C1|G1", "C2|G1"}) : (QStringList{"C1|-", "C2|-"}));
    }
    EXPECT_EQ(test::linhas(db(), "SELECT Operacao FROM Rirod_AUDIT WHERE Arquivo = 'CliFor'"), QStringList{"GrupoCli_Update"});
}

TEST_P(GruposEconomicos, GravacaoQueFalhaMantemClientesVinculados)
{
    ASSERT_TRUE(click(w, "btnEditar"));
    w->chkInativo->click();
    // Another user removes the group meanwhile: the group's save fails.
    secondConnection().exec("DELETE FROM Rirod_GrupoCliente WHERE Codigo = 'G1'");
    prompts.answer(Answer::Yes);
    click(w, "btnGravar");
    EXPECT_TRUE(w->qryPadrao->isEditing());
    EXPECT_EQ(clientes(), (QStringList{"C1|G1", "C2|G1"}));
}

TEST_P(GruposEconomicos, LoginESenha)
{
    struct Caso {
        const char* nome;
        QString login, senha, mensagem, gravado;
    };
    const QList<Caso> casos = {
        {"sem login nem senha", "", "", "", "||"},
        {"login com ponto", "a.b", "x", "Não são aceitos logins com o caracter '.'.", ""},
        {"login com senha vazia", "ab", "", "Informe a senha do login do grupo.", ""},
        {"login e senha", "ab", "segredo", "", "ab|" + TFrm_Cad_Grupo_Economico_Cliente::digestSenha("segredo") + "|10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec("DELETE FROM Rirod_GrupoCliente WHERE Codigo = 'N1'");
        prompts.clear();
        ASSERT_TRUE(click(w, "btnInserir"));
        digita(w->edtCodigo, "N1");
        if (!c.login.isEmpty()) digita(w->edtLogin, c.login);
        if (!c.senha.isEmpty()) digita(w->edtSenha, c.senha);
        click(w, "btnGravar");
        EXPECT_EQ(prompts.texts().value(0), c.mensagem);
        EXPECT_EQ(test::linhas(db(), "SELECT COALESCE(Login, ''), COALESCE(SenhaLogin, ''), COALESCE(CAST(CodPerfilLogin AS VARCHAR(5)), '') "
                                     "FROM Rirod_GrupoCliente WHERE Codigo = 'N1'")
                      .value(0),
                  c.gravado);
        if (w->qryPadrao->isEditing()) click(w, "btnCancelar");
    }
    // An untouched password is not hashed again.
    ASSERT_TRUE(w->qryPadrao->locate("Codigo", "N1"));
    ASSERT_TRUE(click(w, "btnEditar"));
    digita(w->edtDescricao, "Novo");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(db().scalar("SELECT SenhaLogin FROM Rirod_GrupoCliente WHERE Codigo = 'N1'").toString(),
              TFrm_Cad_Grupo_Economico_Cliente::digestSenha("segredo"));
}

TEST_P(CodigosPequenos, TemasVinculoEExclusao)
{
    db().exec("INSERT INTO Rirod_ParecerTemas (Nome, TipoAssunto, Ativo) VALUES ('Civil', 1, 1), ('Contratos', 2, 1), "
              "('Específica', 5, 1)");
    auto id = [this](const char* nome) {
        return db().scalar("SELECT PT_Id FROM Rirod_ParecerTemas WHERE Nome = :n", {{"n", QString::fromUtf8(nome)}}).toInt();
    };
    db().exec("INSERT INTO Rirod_ParecerTemasAssoc (PTA_IdPai, PTA_IdFilho) VALUES (:p, :f)", {{"p", id("Civil")}, {"f", id("Contratos")}});
    // "Contratos" (level 2) sits in a folder's level-1 column only.
    db().exec("INSERT INTO Rirod_ParecerTemasPastaAssoc (Codigo_Comp, PTA_IdRamo) VALUES ('P1', :t)", {{"t", id("Contratos")}});
    auto* w = show(new TFrm_Cad_Parecer_Tema);
    const int aba = w->pgcPadrao->indexOf(w->tbsVinculo);
    ASSERT_TRUE(w->qryPadrao->locate("Nome", QString::fromUtf8("Específica")));
    EXPECT_FALSE(w->pgcPadrao->isTabEnabled(aba));
    ASSERT_TRUE(w->qryPadrao->locate("Nome", "Civil"));
    EXPECT_TRUE(w->pgcPadrao->isTabEnabled(aba));
    EXPECT_EQ(w->qryVinculo->recordCount(), 1);
    // A parent of links is kept.
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts().value(0), "Não é possível excluir este resgistro, existe vínculo!");
    // The child goes, with its link; the folder holds it in another level's column.
    ASSERT_TRUE(w->qryPadrao->locate("Nome", "Contratos"));
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ParecerTemas WHERE Nome = 'Contratos'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ParecerTemasAssoc").toInt(), 0);
    // At its own level the folder keeps the theme.
    db().exec("UPDATE Rirod_ParecerTemasPastaAssoc SET PTA_IdRamo = :t", {{"t", id("Civil")}});
    prompts.clear();
    ASSERT_TRUE(w->qryPadrao->locate("Nome", "Civil"));
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts().value(0), "Não é possível excluir este resgistro, existe vínculo com Pastas!");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ParecerTemas WHERE Nome = 'Civil'").toInt(), 1);
}

TEST_P(CodigosPequenos, IdentificadorDePropostaNaArvoreEDuplicado)
{
    db().exec("INSERT INTO Rirod_Ident_Proposta (Codigo, Descricao, Status) VALUES ('1.2', 'Filho', 1), ('3.', 'Outro', 1)");
    auto* w = show(new TForm_Identificador_Proposta);
    auto* arvore = w->tlCodigos->sourceModel();
    // Without its group "1.2" is a root; with "1." it hangs under it.
    EXPECT_EQ(arvore->rowCount(), 2);
    db().exec("INSERT INTO Rirod_Ident_Proposta (Codigo, Descricao, Status) VALUES ('1.', 'Grupo', 1)");
    ASSERT_TRUE(click(w, "btnPesquisar"));
    EXPECT_EQ(arvore->rowCount(), 2);
    auto codigo = [&](const QModelIndex& i) {
        return w->qry->valueAt(i.data(ui_common::CodeTreeModel::RecordRowRole).toInt(), QStringLiteral("Codigo")).toString();
    };
    const QModelIndex grupo = arvore->index(0, 0);
    EXPECT_EQ(codigo(grupo), "1.");
    EXPECT_EQ(codigo(arvore->index(0, 0, grupo)), "1.2");
    // Its own unchanged code is accepted; another row's code is refused.
    ASSERT_TRUE(w->qry->locate("Codigo", "3."));
    w->qry->edit();
    QTest::keyClicks(w->edtDescricao, "x");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_FALSE(w->qry->isEditing());
    ASSERT_TRUE(click(w, "btnInserir"));
    QTest::keyClicks(w->edtCodigo, "3.");
    click(w, "btnGravar");
    EXPECT_EQ(prompts.texts().value(0), " O identificador da proposta 3. já existe no banco de dados.");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Ident_Proposta").toInt(), 3);
}

TEST_P(CodigosPequenos, NivelDeImportancia)
{
    db().exec("INSERT INTO Rirod_Nivel_Importancia (Codigo_Nivel, Descricao_Nivel, Status_Nivel) VALUES ('A', 'Alta', 1)");
    auto* w = show(new Tfrm_Cad_Nivel_Importancia);
    auto* codigo = find<QLineEdit>(w, "edtCodigoNivel");
    // A duplicate code is refused whichever button saves.
    for (const char* botao : {"btnGravar", "btnOK"}) {
        SCOPED_TRACE(botao);
        prompts.clear();
        if (!w->qry->isEditing()) ASSERT_TRUE(click(w, "btnInserir"));
        codigo->clear();
        QTest::keyClicks(codigo, "A");
        click(w, botao);
        EXPECT_EQ(prompts.texts().value(0), "Código já existente no cadastrado");
        EXPECT_TRUE(w->isVisible());
    }
    w->qry->cancel();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Nivel_Importancia").toInt(), 1);
    // The code of a saved level never changes.
    prompts.clear();
    w->qry->edit();
    QTest::keyClicks(codigo, "B");
    click(w, "btnGravar");
    EXPECT_EQ(prompts.texts().value(0), "O Nível do Código não pode ser alterado!");
    w->qry->cancel();
    // Without "D8" no level is deleted.
    prompts.clear();
    core::session().access = "D7P8";
    click(w, "btnApagar");
    EXPECT_TRUE(prompts.texts().value(0).startsWith("O Nível de Importância não pode ser apagado"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Nivel_Importancia").toInt(), 1);
}

TEST_P(CodigosPequenos, CodigoOpostoConformeInstalacao)
{
    db().exec("INSERT INTO Rirod_TipoDema (Codigo, oposto) VALUES ('AUTOR', 'REU')");
    for (const char* perfil : {"Merrow", "Ulmo Sul", "Vanta"}) {
        SCOPED_TRACE(perfil);
        const bool mostra = QString(perfil) != "Vanta";
        core::datamGer().setInstalacao(perfil);
        auto* w = show(new TForm_Tipod);
        QStringList titulos;
        for (int c = 0; c < w->dbgDados->model()->columnCount(); ++c)
            if (!w->dbgDados->isColumnHidden(c)) titulos << w->dbgDados->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos.contains("Código Oposto"), mostra) << perfil;
        // The data tab's edit and the listing follow the same rule.
        auto* oposto = find<QLineEdit>(w, "edtOposto");
        EXPECT_EQ(oposto->isVisibleTo(w->tsDados), mostra);
        const QString texto = listagem(w, "btnImprimir");
        EXPECT_TRUE(texto.startsWith("RELATÓRIO DE CADASTRO DE STATIS DO CLIENTE")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Listagem de Status do Cliente no Projeto")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("AUTOR")) << texto.toStdString();
        EXPECT_EQ(texto.contains("Código Oposto"), mostra) << texto.toStdString();
        EXPECT_EQ(texto.contains("REU"), mostra) << texto.toStdString();
        if (mostra) {
            ASSERT_TRUE(w->qry->locate("Codigo", "AUTOR"));
            w->qry->edit();
            oposto->clear();
            QTest::keyClicks(oposto, "RECLAMADO");
            ASSERT_TRUE(w->grava());
            EXPECT_EQ(db().scalar("SELECT oposto FROM Rirod_TipoDema").toString(), "RECLAMADO");
            db().exec("UPDATE Rirod_TipoDema SET oposto = 'REU'");
        }
        w->close();
    }
    core::datamGer().setInstalacao({});
}

// The listing of the registries that print: the caption, the rows of the
// search and their number; nothing to print is said so.
TEST_P(CodigosPequenos, ListagemDaPesquisa)
{
    db().exec("INSERT INTO rirod_grupofinanceiro (codigo_grupofinanceiro, nome_grupofinanceiro) VALUES (1, 'Varejo'), (2, 'Atacado')");
    db().exec("INSERT INTO Rirod_CPR_SubStatus (descricao) VALUES ('Em cobrança')");
    struct Caso {
        const char* nome;
        std::function<ui_common::TfrmCadastroPadrao*()> cria;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"grupos financeiros", [this] { return show(new TfrmCadastroGrupoFinanceiro); },
         {"Cadastro de Grupos Financeiros", "Código", "Nome", "Varejo", "Atacado", "Total: 2"}},
        {"substatus", [this] { return show(new TFrm_Cadastro_SubStatusCPR); }, {"Descrição", "Em cobrança", "Total: 1"}},
        {"status de litisconsórcio", [this] { return show(new TfrmCadastroStatusLitis); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prompts.clear();
        auto* w = c.cria();
        EXPECT_TRUE(w->btnRelatorio->isVisible());
        ASSERT_TRUE(click(w, "btnProcura"));
        const QString texto = listagem(w, "btnRelatorio");
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(texto.isEmpty());
            EXPECT_EQ(prompts.texts().value(0), "Não há registros a serem impressos.");
        }
        for (const QString& e : c.esperado) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
        w->close();
    }
}

// A financial group renamed through its window carries its clients and
// identifier accounts along; a code another group holds is refused.
TEST_P(CodigosPequenos, GrupoFinanceiroRenomeadoLevaSeusVinculos)
{
    db().exec("INSERT INTO rirod_grupofinanceiro (codigo_grupofinanceiro, nome_grupofinanceiro) VALUES (1, 'Varejo'), (2, 'Atacado')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, codigo_grupofinanceiro) VALUES ('C1', 'Cliente Um', 1), ('C2', 'Cliente Dois', 2)");
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Cod_GrupoFinanceiro) VALUES ('P1', 'C1', 1)");
    auto vinculos = [this] {
        return test::linhas(db(), "SELECT Codigo, codigo_grupofinanceiro FROM Rirod_CliFor ORDER BY Codigo")
               + test::linhas(db(), "SELECT Cod_GrupoFinanceiro FROM Rirod_ProjetoConta");
    };
    auto* w = show(new TfrmCadastroGrupoFinanceiro);
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_TRUE(w->qryPadrao->locate("codigo_grupofinanceiro", 1));
    ASSERT_TRUE(click(w, "btnEditar"));
    struct Caso {
        QString novo;
        QString mensagem;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"2", "Não foi possível alterar o código !\nVerifique se o novo código já existe no cadastro.", {"C1|1", "C2|2", "1"}},
        {"7", "Trocar o código em toda a Base de dados?", {"C1|7", "C2|2", "7"}},
    };
    for (const auto& [novo, mensagem, esperado] : casos) {
        SCOPED_TRACE(novo.toStdString());
        prompts.clear();
        if (novo == "7") prompts.answer(Answer::Yes); // the rename question of users with D8
        w->edtCodigo->clear();
        QTest::keyClicks(w->edtCodigo, novo);
        click(w, "btnGravar");
        EXPECT_TRUE(prompts.texts().value(0).startsWith(mensagem)) << prompts.texts().join('\n').toStdString();
        EXPECT_EQ(vinculos(), esperado);
    }
    EXPECT_FALSE(w->qryPadrao->isEditing());
    EXPECT_EQ(test::linhas(db(), "SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro ORDER BY 1"),
              (QStringList{"2|Atacado", "7|Varejo"}));
}

// Priorities and hierarchies: a new row, its audit rows, the use check and
// the deletion, in both windows.
TEST_P(CodigosPequenos, PrioridadeEHierarquia)
{
    struct Caso {
        const char* tabela;
        const char* coluna;
        const char* arquivo;
        std::function<CadastroDescricaoPasta*()> cria;
        QString emUso;
    };
    const QList<Caso> casos = {
        {"Rirod_PrioridadeProc", "Id_PrioridadeProc", "TPrioridadeProc", [this] { return show(new TfrmPrioridadeProc); },
         "O registro selecionado está vinculado com uma ou mais pastas."},
        {"Rirod_Hierarquia", "Id_Hierarquia", "THierarquia", [this] { return show(new TfrmHierarquia); },
         "O registro selecionado está vinculado a uma ou mais pastas, portanto não pode ser excluído."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        prompts.clear();
        auto* w = c.cria();
        EXPECT_FALSE(w->edtDescricao->isEnabled());
        ASSERT_TRUE(click(w, "btnInserir"));
        EXPECT_FALSE(w->btnApagar->isEnabled());
        // An empty description is refused.
        ASSERT_TRUE(click(w, "btnGravar"));
        EXPECT_EQ(prompts.texts().value(0), "A descrição está vazia.");
        QTest::keyClicks(w->edtDescricao, QStringLiteral("Urgente"));
        ASSERT_TRUE(click(w, "btnGravar"));
        EXPECT_FALSE(w->qry->isEditing());
        const int id = db().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Descricao = 'Urgente'").arg(c.tabela)).toInt();
        ASSERT_GT(id, 0);
        const QString auditoria = QStringLiteral("SELECT Operacao, par1, CAST(valor AS INTEGER) FROM Rirod_AUDIT "
                                                 "WHERE Arquivo = '%1' ORDER BY id_audit").arg(c.arquivo);
        EXPECT_EQ(test::linhas(db(), auditoria), (QStringList{"Inclusao||0", QStringLiteral("Grava|Urgente|%1").arg(id)}));
        // In use by a folder: refused.
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo, Numero, Codigo_Comp, %1) VALUES ('CLI', '1', 'P1', :i)")
                      .arg(c.coluna), {{"i", id}});
        ASSERT_TRUE(click(w, "btnApagar"));
        EXPECT_EQ(prompts.texts().last(), c.emUso);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.tabela)).toInt(), 1);
        // Free again: deleted, and the audit row names the deleted row.
        db().exec("DELETE FROM Rirod_Pastas");
        prompts.answer(Answer::Yes);
        ASSERT_TRUE(click(w, "btnApagar"));
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.tabela)).toInt(), 0);
        EXPECT_EQ(test::linhas(db(), auditoria).last(), QStringLiteral("Exclusao|Urgente|%1").arg(id));
        w->close();
    }
}

// A priority another user renamed meanwhile is not overwritten.
TEST_P(CodigosPequenos, PrioridadeAlteradaPorOutroUsuarioNaoSeSobrescreve)
{
    db().exec("INSERT INTO Rirod_PrioridadeProc (Descricao) VALUES ('Alta')");
    auto* w = show(new TfrmPrioridadeProc);
    ASSERT_TRUE(click(w, "btnEditar"));
    secondConnection().exec("UPDATE Rirod_PrioridadeProc SET Descricao = 'Altíssima'");
    w->edtDescricao->clear();
    QTest::keyClicks(w->edtDescricao, QStringLiteral("Media"));
    click(w, "btnGravar");
    EXPECT_TRUE(w->qry->isEditing());
    EXPECT_EQ(test::linhas(db(), "SELECT Descricao FROM Rirod_PrioridadeProc"), QStringList{"Altíssima"});
}

TEST_P(CodigosPequenos, TipoDeContatoRenomeiaContatos)
{
    db().exec("INSERT INTO Rirod_Tipo_Contato (Descricao, Tipo, Status) VALUES ('Visita', 'Contato', 1)");
    db().exec("INSERT INTO Rirod_Contato (Tipo) VALUES ('Visita')");
    auto* w = show(new TForm_Tipoc);
    EXPECT_FALSE(w->edtPercentual->isVisible());
    w->qry->edit();
    auto* descricao = find<QLineEdit>(w, "edtDescricao");
    descricao->clear();
    QTest::keyClicks(descricao, "Reuniao");
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(w->grava());
    EXPECT_EQ(test::linhas(db(), "SELECT Tipo FROM Rirod_Contato"), QStringList{"Reuniao"});
    EXPECT_EQ(test::linhas(db(), "SELECT Descricao FROM Rirod_Tipo_Contato"), QStringList{"Reuniao"});
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(GruposEconomicos);
LAVRIX_INSTANTIATE_DB_TEST(CodigosPequenos);
