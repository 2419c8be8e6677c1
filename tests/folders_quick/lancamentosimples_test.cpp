// The quick folder entry: its save (a new or loaded folder, then the
// movement, document and time sheet all or nothing) and its screen.
#include "core/serviceregistry.h"
#include "core/services/fichalancamentorapido.h"
#include "folders_quick/quick_entry/gravacaolancamentorapido.h"
#include "folders_quick/quick_entry/tfrm_pasta_lan_simples.h"
#include "partestest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapastaconsultivo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::folders_quick;

namespace {

// The time-sheet service: remembers what it was given and writes a marker
// row inside the caller's transaction.
class FichasLancamentoFalsas : public core::LancamentoFichaTempo {
public:
    // When not empty, prepara refuses with this text and nothing is written.
    QString recusa;
    // Makes the write fail after its marker row is in, which leaves the rollback something to
    // undo.
    bool falhaAoGravar = false;
    // Movement idents in the order they reached grava, including those whose write then failed.
    QList<int> movimentos;
    // Filled before the refusal is decided, so it also holds entries that were refused.
    core::FichaLancamentoRapido ultima;

    // Works in two stages, as the save expects: a refusal is reported here through r and a null
    // result, before any write, and the actual write is left to the returned object.
    std::unique_ptr<core::FichaPreparada> prepara(db::Database&, const core::FichaLancamentoRapido& e, QString& r) override
    {
        ultima = e;
        if (!recusa.isEmpty()) {
            r = recusa;
            return nullptr;
        }
        struct Preparada : core::FichaPreparada {
            // Borrowed pointer: the prepared sheet must not outlive the service that made it.
            FichasLancamentoFalsas* f;
            explicit Preparada(FichasLancamentoFalsas* dono) : f(dono) {}
            int grava(db::Database& db, int mov) override
            {
                f->movimentos << mov;
                // Goes through the database handed in by the caller, so it disappears if the
                // caller rolls back. The failure test counts these rows.
                db.exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('FichaFalsa', 'V')");
                if (f->falhaAoGravar) throw std::runtime_error("Ficha recusada");
                // A fixed number that the save has to hand back as its ficha.
                return 7;
            }
        };
        return std::make_unique<Preparada>(this);
    }
};

// Keeps a copy of each document in its folder, as the vault does.
class CofreLancamentoFalso : public ui_common::DocumentStore {
public:
    // Deleted with this object, together with the copies inside.
    QTemporaryDir pasta;
    QList<int> ids;
    // Notes the ident it was given, copies the file under the given name and returns the new path.
    // QFile::copy does not overwrite, so a test that stores the same name twice has to remove the
    // first copy itself.
    QString store(const QString& path, const QString& name, const QString&, const QString&, const QString&, int idOr) override
    {
        ids << idOr;
        const QString destino = pasta.filePath(name);
        QFile::copy(path, destino);
        return destino;
    }
};

// Prepares the smallest set of rows a quick entry needs: clients, a movement code, a lawyer tied
// to the user, a unit and a service type. The time-sheet service is replaced by the fake, so the
// tests can refuse a sheet or make it fail.
class LancamentoSimplesTest : public test::ParteTest {
protected:
    void SetUp() override
    {
        ParteTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so this one has
        // to stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure()) return;
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        // The empty deleter is needed because fichas is a member of the fixture: the registry may
        // drop its pointer but must not delete the object.
        core::installService<core::LancamentoFichaTempo>(std::shared_ptr<core::LancamentoFichaTempo>(&fichas, [](auto*) {}));
        // CLI has a short code and can be given folder numbers. SEM has none, which is how a test
        // provokes a refused numbering.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Short_code) VALUES "
                  "('CLI', 'Cliente', 'Cliente Ltda', 'C', 'Ativo', 'CLI'), ('SEM', 'Sem', 'Sem Codigo', 'C', 'Ativo', NULL)");
        // MostraCli is 0 here, and the saved movement's MCliente is expected to follow it.
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, MostraCli) VALUES ('M1', 'Reunião', 'Ativo', 0)");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Setor, Status) VALUES ('ADV', 'Doutora', '01', 'Ativo')");
        db().exec("INSERT INTO Rirod_Sistema (Codigo, CPFCGC) VALUES ('ana', 'ADV')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0)");
        db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('S1', 'Consulta', 1)");
        db().exec("UPDATE Rirod_Default_ SET Mask_Num_Proc = 'CCCCCC'");
        // Comes last, so that whatever is reloaded already finds the rows above.
        core::datamGer().RefreshSistema();
    }
    // Service and store are global and point at objects owned by the test, so they are cleared
    // before the fixture is destroyed. GoogleTest runs this after an early return from SetUp as
    // well.
    void TearDown() override
    {
        core::installService<core::LancamentoFichaTempo>(nullptr);
        ui_common::setDocumentStore(nullptr);
        ParteTest::TearDown();
    }
    // A complete entry. With no argument the folder code stays empty and the save creates a
    // folder; with a code the movement goes into that existing folder.
    LancamentoRapido lancamento(const QString& pasta = {})
    {
        LancamentoRapido l;
        l.pasta = pasta;
        l.cliente = "CLI";
        l.setor = "01";
        l.status = "Ativa";
        l.descricao = "Parecer";
        l.advogadoUsuario = "ADV";
        l.dataMov = QDate(2026, 3, 2);
        l.advogadoMov = "ADV";
        l.codMov = "M1";
        // Text as typed, with a dot for thousands and a comma for decimals; it is stored as
        // 1234.5.
        l.valor = "1.234,50";
        l.descricaoMov = "Reunião com o cliente";
        // The sheet's folder is left empty on purpose, since the save has to fill it in.
        l.ficha.cliente = "CLI";
        l.ficha.tempoSimplificado = "01:30";
        return l;
    }
    // Inserted directly, without the save under test. The code joins client and number, the same
    // form that a new folder receives.
    void pastaExistente()
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Setor, Descricao, IDForm) "
                  "VALUES ('CLI-000001', 'CLI', '000001', 'CLI', 'Ativa', '01', 'Consulta', 3)");
    }
    int contagem(const char* sql) { return scalar(QString::fromLatin1(sql)).toInt(); }

    // Must live as long as the service installed in SetUp, which points here. The save tests also
    // pass it directly.
    FichasLancamentoFalsas fichas;
};

// Amounts are compared as raw values with four decimals, hence cents times 100: "1.234,50" is
// 123450 cents and raw 12345000. Blanks around the number are ignored, and text that is no number
// gives zero instead of an error.
TEST(ValorMovimentacaoTest, ReadsTheTypedAmountExactlyAndZeroForNoNumber)
{
    const struct {
        const char* texto;
        std::int64_t centavos;
    } casos[] = {{"1.234,50", 123450}, {" 0,10 ", 10}, {"", 0}, {"abc", 0}, {"-7,25", -725}};
    for (const auto& c : casos)
        EXPECT_EQ(ValorMovimentacao(QString::fromUtf8(c.texto)), Currency::fromRaw(c.centavos * 100)) << c.texto;
}

TEST_P(LancamentoSimplesTest, NewFolderWithMovementAndTimeSheet)
{
    const ResultadoLancamento r = GravaLancamentoRapido(db(), lancamento(), fichas);
    ASSERT_EQ(r.desfecho, DesfechoLancamento::Gravado) << r.mensagem.toStdString();
    EXPECT_TRUE(r.pastaNova);
    EXPECT_EQ(r.pasta, "CLI-000001");
    EXPECT_EQ(scalar("SELECT IDForm FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000001'").toInt(), 3);
    EXPECT_EQ(scalar("SELECT Cad_Por FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000001'").toString(), "ana");
    // No account was given, and the column must then stay NULL.
    EXPECT_TRUE(scalar("SELECT PRConta FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000001'").isNull());
    // The movement is shown to the client as its code says; the value read from its text.
    EXPECT_EQ(scalar("SELECT MCliente FROM Rirod_ProcMov WHERE Ident = :i", {{"i", r.movimentacao}}).toInt(), 0);
    EXPECT_DOUBLE_EQ(scalar("SELECT Valor FROM Rirod_ProcMov WHERE Ident = :i", {{"i", r.movimentacao}}).toDouble(), 1234.5);
    // The sheet has to be written once, with the ident of the movement just saved.
    EXPECT_EQ(fichas.movimentos, QList<int>{r.movimentacao});
    // The entry carried no folder code for its sheet, so this one can only come from the folder
    // just created.
    EXPECT_EQ(fichas.ultima.pasta, "CLI-000001");
    EXPECT_EQ(r.ficha, 7);
}

// The folder is stored first and survives. Movement and time sheet belong to one later step that
// leaves nothing behind when it fails, whether the sheet is refused before the transaction or
// throws inside it.
TEST_P(LancamentoSimplesTest, FailureAfterTheFolderKeepsOnlyTheFolder)
{
    const struct {
        const char* caso;
        QString recusa;
        bool falhaAoGravar;
        QString mensagem;
    } casos[] = {
        {"time sheet refused before the transaction", "Tipo de serviço obrigatório", false, "Tipo de serviço obrigatório"},
        {"time sheet failing inside it", {}, true, "Ficha recusada"},
    };
    // Folders expected so far. Each pass saves without a folder code and so leaves one more
    // behind: 1 after the first case, 2 after the second.
    int n = 0;
    for (const auto& c : casos) {
        fichas.recusa = c.recusa;
        fichas.falhaAoGravar = c.falhaAoGravar;
        const ResultadoLancamento r = GravaLancamentoRapido(db(), lancamento(), fichas);
        EXPECT_EQ(r.desfecho, DesfechoLancamento::ErroComplemento) << c.caso;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.caso;
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Pastas"), ++n) << c.caso;
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ProcMov"), 0) << c.caso;
        // The second case did insert this row before throwing, so zero shows that the sheet's
        // write was undone with the rest.
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Parametros WHERE SiglaParametro = 'FichaFalsa'"), 0) << c.caso;
        // The exception must not leave a transaction open, or later work on this connection would
        // run inside it.
        EXPECT_EQ(db().transactionDepth(), 0) << c.caso;
    }
}

TEST_P(LancamentoSimplesTest, LoadedFolderGetsAnotherMovement)
{
    pastaExistente();
    const ResultadoLancamento r = GravaLancamentoRapido(db(), lancamento("CLI-000001"), fichas);
    ASSERT_EQ(r.desfecho, DesfechoLancamento::Gravado);
    EXPECT_FALSE(r.pastaNova);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'CLI-000001'"), 1);
    // A folder gone meanwhile, or a refused numbering, ends the save silently.
    EXPECT_EQ(GravaLancamentoRapido(db(), lancamento("CLI-999999"), fichas).desfecho, DesfechoLancamento::SemPasta);
    LancamentoRapido semNumero = lancamento();
    // This client has no short code, so no folder number can be formed.
    semNumero.cliente = "SEM";
    EXPECT_EQ(GravaLancamentoRapido(db(), semNumero, fichas).desfecho, DesfechoLancamento::SemPasta);
    // Still the one movement from the first save; the two saves that ended early added none.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
}

TEST_P(LancamentoSimplesTest, DocumentFollowsItsMovement)
{
    pastaExistente();
    CofreLancamentoFalso cofre;
    ui_common::setDocumentStore(&cofre);
    QTemporaryDir origem;
    const QString arquivo = origem.filePath("parecer.pdf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pdf");
    // Closed before the save, so the content is on disk when the store copies it.
    f.close();

    LancamentoRapido l = lancamento("CLI-000001");
    // A path with no file behind it does not stop the save: the movement is stored and the
    // document store is not called.
    l.arquivo = origem.filePath("nao-existe.pdf");
    ASSERT_EQ(GravaLancamentoRapido(db(), l, fichas).desfecho, DesfechoLancamento::Gravado);
    EXPECT_TRUE(cofre.ids.isEmpty());

    l.arquivo = arquivo;
    const ResultadoLancamento r = GravaLancamentoRapido(db(), l, fichas);
    ASSERT_EQ(r.desfecho, DesfechoLancamento::Gravado);
    // Only the second save reached the store, and it passed the ident of its own movement, so that
    // movement exists before its document is kept.
    EXPECT_EQ(cofre.ids, QList<int>{r.movimentacao});
    EXPECT_TRUE(QFile::exists(cofre.pasta.filePath("parecer.pdf")));

    // Rolled back: the copy kept for the document goes too.
    QFile::remove(cofre.pasta.filePath("parecer.pdf"));
    // The copy from the earlier save was removed just above, so a file found after this failure
    // could only come from the failed save itself.
    fichas.falhaAoGravar = true;
    EXPECT_EQ(GravaLancamentoRapido(db(), l, fichas).desfecho, DesfechoLancamento::ErroComplemento);
    EXPECT_FALSE(QFile::exists(cofre.pasta.filePath("parecer.pdf")));
}

// The consultive folder screen as its subsystem offers it: notes the
// searches it was asked for.
class ConsultivoAnotado : public QWidget, public ui_common::TelaPastaConsultivo {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the widget.
    ConsultivoAnotado(QWidget* pai, QStringList& pedidos) : QWidget(pai), m_pedidos(pedidos) {}
    // Adds " D" when the folder's data is to be shown, so one string records both arguments.
    void ProcuraPasta(const QString& pasta, bool mostraDados) override { m_pedidos << pasta + (mostraDados ? " D" : ""); }
    bool IniciaCumprimentoPrazo(const ui_common::CumprimentoPrazoPasta&, std::function<void(int)>) override { return false; }

private:
    QStringList& m_pedidos;
};

// Walks through one session: search without a code, with an unknown code and with a real one, then
// a refused save, a good save and the opening of the saved folder elsewhere. The order matters, as
// each step starts from the state the previous one left.
TEST_P(LancamentoSimplesTest, ScreenLoadsAFolderAndSaves)
{
    pastaExistente();
    auto* w = show(new TFrm_Pasta_Lan_Simples);
    EXPECT_FALSE(find<QScrollArea>(w, "ScrollBox")->isVisible());
    ASSERT_TRUE(click(w, "Btn_Selecionar_Pasta"));
    auto* consulta = find<QComboBox>(w, "Cb_Consulta");
    consulta->setCurrentIndex(1);
    // Called directly, standing in for the user's pick in the box.
    w->Cb_ConsultaClick();
    ASSERT_TRUE(click(w, "SB_Consulta"));
    EXPECT_EQ(prompts.lastText(), "Favor informar a pasta!");
    type(w, "Edt_Pasta", "CLI-404");
    click(w, "SB_Consulta");
    EXPECT_EQ(prompts.lastText(), "Pasta não encontrada!");
    // A failed search must not reveal the entry fields.
    EXPECT_FALSE(find<QScrollArea>(w, "ScrollBox")->isVisible());
    find<QLineEdit>(w, "Edt_Pasta")->setText("CLI-000001");
    ASSERT_TRUE(click(w, "SB_Consulta"));
    EXPECT_TRUE(find<QScrollArea>(w, "ScrollBox")->isVisible());
    // A loaded folder's own data is locked; only the new movement is filled in.
    EXPECT_FALSE(find<QGroupBox>(w, "Grb_Pasta")->isEnabled());
    EXPECT_EQ(w->pastaAtual(), "CLI-000001");

    // Hours "00:00" are refused even with every green field filled.
    find<QComboBox>(w, "DBLookUnidade")->setCurrentIndex(0);
    // The first row is M1 from SetUp, which the saved movement is checked for below. In the same
    // way, the service type's first row is S1.
    find<QComboBox>(w, "DBLookTipoMov")->setCurrentIndex(0);
    find<QComboBox>(w, "DBLookTipoServico")->setCurrentIndex(0);
    click(w, "Btn_Salvar");
    EXPECT_EQ(prompts.lastText(), "Todos campos em verdes são obrigatórios!");
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);

    find<QLineEdit>(w, "Msk_Horas")->setText("01:15");
    click(w, "Btn_Salvar");
    EXPECT_EQ(prompts.lastText(), "Registros gravados com sucesso!\nNúmero da pasta:CLI-000001");
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'CLI-000001' AND CodMov = 'M1'"), 1);
    EXPECT_EQ(fichas.ultima.tempoSimplificado, "01:15");
    EXPECT_EQ(fichas.ultima.tipo, "S1");
    // The folder stays loaded after the save, ready for another movement.
    EXPECT_EQ(w->pastaAtual(), "CLI-000001");

    // "Abrir" beside the last folder saved searches it on the consultive folder screen.
    QStringList pedidos;
    ui_common::registerScreen("TfrmPastaSimplificada_Consultivo", [&pedidos](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        // The folder code does not travel in the request. It arrives afterwards through
        // ProcuraPasta.
        EXPECT_TRUE(r.entry.isEmpty());
        return new ConsultivoAnotado(pai, pedidos);
    });
    // The result is kept and checked only after the screen is unregistered, because the registered
    // function refers to a list that is local to this test.
    const bool abriu = click(w, "SB_Abrir_Pasta");
    ui_common::unregisterScreen("TfrmPastaSimplificada_Consultivo");
    EXPECT_TRUE(abriu);
    // No " D" suffix: the search is asked for without showing the folder's data.
    EXPECT_EQ(pedidos, QStringList{"CLI-000001"});
}


LAVRIX_INSTANTIATE_DB_TEST(LancamentoSimplesTest);

} // namespace
