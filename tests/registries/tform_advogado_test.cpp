// The lawyer screen through its controls on both engines: insert with its
// checks and audit, a save over another user's change, the costs' duplicate
// date, the allocation checks and the child lists that follow the lawyer;
// the position reports' page lines.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "registries/registerregistries.h"
#include "registries/reports/relatoriosadvogado.h"
#include "registries/screens/tform_advogado.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/listarestrita.h"

#include "registriestest.h"
#include "support/screentest.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeView>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

using ::lavrix::text::s;

// Opens the lawyer screen as an administrator named 'ana' over two active lawyers. A1 has no cost
// row and A2 has one dated 2024-01-01; the tests on child lists, duplicate dates and averages
// count on that difference.
class TFormAdvogadoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp can skip or fail, and that ends only its own body. Without this check the
        // inserts below would run without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        registerRegistries();
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ana");
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES "
            "('A1', 'Ana', 'Ana Adv', 'Ativo'), ('A2', 'Bruno', 'Bruno Adv', 'Ativo');"
            "INSERT INTO Rirod_CustoAdv (advogado, data, custo_fixo) VALUES ('A2', '2024-01-01', 5);"));
    }
    void TearDown() override
    {
        // The cached audit rows are reopened after a direct insert, on this test's database.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Opens the screen without searching, so its lawyer list starts empty. Tests that need A1 and
    // A2 click SpeedButton3 first.
    TForm_Advogado* abre()
    {
        auto* w = show(new TForm_Advogado);
        w->inicia();
        return w;
    }
};

TEST_P(TFormAdvogadoTest, InsereComRazaoObrigatoriaEAuditoria)
{
    auto* w = abre();
    EXPECT_EQ(w->qryAdvogado->recordCount(), 0);
    ASSERT_TRUE(click(w, QStringLiteral("btnInserir")));
    // The blanks around the code are typed on purpose: the queries below find the row as 'ESCR',
    // so the save has trimmed it.
    type(w, QStringLiteral("edtCodigo"), QStringLiteral(" ESCR "));
    type(w, QStringLiteral("edtNome"), QStringLiteral("Escritório"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    EXPECT_EQ(prompts.lastText(), s("Preencha o campo Razão Social"));
    // A refused save leaves the row in edit with what was typed. The test then adds just the
    // missing field and saves that same row again.
    EXPECT_TRUE(w->qryAdvogado->isEditing());
    type(w, QStringLiteral("edtRazao"), QStringLiteral("Escritório Ltda"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    // Neither the status nor the weight was typed, so "Ativo" and 1 are values the insert itself
    // supplies.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_Advogado WHERE Codigo = 'ESCR'")).toString(),
              QStringLiteral("Ativo"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT peso FROM Rirod_Advogado WHERE Codigo = 'ESCR'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TAdvogado' AND "
                                    "Operacao = 'Inserir' AND par1 = 'ESCR'"))
                  .toInt(),
              1);
    // The list shows the new lawyer alone.
    EXPECT_EQ(w->qryAdvogado->recordCount(), 1);
    EXPECT_EQ(w->proc->text(), QStringLiteral("ESCR"));
}

TEST_P(TFormAdvogadoTest, GravacaoSobreAlteracaoDeOutroUsuario)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    ASSERT_EQ(w->qryAdvogado->recordCount(), 2);
    w->pgcPrincipal->setCurrentWidget(w->tsDados);
    // Alone, the edit saves and its audit rows go with it.
    type(w, QStringLiteral("edtNome"), QStringLiteral("Ana Clara"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = 'A1'")).toString(),
              QStringLiteral("Ana Clara"));
    // One edit that is saved leaves two rows under these operations for A1. On a mismatch the
    // whole audit table is printed to show what was written instead.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TAdvogado' AND "
                                    "Operacao IN ('Alterar', 'Gravar') AND par1 = 'A1'"))
                  .toInt(),
              2)
        << test::linhas(db(), QStringLiteral("SELECT Operacao, par1, usuario FROM Rirod_AUDIT")).join(QLatin1Char(';')).toStdString();
    // Another user changes the row while this one edits it.
    type(w, QStringLiteral("edtNome"), QStringLiteral("Ana Maria"));
    // The other connection changes the row after this screen has read it and begun its edit. The
    // save has to notice that the stored name is no longer the one it read: it warns, keeps "Ana
    // Paula" in the table and leaves the row in edit, so "Ana Maria" is neither written nor lost.
    db::Database outro = secondConnection();
    outro.exec(QStringLiteral("UPDATE Rirod_Advogado SET Nome = 'Ana Paula' WHERE Codigo = 'A1'"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Warning);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = 'A1'")).toString(),
              QStringLiteral("Ana Paula"));
    EXPECT_TRUE(w->qryAdvogado->isEditing());
}

TEST_P(TFormAdvogadoTest, ListasFilhasSeguemOAdvogadoECustoDuplicado)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    // The search leaves the list on A1, whose cost list is empty. Moving to A2 alone, with no new
    // search, brings its one cost row.
    EXPECT_EQ(w->qryCusto->recordCount(), 0); // A1
    w->qryAdvogado->locate(QStringLiteral("Codigo"), QStringLiteral("A2"));
    EXPECT_EQ(w->qryCusto->recordCount(), 1);
    w->pgcPrincipal->setCurrentWidget(w->tsCustos);
    ASSERT_TRUE(click(w, QStringLiteral("btnInserirCusto")));
    // The same date as A2's cost from SetUp, so lawyer and date collide and the insert is refused.
    // The row stays in edit, and changing the date to 1 February is enough for the second save to
    // pass.
    w->qryCusto->setValue(QStringLiteral("data"), QDate(2024, 1, 1));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarCusto")));
    EXPECT_EQ(prompts.lastText(), s("Não foi possível cadastrar este custo.\rFavor verificar se já existe registro "
                                    "nesta data para este advogado"))
        << prompts.texts().join(QLatin1Char('|')).toStdString() << " rows "
        << scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CustoAdv")).toInt();
    EXPECT_TRUE(w->qryCusto->isEditing());
    w->qryCusto->setValue(QStringLiteral("data"), QDate(2024, 2, 1));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarCusto")));
    // The row from SetUp was inserted without custo_indireto and does not count as 0 here, so the
    // single match is the row saved by the screen, which stores a 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_CustoAdv WHERE advogado = 'A2' AND custo_indireto = 0"))
                  .toInt(),
              1);

    // An allocation of 25 hours is refused by the screen as by the rule.
    w->pgcPrincipal->setCurrentWidget(w->tsSetores);
    ASSERT_TRUE(click(w, QStringLiteral("btnInserirSetor")));
    w->qrySetorAloc->setValue(QStringLiteral("Cod_Setor"), QStringLiteral("S1"));
    w->qrySetorAloc->setValue(QStringLiteral("DataEntrada"), QDate(2024, 1, 1));
    w->qrySetorAloc->setValue(QStringLiteral("HorasDia"), 25);
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarSetor")));
    EXPECT_EQ(prompts.lastText(), s("As horas trabalhadas por dia em um setor não podem ultrapassar 24 horas."));
    // 24 is the upper limit and is itself accepted: 25 was refused, and the same pending row goes
    // through once the hours are lowered.
    w->qrySetorAloc->setValue(QStringLiteral("HorasDia"), 24);
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarSetor")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT HorasDia FROM Rirod_AdvogadoSetor WHERE Cod_Advogado = 'A2'")).toInt(), 24);

    // Child rows wait for the lawyer's own unsaved changes.
    w->pgcPrincipal->setCurrentWidget(w->tsDados);
    type(w, QStringLiteral("edtNome"), QStringLiteral("Bruno B"));
    // The typed name has put the lawyer in edit. Inserting a child is then refused with a message
    // that names the child list, and the cost list does not enter edit.
    w->insereFilha(w->qryCusto);
    EXPECT_EQ(prompts.lastText(), s("É necessário gravar as edições realizadas no advogado, antes de inserir os Custos."));
    EXPECT_FALSE(w->qryCusto->isEditing());
}

TEST_P(TFormAdvogadoTest, TrocaDeCodigoPelaTela)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    w->qryAdvogado->locate(QStringLiteral("Codigo"), QStringLiteral("A2"));
    // Fifteen characters, one more than the limit, so the change stops at the length message
    // before a new code is tried.
    prompts.answerInput(QStringLiteral("123456789012345"));
    ASSERT_TRUE(click(w, QStringLiteral("btnTrocaCodigo")));
    EXPECT_EQ(prompts.lastText(), s("O tamanho máximo do código é de 14 caracteres!"));
    // The second attempt needs two replies, the new code and then the Yes to the confirmation. The
    // cost row of A2 must follow to B2, and the screen must end up on the lawyer under the new
    // code.
    prompts.answerInput(QStringLiteral("B2")).answer(Answer::Yes);
    ASSERT_TRUE(click(w, QStringLiteral("btnTrocaCodigo")));
    EXPECT_EQ(prompts.lastText(), s("Troca de código finalizada!\rAs tabelas devem ser atualizadas."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT advogado FROM Rirod_CustoAdv")).toString(), QStringLiteral("B2"));
    EXPECT_EQ(w->qryAdvogado->value(QStringLiteral("Codigo")).toString(), QStringLiteral("B2"));
}

// Dropped down, the record's unit box offers only active units, while a
// lawyer of an inactive unit keeps showing it.
TEST_P(TFormAdvogadoTest, UnidadeOfereceSoAtivas)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Centro', 0), ('U2', 'Antiga', 1);"
        "UPDATE Rirod_Advogado SET Unidade = 'U2' WHERE Codigo = 'A1';"));
    core::session().allUnits = true;
    auto* w = abre();
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    w->qryAdvogado->locate(QStringLiteral("Codigo"), QStringLiteral("A1"));
    // The box is looked up by name as a plain combo box and cast without a check, so cbUnidade has
    // to be created as a ListaRestrita. A box that is not found stays null through the cast and is
    // caught by the assertion.
    auto* unidade = static_cast<ui_common::ListaRestrita*>(w->findChild<QComboBox*>(QStringLiteral("cbUnidade")));
    ASSERT_NE(unidade, nullptr);
    // The keys offered and the text shown are separate things: U2 is inactive and not offered, yet
    // A1 still shows its description "Antiga".
    EXPECT_EQ(unidade->chavesOferecidas(), QStringList{QStringLiteral("U1")});
    EXPECT_EQ(unidade->currentText(), QStringLiteral("Antiga"));
}

// The allocation's sector box offers only active sectors; a row on a sector
// made inactive since keeps it while edited and saved.
TEST_P(TFormAdvogadoTest, SetorAlocadoOfereceSoAtivos)
{
    // Three sectors for three outcomes: S1 is active and offered, S2 is inactive and left out, and
    // "S." is active but a group, marked by the final dot, and is left out too. A1's allocation
    // sits on S2.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Civel', 1), ('S2', 'Fiscal', 0), "
        "('S.', 'Grupo', 1);"
        "INSERT INTO Rirod_AdvogadoSetor (Cod_Advogado, Cod_Setor, DataEntrada, HorasDia) VALUES "
        "('A1', 'S2', '2024-01-01', 4);"));
    auto* w = abre();
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    w->qryAdvogado->locate(QStringLiteral("Codigo"), QStringLiteral("A1"));
    w->pgcPrincipal->setCurrentWidget(w->tsSetores);
    auto* setor = static_cast<ui_common::ListaRestrita*>(w->findChild<QComboBox*>(QStringLiteral("cbSetorAloc")));
    ASSERT_NE(setor, nullptr);
    ASSERT_EQ(w->qrySetorAloc->recordCount(), 1);
    EXPECT_EQ(setor->chavesOferecidas(), QStringList{QStringLiteral("S1")});
    EXPECT_EQ(setor->currentText(), QStringLiteral("Fiscal"));
    // Only the hours change. The save must still write S2, although the sector box does not offer
    // it; a box that dropped unknown keys would empty the sector here.
    w->qrySetorAloc->edit();
    w->qrySetorAloc->setValue(QStringLiteral("HorasDia"), 6);
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarSetor")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cod_Setor FROM Rirod_AdvogadoSetor WHERE Cod_Advogado = 'A1' AND HorasDia = 6"))
                  .toString(),
              QStringLiteral("S2"))
        << prompts.texts().join(QLatin1Char('|')).toStdString();
}

// The child lists come back as the user laid them out ("Customizar").
TEST_P(TFormAdvogadoTest, ListasFilhasRestauramOLayoutDoUsuario)
{
    // Describes a grid by its visible columns in their shown order, as "field:caption", so one
    // comparison covers visibility, order and captions.
    auto colunas = [](ui_common::Grid* g) {
        QStringList out;
        for (int c : g->columnsInPositionOrder())
            if (g->column(c).visible) out << g->column(c).field + QLatin1Char(':') + g->column(c).caption;
        return out;
    };
    {
        auto* w = abre();
        auto* g = w->findChild<ui_common::Grid*>(QStringLiteral("gridCargos"));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(colunas(g).size(), 3);
        // The layout is stored per user under a key made of the window's and the grid's object
        // names. The list given here has two of the three columns, with a new caption and a width
        // of 200 for cargo, so a restored grid differs from its design in count, caption and
        // width.
        ui_common::GravaCamposPersonalizados(QStringLiteral("ana"),
                                             ui_common::chaveLayoutGrid(w->objectName(), g->objectName()),
                                             {{QStringLiteral("cargo"), s("Função"), 200, QStringLiteral("E"), 0},
                                              {QStringLiteral("salario"), s("Salário"), 90, QStringLiteral("D"), 1}});
        ASSERT_TRUE(ui_common::GravaLayoutGrid(w, g));
        w->close();
    }
    // A second window, created after the first was closed, must come up with the stored layout by
    // itself. The costs grid has another object name, hence another key, and keeps its three
    // columns.
    auto* w = abre();
    auto* g = w->findChild<ui_common::Grid*>(QStringLiteral("gridCargos"));
    EXPECT_EQ(colunas(g), (QStringList{s("cargo:Função"), s("salario:Salário")}));
    EXPECT_EQ(g->column(g->columnByField(QStringLiteral("cargo"))).width, 200);
    // Another list keeps its design.
    EXPECT_EQ(colunas(w->findChild<ui_common::Grid*>(QStringLiteral("gridCustos"))).size(), 3);
}

// A client dropped onto "Valores" starts an hour-value row of the lawyer;
// another drag format is refused, and nothing is added while the lawyer
// has unsaved changes.
TEST_P(TFormAdvogadoTest, ClienteArrastadoParaValores)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) "
                             "VALUES ('C1', 'Cli', 'Cliente Um', 'C', 'Ativo')"));
    auto* w = abre();
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    w->qryAdvogado->locate(QStringLiteral("Codigo"), QStringLiteral("A1"));
    w->pgcPrincipal->setCurrentWidget(w->tsValores);
    // Qt delivers drag and drop events of an item view to its viewport, so the events are sent
    // there and not to the grid.
    QWidget* alvo = w->gridHoras->view()->viewport();
    // Plays a drag as Qt would: the enter event goes first and the drop follows only if it was
    // accepted. The result tells whether the format was accepted, not whether a row was added. The
    // data is the client's code.
    auto solta = [&](const QString& formato) {
        QMimeData dados;
        dados.setData(formato, QByteArrayLiteral("C1"));
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &entra);
        if (!entra.isAccepted()) return false;
        QDropEvent solta(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &solta);
        return true;
    };
    EXPECT_FALSE(solta(QStringLiteral("text/plain")));
    ASSERT_TRUE(solta(TForm_Advogado::mimeCliente));
    ASSERT_TRUE(w->qryHoras->isEditing());
    EXPECT_EQ(w->qryHoras->value(QStringLiteral("RazaoCliente")).toString(), QStringLiteral("Cliente Um"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravarValores")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Horas WHERE Advogado = 'A1' AND Cliente = 'C1'")).toInt(), 1)
        << prompts.texts().join(QLatin1Char('|')).toStdString();

    // With an unsaved lawyer name the drag is still accepted, because its format is right, but the
    // drop must not open an hour-value row.
    w->pgcPrincipal->setCurrentWidget(w->tsDados);
    type(w, QStringLiteral("edtNome"), QStringLiteral("Ana B"));
    w->pgcPrincipal->setCurrentWidget(w->tsValores);
    ASSERT_TRUE(solta(TForm_Advogado::mimeCliente));
    EXPECT_FALSE(w->qryHoras->isEditing());
}

// Each search reopens the service types: movement codes used in service
// orders, no group, by description.
TEST_P(TFormAdvogadoTest, PesquisaReabreTiposDeServico)
{
    // Of the four codes, "OS." is a group and X1 is not used in service orders, which leaves two.
    // By description "Audiência" precedes "Protocolo", so OS2 comes before OS1.
    db().exec(QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao, UsarOS) VALUES ('OS1', 'Protocolo', 1), "
                             "('OS.', 'Grupo', 1), ('X1', 'Interno', 0), ('OS2', 'Audiência', 1)"));
    auto* w = abre();
    auto codigos = [w] {
        QStringList out;
        for (int i = 0; i < w->qryTipoServico->recordCount(); ++i)
            out << w->qryTipoServico->valueAt(i, QStringLiteral("Codigo")).toString();
        return out;
    };
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("OS2"), QStringLiteral("OS1")}));
    // Added while the screen is open. "Cópia" sorts between the other two descriptions, so the
    // next search must place OS3 in the middle, which also shows that the list is read anew and
    // not just extended.
    db().exec(QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao, UsarOS) VALUES ('OS3', 'Cópia', 1)"));
    ASSERT_TRUE(click(w, QStringLiteral("SpeedButton3")));
    EXPECT_EQ(codigos(), (QStringList{QStringLiteral("OS2"), QStringLiteral("OS3"), QStringLiteral("OS1")}));
}

TEST_P(TFormAdvogadoTest, RelatoriosDeCargosAgrupamESomam)
{
    // A1 has two salaries, and only the later one, 3000, may enter the totals by unit. A3 has no
    // unit and forms the group "Não informada". The added cost gives A2 a second row to average
    // with the one from SetUp.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Centro');"
        "UPDATE Rirod_Advogado SET Unidade = 'U1' WHERE Codigo IN ('A1', 'A2');"
        "INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('A3', 'Caio', 'Caio', 'Ativo');"
        "INSERT INTO rirod_advogado_dados (advogado, dt_salario, salario, cargo) VALUES "
        "('A1', '2020-01-01', 1000, 'Estagiária'), ('A1', '2023-01-01', 3000, 'Advogada'), "
        "('A2', '2023-01-01', 2000.5, 'Advogado'), ('A3', '2023-01-01', 100, 'Auxiliar');"
        "INSERT INTO Rirod_CustoAdv (advogado, data, custo_fixo, custo_indireto) VALUES "
        "('A2', '2024-02-01', 15, 1);"));
    const report::FirmHeader firma{QStringLiteral("Firma"), QStringLiteral("Rua A"), {}};
    const FiltrosAdvogado f = FiltrosRelatorioCargos({});
    const QStringList unidade = ListagemPorUnidade(db(), f, firma)->prepare().lines();
    const QString texto = unidade.join(QLatin1Char('\n'));
    const int centro = unidade.indexOf(QStringLiteral("Centro"));
    const int semUnidade = unidade.indexOf(s("Não informada"));
    ASSERT_GE(centro, 0) << texto.toStdString();
    ASSERT_GE(semUnidade, 0) << texto.toStdString();
    EXPECT_LT(centro, semUnidade);
    // Centro: salaries 3000 + 2000,50; Bruno's average costs (5 + 15) / 2 and 1 (an empty cost is no 0).
    EXPECT_TRUE(texto.contains(QStringLiteral("Sub-totais: R$ 5.000,50 R$ 10,00 R$ 1,00"))) << texto.toStdString();
    // The general total adds A3's salary of 100 to the 5.000,50 of Centro. A3 has no costs, so
    // both averages stay as they were.
    EXPECT_TRUE(texto.contains(QStringLiteral("Total geral: R$ 5.100,50 R$ 10,00 R$ 1,00"))) << texto.toStdString();

    const QString salarios = ListagemSalarios(db(), f, firma)->prepare().lines().join(QLatin1Char('\n'));
    // The salary listing keeps the whole history of A1, unlike the listing by unit, and puts the
    // 2023 salary before that of 2020.
    const int recente = salarios.indexOf(QStringLiteral("01/01/2023 Advogada R$ 3.000,00"));
    const int antigo = salarios.indexOf(s("01/01/2020 Estagiária R$ 1.000,00"));
    ASSERT_GE(recente, 0) << salarios.toStdString();
    EXPECT_LT(recente, antigo);
}

TEST_P(TFormAdvogadoTest, CadaInstalacaoMostraOSeuLayout)
{
    // The flags name parts of the screen: cargos covers the tab and the salary operator box,
    // percentual both the spreadsheet button and the percentage column. The empty name is the
    // plain layout.
    struct Caso {
        const char* instalacao;
        bool cargos, listagem, peso, login, percentual;
    };
    const Caso casos[] = {
        {"", false, false, false, false, true},
        {"Orvane", true, true, false, true, true},
        {"QuillonSP", true, false, false, false, true},
        {"Lumor", false, false, true, false, true},
        {"Ulmo-RIO", false, false, false, true, true},
        {"Marvik", false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instalacao);
        // Set before the screen is built, so that each case opens a fresh screen under its own
        // installation.
        core::datamGer().setInstalacao(QString::fromUtf8(c.instalacao));
        TForm_Advogado* w = abre();
        EXPECT_EQ(w->pgcPrincipal->isTabVisible(w->pgcPrincipal->indexOf(w->findChild<QWidget*>("tsCargos"))), c.cargos);
        // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
        // widget that merely sits on a tab that is not the current one.
        EXPECT_EQ(!find<QWidget>(w, "cbOperadorSalario")->isHidden(), c.cargos);
        EXPECT_EQ(!find<QWidget>(w, "btnListagemUsuarios")->isHidden(), c.listagem);
        EXPECT_EQ(!find<QWidget>(w, "edtPeso")->isHidden(), c.peso);
        EXPECT_EQ(!find<QWidget>(w, "gbLogin")->isHidden(), c.login);
        EXPECT_EQ(!find<QWidget>(w, "btnGerarPlanilha")->isHidden(), c.percentual);
        auto* setores = find<ui_common::Grid>(w, "gridSetores");
        EXPECT_EQ(setores->column(setores->columnByField("PercentNoSetor")).visible, c.percentual);
        w->close();
        delete w;
    }
    // The data module is shared between tests and this fixture's TearDown does not reset the
    // installation, so it is emptied here.
    core::datamGer().setInstalacao({});
}

LAVRIX_INSTANTIATE_DB_TEST(TFormAdvogadoTest);

} // namespace
