// The results tab driven through its controls: the court and city lists of
// the multi-selection dialog and their clear buttons, the sector picker,
// the "Texto" cell's ellipsis, the import's questions and "Gerar Prazo".
#include "vigilotest.h"

#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/regrasmovimentacao.h"
#include "monitoring/screens/painelmovimentacaovigilo.h"
#include "monitoring/screens/painelsinteticovigilo.h"
#include "monitoring/screens/tfrm_consulta_pluvo.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace lavrix::test {
namespace {

using namespace monitoring;

// The check-list dialog ticking the codes it is told.
class MultiSelecaoConsulta : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    static inline QString tabela;
    static inline QStringList marcar;
    void configura(const QString& t, const QString&, const QString&, const db::SqlCondition&) override { tabela = t; }
    void Inicia(QStringList& lista) override { lista = marcar; }
};

// Every registry picker answers the same code.
class SeletorConsulta : public ui_common::Seletores {
public:
    QString codigo;
    QStringList operacoes;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        operacoes << p.operacao;
        return codigo;
    }
};

class AgendaConsulta : public core::AgendaPrazos {
public:
    QStringList chamadas;
    void IniciaExt(const QString&, const QString& advogado, int, int, const QString& movimentacao, int, const QString& modo,
                   const QString& pasta) override
    {
        chamadas << advogado + QLatin1Char('|') + movimentacao + QLatin1Char('|') + modo + QLatin1Char('|') + pasta;
    }
    void LimpaFiltros(bool) override {}
};

// Movement rules that fail on their second movement.
class RegrasFalhamNaSegunda : public core::RegrasMovimentacao {
public:
    int chamadas = 0;
    bool AplicaRegras(db::Database&, const core::MovimentacaoInserida&) override
    {
        if (++chamadas == 2) throw std::runtime_error("regra indisponível");
        return true;
    }
};

// Movement rules that press the import's "Cancelar" on their second
// movement, as a user would while the run goes.
class RegrasCancelamNaSegunda : public core::RegrasMovimentacao {
public:
    QWidget* tela = nullptr;
    int chamadas = 0;
    bool AplicaRegras(db::Database&, const core::MovimentacaoInserida&) override
    {
        auto* b = tela->findChild<QPushButton*>(QStringLiteral("btnCancelar"));
        if (++chamadas == 2 && b && b->isVisible() && b->isEnabled()) b->click();
        return true;
    }
};

class TelaConsultaVigiloTest : public VigiloTest {
protected:
    void SetUp() override
    {
        VigiloTest::SetUp();
        if (IsSkipped()) return;
        cadastrosBasicos();
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV1', 'Ana Prado', 'Ativo');"
            "INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível');"
            "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Advogado, Setor, Tribunal, Comarca) VALUES "
            "('P-1', 'P-1', 'P-1', 'C1', 'Ativa', 'ADV1', 'S1', 'TJ.SP', 'Campinas'),"
            "('P-2', 'P-2', 'P-2', 'C2', 'Ativa', 'ADV1', 'S1', 'TRT.2', 'São Paulo');"
            "INSERT INTO Rirod_PluvoMovimento (chave, codigo_comp, nr_processo, sigla_orgao, peca) VALUES "
            "('Tessar_And_1', 'P-1', '1', 'TJSP', 0), ('Tessar_And_2', 'P-2', '2', 'TRT2', 0);"
            "INSERT INTO Rirod_PluvoConfigMov (palavra_chave, cod_movimentacao) VALUES ('sentença', '1.02'), ('audiência', '1.01');"
            // Newest first: the event without a keyword, then P-2's, then P-1's.
            "INSERT INTO Rirod_PluvoHistorico (id, chave, Texto, data, instancia, dt_rec, importado) VALUES "
            "(301, 'Tessar_And_1', 'Sentença publicada no diário', '2026-03-10 10:00:00', 1, '2026-03-10 10:00:00', 0),"
            "(302, 'Tessar_And_2', 'Audiência designada', '2026-03-11 10:00:00', 1, '2026-03-11 10:00:00', 0),"
            "(303, 'Tessar_And_1', 'Despacho de mero expediente', '2026-03-12 10:00:00', 1, '2026-03-12 10:00:00', 0);"));
        core::installService<ui_common::Seletores>(seletor);
        core::installService<core::AgendaPrazos>(agenda);
        ui_common::registerScreen(QStringLiteral("TfrmMultiSelecao"),
                                  [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new MultiSelecaoConsulta{}; });
    }
    void TearDown() override
    {
        ui_common::unregisterScreen(QStringLiteral("TfrmMultiSelecao"));
        core::installService<ui_common::Seletores>(nullptr);
        core::installService<core::AgendaPrazos>(nullptr);
        VigiloTest::TearDown();
    }

    PainelMovimentacaoVigilo* abre()
    {
        janela = show(new TFrm_Consulta_Pluvo);
        return janela->movimentacao();
    }
    ui_common::Grid* grade() { return find<ui_common::Grid>(janela, QStringLiteral("cxGridVigilo")); }
    int pesquisa()
    {
        EXPECT_TRUE(click(janela, QStringLiteral("Btn_Pesquisa")));
        return grade()->sourceModel()->rowCount();
    }
    // Selects the rows of the grid (view order).
    void seleciona(std::initializer_list<int> linhas)
    {
        QTreeView* v = grade()->view();
        v->clearSelection();
        for (int l : linhas) {
            v->selectionModel()->setCurrentIndex(v->model()->index(l, 0), QItemSelectionModel::NoUpdate);
            v->selectionModel()->select(v->model()->index(l, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    int movimentos() { return conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_ProcMov")); }

    std::shared_ptr<SeletorConsulta> seletor = std::make_shared<SeletorConsulta>();
    std::shared_ptr<AgendaConsulta> agenda = std::make_shared<AgendaConsulta>();
    TFrm_Consulta_Pluvo* janela = nullptr;
};

// The folder screen's list: only that folder's received movements, the
// summary tabs hidden.
TEST_P(TelaConsultaVigiloTest, TheFolderListShowsThatFolderOnly)
{
    janela = new TFrm_Consulta_Pluvo;
    ui_common::TelaConsultaVigilo& consulta = *janela;
    ASSERT_TRUE(consulta.listaRecebidosPasta(QStringLiteral("P-2")));
    show(janela);
    ASSERT_EQ(janela->movimentacao()->eventos().size(), 1);
    EXPECT_EQ(janela->movimentacao()->eventos().first().texto, QStringLiteral("Audiência designada"));
    auto* abas = find<QTabWidget>(janela, QStringLiteral("PageControl1"));
    EXPECT_FALSE(abas->isTabVisible(abas->indexOf(janela->sintetico())));
    EXPECT_TRUE(abas->isTabVisible(abas->indexOf(janela->movimentacao())));
}

TEST_P(TelaConsultaVigiloTest, CourtAndCityListsSectorPickerAndFullText)
{
    PainelMovimentacaoVigilo* p = abre();
    EXPECT_EQ(pesquisa(), 3);
    struct Caso {
        const char* multi;
        const char* limpa;
        const char* combo;
        const char* tabela;
        QStringList codigos;
        int linhas;
    };
    const Caso casos[] = {
        {"SB_Multi_Tribunal", "SpeedButton6", "Cb_Tribunal", "Rirod_Tribunais", {QStringLiteral("TRT.2"), QString()}, 1},
        {"SB_Multi_Comarca", "SpeedButton15", "Cb_Comarca", "Rirod_Capitais", {QStringLiteral("Campinas")}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.multi);
        MultiSelecaoConsulta::marcar = c.codigos;
        ASSERT_TRUE(click(p, QString::fromLatin1(c.multi)));
        EXPECT_EQ(MultiSelecaoConsulta::tabela, QString::fromLatin1(c.tabela));
        EXPECT_FALSE(find<QComboBox>(p, QString::fromLatin1(c.combo))->isEnabled());
        EXPECT_EQ(pesquisa(), c.linhas);
        ASSERT_TRUE(click(p, QString::fromLatin1(c.limpa)));
        EXPECT_TRUE(find<QComboBox>(p, QString::fromLatin1(c.combo))->isEnabled());
        EXPECT_EQ(pesquisa(), 3);
    }
    // The lawyer's clear button empties its choice.
    auto* advogado = find<QComboBox>(p, QStringLiteral("Cb_Resposavel"));
    advogado->setCurrentIndex(advogado->findData(QStringLiteral("ADV1")));
    ASSERT_TRUE(click(p, QStringLiteral("SpeedButton4")));
    EXPECT_TRUE(advogado->currentData().toString().isEmpty());

    seletor->codigo = QStringLiteral("S1");
    ASSERT_TRUE(click(p, QStringLiteral("SpeedButton5")));
    EXPECT_EQ(seletor->operacoes.last(), QStringLiteral("IniciaSet"));
    EXPECT_EQ(find<QLineEdit>(p, QStringLiteral("Edt_Setor"))->text(), QStringLiteral("S1"));

    // The ellipsis of the "Texto" cell of the last row shows its whole text.
    QTreeView* v = grade()->view();
    const QModelIndex celula = v->model()->index(2, grade()->columnByField(QStringLiteral("texto_menor")));
    v->scrollTo(celula);
    const QRect r = v->visualRect(celula);
    QString mostrado, titulo;
    QTimer::singleShot(0, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        titulo = m->windowTitle();
        if (auto* t = m->findChild<QPlainTextEdit*>(QStringLiteral("memTexto"))) mostrado = t->toPlainText();
        m->close();
    });
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 8, r.center().y()));
    EXPECT_EQ(titulo, QStringLiteral("Texto Completo"));
    EXPECT_EQ(mostrado, QStringLiteral("Sentença publicada no diário"));
}

TEST_P(TelaConsultaVigiloTest, TheImportsQuestions)
{
    abre();
    ASSERT_EQ(pesquisa(), 3);
    // The newest event has no keyword: the picker is cancelled, the warning
    // shows and the run stops before the others.
    seletor->codigo.clear();
    seleciona({0, 1, 2});
    ASSERT_TRUE(click(janela, QStringLiteral("SB_Add_Pasta")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Não foi encontrado uma movimentação e nem uma palavra chave para inserir o registro !")});
    EXPECT_EQ(seletor->operacoes, QStringList{QStringLiteral("IniciaTipoMov")});
    EXPECT_EQ(movimentos(), 0);

    // With a code chosen, three rows import without a success message each.
    seletor->codigo = QStringLiteral("1.02");
    prompts.clear();
    ASSERT_TRUE(click(janela, QStringLiteral("SB_Add_Pasta")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(movimentos(), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_ProcMov WHERE CodMov = '1.01' AND Codigo_Comp = 'P-2'")), 1);

    // Once imported, "No" to the question skips silently; "Yes" on one row
    // finds the movement already linked and says it is imported.
    ASSERT_EQ(pesquisa(), 3);
    seleciona({2});
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(janela, QStringLiteral("SB_Add_Pasta")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Movimentação já importada para a pasta \"P-1\"")));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(janela, QStringLiteral("SB_Add_Pasta")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro importado com sucesso !"));
    EXPECT_EQ(movimentos(), 3);
}

TEST_P(TelaConsultaVigiloTest, AFailureOnTheSecondOfThreeKeepsTheFirstAndSaysSo)
{
    core::installService<core::RegrasMovimentacao>(std::make_shared<RegrasFalhamNaSegunda>());
    abre();
    ASSERT_EQ(pesquisa(), 3);
    seletor->codigo = QStringLiteral("1.02");
    seleciona({0, 1, 2});
    ASSERT_TRUE(click(janela, QStringLiteral("SB_Add_Pasta")));
    core::installService<core::RegrasMovimentacao>(nullptr);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("regra indisponível"))) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("1 registro(s) importado(s)."))) << prompts.lastText().toStdString();
    EXPECT_EQ(movimentos(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 1")), 1);
}

TEST_P(TelaConsultaVigiloTest, AnImportCancelledHalfWayWritesNothing)
{
    auto regras = std::make_shared<RegrasCancelamNaSegunda>();
    core::installService<core::RegrasMovimentacao>(regras);
    abre();
    regras->tela = janela;
    ASSERT_EQ(pesquisa(), 3);
    seletor->codigo = QStringLiteral("1.02");
    seleciona({0, 1, 2});
    ASSERT_TRUE(click(janela, QStringLiteral("SB_Add_Pasta")));
    core::installService<core::RegrasMovimentacao>(nullptr);
    EXPECT_EQ(regras->chamadas, 2);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Importação cancelada: nenhum registro foi importado.")});
    EXPECT_EQ(movimentos(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 1 OR dt_importado IS NOT NULL")), 0);
    EXPECT_FALSE(find<QWidget>(janela, QStringLiteral("pnlProgresso"))->isVisible());
}

TEST_P(TelaConsultaVigiloTest, GerarPrazo)
{
    abre();
    ASSERT_EQ(pesquisa(), 3);
    seleciona({0, 1});
    ASSERT_TRUE(click(janela, QStringLiteral("SpeedButton3")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar somente um registro para importar prazo !"));
    EXPECT_TRUE(agenda->chamadas.isEmpty());
    // An event never imported: the agenda gets movement 0.
    seleciona({1});
    ASSERT_TRUE(click(janela, QStringLiteral("SpeedButton3")));
    EXPECT_EQ(agenda->chamadas, QStringList{QStringLiteral("ADV1|0|inserir|P-2")});
}

TEST_P(TelaConsultaVigiloTest, TheSyntheticFootersAreToldApart)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_PluvoConfigRegraProcessos (codigo_comp, nr_processo, codigo_instancia, Data_Integracao) VALUES "
        "('P-1', '1', '1', '2026-01-02 00:00:00'), ('P-2', '2', '1', '2026-01-02 00:00:00');"));
    abre();
    find<QTabWidget>(janela, QStringLiteral("PageControl1"))->setCurrentIndex(1);
    ASSERT_TRUE(click(janela, QStringLiteral("Btn_Pesquisa_Consulta")));
    auto* g = find<ui_common::Grid>(janela, QStringLiteral("cxGridSintetico"));
    ASSERT_EQ(g->sourceModel()->rowCount(), 2);
    const int qtde = g->columnByField(QStringLiteral("Qtde_andamentos_recebidos"));
    EXPECT_EQ(g->footerText(g->columnByField(QStringLiteral("Nr_Processo"))), QStringLiteral("Qde. Processos: 2"));
    EXPECT_EQ(find<QLabel>(janela, QStringLiteral("Lbl_Andamentos_Recebidos"))->text(), QStringLiteral("Andamentos Recebidos: 3"));
    g->setGrouping({g->columnByField(QStringLiteral("Status"))});
    QAbstractItemModel* m = g->view()->model();
    EXPECT_EQ(m->index(0, qtde).data().toString(), QStringLiteral("Qde. And. Recebidos: 3"));
}

LAVRIX_INSTANTIATE_DB_TEST(TelaConsultaVigiloTest);

} // namespace
} // namespace lavrix::test
