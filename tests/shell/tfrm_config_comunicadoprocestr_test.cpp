// The strategic-lawsuit notice configuration through its screen: the
// configuration row, the watched items with their pickers, the deadline
// rules and the access every write asks.
#include "support/screentest.h"

#include "core/access/access.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "shell/config/tfrm_config_comunicadoprocestr.h"
#include "ui_common/grids/grid.h"
#include "shell/menu/commandtable.h"
#include "ui_common/acesso.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

using namespace lavrix;
using lavrix::shell::TFrm_Config_ComunicadoProcEstr;

namespace {

using ::lavrix::text::s;

struct SeletorFixo : ui_common::Seletores {
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao;
        return resposta;
    }
    QString resposta;
    QStringList pedidos;
};

class ComunicadoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        core::session().clear();
        core::session().userCode = s("ANA");
        usaAcesso(s("P6D6"));
        seletor = std::make_shared<SeletorFixo>();
        core::installService<ui_common::Seletores>(seletor);
        db().exec(s("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('JUR', 'Jurídico')"));
        db().exec(s("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status) VALUES ('AUD', 'Audiência', 'Ativo')"));
        db().exec(s("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ANA', 'Ana Souza', 'Ativo')"));
    }
    void TearDown() override
    {
        core::installService<ui_common::Seletores>(nullptr);
        ScreenTest::TearDown();
        ui_common::setAccessCheck({});
        core::session().clear();
    }
    void usaAcesso(const QString& acesso)
    {
        ui_common::setAccessCheck([acesso](const QString& codigo, bool) {
            return codigo.isEmpty() || core::nivelConcedido(codigo, acesso) > 0;
        });
    }
    TFrm_Config_ComunicadoProcEstr* abre() { return show(new TFrm_Config_ComunicadoProcEstr); }
    void vaiPara(QWidget* tela, const QString& nome)
    {
        QWidget* alvo = tela->findChild<QWidget*>(nome);
        ASSERT_NE(alvo, nullptr) << nome.toStdString();
        for (auto* abas : tela->findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(alvo)) abas->setCurrentIndex(i);
    }
    bool clica(QWidget* tela, const QString& nome)
    {
        vaiPara(tela, nome);
        return click(tela, nome);
    }
    int registros(const char* tipo)
    {
        return scalar(s("SELECT COUNT(*) FROM Rirod_ComunicaProcEstr_Registro WHERE tipo_registro = :t"),
                      {{s("t"), QLatin1String(tipo)}})
            .toInt();
    }

    std::shared_ptr<SeletorFixo> seletor;
};

// The user's layout of the deadline-rule grid is saved on closing and
// comes back the next time.
TEST_P(ComunicadoTest, DeadlineGridKeepsTheUsersLayout)
{
    auto* primeira = abre();
    auto* grade = primeira->findChild<ui_common::Grid*>(QStringLiteral("grdPrazos"));
    ASSERT_NE(grade, nullptr);
    const int col = grade->columnByField(QStringLiteral("movimentacao"));
    ASSERT_GE(col, 0);
    grade->setColumnWidth(col, 333);
    primeira->reject();
    auto* segunda = abre();
    auto* outra = segunda->findChild<ui_common::Grid*>(QStringLiteral("grdPrazos"));
    EXPECT_EQ(outra->column(outra->columnByField(QStringLiteral("movimentacao"))).width, 333);
}

TEST_P(ComunicadoTest, TheListsWaitForTheFirstSave)
{
    auto* w = abre();
    for (const char* tipo : {"movimentacao", "setor", "outraparte", "pasta"})
        EXPECT_FALSE(isEnabled(w, s("btnAdicionar_") + QLatin1String(tipo))) << tipo;
    EXPECT_TRUE(isEnabled(w, s("btnAdicionar_advogado")));

    type(w, s("edtValorCausa"), s("1234,5"));
    type(w, s("edtValorArbitrado"), s("abc"));
    ASSERT_TRUE(clica(w, s("btnSalvar")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, s("Registro salvo com sucesso !"));
    EXPECT_DOUBLE_EQ(scalar(s("SELECT valor_causa FROM Rirod_ComunicaProcEstr")).toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(scalar(s("SELECT valor_arbitrario FROM Rirod_ComunicaProcEstr")).toDouble(), 0.0);
    EXPECT_TRUE(scalar(s("SELECT config_email FROM Rirod_ComunicaProcEstr")).isNull());
    EXPECT_EQ(find<QLineEdit>(w, s("edtValorCausa"))->text(), s("1.234,50"));
    for (const char* tipo : {"movimentacao", "setor", "outraparte", "pasta"})
        EXPECT_TRUE(isEnabled(w, s("btnAdicionar_") + QLatin1String(tipo))) << tipo;

    // A second save updates the one row.
    ASSERT_TRUE(clica(w, s("btnSalvar")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_ComunicaProcEstr")).toInt(), 1);
}

TEST_P(ComunicadoTest, AWatchedItemIsListedOnce)
{
    auto* w = abre();
    ASSERT_TRUE(clica(w, s("btnSalvar")));
    seletor->resposta = s("JUR");
    ASSERT_TRUE(clica(w, s("btnAdicionar_setor")));
    ASSERT_TRUE(clica(w, s("btnAdicionar_setor")));
    EXPECT_EQ(seletor->pedidos, (QStringList{s("IniciaSetor"), s("IniciaSetor")}));
    EXPECT_EQ(registros("setor"), 1);
    EXPECT_EQ(scalar(s("SELECT id_config FROM Rirod_ComunicaProcEstr_Registro")),
              scalar(s("SELECT id FROM Rirod_ComunicaProcEstr")));
    auto* lista = find<QTreeWidget>(w, s("lst_setor"));
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(2), s("Jurídico"));

    // A cancelled picker adds nothing; an opposing party is kept upper case.
    seletor->resposta.clear();
    ASSERT_TRUE(clica(w, s("btnAdicionar_movimentacao")));
    EXPECT_EQ(registros("movimentacao"), 0);
    prompts.answerInput(s("acme comércio ltda"));
    ASSERT_TRUE(clica(w, s("btnAdicionar_outraparte")));
    EXPECT_EQ(scalar(s("SELECT cod_registro FROM Rirod_ComunicaProcEstr_Registro WHERE tipo_registro = 'outraparte'"))
                  .toString(),
              s("ACME COMÉRCIO LTDA"));
}

TEST_P(ComunicadoTest, ExcluirDeletesTheTickedItemsOnly)
{
    auto* w = abre();
    ASSERT_TRUE(clica(w, s("btnSalvar")));
    for (const char* nome : {"alfa", "beta"}) {
        prompts.answerInput(QLatin1String(nome));
        ASSERT_TRUE(clica(w, s("btnAdicionar_outraparte")));
    }
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(clica(w, s("btnExcluir_outraparte")));
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records().at(1).text, s("Nenhum registro selecionado !"));
    EXPECT_EQ(registros("outraparte"), 2);

    auto* lista = find<QTreeWidget>(w, s("lst_outraparte"));
    lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(clica(w, s("btnExcluir_outraparte")));
    EXPECT_EQ(scalar(s("SELECT cod_registro FROM Rirod_ComunicaProcEstr_Registro")).toString(), s("ALFA"));
    EXPECT_EQ(lista->topLevelItemCount(), 1);
}

TEST_P(ComunicadoTest, ADeadlineRuleNeedsWholeDaysAboveZero)
{
    auto* w = abre();
    ASSERT_TRUE(clica(w, s("btnAdicionarPrazo")));
    ASSERT_TRUE(clica(w, s("btnSalvarPrazo")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, s("Favor selecionar o tipo !"));
    find<QComboBox>(w, s("cmbTipo"))->setCurrentIndex(2);
    find<QComboBox>(w, s("cmbMovimentacao"))->setCurrentIndex(0);
    find<QComboBox>(w, s("cmbResponsavel"))->setCurrentIndex(0);
    for (const char* dias : {"0", "x", "-2"}) {
        SCOPED_TRACE(dias);
        prompts.clear();
        find<QLineEdit>(w, s("edtDias"))->setText(QLatin1String(dias));
        ASSERT_TRUE(clica(w, s("btnSalvarPrazo")));
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records().first().text, s("Dias inválido !"));
    }
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_ComunicaProcEstr_Prazo")).toInt(), 0);
    find<QLineEdit>(w, s("edtDias"))->setText(s("3"));
    ASSERT_TRUE(clica(w, s("btnSalvarPrazo")));
    EXPECT_EQ(scalar(s("SELECT tipo || ' ' || cod_mov || ' ' || dias || ' ' || advogado || ' ' || usuario FROM "
                       "Rirod_ComunicaProcEstr_Prazo"))
                  .toString(),
              s("2 AUD 3 ANA ANA"));
    ASSERT_EQ(w->prazos()->recordCount(), 1);
    EXPECT_EQ(w->prazos()->value(s("tipo_texto")).toString(), s("NOVA PASTA POR SETOR"));
    EXPECT_FALSE(find<QWidget>(w, s("pnlPrazo"))->isVisible());

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(clica(w, s("btnExcluirPrazo")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_ComunicaProcEstr_Prazo")).toInt(), 0);
}

TEST_P(ComunicadoTest, WithoutTheAutomaticMailCodeNothingOpensOrIsWritten)
{
    const shell::MenuCommand* item = shell::findCommand(s("LComunicadoProcessoEstrategico"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(core::nivelConcedido(item->accessFor(QString()), s("C8T8")), 0);
    EXPECT_GT(core::nivelConcedido(item->accessFor(QString()), s("P6")), 0);

    usaAcesso(s("C8T8"));
    auto* w = abre();
    ASSERT_TRUE(clica(w, s("btnSalvar")));
    ASSERT_TRUE(clica(w, s("btnAdicionar_advogado")));
    ASSERT_TRUE(clica(w, s("btnAdicionarPrazo")));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_ComunicaProcEstr")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_ComunicaProcEstr_Registro")).toInt(), 0);
    EXPECT_FALSE(find<QWidget>(w, s("pnlPrazo"))->isVisible());
    EXPECT_TRUE(seletor->pedidos.isEmpty());
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ComunicadoTest);
