// The documents and authorised-expenses tabs of the contract screen, driven
// through their controls over a saved contract, and the checks and lookups
// behind them.
#include "telacontratostest.h"
#include "contracts/data/exclusaocontrato.h"
#include "contracts/registercontracts.h"
#include "contracts/rules/configuracaotela.h"
#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/abadespesas.h"
#include "contracts/screens/abafichatempo.h"
#include "contracts/screens/tform_contratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Runs the tabs that hold a contract's terms, from documents and expenses to commissions, through
// their controls, and calls the rules and lookups behind them directly. SetUp adds active,
// inactive and group entries to the expense types and sectors, so that each list can be checked
// for what it leaves out. Most steps follow one pattern: click insert, save too early and read the
// refusal, complete the row, save and query the table. Typing into the contract's own field
// edtContato puts the contract into edit, and the tabs then refuse new rows. TearDown must undo
// the session user, the picker and the file hook, which are global.
class AbasTermosTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        // Without a usable database from the base SetUp the inserts below must not run. A skip or
        // failure there does not stop this override by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status) VALUES ('D1', 'Copias', 'Ativo'), "
                  "('D2', 'Viagem', 'Inativo'), ('G.', 'Grupo', 'Ativo')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Civel', 1), ('S2', 'Antigo', 0), "
                  "('G.', 'Grupo', 1)");
        // The tests expect this user on the rows they save, for example in the Usuario column of a
        // document.
        core::session().userCode = "U1";
    }
    void TearDown() override
    {
        core::session().userCode.clear();
        core::installService<ui_common::Seletores>(nullptr);
        // One test installs a hook that refers to a local list. It is removed here so that no
        // later call reaches a list that is gone.
        ui_common::setAbreArquivoHook(nullptr);
        TelaContratosTest::TearDown();
    }
    int conta(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_P(AbasTermosTest, ADocumentNeedsADescriptionButNoFile)
{
    auto* w = abreAba("K-1", "TabDocumentos");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btInserirDoc"));
    ASSERT_TRUE(click(w, "btGravarDoc"));
    // The refusal leaves the new row open, so the description is typed into it and saved without
    // another insert.
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor preencher a descrição!"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Doc_Contrato"), 0);
    type(w, "edtDescricaoDoc", "Contrato assinado");
    ASSERT_TRUE(click(w, "btGravarDoc"));
    // PathDoc stays NULL: a description is enough, and user and type are filled in without being
    // typed.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Doc_Contrato WHERE Contrato = 'K-1' AND Usuario = 'U1' "
                    "AND Tipo = 'Contrato' AND PathDoc IS NULL"),
              1);
    EXPECT_EQ(find<QTableWidget>(w, "cxGridDocumentos")->rowCount(), 1);

    // Editing the contract itself refuses a new document.
    type(w, "edtContato", "Maria");
    ASSERT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    click(w, "btInserirDoc");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Salve o contrato antes de inserir um Documento."));
    // Cancelling the contract edit may ask first, so a Yes is ready before the click.
    prompts.answer(ui::Answer::Yes);
    click(w, "BtCancela");
}

TEST_P(AbasTermosTest, TheSectorOfADocument)
{
    // The sector's description: groups, unknown and (when so configured)
    // inactive sectors have none.
    const struct {
        const char* codigo;
        bool soAtivos;
        const char* descricao;
    } casos[] = {{"S1", true, "Civel"}, {"S2", false, "Antigo"}, {"S2", true, ""}, {"G.", false, ""}, {"XX", false, ""}};
    // S2 is inactive: it yields Antigo when inactive sectors are allowed and an empty text when
    // they are not. G. is refused as a group even though its row is active.
    for (const auto& c : casos)
        EXPECT_EQ(dados::descricaoSetor(db(), c.codigo, c.soAtivos), QString::fromUtf8(c.descricao)) << c.codigo;

    // The picker: active sectors for three installations or the setting; else
    // the reserved sectors left out for a new row only.
    const struct {
        const char* instalacao;
        const char* inativo;
        bool novaLinha;
        const char* operacao;
    } seletores[] = {{"QuillonSP", "0", false, "IniciaSetAtivos"}, {"QuillonRJ", "", true, "IniciaSetAtivos"},
                     {"Erlum", "1", false, "IniciaSetAtivos"},     {"Erlum", "0", true, "IniciaSetMerrow"},
                     {"Erlum", "0", false, "IniciaSet"}};
    // The rule is called without a screen, so each case sets just the two parameters that matter.
    // The last two cases differ only in novaLinha, which shows that the reserved sectors are left
    // out for new rows alone.
    for (const auto& c : seletores) {
        ParametrosTelaContratos p;
        p.instalacao = c.instalacao;
        p.setorCustoInativo = c.inativo;
        EXPECT_EQ(operacaoSetorDocumento(configuracaoTelaContratos(p).setorDocumentoSoAtivos, c.novaLinha), c.operacao)
            << c.instalacao;
    }

    auto* w = abreAba("K-1", "TabDocumentos");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btInserirDoc"));
    type(w, "edtDescricaoDoc", "Aditivo");
    // G. exists and is active, so the refusal that follows is due to its being a group.
    type(w, "DBEdit158", "G.");
    // Return makes the field check its code at once, before any save.
    press(w, "DBEdit158", Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Setor não cadastrado ou inativo!"));
    // The log is emptied so that the same message, read again below, can only come from the save.
    prompts.clear();
    click(w, "btGravarDoc");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Setor não cadastrado ou inativo!"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Doc_Contrato"), 0);
    type(w, "DBEdit158", "S1");
    ASSERT_TRUE(click(w, "btGravarDoc"));
    EXPECT_EQ(scalar("SELECT CodSetor FROM Rirod_Doc_Contrato").toString(), "S1");
    // The table keeps the code S1, while the grid shows the sector's description.
    EXPECT_EQ(find<QTableWidget>(w, "cxGridDocumentos")->item(0, 5)->text(), "Civel");
}

TEST_P(AbasTermosTest, OpeningADocumentRefusesPrograms)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString programa = pasta.filePath("instala.sh");
    const QString texto = pasta.filePath("contrato.txt");
    for (const QString& f : {programa, texto}) {
        // The file is closed when the object goes out of scope at the end of each pass, so both
        // contents are written before the permissions are changed or anything is opened.
        QFile arquivo(f);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(f == programa ? "#!/bin/sh\n" : "contrato\n");
    }
    // The script also gets the owner's execute permission, so it is a program by its mode as well
    // as by its name.
    QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
    QStringList abertos;
    // The hook takes the place of the system's file opener: it notes the path and reports success,
    // so nothing is really started.
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    // The path is put into the table directly, so the opening check meets it without the file
    // chooser having been used.
    db().exec("INSERT INTO Rirod_Doc_Contrato (Contrato, Tipo, Descricao, PathDoc) VALUES ('K-1', 'Contrato', 'a', :p)",
              {{"p", programa}});
    auto* w = abreAba("K-1", "TabDocumentos");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btAbrirArquivo"));
    // The refusal has to come before the hook is called, otherwise the path would be in the list.
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(prompts.lastText(), "Acesso negado");

    // The file chooser puts the row into edit; saved, the text file opens.
    prompts.answerFile(texto);
    ASSERT_TRUE(click(w, "btArquivoDoc"));
    ASSERT_TRUE(click(w, "btGravarDoc"));
    EXPECT_EQ(scalar("SELECT PathDoc FROM Rirod_Doc_Contrato").toString(), texto);
    ASSERT_TRUE(click(w, "btAbrirArquivo"));
    // The list holds the text file alone, which confirms that the earlier refused attempt never
    // got there.
    EXPECT_EQ(abertos, QStringList{texto});

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarDoc"));
    EXPECT_EQ(prompts.lastText(), "Deseja apagar o Documento?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Doc_Contrato"), 0);
}

TEST_P(AbasTermosTest, EachListShowsOnlyUnderItsRegime)
{
    // Each list gets one row, so the grids below can be expected to hold 1 when shown and 0 when
    // hidden.
    db().exec("INSERT INTO Rirod_Desp_Contrato (Contrato, Codigo, Aut_desp, Desp_Tipo) VALUES ('K-1', 'D1', 'Permitida', 0)");
    db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor) VALUES ('K-1', 'Advogado', 'A', 100)");
    db().exec("INSERT INTO Rirod_ContSetorCar (Contrato, Setor_Custo, CarenciaH) VALUES ('K-1', 'S1', 10)");
    // A list hidden by its regime is not read either, though rows exist.
    const struct {
        const char* coluna;
        int valor;
        const char* aba;
        const char* painel;
        const char* grade;
        bool mostra;
    } casos[] = {{"Despesas", 0, "TabSheet4", "pnlListaDespesas", "cxGrid_Despesa", false},
                 {"Despesas", 1, "TabSheet4", "pnlListaDespesas", "cxGrid_Despesa", true},
                 {"Despesas", 3, "TabSheet4", "pnlListaDespesas", "cxGrid_Despesa", true},
                 {"Fichat", 2, "TabFichaTempo", "pnlFichaTempo", "cxGridFichaTempo", false},
                 {"Fichat", 3, "TabFichaTempo", "pnlFichaTempo", "cxGridFichaTempo", true},
                 {"Limite_Ft", 1, "TabFranquia", "pnlCarenciaSetor", "cxGridCarenciaSetor", false},
                 {"Limite_Ft", 4, "TabFranquia", "pnlCarenciaSetor", "cxGridCarenciaSetor", true},
                 {"Limite_Ft", 10, "TabFranquia", "pnlCarenciaSetor", "cxGridCarenciaSetor", true}};
    for (const auto& c : casos) {
        // A column name cannot be bound as a parameter, so it is put into the statement from the
        // fixed table above, while the value is bound.
        db().exec(QString("UPDATE Rirod_Contratos SET %1 = :v WHERE Numero = 'K-1'").arg(c.coluna), {{"v", c.valor}});
        // The tab is opened anew for each case so that the screen reads the value just written.
        auto* w = abreAba("K-1", c.aba);
        ASSERT_TRUE(w);
        EXPECT_EQ(find<QWidget>(w, c.painel)->isVisibleTo(w), c.mostra) << c.coluna << c.valor;
        EXPECT_EQ(find<QTableWidget>(w, c.grade)->rowCount(), c.mostra ? 1 : 0) << c.coluna << c.valor;
    }

    // Choosing a regime edits the contract; its save stores it.
    auto* w = abreAba("K-1", "TabSheet4");
    // The loop left Despesas at 3, so choosing regime 0 is a real change.
    ASSERT_TRUE(click(w, "rbDespesas0"));
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    // The list disappears as soon as the regime is chosen, before the contract is saved.
    EXPECT_FALSE(find<QWidget>(w, "pnlListaDespesas")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(conta("SELECT Despesas FROM Rirod_Contratos WHERE Numero = 'K-1'"), 0);
}

TEST_P(AbasTermosTest, AnAuthorisedExpenseIsInsertedEditedAndDeleted)
{
    // Sets the regime on all contracts, since this test later moves on to K-2 as well.
    db().exec("UPDATE Rirod_Contratos SET Despesas = 2");
    auto* w = abreAba("K-1", "TabSheet4");
    ASSERT_TRUE(w);
    auto* tipos = find<QComboBox>(w, "DBLookupComboBox3");
    // Of the three types set up, D2 is inactive and G. is a group, which leaves D1.
    ASSERT_TRUE(click(w, "btInserirDesp"));
    // Only active types that are not groups are offered.
    EXPECT_EQ(tipos->count(), 1);
    EXPECT_EQ(find<QComboBox>(w, "cbAutDesp")->currentText(), "Permitida");
    // The type is emptied on purpose to provoke the refusal. The same row is then completed
    // further down.
    tipos->setCurrentIndex(-1);
    ASSERT_TRUE(click(w, "btGravarDesp"));
    EXPECT_EQ(prompts.lastText(), "Favor preencher o tipo de Debite");

    // The per-city values of the new row wait for its save.
    tipos->setCurrentIndex(0);
    auto* despesas = w->findChild<AbaDespesas*>("TabSheet4");
    ASSERT_TRUE(despesas);
    auto* grade = find<QTableWidget>(w, "cxGrid_Despesa");
    // The button for per-city values appears in the grid cell once that column is clicked. The new
    // row is the last one, hence rowCount() - 1.
    emit grade->cellClicked(grade->rowCount() - 1, AbaDespesas::ColunaUfComarca);
    ASSERT_TRUE(click(w, "btUfComarca"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Atenção, é necessário gravar primeiro o tipo de despesa para após "
                                                    "desmembrar em UF\\ Comarca."));
    // The value is typed with a decimal comma and must arrive in the table as 12.5.
    type(w, "edtValorClienteDesp", "12,50");
    ASSERT_TRUE(click(w, "btGravarDesp"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Desp_Contrato WHERE Contrato = 'K-1' AND Codigo = 'D1' "
                    "AND Aut_desp = 'Permitida' AND Desp_Tipo = 0 AND ValorCliente = 12.5"),
              1);
    // The audit row names the expense by its description, Copias, and not by its code D1.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCont_Desp' AND Operacao = 'Inserir' "
                    "AND par1 = 'K-1' AND par2 = 'Copias' AND Cliente = 'Permitida'"),
              1);
    // Saved, the per-city screen opens; asked again, the same one comes forward.
    prompts.clear();
    emit grade->cellClicked(0, AbaDespesas::ColunaUfComarca);
    ASSERT_TRUE(click(w, "btUfComarca"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    auto* porCidade = w->findChild<QWidget*>("Frm_CadastroDespesaContratoUfComarca");
    ASSERT_TRUE(porCidade);
    ASSERT_TRUE(click(w, "btUfComarca"));
    // A second click must not create another window, so exactly one child with this name may
    // exist.
    EXPECT_EQ(w->findChildren<QWidget*>("Frm_CadastroDespesaContratoUfComarca").size(), 1);
    porCidade->close();
    // Another cell takes the button away.
    emit grade->cellClicked(0, 0);
    EXPECT_EQ(grade->cellWidget(0, AbaDespesas::ColunaUfComarca), nullptr);

    // "Cobrar Quantidade Maior" hides the limit value and changes the hint.
    ASSERT_TRUE(click(w, "rbDespTipo7"));
    EXPECT_EQ(despesas->estado(), EstadoLinhas::Editando);
    EXPECT_FALSE(find<QWidget>(w, "edtValorDesp")->isVisibleTo(w));
    EXPECT_EQ(find<QWidget>(w, "edtQuantidadeDesp")->toolTip(), "Cobrar quantidade maior");
    type(w, "edtQuantidadeDesp", "3");
    ASSERT_TRUE(click(w, "btGravarDesp"));
    EXPECT_EQ(conta("SELECT Desp_Tipo FROM Rirod_Desp_Contrato"), 7);
    EXPECT_EQ(scalar("SELECT Quantidade FROM Rirod_Desp_Contrato").toDouble(), 3.0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCont_Desp' AND Operacao IN ('Alterar', 'Gravar')"), 2);

    // Editing refused while the contract is edited; a row being edited is
    // saved when the contract changes.
    type(w, "edtContato", "Maria");
    click(w, "btInserirDesp");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Salve o contrato antes de inserir/alterar uma Despesa Autorizada."));
    prompts.answer(ui::Answer::Yes);
    // The contract must leave edit first, because the next part tests an expense row edited while
    // the contract itself is not.
    ASSERT_TRUE(click(w, "BtCancela"));
    // Opens the contracts that match K-% as a list, so that there is a next contract to move to.
    w->abreext("K-%");
    ASSERT_EQ(w->numeroAtual(), "K-1");
    type(w, "edtValorClienteDesp", "7");
    ASSERT_EQ(despesas->estado(), EstadoLinhas::Editando);
    // Leaving the contract is what saves the open expense row here, as no save button is clicked.
    // The value 7 is then found in the table.
    w->lista()->next();
    ASSERT_EQ(w->numeroAtual(), "K-2");
    EXPECT_EQ(scalar("SELECT ValorCliente FROM Rirod_Desp_Contrato").toDouble(), 7.0);

    // The list now stands on K-2, but the expense belongs to K-1, so that contract is opened again
    // and its expenses page brought forward before the delete.
    ASSERT_TRUE(w->Abrecpr("K-1"));
    find<QTabWidget>(w, "PageControl1")->setCurrentWidget(despesas);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarDesp"));
    EXPECT_EQ(prompts.lastText(), "Apagar esta Despesa?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Desp_Contrato"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCont_Desp' AND Operacao = 'Apagar'"), 1);
}

TEST_P(AbasTermosTest, HourPriceRowsAreCheckedCopiedAndDeleted)
{
    // Regime 4 is set before the tab opens, so that the list of hour prices is shown and can be
    // edited.
    db().exec("UPDATE Rirod_Contratos SET Fichat = 4");
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao) VALUES ('GS', 'Socios')");
    auto* w = abreAba("K-1", "TabFichaTempo");
    ASSERT_TRUE(w);
    auto* tipo = find<QComboBox>(w, "DBC_Tipo");
    auto* advGrupo = find<QComboBox>(w, "cbAdvGrupo");

    // A group row without its group, then a group sector, are refused.
    ASSERT_TRUE(click(w, "btInserirFt"));
    tipo->setCurrentIndex(tipo->findText("Grupo"));
    // Qt does not emit activated when the index is set from code. The signal is sent by hand so
    // that the screen reacts as it would to the user's choice.
    emit tipo->activated(tipo->currentIndex());
    EXPECT_FALSE(find<QWidget>(w, "Spb_limpa_advGrupo")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "btGravarFt"));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
    EXPECT_TRUE(prompts.lastText().startsWith("Para selecionar todos de uma vez"));
    // The group is found by its code in the item data, as the visible text is the description.
    advGrupo->setCurrentIndex(advGrupo->findData("GS"));
    type(w, "edtSetorFt", "G.");
    ASSERT_TRUE(click(w, "btGravarFt"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não são permitidos grupos no setor de custo."));
    // Two different refusals have gone by and the table is still empty. The same open row is
    // corrected after each one.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato"), 0);
    type(w, "edtSetorFt", "S1");
    type(w, "edtValorFt", "150,00");
    ASSERT_TRUE(click(w, "btGravarFt"));
    // For a row of type Grupo the Advogado column holds the group's code. The grace hour value was
    // never typed and is stored as 0.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato WHERE Tipo = 'Grupo' AND Advogado = 'GS' AND setor = 'S1' "
                    "AND Valor = 150 AND valor_hora_carencia = 0"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCont_Ficha' AND Operacao = 'Inserir' "
                    "AND par2 = 'GS'"),
              1);

    // Another type empties the chosen group; a lawyer row without lawyer is
    // a price for every lawyer.
    ASSERT_TRUE(click(w, "btInserirFt"));
    tipo->setCurrentIndex(tipo->findText("Advogado"));
    emit tipo->activated(tipo->currentIndex());
    // The column serves both lawyers and groups, so a choice made under one type must not remain
    // under the other.
    EXPECT_EQ(advGrupo->currentIndex(), -1);
    ASSERT_TRUE(click(w, "btGravarFt"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato WHERE Tipo = 'Advogado' AND Advogado IS NULL"), 1);

    // Copying the group row and saving keeps both.
    auto* grade = find<QTableWidget>(w, "cxGridFichaTempo");
    // Row 0 is the group row, and it must be current because the copy is made from the current
    // row.
    grade->setCurrentCell(0, 0);
    ASSERT_TRUE(click(w, "btCopiarFt"));
    // The copy is a new row in edit and reaches the table with this save.
    ASSERT_TRUE(click(w, "btGravarFt"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato WHERE Advogado = 'GS' AND Valor = 150"), 2);
    // There are three rows now, and the copy at index 2 has become the current one, which the next
    // edits rely on.
    EXPECT_EQ(grade->currentRow(), 2);

    // The clear buttons clear while the row is already in edit too.
    type(w, "edtValorFt", "1");
    ASSERT_TRUE(click(w, "Spb_limpa_setorCusto"));
    ASSERT_TRUE(click(w, "btGravarFt"));
    // The two rows without a sector are the lawyer row, which never had one, and the copy just
    // cleared. The original group row keeps S1.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato WHERE setor IS NULL"), 2);

    // Several rows selected: one question, all deleted.
    grade->selectAll();
    // One answer is enough, since the question is asked once for the whole selection and not for
    // each row.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarFt"));
    EXPECT_EQ(prompts.lastText(), "Deseja apagar os registros selecionados?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato"), 0);
}

TEST_P(AbasTermosTest, TwoEqualTaskRowsChangeOneAtATime)
{
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('T1', 'Audiencia', 1), ('T2', 'Parecer', 0)");
    // The two rows agree in all the columns given, so an update or delete that looked for these
    // values would hit both. The screen has to tell them apart in another way.
    db().exec("INSERT INTO Rirod_TipoS_Contrato (Contrato, Codigo, QuantI, QuantF, Valor) "
              "VALUES ('K-1', 'T1', 1, 5, 10), ('K-1', 'T1', 1, 5, 10)");
    auto* w = abreAba("K-1", "TabServico");
    ASSERT_TRUE(w);
    auto* grade = find<QTableWidget>(w, "cxGridServico");
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(0, 0)->text(), "Audiencia");
    EXPECT_EQ(find<QComboBox>(w, "cbTarefa")->count(), 1);  // active services only
    // The second row is chosen, so that a change which always went to the first one could not be
    // mistaken for the right result by the grid's default position.
    grade->setCurrentCell(1, 0);
    type(w, "edtValorTarefa", "20,00");
    ASSERT_TRUE(click(w, "btGravarServ"));
    // One row keeps 10 and the other becomes 20, so the save touched a single row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_TipoS_Contrato WHERE Valor = 10"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_TipoS_Contrato WHERE Valor = 20"), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarServ"));
    EXPECT_EQ(prompts.lastText(), "Deseja apagar esta Tarefa?");
    // The delete likewise removes one row and leaves its twin.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_TipoS_Contrato"), 1);

    // No new task while the contract is edited; free task valuation hides
    // the list.
    type(w, "edtContato", "Maria");
    click(w, "btInserirServ");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Salve o contrato antes de inserir um Faturamento / Serviço."));
    // The contract is still in edit from the typing above, so the choice made on this page is
    // stored by the same save.
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "cbTarefaLivre"));
    EXPECT_FALSE(find<QWidget>(w, "pnlServico")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(conta("SELECT TarefaLivre FROM Rirod_Contratos WHERE Numero = 'K-1'"), 1);
    // The list stays hidden after the save as well, when the screen shows the stored contract
    // again.
    EXPECT_FALSE(find<QWidget>(w, "pnlServico")->isVisibleTo(w));
}

TEST_P(AbasTermosTest, TheLimitKindGovernsItsOptions)
{
    db().exec("UPDATE Rirod_Contratos SET Limite_Ft = 1, FranquiaTetoFT = 1, Horas_cap = 1 WHERE Numero = 'K-1'");
    // Each step chooses a kind: the kind kept, whether the ceiling check
    // and the value count stay, and the warning.
    const struct {
        int usaFranquiaPeriodo;
        int escolhido;
        int limiteFt, franquiaTeto, horasCap;
        bool recusado;
    } casos[] = {{0, 8, 1, 1, 1, true}, {0, 2, 2, 0, 1, false}, {0, 4, 4, 0, 0, false}, {1, 8, 8, 0, 0, false}};
    // The contract is not reset between cases, so each starts from what the previous one saved.
    // Kind 8 is refused first and 1, 1, 1 stays. Kind 2 then clears the ceiling check, and kind 4
    // clears the value count too. Finally kind 8 is accepted once the setting is on.
    for (const auto& c : casos) {
        // The setting is changed before the tab is opened, so that the screen meets the new value.
        db().exec("UPDATE Rirod_Default_ SET UsaFranquiaPeriodo = :u", {{"u", c.usaFranquiaPeriodo}});
        auto* w = abreAba("K-1", "TabFichaTempo");
        ASSERT_TRUE(w);
        find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
        prompts.clear();
        auto* limite = find<QComboBox>(w, "cbLimiteFt");
        // The position in the selector is the kind itself, so choosing index 4 stores 4.
        limite->setCurrentIndex(c.escolhido);
        emit limite->activated(c.escolhido);
        EXPECT_EQ(prompts.texts().size(), c.recusado ? 1 : 0) << c.escolhido;
        if (c.recusado) {
            EXPECT_TRUE(prompts.lastText().startsWith("Para utilizar este tipo de franquia")) << c.escolhido;
        }
        EXPECT_EQ(find<QWidget>(w, "chkFranquiaTetoFT")->isVisibleTo(w), c.limiteFt == 1) << c.escolhido;
        // The save runs after a refused choice too, which shows that the earlier kind was put back
        // and not just left in the table.
        ASSERT_TRUE(click(w, "BtGrava"));
        db::Query q = db().select("SELECT Limite_Ft, FranquiaTetoFT, Horas_cap FROM Rirod_Contratos WHERE Numero = 'K-1'");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Limite_Ft"), c.limiteFt) << c.escolhido;
        EXPECT_EQ(q.toInt("FranquiaTetoFT"), c.franquiaTeto) << c.escolhido;
        EXPECT_EQ(q.toInt("Horas_cap"), c.horasCap) << c.escolhido;
    }

    // A kind the selector does not list survives a save of other data.
    db().exec("UPDATE Rirod_Contratos SET Limite_Ft = 12 WHERE Numero = 'K-1'");
    auto* w = abreAba("K-1", "TabFranquia");
    ASSERT_TRUE(w);
    type(w, "edtContato", "Maria");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(conta("SELECT Limite_Ft FROM Rirod_Contratos WHERE Numero = 'K-1'"), 12);
}

TEST_P(AbasTermosTest, GraceHoursPerSector)
{
    db().exec("UPDATE Rirod_Contratos SET Limite_Ft = 4");
    auto* w = abreAba("K-1", "TabFranquia");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btInserirCar"));
    // A row still being inserted cannot be deleted, so the button is off until it is saved.
    EXPECT_FALSE(isEnabled(w, "btApagarCar"));
    auto* setores = find<QComboBox>(w, "cbSetorCusto");
    EXPECT_EQ(setores->findData("G."), -1);  // never a group
    ASSERT_TRUE(click(w, "btGravarCar"));
    EXPECT_EQ(prompts.lastText(), "Favor preencher o setor de custo.");
    // Sectors are looked up by the code in the item data. The grid check below expects the
    // description.
    setores->setCurrentIndex(setores->findData("S1"));
    type(w, "spCarenciaH", "12");
    ASSERT_TRUE(click(w, "btGravarCar"));
    EXPECT_EQ(conta("SELECT CarenciaH FROM Rirod_ContSetorCar WHERE Contrato = 'K-1' AND Setor_Custo = 'S1'"), 12);
    EXPECT_EQ(find<QTableWidget>(w, "cxGridCarenciaSetor")->item(0, 0)->text(), "Civel");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarCar"));
    EXPECT_EQ(prompts.lastText(), "Deseja apagar o Documento?");
    // The question speaks of a document, but the row removed is the grace row of the sector.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContSetorCar"), 0);
}

// The supplier picker: answers one code and remembers the operation.
class SeletorFornecedor : public ui_common::Seletores {
public:
    // Answers F1 whatever is asked, so a test has to check operacoes to know that the right picker
    // was opened.
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        operacoes << p.operacao;
        return "F1";
    }
    QStringList operacoes;
};

TEST_P(AbasTermosTest, ACommissionNeedsItsBeneficiaryBeforeItsType)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('F1', 'Forn', 'Fornecedor Um SA', 'Ativo')");
    // The test keeps the concrete type, because the operations it wants to read are not part of
    // the service interface.
    auto seletor = std::make_shared<SeletorFornecedor>();
    core::installService<ui_common::Seletores>(seletor);
    auto* w = abreAba("K-1", "TabComissao");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btInserirCom"));
    ASSERT_TRUE(click(w, "btGravarCom"));
    // The whole log is compared, so a missing beneficiary must be the single complaint although
    // the type is missing too.
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8("Favor preencher o campo Beneficiário.")});
    ASSERT_TRUE(click(w, "btBeneficiario"));
    EXPECT_EQ(seletor->operacoes, QStringList{"Iniciafor"});
    ASSERT_TRUE(click(w, "btGravarCom"));
    EXPECT_EQ(prompts.lastText(), "Favor preencher o campo Tipo.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Comis_Contrato"), 0);

    // The tax deduction belongs to a percentage on each invoice.
    auto escolhe = [&](const char* nome, const char* texto) {
        auto* c = find<QComboBox>(w, nome);
        c->setCurrentIndex(c->findText(texto));
        emit c->activated(c->currentIndex());
    };
    escolhe("cbTipoValorComissao", "Percentual");
    // Percentual alone does not bring up the tax field. It appears when Por Fatura is chosen as
    // well.
    EXPECT_FALSE(find<QWidget>(w, "edtImpostosComissao")->isVisibleTo(w));
    escolhe("cbSobreComissao", "Por Fatura");
    EXPECT_TRUE(find<QWidget>(w, "edtImpostosComissao")->isVisibleTo(w));
    type(w, "edtValorComissao", "5");
    type(w, "edtImpostosComissao", "11,3250");
    ASSERT_TRUE(click(w, "btGravarCom"));
    // The typed 11,3250 is stored as 11.325, so the decimals of the tax share are not cut to two
    // places.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Comis_Contrato WHERE Contrato = 'K-1' AND Fornecedor = 'F1' "
                    "AND Tipo_Valor = 'Percentual' AND Sobre = 'Por Fatura' AND Valor = 5 AND Percentual_Total = 11.325"),
              1);
    // The grid shows the supplier's Nome, Forn, and not the longer Razao.
    EXPECT_EQ(find<QTableWidget>(w, "cxGridComissao")->item(0, 0)->text(), "Forn");

    type(w, "edtContato", "Maria");
    click(w, "btInserirCom");
    EXPECT_EQ(prompts.lastText(), "Salve o contrato antes de inserir um Comissionamento.");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
    // The Yes above was for cancelling the contract edit, and the delete asks its own question.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarCom"));
    EXPECT_EQ(prompts.lastText(), "Deseja apagar esta Comissao?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Comis_Contrato"), 0);
}

TEST(LayoutDespesa, FollowsTheActionAndTheKind)
{
    const struct {
        const char* acao;
        int tipo;
        bool valores, limites, valorLimite;
        const char* dica;
    } casos[] = {{"Permitida", 0, true, false, true, "Manter"},
                 {"Permitida", 6, true, true, false, "Cobrar quantidade menor"},
                 {"Permitida", 7, true, true, false, "Cobrar quantidade maior"},
                 {"Bloqueada", 3, false, true, true, "Manter"}};
    // Kind 0 shows the values without limits, while 6 and 7 add the limits but drop the limit
    // value. Bloqueada does the reverse of kind 0, with limits and no values.
    for (const auto& c : casos) {
        const LayoutDespesa l = layoutDespesa(c.acao, c.tipo);
        EXPECT_EQ(l.valores, c.valores) << c.tipo;
        EXPECT_EQ(l.limites, c.limites) << c.tipo;
        EXPECT_EQ(l.valorLimite, c.valorLimite) << c.tipo;
        // Just the start of the hint is compared, so the text after it may differ.
        EXPECT_TRUE(l.dicaQuantidade.startsWith(c.dica)) << c.tipo;
    }
}

TEST_P(AbasTermosTest, DeletingTheContractTakesItsTerms)
{
    // Every table gets one row for K-1 and one for K-2, so the test sees both what must go and
    // what must stay.
    db().exec("INSERT INTO Rirod_Doc_Contrato (Contrato, Descricao) VALUES ('K-1', 'a'), ('K-2', 'b')");
    db().exec("INSERT INTO Rirod_Desp_Contrato (Contrato, Codigo) VALUES ('K-1', 'D1'), ('K-2', 'D1')");
    db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo) VALUES ('K-1', 'Advogado'), ('K-2', 'Advogado')");
    db().exec("INSERT INTO Rirod_ContSetorCar (Contrato, Setor_Custo) VALUES ('K-1', 'S1'), ('K-2', 'S1')");
    db().exec("INSERT INTO Rirod_TipoS_Contrato (Contrato, Codigo) VALUES ('K-1', 'T'), ('K-2', 'T')");
    db().exec("INSERT INTO Rirod_Comis_Contrato (Contrato, Fornecedor) VALUES ('K-1', 'F'), ('K-2', 'F')");
    // The exceptions refer to the generated number of their condition and not to the contract, so
    // both numbers are fetched at the insert.
    const int condicao1 = scalar("INSERT INTO rirod_contrato_fatprocesso (Contrato) VALUES ('K-1') RETURNING ident").toInt();
    const int condicao2 = scalar("INSERT INTO rirod_contrato_fatprocesso (Contrato) VALUES ('K-2') RETURNING ident").toInt();
    db().exec("INSERT INTO rirod_contrato_fatprocesso_excecao (fat_ident, acao) VALUES (:a, 'X'), (:b, 'X')",
              {{"a", condicao1}, {"b", condicao2}});
    ASSERT_EQ(apagaContrato(db(), "K-1", "C1", "U1"), ResultadoExclusao::Apagado);
    // The sum checks two counts at once: ten times the rows of K-2 plus all rows. One row left,
    // belonging to K-2, gives 10 + 1 = 11. A surviving row of K-1 would give 12, and an emptied
    // table 0.
    for (const char* tabela : {"Rirod_Doc_Contrato", "Rirod_Desp_Contrato", "Rirod_Ft_Contrato", "Rirod_ContSetorCar",
                               "Rirod_TipoS_Contrato", "Rirod_Comis_Contrato", "rirod_contrato_fatprocesso"})
        EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM %1 WHERE Contrato = 'K-2'").arg(tabela)) * 10 +
                      conta(QString("SELECT COUNT(*) FROM %1").arg(tabela)),
                  11)
            << tabela;
    // The exceptions go with their condition only.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_contrato_fatprocesso_excecao"), 1);
    // The one exception left must hang on the condition of K-2, as the count alone would not tell
    // which of the two was deleted.
    EXPECT_EQ(conta("SELECT fat_ident FROM rirod_contrato_fatprocesso_excecao"), condicao2);
}

} // namespace

// GoogleTest runs the TEST_P cases for the parameters instantiated here. The plain LayoutDespesa
// test uses no database and does not depend on this line.
LAVRIX_INSTANTIATE_DB_TEST(AbasTermosTest);
