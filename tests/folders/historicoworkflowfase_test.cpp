// The folder's workflow history (steps with their "Tempo", the export read
// back by openpyxl), its phase history (the save's phase audit rows in
// order, described) and the phase-history filter of the search page (half
// ranges refused, the condition finding the right folders, handed to the
// page that opened it); on both engines.
#include "pastatest.h"

#include "core/clock.h"
#include "core/routines/log.h"
#include "folders/histories/tfrmhistfasepasta.h"
#include "folders/histories/tfrmhistworkflow.h"
#include "folders/registerfolders.h"
#include "folders/screen/tform_pastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "folders/search/pesquisapastas.h"
#include "folders/search/tfrmhistfase_filtro.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace lavrix::test {
namespace {

// Checks how a folder's workflow steps and phase changes are listed, exported and turned into a
// search condition, on rows that the tests write straight into the tables. SetUp provides folders
// F1 to F4, two users and the phase descriptions, and mudaFase adds the audit rows that the phase
// history and the phase filter both read. A condition goes through busca, which runs the folder
// search with it; coluna and planilha turn a record set and a workbook into lists to compare.
// Dates are built with dt, down to the millisecond, so range limits can be hit exactly.
QDateTime dt(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms));
}

class HistoricoWorkflowFaseTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The folders differ only in their code, so a difference in what a search finds has to
        // come from their audit rows.
        for (const char* p : {"F1", "F2", "F3", "F4"})
            db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc) "
                      "VALUES (:p, :p, '1', 'CLI', '01', 'Pasta', 'Ativa', 'Ativo')",
                      {{"p", QString::fromLatin1(p)}});
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana Souza'), ('bia', 'Beatriz Lima')");
        db().exec("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('INI', 'Inicial'), ('REC', 'Recurso'), "
                  "('EXE', 'Execução'), ('G.', 'Grupo')");
    }
    void TearDown() override
    {
        // Runs after every fixture test, even those that registered no screens, so that the global
        // registry does not carry these names into the next one.
        for (const char* t : {"TfrmHistWorkFlow", "TfrmHistFasePasta", "TfrmHistFase_Filtro", "TForm_Pastas"})
            ui_common::unregisterScreen(QString::fromLatin1(t));
        ui_common::setAbreArquivoHook({});
        PastaTest::TearDown();
    }
    // A phase change as the folder save audits it.
    void mudaFase(const char* pasta, const char* de, const char* para, const char* usuario, const QDateTime& quando,
                  const char* tabela = "Rirod_Pastas")
    {
        // Field and operation are fixed, but tabela may name another table. Such a row carries a
        // folder's code in Ident_Registro and still must not count as that folder's phase change.
        db().exec("INSERT INTO Rirod_Auditoria (Tabela, Ident_Registro, Campo, Registro_Antigo, Registro_Atual, Usuario, "
                  "Operacao, Data) VALUES (:t, :p, 'Fase Projeto', :de, :para, :u, 'A', :d)",
                  {{"t", QString::fromLatin1(tabela)}, {"p", QString::fromLatin1(pasta)}, {"de", QString::fromLatin1(de)},
                   {"para", QString::fromLatin1(para)}, {"u", QString::fromLatin1(usuario)}, {"d", quando}});
    }
    // The folders the search finds with the phase condition alone.
    QStringList busca(const db::SqlCondition& condicao)
    {
        folders::Tpastas& p = registro();
        folders::PesquisaPastas pesquisa(p);
        folders::CriteriosPesquisa c;
        c.filtroHistoricoFase = condicao;
        const folders::ResultadoPesquisa r = pesquisa.executa(c, {});
        // A search that did not run returns a marker instead of an empty list, because an empty
        // list is a valid result that one check below expects.
        if (!r.executada) return {QStringLiteral("<parou>")};
        QStringList out;
        for (p.first(); !p.eof(); p.next()) out << p.value("Codigo_Comp").toString();
        // Sorted so that the expected lists do not depend on the order in which an engine returns
        // the folders.
        out.sort();
        return out;
    }
    // Keeps the record order, unlike busca, because the tests use it to check sorting. It leaves
    // the cursor past the last record, so first() is needed before reading a single row
    // afterwards.
    static QStringList coluna(db::RecordSet& rs, const char* campo)
    {
        QStringList r;
        for (rs.first(); !rs.eof(); rs.next()) r << rs.value(QString::fromLatin1(campo)).toString();
        return r;
    }
    // Reads the first sheet of a workbook back as text rows.
    static QJsonArray planilha(const QString& arquivo)
    {
        QProcess p;
        p.start("/usr/bin/python3", {"-c",
                                     "import json, sys, openpyxl\n"
                                     "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                     "print(json.dumps([[None if c.value is None else str(c.value) for c in r] "
                                     "for r in ws.iter_rows()]))",
                                     arquivo});
        // EXPECT is used because ASSERT needs a function that returns void. If the script fails,
        // its output is not valid JSON, the array comes back empty and the caller's row count
        // stops the test.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }
};

TEST(HistoricoWorkflowTempo, LateOnTimeOrEmpty)
{
    const QDateTime agora = dt(2026, 5, 15, 10);
    struct Caso {
        QVariant limite, saida;
        QString tempo;
    } casos[] = {
        {dt(2026, 5, 10), dt(2026, 5, 12), "Atrasado"},
        {dt(2026, 5, 12), dt(2026, 5, 10), "Em Tempo"},
        {dt(2026, 5, 12, 18), dt(2026, 5, 12, 18), "Em Tempo"},
        {dt(2026, 5, 16), QVariant(), "Em Tempo"}, // open step, planned tomorrow
        {dt(2026, 5, 14), QVariant(), "Atrasado"}, // open step, planned yesterday
        {QVariant(), dt(2026, 5, 12), ""},
        {QVariant(), QVariant(), ""},
    };
    // A finished step compares its exit with the limit, whatever the present time: limit 10 May
    // and exit 12 May is late, while equal moments are on time. An open step compares agora with
    // the limit instead. Without a limit the text is empty, even when the exit is known.
    for (const Caso& c : casos)
        EXPECT_EQ(folders::TempoPassoWorkflow(c.limite, c.saida, agora), c.tempo)
            << c.limite.toString().toStdString() << " / " << c.saida.toString().toStdString();
}

TEST_P(HistoricoWorkflowFaseTest, WorkflowHistoryListsTheFolderStepsAndExports)
{
    // The entry dates are 2 May for "Abrir", 12 May for "Analisar" and 1 May for "Arquivar", which
    // is not the insertion order, so the list expected below proves sorting by entry. The F2 step
    // must stay out.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Hist (pasta, acao_descricao, status_descricao, data_entrada, "
              "usuario_entrada, data_limite, data_saida, atual) VALUES "
              "('F1', 'Abrir', 'Aberto', :e1, 'ana', :l1, :s1, 0), "
              "('F1', 'Analisar', 'Em análise', :s1, 'ana', :l2, NULL, 1), "
              "('F1', 'Arquivar', 'Arquivado', :e0, 'bia', NULL, :e1, 0), "
              "('F2', 'Abrir', 'Aberto', :e1, 'bia', :l1, NULL, 1)",
              {{"e0", dt(2026, 5, 1)}, {"e1", dt(2026, 5, 2)}, {"l1", dt(2026, 5, 10)}, {"s1", dt(2026, 5, 12, 9)},
               {"l2", dt(2026, 5, 16)}});
    // "Analisar" is still open with a limit of 16 May, so its "Tempo" depends on the present time;
    // a fixed clock keeps it on time whenever the test runs.
    core::ManualClock relogio(dt(2026, 5, 15, 10));
    folders::registerFolders();
    // Checks only that the registered name creates the right type. The widget is then dropped,
    // because the rest needs a dialog that uses the fixed clock.
    QWidget* w = ui_common::createScreen("TfrmHistWorkFlow", nullptr, "inicia(F1)");
    ASSERT_NE(qobject_cast<folders::TfrmHistWorkFlow*>(w), nullptr);
    delete w;

    auto* f = show(new folders::TfrmHistWorkFlow(nullptr, relogio));
    f->inicia("F1");
    EXPECT_EQ(f->windowTitle(), "Histórico WorkFlow");
    EXPECT_EQ(coluna(f->qryHistorico(), "acao_descricao"), (QStringList{"Arquivar", "Abrir", "Analisar"}));
    EXPECT_EQ(coluna(f->qryHistorico(), "Tempo"), (QStringList{"", "Atrasado", "Em Tempo"}));

    QTemporaryDir pasta;
    ui_common::setAbreArquivoHook([](const QString&) { return true; });
    prompts.answerFile(pasta.filePath("workflow.xlsx"));
    const QString arquivo = f->SB_Exportar_ExcelClick();
    ASSERT_EQ(arquivo, pasta.filePath("workflow.xlsx"));
    const QJsonArray linhas = planilha(arquivo);
    ASSERT_EQ(linhas.size(), 4);
    const QJsonArray titulos = linhas.at(0).toArray();
    // Columns are found by title so the checks do not depend on their position; a missing title
    // leaves -1, which the asserts stop before it is used as an index.
    int tempo = -1, acao = -1;
    for (int i = 0; i < titulos.size(); ++i) {
        if (titulos.at(i).toString() == "Tempo") tempo = i;
        if (titulos.at(i).toString() == "Ação") acao = i;
    }
    ASSERT_GE(tempo, 0);
    ASSERT_GE(acao, 0);
    // Row 0 holds the titles and row 1 "Arquivar", so "Abrir" is row 2 and "Analisar" row 3.
    EXPECT_EQ(linhas.at(2).toArray().at(acao).toString(), "Abrir");
    EXPECT_EQ(linhas.at(2).toArray().at(tempo).toString(), "Atrasado");
    EXPECT_EQ(linhas.at(3).toArray().at(tempo).toString(), "Em Tempo");
    ASSERT_TRUE(click(f, "Btn_Sair"));
}

TEST_P(HistoricoWorkflowFaseTest, PhaseHistoryListsTheFolderChangesInOrder)
{
    // Written out of date order so that the lists below prove sorting: 3 May, 20 May, 1 June. The
    // F2 row and the Rirod_CliFor row, which also carries F1, must both be left out.
    mudaFase("F1", "INI", "REC", "bia", dt(2026, 5, 20, 14));
    mudaFase("F1", "", "INI", "ana", dt(2026, 5, 3, 9));
    mudaFase("F1", "REC", "EXE", "ana", dt(2026, 6, 1, 8));
    mudaFase("F2", "INI", "REC", "ana", dt(2026, 5, 4));
    mudaFase("F1", "X", "Y", "ana", dt(2026, 5, 5), "Rirod_CliFor");
    folders::registerFolders();
    // No inicia call follows here, so the rows found below also prove that the text "inicia(F1)"
    // reached the dialog and chose the folder.
    auto* f = qobject_cast<folders::TfrmHistFasePasta*>(ui_common::createScreen("TfrmHistFasePasta", nullptr, "inicia(F1)"));
    ASSERT_NE(f, nullptr);
    show(f);
    EXPECT_EQ(f->windowTitle(), "Histórico das Fases da Pasta");
    EXPECT_EQ(coluna(f->qryHistorico(), "Usuario"), (QStringList{"ana", "bia", "ana"}));
    // The codes are shown by their descriptions. The first change has no former phase, and its row
    // must stay with a blank rather than drop out for want of a match.
    EXPECT_EQ(coluna(f->qryHistorico(), "FaseAnterior"), (QStringList{"", "Inicial", "Recurso"}));
    EXPECT_EQ(coluna(f->qryHistorico(), "FaseAtual"), (QStringList{"Inicial", "Recurso", "Execução"}));
    f->qryHistorico().first();
    EXPECT_EQ(f->qryHistorico().value("Data").toDateTime(), dt(2026, 5, 3, 9));
}

TEST_P(HistoricoWorkflowFaseTest, PhaseFilterFindsTheFoldersOfItsClauses)
{
    mudaFase("F1", "INI", "REC", "ana", dt(2026, 5, 20, 0));          // first moment of the range
    // The half second matters: an upper limit of 23:59:59 would lose this change, though it still
    // belongs to 21 May.
    mudaFase("F2", "INI", "EXE", "bia", dt(2026, 5, 21, 23, 59, 59, 500)); // last moment of it
    mudaFase("F3", "INI", "REC", "ana", dt(2026, 5, 22, 0));          // just after
    mudaFase("F3", "REC", "EXE", "ana", dt(2026, 5, 19, 23, 59, 59)); // just before
    mudaFase("F4", "INI", "REC", "bia", dt(2026, 5, 20, 12), "Rirod_CliFor"); // another table's audit
    struct Caso {
        const char* nome;
        // The four strings are first date, last date, user and new phase; an empty one adds no
        // clause.
        folders::CriterioHistoricoFase criterio;
        QStringList pastas;
    } casos[] = {
        {"intervalo com dia acima de 12", {"20/05/2026", "21/05/2026", "", ""}, {"F1", "F2"}},
        {"só o usuário", {"", "", "bia", ""}, {"F2"}},
        {"só a fase", {"", "", "", "REC"}, {"F1", "F3"}},
        {"intervalo, usuário e fase", {"19/05/2026", "22/05/2026", "ana", "EXE"}, {"F3"}},
        {"um único dia", {"22/05/2026", "22/05/2026", "", ""}, {"F3"}},
    };
    for (const Caso& c : casos) {
        const auto condicao = folders::MontaFiltroHistoricoFase(c.criterio);
        // The result is an optional and must hold a value before it is used. A condition that is
        // present but empty is something else: it means no filter, as the blank date mask below
        // shows.
        ASSERT_TRUE(condicao.has_value()) << c.nome;
        // All clauses must hold for the same audit row. In the combined case F1 has user ana but
        // phase REC, and F2 has EXE but user bia, so only F3 remains, through its change of 19
        // May.
        EXPECT_EQ(busca(*condicao), c.pastas) << c.nome;
    }
    // The user alone binds only the user.
    EXPECT_EQ(folders::MontaFiltroHistoricoFase({"", "", "bia", ""})->values(), QVariantList{"bia"});
    // Nothing chosen: no condition.
    EXPECT_TRUE(folders::MontaFiltroHistoricoFase({"  /  /    ", "", "", ""})->isEmpty());
    // A quote in a value stays a value.
    EXPECT_EQ(busca(*folders::MontaFiltroHistoricoFase({"", "", "x') OR (1 = 1", ""})), QStringList{});
}

TEST_P(HistoricoWorkflowFaseTest, PhaseFilterRefusesAHalfRangeAndHandsOverOnSave)
{
    struct Caso {
        const char *inicial, *final_;
    } meias[] = {{"20/05/2026", ""}, {"", "21/05/2026"}};
    for (const Caso& c : meias) {
        // A new dialog for each half, so that no date typed in the previous case completes the
        // range.
        auto* f = show(new folders::TfrmHistFase_Filtro);
        bool gravou = false;
        f->aoGravar = [&](const db::SqlCondition&) { gravou = true; };
        find<QLineEdit>(f, "edtDataInicial")->setText(c.inicial);
        find<QLineEdit>(f, "edtDataFinal")->setText(c.final_);
        prompts.clear();
        ASSERT_TRUE(click(f, "btnGravar"));
        EXPECT_EQ(prompts.lastText(), "O intervalo de datas está incompleto.");
        EXPECT_FALSE(gravou);
        // A refusal neither calls aoGravar nor closes the dialog, so the dates can still be
        // completed; the test has to close it itself.
        EXPECT_TRUE(f->isVisible());
        f->close();
    }

    // From the search page: opening clears the page's condition; "Gravar"
    // with only a user hands over the user clause; "Cancelar" leaves it as
    // the opening left it; "Limpar tudo" and "Gravar" clear it.
    folders::registerFolders();
    auto* pagina = show(new folders::PaginaPesquisaPastas);
    ASSERT_TRUE(click(pagina, "btnPesquisaDetalhada"));
    // This leftover condition binds no value, so the "bia" found afterwards can only have come
    // from the dialog.
    pagina->defineFiltroHistoricoFase(db::SqlCondition("1 = 0"));
    // Queues what is to be done in the filter before the click that opens it, since the timer
    // fires from the event loop running while the dialog is open. faz is copied into the timer
    // because naJanela has returned by then. The isVisible test passes over dialogs that were
    // closed earlier but may still exist.
    const auto naJanela = [](std::function<void(folders::TfrmHistFase_Filtro*)> faz) {
        QTimer::singleShot(0, [faz] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<folders::TfrmHistFase_Filtro*>(w); f && f->isVisible()) faz(f);
        });
    };
    naJanela([this](folders::TfrmHistFase_Filtro* f) {
        auto* usuario = find<QComboBox>(f, "cbxUsuario");
        // Chosen by item data, the user's code, so the text shown in the list does not matter.
        usuario->setCurrentIndex(usuario->findData("bia"));
        click(f, "btnGravar");
    });
    ASSERT_TRUE(click(pagina, "btnHistoricoFase"));
    EXPECT_EQ(pagina->criterios().filtroHistoricoFase.values(), QVariantList{"bia"});

    naJanela([this](folders::TfrmHistFase_Filtro* f) { click(f, "btnCancelar"); });
    pagina->defineFiltroHistoricoFase(folders::MontaFiltroHistoricoFase({"", "", "ana", ""}).value());
    ASSERT_TRUE(click(pagina, "btnHistoricoFase"));
    EXPECT_TRUE(pagina->criterios().filtroHistoricoFase.isEmpty()); // cleared when the filter opened

    pagina->defineFiltroHistoricoFase(db::SqlCondition("1 = 0"));
    naJanela([this](folders::TfrmHistFase_Filtro* f) {
        // Half a range on purpose: if "Limpar tudo" left this date in place, "Gravar" would refuse
        // it and the dialog would stay open.
        find<QLineEdit>(f, "edtDataInicial")->setText("01/05/2026");
        click(f, "btnLimparTudo");
        click(f, "btnGravar");
    });
    ASSERT_TRUE(click(pagina, "btnHistoricoFase"));
    EXPECT_TRUE(pagina->criterios().filtroHistoricoFase.isEmpty());
}

TEST_P(HistoricoWorkflowFaseTest, ShowingTheFolderScreenClearsThePhaseCondition)
{
    QTemporaryDir local;
    // Set before the screen is created, so that what it logs goes to a folder that is removed with
    // this test.
    core::log::setTempFolderForTesting(local.path());
    auto* t = show(new folders::TForm_Pastas);
    t->inicia();
    t->paginaPesquisa().defineFiltroHistoricoFase(folders::MontaFiltroHistoricoFase({"", "", "ana", ""}).value());
    // The condition was set after the first show, so hiding and showing the same screen again is
    // what has to clear it.
    t->hide();
    t->show();
    EXPECT_TRUE(t->paginaPesquisa().criterios().filtroHistoricoFase.isEmpty());
}

// Covers the TEST_P bodies only; the plain TEST on TempoPassoWorkflow needs no database and runs
// once.
LAVRIX_INSTANTIATE_DB_TEST(HistoricoWorkflowFaseTest);

} // namespace
} // namespace lavrix::test
