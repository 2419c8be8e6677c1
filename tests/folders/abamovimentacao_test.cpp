// The "Movimentação" tab through its buttons: the sign of the value, the
// store checks, the audit rows with the number the insert returned, the
// export mark, the publisher warning, the follow-up windows one after the
// other, deleting chosen movements in one transaction, the compliance of an
// agenda deadline and the viewer's list; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "core/services/lancadoresmovimentacao.h"
#include "folders/movements/abamovdestaque.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/movements/regrasmovimento.h"
#include "folders/movements/servicomovimentacao.h"
#include "core/routines/documentosged.h"

#include "ui_common/grids/grid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

// The folder data module as far as the follow-up flags of a code go.
class DadosFalsos : public core::DadosPastas {
public:
    QSet<QString> alertas; // "CODE/Kind"
    bool VerificaAlertaCodMov(const QString& codMov, const QString& tipo) override
    {
        return alertas.contains(codMov + '/' + tipo);
    }
    bool SetorTemCausaPedir(const QString&) override { return false; }
    bool CausaPedirTemCausaReal(const QVariant&) override { return false; }
    bool ObjetoTemDecisao(const QString&) override { return false; }
    bool VerificaDependenciasPasta(const QString&, QString&) override { return true; }
    void AbreListaTrabalhista(const QString&) override {}
    db::RecordSet* dataset(const QString&) const override { return nullptr; }
};

// A follow-up window that stays open until the test closes it.
template <class Base>
class LancadorFalso : public Base {
public:
    explicit LancadorFalso(QString nome, QStringList* abertos) : m_nome(std::move(nome)), m_abertos(abertos) {}
    bool abre(QWidget*, const core::EntradaAcompanhamento& e, const core::AvisosAcompanhamento& avisos) override
    {
        *m_abertos << m_nome;
        entrada = e;
        fecha = avisos.fechada;
        return true;
    }
    core::EntradaAcompanhamento entrada;
    std::function<void()> fecha;

private:
    QString m_nome;
    QStringList* m_abertos;
};

class AbaMovimentacaoTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, CredDeb, Status, obriga_decisao, obriga_vlr_mov) VALUES "
                  "('DEB', 'Depósito', 'D', 'Ativo', 0, 0), ('CRE', 'Levantamento', 'C', 'Ativo', 0, 0), "
                  "('NEU', 'Despacho', NULL, 'Ativo', 0, 0), ('DEC', 'Sentença', NULL, 'Ativo', 1, 0), "
                  "('VAL', 'Custas', NULL, 'Ativo', 0, 1), ('GRP.', 'Grupo', NULL, 'Ativo', 0, 0)");
        db().exec("INSERT INTO Rirod_decisoes (Codigo, Descricao) VALUES ('PROC', 'Procedente')");
        core::DefineDeletaGedVinculo(true);
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        core::installService<core::LancadorGedMovimentacao>(nullptr);
        core::installService<core::LancadorFichaMovimentacao>(nullptr);
        core::installService<core::LancadorDebiteMovimentacao>(nullptr);
        core::DefineDeletaGedVinculo(false);
        PastaTest::TearDown();
    }
    // extra: a statement that completes the folder row before it is read.
    folders::AbaMovimentacao& abre(const char* statusPrc = "Ativo", const char* extra = nullptr)
    {
        folders::Tpastas& p = existente();
        db().exec("UPDATE Rirod_Pastas SET StatusPrc = :s", {{"s", QString::fromLatin1(statusPrc)}});
        if (extra) db().exec(QString::fromLatin1(extra));
        p.abrePasta("00042-000001");
        ctx = std::make_unique<ContextoFalso>(p);
        aba = std::make_unique<folders::AbaMovimentacao>(*ctx);
        ctx->carrega("Movimentação");
        return *aba;
    }
    // A new movement through the buttons; answers its number (0: not stored).
    int insere(const QString& codigo, const QVariant& valor = {}, const QString& descricao = "Texto")
    {
        aba->bbtInsereClick();
        auto& m = aba->qryProcMov();
        if (!m.isEditing()) return 0;
        if (!codigo.isEmpty()) m.setValue("CodMov", codigo);
        if (valor.isValid()) type(ctx->pagina, "edtValorMov", valor.toString());
        m.setValue("Descricao", descricao);
        aba->bbtGravarClick();
        if (m.isEditing()) return 0;
        return m.value("Ident").toInt();
    }
    QString coluna(int ident, const char* nome)
    {
        return scalar(QString("SELECT %1 FROM Rirod_ProcMov WHERE Ident = :i").arg(nome), {{"i", ident}}).toString();
    }
    QStringList audit()
    {
        QStringList r;
        db::Query q = db().select("SELECT Operacao, par1, valor FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov' ORDER BY id_audit");
        while (q.next()) r << q.text("Operacao") + "|" + q.text("par1") + "|" + QString::number(q.value(2).toDouble());
        return r;
    }

    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaMovimentacao> aba;
};

TEST_P(AbaMovimentacaoTest, TheValueIsSignedByTheCodesCreditOrDebitFlag)
{
    abre();
    const struct {
        const char* codigo;
        const char* digitado;
        double gravado;
    } casos[] = {{"DEB", "100", -100}, {"DEB", "-40", -40}, {"CRE", "-250", 250}, {"CRE", "30", 30}, {"NEU", "-7", -7}};
    for (const auto& c : casos) {
        const int ident = insere(c.codigo, c.digitado);
        ASSERT_GT(ident, 0) << c.codigo << " " << c.digitado;
        EXPECT_DOUBLE_EQ(scalar("SELECT Valor FROM Rirod_ProcMov WHERE Ident = :i", {{"i", ident}}).toDouble(), c.gravado)
            << c.codigo << " " << c.digitado;
    }
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(" / ").toStdString();
}

TEST_P(AbaMovimentacaoTest, TheStoreChecksRefuseWithTheirMessages)
{
    abre();
    const struct {
        const char* codigo;
        const char* mensagem;
    } casos[] = {{"", "Favor selecionar a movimentação !"},
                 {"DEC", "Favor preencher o campo Decisão !"},
                 {"VAL", "Favor preencher o valor da movimentação."}};
    for (const auto& c : casos) {
        prompts.clear();
        EXPECT_EQ(insere(c.codigo), 0) << c.codigo;
        ASSERT_FALSE(prompts.records().isEmpty()) << c.codigo;
        EXPECT_EQ(prompts.records().last().text, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(aba->qryProcMov().isEditing());
        aba->qryProcMov().cancel();
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
    EXPECT_TRUE(audit().isEmpty());
}

TEST_P(AbaMovimentacaoTest, ASuspendedProcessAsksBeforeAMovement)
{
    abre("Suspenso");
    prompts.answer(Answer::No);
    aba->bbtInsereClick();
    EXPECT_FALSE(aba->qryProcMov().isEditing());
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text,
              "O processo desta pasta está suspenso ou encerrado. Deseja Continuar a Movimentação?");
    prompts.answer(Answer::Yes);
    EXPECT_GT(insere("NEU"), 0);
}

TEST_P(AbaMovimentacaoTest, AuditRowsCarryTheNewNumberAndTheSignedValue)
{
    abre();
    const int ident = insere("DEB", "100");
    ASSERT_GT(ident, 0);
    const QString par1 = "00042-000001-" + QString::number(ident);
    EXPECT_EQ(audit(), QStringList{"Inserir|" + par1 + "|-100"});
    EXPECT_EQ(coluna(ident, "Codigo_Comp").trimmed(), "00042-000001");
    EXPECT_FALSE(coluna(ident, "Data_Mov").isEmpty());

    // A changed movement is marked for the export, except one marked "E".
    auto& m = aba->qryProcMov();
    db().exec("UPDATE Rirod_ProcMov SET Exportado = 'E' WHERE Ident = :i", {{"i", ident}});
    const int outra = insere("NEU");
    aba->abre("00042-000001");
    for (int i : {ident, outra}) {
        ASSERT_TRUE(m.locate("Ident", i));
        aba->bbtEditarClick();
        ASSERT_TRUE(m.isEditing());
        m.setValue("Descricao", "Alterada");
        aba->bbtGravarClick();
        ASSERT_FALSE(m.isEditing());
    }
    EXPECT_EQ(coluna(ident, "Exportado"), "E");
    EXPECT_EQ(coluna(outra, "Exportado"), "A");
    const QStringList ops = audit();
    ASSERT_EQ(ops.size(), 6);
    EXPECT_TRUE(ops[2].startsWith("Alterar|" + par1));
    EXPECT_TRUE(ops[3].startsWith("Gravar|" + par1 + "|-100"));

    // Cancelling an edit writes its own row.
    ASSERT_TRUE(m.locate("Ident", ident));
    aba->bbtEditarClick();
    aba->bbtCancelarClick();
    EXPECT_TRUE(audit().last().startsWith("Alt.Canc|" + par1));
}

TEST_P(AbaMovimentacaoTest, AMovementFromAPublicationWarnsOnlyWhenDescriptionOrDateChange)
{
    abre();
    const int ident = insere("NEU");
    db().exec("UPDATE Rirod_ProcMov SET integracao = 1, integracao_ident = 'Pub-Lexa' WHERE Ident = :i", {{"i", ident}});
    aba->abre("00042-000001");
    auto& m = aba->qryProcMov();
    ASSERT_TRUE(m.locate("Ident", ident));
    EXPECT_EQ(ctx->pagina->findChild<QLabel*>("lblBannerPublicador")->text(), "Movimentação do Publicador Lexa");

    aba->bbtEditarClick();
    m.setValue("Obs_expl", "Só a explicação");
    aba->bbtGravarClick();
    EXPECT_FALSE(m.isEditing());
    EXPECT_TRUE(prompts.records().isEmpty());

    aba->bbtEditarClick();
    m.setValue("Data", QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0)));
    prompts.answer(Answer::No);
    aba->bbtGravarClick();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().caption, "Atenção");
    EXPECT_TRUE(m.isEditing());
    prompts.answer(Answer::Yes);
    aba->bbtGravarClick();
    EXPECT_FALSE(m.isEditing());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov' AND par1 = 'Pub-Vigilo'"), 1);
}

TEST_P(AbaMovimentacaoTest, FollowUpsOpenOneAfterTheOtherAndOnlyForNewMovements)
{
    auto dados = std::make_shared<DadosFalsos>();
    dados->alertas = {"NEU/Ged", "NEU/FT", "NEU/Debite"};
    core::installService<core::DadosPastas>(dados);
    QStringList abertos;
    auto ged = std::make_shared<LancadorFalso<core::LancadorGedMovimentacao>>("Ged", &abertos);
    auto ft = std::make_shared<LancadorFalso<core::LancadorFichaMovimentacao>>("FT", &abertos);
    core::installService<core::LancadorGedMovimentacao>(ged);
    core::installService<core::LancadorFichaMovimentacao>(ft);
    parametro("ObrigaFT", true);
    abre();

    const int ident = insere("NEU");
    ASSERT_GT(ident, 0);
    EXPECT_EQ(abertos, QStringList{"Ged"});
    EXPECT_EQ(ged->entrada.movimentacao, ident);
    EXPECT_TRUE(aba->aguardandoAcompanhamentos());
    EXPECT_EQ(prompts.texts(), QStringList{"*** ATENÇÃO ***\r\nFavor inserir GED da movimentação."});
    // A second store while the document window is open does nothing.
    aba->bbtInsereClick();
    EXPECT_FALSE(aba->qryProcMov().isEditing());

    ged->fecha();
    EXPECT_EQ(abertos, (QStringList{"Ged", "FT"}));
    EXPECT_TRUE(ft->entrada.obrigaFT);
    // No expense launcher: the prompt, then the not-available message, and the end.
    ft->fecha();
    EXPECT_FALSE(aba->aguardandoAcompanhamentos());
    const QStringList textos = prompts.texts();
    ASSERT_EQ(textos.size(), 4) << textos.join(" / ").toStdString();
    EXPECT_EQ(textos[2].toStdString(), "*** ATENÇÃO ***\r\nFavor inserir o Debite da movimentação.");
    EXPECT_EQ(textos[3], core::notAvailableMessage());
    // A late second close report changes nothing.
    ged->fecha();
    EXPECT_EQ(abertos.size(), 2);

    // A changed movement asks for none of them.
    prompts.clear();
    auto& m = aba->qryProcMov();
    ASSERT_TRUE(m.locate("Ident", ident));
    aba->bbtEditarClick();
    m.setValue("Descricao", "Outra");
    aba->bbtGravarClick();
    EXPECT_EQ(abertos.size(), 2);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(AbaMovimentacaoTest, TheObjectFollowUpGoesToTheObjectsTabOrSaysItIsNotAvailable)
{
    auto dados = std::make_shared<DadosFalsos>();
    dados->alertas = {"NEU/Objeto"};
    core::installService<core::DadosPastas>(dados);
    abre();
    const struct {
        bool comObjetos;
        bool pedido;
        bool naoDisponivel;
    } casos[] = {{true, true, false}, {false, false, true}};
    for (const auto& c : casos) {
        ctx->comObjetos = c.comObjetos;
        ctx->objetosPedidos.clear();
        prompts.clear();
        const int ident = insere("NEU");
        ASSERT_GT(ident, 0);
        EXPECT_EQ(ctx->objetosPedidos, c.pedido ? QStringList{"00042-000001/" + QString::number(ident)} : QStringList{});
        EXPECT_EQ(prompts.texts().contains(core::notAvailableMessage()), c.naoDisponivel) << prompts.texts().join(" / ").toStdString();
        EXPECT_FALSE(aba->aguardandoAcompanhamentos());
    }
}

TEST_P(AbaMovimentacaoTest, TheWorkflowStepGoesToTheScreenForNewAndChangedMovements)
{
    auto dados = std::make_shared<DadosFalsos>();
    dados->alertas = {"NEU/WorkFlow"};
    core::installService<core::DadosPastas>(dados);
    abre();
    const int ident = insere("NEU");
    ASSERT_GT(ident, 0);
    EXPECT_EQ(ctx->workflowPedidos, QList<int>{ident});
    auto& m = aba->qryProcMov();
    ASSERT_TRUE(m.locate("Ident", ident));
    aba->bbtEditarClick();
    m.setValue("Descricao", "Outra");
    aba->bbtGravarClick();
    EXPECT_EQ(ctx->workflowPedidos, (QList<int>{ident, ident}));
    // Without the code's flag there is no step.
    dados->alertas.clear();
    insere("NEU");
    EXPECT_EQ(ctx->workflowPedidos.size(), 2);
}

TEST_P(AbaMovimentacaoTest, TheExpenseFollowUpCarriesTheExpenseTextAndTheFoldersCity)
{
    auto dados = std::make_shared<DadosFalsos>();
    dados->alertas = {"NEU/Debite"};
    core::installService<core::DadosPastas>(dados);
    QStringList abertos;
    auto debite = std::make_shared<LancadorFalso<core::LancadorDebiteMovimentacao>>("Debite", &abertos);
    core::installService<core::LancadorDebiteMovimentacao>(debite);
    db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Santos', 'SP'), ('Campinas', 'SP')");
    const int campinas =
        scalar("SELECT Id FROM Rirod_Capitais WHERE Cidade = 'Campinas'").toInt();
    abre("Ativo", "UPDATE Rirod_Pastas SET UF = 'SP', Comarca = 'Campinas'");

    const int ident = insere("NEU");
    ASSERT_GT(ident, 0);
    ASSERT_EQ(abertos, QStringList{"Debite"});
    EXPECT_EQ(debite->entrada.movimentacao, ident);
    EXPECT_EQ(debite->entrada.cidade, QString::number(campinas));
    EXPECT_EQ(debite->entrada.uf, "SP");
    // The expense text names the movement's code as its task, not only the description.
    EXPECT_TRUE(debite->entrada.observacao.contains("Tarefa: Despacho")) << debite->entrada.observacao.toStdString();
    debite->fecha();
}

TEST_P(AbaMovimentacaoTest, DeletingChosenMovementsRemovesThemWithTheirLinksOnly)
{
    abre();
    QList<int> ids;
    for (int i = 0; i < 4; ++i) ids << insere("NEU");
    db().exec("UPDATE Rirod_ProcMov SET MCliente = 1, Exportado = 'A' WHERE Ident = :i", {{"i", ids[0]}});
    for (int id : ids)
        db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or, Id_id_or) VALUES (1, 'Pastas', "
                  "'00042-000001', :i)",
                  {{"i", id}});
    const qint64 antes = conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov'");
    const int apagadas = [&] {
        db::Database base = db();
        return folders::ApagaMovimentacoes(base, "00042-000001", {ids[0], ids[1], ids[2]});
    }();
    EXPECT_EQ(apagadas, 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov' AND Operacao = 'Apagar'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov'") - antes, 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_GEDlig"), 1);
    EXPECT_EQ(conta("SELECT Id_id_or FROM Rirod_GEDlig"), ids[3]);
    EXPECT_EQ(conta("SELECT Ident FROM Rirod_ProcMov_DEL WHERE Exportado = 'E'"), ids[0]);
}

TEST_P(AbaMovimentacaoTest, ARefusedDeleteLeavesNoCopyNoAuditAndNoLoss)
{
    abre();
    const int ident = insere("NEU");
    db().exec("UPDATE Rirod_ProcMov SET MCliente = 1, Exportado = 'A' WHERE Ident = :i", {{"i", ident}});
    db().exec("CREATE TABLE T_RefMov (mov INTEGER REFERENCES Rirod_ProcMov (Ident))");
    db().exec("INSERT INTO T_RefMov (mov) VALUES (:i)", {{"i", ident}});
    aba->abre("00042-000001");
    prompts.answer(Answer::Yes);
    aba->bbtApagarClick();
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_TRUE(prompts.records().last().text.startsWith("Erro interno no Sistema!\rErro: "));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov_DEL"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TProcMov' AND Operacao = 'Apagar'"), 0);
}

TEST_P(AbaMovimentacaoTest, TheComplyingMovementTakesTheDeadlineAndItsDocumentsOnce)
{
    parametro("HabilitaOpcoesCumprirPrazo", true);
    abre();
    db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or) VALUES (5, 'Agenda', '77'), "
              "(6, 'Agenda', '77'), (7, 'Agenda', '78')");
    core::MovimentacaoPredefinida m;
    m.pasta = "00042-000001";
    m.codMov = "NEU";
    m.descricao = "Prazo cumprido";
    m.mCliente = true;
    m.prazoOrigem = 77;
    ASSERT_TRUE(aba->IniciaNovaMovimentacao(m));
    EXPECT_EQ(aba->qryProcMov().value("CodMov").toString().trimmed(), "NEU");
    aba->bbtGravarClick();
    ASSERT_FALSE(aba->qryProcMov().isEditing());
    const int ident = aba->qryProcMov().value("Ident").toInt();
    EXPECT_EQ(coluna(ident, "prazo_origem"), "77");
    EXPECT_EQ(coluna(ident, "MCliente"), "1");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Pastas' AND Id_id_or = :i", {{"i", ident}}), 2);
    EXPECT_EQ(aba->prazoPendente(), 0);
    const int outra = insere("NEU");
    EXPECT_TRUE(coluna(outra, "prazo_origem").isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Pastas'"), 2);
}

TEST_P(AbaMovimentacaoTest, TheViewerReadsOnlyMovementsShownToTheClient)
{
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, MCliente, Data) VALUES ('P', 'NEU', 1, '2026-01-02'), "
              "('P', 'NEU', 0, '2026-01-03'), ('P', 'NEU', 1, '2026-01-02')");
    for (bool visitante : {false, true}) {
        QList<int> r;
        db::Query q = db().select(folders::SqlMovimentacoes(visitante), {{"codigo_comp", "P"}});
        while (q.next()) r << q.value("Ident").toInt();
        EXPECT_EQ(r, visitante ? (QList<int>{3, 1}) : (QList<int>{2, 3, 1}));
    }
}

TEST_P(AbaMovimentacaoTest, ADebitCodeTurnsTheValueCaptionRedAndLocksTheIndex)
{
    abre();
    aba->bbtInsereClick();
    auto& m = aba->qryProcMov();
    m.setValue("moeda_correcao", "IPCA");
    auto* codigos = find<QComboBox>(ctx->pagina, "dblCodMov");
    codigos->setCurrentIndex(codigos->findData("DEB"));
    emit codigos->activated(codigos->currentIndex());
    auto* legenda = find<QLabel>(ctx->pagina, "lblValor");
    EXPECT_EQ(legenda->text(), "Valor a débito (opcional)");
    EXPECT_FALSE(isEnabled(ctx->pagina, "dblIndiceCorrecao"));
    EXPECT_TRUE(m.value("moeda_correcao").isNull());
    codigos->setCurrentIndex(codigos->findData("CRE"));
    emit codigos->activated(codigos->currentIndex());
    EXPECT_EQ(legenda->text(), "Valor a crédito (opcional)");
    EXPECT_TRUE(isEnabled(ctx->pagina, "dblIndiceCorrecao"));
}

TEST_P(AbaMovimentacaoTest, RowsHiddenFromTheClientAreWrittenInRed)
{
    parametro("MovMostrarClienteVermelho", true);
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Data, Descricao, MCliente) VALUES "
              "('00042-000001', 'NEU', '2026-01-03', 'Oculta', 0), ('00042-000001', 'NEU', '2026-01-02', 'Visivel', 1), "
              "('00042-000001', 'NEU', '2026-01-09', 'Focada', 1)");
    abre();
    auto* grade = find<ui_common::Grid>(ctx->pagina, "cxGridMovimentacaoDBTableView");
    QAbstractItemView* v = grade->view();
    const int coluna = grade->columnByField("Descricao");
    // The strongly red pixels of a painted cell of the description.
    const auto vermelhos = [&](const QString& descricao) {
        for (int r = 0; r < v->model()->rowCount(); ++r) {
            const QModelIndex i = v->model()->index(r, coluna);
            if (i.data().toString() != descricao) continue;
            QImage img(160, 24, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            QStyleOptionViewItem opt;
            opt.initFrom(v);
            opt.rect = img.rect();
            opt.widget = v;
            v->itemDelegate()->paint(&p, opt, i);
            p.end();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
                }
            return n;
        }
        ADD_FAILURE() << descricao.toStdString();
        return -1;
    };
    EXPECT_GT(vermelhos("Oculta"), 0);
    EXPECT_EQ(vermelhos("Visivel"), 0);
}

TEST_P(AbaMovimentacaoTest, TheInstanceListShowsItsColumnsNarrowedWhileDroppedDown)
{
    parametro("ObrigaDistrMovLanProv", true);
    abre("Ativo", "INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_UF, D_Comarca, D_NumPrc, D_Tribunal, D_Vara) VALUES "
                  "('00042-000001', 'SP', 'Santos', '0001234-55.2026', 'TJSP', '2a Vara')");
    auto* lista = find<QComboBox>(ctx->pagina, "dblDistribuicaoMov");
    auto* colunas = qobject_cast<QTableView*>(lista->view());
    ASSERT_NE(colunas, nullptr);
    ASSERT_EQ(lista->count(), 1);
    QStringList linha;
    for (int c = 1; c < lista->model()->columnCount(); ++c) linha << lista->model()->index(0, c).data().toString();
    EXPECT_EQ(linha, QStringList({"Santos", "SP", "0001234-55.2026", "TJSP", "2a Vara"}));
    QList<int> fechada, aberta;
    for (int c = 0; c < 6; ++c) fechada << colunas->columnWidth(c);
    lista->showPopup();
    for (int c = 0; c < 6; ++c) aberta << colunas->columnWidth(c);
    lista->hidePopup();
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        if (c == 2) EXPECT_GT(aberta[c], fechada[c]); // the state column alone is wider open
        else EXPECT_LT(aberta[c], fechada[c]);
        EXPECT_EQ(colunas->columnWidth(c), fechada[c]);
    }
}

TEST_P(AbaMovimentacaoTest, TheCorrectedValueRunsToTheClosingDateOnlyOnTheMovementTab)
{
    // An index of period 3 and one of another period, both valued up to June;
    // the folder closed in March.
    parametro("CorrecaoAutomatica", true);
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Periodo_correcao) VALUES (1, 'Índice 3', 'IP3', 3), "
              "(2, 'Índice mensal', 'IPM', 1)");
    for (const char* indice : {"IP3", "IPM"})
        db().exec("INSERT INTO Rirod_ValorMoeda (CodigoM, Data, Valor) VALUES (:i, '2026-01-01', 1), (:i, '2026-03-01', 1.1), "
                  "(:i, '2026-06-01', 1.5)",
                  {{"i", QString::fromLatin1(indice)}});
    db().exec("UPDATE Rirod_CodMov SET TIPOMOV = 'Financeiro' WHERE Codigo = 'NEU'");
    abre("Ativo", "UPDATE Rirod_Pastas SET Dt_Saida = '2026-03-15'");
    folders::AbaMovDestaque destaque(*ctx);
    destaque.subAbas()->setCurrentIndex(2); // financial movements
    const struct {
        const char* indice;
        double movimentacao, destacada;
    } casos[] = {{"IP3", 110, 150}, {"IPM", 150, 150}, {"", 100, 100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        db().exec("DELETE FROM Rirod_ProcMov");
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Data, Valor, moeda_correcao, MCliente) "
                  "VALUES ('00042-000001', 'NEU', '2026-01-05', 100, :i, 1)",
                  {{"i", *c.indice ? QVariant(QString::fromLatin1(c.indice)) : QVariant()}});
        ctx->carrega("Movimentação");
        ctx->carrega("Mov.Destaque");
        ASSERT_EQ(aba->qryProcMov().recordCount(), 1);
        ASSERT_EQ(destaque.lista().recordCount(), 1);
        EXPECT_DOUBLE_EQ(Currency::fromVariant(aba->qryProcMov().value("ValorMovCorrigido")).toDouble(), c.movimentacao);
        EXPECT_DOUBLE_EQ(Currency::fromVariant(destaque.lista().value("ValorCorrigido")).toDouble(), c.destacada);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(AbaMovimentacaoTest);

TEST(CodigosMovimentacao, TheFoldersSectorOffersItsOwnCodesAndItsGroups)
{
    folders::FiltroCodigosMov f;
    f.setorPasta = "1.1.2";
    const struct {
        const char* setor;
        const char* status;
        bool oferecido;
    } casos[] = {{"1.1.2", "Ativo", true},  {"1.1.2.5", "A", true}, {"1.1.", "Ativo", true}, {"1.", "Ativo", true},
                 {"", "Ativo", true},       {"1.1.3", "Ativo", false}, {"1.1", "Ativo", false}, {"1.1.2", "Inativo", false}};
    for (const auto& c : casos)
        EXPECT_EQ(folders::CodigoMovOferecido({c.setor, c.status, false}, f), c.oferecido) << c.setor << " " << c.status;
    // Linked to the sector elsewhere: only the status counts; no sector: everything.
    f.vinculoMovimentacaoSetor = true;
    EXPECT_TRUE(folders::CodigoMovOferecido({"9.9", "A", false}, f));
    EXPECT_FALSE(folders::CodigoMovOferecido({"1.1.2", "Inativo", false}, f));
    f = {};
    EXPECT_TRUE(folders::CodigoMovOferecido({"9.9", "Inativo", false}, f));
    // Erlum: codes shown to the client are not offered.
    f.somenteOcultosCliente = true;
    EXPECT_FALSE(folders::CodigoMovOferecido({"", "Ativo", true}, f));
}

} // namespace
