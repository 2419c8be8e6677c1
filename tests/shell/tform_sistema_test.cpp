// The system parameters screen over the settings row, its side tables, the
// apportionment history and the named parameters, driven through its
// controls on both engines.
#include "support/screentest.h"

#include "core/access/access.h"
#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/failure.h"
#include "shell/parameters/historicorateios.h"
#include "shell/parameters/parametrosnomeados.h"
#include "shell/parameters/tform_sistema.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace lavrix;

namespace {

class SistemaTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        crypto::setKeyFile(m_dir.filePath(QStringLiteral("lavrix.key")));
        usaAcesso(QStringLiteral("R8M8P8B8D8A8C8T8"));
        core::datamGer().Abre();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::datamGer().Fecha();
        core::datamGer().parametros() = core::ParameterCache();
        ui_common::setAccessCheck({});
        crypto::setKeyFile({});
    }
    void usaAcesso(const QString& acesso)
    {
        ui_common::setAccessCheck([acesso](const QString& codigo, bool) {
            return codigo.isEmpty() || core::nivelConcedido(codigo, acesso) > 0;
        });
    }
    void linha(const QString& sets)
    {
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET ") + sets);
    }
    void parametro(const QString& sigla, const QVariant& texto = QVariant(), const QString& tipo = {},
                   const QString& descricao = {})
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr, TipoParametro, DescParametro) "
                                 "VALUES (:s, :t, :tp, :d)"),
                  {{QStringLiteral("s"), sigla}, {QStringLiteral("t"), texto}, {QStringLiteral("tp"), tipo},
                   {QStringLiteral("d"), descricao}});
    }
    shell::TForm_sistema* abre() { return show(new shell::TForm_sistema); }
    // Brings the tab holding the control to the front (as the user does
    // before clicking it).
    void vaiPara(QWidget* tela, const QString& nome)
    {
        QWidget* alvo = tela->findChild<QWidget*>(nome);
        ASSERT_NE(alvo, nullptr) << nome.toStdString();
        for (auto* abas : tela->findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(alvo)) abas->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    bool clica(QWidget* tela, const QString& nome)
    {
        vaiPara(tela, nome);
        return click(tela, nome);
    }
    QString sistema(const char* coluna) { return core::datamGer().sistemaTexto(QLatin1String(coluna)); }

    QTemporaryDir m_dir;
};

struct Guarda {
    const char* acesso;
    int quemBloqueio;
    bool diretoria, financeiro, fichaTempo, debite;
};

TEST_P(SistemaTest, GuardedControlsFollowTheUsersLevels)
{
    const Guarda casos[] = {
        {"D4", 5, false, false, false, false},  // opens the screen, changes none of them
        {"D4", 4, false, true, false, false},
        {"D3", 3, false, true, false, false},   // the financial block date at the stored level
        {"D2", 3, false, false, false, false},
        {"P6", 3, false, false, true, false},
        {"D5", 3, false, true, true, true},
        {"R5", 7, false, false, true, true},
        {"D7", 7, true, true, true, true},
    };
    for (const Guarda& c : casos) {
        linha(QStringLiteral("Quem_Bloqueio = %1").arg(c.quemBloqueio));
        usaAcesso(QLatin1String(c.acesso));
        auto* w = abre();
        for (const char* nome : {"ValorMax", "Bloqueia_Adm", "Quem_Bloqueio", "inscricaom", "rps_ultimo_numero"})
            EXPECT_EQ(w->controle(QLatin1String(nome))->isEnabled(), c.diretoria) << c.acesso << " " << nome;
        EXPECT_EQ(w->controle(QStringLiteral("DT_FECHA_FIN"))->isEnabled(), c.financeiro) << c.acesso;
        EXPECT_EQ(w->controle(QStringLiteral("dt_bloq_ft"))->isEnabled(), c.fichaTempo) << c.acesso;
        EXPECT_EQ(w->controle(QStringLiteral("dt_bloq_deb"))->isEnabled(), c.debite) << c.acesso;
        EXPECT_FALSE(w->controle(QStringLiteral("comando_jed"))->isEnabled()) << c.acesso;
        w->close();
    }
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_P(SistemaTest, ExclusiveOptionsStopBothSaves)
{
    auto* w = abre();
    ASSERT_TRUE(clica(w, QStringLiteral("Grava_Mov_Cumpri_prazo")));
    ASSERT_TRUE(clica(w, QStringLiteral("Abre_Pasta_Cumprir_Prazo")));
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("***ATENÇÃO***\rVocê marcou o parâmetro")));
    ASSERT_TRUE(click(w, QStringLiteral("Btok")));
    EXPECT_EQ(prompts.records().size(), 2);
    // Nothing saved, and "&OK" keeps the screen open with the change.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Grava_Mov_Cumpri_prazo + Abre_Pasta_Cumprir_Prazo FROM Rirod_Default_")).toInt(), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(core::datamGer().TSistema().isEditing());
}

TEST_P(SistemaTest, UntickingTheOpposingPartyClearsTheSectorRule)
{
    linha(QStringLiteral("OutraParte_Obrig = 1, SetorCusto = 1, SetorOutraParte = '01;02;'"));
    auto* w = abre();
    EXPECT_TRUE(w->controle(QStringLiteral("SetorOutraParte"))->isEnabled());
    ASSERT_TRUE(clica(w, QStringLiteral("OutraParte_Obrig")));
    EXPECT_FALSE(w->controle(QStringLiteral("SetorCusto"))->isEnabled());
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SetorCusto FROM Rirod_Default_")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(SetorOutraParte, '') FROM Rirod_Default_")).toString(), QString());
}

TEST_P(SistemaTest, SeparateCourtDivisionWarnsOnlyOnAClick)
{
    linha(QStringLiteral("vara_separada = 1"));
    auto* w = abre();
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_TRUE(clica(w, QStringLiteral("vara_separada"))); // unticked: no warning
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_TRUE(click(w, QStringLiteral("vara_separada")));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Para o correto funcionamento do parâmetro, é necessário migrar as distribuições.")});
}

TEST_P(SistemaTest, RetentionsTabFollowsThePaymentDateRetention)
{
    linha(QStringLiteral("UsaDtBaixaRetencao = 0, RetemCPDtVencim = 1"));
    auto* w = abre();
    auto* abas = find<QTabWidget>(w, QStringLiteral("PageControl1"));
    auto visivel = [&] {
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == QStringLiteral("Retenções")) return abas->isTabVisible(i);
        return false;
    };
    EXPECT_FALSE(visivel());
    ASSERT_TRUE(clica(w, QStringLiteral("UsaDtBaixaRetencao")));
    EXPECT_TRUE(visivel());
}

TEST_P(SistemaTest, FreeFieldNamesFollowTheirSwitch)
{
    linha(QStringLiteral("UCampoConfig = 0"));
    auto* w = abre();
    const char* nomes[] = {"CampoConfig1Nome", "CampoConfig2Nome", "CampoConfig3Nome"};
    for (const char* n : nomes) EXPECT_FALSE(w->controle(QLatin1String(n))->isEnabled()) << n;
    ASSERT_TRUE(clica(w, QStringLiteral("UCampoConfig")));
    for (const char* n : nomes) EXPECT_TRUE(w->controle(QLatin1String(n))->isEnabled()) << n;
}

TEST_P(SistemaTest, AmountsShowTheirDisplayFormatOutsideEditing)
{
    linha(QStringLiteral("A_IR = 1234.5, Naoutil = 7.5"));
    auto* w = abre();
    auto* ir = qobject_cast<QLineEdit*>(w->controle(QStringLiteral("A_IR")));
    auto* naoutil = qobject_cast<QLineEdit*>(w->controle(QStringLiteral("Naoutil")));
    ASSERT_TRUE(ir && naoutil);
    EXPECT_EQ(ir->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(naoutil->text(), QStringLiteral("007,50"));
    vaiPara(w, QStringLiteral("Naoutil"));
    naoutil->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(naoutil->text(), QStringLiteral("7,50")); // edited as a plain amount
    type(w, QStringLiteral("Naoutil"), QStringLiteral("12,5"));
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Naoutil FROM Rirod_Default_")).toDouble(), 12.5);
    EXPECT_EQ(naoutil->text(), QStringLiteral("012,50"));
}

TEST_P(SistemaTest, CountersShowAsWholeNumbers)
{
    linha(QStringLiteral("Notaf = 41, Numcpr = 7"));
    auto* w = abre();
    auto* notaf = qobject_cast<QLineEdit*>(w->controle(QStringLiteral("Notaf")));
    auto* numcpr = qobject_cast<QLineEdit*>(w->controle(QStringLiteral("Numcpr")));
    ASSERT_TRUE(notaf && numcpr);
    EXPECT_EQ(notaf->text(), QStringLiteral("41"));
    EXPECT_EQ(numcpr->text(), QStringLiteral("7"));
    vaiPara(w, QStringLiteral("Notaf"));
    type(w, QStringLiteral("Notaf"), QStringLiteral("42"));
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Notaf FROM Rirod_Default_")).toDouble(), 42);
    EXPECT_EQ(notaf->text(), QStringLiteral("42"));
}

TEST_P(SistemaTest, SideGridsFollowTheRowStateAndKeepTheUsersLayout)
{
    const QString antes = core::session().userCode;
    core::session().userCode = QStringLiteral("ana");
    linha(QStringLiteral("UsaDtBaixaRetencao = 1"));
    auto* w = abre();
    for (const char* nome : {"grdAdicional", "grdGedModelos"})
        EXPECT_NE(find<ui_common::Grid>(w, QLatin1String(nome)), nullptr) << nome;
    auto* g = find<ui_common::Grid>(w, QStringLiteral("grdRetencao"));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(clica(w, QStringLiteral("btnInserirRetencao")));
    EXPECT_EQ(g->dataSetState(), db::DataSetState::Insert); // the painter marks the row being inserted
    ASSERT_TRUE(click(w, QStringLiteral("btnCancelaRetencao")));
    g->setColumnWidth(g->columnByField(QStringLiteral("DescricaoTipoLan")), 333);
    w->close();
    auto* outra = abre();
    auto* g2 = find<ui_common::Grid>(outra, QStringLiteral("grdRetencao"));
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g2->column(g2->columnByField(QStringLiteral("DescricaoTipoLan"))).width, 333);
    outra->close();
    core::session().userCode = antes;
}

TEST_P(SistemaTest, ClickingAWrappedCaptionTicksItsBox)
{
    linha(QStringLiteral("GED_usar = 2"));
    auto* w = abre();
    vaiPara(w, QStringLiteral("lblGED_GravarTextoDoc"));
    auto* legenda = find<QLabel>(w, QStringLiteral("lblGED_GravarTextoDoc"));
    ASSERT_NE(legenda, nullptr);
    EXPECT_TRUE(legenda->wordWrap());
    QTest::mouseClick(legenda, Qt::LeftButton);
    EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("GED_GravarTextoDoc"))->isChecked());
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT GED_GravarTextoDoc FROM Rirod_Default_")).toInt(), 1);
}

TEST_P(SistemaTest, SavedChangeIsReadAtOnceThroughTheDataModule)
{
    auto* w = abre();
    vaiPara(w, QStringLiteral("label_rateio_sing"));
    type(w, QStringLiteral("label_rateio_sing"), QStringLiteral("Sócio"));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("Btcancel")));
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    EXPECT_EQ(sistema("label_rateio_sing"), QStringLiteral("Sócio"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT label_rateio_sing FROM Rirod_Default_")).toString(), QStringLiteral("Sócio"));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("Btgrava")));
    ASSERT_TRUE(click(w, QStringLiteral("Btok")));
    EXPECT_FALSE(w->isVisible());
}

TEST_P(SistemaTest, HistorySnapshotsAskBeforeOverwritingAndFailWhole)
{
    linha(QStringLiteral("UsaHistRat = 1"));
    db().exec(QStringLiteral("INSERT INTO Rirod_ContaPR (Numdoc, Cliente) VALUES ('1', 'ANTES')"));
    auto* w = abre();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(clica(w, QStringLiteral("btnGravarHistorico")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Histórico gravado com sucesso!"));
    db().exec(QStringLiteral("UPDATE Rirod_ContaPR SET Cliente = 'DEPOIS'"));
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarHistorico")));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Já existe histórico gravado na data ")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cliente FROM Rirod_ContaPR_Hist")).toString(), QStringLiteral("ANTES"));
    EXPECT_EQ(find<QListWidget>(w, QStringLiteral("lstHistorico"))->count(), 1);

    // An overwrite that fails in its third table keeps the earlier snapshot.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    db().exec(QStringLiteral("ALTER TABLE Rirod_Rateio_CPR_Setor_Hist RENAME TO Rirod_Rateio_Fora"));
    EXPECT_ANY_THROW(shell::GravaHistoricoRateios(db(), hoje));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cliente FROM Rirod_ContaPR_Hist")).toString(), QStringLiteral("ANTES"));
    db().exec(QStringLiteral("ALTER TABLE Rirod_Rateio_Fora RENAME TO Rirod_Rateio_CPR_Setor_Hist"));

    // Deleting without a chosen date.
    prompts.clear();
    find<QListWidget>(w, QStringLiteral("lstHistorico"))->clearSelection();
    find<QListWidget>(w, QStringLiteral("lstHistorico"))->setCurrentRow(-1);
    ASSERT_TRUE(click(w, QStringLiteral("btnExcluirHistorico")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Confirmation);
    EXPECT_EQ(prompts.records().first().text, QStringLiteral("Selecione uma data de histórico para excluir."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContaPR_Hist")).toInt(), 1);
}

TEST_P(SistemaTest, RecalculationWithoutProjectsStops)
{
    auto* w = abre();
    ASSERT_TRUE(clica(w, QStringLiteral("btnRecalcularRateios")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Não foi selecionado um projeto para o recálculo de rateios.")});
    // With a selection and no apportionment service: not available.
    w->projetosSelecionados() = {QStringLiteral("1")};
    prompts.clear();
    ASSERT_TRUE(click(w, QStringLiteral("btnRecalcularRateios")));
    EXPECT_EQ(prompts.texts(), QStringList{core::notAvailableMessage()});
}

TEST_P(SistemaTest, LaunchTypeBlocksNeedAUserAndInsertAllOrNothing)
{
    for (const char* t : {"1.01", "1.02", "1.03"})
        db().exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES (:c, :c)"),
                  {{QStringLiteral("c"), QLatin1String(t)}});
    db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ANA', 'Ana')"));
    db().exec(QStringLiteral("INSERT INTO RIROD_BLOQUEIOTIPOLAN (TIPOLAN, USUARIO) VALUES ('1.02', 'ANA')"));
    auto* w = abre();
    auto* tipos = find<QListWidget>(w, QStringLiteral("lstTipoLan"));
    auto item = [tipos](const char* codigo) {
        for (int i = 0; i < tipos->count(); ++i)
            if (tipos->item(i)->data(Qt::UserRole).toString() == QLatin1String(codigo)) return tipos->item(i);
        return static_cast<QListWidgetItem*>(nullptr);
    };
    for (const char* t : {"1.01", "1.02", "1.03"}) item(t)->setSelected(true);
    ASSERT_TRUE(clica(w, QStringLiteral("btnGravarBloqueio")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Selecione um usuário para o bloqueio.")});
    auto* usuarios = find<QComboBox>(w, QStringLiteral("cmbUsuarios"));
    usuarios->setCurrentIndex(usuarios->findData(QStringLiteral("ANA")));
    prompts.clear();
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarBloqueio")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("O referido bloqueio já foi cadastrado para este usuário. ")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RIROD_BLOQUEIOTIPOLAN")).toInt(), 1);
    item("1.02")->setSelected(false);
    prompts.clear();
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarBloqueio")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RIROD_BLOQUEIOTIPOLAN WHERE USUARIO = 'ANA'")).toInt(), 3);
}

TEST_P(SistemaTest, SearchingParametersIgnoresCaseAndAccents)
{
    parametro(QStringLiteral("AbaProdutoPastas"));
    parametro(QStringLiteral("Outro"), {}, QStringLiteral("ABA"));
    parametro(QStringLiteral("Terceiro"), {}, QStringLiteral("Geral"), QStringLiteral("Ábaco de contas"));
    parametro(QStringLiteral("Nada"), {}, QStringLiteral("Geral"), QStringLiteral("Sem relação"));
    auto* w = abre();
    auto& qry = core::datamGer().qryParametros();
    const int todos = qry.recordCount();
    vaiPara(w, QStringLiteral("edtLocalizaParametros"));
    type(w, QStringLiteral("edtLocalizaParametros"), QStringLiteral("aba"));
    EXPECT_EQ(qry.recordCount(), 3);
    find<QLineEdit>(w, QStringLiteral("edtLocalizaParametros"))->clear();
    EXPECT_EQ(qry.recordCount(), todos);
}

TEST_P(SistemaTest, EditingAParameterLocksTheScreenButtonsAndSavesOnlyAChange)
{
    parametro(QStringLiteral("Unico"), QStringLiteral("valor"));
    auto* w = abre();
    vaiPara(w, QStringLiteral("btnEditarParametro"));
    core::datamGer().qryParametros().locate(QStringLiteral("SiglaParametro"), QStringLiteral("Unico"));
    ASSERT_TRUE(click(w, QStringLiteral("btnEditarParametro")));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("Btgrava")));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("Btcancel")));
    // Saving without a change does not touch the row (gone meanwhile).
    db().exec(QStringLiteral("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'Unico'"));
    ASSERT_TRUE(click(w, QStringLiteral("btnSalvarParametro")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(isEnabled(w, QStringLiteral("Btgrava")));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("Btcancel")));
}

TEST_P(SistemaTest, SecretParametersAreSealedMaskedAndReadBack)
{
    parametro(QStringLiteral("Senha_NovaLima"));
    parametro(QStringLiteral("CNPJ_NovaLima"), QStringLiteral("1"));
    auto* w = abre();
    // Through the Nova Lima tab.
    vaiPara(w, QStringLiteral("Senha_NovaLima"));
    type(w, QStringLiteral("Senha_NovaLima"), QStringLiteral("s3nha!"));
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    const QString gravado = scalar(QStringLiteral("SELECT ParametroStr FROM Rirod_Parametros WHERE SiglaParametro = 'Senha_NovaLima'")).toString();
    EXPECT_FALSE(gravado.contains(QStringLiteral("s3nha")));
    EXPECT_EQ(core::LeParametroSegredo(db(), QStringLiteral("Senha_NovaLima")), QStringLiteral("s3nha!"));
    EXPECT_TRUE(find<QLineEdit>(w, QStringLiteral("Senha_NovaLima"))->text().isEmpty());
    // An empty edit keeps it.
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    EXPECT_EQ(core::LeParametroSegredo(db(), QStringLiteral("Senha_NovaLima")), QStringLiteral("s3nha!"));

    // Through "Novos Parâmetros": masked, and a typed value sealed.
    vaiPara(w, QStringLiteral("btnEditarParametro"));
    core::datamGer().qryParametros().locate(QStringLiteral("SiglaParametro"), QStringLiteral("Senha_NovaLima"));
    auto* valor = find<QLineEdit>(w, QStringLiteral("edtParametroStr"));
    EXPECT_FALSE(valor->text().contains(QStringLiteral("s3nha")));
    EXPECT_EQ(valor->echoMode(), QLineEdit::Password);
    ASSERT_TRUE(click(w, QStringLiteral("btnEditarParametro")));
    type(w, QStringLiteral("edtParametroStr"), QStringLiteral("nova"));
    ASSERT_TRUE(click(w, QStringLiteral("btnSalvarParametro")));
    EXPECT_EQ(core::LeParametroSegredo(db(), QStringLiteral("Senha_NovaLima")), QStringLiteral("nova"));
    EXPECT_FALSE(scalar(QStringLiteral("SELECT ParametroStr FROM Rirod_Parametros WHERE SiglaParametro = 'Senha_NovaLima'"))
                     .toString()
                     .contains(QStringLiteral("nova")));
}

TEST_P(SistemaTest, AaspKeysAreSecretsAndAClearOneIsSealedOnTheNextSave)
{
    for (const char* sigla : {"ChaveAASPPro", "ChaveAASPHom"}) {
        SCOPED_TRACE(sigla);
        const QString nome = QLatin1String(sigla);
        const auto gravado = [&] {
            return scalar(QStringLiteral("SELECT ParametroStr FROM Rirod_Parametros WHERE SiglaParametro = :s"),
                          {{QStringLiteral("s"), nome}})
                .toString();
        };
        // Stored in clear by an earlier build: still read, never shown.
        parametro(nome, QStringLiteral("chave-antiga"));
        EXPECT_EQ(core::LeParametroSegredo(db(), nome), QStringLiteral("chave-antiga"));
        auto* w = abre();
        vaiPara(w, QStringLiteral("btnEditarParametro"));
        core::datamGer().qryParametros().locate(QStringLiteral("SiglaParametro"), nome);
        auto* valor = find<QLineEdit>(w, QStringLiteral("edtParametroStr"));
        EXPECT_FALSE(valor->text().contains(QStringLiteral("chave")));
        EXPECT_EQ(valor->echoMode(), QLineEdit::Password);
        // Saved without a new value: sealed, and read as before.
        ASSERT_TRUE(click(w, QStringLiteral("btnEditarParametro")));
        ASSERT_TRUE(click(w, QStringLiteral("btnSalvarParametro")));
        EXPECT_FALSE(gravado().contains(QStringLiteral("chave")));
        EXPECT_EQ(core::LeParametroSegredo(db(), nome), QStringLiteral("chave-antiga"));
        // A typed value is stored sealed.
        ASSERT_TRUE(click(w, QStringLiteral("btnEditarParametro")));
        type(w, QStringLiteral("edtParametroStr"), QStringLiteral("chave-nova"));
        ASSERT_TRUE(click(w, QStringLiteral("btnSalvarParametro")));
        EXPECT_FALSE(gravado().contains(QStringLiteral("chave")));
        EXPECT_EQ(core::LeParametroSegredo(db(), nome), QStringLiteral("chave-nova"));
        w->close();
    }
}

TEST_P(SistemaTest, NovaLimaFieldsAreWrittenTogetherOrNotAtAll)
{
    for (const shell::ParametroTela& p : shell::parametrosTela())
        if (QLatin1String(p.sigla) != QLatin1String("AbaTrabalhistaPastas")) parametro(QLatin1String(p.sigla), QStringLiteral("0"));
    // Showing "NFSe" warns about an invoice image that cannot be found, but
    // not when none was ever configured.
    for (const char* caminho : {"", "/nao/existe/logo-nfse.png"}) {
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Caminho_Img_NFSe = :c"), {{QStringLiteral("c"), QString::fromLatin1(caminho)}});
        auto* w = abre();
        vaiPara(w, QStringLiteral("CNPJ_NovaLima"));
        EXPECT_EQ(prompts.texts(), *caminho ? QStringList{QStringLiteral("Imagem não encontrada no local marcado. Favor Verificar!")}
                                            : QStringList{})
            << caminho;
        prompts.clear();
        w->close();
    }
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Caminho_Img_NFSe = NULL"));
    auto* w = abre();
    vaiPara(w, QStringLiteral("CNPJ_NovaLima"));
    prompts.clear();
    EXPECT_TRUE(isEnabled(w, QStringLiteral("Btgrava"))); // the row is not being edited
    type(w, QStringLiteral("CNPJ_NovaLima"), QStringLiteral("11222333000181"));
    type(w, QStringLiteral("RPS_NL_Ultimo_Numero"), QStringLiteral("41"));
    type(w, QStringLiteral("RPS_NL_Ultimo_Lote"), QStringLiteral("sete"));
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("RPS_NL_Ultimo_Lote")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ParametroStr FROM Rirod_Parametros WHERE SiglaParametro = 'CNPJ_NovaLima'")).toString(),
              QStringLiteral("0"));

    type(w, QStringLiteral("RPS_NL_Ultimo_Lote"), QStringLiteral("7"));
    find<QCheckBox>(w, QStringLiteral("AbaProdutoPastas"))->setChecked(true);
    find<QCheckBox>(w, QStringLiteral("AbaTrabalhistaPastas"))->setChecked(true);
    vaiPara(w, QStringLiteral("CNPJ_NovaLima"));
    ASSERT_TRUE(click(w, QStringLiteral("Btgrava")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ParametroStr FROM Rirod_Parametros WHERE SiglaParametro = 'CNPJ_NovaLima'")).toString(),
              QStringLiteral("11222333000181"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ParametroInt FROM Rirod_Parametros WHERE SiglaParametro = 'RPS_NL_Ultimo_Numero'")).toInt(), 41);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ParametroBool FROM Rirod_Parametros WHERE SiglaParametro = 'AbaProdutoPastas'")).toString(),
              QStringLiteral("V"));
    // The missing switch stays missing; the readers see the new values.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Parametros WHERE SiglaParametro = 'AbaTrabalhistaPastas'")).toInt(), 0);
    EXPECT_EQ(core::datamGer().LeParametroInteiro(QStringLiteral("RPS_NL_Ultimo_Lote")), 7);
}

TEST_P(SistemaTest, CertificateFileFillsTheSerialNumber)
{
    const QString chave = m_dir.filePath(QStringLiteral("k.pem"));
    const QString cert = m_dir.filePath(QStringLiteral("c.pem"));
    const QString p12 = m_dir.filePath(QStringLiteral("c.p12"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                 QStringLiteral("-nodes"), QStringLiteral("-keyout"), chave, QStringLiteral("-out"), cert,
                                 QStringLiteral("-subj"), QStringLiteral("/CN=Escritorio"), QStringLiteral("-days"), QStringLiteral("2"),
                                 QStringLiteral("-set_serial"), QStringLiteral("0x5A17C3E9")}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), cert, QStringLiteral("-inkey"),
                                 chave, QStringLiteral("-out"), p12, QStringLiteral("-passout"), QStringLiteral("pass:segredo")}),
              0);
    QProcess leitor;
    leitor.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-in"), cert, QStringLiteral("-noout"),
                                              QStringLiteral("-serial")});
    ASSERT_TRUE(leitor.waitForFinished());
    const QString serie = QString::fromLatin1(leitor.readAllStandardOutput()).trimmed().section(QLatin1Char('='), 1);

    auto* w = abre();
    prompts.answerFile(p12).answerInput(QStringLiteral("errada"));
    ASSERT_TRUE(clica(w, QStringLiteral("btnCertificado")));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Não foi possível ler o certificado")));
    EXPECT_TRUE(find<QLineEdit>(w, QStringLiteral("Certificado_NovaLima"))->text().isEmpty());
    prompts.answerFile(p12).answerInput(QStringLiteral("segredo"));
    ASSERT_TRUE(click(w, QStringLiteral("btnCertificado")));
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("Certificado_NovaLima"))->text(), serie);
}


} // namespace

LAVRIX_INSTANTIATE_DB_TEST(SistemaTest);
