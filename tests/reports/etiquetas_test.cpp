// The label layouts and label printing: placeholders as a table of cases,
// the kept field list, the three layouts' positions read from the page
// items, and the label screen driven through its controls on both engines.
#include "reports/data/layoutsetiqueta.h"
#include "reports/registerreports.h"
#include "reports/reports/folhasetiqueta.h"
#include "reports/rules/textoetiqueta.h"
#include "reports/screens/tfrmetiquetapadrao.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QLabel>
#include <QGroupBox>

namespace lavrix::test {
namespace {

using namespace lavrix::reports;

// Column names and captions run in parallel, so index 0 is both Codigo and "Código"; placeholders
// are looked up by caption. The values carry the awkward characters on purpose: a comma in C1's
// name, a semicolon in its Obs, and angle brackets inside C2's name.
RegistrosEtiqueta clientesEtq()
{
    RegistrosEtiqueta r;
    r.colunas = {"Codigo", "Nome", "Cidade", "Obs"};
    r.rotulos = {"Código", "Nome do Cliente", "Cidade", "Outra Parte"};
    r.linhas = {{"C1", "Silva, Souza e Filhos", "Recife", "Banco X; filial"},
                {"C2", "Dona <Nome> Ltda", "Natal", ""},
                {"C3", "Terceiro", "Olinda", ""},
                {"C4", "Quarto", "Caruaru", ""},
                {"C5", "Quinto", "Petrolina", ""}};
    return r;
}

// Text outside a closed pair of brackets is copied as it stands, so a lone ">" and an unclosed
// "<sem fim" both survive, while a closed name with no matching caption becomes nothing. An
// inserted value is not scanned again: "Dona <Nome> Ltda" keeps its own brackets. With the last
// flag on, a value ends at its first separator, giving "Silva" from "Silva, Souza e Filhos" and
// "Banco X" from "Banco X; filial".
TEST(TextoEtiqueta, PlaceholdersReplacedLeftToRight)
{
    const RegistrosEtiqueta r = clientesEtq();
    struct Caso {
        const char* linha;
        int registro;
        bool erlum;
        const char* esperado;
    };
    const Caso casos[] = {
        {"<Código> - <Código>", 0, false, "C1 - C1"},
        {"a > b <Cidade>", 0, false, "a > b Recife"},
        {"x > y", 0, false, "x > y"},
        {"[<Desconhecido>]", 0, false, "[]"},
        {"<Cidade> <sem fim", 0, false, "Recife <sem fim"},
        {"<Nome do Cliente>!", 1, false, "Dona <Nome> Ltda!"},
        {"<Nome do Cliente>", 0, false, "Silva, Souza e Filhos"},
        {"<Nome do Cliente>", 0, true, "Silva"},
        {"<Outra Parte>", 0, true, "Banco X"},
        {"<Outra Parte>", 0, false, "Banco X; filial"},
        {"<Cidade><Código>", 2, false, "OlindaC3"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(substituiMarcadores(QString::fromUtf8(c.linha), r, c.registro, c.erlum), QString::fromUtf8(c.esperado)) << c.linha;
    // The line break between two placeholders has to survive, since it is what separates the lines
    // of a label.
    EXPECT_EQ(textoEtiqueta("<Código>\n<Cidade>", r, 1, false), "C2\nNatal");
    EXPECT_TRUE(cortaNomesEtiqueta("Erlum"));
    EXPECT_FALSE(cortaNomesEtiqueta("Velden"));
}

TEST(TextoEtiqueta, TheKeptFieldList)
{
    const QStringList rotulos = {"Código", "Nome", "Cidade"};
    // A slash follows the last name too, so two names give two slashes. The stored rows used by
    // the screen tests below have the same shape.
    EXPECT_EQ(camposDaEtiqueta({"Código", "Cidade"}), "Código/Cidade/");
    // A name the records lack is skipped.
    EXPECT_EQ(marcadosDosCampos("Código/UF/Cidade/", rotulos), (QStringList{"Código", "Cidade"}));
    EXPECT_EQ(layoutDosCampos({"Código", "Cidade"}), "<Código>\n<Cidade>");
    // The limit is inclusive. An empty message means the list is accepted, so 255 characters pass
    // and 256 return the text shown to the user.
    EXPECT_TRUE(recusaCamposEtiqueta(QString(255, 'a')).isEmpty());
    EXPECT_EQ(recusaCamposEtiqueta(QString(256, 'a')), "A lista de campos da etiqueta ultrapassa 255 caracteres.");
}

// An empty selection stands for all the records, and a selection comes back in record order, not
// in the order of picking: {3, 0, 2} prints as 0, 2, 3. For the lawsuit, a filled later number
// takes precedence over the first: "111" with "333" in third place gives "333", and "111" alone
// stays.
TEST(TextoEtiqueta, SelectionAndCurrentLawsuit)
{
    const RegistrosEtiqueta r = clientesEtq();
    EXPECT_EQ(registrosDaImpressao(r, "Codigo", {}), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(registrosDaImpressao(r, "Codigo", {3, 0, 2}), (QList<int>{0, 2, 3}));
    EXPECT_EQ(processoAtualEtiqueta("111", "", ""), "111");
    EXPECT_EQ(processoAtualEtiqueta("111", "", "333"), "333");
    EXPECT_EQ(processoAtualEtiqueta("111", "222", ""), "222");
}

// The texts of a page with their rectangles.
QList<report::TextItem> textosEtq(const report::Page& p)
{
    // The items are copied out in page order, so the result stays usable after the document is
    // gone; items of other kinds are passed over.
    QList<report::TextItem> r;
    for (const report::Item& i : p.items)
        if (const auto* t = std::get_if<report::TextItem>(&i)) r << *t;
    return r;
}

// Returns the first text item on the page that contains the wanted piece, or null when there is
// none. The pointer goes into the document itself, so the document must outlive it. The match is
// by substring, which means a short piece such as "10" needs test data where nothing earlier on
// the page contains it.
const report::TextItem* achaEtq(const report::Document& d, int pagina, const QString& parte)
{
    for (const report::Item& i : d.pages.at(std::size_t(pagina)).items)
        if (const auto* t = std::get_if<report::TextItem>(&i))
            if (t->text.contains(parte)) return t;
    return nullptr;
}

// Captions equal the column names here because the folder layouts are handed the records
// themselves, not finished label texts. P-1 fills only NumPrc1, while P-2 fills NumPrc1 and
// NumPrc3, which gives the choice of current lawsuit something to decide.
RegistrosEtiqueta pastasEtq()
{
    RegistrosEtiqueta r;
    r.colunas = {"Codigo_Comp", "NOME_CLIENTE", "NumPrc1", "NumPrc2", "NumPrc3", "codigo", "numero", "Descricao"};
    r.rotulos = r.colunas;
    r.linhas = {{"P-1", "Cliente A", "111", "", "", "10", "N1", "Primeira pasta"},
                {"P-2", "Cliente B", "111", "", "333", "20", "N2", "Segunda pasta"}};
    return r;
}

// The three layouts take the skip in two ways: the normal one gets finished texts with two empty
// ones in front, the other two get records, row indexes and a count of 2. All must put the first
// record in cell 2, counting from zero.
TEST(FolhasEtiqueta, SkippedPositionsThenTheFirstRecordInEachLayout)
{
    LayoutEtiqueta l;
    l.colunas = 2;
    l.altura = 30;
    l.largura = 90;
    l.superior = 15;
    l.inferior = 10;
    l.esquerda = 8;
    l.direita = 8;
    const auto normal = EtiquetasNormais(l, {"", "", "C1\nRecife", "C2\nNatal"}, 10)->prepare();
    const auto especial = EtiquetasEspeciais(pastasEtq(), {0, 1}, 2)->prepare();
    const auto suspensa = EtiquetasPastaSuspensa(pastasEtq(), {0, 1}, 2)->prepare();
    struct Caso {
        const char* nome;
        const report::Document* d;
        // The documents are held by pointer and must stay alive through the loop, which is why
        // they are locals declared before the table.
        report::LabelSheet folha;
        QString primeiro;
    };
    const Caso casos[] = {{"Normal", &normal, folhaNormalEtiqueta(l), "C1"},
                          {"Especial", &especial, folhaEspecialEtiqueta(), "P-1"},
                          {"Pasta Suspensa", &suspensa, folhaPastaSuspensaEtiqueta(), "10"}};
    for (const Caso& c : casos) {
        ASSERT_EQ(c.d->pages.size(), 1u) << c.nome;
        // The page is US Letter, 215.9 by 279.4 mm. The tolerance leaves room for a page size
        // rounded to another unit.
        EXPECT_NEAR(c.d->pageSizeMm().width(), 215.9, 0.2) << c.nome;
        EXPECT_NEAR(c.d->pageSizeMm().height(), 279.4, 0.2) << c.nome;
        // The piece searched for belongs to the first record in each layout: the label text "C1",
        // the folder code "P-1" and the plain codigo "10".
        const report::TextItem* t = achaEtq(*c.d, 0, c.primeiro);
        ASSERT_TRUE(t) << c.nome;
        // The third cell; nothing in the first two.
        EXPECT_TRUE(c.folha.cell(2).contains(t->rect.center())) << c.nome;
        // Centres are compared instead of whole rectangles, so a text counts for the cell that
        // holds its middle, whatever margin the layout leaves inside the label.
        for (const report::TextItem& x : textosEtq(c.d->pages.front()))
            EXPECT_FALSE(c.folha.cell(0).contains(x.rect.center()) || c.folha.cell(1).contains(x.rect.center())) << c.nome;
    }
    // The kept layout's sheet: columns across the width between the side
    // margins, the label size, the rows that fit between top and bottom.
    const report::LabelSheet f = folhaNormalEtiqueta(l);
    EXPECT_EQ(f.columns, 2);
    EXPECT_DOUBLE_EQ(f.left, 8);
    EXPECT_DOUBLE_EQ(f.top, 15);
    // With 8 mm on both sides the pitch is 199.9 / 2 = 99.95 mm. It comes from the page width and
    // the column count, not from the 90 mm label width.
    EXPECT_NEAR(f.horizontalPitch, (215.9 - 16) / 2, 1e-6);
    // 254.4 mm remain between the margins, and 254.4 / 30 = 8.48, so eight whole rows fit and the
    // rest is left blank.
    EXPECT_EQ(f.rows, int((279.4 - 25) / 30));
    // C2 is the fourth text, index 3, so with two columns it lands in the second row and second
    // column. One millimetre of inset on each axis puts it at 8 + 99.95 + 1 = 108.95 from the left
    // and 15 + 30 + 1 = 46 from the top.
    const report::TextItem* c2 = achaEtq(normal, 0, "C2");
    ASSERT_TRUE(c2);
    EXPECT_TRUE(c2->wrap);
    EXPECT_NEAR(c2->rect.left(), 8 + f.horizontalPitch + 1, 1e-6); // the fourth cell: second column
    EXPECT_NEAR(c2->rect.top(), 15 + 30 + 1, 1e-6);
    EXPECT_EQ(c2->font.pointSize(), 10);
}

TEST(FolhasEtiqueta, SkipPastAWholeSheetAndTheSpecialLawsuit)
{
    // Pasta Suspensa holds 30 a sheet: 31 skipped puts the first record in
    // the second cell of the second sheet.
    const auto d = EtiquetasPastaSuspensa(pastasEtq(), {0}, 31)->prepare();
    ASSERT_EQ(d.pages.size(), 2u);
    // A fully skipped sheet is still a page of the document, just without text; dropping it would
    // shift the labels onto the wrong sheet of paper.
    EXPECT_TRUE(textosEtq(d.pages.front()).isEmpty());
    const report::TextItem* t = achaEtq(d, 1, "10");
    ASSERT_TRUE(t);
    EXPECT_TRUE(folhaPastaSuspensaEtiqueta().cell(1).contains(t->rect.center()));
    EXPECT_EQ(t->font.pointSize(), 8);
    // "Especial": only NumPrc1 prints it; NumPrc3 wins over it.
    const auto e = EtiquetasEspeciais(pastasEtq(), {0, 1}, 0)->prepare();
    const QStringList linhas = e.lines();
    EXPECT_TRUE(linhas.join('\n').contains("Processo nº : 111"));
    EXPECT_TRUE(linhas.join('\n').contains("Processo nº : 333"));
    EXPECT_TRUE(linhas.join('\n').contains("Somente Documentos (  )             Volume _______"));
    EXPECT_EQ(achaEtq(e, 0, "P-1")->font.pointSize(), 14);
    // The alignment is a set of flags, so the test masks out the horizontal one and leaves a
    // vertical flag free to be present.
    EXPECT_TRUE(achaEtq(e, 0, "Cliente A")->align & Qt::AlignRight);
}

// Screens under test send their reports to a callback that stores the title and the prepared
// document here, so the tests can read what would have been displayed. Titles and documents are
// appended together and therefore match by index.
class TFrmEtiquetaPadraoTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before anything else is set up.
        if (IsSkipped() || HasFatalFailure()) return;
        reports::registerReports();
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            titulos << titulo;
            // The report is prepared at once and the resulting document kept, because the
            // reference is only known to be good during the call.
            documentos.push_back(r.prepare());
        });
    }
    // The callback holds a pointer to this fixture and is stored outside it, so it must be cleared
    // before the fixture goes away; otherwise a later report would write into a destroyed object.
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        ScreenTest::TearDown();
    }
    // The request carries the same records as the placeholder tests. Layouts stored before this
    // call are the ones the screen starts with, so a test that needs one has to save it first.
    TFrmEtiquetaPadrao* abre(bool escolheTipo = false)
    {
        ui_common::PedidoEtiquetas p;
        p.nomeTabela = "Clientes";
        p.campoChave = "Codigo";
        p.escolheTipo = escolheTipo;
        const RegistrosEtiqueta r = clientesEtq();
        p.colunas = r.colunas;
        p.linhas = r.linhas;
        // Captions travel as pairs of column name and caption, unlike the parallel lists in the
        // records.
        for (int i = 0; i < r.colunas.size(); ++i) p.rotulos.append({r.colunas.at(i), r.rotulos.at(i)});
        auto* t = show(new TFrmEtiquetaPadrao);
        t->prepara(p);
        return t;
    }
    // Changing the item's state makes the list widget report the change just as a click would, so
    // the screen's warning and text rebuild run inside this call. A caption not in the list
    // changes nothing.
    static void marca(TFrmEtiquetaPadrao* t, const QString& rotulo, bool on)
    {
        for (int i = 0; i < t->cklcampos->count(); ++i)
            if (t->cklcampos->item(i)->text() == rotulo) t->cklcampos->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // Leaves the screen inserting, with nothing saved yet. The assertion returns only from this
    // helper, so a failed click does not end the calling test.
    void novo(TFrmEtiquetaPadrao* t, const char* codigo, const char* nome)
    {
        ASSERT_TRUE(click(t, "BtInserir"));
        type(t, "EdtCodigo", codigo);
        type(t, "EdtDescricao", nome);
        t->EdtColunas->setValue(2);
        t->EdtAltura->setValue(30);
        t->EdtLargura->setValue(90);
    }
    QStringList titulos;
    std::vector<report::Document> documentos;
};

TEST_P(TFrmEtiquetaPadraoTest, InsertCheckSaveAndTheButtonStates)
{
    TFrmEtiquetaPadrao* t = abre();
    EXPECT_EQ(t->windowTitle(), "Configurações da etiqueta de Clientes");
    EXPECT_EQ(t->LblCampos->text(), "Campos da tabela Clientes");
    // Visibility is asked relative to the screen, so the answer does not depend on the window
    // itself being on display.
    EXPECT_FALSE(t->RdgTipo->isVisibleTo(t));
    EXPECT_EQ(t->cklcampos->count(), 4);
    // No layout yet: "&Preview" asks for one.
    ASSERT_TRUE(click(t, "BtPreview"));
    EXPECT_EQ(prompts.lastText(), "Primeiro informe as configurações da etiqueta.");
    EXPECT_TRUE(titulos.isEmpty());

    novo(t, "E1", "Mala direta");
    EXPECT_EQ(t->estado(), TFrmEtiquetaPadrao::EstadoLayout::Inserindo);
    EXPECT_TRUE(isEnabled(t, "BtGravar"));
    EXPECT_TRUE(isEnabled(t, "BtCancela"));
    EXPECT_FALSE(isEnabled(t, "BtApagar"));
    EXPECT_FALSE(isEnabled(t, "BtPreview"));
    // No on the warning reverts the check.
    prompts.answer(ui::Answer::No);
    marca(t, "Código", true);
    EXPECT_EQ(t->cklcampos->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(t->rchtexto->toPlainText().isEmpty());
    // Yes: asked once, the text follows the checks; a hand-typed line is
    // lost when a field is unchecked.
    prompts.answer(ui::Answer::Yes);
    marca(t, "Código", true);
    marca(t, "Cidade", true);
    marca(t, "Nome do Cliente", true);
    // The lines follow the order of the field list, not the order of checking: Cidade was checked
    // before Nome do Cliente but comes last.
    EXPECT_EQ(t->rchtexto->toPlainText(), "<Código>\n<Nome do Cliente>\n<Cidade>");
    t->rchtexto->appendPlainText("linha digitada");
    marca(t, "Nome do Cliente", false);
    EXPECT_EQ(t->rchtexto->toPlainText(), "<Código>\n<Cidade>");
    // Typed after the last change of a check, so no rebuild overwrites it. The save then stores
    // two independent things: the field list from the checks and the label text from the editor.
    t->rchtexto->setPlainText("<Código> - <Cidade>");
    ASSERT_TRUE(click(t, "BtGravar"));
    EXPECT_EQ(t->estado(), TFrmEtiquetaPadrao::EstadoLayout::Navegando);
    EXPECT_EQ(scalar("SELECT Campos FROM Rirod_Etiqueta WHERE Tabela = 'Clientes' AND Codigo = 'E1'").toString(), "Código/Cidade/");
    EXPECT_EQ(scalar("SELECT layout_etiqueta FROM Rirod_Etiqueta WHERE Codigo = 'E1'").toString(), "<Código> - <Cidade>");
    EXPECT_EQ(scalar("SELECT colunas FROM Rirod_Etiqueta WHERE Codigo = 'E1'").toInt(), 2);
    EXPECT_FALSE(isEnabled(t, "BtGravar"));
    EXPECT_TRUE(isEnabled(t, "BtApagar"));
    EXPECT_TRUE(isEnabled(t, "BtPreview"));

    // A second layout; the saved code is current again.
    novo(t, "A0", "Outra");
    ASSERT_TRUE(click(t, "BtGravar"));
    ASSERT_EQ(t->layouts().size(), 2) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(t->EdtCodigo->text(), "A0");
    // Moving back shows E1's kept text and checks.
    t->GridLayouts->setCurrentCell(1, 0);
    EXPECT_EQ(t->EdtCodigo->text(), "E1");
    EXPECT_EQ(t->rchtexto->toPlainText(), "<Código> - <Cidade>");
    EXPECT_EQ(t->cklcampos->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(t->cklcampos->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(t->cklcampos->item(2)->checkState(), Qt::Checked);

    // Deleting asks; No keeps it.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(t, "BtApagar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Etiqueta").toInt(), 2);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "BtApagar"));
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Etiqueta").toInt(), 1);
}

// The row is written directly to the table because the screen offers no way to check a field its
// records lack. It also has no label text, which forces the text to be built from the list.
TEST_P(TFrmEtiquetaPadraoTest, AKeptListNamingAMissingFieldAndAListOverItsColumn)
{
    LayoutEtiqueta l;
    l.codigo = "K1";
    l.tabela = "Clientes";
    l.descricao = "Antiga";
    l.colunas = 3;
    l.campos = "Código/UF/Cidade/";
    GravaLayoutEtiqueta(db(), l, {});
    TFrmEtiquetaPadrao* t = abre();
    // UF is not among the records' fields: skipped; no saved text, so one
    // line per kept field.
    EXPECT_EQ(t->rchtexto->toPlainText(), "<Código>\n<Cidade>");
    EXPECT_EQ(t->cklcampos->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(t->cklcampos->item(2)->checkState(), Qt::Checked);

    // Labels whose list passes 255 characters are refused before the write.
    ui_common::PedidoEtiquetas p;
    p.nomeTabela = "Clientes";
    p.campoChave = "Codigo";
    for (int i = 0; i < 12; ++i) {
        p.colunas << QString("C%1").arg(i);
        // One caption is 26 characters with its trailing space, 27 with the slash, so twelve of
        // them make 324, well over the 255 limit.
        p.rotulos.append({QString("C%1").arg(i), QString("Rótulo comprido número %1 ").arg(i, 2, 10, QChar('0'))});
    }
    p.linhas << QVariantList(12, "x");
    // The same screen is prepared again with other fields while K1 stays the current layout, so
    // the refused save would have been an update of that row.
    t->prepara(p);
    t->EdtDescricao->setText("Comprida");
    prompts.answer(ui::Answer::Yes);
    for (int i = 0; i < 12; ++i) t->cklcampos->item(i)->setCheckState(Qt::Checked);
    ASSERT_TRUE(click(t, "BtGravar"));
    EXPECT_EQ(prompts.lastText(), "A lista de campos da etiqueta ultrapassa 255 caracteres.");
    // A refused save leaves the user in editing with the entries still open, and the unchanged
    // stored list shows the write did not happen.
    EXPECT_EQ(t->estado(), TFrmEtiquetaPadrao::EstadoLayout::Editando);
    EXPECT_EQ(scalar("SELECT Campos FROM Rirod_Etiqueta WHERE Codigo = 'K1'").toString(), "Código/UF/Cidade/");
}

TEST_P(TFrmEtiquetaPadraoTest, PreviewPrintsTheSelectedRowsOrAllAfterTheSkip)
{
    LayoutEtiqueta l;
    l.codigo = "E1";
    l.tabela = "Clientes";
    l.descricao = "Mala";
    l.colunas = 2;
    l.altura = 30;
    l.largura = 90;
    l.campos = "Código/Cidade/";
    l.layout = "<Código>\n<Cidade>";
    GravaLayoutEtiqueta(db(), l, {});
    TFrmEtiquetaPadrao* t = abre();
    // None selected: all five.
    ASSERT_TRUE(click(t, "BtPreview"));
    ASSERT_EQ(titulos, QStringList{"Etiqueta"});
    // A label is one text item whatever its number of lines, so five records give five items.
    EXPECT_EQ(textosEtq(documentos.back().pages.front()).size(), 5);
    // Three selected: exactly those, after two skipped positions.
    auto* sel = t->GridLista->selectionModel();
    // Whole rows are selected because the model's selectedRows, also used at the end of this test,
    // counts a row only when all its columns are selected. Rows 1, 3 and 4 are C2, C4 and C5.
    for (int row : {1, 3, 4})
        sel->select(t->GridLista->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t->EdtSaltar->setValue(2);
    t->EdtFonte->setValue(12);
    ASSERT_TRUE(click(t, "BtPreview"));
    // This reference points into the vector of documents and would be invalid after another
    // preview appends to it.
    const report::Document& d = documentos.back();
    QStringList impressos;
    for (const report::TextItem& x : textosEtq(d.pages.front())) impressos << x.text;
    EXPECT_EQ(impressos, (QStringList{"C2\nNatal", "C4\nCaruaru", "C5\nPetrolina"}));
    // The sheet is computed from the layout read back from the table, so it uses the same stored
    // margins as the printed page. Two skipped positions make cell 2 the first one used.
    const report::LabelSheet f = folhaNormalEtiqueta(LeLayoutsEtiqueta(db(), "Clientes").front());
    EXPECT_TRUE(f.cell(2).contains(achaEtq(d, 0, "C2")->rect.center()));
    EXPECT_EQ(achaEtq(d, 0, "C2")->font.pointSize(), 12);
    // The selection is cleared at the end.
    EXPECT_TRUE(sel->selectedRows().isEmpty());
    EXPECT_TRUE(t->impressas());
}

// The table holds no layout here, which stops a normal preview with a message in the first test;
// choosing a folder layout must get past that check.
TEST_P(TFrmEtiquetaPadraoTest, TheFolderLayoutsNeedNoKeptLayout)
{
    TFrmEtiquetaPadrao* t = abre(true);
    EXPECT_TRUE(t->RdgTipo->isVisibleTo(t));
    ASSERT_TRUE(click(t, "RbPastaSuspensa"));
    ASSERT_TRUE(click(t, "BtPreview"));
    ASSERT_EQ(titulos, QStringList{"Etiqueta"});
    EXPECT_EQ(documentos.back().pages.size(), 1u);
}

// Parameterised tests need this instantiation to run at all; it supplies the database engines.
LAVRIX_INSTANTIATE_DB_TEST(TFrmEtiquetaPadraoTest);

} // namespace
} // namespace lavrix::test
