// The dialogs that keep a folder's other parties and the other party's
// lawyers as rows, opened by name as the folder screen opens them: saving a
// party (chosen in the list or through the picker) with the folder memo
// following the rows, the refused saves (no party, a party already listed,
// a failed duplicate check), the unchanged party saved again, the delete
// with its refusals and question, the two button states and the lawyer
// dialog's own texts; on both engines.
#include "platform/db/schema.h"
#include "pastatest.h"

#include "core/serviceregistry.h"
#include "core/services/dadospastas.h"
#include "folders/parties/telapartespasta.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QTableView>

using namespace lavrix;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

// The folder code that the dialogs get in "inicia(...)" and that the helpers bind when they write
// or count rows.
const QString kPastaOutraParte = QStringLiteral("00042-000001");

// The folder data module as the dialogs see it: the two party lists.
class ListasFalsas : public core::DadosPastas {
public:
    // One table feeds both lists: type 1 rows are parties, type 2 rows are lawyers. Sorting by
    // Descricao gives the combo boxes an alphabetical order.
    explicit ListasFalsas(db::Database db)
        : outras(db, "SELECT Codigo, I_Cod, Descricao FROM Rirod_Outra_Parte WHERE TipoOutraParte = 1 ORDER BY Descricao"),
          advogados(db, "SELECT Codigo, I_Cod, Descricao FROM Rirod_Outra_Parte WHERE TipoOutraParte = 2 ORDER BY Descricao")
    {
    }
    bool VerificaAlertaCodMov(const QString&, const QString&) override { return false; }
    bool SetorTemCausaPedir(const QString&) override { return false; }
    bool CausaPedirTemCausaReal(const QVariant&) override { return false; }
    bool ObjetoTemDecisao(const QString&) override { return false; }
    // Answers true and leaves the text argument as it came. Like its neighbours it is a fixed
    // reply that no test here examines.
    bool VerificaDependenciasPasta(const QString&, QString&) override { return true; }
    void AbreListaTrabalhista(const QString&) override {}
    db::RecordSet* dataset(const QString& nome) const override
    {
        // The method is const but hands out a pointer that can be changed, hence the cast. The
        // record sets remain members of this object, so the pointers are good for its lifetime and
        // no longer.
        if (nome == "qLK_OutraParte") return const_cast<db::RecordSet*>(&outras);
        if (nome == "qLK_AdvOutraParte") return const_cast<db::RecordSet*>(&advogados);
        // Another data set name gets null, so a dialog asking for a list not provided here has
        // none to use.
        return nullptr;
    }
    db::RecordSet outras;
    db::RecordSet advogados;
};

// The other-party picker: answers a fixed code.
struct SeletorFalso : ui_common::Seletores {
    QStringList operacoes;
    QString resposta;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        // Logs the requested operation, so the test can check that the right picker was asked for
        // and how many times.
        operacoes << p.operacao;
        return resposta;
    }
};

class PartesPastaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // Without this check a skipped base set-up would go on to use a database that may not be
        // there.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc) "
                  "VALUES (:cc, '00042', '000001', 'CLI', '01', 'Pasta', 'Ativa', 'Ativo')",
                  {{"cc", kPastaOutraParte}});
        // Parties get 11 or 14 digits on purpose, as the folder memo formats the two lengths
        // differently: 12345678901 becomes 123.456.789-01 and 11222333000181 becomes
        // 11.222.333/0001-81.
        maria = parte("12345678901", "Maria Souza", 1);
        acme = parte("11222333000181", "Acme Ltda", 1);
        advogado = parte("98765432100", "Dr. Paulo", 2);
        // The lists query the test's database, so they are built after the base set-up. The
        // installed service is the same object that the fixture holds.
        listas = std::make_shared<ListasFalsas>(db());
        core::installService<core::DadosPastas>(listas);
        folders::registraTelasPartesPasta();
    }
    void TearDown() override
    {
        // Takes out the picker that one test installs. The framework also runs TearDown after a
        // skipped SetUp, so these lines may run with nothing installed or registered.
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::unregisterScreen("TfrmOutraParte_Pasta");
        ui_common::unregisterScreen("TfrmAdvOutraParte");
        PastaTest::TearDown();
        // The fixture's own reference goes last, so the lists handed to the dialogs stay alive
        // through the base tear-down.
        listas.reset();
    }
    int parte(const char* codigo, const char* nome, int tipo)
    {
        // RETURNING brings back the number the database gave the row. The folder rows link to this
        // I_Cod, not to the registry code passed in.
        return scalar("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES (:c, :d, :t) "
                      "RETURNING I_Cod",
                      {{"c", codigo}, {"d", nome}, {"t", tipo}})
            .toInt();
    }
    int linha(const char* tabela, int idParte)
    {
        // A table name cannot be bound as a parameter, so it goes in through arg() while the
        // values are bound. The result is the Id of the link row, not of the party, and the folder
        // memo is not touched.
        return scalar(QStringLiteral("INSERT INTO %1 (Codigo_Comp, Id_OutraParte) VALUES (:p, :o) RETURNING Id").arg(tabela),
                      {{"p", kPastaOutraParte}, {"o", idParte}})
            .toInt();
    }
    folders::TelaPartesPasta* abre(const char* tela = "TfrmOutraParte_Pasta")
    {
        QWidget* w = ui_common::createScreen(tela, nullptr, "inicia(" + kPastaOutraParte + ")");
        auto* d = qobject_cast<folders::TelaPartesPasta*>(w);
        // A screen of another type is deleted and reported here. The null result then stops the
        // calling test at its ASSERT_TRUE.
        if (!d) {
            ADD_FAILURE() << "no dialog";
            delete w;
            return nullptr;
        }
        return show(d);
    }
    // Chooses the party in the list as a user does.
    void escolhe(QWidget* w, const QString& nome)
    {
        auto* c = find<QComboBox>(w, "DBLookupComboBox1");
        const int i = c->findText(nome);
        // In a helper this ASSERT ends the helper alone. The test goes on, but is marked as
        // failed.
        ASSERT_GE(i, 0) << nome.toStdString();
        c->setCurrentIndex(i);
        // Qt sends activated() for a choice made by the user and not for setCurrentIndex(), so it
        // is emitted by hand for slots that listen to it.
        emit c->activated(i);
    }
    // Selects by position: whichever row the grid shows first, which in the delete test is the one
    // inserted first.
    void selecionaPrimeira(QWidget* w) { find<QTableView>(w, "DBGrid1")->selectRow(0); }
    qint64 linhas(const char* tabela)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Codigo_Comp = :p").arg(tabela), {{"p", kPastaOutraParte}});
    }
    QVariant memo(const char* coluna = "OutraParte")
    {
        // Reads the folder's text column as stored. It is returned as a QVariant so that a test
        // can tell NULL from an empty text.
        return scalar(QStringLiteral("SELECT %1 FROM Rirod_Pastas WHERE Codigo_Comp = :p").arg(coluna), {{"p", kPastaOutraParte}});
    }
    // Which of the dialog's controls are enabled, in a fixed order.
    QString estado(QWidget* w)
    {
        // Builds one digit for each control, so a single comparison covers them all and a failure
        // shows which position differs.
        QString r;
        for (const char* n : {"btnInserir", "btnEditar", "btnApagar", "btnGravar", "btnCancelar", "DBLookupComboBox1",
                              "SpeedButton1"})
            r += isEnabled(w, n) ? '1' : '0';
        return r;
    }

    std::shared_ptr<ListasFalsas> listas;
    int maria = 0, acme = 0, advogado = 0;
};

// Insert, edit and delete are on while browsing. Save, cancel, the party list and the picker
// button are off.
const QString kNavegando = QStringLiteral("1110000");
// The exact opposite of the browsing state: no control is enabled in both.
const QString kEditando = QStringLiteral("0001111");

TEST_P(PartesPastaTest, APartyChosenInTheListOrThePickerIsSavedAndTheMemoFollowsTheRows)
{
    auto* w = abre();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Outras Partes da Pasta");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(estado(w), kNavegando);

    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(estado(w), kEditando);
    escolhe(w, "Maria Souza");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(estado(w), kNavegando);
    // The link row and the memo are both read after one click on save, so that single save must
    // write the two.
    EXPECT_EQ(linhas("Rirod_OutraParte_Pasta"), 1);
    EXPECT_EQ(memo().toString(), "Maria Souza 123.456.789-01");

    // The picker answers the registry code; the row takes the party's I_Cod.
    auto seletor = std::make_shared<SeletorFalso>();
    // The answer is the 14-digit registry code, and no combo box choice follows. The row saved
    // below is looked up by the I_Cod of Acme, so the dialog must translate one into the other.
    seletor->resposta = "11222333000181";
    core::installService<ui_common::Seletores>(seletor);
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_TRUE(click(w, "SpeedButton1"));
    EXPECT_EQ(seletor->operacoes, QStringList{"IniciaOutraParte"});
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_OutraParte_Pasta WHERE Id_OutraParte = :o", {{"o", acme}}), 1);
    // The memo joins the rows with a comma, with Maria before Acme. That is the order in which
    // they were saved, not the alphabetical order of the list.
    EXPECT_EQ(memo().toString(), "Maria Souza 123.456.789-01, Acme Ltda 11.222.333/0001-81");
    // Row 1 is the second one, as rows count from 0. The grid's value keeps the bare digits, while
    // the memo formats them.
    EXPECT_EQ(w->linhas().valueAt(1, "CPF_CNPJ").toString(), "11222333000181");
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(PartesPastaTest, RefusedSavesStayInEditing)
{
    // Maria is linked beforehand, so choosing her again is the duplicate refused further down.
    linha("Rirod_OutraParte_Pasta", maria);
    auto* w = abre();
    ASSERT_TRUE(w);

    // No party chosen.
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_TRUE(click(w, "btnGravar"));
    // The comparison covers the whole list of prompts, so a second message after the refusal would
    // fail it.
    EXPECT_EQ(prompts.texts(), QStringList{"Favor selecionar o registro antes de salvar!"});
    // A party already listed for the folder.
    prompts.clear();
    // There is no new click on insert: the refused save has left the dialog in editing, and the
    // choice goes into the same unsaved row.
    escolhe(w, "Maria Souza");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.texts(), QStringList{"A Outra Parte escolhida já está cadastrada nesta listagem. Verifique..."});
    EXPECT_EQ(estado(w), kEditando);
    // The count is still 1, the row linked at the start, so the two refused saves wrote nothing.
    EXPECT_EQ(linhas("Rirod_OutraParte_Pasta"), 1);

    // "Cancelar" returns to browse without a row.
    ASSERT_TRUE(click(w, "btnCancelar"));
    EXPECT_EQ(estado(w), kNavegando);
    // Checks the dialog's own row set and not the table: the cancelled row must be gone from there
    // as well.
    EXPECT_EQ(w->linhas().recordCount(), 1);
}

TEST_P(PartesPastaTest, TheUnchangedPartyIsSavedWithoutTheDuplicateCheck)
{
    // The check for duplicates would find this very row. Saving it unchanged must therefore not
    // count as a repeated party.
    linha("Rirod_OutraParte_Pasta", maria);
    auto* w = abre();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btnEditar"));
    EXPECT_EQ(estado(w), kEditando);
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(estado(w), kNavegando);
    // The row was inserted behind the dialog's back without a memo, so this text shows that even
    // an unchanged save rewrites it.
    EXPECT_EQ(memo().toString(), "Maria Souza 123.456.789-01");

    // A changed party is checked and saved.
    ASSERT_TRUE(click(w, "btnEditar"));
    escolhe(w, "Acme Ltda");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty());
    // Maria is no longer in the text, so the edit replaced the party of the row and did not add a
    // second one.
    EXPECT_EQ(memo().toString(), "Acme Ltda 11.222.333/0001-81");
}

TEST_P(PartesPastaTest, AFailedDuplicateCheckStopsTheSave)
{
    auto* w = abre();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btnInserir"));
    // The party is chosen while the table still exists, so the save gets past the "no party"
    // refusal and reaches the check for duplicates.
    escolhe(w, "Maria Souza");
    db::schema::dropObjectViews(db()); // the report views read the parties
    // With the table gone, the query that looks for duplicates fails. This is a failed check, to
    // be told apart from one that finds nothing.
    db().exec("DROP TABLE Rirod_OutraParte_Pasta");
    ASSERT_TRUE(click(w, "btnGravar"));
    // Only the check's error: the save was not tried.
    ASSERT_EQ(prompts.records().size(), 1) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
    // Just the beginning is compared, since the database's own error text follows it and differs
    // between engines.
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao pesquisar Outra Parte já existente: "));
    // The failure leaves the dialog in editing, so the user's choice is not lost.
    EXPECT_EQ(estado(w), kEditando);
}

TEST_P(PartesPastaTest, APartyUsedByAnObjectIsRefusedBeforeTheQuestion)
{
    // The object refers to the link row, so the Id returned here is needed and not the party's own
    // number.
    const int id = linha("Rirod_OutraParte_Pasta", maria);
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Id_OutraParte_Pasta) VALUES (:p, :id)", {{"p", kPastaOutraParte}, {"id", id}});
    auto* w = abre();
    ASSERT_TRUE(w);
    selecionaPrimeira(w);
    ASSERT_TRUE(click(w, "btnApagar"));
    // The refusal is the single prompt. No answer was prepared because the question must not come
    // up.
    EXPECT_EQ(prompts.texts(), QStringList{"O registro selecionado está vinculado com um objeto da pasta."});
    EXPECT_EQ(linhas("Rirod_OutraParte_Pasta"), 1);
}

TEST_P(PartesPastaTest, DeleteAsksAndYesDeletesTheRowAndRewritesTheMemo)
{
    // Maria is inserted first and so is the first row of the grid. The deletions below rely on
    // that.
    linha("Rirod_OutraParte_Pasta", maria);
    linha("Rirod_OutraParte_Pasta", acme);
    auto* w = abre();
    ASSERT_TRUE(w);

    // The user took the selection off every row.
    find<QTableView>(w, "DBGrid1")->clearSelection();
    ASSERT_TRUE(click(w, "btnApagar"));
    // Without a selection there is neither a question nor a deletion, although two rows are
    // listed.
    EXPECT_EQ(prompts.texts(), QStringList{"Selecione a outra parte a ser excluída."});

    // The same click is made twice: No leaves both rows, then Yes leaves one. The order matters,
    // because the counts build on each other.
    const struct {
        Answer resposta;
        qint64 restam;
    } casos[] = {{Answer::No, 2}, {Answer::Yes, 1}};
    for (const auto& c : casos) {
        // The prompt list grows with each message, so it is emptied before comparing the texts of
        // this round.
        prompts.clear();
        selecionaPrimeira(w);
        prompts.answer(c.resposta);
        ASSERT_TRUE(click(w, "btnApagar"));
        EXPECT_EQ(prompts.texts(), QStringList{"Deseja realmente apagar este registro?"});
        EXPECT_EQ(linhas("Rirod_OutraParte_Pasta"), c.restam);
        EXPECT_EQ(estado(w), kNavegando);
    }
    // Maria's row was deleted, so the memo is rebuilt from the one row that remains.
    EXPECT_EQ(memo().toString(), "Acme Ltda 11.222.333/0001-81");

    // The last row gone, the memo is emptied.
    selecionaPrimeira(w);
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(linhas("Rirod_OutraParte_Pasta"), 0);
    // The column goes back to NULL, not to an empty text.
    EXPECT_TRUE(memo().isNull());
}

TEST_P(PartesPastaTest, TheLawyerDialogHasItsOwnListTextsAndMemo)
{
    auto* w = abre("TfrmAdvOutraParte");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Advogados da Outra Parte");
    // This dialog has no picker button, so the state texts used for the party dialog do not fit
    // it.
    EXPECT_FALSE(w->findChild<QWidget*>("SpeedButton1"));
    EXPECT_EQ(find<QTableView>(w, "DBGrid1")->model()->columnCount(), 1);
    auto* lista = find<QComboBox>(w, "DBLookupComboBox1");
    // Three parties were registered, but one has type 2. The list must leave out the two of type
    // 1.
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->itemText(0), "Dr. Paulo");

    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.texts(), QStringList{"Favor selecionar o registro antes de salvar!"});
    // The refused save kept the new row in editing, so choosing the lawyer now completes the same
    // row.
    escolhe(w, "Dr. Paulo");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(linhas("Rirod_AdvOutraParte"), 1);
    // The lawyer's text goes into a folder column of its own, and the next check makes sure that
    // the parties' column stays NULL.
    EXPECT_EQ(memo("ADV_OUTRAPARTE").toString(), "Dr. Paulo 987.654.321-00");
    EXPECT_TRUE(memo("OutraParte").isNull());

    prompts.clear();
    find<QTableView>(w, "DBGrid1")->clearSelection();
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.texts(), QStringList{"Selecione o advogado a ser excluído."});
}

TEST_P(PartesPastaTest, WithoutAFolderCodeNoDialogOpens)
{
    // An empty folder code makes the creation return null, without a message to the user.
    EXPECT_EQ(ui_common::createScreen("TfrmOutraParte_Pasta", nullptr, "inicia()"), nullptr);
    EXPECT_TRUE(prompts.records().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(PartesPastaTest);

} // namespace
