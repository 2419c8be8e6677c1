// The Merrow variant of the report generator driven through its controls,
// both engines: its differences from the standard screen, "existe" added on
// the movement page, "Limpar filtro", a saved status the list lacks, and
// "Imprimir" through the installed print: a column chosen twice in an
// ordering and another database failure stop it with their texts.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "reports/data/filtrossalvos.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/registerreports.h"
#include "reports/screens/impressaorelatorios.h"
#include "reports/screens/tfrmrelatoriosmerrow.h"
#include "reports/screens/tfrmrelgeral.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// Opens the variant screen by its registered name, drives it through its named controls and checks
// what comes out: the criteria from criterios(), the captions in the lists and the texts of the
// prompts. SetUp hands the test database to the session and registers the report screens, which
// has to happen before abreVariante() can create one. The tests share the one client, two folders
// and two movements inserted there. TearDown takes back the print hook, the screen names and the
// session's database, since all three outlive a single test.
class TelaVarianteGeradorTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before db() is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        reports::registerReports();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Um', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status) VALUES ('F1', 'C1', '1', 'C1', 'Ativa'), "
                  "('F2', 'C1', '2', 'C1', 'Especial')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('PUB', 'Publicação')");
        // Both rows take the same bound :d, so the two folders' movements fall on the same
        // midnight.
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES ('F1', :d, 'PUB', 'Um'), "
                  "('F2', :d, 'PUB', 'Dois')",
                  {{"d", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}});
    }
    void TearDown() override
    {
        // The print test installs a lambda holding references to its own locals; left in place,
        // the hook would point at a dead stack frame.
        reports::setExibeModeloRelatorio(nullptr);
        for (const char* n : {"TfrmMultiSelecao", "TfrmPesquisaRelatorio", "TfrmListaPesquisa", "TfrmRelatorios", "TfrmRelatoriosMerrow"})
            ui_common::unregisterScreen(QString::fromLatin1(n));
        core::setDatabase({});
        ScreenTest::TearDown();
    }
    // The registry returns a plain QWidget. The cast to TfrmRelatorios works only while the
    // variant derives from the standard screen, whose type gives the tests variante(), criterios()
    // and Busca().
    reports::TfrmRelatorios* abreVariante()
    {
        QWidget* w = ui_common::createScreen(QStringLiteral("TfrmRelatoriosMerrow"), nullptr);
        return show(qobject_cast<reports::TfrmRelatorios*>(w));
    }
    // The search goes through nested children too, and the group box has to exist because the
    // result of findChild is used without a check.
    static int radios(QWidget* w, const char* nome)
    {
        return int(w->findChild<QGroupBox*>(QString::fromLatin1(nome))->findChildren<QRadioButton*>().size());
    }
    static QStringList itens(QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
    // "existe" on the movement page for the code.
    void existeMov(QWidget* w, const QString& codigo)
    {
        find<QTabWidget>(w, "pgcMain")->setCurrentIndex(1);
        auto* campo = find<QComboBox>(w, "cbxCampoMov");
        // The combo shows captions, so the column's caption is taken from the catalogue rather
        // than written out here.
        const QString rotulo = reports::dmRelatorios()
                                   .catalogo(reports::VisaoRelatorio::Movimentacoes)
                                   .campo(QStringLiteral("Cod_Movimentacao"))
                                   ->legendaLista();
        campo->setCurrentIndex(campo->findText(rotulo));
        // findText gives -1 for a missing caption, and setting -1 just empties the combo; without
        // this check the line would be added with no column. ASSERT leaves only this helper, not
        // the calling test.
        ASSERT_GE(campo->currentIndex(), 0);
        // Position 5 is "existe", the sixth operator, which the first test checks by text.
        find<QComboBox>(w, "cbxOperadorMov")->setCurrentIndex(5);
        find<QLineEdit>(w, "edtValor1Mov")->setText(codigo);
        ASSERT_TRUE(click(w, "Button2"));
    }
};

TEST_P(TelaVarianteGeradorTest, DiferencasDaTelaPadrao)
{
    auto* w = abreVariante();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->variante());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Gerador de Relatórios - Merrow"));
    EXPECT_EQ(w->familiaFiltro(), ui_common::FamiliaFiltro::Variante);
    auto* status = find<QComboBox>(w, "cbxStatus");
    EXPECT_EQ(itens(status), (QStringList{"Ativa", "Inativa", "Desaparecida", "Emprestada", "Especial", "Todos"}));
    EXPECT_EQ(status->currentIndex(), 5);
    EXPECT_EQ(radios(w, "rdgData"), 5) << "no \"Entrada do Processo\"";
    // A null findChild means the control was never created, which is stronger than its being
    // hidden.
    for (const char* ausente : {"cbUsaApenso", "SpeedButton3", "pnl_variossetores", "SpeedButton27"})
        EXPECT_EQ(w->findChild<QWidget*>(QString::fromLatin1(ausente)), nullptr) << ausente;
    auto* litis = find<QCheckBox>(w, "chbChecaLitis");
    EXPECT_EQ(litis->text(), QString::fromUtf8("Verificar o Litis Consórcio"));
    EXPECT_FALSE(litis->isChecked());
    EXPECT_EQ(find<QComboBox>(w, "C_oper")->count(), 5) << "the folder page keeps five operators";
    for (const char* op : {"cbxOperadorMov", "cbxOperadorObj", "cbxOperadorDist", "cbxOperadorLitis", "cbxOperadorNaocli"})
        EXPECT_EQ(find<QComboBox>(w, op)->itemText(5), "existe") << op;
    EXPECT_TRUE(find<QGroupBox>(w, "rdgTipoMov")->toolTip().isEmpty());
    // The client's accounts are read when the field is left.
    db().exec(QStringLiteral("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Ativo) VALUES ('C1', 'C1.01', 'Geral', 'S')"));
    auto* cliente = find<QLineEdit>(w, "edtCliente");
    cliente->setText(QStringLiteral("C1"));
    // setText does not emit editingFinished, so the list is still empty here; the signal sent by
    // hand plays the part of leaving the field.
    EXPECT_EQ(find<QComboBox>(w, "dblContaCliente")->count(), 0);
    emit cliente->editingFinished();
    EXPECT_EQ(find<QComboBox>(w, "dblContaCliente")->count(), 1);
    cliente->clear();

    // The criteria: view-based, general kind, with the variant's marks.
    w->setProperty("tipoRelatorio", 1);
    // These properties ask for report kind 1 without the view. The variant's criteria must
    // override both and give kind 0 with the view.
    w->setProperty("usaView", false);
    litis->setChecked(true);
    find<QCheckBox>(w, "chbRelacionamento")->setChecked(true);
    reports::CriteriosRelatorio c = w->criterios();
    EXPECT_TRUE(c.variante);
    EXPECT_TRUE(c.checaLitis);
    EXPECT_EQ(c.tipoRelatorio, 0);
    EXPECT_TRUE(c.usaView);
    EXPECT_TRUE(c.usaApenso);
    EXPECT_EQ(c.pastas.ordenacao, " ORDER BY P.Pasta") << "relationship on without ordering";

    existeMov(w, QStringLiteral("PUB"));
    c = w->criterios();
    ASSERT_EQ(c.movimentacoesFiltro.linhas.size(), 1);
    EXPECT_EQ(c.movimentacoesFiltro.linhas[0].operador, 5);
    // Only the end of the description is compared, as its beginning holds the column's caption.
    EXPECT_TRUE(find<QListWidget>(w, "lstDescMov")->item(0)->text().endsWith(" igual a 'PUB' na pasta."));

    status->setCurrentIndex(4);
    ASSERT_TRUE(click(w, "Button12"));
    EXPECT_EQ(status->currentIndex(), 5) << "\"Todos\" after \"Limpar filtro\"";
    EXPECT_TRUE(w->criterios().movimentacoesFiltro.linhas.isEmpty());
}

TEST_P(TelaVarianteGeradorTest, StatusSalvoQueAListaNaoTem)
{
    // The saved status is 6 while the list ends at 5. Loading it must leave the combo with nothing
    // selected, and the criteria then carry -1 instead of falling back to another status.
    const reports::GravacaoFiltro g =
        reports::GravaFiltro(db(), core::FamiliaFiltro::Variante, QStringLiteral("Documentos"), -1,
                             {reports::ControleFiltro{QStringLiteral("TComboBox"), QStringLiteral("cbxStatus"), QStringLiteral("Documentos"), 6}}, {});
    ASSERT_TRUE(g.gravou) << g.recusa.toStdString();
    auto* w = abreVariante();
    w->Busca(g.numero);
    EXPECT_EQ(find<QComboBox>(w, "cbxStatus")->currentIndex(), -1);
    EXPECT_EQ(w->criterios().status, -1);
}

TEST_P(TelaVarianteGeradorTest, ImprimirPelaImpressaoInstalada)
{
    auto* w = abreVariante();
    // Becomes true only if the print gets as far as showing the model, so it tells a stopped print
    // from a finished one.
    bool aberta = false;
    QStringList pastas;
    reports::setExibeModeloRelatorio([&](reports::TfrmRelGeral&) { aberta = true; });
    // A column twice in the folder ordering: stopped before any statement.
    find<QTabWidget>(w, "pgcMain")->setCurrentIndex(5);
    auto* ordem = find<QComboBox>(w, "cbxOrdemPasta");
    ordem->setCurrentIndex(ordem->findText(
        reports::dmRelatorios().catalogo(reports::VisaoRelatorio::Pastas).campo(QStringLiteral("Cliente"))->legendaLista()));
    ASSERT_TRUE(click(w, "btnAdicionaPasta"));
    // The combo keeps its selection after the first click, so the same column goes in a second
    // time.
    ASSERT_TRUE(click(w, "btnAdicionaPasta"));
    // Emptied first, so the text read next can only come from this print.
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(),
              QString::fromUtf8("Não foi possível criar o relatório.\rFavor verificar se há um campo informado mais de uma vez na Ordenação."));
    EXPECT_FALSE(aberta);
    // Clears the repeated ordering; otherwise the next print would stop at the same text and never
    // reach the database.
    ASSERT_TRUE(click(w, "Button12"));
    // Another failure: the database's message for the support.
    db().exec(db().engine() == db::Engine::PostgreSQL ? "DROP VIEW vw_rirod_Trabalhista_comp CASCADE"
                                                      : "DROP VIEW vw_rirod_Trabalhista_comp");
    // With the view gone the print's statement fails. PostgreSQL needs CASCADE when other objects
    // depend on the view, and SQLite's DROP VIEW has no such clause.
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    // The middle of the text is the engine's own message and differs between engines, so only the
    // fixed beginning and end are compared.
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("O banco de dados retornou o seguinte erro: \r\r")))
        << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().endsWith(QString::fromUtf8("\r\rPor favor entre em contato com o suporte.")));
    EXPECT_FALSE(aberta);
}

LAVRIX_INSTANTIATE_DB_TEST(TelaVarianteGeradorTest);

} // namespace
} // namespace lavrix::test
