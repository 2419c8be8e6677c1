// The workbook import layouts and the case-management workbook through the
// program as apps/lavrix assembles it: "Configurar Importador" makes a
// layout from a workbook with one rule paired and saved; "5.1 Gestão de
// Processos" writes the installation client's folders of a period into a
// workbook that openpyxl reads back.
#include "jornada.h"

#include "case_utilities/data/importexceldados.h"
#include "case_utilities/screens/tfrm_import_excel.h"
#include "case_utilities/screens/tfrm_rel_excel_gestao_processo.h"
#include "core/datamodule/tdatam_ger.h"
#include "support/sheetfixture.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

namespace lavrix::test {
namespace {

class ImportLayoutsAndCaseWorkbook : public Journey {};

void escolheItemJornada(QListWidget* l, const QString& texto)
{
    const QList<QListWidgetItem*> achados = l->findItems(texto, Qt::MatchExactly);
    ASSERT_FALSE(achados.isEmpty()) << texto.toStdString();
    l->setCurrentItem(achados.first());
    achados.first()->setSelected(true);
}

TEST_P(ImportLayoutsAndCaseWorkbook, ALayoutWithOneRuleIsSavedAndAPeriodIsWrittenAsAWorkbook)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    case_utilities::PreencheRotulosVazios(db());
    db().exec("UPDATE Rirod_Rotulo SET descricao_usuario = 'Setores' WHERE lower(descricao_campo) = 'rirod_setor'");
    const QString planilha = dir.filePath(QStringLiteral("setores.xlsx"));
    escrevePlanilha(planilha, QStringLiteral("[[],[\"Sigla\",null,\"Nome\"],[\"JUR\",null,\"Jurídico\"]]"));
    prompts.clear();

    bool viuImportador = false;
    modals.on(QStringLiteral("TFrm_Import_Excel"), [&](QWidget* m) {
        viuImportador = true;
        auto* w = static_cast<case_utilities::TFrm_Import_Excel*>(m);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Importação de Excel"));
        EXPECT_TRUE(click(w, "Btn_NovoLayout"));
        prompts.answerFile(planilha);
        EXPECT_TRUE(click(w, "Btn_Planilha"));
        type(w, "Edt_Nome_Importacao", "Setores da firma");
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(w, "Btn_Criar"));
        EXPECT_TRUE(click(w, "Btn_NovaRegra"));
        w->Cb_Tabela->setCurrentIndex(w->Cb_Tabela->findText(QStringLiteral("Setores")));
        EXPECT_TRUE(click(w, "Btn_ListaCampos"));
        escolheItemJornada(w->Lst_Campos_Planilha, QStringLiteral("Sigla"));
        escolheItemJornada(w->Lst_Campos_BD, QStringLiteral("codigo"));
        EXPECT_TRUE(click(w, "Btn_Associar"));
        EXPECT_TRUE(click(w, "Btn_SalvarRegra"));
        EXPECT_TRUE(click(w, "Btn_Finalizar"));
        prompts.answer(ui::Answer::Yes);
        w->close();
    });
    runCommand(QStringLiteral("ConfigurarImportador1"));
    ASSERT_TRUE(viuImportador) << modals.unexpected.join(",").toStdString();
    EXPECT_EQ(scalar("SELECT descricao || '|' || nome_planilha || '|' || qtd_colunas FROM Rirod_Import_Excel").toString(),
              QStringLiteral("Setores da firma|setores.xlsx|2"));
    EXPECT_EQ(scalar("SELECT p.nome_campo || '>' || b.nome_campo FROM Rirod_Import_Excel_Reg_Campos_BD b "
                     "JOIN Rirod_Import_Excel_Reg_Campos p ON p.codigo_import_campos = b.codigo_import_campos")
                  .toString(),
              QStringLiteral("Sigla>codigo"));

    // The case-management workbook of the installation's client.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('GestaoProcessosCliente', 'KOR')");
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('KOR', 'Korvane', 'Korvane SA')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, ValorCausa, Dt_Cad) VALUES "
              "('K-1', 'K', '1', 'KOR', 500, '2025-02-10 09:00:00'), ('K-2', 'K', '2', 'KOR', 700, '2025-04-10 09:00:00')");
    QStringList abertos;
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    QString escrita;
    modals.on(QStringLiteral("TFrm_Rel_Excel_Gestao_Processo"), [&](QWidget* m) {
        auto* w = static_cast<case_utilities::TFrm_Rel_Excel_Gestao_Processo*>(m);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Gestão de Processos"));
        type(w, "Msk_DataI", "01022025");
        type(w, "Msk_DataF", "28022025");
        EXPECT_TRUE(click(w, "Btn_Visualizar"));
        w->aguardaPlanilha();
        escrita = w->ultimaPlanilha();
        w->close();
    });
    runCommand(QStringLiteral("NGestaoProcesso"));
    ui_common::setAbreArquivoHook({});
    ASSERT_FALSE(escrita.isEmpty()) << modals.unexpected.join(",").toStdString();
    EXPECT_EQ(abertos, QStringList{escrita});
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                   "print(ws.max_row, ws.cell(1,1).value, ws.cell(2,1).value, ws.cell(2,13).value)"),
              escrita});
    ASSERT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("2 CASO K-1 500"))
        << py.readAllStandardError().toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ImportLayoutsAndCaseWorkbook);

} // namespace
} // namespace lavrix::test
