// A correspondent's answers to the standard diligence form, through the
// program as apps/lavrix assembles it: the back office prints them from the
// agenda's "Formulário" for the service order, then lists the movement
// code's deadlines with the answers and exports the list. The portal (an
// outside peer) is stood in for by the answer row written here.
#include "jornada.h"

#include "agenda/screens/tform_agenda.h"
#include "integrations/screens/tfrmlistaformularioweb.h"
#include "platform/report/bandedreport.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

// Seeds one service order and its form answer straight in the database, then follows that order
// through two screens in one session. The agenda's button hands its report to a hook that copies
// out title, header texts and lines; the list is exported to a workbook that a Python process
// reads back. Generated keys chain the seeds: mov goes into the agenda row, os into the answer row
// and later into the lookup on the agenda. Both halves read the same answer row, so changing one
// answer code changes the expected report lines and spreadsheet cells alike.
QString rfwU8(const char* t) { return QString::fromUtf8(t); }

class WebFormAnswers : public Journey {
protected:
    // The hooks outlive the test body but hold references to its local variables, so a hook left
    // set would write into destroyed objects on the next report or file opened. Clearing them here
    // also covers a failed ASSERT, which returns from the body early.
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        ui_common::setAbreArquivoHook({});
        Journey::TearDown();
    }
};

TEST_P(WebFormAnswers, AServiceOrderAnsweredOnTheDiligenceFormIsPrintedListedAndExported)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('COR', 'Correspondente Alfa', 'Ativo')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Unidade, Status) VALUES "
              "('C1/0001', 'C1', '0001', 'C1', 'SP', 'Ativa')");
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual) VALUES ('C1/0001', '1000-55', 1)");
    // The formulario_id is the same word that ends the name of the answer table filled below,
    // Rirod_FM_diligenciaCorrespondente; the two must stay in step.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, formulario_id, UsarOS) VALUES "
              "('OSD', 'Diligência', 'Ativo', 'diligenciaCorrespondente', 1)");
    const int mov = scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('C1/0001', 'OSD') RETURNING Ident").toInt();
    const QDateTime prazo(QDate(2027, 1, 11), QTime(9, 0));
    // Data_Fech is the only seeded date on 13 January, so the "13/jan/2027" expected in the
    // report's header can only come from it. Data_correspondente is 11:00 on the deadline's day,
    // two hours after Data_Prazo, and the last check of the test expects "Sim" for these values.
    const int os = scalar("INSERT INTO Rirod_Agenda_table (Pasta, Mov, CodMov, Advogado, Advogado_or, Data, Data_Prazo, "
                          "Status, Ag_EOS, BackOffice, status_correspondente, Data_correspondente, Data_Fech) VALUES "
                          "('C1/0001', :m, 'OSD', 'COR', 'COR', :d, :d, 0, 1, 1, 0, :a, :f) RETURNING Ident",
                          {{"m", mov},
                           {"d", prazo},
                           {"a", prazo.addSecs(2 * 3600)},
                           {"f", QDateTime(QDate(2027, 1, 13), QTime(17, 0))}})
                       .toInt();
    // The portal's answer: complied with, legible, expenses to refund.
    db().exec("INSERT INTO Rirod_FM_diligenciaCorrespondente (agenda_id, cumprimento, docLegivel, despReembolsaveis, "
              "obsRelevantes, paginas) VALUES (:a, 'DC', 'S', 'N', 'Cópias retiradas', ',1,2,')",
              {{"a", os}});

    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // Carries out the deleteLater calls still pending after the login now, since the test body
    // does not return to an event loop that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    prompts.clear();

    // The agenda's "Formulário" on the service order prints its answers.
    runCommand(QStringLiteral("N7PrazoseAgenda1"));
    auto* agenda = screen<agenda::TForm_Agenda>();
    ASSERT_NE(agenda, nullptr);
    // Set beyond the order's deadline of 11 January 2027, before the search is run.
    find<QDateEdit>(agenda, QStringLiteral("mkeDtPrazoF"))->setDate(QDate(2027, 1, 31));
    ASSERT_TRUE(click(agenda, QStringLiteral("btnProcurar")));
    // Puts the listing on the order by its key, so the button clicked below does not depend on how
    // the rows are sorted.
    ASSERT_TRUE(agenda->listagem()->locate(QStringLiteral("Ident"), os));
    QString titulo;
    QStringList cabecalho;
    QStringList linhas;
    // Takes the report in place of a viewer and copies its texts during the call. The cast to a
    // reference throws if the report is not a banded one, which fails the test rather than leaving
    // the lists empty.
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString& t) {
        titulo = t;
        auto& banded = dynamic_cast<report::BandedReport&>(rel);
        for (const report::Element& e : banded.titleBand().elements) cabecalho << e.text;
        for (int i = 0; i < banded.data()->rowCount(); ++i) linhas << banded.data()->value(i, QStringLiteral("linha")).toString();
    });
    ASSERT_TRUE(click(agenda, QStringLiteral("btnFormulario")));
    EXPECT_EQ(titulo, rfwU8("Diligência do Correspondente"));
    EXPECT_TRUE(cabecalho.contains(rfwU8("Formulário")));
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("Correspondente Alfa")));
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("13/jan/2027")));
    // The stored codes come out as words: DC as "Diligência Cumprida", S as "Sim", N as "Não". The
    // free text of question 4 takes a line of its own, and the blank lines are part of the layout
    // compared. The pages stored as ',1,2,' get no line.
    EXPECT_EQ(linhas, (QStringList{QString(), QString(), rfwU8("1) Cumprimento Diligência Cumprida"), QString(),
                                   rfwU8("2) Documento legível? Sim"), QString(), rfwU8("3) Despesas reembolsáveis? Não"),
                                   QString(), rfwU8("4) Observações relevantes:"), rfwU8("Cópias retiradas"), QString()}));
    expectNoMessages();
    closeScreens();

    // The list of the movement code's deadlines with the answers, exported.
    runCommand(QStringLiteral("QListagemformulriosLavrix1"));
    auto* lista = screen<integrations::TfrmListaformularioWeb>();
    ASSERT_NE(lista, nullptr);
    expectFramesFit();
    type(lista, QStringLiteral("edtCodMov"), QStringLiteral("OSD"));
    // Queued before the click, because the question is asked while the click is still being
    // handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(lista, QStringLiteral("btnPesquisar")));
    ASSERT_EQ(lista->qryPadrao->recordCount(), 1);
    QStringList abertos;
    // Records the path and reports success, so no outside program is started for the workbook.
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the export's wait window
    // The folder and the workbook in it are deleted when dir goes out of scope, so it has to live
    // until the Python process has read the file.
    QTemporaryDir dir;
    prompts.answerFile(dir.filePath(QStringLiteral("formularios.xlsx")));
    ASSERT_TRUE(click(lista, QStringLiteral("btnExportar")));
    ASSERT_EQ(abertos, QStringList{dir.filePath(QStringLiteral("formularios.xlsx"))});
    QProcess p;
    // With -c, sys.argv[0] is "-c" itself and the path arrives as argv[1]. Cells are turned into
    // strings, an empty one into "None", and json.dumps escapes accents, so the output does not
    // depend on the console's encoding.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import json, sys, openpyxl\n"
                                                  "ws = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]\n"
                                                  "print(json.dumps([[str(v) for v in r] for r in ws.iter_rows(values_only=True)]))"),
             abertos.first()});
    // False both when the process cannot start and when it runs past two minutes.
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray folha = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(folha.size(), 2);
    QStringList titulos, valores;
    for (const auto v : folha[0].toArray()) titulos << v.toString();
    for (const auto v : folha[1].toArray()) valores << v.toString();
    // Cells are found by column title, so the order of columns is free. A missing title gives
    // index -1, for which value() returns an empty string, and the comparison fails without
    // reading out of range.
    EXPECT_EQ(valores.value(titulos.indexOf(QStringLiteral("Pasta"))), QStringLiteral("C1/0001"));
    EXPECT_EQ(valores.value(titulos.indexOf(QStringLiteral("NumProcesso"))), QStringLiteral("1000-55"));
    EXPECT_EQ(valores.value(titulos.indexOf(QStringLiteral("Cumprimento"))), rfwU8("Diligência Cumprida"));
    EXPECT_EQ(valores.value(titulos.indexOf(rfwU8("Documento legível?"))), QStringLiteral("Sim"));
    EXPECT_EQ(valores.value(titulos.indexOf(QStringLiteral("Aceito dentro do Prazo?"))), QStringLiteral("Sim"));
}

// A TEST_P body runs only for the parameters its suite is instantiated with; without this line the
// case above would run on no database.
LAVRIX_INSTANTIATE_DB_TEST(WebFormAnswers);

} // namespace
} // namespace lavrix::test
