// The folder screen's frame: record buttons by state, the renumbering save,
// the close guard, docking, Permite_Alt_Proc, the result tree (links,
// cycles, colours), the "Controle" audit rows and the linked-folders tab.
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/services/workflowpastas.h"
#include "folders/parties/abarelacoes.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/formpastastela.h"
#include "folders/screen/lancamentospasta.h"
#include "folders/screen/tform_pastas.h"
#include "folders/tabs/abacontrole.h"
#include "folders/tabs/valorescomplemento.h"
#include "platform/dataset/fieldlink.h"
#include "pastatest.h"
#include "relatoriosfalsos.h"
#include "ui_common/grids/codetreemodel.h"
#include "folders/movements/abamovimentacao.h"
#include "ui_common/copiapasta.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaslancamentopasta.h"
#include "ui_common/telalitis.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

namespace lavrix::test {
namespace {

using db::DataSetState;
using folders::TForm_Pastas;

// Tests the button rule as a plain function of dataset state and folder presence, so no screen or
// database is needed.
TEST(BotoesPasta, EstadoDoRegistro)
{
    // The rows below fill these fields by position, so a new field has to be added at the same
    // place in every row.
    struct Caso {
        DataSetState estado;
        bool temPasta;
        bool gravar, inserir, apagar, cancelar, arvore, chave;
    };
    // Save and cancel go with an edit or insert, while insert and the tree are for a screen at
    // rest. Delete also needs a folder, and the key is free during an insert only. An inactive
    // dataset gives the same buttons as browsing without a folder.
    const Caso casos[] = {
        {DataSetState::Browse, true, false, true, true, false, true, false},
        {DataSetState::Browse, false, false, true, false, false, true, false},
        {DataSetState::Edit, true, true, false, false, true, false, false},
        {DataSetState::Insert, true, true, false, false, true, false, true},
        {DataSetState::Inactive, false, false, true, false, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.estado));
        const folders::BotoesPasta b = folders::botoesPasta(c.estado, c.temPasta);
        EXPECT_TRUE(b.ok);
        EXPECT_EQ(b.gravar, c.gravar);
        EXPECT_EQ(b.inserir, c.inserir);
        EXPECT_EQ(b.apagar, c.apagar);
        EXPECT_EQ(b.cancelar, c.cancelar);
        EXPECT_EQ(b.arvore, c.arvore);
        EXPECT_EQ(b.chaveLivre, c.chave);
    }
}

// A key typed before the client belongs to it by the client's code or its
// short code; the short code is read only when the code alone does not tell.
TEST(TelaPastasRegras, ChaveDoCliente)
{
    struct Caso {
        const char* codigo;
        const char* cliente;
        const char* shortCode;
        bool pertence;
        bool leShortCode;
    };
    // An empty key or an empty client raises no objection. "cli001" starts with the client's code
    // in another case, so the short code is not read. "A-XY-01" matches through the short code
    // "xy", again without regard to case. In the last row the empty short code must not count as
    // found in the key.
    const Caso casos[] = {
        {"", "CLI", "XY", true, false},
        {"F01", "", "XY", true, false},
        {"cli001", "CLI", "XY", true, false},
        {"A-XY-01", "CLI", "xy", true, true},
        {"A-ZZ-01", "CLI", "XY", false, true},
        {"A-ZZ-01", "CLI", "", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Reset for each row, as the callback can only set it.
        bool leu = false;
        const bool pertence = folders::ChaveDoCliente(QString::fromUtf8(c.codigo), QString::fromUtf8(c.cliente), [&] {
            // Records that the rule asked for the short code, which makes an unneeded read visible
            // to the test.
            leu = true;
            return QString::fromUtf8(c.shortCode);
        });
        EXPECT_EQ(pertence, c.pertence);
        EXPECT_EQ(leu, c.leShortCode);
    }
}

TEST(ArvorePastas, CoresDosNos)
{
    using folders::NoArvorePasta;
    using folders::RegrasCorArvore;
    struct Caso {
        const char* nome;
        RegrasCorArvore regras;
        NoArvorePasta no;
        QColor fundo, texto;
    };
    // Colour rules shared by several rows; a row that needs another rule spells out its own set.
    const RegrasCorArvore roxo{true, "#800080", false, {}};
    // Hexadecimal 80 is 128, so "#800080" becomes 128, 0, 128 in the first row. "roxo" is not a
    // name the colour lookup knows and falls back to black. The fourth row adds focus to the
    // third, and focus wins over the light colour of an inactive folder. The last row uses default
    // rules, where focus alone gives blue with white text.
    const Caso casos[] = {
        {"estratégica", roxo, {"Ativa", "Ativo", "1"}, QColor(128, 0, 128), Qt::white},
        {"nome fora da tabela", {true, "roxo", false, {}}, {"Ativa", "Ativo", "1"}, Qt::black, Qt::white},
        {"inativa com a cor clara", roxo, {"Inativa", "Ativo", "1"}, QColor(200, 145, 255), Qt::white},
        {"inativa focada", roxo, {"Inativa", "Ativo", "1", true}, QColor(192, 192, 192), Qt::black},
        {"inativa em vermelho", {true, "#800080", true, {}}, {"Inativa", "Ativo", "0"}, Qt::white, QColor(192, 192, 192)},
        {"focada", {}, {"Ativa", "Ativo", "0", true}, QColor(0, 0, 255), Qt::white},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const folders::CoresNoPasta r = folders::PintaNoPasta(c.regras, c.no);
        EXPECT_EQ(r.fundo, c.fundo);
        EXPECT_EQ(r.texto, c.texto);
    }
}

TEST(ArvorePastas, DependentesSobOPrincipalSemCiclos)
{
    // The record set is built in memory, so the tree's rules are tested without a database.
    db::RecordSet rs;
    rs.addField("Codigo_Comp", db::ColumnType::Text, 20);
    rs.addField("CodigoM", db::ColumnType::Text, 20);
    rs.open();
    // B under A; C's principal is outside the result; D and E depend on each other.
    for (const auto& [c, m] : {std::pair{"A", "A"}, {"B", "A"}, {"C", "X"}, {"D", "E"}, {"E", "D"}, {"F", "-1"}})
        rs.appendRecord({QString::fromLatin1(c), QString::fromLatin1(m)});
    // Codigo_Comp is the node's key and CodigoM the key of the node it hangs from.
    ui_common::CodeTreeModel modelo(&rs, "Codigo_Comp", nullptr, "CodigoM");
    QStringList topo;
    for (int i = 0; i < modelo.rowCount(); ++i) topo << modelo.index(i, 0).data().toString();
    // A names itself as principal and stays at the top. C has a principal that is not in the
    // result, and "-1" matches no record either, so both are shown at the top. D and E would hide
    // each other if the cycle were followed; each becomes a top node instead. B is absent because
    // it hangs under A.
    EXPECT_EQ(topo, QStringList({"A", "C", "D", "E", "F"}));
    const QModelIndex a = modelo.index(0, 0);
    // An assertion, since the child read on the next line exists only when A has one.
    ASSERT_EQ(modelo.rowCount(a), 1);
    EXPECT_EQ(modelo.index(0, 0, a).data().toString(), "B");
}

class TelaPastasTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Sends the log module's temporary files to a directory that belongs to this test, so runs
        // share nothing through the disk.
        core::log::setTempFolderForTesting(m_local.path());
    }
    // Stores a folder whose Codigo equals its whole key. Tests that need a key made of code and
    // number, such as 00042-0001, correct Codigo and Numero with an update afterwards. Client CLI
    // and sector 01 are the values many expectations rely on.
    void pasta(const char* codigo, const char* status = "Ativa")
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc) "
                  "VALUES (:c, :c, '1', 'CLI', '01', :s, 'Ativo')",
                  {{"c", QString::fromLatin1(codigo)}, {"s", QString::fromLatin1(status)}});
    }
    // Opens a new screen, on the folder with that exact key or, without one, in its starting state
    // with no folder. Settings, parameters and session values that a test changes are set before
    // this call, so the screen sees them while it opens.
    TForm_Pastas* tela(const char* exata = nullptr)
    {
        auto* t = show(new TForm_Pastas);
        if (exata) t->abreext(QString::fromLatin1(exata));
        else t->inicia();
        return t;
    }
    // The directory is removed with its contents when the fixture is destroyed, which happens
    // after each test.
    QTemporaryDir m_local;
};

TEST_P(TelaPastasTest, FecharComUmaAbaEmEdicaoRecusa)
{
    TForm_Pastas* t = tela();
    // The callback captures this by reference, so the test can end the edit later without
    // registering again.
    bool movimentoEditando = true;
    t->registraEdicaoAba("Movimentação", [&] { return movimentoEditando; });
    // close() answers false when the screen ignores the close event; the window is then still open
    // for the second attempt.
    EXPECT_FALSE(t->close());
    // The count comes first, because first() needs a record to read.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text,
              "A aba de Movimentação está em modo de Inserção ou Edição. \nFavor salvar ou cancelar o registro.");
    movimentoEditando = false;
    EXPECT_TRUE(t->close());
}

TEST_P(TelaPastasTest, AjustarAoPainelSemListaDeTarefasMaximiza)
{
    TForm_Pastas* t = tela();
    // A real click, so the handler runs as for a user. It has to change the window as well as
    // store the choice.
    find<QCheckBox>(t, "chkAjustarPainel")->click();
    EXPECT_TRUE(t->isMaximized());
    EXPECT_EQ(core::LeConfigLocal("FORM_PASTAS", "AJUSTARAOPAINEL"), "S");
}

TEST_P(TelaPastasTest, SemPermiteAltProcNadaSeIncluiOuApaga)
{
    pasta("F01");
    ajuste("Permite_Alt_Proc", 0);
    TForm_Pastas* t = tela("F01");
    // isHidden tells whether the button itself was hidden. isVisible would also be false for a
    // button on a tab that is not in front and would prove nothing here.
    for (const char* botao : {"BtInsere", "btnApagar", "btnCopiarPasta", "btnNovaRelacao", "btnRemoverRelacao"})
        EXPECT_TRUE(find<QPushButton>(t, botao)->isHidden()) << botao;
    // The dataset refuses changes too, so the rule does not rest on the hidden buttons alone.
    EXPECT_TRUE(t->pastas().isReadOnly());
}

TEST_P(TelaPastasTest, ChaveTomadaOfereceNumerarENaoGrava)
{
    pasta("00042-0001");
    // Splits the key into the two parts the numbering works with. There is a single folder, so the
    // update needs no condition.
    db().exec("UPDATE Rirod_Pastas SET Codigo = '00042', Numero = '0001'");
    // With this mask the number takes four digits, which is why the next one is 0002.
    ajuste("Mask_Num_Proc", "CCCC");
    TForm_Pastas* t = tela();
    ASSERT_TRUE(click(t, "BtInsere"));
    t->pastas().setValue("Cliente", "CLI");
    t->pastas().setValue("Codigo", "00042");
    t->pastas().setValue("Numero", "0001");
    t->pastas().setValue("Setor", "01");
    t->pastas().setValue("Descricao", "Nova");
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnGravar"));
    // Accepting the new number must not store the folder by itself: the insert stays open and the
    // table still has its one row.
    EXPECT_EQ(t->pastas().state(), DataSetState::Insert);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas").toInt(), 1);
    // "&Numerar" gave the next number of the client.
    EXPECT_EQ(t->pastas().value("Codigo_Comp").toString(), "00042-0002");
    // Ends the insert, so no pending record is left when the screen goes away.
    t->pastas().cancel();
}

// Differs from the test before in who chose the number: here the screen proposed it, so the save
// may take the next free one by itself and complete.
TEST_P(TelaPastasTest, NumeroTomadoNoMeioTempoERenumerado)
{
    ajuste("Mask_Num_Proc", "CCCC");
    TForm_Pastas* t = tela();
    ASSERT_TRUE(click(t, "BtInsere"));
    t->pastas().setValue("Cliente", "CLI");
    t->pastas().setValue("Setor", "01");
    t->pastas().setValue("Descricao", "Nova");
    ASSERT_TRUE(click(t, "btnNumerar"));
    // Fixes the starting point: the number was free when it was proposed, and the conflict arises
    // only with the row stored below.
    ASSERT_EQ(t->pastas().value("Codigo_Comp").toString(), "00042-0001");
    // Another user stores that number before this save.
    pasta("00042-0001");
    db().exec("UPDATE Rirod_Pastas SET Codigo = '00042', Numero = '0001'");
    ASSERT_TRUE(click(t, "btnGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = '00042-0002'").toInt(), 1);
    EXPECT_EQ(t->pastas().value("Codigo_Comp").toString(), "00042-0002");
    // The audit row has to carry the number the folder was stored with, not the one shown before
    // the save.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TPastas' AND Operacao = 'Inserir' "
                     "AND par1 = '00042-0002'")
                  .toInt(),
              1);
}

TEST_P(TelaPastasTest, ControleMostraOsNumerosAnteriores)
{
    // Folder 7 was renumbered from OLD_1 to NEW-1, so audit rows under either code belong to it.
    db().exec("INSERT INTO Rirod_TrocaNumeroPasta_Hist (id_pasta, codigo_comp_antigo, codigo_comp_novo) "
              "VALUES (7, 'OLD_1', 'NEW-1')");
    // The underscore matches any character in an SQL LIKE, so OLDX1 would slip in if it were not
    // taken literally. OLD_10 merely begins with the old code, while OLD_1-55 continues it with a
    // dash and belongs to the folder. The row of "Outro" has the right code but a file the tab
    // does not show.
    const struct {
        const char* arquivo;
        const char* par1;
    } linhas[] = {{"TPastas", "NEW-1"},   {"TProcMov", "OLD_1-55"}, {"TPastas", "OLDX1"},
                  {"TPastas", "OLD_10"}, {"Outro", "NEW-1"},       {"TWorkflow", "NEW-1"}};
    // Each row is one minute later than the one before, which gives the result a definite order.
    int minuto = 0;
    for (const auto& l : linhas)
        db().exec("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2) "
                  "VALUES ('ana', :h, :a, 'Gravar', :p, 'Fase')",
                  {{"h", QDateTime(QDate(2026, 5, 1), QTime(10, minuto++))}, {"a", l.arquivo}, {"p", l.par1}});
    db::Database base = db();
    const QStringList codigos = folders::CodigosAuditoriaPasta(base, "NEW-1", 7);
    db::RecordSet rs;
    folders::CarregaControlePasta(base, codigos, rs);
    QStringList tipos;
    // Joins two columns per record, so that one list comparison checks content, order and number
    // of rows.
    for (int r = 0; r < rs.recordCount(); ++r)
        tipos << rs.valueAt(r, "Tipo").toString() + "|" + rs.valueAt(r, "Operacao").toString();
    // Newest first: the workflow row of 10:05, the movement of 10:01 and the folder row of 10:00.
    // All rows were stored with "Fase" in par2, but it is shown for the workflow row alone.
    EXPECT_EQ(tipos, QStringList({"WORKFLOW|Gravar - Fase", "MOVIMENTAÇÃO|Gravar", "PASTA|Gravar"}));
    EXPECT_EQ(rs.valueAt(2, "Data").toString(), "01/05/2026");
    EXPECT_EQ(rs.valueAt(2, "Tempo").toString(), "10:00:00");
}

// The folder picker answering a fixed code.
class SeletorFixo : public ui_common::Seletores {
public:
    // Public so that a test can change the answer between calls while the same object stays
    // installed.
    QString codigo;
    QString escolhe(const ui_common::PedidoSeletor&) override { return codigo; }
};

TEST_P(TelaPastasTest, RelacoesNovaERemover)
{
    pasta("F01");
    pasta("F02");
    auto seletor = std::make_shared<SeletorFixo>();
    // The service is installed for the whole program, so the end of the test takes it out again;
    // otherwise later tests would get this picker.
    core::installService<ui_common::Seletores>(seletor);
    TForm_Pastas* t = tela("F01");
    folders::AbaRelacoes rel(*t);
    rel.abre("F01");
    // "Remover" without links asks nothing.
    rel.Remover();
    EXPECT_TRUE(prompts.records().isEmpty());
    struct Caso {
        const char* escolhida;
        int links;
        int mensagens;
    };
    // The open folder is refused as its own principal. F02 is then linked, and choosing it a
    // second time leaves one link and shows no message.
    for (const Caso& c : {Caso{"F01", 0, 1}, Caso{"F02", 1, 0}, Caso{"F02", 1, 0}}) {
        SCOPED_TRACE(c.escolhida);
        prompts.clear();
        seletor->codigo = c.escolhida;
        rel.Nova();
        // The open folder is stored as Apenso, the dependent side; the folder picked becomes its
        // principal.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcLink WHERE Apenso = 'F01'").toInt(), c.links);
        ASSERT_EQ(prompts.records().size(), c.mensagens);
        if (c.mensagens)
            EXPECT_EQ(prompts.records().first().text, "Não é possível colocar a pasta aberta como dependente dela mesma.");
        // Linking must not move the screen to the folder that was picked.
        EXPECT_EQ(t->pastaAtual(), "F01");
        // Loads the links again, so the next round and the removal work on what is stored.
        rel.abre("F01");
    }
    prompts.clear();
    // Removing an existing link asks for confirmation, unlike the call without links above.
    prompts.answer(ui::Answer::Yes);
    rel.Remover();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcLink").toInt(), 0);
    core::installService<ui_common::Seletores>(nullptr);
}

TEST_P(TelaPastasTest, InsercaoRecusadaNaoGastaAReferencia)
{
    parametro("IdentClienteSequencial", true);
    // The counter holds the last reference given out, so the next accepted insert has to take 42.
    ajuste("Num_ident_cliente", 41);
    struct Caso {
        bool acesso;
        int contador;
        const char* referencia;
    };
    // The refused insert runs first. Had it used up a number, the counter would show 42 at once
    // and the accepted insert would get 43.
    for (const Caso& c : {Caso{false, 41, ""}, Caso{true, 42, "42"}}) {
        SCOPED_TRACE(c.acesso);
        // The check captures the loop's case by reference, so it is valid only during this round;
        // it is replaced in the next one and removed after the loop.
        ui_common::setAccessCheck([&](const QString&, bool) { return c.acesso; });
        TForm_Pastas* t = tela();
        ASSERT_TRUE(click(t, "BtInsere"));
        EXPECT_EQ(scalar("SELECT Num_ident_cliente FROM Rirod_Default_").toInt(), c.contador);
        EXPECT_EQ(t->pastas().state() == DataSetState::Insert, c.acesso);
        if (c.acesso) EXPECT_EQ(t->pastas().value("RefCliente").toString(), c.referencia);
        // The refused round has no insert to cancel.
        if (t->pastas().isEditing()) t->pastas().cancel();
    }
    ui_common::setAccessCheck({});
}

// After a save the tab bar draws again the tabs it drew before the insert
// or edit, also where the tabs that state hid let the others fit the bar
// and their return makes it scroll.
TEST_P(TelaPastasTest, GravarMostraNaBarraAsAbasDeAntes)
{
    pasta("F01");
    TForm_Pastas* t = tela("F01");
    auto* abas = find<QTabWidget>(t, "pgcPastas");
    QTabBar* barra = abas->tabBar();
    // The tabs drawn whole in the bar.
    const auto abasNaBarra = [barra] {
        // Layout changes reach the bar through posted events, so the rectangles are current only
        // after these have been handled.
        QCoreApplication::processEvents();
        QStringList dentro;
        for (int i = 0; i < barra->count(); ++i)
            if (barra->isTabVisible(i) && barra->rect().contains(barra->tabRect(i))) dentro << barra->tabText(i);
        return dentro;
    };
    // The bar as wide as the tabs shown less half of those the state hides.
    const auto estreita = [&](const QStringList& ocultas) {
        // First wide enough for the tabs to take their natural widths, which are then measured.
        t->resize(3000, 700);
        QCoreApplication::processEvents();
        // todas adds up the visible tabs, and somem those among them that the coming state will
        // hide.
        int todas = 0, somem = 0;
        for (int i = 0; i < barra->count(); ++i) {
            if (!barra->isTabVisible(i)) continue;
            todas += barra->tabRect(i).width();
            if (ocultas.contains(barra->tabText(i))) somem += barra->tabRect(i).width();
        }
        // Without a real difference in width the bar would not change between scrolling and
        // fitting. The assertion leaves only this lambda.
        ASSERT_GT(somem, 40);
        // Window width less tab widget width is the frame around the tabs. With a window of 3000,
        // a tab widget of 2980, tabs of 1200 and 200 to be hidden, the window becomes 1120. Its
        // 1100 for tabs are too few for all of them but enough for the 1000 that remain.
        t->resize(t->width() - abas->width() + todas - somem / 2, 700);
        QCoreApplication::processEvents();
    };
    struct Caso {
        const char* acao;
        QStringList ocultas;
    };
    // Inserting hides two tabs more than editing, so the width is worked out again for each round.
    // The edit round starts from the folder the insert round has just stored.
    for (const Caso& c : {Caso{"insere", {"Objetos", "Pareceres", "Prazos", "Controle"}}, Caso{"edita", {"Objetos", "Pareceres"}}}) {
        SCOPED_TRACE(c.acao);
        estreita(c.ocultas);
        const QStringList antes = abasNaBarra();
        // Guards against a comparison of nearly empty lists, which would pass without showing
        // anything.
        ASSERT_GT(antes.size(), 3) << antes.join(", ").toStdString();
        // Compares the characters; == on two char pointers would compare addresses.
        if (QLatin1String(c.acao) == QLatin1String("insere")) {
            ASSERT_TRUE(click(t, "BtInsere"));
            t->pastas().setValue("Cliente", "CLI");
            t->pastas().setValue("Setor", "01");
            t->pastas().setValue("Descricao", "Nova");
            ASSERT_TRUE(click(t, "btnNumerar"));
        } else {
            t->pastas().edit();
            t->pastas().setValue("Descricao", "Outra");
        }
        // Lets the bar settle without the hidden tabs, so the save has to bring them back into a
        // bar that had stopped scrolling.
        QCoreApplication::processEvents();
        ASSERT_TRUE(click(t, "btnGravar"));
        ASSERT_EQ(t->pastas().state(), DataSetState::Browse);
        EXPECT_EQ(abasNaBarra(), antes);
    }
}

TEST_P(TelaPastasTest, CancelarSemAlteracaoNaoPergunta)
{
    pasta("F01");
    TForm_Pastas* t = tela("F01");
    // Editing without changing a value is enough to enable the cancel button, and there is nothing
    // to lose, so no question is expected.
    t->pastas().edit();
    ASSERT_TRUE(click(t, "bbtCancelar"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(t->pastas().state(), DataSetState::Browse);
    // A change asks; No keeps editing.
    t->pastas().edit();
    t->pastas().setValue("Descricao", "outra");
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(t, "bbtCancelar"));
    // One question in all, as the first cancel asked none.
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(t->pastas().state(), DataSetState::Edit);
    // Cancels on the dataset itself, which avoids the question the button would ask again.
    t->pastas().cancel();
}

TEST_P(TelaPastasTest, ClienteDePastaGravadaNaoTrocaComBloqueio)
{
    pasta("F01");
    parametro("BloqueiaTrocarClientePastas", true);
    TForm_Pastas* t = tela("F01");
    t->pastas().edit();
    t->mostraAbaPasta(false);
    auto* botao = find<QPushButton>(t, "btnClientePasta");
    botao->setEnabled(true); // the state table locks it; the rule still refuses
    // QAbstractButton::click does nothing on a disabled button, so the rule behind it is reached
    // only because the button was enabled above.
    botao->click();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Não é possível alterar o cliente após já ter salvo o Short Code !");
    EXPECT_EQ(t->pastas().value("Cliente").toString(), "CLI");
    t->pastas().cancel();
}

TEST_P(TelaPastasTest, UnidadeEsvaziadaDevolveOSetor)
{
    pasta("F01");
    db().exec("UPDATE Rirod_Pastas SET Unidade = 'U1'");
    parametro("HabilitaVinculoUnidadeSetor", true);
    TForm_Pastas* t = tela("F01");
    t->pastas().edit();
    // Accepted while the folder still has unit U1; the sector is put back only when the unit is
    // emptied on the next line.
    t->pastas().setValue("Setor", "02");
    t->pastas().setValue("Unidade", QVariant());
    // Back to 01, the sector the folder was stored with, and not an empty value.
    EXPECT_EQ(t->pastas().value("Setor").toString(), "01");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text,
              "Para escolher outro setor é necessário primeiro informar a Unidade, verifique!");
    t->pastas().cancel();
}

TEST_P(TelaPastasTest, AbreextDeCodigoInexistenteFicaSemPasta)
{
    pasta("F01");
    TForm_Pastas* t = tela("F99");
    // The code asked for must not remain as the current folder when no record has it; the delete
    // button follows from the empty result.
    EXPECT_EQ(t->pastaAtual(), "");
    EXPECT_EQ(t->pastas().recordCount(), 0);
    EXPECT_FALSE(isEnabled(t, "btnApagar"));
}

TEST_P(TelaPastasTest, CarregaSoORamoDaAbaAtiva)
{
    // Two tabs no data tab loads (the tuition tabs, shown by their parameter).
    parametro("UtilizaImportacaoWendal", true);
    pasta("F01");
    TForm_Pastas* t = tela("F01");
    QStringList chamados;
    // The callback gets the folder's key. Its false answer belongs to this tab and must not keep
    // the other tab from loading later.
    t->registraRamoAba("Importação Wendal", [&](const QString& p) {
        chamados << "wendal " + p;
        return false; // a record being edited
    });
    t->registraRamoAba("Espelho - Cobrança", [&](const QString& p) {
        chamados << "espelho " + p;
        return true;
    });
    // Changing the current page is what triggers the loading; the test does not call it directly.
    find<QTabWidget>(t, "pgcPastas")->setCurrentWidget(t->paginaAba("Importação Wendal"));
    // The second tab has a branch too, but it must not run until the tab is in front.
    EXPECT_EQ(chamados, QStringList({"wendal F01"}));
    find<QTabWidget>(t, "pgcPastas")->setCurrentWidget(t->paginaAba("Espelho - Cobrança"));
    EXPECT_EQ(chamados, QStringList({"wendal F01", "espelho F01"}));
}

TEST_P(TelaPastasTest, RamosDaMesmaAbaCorremEmOrdemAteUmRecusar)
{
    parametro("UtilizaImportacaoWendal", true);
    pasta("F01");
    TForm_Pastas* t = tela("F01");
    QStringList chamados;
    // Read by the first callback at each call, so the test can switch its answer between two
    // loads.
    bool primeiroSegue = true;
    t->registraRamoAba("Importação Wendal", [&](const QString&) {
        chamados << "primeiro";
        return primeiroSegue;
    });
    // A second branch for the same tab is added behind the first and does not replace it.
    t->registraRamoAba("Importação Wendal", [&](const QString&) {
        chamados << "segundo";
        return true;
    });
    find<QTabWidget>(t, "pgcPastas")->setCurrentWidget(t->paginaAba("Importação Wendal"));
    EXPECT_EQ(chamados, QStringList({"primeiro", "segundo"}));
    chamados.clear();
    primeiroSegue = false;
    // Called directly, because setting the page that is already current sends no change signal.
    t->CarregaAbaAtiva();
    // The first branch answered false, so the second did not run.
    EXPECT_EQ(chamados, QStringList({"primeiro"}));
}

TEST_P(TelaPastasTest, ValoresDoComplementoSeguemAPasta)
{
    parametro("CorrecaoAutomaticaObj", true);
    parametro("UsaValorCorrigidoTributos", true);
    pasta("F01");
    db().exec("UPDATE Rirod_Pastas SET ValorCausa = 1000");
    TForm_Pastas* t = tela("F01");
    QWidget* pagina = t->paginaAba("Complemento");
    QWidget* paineis[3];
    // The loop variable is a reference to the pointer, so the new panels are stored in the array
    // itself.
    for (QWidget*& p : paineis) {
        p = new QWidget(pagina);
        (new QVBoxLayout(p))->setContentsMargins(0, 0, 0, 0);
        pagina->layout()->addWidget(p);
    }
    new folders::ValoresComplemento(*t, paineis[0], paineis[1], paineis[2], t);
    // The page computes the objects' sum when it becomes active.
    t->ExibeAba("Complemento");
    // The folder has no objects, so the sum is a formatted zero and not an empty field.
    EXPECT_EQ(find<QLineEdit>(pagina, "edtValorTributos")->text(), "0,00");
    ASSERT_TRUE(click(pagina, "btnValorCorrigido"));
    // The folder's value of 1000 appears in Brazilian format, with a point for thousands and a
    // comma for decimals.
    EXPECT_EQ(find<QLineEdit>(pagina, "edtValorCorrigido")->text(), "1.000,00");
    // A refresh empties what was computed for the folder shown before.
    t->PRefreshPasta(false, false);
    EXPECT_EQ(find<QLineEdit>(pagina, "edtValorCorrigido")->text(), "");
    EXPECT_EQ(find<QLineEdit>(pagina, "edtValorTributos")->text(), "");
}

TEST_P(TelaPastasTest, AbaInternaContatoEAdvogadosAtivos)
{
    pasta("F01");
    // One active and one blocked lawyer, so the length of the list tells whether it was narrowed
    // to active ones.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo'), ('B', 'Bia', 'Bloqueado')");
    instalacao("Tobrin");
    TForm_Pastas* t = tela("F01");
    QStringList contatos;
    // This tab sits inside the folder tab, in a tab widget of its own, and its branch must be run
    // in the same way as those of the outer tabs.
    t->registraRamoAba("Contato", [&](const QString& p) {
        contatos << p;
        return true;
    });
    // Before the folder tab is shown the list still holds both lawyers; afterwards it is down to
    // the active one.
    EXPECT_EQ(t->listas().lista("advogados")->recordCount(), 2);
    t->mostraAbaPasta(false);
    auto* internas = find<QTabWidget>(t, "pgcPasta");
    internas->setCurrentWidget(t->paginaAba("Contato"));
    EXPECT_EQ(contatos, QStringList({"F01"}));
    EXPECT_EQ(t->listas().lista("advogados")->recordCount(), 1);
    t->PRefreshPasta(true, false);
    // The refresh runs the branch of the inner tab in front once more, for the same folder.
    EXPECT_EQ(contatos, QStringList({"F01", "F01"}));
}

TEST_P(TelaPastasTest, NovaMovimentacaoAbreAPastaEEntregaOsValores)
{
    pasta("F01");
    pasta("F02");
    // These requests go through the service other screens use, which opens the window itself, so
    // tela() is not called.
    folders::FormPastasTela servico;
    core::MovimentacaoPredefinida m;
    m.pasta = "F02";
    m.codMov = "AUD";
    // The movement tab starts the new movement of that folder.
    servico.IniciaNovaMovimentacao(nullptr, m);
    auto* t = qobject_cast<TForm_Pastas*>(servico.telaAberta());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pastaAtual(), "F02");
    EXPECT_TRUE(prompts.records().isEmpty());
    auto* movimentos = t->findChild<folders::AbaMovimentacao*>();
    ASSERT_NE(movimentos, nullptr);
    ASSERT_EQ(movimentos->qryProcMov().state(), db::DataSetState::Insert);
    // Trimmed, so that blanks padding a fixed-width column do not matter.
    EXPECT_EQ(movimentos->qryProcMov().value("CodMov").toString().trimmed(), "AUD");
    EXPECT_EQ(movimentos->qryProcMov().value("Codigo_Comp").toString().trimmed(), "F02");
    // Leaves the insert, so the second request finds the movement tab at rest.
    movimentos->qryProcMov().cancel();
    QString recebido;
    // Once a handler is registered it receives the prepared values, after the screen has been
    // moved to the other folder.
    t->registraNovaMovimentacao([&](const core::MovimentacaoPredefinida& x) {
        recebido = x.pasta + "/" + x.codMov;
        return true;
    });
    m.pasta = "F01";
    servico.IniciaNovaMovimentacao(nullptr, m);
    // The second request is served by the same window although it names another folder.
    EXPECT_EQ(servico.telaAberta(), t);
    EXPECT_EQ(recebido, "F01/AUD");
    t->close();
}

// Another screen opening a folder brings the open folder screen to the
// front with that folder, instead of a second window.
TEST_P(TelaPastasTest, AbrirPastaReusaATelaAberta)
{
    pasta("F01");
    pasta("F02");
    folders::FormPastasTela servico;
    QWidget* primeira = servico.abreext("F01");
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(servico.abreext("F02"), primeira);
    EXPECT_EQ(servico.pastaAtual(), "F02");
    int telas = 0;
    // Counts visible windows only, so a closed screen still waiting to be deleted does not disturb
    // the result.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm_Pastas*>(w) && w->isVisible()) ++telas;
    EXPECT_EQ(telas, 1);
    primeira->close();
}

// Another screen opening a folder in every status: the search's status
// "Todos" first, so an inactive folder is found whatever the user had chosen.
TEST_P(TelaPastasTest, AbrirPastaEmTodosOsStatus)
{
    pasta("F01");
    pasta("F02", "Inativa");
    folders::FormPastasTela servico;
    QWidget* t = servico.inicia();
    ASSERT_NE(t, nullptr);
    auto* status = find<QComboBox>(t, "cbxStatusPasta");
    // With this choice the search would leave out F02, which is inactive.
    status->setCurrentIndex(status->findText("Ativa"));
    EXPECT_EQ(servico.abreextTodosStatus("F02"), t);
    // The filter itself is changed, so what the screen shows agrees with the folder that was
    // opened.
    EXPECT_EQ(status->currentText(), "Todos");
    EXPECT_EQ(servico.pastaAtual(), "F02");
    t->close();
}

TEST_P(TelaPastasTest, Retrato)
{
    // Takes a picture on demand and checks no result. The variable holds the title of the tab to
    // show; without it the test is skipped.
    if (qEnvironmentVariableIsEmpty("LAVRIX_RETRATO")) GTEST_SKIP();
    // The third character tells the folders apart, so F02 is the inactive one and is drawn in that
    // state.
    for (const char* c : {"F01", "F02", "F03"}) pasta(c, c[2] == '2' ? "Inativa" : "Ativa");
    db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('F01', 'F03')");
    TForm_Pastas* t = tela();
    t->resize(1100, 750);
    find<QCheckBox>(t, "chkRelacionamento")->setChecked(true);
    prompts.answer(ui::Answer::Yes); // every folder: "Esta operação pode ser demorada"
    ASSERT_TRUE(click(t, "btnProcurar"));
    find<QTabWidget>(t, "pgcPastas")->setCurrentWidget(t->paginaAba(qEnvironmentVariable("LAVRIX_RETRATO")));
    // The file name takes the first four letters of the tab: "Pastas" gives pastas_Past.png.
    t->grab().save("/tmp/pastas_" + qEnvironmentVariable("LAVRIX_RETRATO").left(4) + ".png");
}

TEST_P(TelaPastasTest, CaixaConfidencialParaOsAdvogadosDaPasta)
{
    struct Caso {
        const char* nome;
        int ajuste;
        const char* acesso;
        const char* advogado;
        bool visivel;
    };
    // With the setting off the box stays hidden whatever the access. With it on, either the wider
    // access or a tie to the folder is enough: A1 is its lawyer, A2 its partner and A3 is listed
    // in Rirod_PASTAS_ADV. A9 has none of these.
    const Caso casos[] = {
        {"ajuste desligado", 0, "R8M8P8B8D8A8C8T8", "", false},
        {"acesso P6", 1, "R8M8P8B8D8A8C8T8", "", true},
        {"sem acesso nem advogado", 1, "P5", "", false},
        {"advogado da pasta", 1, "P5", "A1", true},
        {"sócio da pasta", 1, "P5", "A2", true},
        {"um dos advogados", 1, "P5", "A3", true},
        {"outro advogado", 1, "P5", "A9", false},
    };
    pasta("F01");
    db().exec("UPDATE Rirod_Pastas SET Advogado = 'A1', AdvogadoSocio = 'A2', pasta_confidencial = 1");
    db().exec("INSERT INTO Rirod_PASTAS_ADV (Codigo_Comp, Codigo) VALUES ('F01', 'A3')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ajuste("usa_pasta_confidencial", c.ajuste);
        // Access and lawyer come from the session, so both are set before the screen of this round
        // is opened.
        core::session().access = QString::fromLatin1(c.acesso);
        core::session().lawyerCode = QString::fromLatin1(c.advogado);
        TForm_Pastas* t = tela("F01");
        auto* caixa = find<QCheckBox>(t, "chkConfidencial");
        EXPECT_EQ(!caixa->isHidden(), c.visivel);
        if (c.visivel) {
            // Where the box is shown it must reflect the mark stored with the folder.
            EXPECT_TRUE(caixa->isChecked());
        }
        t->close();
    }
}

TEST_P(TelaPastasTest, ColunasDaArvorePorPerfil)
{
    struct Caso {
        const char* perfil;
        QStringList primeiras; // the first visible columns, in order
        bool conta;
    };
    // Profiles differ in order as well as in choice of columns. DescPRConta is shown for one
    // profile alone, and the empty profile stands for an installation without special rules.
    const Caso casos[] = {
        {"", {"Codigo_Comp", "Descricao", "Cliente_Calc"}, false},
        {"Sarvek", {"Codigo_Comp", "Descricao", "DescPRConta"}, true},
        {"Nolvek", {"Codigo_Comp", "Cliente_Calc", "TipoP_ext", "Descricao", "PA_Work_datalimite"}, false},
        {"Norvik", {"Codigo_Comp", "Cliente_Calc", "TipoP_ext", "Descricao", "NomeADV", "Rito"}, false},
        {"Yelvar", {"Codigo_Comp", "TipoP_ext", "Cliente_Calc"}, false},
        {"Merrow", {"Codigo_Comp", "Status", "TipoP_ext", "Cliente_Calc"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        instalacao(c.perfil);
        TForm_Pastas* t = tela();
        auto* arvore = t->findChild<folders::ArvorePastas*>();
        ASSERT_NE(arvore, nullptr);
        QStringList visiveis;
        // Walks the columns as displayed, not as defined, and leaves out the hidden ones.
        for (int i : arvore->columnsInPositionOrder())
            if (arvore->column(i).visible) visiveis << arvore->column(i).field;
        // Only the leading columns are compared; a profile may show more behind them.
        EXPECT_EQ(visiveis.mid(0, c.primeiras.size()), c.primeiras);
        EXPECT_EQ(visiveis.contains("DescPRConta"), c.conta);
        EXPECT_TRUE(visiveis.contains("TipoP_ext"));
        // Compares two truth values, so the special caption has to be present for Yelvar and
        // absent for the others.
        EXPECT_EQ(arvore->column(arvore->IndiceColunaArvore("TipoP_ext")).caption == "Tipo Ação",
                  QString(c.perfil) == "Yelvar");
        t->close();
    }
}

TEST_P(TelaPastasTest, FiltrosFixosDaPesquisa)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz'), ('U2', 'Filial')");
    // The restriction works on the session's unit, U2, set below; U1 is there so that the combo
    // has another unit it could wrongly choose.
    ajuste("RestringeUsuarioUnidade", 1);
    ajuste("Status", 1);
    core::session().clientCode = "CLI";
    core::session().unit = "U2";
    db().exec("UPDATE Rirod_Sistema SET Cliente_codigo = 'CLI' WHERE Codigo = 'ana'");
    // The update above does nothing when the user has no row yet, so one is added in that case.
    // Either way ana ends up tied to the client.
    if (scalar("SELECT COUNT(*) FROM Rirod_Sistema WHERE Codigo = 'ana'").toInt() == 0)
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome, Cliente_codigo) VALUES ('ana', 'Ana', 'CLI')");
    instalacao("Dravik");
    TForm_Pastas* t = tela();
    QWidget* pesquisa = t->paginaAba("Pesquisa");
    auto* cliente = find<QLineEdit>(pesquisa, "edtCliente");
    EXPECT_EQ(cliente->text(), "CLI");
    // Client and unit are filled in and locked as well, so the user cannot search outside them.
    EXPECT_FALSE(cliente->isEnabled());
    auto* unidade = find<QComboBox>(pesquisa, "cbxUnidade");
    // The code is in the item's data; the text shown would be the description.
    EXPECT_EQ(unidade->currentData().toString(), "U2");
    EXPECT_FALSE(unidade->isEnabled());
    auto* status = find<QComboBox>(t, "cbStatus");
    QStringList itens;
    for (int i = 0; i < status->count(); ++i) itens << status->itemText(i);
    EXPECT_EQ(itens, QStringList({"Ativa", "Inativa", "Principal"}));
}

TEST_P(TelaPastasTest, MemoDaOutraParteSoLeituraComTabela)
{
    for (const bool tabela : {false, true}) {
        SCOPED_TRACE(tabela);
        // Removes the value of the round before, so a single setting of the parameter is in force.
        db().exec("DELETE FROM Rirod_Parametros");
        parametro("UsaTabelaOutraParte", tabela);
        TForm_Pastas* t = tela();
        EXPECT_EQ(find<QPlainTextEdit>(t, "memOutraParte")->isReadOnly(), tabela);
        t->close();
    }
    // A memo the security rules marked read-only stays so when a rule asks for it editable.
    TForm_Pastas* t = tela();
    auto* memo = find<QPlainTextEdit>(t, "memOutraParte");
    ui_common::defineTag(memo, ui_common::TagAbaOculta);
    // Sending the dataset's signal by hand plays the part of the rule; the tag on the memo has to
    // win over the request.
    emit t->pastas().memoOutraParteAjustado(folders::MemoOutraParte::Editavel);
    EXPECT_TRUE(memo->isReadOnly());
}

TEST_P(TelaPastasTest, ControlesDaPastaAchadosPeloNome)
{
    // Tests, component rules and the mandatory marks find the folder tab's
    // controls and the record buttons by name from the screen: no control of
    // the search page may carry the same name.
    TForm_Pastas* t = tela();
    // Collects the offending names, so a failure lists them instead of just giving a count.
    QStringList outros;
    for (QWidget* raiz : {t->paginaAba("Pastas"), find<QWidget>(t, "pnlBotoes")})
        for (QWidget* w : raiz->findChildren<QWidget*>()) {
            const QString n = w->objectName();
            // Skips unnamed widgets, Qt's own inner ones, and those that are neither a button nor
            // linked to a field. && binds tighter than ||, so the last two conditions count
            // together.
            if (n.isEmpty() || n.startsWith("qt_") || !qobject_cast<QPushButton*>(w) && !db::FieldLink::of(w))
                continue;
            // The search covers the whole screen, not just the current root, and so finds a
            // namesake on any other tab.
            if (t->findChildren<QWidget*>(n).size() != 1) outros << n;
        }
    EXPECT_EQ(outros, QStringList());
}

TEST_P(TelaPastasTest, GrupoComWorkflowFixaOFiltroDaPesquisa)
{
    db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, Codigo_Workflow) VALUES ('Triagem', 7)");
    // Selects the group's generated id instead of assuming its value.
    db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) SELECT SecG_id, 'ana' FROM Rirod_Sec_Grupos");
    TForm_Pastas* t = tela();
    auto* filtro = find<QComboBox>(t, "cbxStatusWorkflow");
    EXPECT_EQ(filtro->currentData().toString(), "7");
    EXPECT_FALSE(filtro->isEnabled());
    // The button that clears the filter is locked too, since it would undo the fixed choice.
    EXPECT_FALSE(isEnabled(t, "btnLimpaStatusWorkflow"));
    // Another user keeps the filter free.
    t->close();
    // The group is looked up for the session's user while the screen opens, hence the new screen
    // after the change.
    core::session().userCode = "bia";
    t = tela();
    EXPECT_TRUE(find<QComboBox>(t, "cbxStatusWorkflow")->isEnabled());
    EXPECT_EQ(find<QComboBox>(t, "cbxStatusWorkflow")->currentIndex(), 0);
}

TEST_P(TelaPastasTest, ClienteDigitadoTrazOsAdvogadosPadrao)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('RESP', 'Resp', 'Ativo')");
    // The default belongs to a pair of client and sector and is stored by their ids, which are
    // looked up from the codes.
    db().exec("INSERT INTO Rirod_CliSetorAdv (Id_Cliente, Id_Setor, Cod_Advogado, Cod_Socio, Cod_Escritorio) SELECT C.id_cliente, S.Id, 'RESP', NULL, NULL FROM Rirod_CliFor C, "
              "Rirod_Setor S WHERE C.Codigo = 'CLI' AND S.Codigo = '01'");
    // Into an empty result (the screen just opened) and beside a stored folder.
    for (const bool comPasta : {false, true}) {
        SCOPED_TRACE(comPasta);
        if (comPasta) pasta("F01");
        TForm_Pastas* t = tela(comPasta ? "F01" : nullptr);
        ASSERT_TRUE(click(t, "BtInsere"));
        // The sector goes in before the client, so the pair is complete when the client is typed.
        t->pastas().setValue("Setor", "01");
        type(t, "edtClientePasta", "CLI");
        // QLineEdit sends this signal on Enter or on losing focus, not for each typed character,
        // so the test sends it itself.
        emit find<QLineEdit>(t, "edtClientePasta")->editingFinished();
        EXPECT_EQ(t->pastas().value("Advogado").toString(), "RESP");
        t->pastas().cancel();
        t->close();
    }
}

// The parameterised tests run only through this line, which supplies the database engines.
LAVRIX_INSTANTIATE_DB_TEST(TelaPastasTest);

// The follow-up buttons open other subsystems' screens by name; fakes record
// the entry each is opened with.
class LancamentosPastaTest : public TelaPastasTest {
protected:
    void SetUp() override
    {
        TelaPastasTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Expected as the lawyer in the entries below, since the new records take it from the
        // session.
        core::session().lawyerCode = "ADV";
        for (const char* n : kTelas)
            ui_common::registerScreen(n, [this, n](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
                // Picks the fake by name and hands it the fixture's list, so one list holds the
                // requests of all screens in the order they came.
                if (QLatin1String(n) == QLatin1String("TForm_ficha")) return new FichaFalsa(pai, pedidos);
                if (QLatin1String(n) == QLatin1String("TForm_Debite")) return new DebiteFalso(pai, pedidos);
                if (QLatin1String(n) == QLatin1String("TFrmRelDocWord"))
                    return new test::RelatorioFalso(pai, pedidos, QStringLiteral("TFrmRelDocWord "));
                if (QLatin1String(n) == QLatin1String("TForm_Litis_NaoCliente")) return new LitisFalsa(pedidos);
                // The four names in kTelas have a fake each; this records the request for a name
                // added there without one.
                pedidos << QString::fromLatin1(n) + " " + r.entry;
                return nullptr;
            });
    }
    // The time-sheet and expense screens record their entry as "iniciaPasta(…)".
    static QString numero(int n) { return n ? QString::number(n) : QString(); }
    // ISO format does not depend on the locale of the machine.
    static QString dataIso(const QDate& d) { return d.toString(Qt::ISODate); }
    // The co-litigant screen records "prepara(client,folder)" and closes at once.
    struct LitisFalsa : QDialog, ui_common::TelaLitis {
        // Fires as soon as an event loop runs, so the dialog closes itself and a modal call does
        // not wait for a user.
        explicit LitisFalsa(QStringList& r) : pedidos(r) { QTimer::singleShot(0, this, &QDialog::reject); }
        void prepara(const QString& cliente, const QString& pasta) override
        {
            pedidos << "TForm_Litis_NaoCliente prepara(" + cliente + "," + pasta + ")";
        }
        QStringList& pedidos;
    };
    struct FichaFalsa : QWidget, ui_common::TelaFichaPasta {
        // Deletes itself when closed; the reference it keeps is to the fixture's list, which lives
        // longer.
        FichaFalsa(QWidget* p, QStringList& r) : QWidget(p), pedidos(r) { setAttribute(Qt::WA_DeleteOnClose); }
        void iniciaPasta(const ui_common::EntradaFichaPasta& e) override
        {
            // Ten values in a fixed order: folder, text, single entry, date, entry type, movement,
            // account, sector, lawyer and client. They are joined by commas and split again by
            // argumentos, so a comma within a value would shift those behind it.
            pedidos << "TForm_ficha iniciaPasta(" +
                           QStringList{e.pasta, e.obs, e.entradaUnica ? "1" : "0", dataIso(e.data), numero(e.tipoEntrada),
                                       numero(e.movimentacao), e.conta, e.setor, e.advogado, e.cliente}
                               .join(',') +
                           ")";
        }
        void VerificaCliente() override {}
        void FocaClienteTempo() override {}
        void ProcuraFicha(int) override {}
        QStringList& pedidos;
    };
    struct DebiteFalso : QWidget, ui_common::TelaDebitePasta {
        DebiteFalso(QWidget* p, QStringList& r) : QWidget(p), pedidos(r) { setAttribute(Qt::WA_DeleteOnClose); }
        void iniciaPasta(const ui_common::EntradaDebitePasta& e) override
        {
            // Position matters to the tests that index the result: 1 is the text, 2 the city, 3
            // the state and 8 the lawyer.
            pedidos << "TForm_Debite iniciaPasta(" +
                           QStringList{e.pasta, e.obs, QString::number(e.cidade), e.uf, dataIso(e.data),
                                       numero(e.movimentacao), e.conta, e.setor, e.advogado, e.cliente}
                               .join(',') +
                           ")";
        }
        void ProcuraDebite(int) override {}
        QStringList& pedidos;
    };
    // The registry outlives the test and its factories hold a pointer to this fixture, so they are
    // taken out before it is destroyed.
    void TearDown() override
    {
        for (const char* n : kTelas) ui_common::unregisterScreen(n);
        // Registered by a single test, with a factory that refers to that test's local variables.
        ui_common::unregisterScreen("TCopiaPasta");
        TelaPastasTest::TearDown();
    }
    // The arguments of the one entry recorded for that screen.
    QStringList argumentos(const QString& tela) const
    {
        // The blank after the name keeps a screen whose name merely begins the same from matching.
        const QStringList achados = pedidos.filter(tela + " ");
        // Neither a missing nor a repeated request is accepted: both give an empty list, which
        // fails the comparison in the test.
        if (achados.size() != 1) return {};
        const QString e = achados.first();
        const qsizetype a = e.indexOf('(');
        // Takes what is between the brackets: in f(CLI,F01), with 10 characters and the bracket at
        // 1, it is the 7 characters from position 2.
        return e.mid(a + 1, e.size() - a - 2).split(',');
    }
    // Shared by SetUp and TearDown, so each name registered is also removed.
    static constexpr const char* kTelas[] = {"TForm_Debite", "TForm_ficha", "TFrmRelDocWord", "TForm_Litis_NaoCliente"};
    QStringList pedidos;
};

TEST_P(LancamentosPastaTest, FichaENaoClienteRecebemAPasta)
{
    pasta("F01");
    TForm_Pastas* t = tela("F01");
    ASSERT_TRUE(click(t, "btnNovaFicha"));
    ASSERT_TRUE(click(t, "btnNaoCliente"));
    // Entry type and movement are 0 and are recorded as empty by numero. Sector and client come
    // from the folder, the lawyer from the session.
    EXPECT_EQ(argumentos("TForm_ficha"),
              QStringList({"F01", "", "0", QDate::currentDate().toString(Qt::ISODate), "", "", "", "01", "ADV", "CLI"}));
    EXPECT_EQ(argumentos("TForm_Litis_NaoCliente"), QStringList({"CLI", "F01"}));
}

TEST_P(LancamentosPastaTest, DebiteDaPastaLevaTextoEEstadoDaComarca)
{
    db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Santos', 'SP')");
    // The id is generated by the database, so it is read back for the expected value.
    const QString santos = scalar("SELECT Id FROM Rirod_Capitais WHERE Cidade = 'Santos'").toString();
    struct Caso {
        const char *comarca, *uf, *esperada;
        QString cidade;
    };
    // Without a district the folder's state is kept and the city is -1. A known district gives its
    // id. An unknown one gives -1 and also empties the state.
    const Caso casos[] = {{"", "SP", "SP", "-1"}, {"Santos", "SP", "SP", santos}, {"Lugar Nenhum", "SP", "", "-1"}};
    pasta("F01");
    db().exec("UPDATE Rirod_Pastas SET OutraParte = 'Fulano', NumPrc1 = '123', PRConta = 'C9'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comarca);
        // argumentos accepts exactly one request for a screen, so those of the round before must
        // go.
        pedidos.clear();
        db().exec("UPDATE Rirod_Pastas SET Comarca = :c, UF = :u", {{"c", c.comarca}, {"u", c.uf}});
        TForm_Pastas* t = tela("F01");
        ASSERT_TRUE(click(t, "btnNovoDebite"));
        const QStringList a = argumentos("TForm_Debite");
        // Makes sure the request came and was split as expected before the list is indexed.
        ASSERT_EQ(a.size(), 10);
        // Lines are parted by a carriage return alone, and the lawsuit number is padded to 30
        // characters. The folder has no division, so nothing stands before the slash.
        EXPECT_EQ(a[1], "Outra Parte: Fulano\rProc.: " + QString("123").leftJustified(30) + " Vara/Comarca: /" +
                            c.comarca + "\rConta :C9\rTarefa: ");
        EXPECT_EQ(a[2], c.cidade);
        EXPECT_EQ(a[3], c.esperada);
        EXPECT_EQ(a[8], "ADV");
        t->close();
    }
}

TEST_P(LancamentosPastaTest, TextosDaPastaPorPerfil)
{
    pasta("F01");
    pasta("P00");
    db().exec("UPDATE Rirod_Pastas SET Descricao = 'Caso', OutraParte = 'Fulano', NumPrc1 = '123', Obs = 'nota', "
              "Comarca = 'Santos', UF = 'SP', Varas = 'V1', sinistro = 'S9', Config2 = 'Auto', Config3 = 'Frota' "
              "WHERE Codigo_Comp = 'F01'");
    // Another number than that of F01, so the text shows whose lawsuit is quoted as the original
    // one.
    db().exec("UPDATE Rirod_Pastas SET NumPrc1 = '999' WHERE Codigo_Comp = 'P00'");
    db().exec("INSERT INTO Rirod_Varas (Codigo, Descricao) VALUES ('V1', '1a Vara')");
    // The lawyer's sector differs from the folder's 01, so the result tells which of the two was
    // used.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, Setor) VALUES ('ADV', 'Adv', 'Ativo', '02')");
    TForm_Pastas* t = tela("F01");
    const QString proc30 = QString("123").leftJustified(30), proc20 = QString("123").leftJustified(20);
    // The beginning shared by several profiles; the rows spell out just what follows it.
    const QString curto = "Outra Parte: Fulano\rProc.: " + proc30;
    struct Caso {
        const char* perfil;
        bool apensada;
        QString debite;
    };
    // A folder without a link counts as its own main folder, so Erlum quotes F01 and 123. Merrow
    // has the link and quotes P00 and 999. The other rows differ in labels, padding and additional
    // lines, and "T" is the task text passed in.
    const Caso debites[] = {
        {"", false, curto + " Vara/Comarca: /Santos\rTarefa: T"},
        {"Zorvic", false, "Descrição: Caso\rProc.: " + proc20 + "\rVara/Comarca: /Santos\rTarefa: T"},
        {"Erlum", false,
         "Outra Parte: Fulano\rProc.: " + proc20 +
             "(nota)\rVara/Comarca: /Santos\rPasta principal: F01\rProcesso original: 123\rTarefa: T"},
        {"Merrow", true, curto + " Vara/Comarca: /Santos\rPasta principal: P00\rProcesso original: 999\rTarefa: T"},
        {"Ulmo-SP", false, curto + " Vara/Comarca: /Santos\rTarefa: T\rSinistro:S9    Ramo:Auto    Produto:Frota"},
        {"Bexmor", false,
         "Processo: 123\rOutra(s) Parte(s): Fulano\rVara: 1a Vara\rTribunal/Local:  \rComarca: Santos\rTarefa: \r"},
    };
    for (const Caso& c : debites) {
        SCOPED_TRACE(c.perfil);
        instalacao(c.perfil);
        // Clears the link of the round before. The screen stays open through all rounds, so link
        // and profile must be read at each call.
        db().exec("DELETE FROM Rirod_ProcLink");
        if (c.apensada) db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P00', 'F01')");
        EXPECT_EQ(folders::DebiteDaPasta(t->pastas(), "T").obs, c.debite);
    }
    struct Ficha {
        const char* perfil;
        QString obs;
        const char* advogado;
        const char* setor;
    };
    // Without a profile the text is empty, the lawyer is the session's and the sector the
    // folder's. QuillonSP takes the lawyer's sector 02 instead, and Pellor writes a text of its
    // own and leaves the lawyer out.
    const Ficha fichas[] = {
        {"", "", "ADV", "01"},
        {"Abrell", curto, "ADV", "01"},
        {"QuillonSP", "", "ADV", "02"},
        {"Pellor", "Caso: Caso\rProcesso: " + proc30 + "\rVara: 1a Vara", "", "01"},
    };
    for (const Ficha& f : fichas) {
        SCOPED_TRACE(f.perfil);
        instalacao(f.perfil);
        const folders::EntradaFichaPasta e = folders::FichaTempoDaPasta(t->pastas(), 0);
        EXPECT_EQ(e.obs, f.obs);
        EXPECT_EQ(e.advogado, f.advogado);
        EXPECT_EQ(e.setor, f.setor);
        EXPECT_EQ(e.data, QDate::currentDate());
    }
}

TEST_P(LancamentosPastaTest, ImpressaoWordPedeAOutraParte)
{
    pasta("F01");
    TForm_Pastas* t = tela("F01");
    ASSERT_TRUE(click(t, "btnImpressaoWord"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Código da outra parte deve ser preenchido.");
    // The refusal comes before the screen is requested, not after it has opened.
    EXPECT_TRUE(pedidos.isEmpty());
    t->close();
    // The name of the other party is not enough; the report is opened with this code.
    db().exec("UPDATE Rirod_Pastas SET OutraParte_Tab = 'OP7'");
    // Opened anew, because the update went past the dataset of the first screen.
    t = tela("F01");
    ASSERT_TRUE(click(t, "btnImpressaoWord"));
    EXPECT_EQ(pedidos, QStringList({"TFrmRelDocWord abreParte(OP7)"}));
}

class CopiaFalsa : public QWidget, public ui_common::TelaCopiaPasta {
public:
    explicit CopiaFalsa(ui_common::DadosCopiaPasta& recebidos) : m_recebidos(recebidos) {}
    // Copies the data into the test's variable, where it can be read after the widget is gone.
    void Inicia(const ui_common::DadosCopiaPasta& d) override { m_recebidos = d; }

private:
    ui_common::DadosCopiaPasta& m_recebidos;
};

TEST_P(LancamentosPastaTest, CopiarNovaPastaEntregaAOrigemEPesquisaDeNovo)
{
    pasta("F01");
    ui_common::DadosCopiaPasta recebidos;
    // The factory runs while the button's click is being handled, so its update lies between the
    // first load of the folder and the search that follows the copy.
    ui_common::registerScreen("TCopiaPasta", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        // What changed meanwhile shows after the search that follows.
        db().exec("UPDATE Rirod_Pastas SET Descricao = 'depois da cópia'");
        return new CopiaFalsa(recebidos);
    });
    TForm_Pastas* t = tela("F01");
    ASSERT_TRUE(click(t, "btnCopiarPasta"));
    EXPECT_EQ(recebidos.cliente, "CLI");
    EXPECT_EQ(recebidos.codigoComp, "F01");
    EXPECT_EQ(recebidos.setor, "01");
    // The new text can come only from a fresh read, since the screen had loaded the folder before
    // the update.
    EXPECT_EQ(t->pastas().value("Descricao").toString(), "depois da cópia");
}

class WorkflowFalso : public core::WorkflowPastas {
public:
    // The answer to give: false tells the screen that there was no workflow to open.
    bool temAcoes = false;
    QStringList recebidos;
    bool AbreWorkflow(QWidget*, const core::EntradaWorkflowPasta& e) override
    {
        // Keeps the values that identify the folder, so both the number of calls and their content
        // can be checked.
        recebidos << e.pasta + "/" + e.setor + "/" + e.cliente;
        return temAcoes;
    }
};

TEST_P(LancamentosPastaTest, WorkFlowDaPasta)
{
    struct Caso {
        const char* nome;
        const char* status;
        bool temAcoes;
        // Empty where no question is expected; nothing is then queued for the prompts.
        std::optional<ui::Answer> resposta;
        int chamadas;
        const char* mensagem;
        bool acaoCabe = true; // a start action fits the folder
    };
    // In the first row the service is called and its false answer brings the message. In the last
    // row no start action fits, so the message appears without a call and also without the
    // question about the inactive folder: the actions are looked at first.
    const Caso casos[] = {
        {"sem ações", "Ativa", false, {}, 1, "Não existe workflow associado a este Cliente/Tipo/Fase/Rito."},
        {"com ações", "Ativa", true, {}, 1, nullptr},
        {"inativa recusada", "Inativa", true, ui::Answer::No, 0, "A Pasta está inativa, tem certeza que deseja usar o workflow?"},
        {"inativa aceita", "Inativa", true, ui::Answer::Yes, 1, "A Pasta está inativa, tem certeza que deseja usar o workflow?"},
        {"nenhuma ação cabe", "Inativa", true, {}, 0, "Não existe workflow associado a este Cliente/Tipo/Fase/Rito.", false},
    };
    pasta("F01");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prompts.clear();
        // A new fake for each round, so its list of calls starts empty.
        auto falso = std::make_shared<WorkflowFalso>();
        falso->temAcoes = c.temAcoes;
        core::installService<core::WorkflowPastas>(falso);
        // Starts each round without actions, so the row added next alone decides whether one fits.
        db().exec("DELETE FROM Rirod_Pastas_workflow");
        if (c.acaoCabe) db().exec("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo, PW_EInicio) VALUES ('Iniciar', 1, 1)");
        db().exec("UPDATE Rirod_Pastas SET Status = :s", {{"s", c.status}});
        if (c.resposta) prompts.answer(*c.resposta);
        TForm_Pastas* t = tela("F01");
        ASSERT_TRUE(click(t, "btnWorkFlow"));
        EXPECT_EQ(falso->recebidos.size(), c.chamadas);
        if (c.chamadas) {
            EXPECT_EQ(falso->recebidos.first(), "F01/01/CLI");
        }
        if (c.mensagem) {
            ASSERT_EQ(prompts.records().size(), 1);
            EXPECT_EQ(prompts.records().first().text, c.mensagem);
        } else {
            // An active folder with actions opens its workflow without any message.
            EXPECT_TRUE(prompts.records().isEmpty());
        }
        t->close();
    }
    // The service is installed for the whole program and would otherwise answer in later tests.
    core::installService<core::WorkflowPastas>(nullptr);
}

TEST_P(LancamentosPastaTest, SemPastaNadaSeAbre)
{
    TForm_Pastas* t = tela();
    // Without a folder the buttons are disabled, so none of the screens can be opened with an
    // empty key.
    for (const char* b : {"btnNovaFicha", "btnNovoDebite", "btnImpressaoWord", "btnNaoCliente", "btnCopiarPasta"})
        EXPECT_FALSE(find<QPushButton>(t, b)->isEnabled()) << b;
}

// GoogleTest treats a derived fixture as a suite of its own, so the line for TelaPastasTest does
// not cover these tests.
LAVRIX_INSTANTIATE_DB_TEST(LancamentosPastaTest);

} // namespace
} // namespace lavrix::test
