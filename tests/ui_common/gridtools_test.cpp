// Grid behaviour the screens rely on: cell colours, copy, customise refusal,
// export (read back by openpyxl), filter, grouping and footer sums.
#include "core/routines/log.h"
#include "platform/dataset/recordsetmodel.h"
#include "gridfixture.h"
#include "support/modelcheck.h"
#include "support/scriptedprompts.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/grids/gridtexts.h"
#include "platform/dataset/columncaptions.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

struct GridTools : ::testing::Test {
    void SetUp() override
    {
        setGridParameterReader([this](const QString&) { return colouringOff; });
        setAbreArquivoHook([this](const QString& p) {
            opened << p;
            return true;
        });
        core::log::setTempFolderForTesting(temp.path());
        model = test::payablesModel(7);
        form.setObjectName("Form_Teste");
        grid = new Grid(&form);
        grid->setObjectName("cxGrid");
        grid->setSourceModel(model.get());
        ConfiguraGrid(grid);
    }
    void TearDown() override
    {
        setGridParameterReader(nullptr);
        setAbreArquivoHook(nullptr);
        core::log::setTempFolderForTesting({});
    }
    bool colouringOff = false;
    QStringList opened;
    QTemporaryDir temp;
    std::unique_ptr<QStandardItemModel> model;
    QWidget form;
    Grid* grid = nullptr;
};

QJsonObject readBack(const QString& path)
{
    static const char* script = R"(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1], read_only=True)
out = {"sheets": [], "first": []}
for ws in wb.worksheets:
    rows = list(ws.iter_rows(values_only=True))
    out["sheets"].append(len(rows))
    if not out["first"]:
        for r in rows[:4]:
            out["first"].append([[type(v).__name__, v.isoformat() if isinstance(v, datetime.datetime) else v] for v in r])
print(json.dumps(out))
)";
    QProcess p;
    p.start("/usr/bin/python3", {"-c", QString::fromUtf8(script), path});
    p.waitForFinished(120000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace

TEST(GridCellPainter, ColoursFollowRowAndRecordState)
{
    setGridParameterReader([](const QString&) { return false; });
    struct Case {
        DataSetState state;
        int row;
        bool focused, selected;
        QColor brush, font;
    } cases[] = {
        {DataSetState::Browse, 0, false, false, QColor(237, 233, 237), Qt::black},
        {DataSetState::Browse, 1, false, false, Qt::white, Qt::black},
        {DataSetState::Edit, 3, true, false, QColor(207, 207, 207), Qt::black},
        {DataSetState::Insert, 2, true, false, QColor(237, 233, 237), Qt::black},
        {DataSetState::Insert, 3, true, false, Qt::white, Qt::black},
        {DataSetState::Browse, 4, true, false, QColor(72, 113, 253), Qt::white},
        {DataSetState::Browse, 4, false, true, QApplication::palette().color(QPalette::Button), Qt::black},
    };
    for (const Case& c : cases) {
        const auto colours = PintaCelulaGrid(c.state, c.row, c.focused, c.selected);
        ASSERT_TRUE(colours);
        EXPECT_EQ(colours->brush, c.brush) << c.row;
        EXPECT_EQ(colours->font, c.font) << c.row;
    }
    // The parameter is read once per session; the refresh forgets it.
    int reads = 0;
    setGridParameterReader([&](const QString& name) {
        EXPECT_EQ(name, "DesabilitaGridColorido");
        ++reads;
        return true;
    });
    EXPECT_FALSE(PintaCelulaGrid(DataSetState::Browse, 0, false, false));
    EXPECT_FALSE(PintaCelulaGrid(DataSetState::Browse, 1, false, false));
    EXPECT_EQ(reads, 1);
    resetGridColouringCache();
    gridColouringDisabled();
    EXPECT_EQ(reads, 2);
    setGridParameterReader(nullptr);
}

TEST_F(GridTools, CopyNeedsCellSelection)
{
    QApplication::clipboard()->setText("antes");
    grid->setCurrent(grid->gridModel()->index(1, grid->columnByField("Codigo")));
    grid->setCellSelect(false);
    Copiar1Click(grid);
    EXPECT_EQ(QApplication::clipboard()->text(), "antes");
    grid->setCellSelect(true);
    Copiar1Click(grid);
    EXPECT_EQ(QApplication::clipboard()->text(), "00002");
}

TEST_F(GridTools, GridWithTag780MayNotBeCustomised)
{
    test::ScriptedPrompts prompts;
    grid->setTag(TagSemPersonalizacao);
    Customizar1Click(grid);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Prezado usuário, você não tem permissão para personalizar o grid.");
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Information);
}

TEST_F(GridTools, FilterGroupingAndFooterSums)
{
    const int cliente = grid->columnByField("Cliente"), valor = grid->columnByField("Valor");
    grid->updateColumn(valor, [](GridColumn& c) { c.footerSum = true; });
    grid->setFooterVisible(true);
    // 7 records of 10,0001 x n: 280,0028 in total.
    EXPECT_EQ(grid->findChild<QLabel*>(QStringLiteral("footer_%1").arg(valor))->text(), "280,00");
    grid->setFilter(cliente, "cliente b"); // case and accents ignored: rows 2 and 5
    EXPECT_EQ(grid->gridModel()->recordCount(), 2);
    EXPECT_EQ(grid->findChild<QLabel*>(QStringLiteral("footer_%1").arg(valor))->text(), "70,00");
    grid->setFilter(cliente, "");
    grid->setGrouping({cliente});
    GridModel* m = grid->gridModel();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(0, 0).data().toString(), "Cliente : Cliente A (3)");
    EXPECT_EQ(m->index(0, valor).data().toString(), "120,00"); // rows 1, 4, 7
    EXPECT_EQ(m->recordIndexes().size(), 7);
    // Positioning skips the group rows and finds the record below them.
    PosicionaGridTexto(grid, grid->columnByField("Codigo"), "00005");
    EXPECT_EQ(grid->currentIndex().parent().row(), 1);
    EXPECT_EQ(m->recordValue(grid->currentIndex().siblingAtColumn(grid->columnByField("Codigo"))).toString(), "00005");
    PosicionaGridTexto(grid, grid->columnByField("Codigo"), "99999");
    EXPECT_TRUE(grid->view()->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(GridTools, GroupOnlySumsAndAColumnShownAgainKeepsItsWidth)
{
    const int cliente = grid->columnByField("Cliente"), valor = grid->columnByField("Valor");
    grid->setColumnWidth(valor, 130);
    grid->setColumnVisible(valor, false);
    grid->setColumnVisible(valor, true);
    EXPECT_EQ(grid->column(valor).width, 130);
    EXPECT_EQ(grid->view()->columnWidth(valor), 130);
    // Summed in the group rows only.
    grid->updateColumn(valor, [](GridColumn& c) { c.groupSum = true; });
    grid->setFooterVisible(true);
    grid->setGrouping({cliente});
    EXPECT_EQ(grid->gridModel()->index(0, valor).data().toString(), "120,00");
    EXPECT_TRUE(grid->footerText(valor).isEmpty());
}

// The grid model is checked by Qt's model tester while a screen would group,
// filter, sort and change the rows under it (views rely on its parents, row
// counts and change signals).
TEST_F(GridTools, GroupingTreeIsASoundItemModel)
{
    GridModel* m = grid->gridModel();
    test::ModelCheck check(m);
    const int cliente = grid->columnByField("Cliente"), ativo = grid->columnByField("Ativo");
    grid->updateColumn(grid->columnByField("Valor"), [](GridColumn& c) { c.footerSum = true; });
    grid->setGrouping({cliente, ativo});
    ASSERT_EQ(m->rowCount(), 3);
    const QModelIndex firstGroup = m->index(0, 0);
    ASSERT_GT(m->rowCount(firstGroup), 0);
    EXPECT_TRUE(m->isGroup(m->index(0, 0, firstGroup)));
    EXPECT_EQ(m->index(0, 0, firstGroup).parent(), firstGroup);
    EXPECT_EQ(m->rowCount(m->index(0, 1)), 0); // only the first column has children
    grid->setSort(grid->columnByField("Codigo"), Qt::DescendingOrder);
    grid->setFilter(cliente, "cliente a");
    EXPECT_EQ(m->recordCount(), 3);
    grid->setFilter(cliente, "");
    // The source changes under the grouped grid.
    model->setData(model->index(0, 1), QStringLiteral("Cliente Z"), Qt::EditRole);
    model->insertRow(0);
    model->setData(model->index(0, 1), QStringLiteral("Cliente B"), Qt::EditRole);
    model->removeRows(2, 2);
    EXPECT_EQ(m->recordCount(), 6);
    // Columns come and go under the groups.
    GridColumn extra;
    extra.name = "cxGridValor2";
    extra.field = "Valor";
    extra.caption = "Valor 2";
    const int added = grid->addColumn(extra);
    EXPECT_EQ(m->columnCount(m->index(0, 0)), grid->columnCount());
    grid->removeColumn(added);
    grid->setGrouping({});
    EXPECT_EQ(m->rowCount(), 6);
    EXPECT_EQ(check.problems(), QStringList());
}

// A tree list over a tree of records (groups of codes and their children).
TEST(GridTreeList, IsASoundItemModel)
{
    QStandardItemModel source;
    source.setHorizontalHeaderLabels({"Código", "Descrição"});
    source.setHeaderData(0, Qt::Horizontal, "Codigo", Qt::UserRole);
    source.setHeaderData(1, Qt::Horizontal, "Descricao", Qt::UserRole);
    auto row = [](const QString& code, const QString& text) {
        return QList<QStandardItem*>{new QStandardItem(code), new QStandardItem(text)};
    };
    for (int g = 1; g <= 3; ++g) {
        QList<QStandardItem*> group = row(QStringLiteral("%1.").arg(g), QStringLiteral("Grupo %1").arg(g));
        for (int c = 1; c <= 2; ++c)
            group.first()->appendRow(row(QStringLiteral("%1.%2").arg(g).arg(c), QStringLiteral("Item %1.%2").arg(g).arg(c)));
        source.appendRow(group);
    }
    Grid grid(nullptr, Grid::Kind::TreeList);
    grid.setSourceModel(&source);
    GridModel* m = grid.gridModel();
    test::ModelCheck check(m);
    ASSERT_EQ(m->rowCount(), 3);
    const QModelIndex second = m->index(1, 0);
    ASSERT_EQ(m->rowCount(second), 2);
    EXPECT_EQ(m->index(1, 1, second).parent(), second);
    EXPECT_EQ(m->recordValue(m->index(1, 0, second)).toString(), "2.2");
    grid.setSort(0, Qt::DescendingOrder);
    EXPECT_EQ(m->recordValue(m->index(0, 0)).toString(), "3.");
    grid.setFilter(1, "item 2.1"); // the group stays for its child
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->rowCount(m->index(0, 0)), 1);
    grid.setFilter(1, "");
    source.item(0)->child(0, 1)->setText("Alterado");
    source.item(2)->appendRow(row("3.3", "Item 3.3"));
    source.removeRow(1);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(check.problems(), QStringList());
}

TEST_F(GridTools, XlsxExportKeepsTypesDatesAndLeadingZeros)
{
    grid->setColumnVisible(grid->columnByField("Ativo"), false);
    grid->moveColumn(grid->columnByField("Valor"), 0);
    grid->setSort(grid->columnByField("Dt_Vencim"), Qt::DescendingOrder);
    const QString path = temp.filePath("grade.xlsx");
    exportGrid(grid, path, ExportFormat::Xlsx);
    const QJsonObject o = readBack(path);
    EXPECT_EQ(o["sheets"].toArray()[0].toInt(), 8);
    const QJsonArray rows = o["first"].toArray();
    const QJsonArray header = rows[0].toArray();
    EXPECT_EQ(header[0].toArray()[1].toString(), "Valor");
    EXPECT_EQ(header[1].toArray()[1].toString(), "Código");
    EXPECT_EQ(header.size(), 4);
    const QJsonArray first = rows[1].toArray(); // the latest due date first
    EXPECT_EQ(first[0].toArray()[0].toString(), "float");
    EXPECT_DOUBLE_EQ(first[0].toArray()[1].toDouble(), 70.0007);
    EXPECT_EQ(first[1].toArray()[0].toString(), "str");
    EXPECT_EQ(first[1].toArray()[1].toString(), "00007");
    EXPECT_EQ(first[3].toArray()[0].toString(), "datetime");
    EXPECT_EQ(first[3].toArray()[1].toString(), "2024-03-07T00:00:00");
}

TEST_F(GridTools, ExportCommandWritesByExtensionAndOpensTheFile)
{
    test::ScriptedPrompts prompts;
    prompts.answerFile(""); // cancelled: no file, nothing opened
    EXPECT_TRUE(ExportaCxGrid(grid).isEmpty());
    EXPECT_TRUE(opened.isEmpty());

    struct Case {
        QString chosen, written;
        QString contains;
    } cases[] = {
        {temp.filePath("a.xls"), temp.filePath("a.xlsx"), {}},
        {temp.filePath("b.txt"), temp.filePath("b.txt"), "Código;Cliente;Vencimento;Valor;Ativo\r\n00001;Cliente A;01/03/2024;10,00;"},
        {temp.filePath("c.html"), temp.filePath("c.html"), "<td>Cliente A</td>"},
        {temp.filePath("d.xml"), temp.filePath("d.xml"), "<Dt_Vencim titulo=\"Vencimento\">2024-03-01</Dt_Vencim>"},
    };
    for (const Case& c : cases) {
        prompts.answerFile(c.chosen);
        EXPECT_EQ(ExportaCxGrid(grid), c.written);
        ASSERT_TRUE(QFile::exists(c.written)) << c.written.toStdString();
        EXPECT_EQ(opened.last(), c.written);
        if (!c.contains.isEmpty()) {
            QFile f(c.written);
            f.open(QIODevice::ReadOnly);
            EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(c.contains)) << c.written.toStdString();
        }
    }
    prompts.answerFile(temp.filePath("e.pdf"));
    EXPECT_TRUE(ExportaCxGrid(grid).isEmpty());
    EXPECT_FALSE(QFile::exists(temp.filePath("e.pdf")));
}

TEST_F(GridTools, ExcelExportSplitsSheetsAt65000Rows)
{
    auto big = std::make_unique<QStandardItemModel>(130000, 2);
    big->setHeaderData(0, Qt::Horizontal, "Numero", Qt::UserRole);
    big->setHeaderData(1, Qt::Horizontal, "Valor", Qt::UserRole);
    for (int r = 0; r < 130000; ++r) {
        big->setData(big->index(r, 0), QStringLiteral("%1").arg(r, 7, 10, QLatin1Char('0')), Qt::EditRole);
        big->setData(big->index(r, 1), r * 1.5, Qt::EditRole);
    }
    Grid g;
    g.setSourceModel(big.get());
    test::ScriptedPrompts prompts;
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(ExportaGridExcel(&g, 130000, nullptr));
    EXPECT_EQ(prompts.lastText(), "O processo de exportação pode levar alguns minutos. Deseja prosseguir?");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(ExportaGridExcel(&g, 130000, nullptr));
    const QJsonObject o = readBack(ultimaExportacaoExcel());
    const QJsonArray sheets = o["sheets"].toArray();
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[0].toInt(), 65000);
    EXPECT_EQ(sheets[1].toInt(), 65000);
    EXPECT_EQ(sheets[2].toInt(), 1 + 130000 - 2 * 64999);
    EXPECT_EQ(o["first"].toArray()[1].toArray()[0].toArray()[1].toString(), "0000000");
    EXPECT_EQ(opened.last(), ultimaExportacaoExcel());
}

TEST(GridTexts, TranslationFileHoldsTheTellingEntries)
{
    QTemporaryDir temp;
    core::log::setTempFolderForTesting(temp.path());
    CarregaTradutorGrid();
    QFile f(QDir(core::PastaBaseLavrix()).filePath("GridTradutor.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith("[1046]\n"));
    for (const char* line : {"scxGridGroupByBoxCaption=\"Arraste um cabeçalho da coluna aqui para agrupar por essa coluna\"",
                             "scxGridNoDataInfoText=\"<Não há dados para mostrar>\"",
                             "cxNavigator_DeleteRecordQuestion=\"Excluir registro?\"", "cxSDatePopupToday=\"Hoje\""})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(gridText("cxSDatePopupToday"), "Hoje");
    core::log::setTempFolderForTesting({});
}

TEST(LegendasCampos, ColumnNamesReadAsWords)
{
    struct Caso {
        const char* campo;
        const char* legenda;
    };
    const Caso casos[] = {
        {"Numdoc", "Nº Documento"},         {"Dt_baixa", "Data Baixa"},      {"rps_numero", "Lote"},
        {"Codigo", "Código"},               {"Descricao_Conta", "Descrição Conta"}, {"NumDocOr", "Nº Doc. Origem"},
        {"Outra_Parte", "Outra Parte"},     {"E_Mail", "E-mail"},            {"Fone1", "Telefone 1"},
        {"DtCompetencia", "Data Competência"}, {"Tipo_ext", "Tipo"},         {"moeda", "Moeda"},
        {"INATIVO", "Inativo"},             {"UF", "UF"},                    {"Valor", "Valor"},
        // Words stay as they were written.
        {"Descrição", "Descrição"},         {"Nº Doc Origem", "Nº Doc Origem"}, {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        const QString legenda = db::columnCaption(QString::fromUtf8(c.campo));
        EXPECT_EQ(legenda, QString::fromUtf8(c.legenda));
        EXPECT_FALSE(db::looksLikeColumnName(legenda));
    }
    for (const char* cru : {"Numdoc", "Dt_baixa", "rps_numero", "Codigo", "NumDoc", "moeda", "Descricao", "Razao"})
        EXPECT_TRUE(db::looksLikeColumnName(QString::fromLatin1(cru))) << cru;
    for (const char* palavra : {"Tipo", "Valor", "Cliente", "ID", "Status", "Tipo Doc", "Código", "%"})
        EXPECT_FALSE(db::looksLikeColumnName(QString::fromUtf8(palavra))) << palavra;
}

// A column made from a field without a label of its own reads as words;
// a split footer sums each part apart, over the records the filter leaves.
TEST(GridOverRecordSet, UnlabelledFieldsAndSplitFooter)
{
    db::RecordSet rs;
    rs.addField("Tipo", db::ColumnType::Text, 1);
    rs.addField("Dt_baixa", db::ColumnType::Text, 10);
    rs.addField("Valor", db::ColumnType::Numeric);
    rs.open();
    rs.appendRecord({QStringLiteral("R"), QStringLiteral("01/12"), 100.0});
    rs.appendRecord({QStringLiteral("P"), QStringLiteral("02/12"), 350.0});
    rs.appendRecord({QStringLiteral("R"), QStringLiteral("03/12"), 3150.0});
    db::RecordSetModel model(&rs);
    Grid grid;
    grid.setObjectName("cxGrid");
    grid.setSourceModel(&model);
    ASSERT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.column(1).caption, "Data Baixa");
    grid.updateColumn(2, [](GridColumn& c) {
        c.footerSum = true;
        c.footerSplitField = "Tipo";
        c.footerSplit = {{"R", "Recebido:"}, {"P", "Pago:"}};
    });
    grid.setFooterVisible(true);
    EXPECT_EQ(grid.footerText(2), "Recebido: 3.250,00\nPago: 350,00");
    grid.setFilter(1, "03");
    EXPECT_EQ(grid.footerText(2), "Recebido: 3.150,00\nPago: 0,00");
}

TEST(GridOverRecordSet, FieldNamesCaptionsAndRecordState)
{
    db::RecordSet rs;
    rs.addField("codigo", db::ColumnType::Text, 10).setDisplayLabel("Código");
    rs.addField("valor", db::ColumnType::Numeric);
    rs.open();
    rs.appendRecord({QStringLiteral("00042"), 12.5});
    rs.appendRecord({QStringLiteral("00007"), 3.25});
    db::RecordSetModel model(&rs);
    Grid grid;
    grid.setObjectName("cxGrid");
    grid.setSourceModel(&model);
    test::ModelCheck check(grid.gridModel());
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.column(0).field, "codigo");
    EXPECT_EQ(grid.column(0).caption, "Código");
    EXPECT_EQ(grid.gridModel()->recordValue(grid.gridModel()->index(0, 0)).toString(), "00042");
    grid.setSort(0, Qt::AscendingOrder);
    EXPECT_EQ(grid.gridModel()->recordValue(grid.gridModel()->index(0, 0)).toString(), "00007");
    EXPECT_EQ(grid.dataSetState(), DataSetState::Browse);
    rs.edit();
    EXPECT_EQ(grid.dataSetState(), DataSetState::Edit);
    rs.cancel();
    EXPECT_EQ(grid.dataSetState(), DataSetState::Browse);

    // A field's display format shows in a column without a mask of its own.
    const QModelIndex valor = grid.gridModel()->index(0, 1);
    EXPECT_EQ(grid.gridModel()->data(valor).toString(), "3,25");
    rs.fieldByName("valor").setDisplayFormat("R$ ###,###,##0.00");
    EXPECT_EQ(grid.gridModel()->data(valor).toString(), "R$ 3,25");

    // Records come and go under a grouped grid.
    grid.setGrouping({1});
    rs.append();
    rs.setValue("codigo", QStringLiteral("00099"));
    rs.setValue("valor", 3.25);
    rs.post();
    rs.append();
    rs.cancel();
    rs.first();
    rs.deleteRecord();
    EXPECT_EQ(grid.gridModel()->recordCount(), 2);
    EXPECT_EQ(grid.gridModel()->rowCount(), 1); // both records are worth 3,25 now
    EXPECT_EQ(check.problems(), QStringList());
}
