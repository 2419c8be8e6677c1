// "Lista de formulários web" through its controls: the questions and the
// mandatory code, the rows per lawsuit instance, the acceptance columns, the
// answer columns of a standard and of another form, and the export.
#include "core/serviceregistry.h"
#include "integrations/rules/listaformularioweb.h"
#include "integrations/screens/tfrmlistaformularioweb.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

// Decodes a UTF-8 literal, so captions and answers with accents compare equal to the screen's
// text.
QString lwU8(const char* t) { return QString::fromUtf8(t); }

// The hours are counted by clock-hour boundaries crossed, not by elapsed time, and that count is
// then held against the window. From 10:59, an acceptance at 11:01 is two minutes later but gives
// 1, and 15:00 gives 15 - 10 = 5.
TEST(ListaFormularioWebRegras, TheHoursCrossedAndTheAcceptanceWindow)
{
    // One minute before the hour, so that a count of crossed hours and a count of elapsed hours
    // come out different.
    const QDateTime prazo(QDate(2026, 3, 2), QTime(10, 59));
    struct Caso {
        QVariant status;
        QDateTime aceite;
        QVariant janela;
        QVariant horas;
        const char* dentro;
    };
    // With a null window 4 hours still pass and 5 do not. With a window of 8, 17:30 gives 7 and
    // passes, while 01:00 on the next day gives 25 - 10 = 15 and fails. A refusal (status 1), a
    // missing acceptance time or a null status gives no hours and an empty answer, not "Não".
    const Caso casos[] = {
        {0, QDateTime(QDate(2026, 3, 2), QTime(11, 1)), {}, 1, "Sim"},
        {0, QDateTime(QDate(2026, 3, 2), QTime(14, 59)), {}, 4, "Sim"},
        {0, QDateTime(QDate(2026, 3, 2), QTime(15, 0)), {}, 5, "Não"},
        {0, QDateTime(QDate(2026, 3, 3), QTime(1, 0)), 8, 15, "Não"},
        {0, QDateTime(QDate(2026, 3, 2), QTime(17, 30)), 8, 7, "Sim"},
        {1, QDateTime(QDate(2026, 3, 2), QTime(11, 0)), {}, {}, ""},
        {0, QDateTime(), {}, {}, ""},
        {QVariant(), QDateTime(QDate(2026, 3, 2), QTime(11, 0)), {}, {}, ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tempoDeAceite(c.status, prazo, c.aceite), c.horas) << c.aceite.toString().toStdString();
        EXPECT_EQ(aceitoDentroDoPrazo(c.status, prazo, c.aceite, c.janela), lwU8(c.dentro))
            << c.aceite.toString().toStdString();
    }
    EXPECT_EQ(diligenciaAceita(0), QStringLiteral("Sim"));
    EXPECT_EQ(diligenciaAceita(1), lwU8("Não"));
    EXPECT_EQ(textoPolo(3), lwU8("Autor/Réu"));
    EXPECT_EQ(textoProcessoDigital(1), QStringLiteral("Processo digital"));
    EXPECT_EQ(textoProcessoDigital(QVariant()), lwU8("Processo Físico"));
    // The lookup returns a pointer that is null for a form without fixed columns, as the last
    // check of this test shows, so it can be dereferenced here only because this form has them.
    const ColunaRespostaFixa& cumprimento = colunasFixasFormulario(QStringLiteral("diligenciaCorrespondente"))->first();
    EXPECT_EQ(decodificaResposta(cumprimento, QStringLiteral("PC")), QStringLiteral("Parcialmente Cumprida"));
    // A code outside the column's table decodes to an empty text and is not shown raw.
    EXPECT_EQ(decodificaResposta(cumprimento, QStringLiteral("X")), QString());
    EXPECT_EQ(colunasFixasFormulario(QStringLiteral("outroForm")), nullptr);
}

// Stands in for the selection dialogs. It answers only the movement-code request with a fixed code
// and hands back the current value for any other operation, so an unexpected lookup changes
// nothing; the operations asked for are kept in pedidos.
class CodMovEscolhido : public ui_common::Seletores {
public:
    QStringList pedidos;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao;
        return p.operacao == QLatin1String("IniciaTipoMovFormWeb") ? QStringLiteral("OS.DIL") : p.atual;
    }
};

// Fixture with two folders of one client and two movement codes, each tied to a form. The
// deadlines are left to each test, because their dates, status and acceptance time are what decide
// the rows and the acceptance columns.
class ListaFormularioWebTest : public test::ScreenTest {
protected:
    // The base set-up runs first because the inserts below need its database. The two codes differ
    // in both form and window: OS.DIL has no window of its own, OS.OUT has 6 hours.
    void SetUp() override
    {
        ScreenTest::SetUp();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Cliente Um')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('COR', 'Correspondente Alfa')");
        codMov("OS.DIL", "diligenciaCorrespondente", QVariant());
        codMov("OS.OUT", "outroTeste", 6);
        db().exec("INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo) VALUES ('outroTeste', "
                  "'Outro', '1', 2, 'correspondente')");
        // The answer table of the second form is made here, with agenda_id as the link to a
        // deadline. Its column names matter: the list shows them as captions for a form without
        // fixed columns.
        db().exec(QStringLiteral("CREATE TABLE Rirod_FM_outroTeste (id INTEGER, agenda_id INTEGER, notaLivre TEXT, "
                                 "paginas VARCHAR(255))"));
        // The folders are opposites, so the decoded columns can be told apart: C1/0001 is digital
        // with polo 0 ("Autor"), C1/0002 is not digital and has polo 1 ("Réu"). Only C1/0001 gets
        // lawsuit instances, two of them.
        pasta("C1/0001", 1, 0);
        pasta("C1/0002", 0, 1);
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual, D_UF) VALUES "
                  "('C1/0001', '0001-11', 1, 'SP'), ('C1/0001', '0001-22', 0, 'RJ')");
    }
    // The selector service and the file-opening hook outlive a single test, so both are reset
    // here. The hook of the export test captures a local list by reference and must not be called
    // after that test has ended.
    void TearDown() override
    {
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::setAbreArquivoHook({});
        ScreenTest::TearDown();
    }
    // The code doubles as its description. An empty janela stands for a code without an acceptance
    // window.
    void codMov(const char* codigo, const char* form, const QVariant& janela)
    {
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, formulario_id, Prazo_Aceitar_Corresp) VALUES (:c, :c, :f, :j)",
                  {{"c", QString::fromLatin1(codigo)}, {"f", QString::fromLatin1(form)}, {"j", janela}});
    }
    void pasta(const char* codigo, int digital, int polo)
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Unidade, PrcDigital, polo) VALUES "
                  "(:p, 'C1', :p, 'C1', 'SP', :d, :o)",
                  {{"p", QString::fromLatin1(codigo)}, {"d", digital}, {"o", polo}});
    }
    // Inserts a movement and then a deadline that points to it, and returns the deadline's Ident,
    // which the answer tables store as agenda_id. The movement must come first because its Ident
    // goes into Mov.
    int prazo(const char* pasta, const char* codMov, const QDateTime& data, const QVariant& status,
              const QDateTime& aceite, int backOffice = 1)
    {
        const int mov = db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES (:p, :c) RETURNING Ident",
                                    {{"p", QString::fromLatin1(pasta)}, {"c", QString::fromLatin1(codMov)}})
                            .toInt();
        // One date fills both Data and Data_Prazo. An invalid acceptance time is passed as an
        // empty value, so a deadline can be made that nobody has accepted yet.
        return db().scalar("INSERT INTO Rirod_Agenda_table (Pasta, Mov, CodMov, Advogado, Data, Data_Prazo, BackOffice, "
                           "Ag_EOS, status_correspondente, Data_correspondente) VALUES (:p, :m, :c, 'COR', :d, :d, :b, 1, "
                           ":s, :a) RETURNING Ident",
                           {{"p", QString::fromLatin1(pasta)},
                            {"m", mov},
                            {"c", QString::fromLatin1(codMov)},
                            {"d", data},
                            {"b", backOffice},
                            {"s", status},
                            {"a", aceite.isValid() ? QVariant(aceite) : QVariant()}})
            .toInt();
    }
    // Collects captions in the order shown on screen and leaves hidden columns out, so the
    // positions checked by the tests are those the user sees.
    QStringList legendas(ui_common::Grid* g)
    {
        QStringList l;
        for (int c : g->columnsInPositionOrder())
            if (g->column(c).visible) l << g->column(c).caption;
        return l;
    }
    // Reading a value moves the dataset's current row and leaves it there.
    QVariant valor(TfrmListaformularioWeb* w, int linha, const QString& campo)
    {
        w->qryPadrao->setRow(linha);
        return w->qryPadrao->value(campo);
    }
    TfrmListaformularioWeb* abre()
    {
        auto* w = show(new TfrmListaformularioWeb);
        return w;
    }
};

// Answering No to the question about the missing period must end the search before the query is
// opened and before a column is made, even though a matching deadline exists.
TEST_P(ListaFormularioWebTest, NoPeriodAsksFirstAndNoLeavesTheGrid)
{
    prazo("C1/0002", "OS.DIL", QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 0, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    auto* w = abre();
    type(w, "edtCodMov", "OS.DIL");
    // The answer is queued before the click, because the question is raised while the click is
    // being handled.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnPesquisar"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, QStringLiteral("Confirma"));
    EXPECT_EQ(prompts.records()[0].text, textoListaSemPeriodo());
    EXPECT_FALSE(w->qryPadrao->isActive());
    EXPECT_EQ(w->grdLista->columnCount(), 0);
    // The grid must accept repaints again on this early exit too; with updates left off, the
    // widget would no longer be redrawn.
    EXPECT_TRUE(w->grdLista->updatesEnabled());
}

// The period is filled in from the start, so the first search can stop only on the missing
// movement code. The same screen then searches normally, which shows that the stop left nothing
// behind.
TEST_P(ListaFormularioWebTest, AStopOnTheMandatoryCodeThenANormalSearch)
{
    prazo("C1/0002", "OS.DIL", QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 0, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    auto* w = abre();
    find<QCheckBox>(w, "chkDataPrazo")->setChecked(true);
    // The dates are typed as day, month and year digits: 1 to 31 March 2026, which holds the
    // deadline of 2 March.
    type(w, "edtPrazoInicio", "01032026");
    type(w, "edtPrazoFim", "31032026");
    ASSERT_TRUE(click(w, "btnPesquisar"));
    EXPECT_EQ(prompts.lastText(), textoListaCodMovObrigatorio());
    EXPECT_TRUE(w->grdLista->updatesEnabled());
    // Drops the message about the code, so the empty record list checked after the next search
    // speaks for that search alone.
    prompts.clear();
    auto selecao = std::make_shared<CodMovEscolhido>();
    core::installService<ui_common::Seletores>(selecao);
    ASSERT_TRUE(click(w, "btnPesqCodMov"));
    EXPECT_EQ(find<QLineEdit>(w, "edtCodMov")->text(), QStringLiteral("OS.DIL"));
    ASSERT_TRUE(click(w, "btnPesquisar"));
    // With a period given, the question about the missing one must not appear.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_TRUE(w->grdLista->updatesEnabled());
    // A period that leaves the deadline out.
    type(w, "edtPrazoInicio", "01042026");
    type(w, "edtPrazoFim", "30042026");
    ASSERT_TRUE(click(w, "btnPesquisar"));
    EXPECT_EQ(w->qryPadrao->recordCount(), 0);
}

// Follows three back-office deadlines into four rows: the one on the folder with two instances
// appears twice, the other two once each. The fourth deadline is there only to be left out.
TEST_P(ListaFormularioWebTest, TwoInstancesTwoRowsTheAcceptanceColumnsAndTheDecodedAnswers)
{
    const QDateTime d(QDate(2026, 3, 2), QTime(9, 30));
    // From 9:30 to 13:10 is 13 - 9 = 4 hours, inside the limit used when the code has no window.
    // The next deadline runs from 9:30 to 14:00, 5 hours, and falls outside. The third is refused,
    // so it gets no hours.
    const int dentro = prazo("C1/0001", "OS.DIL", d, 0, QDateTime(QDate(2026, 3, 2), QTime(13, 10)));
    prazo("C1/0002", "OS.DIL", d.addDays(1), 0, QDateTime(QDate(2026, 3, 3), QTime(14, 0)));
    prazo("C1/0002", "OS.DIL", d.addDays(2), 1, QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    prazo("C1/0002", "OS.DIL", d.addDays(3), 0, {}, 0); // not a back-office deadline
    // Only the first deadline gets answers, stored as codes that the list has to decode: 'PC' and
    // 'N'. The pages are filled in too, yet the fixed columns of this form have no caption for
    // them.
    db().exec("INSERT INTO Rirod_FM_diligenciaCorrespondente (agenda_id, cumprimento, docLegivel, obsRelevantes, paginas) "
              "VALUES (:a, 'PC', 'N', 'Parcial', ',1,3,')",
              {{"a", dentro}});
    auto* w = abre();
    type(w, "edtCodMov", "OS.DIL");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnPesquisar"));
    ASSERT_EQ(w->qryPadrao->recordCount(), 4);
    const QStringList l = legendas(w->grdLista);
    // 34 columns up to data_fech at index 33, then the 6 answer columns, make 40. A new column in
    // the list shifts the positions checked below.
    ASSERT_EQ(l.size(), 40);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"Pasta", "Cliente_ext", "Setor_ext"}));
    EXPECT_EQ(l.indexOf("Polo"), 13);
    EXPECT_EQ(l.mid(26, 4), (QStringList{"Data Prazo", "Dt. Aceite/Recusa Corresp.", lwU8("Diligência Aceita?"),
                                          "Aceito dentro do Prazo?"}));
    EXPECT_EQ(l.mid(33), (QStringList{"data_fech", "Cumprimento", lwU8("Documento legível?"),
                                       lwU8("Despesas reembolsáveis?"), lwU8("Observações relevantes"),
                                       "Motivo Cumprimento Parcial", lwU8("Justificativa não cumprimento")}));
    // The deadline of two instances: two rows, the answers on both.
    QStringList processos;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(valor(w, i, lwU8("Ag. Nº/OS Nº")).toInt(), dentro);
        processos << valor(w, i, "NumProcesso").toString();
        EXPECT_EQ(valor(w, i, "Cumprimento").toString(), QStringLiteral("Parcialmente Cumprida"));
        EXPECT_EQ(valor(w, i, lwU8("Documento legível?")).toString(), lwU8("Não"));
        EXPECT_EQ(valor(w, i, "Aceito dentro do Prazo?").toString(), QStringLiteral("Sim"));
        EXPECT_EQ(valor(w, i, "Tempo de Aceite (horas)").toInt(), 4);
        EXPECT_EQ(valor(w, i, "ProcessoDigital").toString(), QStringLiteral("Processo digital"));
        EXPECT_EQ(valor(w, i, "Polo").toString(), QStringLiteral("Autor"));
    }
    // Sorted because the order of the two instances within one deadline is not part of what is
    // checked.
    processos.sort();
    EXPECT_EQ(processos, (QStringList{"0001-11", "0001-22"}));
    EXPECT_EQ(valor(w, 2, "Aceito dentro do Prazo?").toString(), lwU8("Não"));
    EXPECT_EQ(valor(w, 2, "Tempo de Aceite (horas)").toInt(), 5);
    // A deadline without an answer row must stay in the list with empty answers and not drop out
    // of it.
    EXPECT_EQ(valor(w, 2, "Cumprimento").toString(), QString());
    EXPECT_EQ(valor(w, 2, "Polo").toString(), lwU8("Réu"));
    EXPECT_EQ(valor(w, 3, lwU8("Diligência Aceita?")).toString(), lwU8("Não"));
    // The hours of a refused deadline have no value at all, which differs from 0 hours.
    EXPECT_FALSE(valor(w, 3, "Tempo de Aceite (horas)").isValid());
    EXPECT_EQ(valor(w, 3, "Aceito dentro do Prazo?").toString(), QString());
}

// The columns depend on the form behind the code searched. While that form stays the same, the
// user's layout must survive a new search; when it changes, the columns are rebuilt and the hidden
// one is visible again.
TEST_P(ListaFormularioWebTest, AnotherFormRebuildsTheColumnsAndTheSameFormKeepsTheLayout)
{
    const int ident = prazo("C1/0002", "OS.OUT", QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 0,
                            QDateTime(QDate(2026, 3, 2), QTime(16, 0)));
    db().exec("INSERT INTO Rirod_FM_outroTeste (id, agenda_id, notaLivre, paginas) VALUES (1, :a, 'livre', ',1,')",
              {{"a", ident}});
    // A second deadline on the same folder but with the other code, so each search must find its
    // own and only its own.
    prazo("C1/0002", "OS.DIL", QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 0, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    auto* w = abre();
    type(w, "edtCodMov", "OS.DIL");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnPesquisar"));
    EXPECT_TRUE(legendas(w->grdLista).contains("Cumprimento"));
    // The user hides a column; the same form searched again keeps it hidden.
    const int pasta = w->grdLista->columnByField("Pasta");
    w->grdLista->setColumnVisible(pasta, false);
    // No period is typed in this test, so each search asks again and needs its own queued answer.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnPesquisar"));
    // The column is looked up again by field after the search, so the check does not rely on the
    // old index.
    EXPECT_FALSE(w->grdLista->column(w->grdLista->columnByField("Pasta")).visible);
    // Another form: the columns are made again, with its answer columns as they are.
    type(w, "edtCodMov", "OS.OUT");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnPesquisar"));
    const QStringList l = legendas(w->grdLista);
    EXPECT_TRUE(l.contains("Pasta"));
    EXPECT_FALSE(l.contains("Cumprimento"));
    // Compared without case because the table was created with unquoted names, which a database
    // may fold. Unlike the standard form, this one shows paginas as well.
    EXPECT_TRUE(l.contains("notaLivre", Qt::CaseInsensitive));
    EXPECT_TRUE(l.contains("paginas", Qt::CaseInsensitive));
    ASSERT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_EQ(valor(w, 0, "Aceito dentro do Prazo?").toString(), QStringLiteral("Não")); // 7 hours, window 6
    EXPECT_EQ(w->formularioPesquisado(), QStringLiteral("outroTeste"));
}

// Exports through the button and reads the file back with a separate program, so the check covers
// the saved spreadsheet and not the grid it came from.
TEST_P(ListaFormularioWebTest, TheListIsExportedToASpreadsheet)
{
    prazo("C1/0002", "OS.DIL", QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 0, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    QStringList abertos;
    // Takes the place of opening the file on the desktop: it records the path and returns true, as
    // if the file had been opened.
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    auto* w = abre();
    type(w, "edtCodMov", "OS.DIL");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnPesquisar"));
    // The folder and its contents are removed when dir goes out of scope, so it has to live until
    // the reading process has finished.
    QTemporaryDir dir;
    prompts.answerFile(dir.filePath("lista.xlsx"));
    ASSERT_TRUE(click(w, "btnExportar"));
    const QString arquivo = dir.filePath("lista.xlsx");
    ASSERT_EQ(abertos, QStringList{arquivo});
    EXPECT_TRUE(w->grdLista->updatesEnabled());
    QProcess p;
    // Prints the first sheet as a JSON array of rows with each cell turned into text. The machine
    // needs python3 at this path with openpyxl installed; a failed import ends in a non-zero exit
    // code, and its error text is shown below.
    p.start("/usr/bin/python3", {"-c", "import json, sys, openpyxl\n"
                                       "ws = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]\n"
                                       "print(json.dumps([[str(v) for v in r] for r in ws.iter_rows(values_only=True)]))",
                                 arquivo});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray linhas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // One header row plus the single deadline.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].toArray()[0].toString(), QStringLiteral("Pasta"));
    EXPECT_EQ(linhas[1].toArray()[0].toString(), QStringLiteral("C1/0002"));
    EXPECT_EQ(linhas[1].toArray()[1].toString(), QStringLiteral("Cliente Um"));
}

// A TEST_P body runs only once its suite is instantiated, so this line is needed for the screen
// tests above; the plain rules test does not depend on it.
LAVRIX_INSTANTIATE_DB_TEST(ListaFormularioWebTest);

} // namespace
