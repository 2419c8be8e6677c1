// The rules window driven through its controls: editing a rule (its members'
// status, colours and count, saving without days, taking a folder off),
// creating rules from the folder search (what is listed, what joins, the
// overwrite box, rules named alike), the export read back by openpyxl, the
// grids' layouts kept per user and the date edits' decoration.
#include "regrasvigilotest.h"

#include "core/session.h"
#include "monitoring/data/regravigilostore.h"
#include "monitoring/rules/regrasvigilo.h"
#include "monitoring/screens/painellistaregras.h"
#include "monitoring/screens/tfrm_processos_usa_pluvo.h"
#include "platform/db/query.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTreeView>

namespace lavrix::test {
namespace {

using namespace monitoring;

class TelaRegrasTest : public RegrasVigiloTest {
protected:
    TFrm_Processos_Usa_Pluvo* abre() { return show(new TFrm_Processos_Usa_Pluvo); }
    ui_common::Grid* grade(QWidget* w, const char* nome) { return find<ui_common::Grid>(w, QString::fromLatin1(nome)); }
    int linhas(ui_common::Grid* g) { return g->gridModel()->rowCount(); }
    QString celula(ui_common::Grid* g, int linha, int coluna)
    {
        return g->gridModel()->index(linha, coluna).data().toString();
    }
    // The grid's row whose column holds the text.
    int linhaDe(ui_common::Grid* g, int coluna, const QString& texto)
    {
        for (int i = 0; i < linhas(g); ++i)
            if (celula(g, i, coluna) == texto) return i;
        return -1;
    }
    // The background the grid paints near the top right corner of a cell.
    QColor fundo(ui_common::Grid* g, int linha, int coluna)
    {
        const QRect r = g->view()->visualRect(g->gridModel()->index(linha, coluna));
        return g->view()->viewport()->grab().toImage().pixelColor(r.right() - 2, r.top() + 2);
    }
    QString abaAtual(TFrm_Processos_Usa_Pluvo* w) { return find<QTabWidget>(w, "PageControl1")->currentWidget()->objectName(); }
    // "Nova Regra", then "Executar" with no filter.
    void pesquisa(TFrm_Processos_Usa_Pluvo* w)
    {
        ASSERT_TRUE(click(w, "Btn_Nova_Regra"));
        ASSERT_EQ(abaAtual(w), "TS_Consulta");
        ASSERT_TRUE(click(w, "Btn_Executar"));
        ASSERT_EQ(abaAtual(w), "TS_Resultado");
    }
    void salva(TFrm_Processos_Usa_Pluvo* w, const QString& nome, bool sobrepor)
    {
        type(w, "Edt_Nome_Regra", nome);
        find<QCheckBox>(w, "CB_Sobrepor")->setChecked(sobrepor);
        if (sobrepor) prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "Btn_Salvar"));
    }
};

TEST_P(TelaRegrasTest, EditingARuleShowsItsMembersAndSavesWithoutDays)
{
    db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao, nivel) VALUES ('Z', 'Sem nível', 0)");
    pasta("P1", {{kNumeroSP1}});
    pasta("P2", {{kNumeroSP2}});
    pasta("P3", {{kNumeroErrado}});
    pasta("P4", {{kNumeroRJ, QStringLiteral("Z"), QStringLiteral("RJ")}});
    const int r = regra("Bancos", "1,3");
    for (const char* p : {"P1", "P2", "P3", "P4"}) ASSERT_TRUE(AdicionaPastaRegra(db(), *LeRegraVigilo(db(), r), p, "ANA"));
    sincronizador().integra({"P1", "P3"});

    auto* w = abre();
    auto* regras = grade(w, "DBG_Regras");
    ASSERT_EQ(linhas(regras), 1);
    EXPECT_EQ(celula(regras, 0, 1), "Bancos");
    EXPECT_EQ(celula(regras, 0, 2), "Andamentos");
    EXPECT_EQ(celula(regras, 0, 3), "Seg,Qua");
    EXPECT_FALSE(isEnabled(w, "Btn_Salvar_Regra"));
    ASSERT_TRUE(click(w, "Btn_Editar_Regra"));
    EXPECT_FALSE(regras->isVisible());
    EXPECT_FALSE(isEnabled(w, "Btn_Nova_Regra"));
    EXPECT_EQ(find<QLineEdit>(w, "Msk_Data_Filtro")->text(), "");
    // The filter date is a date edit: letters refused, completed on leaving.
    type(w, "Msk_Data_Filtro", "15x");
    find<QWidget>(w, "RB_Todos")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(find<QLineEdit>(w, "Msk_Data_Filtro")->text(), "15" + QDate::currentDate().toString("/MM/yyyy"));

    auto* membros = grade(w, "DBG_Processos");
    ASSERT_EQ(linhas(membros), 4);
    EXPECT_EQ(find<QLabel>(w, "Lbl_Quantidade")->text(), " Quantidade de registro(s) : 4");
    const struct {
        const char* pasta;
        const char* status;
        QColor fundo;
    } casos[] = {{"P1", "Monitorando", QColor()},
                 {"P2", "Sem integração", QColor(Qt::yellow)},
                 {"P3", "Número CNJ inválido", QColor(Qt::red)},
                 {"P4", "Nível instância não configurado", QColor(Qt::red)}};
    for (const auto& c : casos) {
        const int linha = linhaDe(membros, 1, c.pasta);
        ASSERT_GE(linha, 0) << c.pasta;
        EXPECT_EQ(celula(membros, linha, 9), QString::fromUtf8(c.status)) << c.pasta;
        // The focused row keeps the grid's colours: look at it from another.
        membros->setCurrent(membros->gridModel()->index(linha == 0 ? 1 : 0, 0));
        const QColor pintado = fundo(membros, linha, 0);
        if (c.fundo.isValid()) EXPECT_EQ(pintado, c.fundo) << c.pasta;
        else EXPECT_TRUE(pintado != QColor(Qt::yellow) && pintado != QColor(Qt::red)) << c.pasta;
    }

    // A pending member leaves without a question and is settled at once.
    membros->setCurrent(membros->gridModel()->index(linhaDe(membros, 1, "P2"), 0));
    find<QAction>(w, "Excluirpastadaregra1")->trigger();
    EXPECT_EQ(linhas(membros), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Vigilo_Excluir WHERE Data_Exclusao IS NOT NULL"), 1);
    // Added back by its number through the input box.
    prompts.answerInput(QStringLiteral("P2"));
    ASSERT_TRUE(click(w, "SB_Add_Pasta"));
    EXPECT_EQ(linhas(membros), 4);

    for (const char* dia : {"CB_Seg", "CB_Qua"}) find<QCheckBox>(w, dia)->setChecked(false);
    find<QLineEdit>(w, "Msk_Data_Filtro")->clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Salvar_Regra"));
    EXPECT_EQ(prompts.lastText(), "Deseja realmente salvar a regra ?");
    EXPECT_EQ(scalar("SELECT dias_regra FROM Rirod_PluvoConfigRegra").toString(), "");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE COALESCE(dias_regra, '') = ''"), 4);
    EXPECT_FALSE(scalar("SELECT data_filtro FROM Rirod_PluvoConfigRegra").isNull());
    EXPECT_TRUE(regras->isVisible());
    EXPECT_EQ(celula(regras, 0, 3), "");
    ASSERT_TRUE(click(w, "Btn_Editar_Regra"));
    EXPECT_EQ(find<QLineEdit>(w, "Msk_Data_Filtro")->text(), "");
}

TEST_P(TelaRegrasTest, ANewRuleTakesTheFoldersTheRobotCanFollow)
{
    db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('S', 'Sem nível')");
    db().exec("INSERT INTO Rirod_Tribunal_Integracao (tribunal, andamento, pecas) VALUES ('TJSP', 1, 1), ('TJRJ', 0, 0)");
    pasta("P1", {{kNumeroSP1}});
    pasta("P2", {{kNumeroErrado}});
    pasta("P3", {{kNumeroRJ, QStringLiteral("1"), QStringLiteral("RJ")}});
    pasta("P4", {{kNumeroSP2, QStringLiteral("S")}});
    const int antiga = regra("Antiga");
    ASSERT_TRUE(AdicionaPastaRegra(db(), *LeRegraVigilo(db(), antiga), "P1", "ANA"));

    auto* w = abre();
    pesquisa(w);
    auto* resultado = grade(w, "DBG_Resultado");
    ASSERT_EQ(linhas(resultado), 4);
    EXPECT_EQ(find<QLabel>(w, "Lbl_Quantidade_Resultado")->text(), " Quantidade de registros : 4");
    const struct {
        const char* pasta;
        const char* sigla;
        const char* status;
        const char* integracao;
    } casos[] = {{"P1", "TJSP", "Andamentos", "1"},
                 {"P2", "", "Número CNJ inválido", "-1"},
                 {"P3", "TJRJ", "Sem integração", "0"},
                 {"P4", "TJSP", "Instância inválida", "0"}};
    for (const auto& c : casos) {
        const int linha = linhaDe(resultado, 0, c.pasta);
        ASSERT_GE(linha, 0) << c.pasta;
        EXPECT_EQ(celula(resultado, linha, 2), c.sigla) << c.pasta;
        EXPECT_EQ(celula(resultado, linha, 4), QString::fromUtf8(c.status)) << c.pasta;
        EXPECT_EQ(celula(resultado, linha, 5), c.integracao) << c.pasta;
    }

    ASSERT_TRUE(click(w, "Btn_Salvar"));
    EXPECT_EQ(prompts.lastText(), "Favor dígitar o nome da regra !");
    // Without the overwrite box the folder gets a second member.
    salva(w, "Bancos", false);
    EXPECT_EQ(prompts.lastText(), "Regra criada com sucesso!");
    EXPECT_EQ(abaAtual(w), "TS_Lista_Regras");
    EXPECT_EQ(linhas(grade(w, "DBG_Regras")), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = 'P1'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp <> 'P1'"), 0);

    // A rule named alike with the same days, with the box: P1 leaves the
    // others and only the new rule holds it.
    pesquisa(w);
    salva(w, "Bancos", true);
    EXPECT_TRUE(prompts.texts().contains(
        "Atenção ! \nA opção \"Sobrepor configuração de pastas já configuradas.\" está selecionada.\n"
        "Todas as configurações das pastas acima serão excluidas (Caso exista).\nDeseja continuar ? "));
    const int nova = scalar("SELECT MAX(Codigo) FROM Rirod_PluvoConfigRegra").toInt();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = 'P1'"), 1);
    EXPECT_EQ(conta("SELECT codigo_regra FROM Rirod_PluvoConfigRegraProcessos"), nova);
    EXPECT_EQ(conta("SELECT Cod_Regra FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'"), nova);
    db::Query filtro = db().select("SELECT data_filtro FROM Rirod_PluvoConfigRegra WHERE Codigo = :c", {{"c", nova}});
    ASSERT_TRUE(filtro.next());
    EXPECT_EQ(filtro.date("data_filtro"), QDate(1899, 12, 29));

    // A search that finds nothing stays on its tab.
    ASSERT_TRUE(click(w, "Btn_Nova_Regra"));
    type(w, "Edt_Pasta", "P9");
    ASSERT_TRUE(click(w, "Btn_Executar"));
    EXPECT_EQ(prompts.lastText(), "Nenhum registro encontrado !");
    EXPECT_EQ(abaAtual(w), "TS_Consulta");
    ASSERT_TRUE(click(w, "Btn_Voltar_Consulta"));
    EXPECT_EQ(abaAtual(w), "TS_Lista_Regras");
}

TEST_P(TelaRegrasTest, TheExportIsReadBackWithCodesAsText)
{
    pasta("0012", {{kNumeroSP1}});
    db().exec("UPDATE Rirod_CliFor SET Nome = 'Comércio Lira' WHERE Codigo = 'C1'");
    QTemporaryDir pastaSaida;
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    auto* w = abre();
    pesquisa(w);
    const QString arquivo = pastaSaida.filePath("resultado.xlsx");
    prompts.answerFile(arquivo);
    find<QAction>(w, "Exportarresultado1")->trigger();
    ui_common::setAbreArquivoHook({});
    ASSERT_EQ(abertos, QStringList{arquivo});
    QProcess p;
    p.start("/usr/bin/python3", {"-c",
                                 "import json, sys, openpyxl\n"
                                 "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                 "print(json.dumps([[c.value for c in r] for r in ws.iter_rows()]))",
                                 arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray linhas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas.at(0).toArray().at(0).toString(), "Código Pasta");
    EXPECT_EQ(linhas.at(0).toArray().at(4).toString(), "Status Integração");
    const QJsonArray linha = linhas.at(1).toArray();
    EXPECT_EQ(linha.at(0), QJsonValue("0012"));
    EXPECT_EQ(linha.at(1).toString(), "Comércio Lira");
    EXPECT_EQ(linha.at(5), QJsonValue("1"));
}

TEST_P(TelaRegrasTest, TheRulesGridKeepsEachUsersLayout)
{
    regra("Bancos", "1");
    {
        auto* w = abre();
        auto* g = grade(w, "DBG_Regras");
        g->moveColumn(g->columnByField("nome_regra"), 0);
        g->setColumnWidth(g->columnByField("Tipo_Pesquisa"), 210);
        w->reject();
    }
    auto* w = abre();
    auto* g = grade(w, "DBG_Regras");
    EXPECT_EQ(g->columnsInPositionOrder().first(), g->columnByField("nome_regra"));
    EXPECT_EQ(g->column(g->columnByField("Tipo_Pesquisa")).width, 210);
    EXPECT_EQ(celula(g, 0, g->columnByField("nome_regra")), "Bancos");
    w->reject();

    // Another user sees the grid as designed.
    core::session().userCode = QStringLiteral("BIA");
    auto* outro = grade(abre(), "DBG_Regras");
    EXPECT_EQ(outro->columnsInPositionOrder().first(), outro->columnByField("codigo"));
    EXPECT_NE(outro->column(outro->columnByField("Tipo_Pesquisa")).width, 210);
}

// The check-list dialog: records how it was asked to present itself and
// ticks the codes it is told.
class MultiSelecaoRegra : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    static inline QString titulo;
    static inline bool chaveNaLinha = false;
    static inline QStringList marcar;
    void configura(const QString&, const QString&, const QString&, const db::SqlCondition&) override {}
    void apresenta(const ui_common::ApresentacaoMultiSelecao& a) override { chaveNaLinha = a.chaveNaLinha; }
    void Inicia(QStringList& lista) override
    {
        titulo = windowTitle();
        lista = marcar;
    }
};

TEST_P(TelaRegrasTest, TheMultiSelectionDialogsCarryTheirTitles)
{
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new MultiSelecaoRegra{};
    });
    auto* w = abre();
    ASSERT_TRUE(click(w, "Btn_Nova_Regra"));
    struct Caso {
        const char* botao;
        const char* titulo;
        bool chaveNaLinha;
        const char* controle; // disabled once a code is chosen
    };
    const Caso casos[] = {
        {"Btn_Multi_Cliente", "Cliente", true, "Edt_Cliente"},
        {"Btn_Multi_Unidade", "Unidade", false, "Cbx_Unidade"},
        {"Btn_Multi_TipoProjeto", "Tipo de Projeto", false, "Cbx_TipoProjeto"},
        {"Btn_Multi_FaseProjeto", "Fase do Projeto", false, "Cbx_FaseProjeto"},
        {"Btn_Multi_Tribunal", "Local / Tribunais", false, "Cbx_Tribunal"},
        {"Btn_Multi_Instancia", "Instância", false, "Cbx_Instancia"},
        {"Btn_Multi_Cidade", "Comarca \\ Cidade", false, "Cbx_Cidade"},
        {"Btn_Multi_Movimentacao", "Movimentação", false, "Cbx_Movimentacao"},
        {"Btn_Multi_Decisao", "Decisão", false, "Cbx_Decisao"},
    };
    MultiSelecaoRegra::marcar = {QStringLiteral("0012"), QString()};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        MultiSelecaoRegra::titulo.clear();
        MultiSelecaoRegra::chaveNaLinha = !c.chaveNaLinha;
        ASSERT_TRUE(click(w, c.botao));
        EXPECT_EQ(MultiSelecaoRegra::titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(MultiSelecaoRegra::chaveNaLinha, c.chaveNaLinha);
        EXPECT_FALSE(find<QWidget>(w, QString::fromLatin1(c.controle))->isEnabled());
    }
    EXPECT_EQ(find<QLineEdit>(w, "Edt_Cliente")->text(), "Multi-Seleção");
    ui_common::unregisterScreen("TfrmMultiSelecao");
}

LAVRIX_INSTANTIATE_DB_TEST(TelaRegrasTest);

} // namespace
} // namespace lavrix::test
