// What a movement or a folder launches in other screens: the observation
// texts by installation, the city of an expense, the launch rules (a stored
// movement, the launch block, the open window reused), the providence and
// standard-text rules, the digitisation's path check; then the highlighted
// movements with their balances, the display search and the deadline tabs.
#include "pastatest.h"

#include "contextofalso.h"
#include "core/services/digitalizacaomovimento.h"
#include "folders/movements/abamovdestaque.h"
#include "folders/movements/abamovdisplay.h"
#include "folders/movements/abaprazos.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/movements/prazosmovimento.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telageraos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;

namespace {

using folders::ContextoLancamento;
using folders::DadosLancamento;

// Goes through Currency, so the money columns are read by the same conversion whatever type the
// variant holds.
double valor(const QVariant& v) { return Currency::fromVariant(v).toDouble(); }

// Common starting point for the tests that need no stored movement. numPrc2, numPrc3 and codMov
// are left at their defaults, and mov is 9 without a matching row in the database.
DadosLancamento dados()
{
    DadosLancamento d;
    d.pasta = "F01";
    d.cliente = "CLI";
    d.outraParte = "Fulano";
    d.numPrc1 = "123";
    d.descricao = "Caso";
    d.obs = "nota";
    d.comarca = "Santos";
    d.uf = "SP";
    d.tribunalDescricao = "TJSP";
    d.varaDescricao = "1a Vara";
    d.tipoVara = "Cível";
    d.refCliente = "R7";
    d.instComarca = "Santos";
    d.instTribunal = "TJ";
    d.instNumVara = "2";
    d.instTipoVara = "Cível";
    d.mov = 9;
    d.movDescricao = "Audiência";
    d.codMovDescricao = "Audiência";
    d.movData = QDate(2026, 3, 4);
    d.movAdvogado = "ADM";
    return d;
}

// Each case starts from the same data and context, changes what its name says, and compares the
// whole text, so a line that moves or disappears is caught as well.
TEST(TextoDebite, OitoPassosPorPerfil)
{
    // "123" gets 27 trailing blanks to reach 30 positions, or 17 to reach 20. The padding is part
    // of the expected text.
    const QString p30 = QString("123").leftJustified(30), p20 = QString("123").leftJustified(20);
    // Lines are separated by a bare carriage return. In most cases the court follows on the same
    // line as the padded number, which is why the suffixes start with a blank.
    const QString curto = "Outra Parte: Fulano\rProc.: " + p30;
    struct Caso {
        const char* nome;
        const char* perfil;
        // Chooses between launching from the folder and from the movement. With the default
        // profile this swaps the court shown: "TJSP" for the folder, "1a Vara" for the movement.
        bool daPasta;
        std::function<void(DadosLancamento&, ContextoLancamento&)> ajusta;
        QString esperado;
    };
    const auto nada = [](DadosLancamento&, ContextoLancamento&) {};
    // The first two cases differ only in tipoVaraNaAba, which replaces "1a Vara" by the type
    // "Cível". Under usaNovaDistribuicao the inst fields take over and the number "2" becomes "2ª
    // Cível".
    const Caso casos[] = {
        {"movimento", "", false, nada, curto + " Vara/Comarca: 1a Vara/Santos\rTarefa: Audiência"},
        {"tipo de vara na aba", "", false, [](DadosLancamento& d, ContextoLancamento&) { d.tipoVaraNaAba = true; },
         curto + " Vara/Comarca: Cível/Santos\rTarefa: Audiência"},
        {"pasta", "", true, nada, curto + " Vara/Comarca: TJSP/Santos\rTarefa: Audiência"},
        {"nova distribuição", "", false, [](DadosLancamento&, ContextoLancamento& c) { c.usaNovaDistribuicao = true; },
         curto + " Comarca/Tribunal/Vara: Santos/TJ/2ª Cível\rTarefa: Audiência"},
        {"conta e identificador", "", true,
         [](DadosLancamento& d, ContextoLancamento& c) {
             // Two independent additions: the account line goes before the task, while the
             // client's reference is placed after it.
             d.prConta = "C9";
             c.levarIdentCliParaDebite = true;
         },
         curto + " Vara/Comarca: TJSP/Santos\rConta :C9\rTarefa: Audiência\rIdentificador do Cliente: R7"},
        {"Zorvic movimento", "Zorvic", false, nada,
         "Descrição: Caso\rProc.: " + p30 + " Vara/Comarca: TJSP/Santos\rTarefa: Audiência"},
        {"Zorvic pasta", "Zorvic", true, nada,
         "Descrição: Caso\rProc.: " + p20 + "\rVara/Comarca: TJSP/Santos\rTarefa: Audiência"},
        {"Erlum pasta", "Erlum", true, nada,
         "Outra Parte: Fulano\rProc.: " + p20 +
             "(nota)\rVara/Comarca: TJSP/Santos\rPasta principal: F01\rProcesso original: 123\rTarefa: Audiência"},
        {"Merrow apensada", "Merrow", false,
         [](DadosLancamento& d, ContextoLancamento&) {
             // For an attached folder the last lines carry the main folder's code and number, P00
             // and 999. The Erlum case above is not attached and prints its own F01 and 123.
             d.apensada = true;
             d.pastaPrincipal = "P00";
             d.numPrc1Principal = "999";
         },
         curto + " Vara/Comarca: 1a Vara/Santos\rPasta principal: P00\rProcesso original: 999\rTarefa: Audiência"},
        {"Pirk movimento", "Pirk", false, nada,
         curto + " Vara/Comarca: 1a Vara/Santos\rTarefa: Audiência\rObservações: Audiência"},
        {"Pirk pasta", "Pirk", true, nada, curto + " Vara/Comarca: TJSP/Santos\rTarefa: Audiência"},
        {"seguradora", "Ulmo-BH", true,
         [](DadosLancamento& d, ContextoLancamento&) {
             // These three fields share one closing line. The next case leaves them empty, and the
             // line is then left out rather than printed with blank labels.
             d.sinistro = "S9";
             d.ramo = "Auto";
             d.produto = "Frota";
         },
         curto + " Vara/Comarca: TJSP/Santos\rTarefa: Audiência\rSinistro:S9    Ramo:Auto    Produto:Frota"},
        {"seguradora sem sinistro", "Ulmo-SP", true, nada, curto + " Vara/Comarca: TJSP/Santos\rTarefa: Audiência"},
        {"Bexmor movimento", "Bexmor", false,
         [](DadosLancamento&, ContextoLancamento& c) { c.levarIdentCliParaDebite = true; },
         "Processo: 123\rOutra(s) Parte(s): Fulano\rVara: 1a Vara\rTribunal/Local:  TJSP\rComarca: Santos\rTarefa: "
         "Audiência\r\rIdentificador do Cliente: R7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Data and context are rebuilt on each pass, so a change made by one case cannot leak into
        // the next.
        DadosLancamento d = dados();
        ContextoLancamento ctx;
        ctx.perfil = c.perfil;
        // Runs after the profile is set and before the text is built, so it can change both
        // arguments.
        c.ajusta(d, ctx);
        EXPECT_EQ(folders::TextoDebite(d, ctx, c.daPasta), c.esperado);
    }
}

TEST(TextoDebite, NumeroDoProcessoTemTrintaPosicoes)
{
    DadosLancamento d = dados();
    d.numPrc1 = "1";
    // numPrc3 takes precedence over numPrc1, and its 35 digits are cut to 30.
    d.numPrc3 = QString(35, '7');
    EXPECT_EQ(folders::TextoCurto(d), "Outra Parte: Fulano\rProc.: " + QString(30, '7'));
    // A number made only of blanks counts as empty, so the choice falls to numPrc2, which still
    // wins over the "1" in numPrc1. The result is "22" plus 28 blanks.
    d.numPrc3 = "  ";
    d.numPrc2 = "22";
    EXPECT_EQ(folders::NumeroProcesso(d), QString("22").leftJustified(30));
}

// Replaces the time sheet and expense screens with fakes that append what they receive to the
// fixture's lists. A test launches something, then reads fichas or debites for the data and
// criadas for the number of windows built.
class LancamentosTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The logged-in lawyer, LOG, and the movement's lawyer, ADM, are in sectors 02 and 03, and
        // the folder is in 01. A wrong source for lawyer or sector therefore shows in the result.
        core::session().lawyerCode = "LOG";
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, Setor) VALUES ('LOG', 'Logado', 'Ativo', '02'), "
                  "('ADM', 'Do movimento', 'Ativo', '03')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, StatusPrc, OutraParte, "
                  "NumPrc1, UF, Comarca) VALUES ('F01', 'F01', '1', 'CLI', '01', 'Ativa', 'Ativo', 'Fulano', '123', 'SP', "
                  "'Santos')");
        // TIPOMOV is what sorts a movement into a kind. FIN and PUB give the highlighted tab one
        // code for its financial list and one for its publications.
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, TIPOMOV) VALUES ('FIN', 'Depósito judicial', 'Financeiro'), "
                  "('PUB', 'Intimação', 'Publicação')");
        // The factory counts each construction, so a reused window leaves criadas unchanged. It
        // captures the fixture, so TearDown has to unregister it.
        ui_common::registerScreen("TForm_ficha", [this](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
            ++criadas;
            return new FichaFalsa(pai, fichas);
        });
        ui_common::registerScreen("TForm_Debite", [this](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
            ++criadas;
            return new DebiteFalso(pai, debites);
        });
    }
    void TearDown() override
    {
        // Deleting the parent destroys the fake windows under it. They hold references to the
        // fixture's lists, so they must go while those lists still exist.
        delete pai;
        ui_common::unregisterScreen("TForm_ficha");
        ui_common::unregisterScreen("TForm_Debite");
        // Registered by a single test, with a factory that captures that test's local list by
        // reference.
        ui_common::unregisterScreen("TForm_GeraOS");
        core::installService<core::DigitalizacaoMovimento>(nullptr);
        PastaTest::TearDown();
    }
    // Inserts directly, without the movement writer and its rules, and returns the new Ident. The
    // date is ISO text stored at midnight, the lawyer is always ADM, and mCliente = 1 marks a
    // movement the client may see.
    int movimento(const char* codMov, const char* data, double valor, const char* descricao = "", int mCliente = 0)
    {
        return db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Data, Valor, Descricao, Advogado, MCliente) "
                           "VALUES ('F01', :c, :d, :v, :t, 'ADM', :m) RETURNING Ident",
                           {{"c", codMov}, {"d", QDateTime(QDate::fromString(data, Qt::ISODate), QTime(0, 0))},
                            {"v", valor}, {"t", QString::fromUtf8(descricao)}, {"m", mCliente}})
            .toInt();
    }
    // Opens F01 through the folder record and takes the launch data from it. The result has no
    // movement until a test calls leMovimento.
    DadosLancamento daPasta()
    {
        folders::Tpastas& p = registro();
        p.abrePasta("F01");
        return DadosLancamento::daPasta(p);
    }

    // Holds a reference to the fixture's list instead of its own, so the entries stay readable
    // after the window is closed or deleted.
    struct FichaFalsa : QWidget, ui_common::TelaFichaPasta {
        FichaFalsa(QWidget* p, QList<folders::EntradaFicha>& r) : QWidget(p), recebidas(r) {}
        void iniciaPasta(const ui_common::EntradaFichaPasta& e) override { recebidas << e; }
        void VerificaCliente() override {}
        void FocaClienteTempo() override {}
        // Used when an existing time sheet is looked up. procurada starts at 0, so a call that
        // never came shows as 0.
        void ProcuraFicha(int n) override { procurada = n; }
        QList<folders::EntradaFicha>& recebidas;
        int procurada = 0;
    };
    struct DebiteFalso : QWidget, ui_common::TelaDebitePasta {
        DebiteFalso(QWidget* p, QList<folders::EntradaDebite>& r) : QWidget(p), recebidos(r) {}
        void iniciaPasta(const ui_common::EntradaDebitePasta& e) override { recebidos << e; }
        void ProcuraDebite(int) override {}
        QList<folders::EntradaDebite>& recebidos;
    };

    // Parent handed to the launch functions. It has no owner of its own, so TearDown deletes it.
    QWidget* pai = new QWidget;
    QList<folders::EntradaFicha> fichas;
    QList<folders::EntradaDebite> debites;
    int criadas = 0;
};

TEST_P(LancamentosTest, CidadeDoDebite)
{
    // Santos is the second row inserted, so its Id is read back instead of assumed, and returning
    // the first city of the state would fail.
    db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Campinas', 'SP'), ('Santos', 'SP')");
    const int santos = scalar("SELECT Id FROM Rirod_Capitais WHERE Cidade = 'Santos'").toInt();
    struct Caso {
        const char *comarca, *uf, *ufEsperada;
        int id;
    };
    // Without a district the state is kept and the id is -1. With a known city both are filled.
    // With a district that is not in the table, even the state comes back empty.
    const Caso casos[] = {{"", "RJ", "RJ", -1}, {"Santos", "SP", "SP", santos}, {"Lugar Nenhum", "SP", "", -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comarca);
        DadosLancamento d;
        d.comarca = c.comarca;
        d.uf = c.uf;
        const folders::CidadeDebite cidade = folders::CidadeDoDebite(db(), d);
        EXPECT_EQ(cidade.uf, c.ufEsperada);
        EXPECT_EQ(cidade.id, c.id);
    }
}

TEST_P(LancamentosTest, SetorDoAdvogado)
{
    // Three ways to have no sector: a lawyer whose Setor is NULL, a code that does not exist, and
    // an empty code. They all give an empty string.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('SEM', 'Sem setor', 'Ativo')");
    EXPECT_EQ(folders::SetorDoAdvogado(db(), "LOG"), "02");
    for (const char* semSetor : {"SEM", "NINGUEM", ""}) EXPECT_EQ(folders::SetorDoAdvogado(db(), semSetor), "") << semSetor;
}

TEST_P(LancamentosTest, FichaDoMovimentoPorPerfil)
{
    // Lets the time sheet take its sector from the lawyer. Abrell and Bexmor still expect it
    // empty, so the profile can override the parameter.
    parametro("UtilizaSetorCustoAdvogado", true);
    const DadosLancamento d = dados();
    struct Caso {
        const char* perfil;
        QString obs;
        QDate data;
        const char *advogado, *setor;
    };
    const QDate hoje = QDate::currentDate();
    // QuillonRJ is the case that changes the person and the day: it takes today and LOG, and the
    // sector follows to 02. The others keep the movement's date and ADM.
    const Caso casos[] = {
        {"", "Audiência", d.movData, "ADM", "03"},
        {"Abrell", folders::TextoCurto(d), d.movData, "ADM", ""},
        {"Lumor", folders::TextoCurto(d), d.movData, "ADM", "03"},
        {"QuillonRJ", "Audiência", hoje, "LOG", "02"},
        {"Bexmor", folders::TextoBexmor(d, true), d.movData, "ADM", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        instalacao(c.perfil);
        // The context is read after instalacao has set the profile. Building it once before the
        // loop would test the same profile five times.
        const folders::EntradaFicha e = folders::FichaDoMovimento(db(), d, ContextoLancamento::atual(db()));
        EXPECT_EQ(e.obs, c.obs);
        EXPECT_EQ(e.data, c.data);
        EXPECT_EQ(e.advogado, c.advogado);
        EXPECT_EQ(e.setor, c.setor);
        EXPECT_EQ(e.movimentacao, 9);
    }
}

TEST_P(LancamentosTest, NovaFTPedeMovimentoGravadoEReusaAJanela)
{
    DadosLancamento d = daPasta();
    // The data just taken from the folder has no movement yet, so the launch must return false and
    // open nothing.
    EXPECT_FALSE(folders::LancaFichaMovimento(d, pai)); // not stored yet
    EXPECT_TRUE(fichas.isEmpty());
    d.leMovimento(db(), movimento("PUB", "2026-03-04", 0, "Audiência"));
    ASSERT_TRUE(folders::LancaFichaMovimento(d, pai));
    // This second launch comes from the folder but must land in the window opened above: one
    // construction, two entries.
    ASSERT_TRUE(folders::LancaFichaPasta(d, pai));
    EXPECT_EQ(criadas, 1);
    ASSERT_EQ(fichas.size(), 2);
    EXPECT_EQ(fichas[0].movimentacao, d.mov);
    EXPECT_EQ(fichas[0].obs, "Audiência");
    EXPECT_EQ(fichas[0].advogado, "ADM");
    // A movement of 0 marks an entry that belongs to the folder alone. Its lawyer is then the
    // logged-in one, not the movement's.
    EXPECT_EQ(fichas[1].movimentacao, 0);
    EXPECT_EQ(fichas[1].advogado, "LOG");
}

TEST_P(LancamentosTest, AFichaDaGradeDesabilitaAAbaAteFechar)
{
    // Passed as the widget to lock. It is a child of pai, so it is deleted with it.
    auto* aba = new QWidget(pai); // the movement tab
    pai->show();
    ASSERT_TRUE(folders::AbreFichaDoMovimento(7, pai, aba));
    FichaFalsa* janela = nullptr;
    // FichaFalsa has no meta-object of its own, so findChildren cannot search for it by type. The
    // loop walks the plain widgets and picks it out with dynamic_cast.
    for (QWidget* w : pai->findChildren<QWidget*>())
        if (auto* f = dynamic_cast<FichaFalsa*>(w)) janela = f;
    ASSERT_NE(janela, nullptr);
    // The number passed to AbreFichaDoMovimento arrives through ProcuraFicha, as the key of a time
    // sheet to find.
    EXPECT_EQ(janela->procurada, 7);
    EXPECT_FALSE(aba->isEnabled());
    // While it is open the grid only asks to close it first.
    EXPECT_FALSE(folders::AbreFichaDoMovimento(7, pai, aba));
    EXPECT_EQ(prompts.lastText(), "Por favor, encerre a operação com a tela de Fichas Tempo e tente novamente.");
    // The refused second call must not unlock the tab, because the first window is still open.
    EXPECT_FALSE(aba->isEnabled());
    // Closing the window is what unlocks the tab, with no further call from the test.
    janela->close();
    EXPECT_TRUE(aba->isEnabled());
    // Still one: the refused call did not build a window.
    EXPECT_EQ(criadas, 1);
}

TEST_P(LancamentosTest, BloqueioDaPastaInativaImpedeODebite)
{
    // Changed before the folder is opened, so the launch data is taken from a record that is
    // already inactive.
    db().exec("UPDATE Rirod_Pastas SET Status = 'Inativa'");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('BloqueiaLancPastaInativa', 2)");
    DadosLancamento d = daPasta();
    EXPECT_FALSE(folders::LancaDebitePasta(d, pai));
    EXPECT_TRUE(debites.isEmpty());
    // One message and no more: the block must tell the user, but not repeat itself.
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_P(LancamentosTest, DebiteDoMovimentoLevaTextoEMovimento)
{
    DadosLancamento d = daPasta();
    // The movement's own description is "Guia", while its code FIN is described as "Depósito
    // judicial". The two differ so that the task line at the end of the text shows which one was
    // used.
    d.leMovimento(db(), movimento("FIN", "2026-03-04", 10, "Guia"));
    ASSERT_TRUE(folders::LancaDebiteMovimento(d, pai));
    ASSERT_EQ(debites.size(), 1);
    EXPECT_EQ(debites[0].movimentacao, d.mov);
    EXPECT_EQ(debites[0].data, QDate(2026, 3, 4));
    EXPECT_EQ(debites[0].advogado, "ADM");
    EXPECT_TRUE(debites[0].obs.endsWith("\rTarefa: Depósito judicial"));
}

TEST_P(LancamentosTest, ProvidenciaSemDistribuicaoPedeOCampo)
{
    // The dialog refuses, as it does for a folder it must not serve.
    struct GeraOSFalso : QWidget, ui_common::TelaGeraOS {
        explicit GeraOSFalso(QStringList& e) : entradas(e) {}
        bool Prepara(int movimento, const QString& pasta) override
        {
            // Records the call as "movement;folder" and leaves the movement part blank when it is
            // not positive. A launch from movement 9 gives "9;" and one from the folder gives
            // ";F01".
            entradas << (movimento > 0 ? QString::number(movimento) : QString()) + ";" + pasta;
            return false;
        }
        QStringList& entradas;
    };
    QStringList entradas;
    // Captures the local list by reference, so the factory must not be used after this test ends.
    ui_common::registerScreen("TForm_GeraOS", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new GeraOSFalso(entradas);
    });
    DadosLancamento d = daPasta();
    // This movement is stored without a distribution, which is what the parameter below makes
    // compulsory.
    d.leMovimento(db(), movimento("PUB", "2026-03-04", 0));
    // With the parameter off the dialog is reached, and its refusal comes back as Parada.
    EXPECT_EQ(folders::LancaProvidenciaMovimento(d, pai), folders::ResultadoProvidencia::Parada);
    EXPECT_EQ(entradas, QStringList({QString::number(d.mov) + ";"}));
    // From here on the check must stop the launch before the dialog is prepared, so entradas keeps
    // its single entry.
    parametro("ObrigaDistrMovLanProv", true);
    EXPECT_EQ(folders::LancaProvidenciaMovimento(d, pai), folders::ResultadoProvidencia::PedeDistribuicao);
    EXPECT_EQ(prompts.lastText(), "Para solicitar diligência ao Service deve ser preenchido o campo distribuição !");
    EXPECT_EQ(entradas.size(), 1);
    // The folder launch has no movement to check, so it reaches the dialog even with the parameter
    // still on.
    folders::LancaProvidenciaPasta(d, pai);
    EXPECT_EQ(entradas.last(), ";F01");
}

TEST_P(LancamentosTest, TextoPadrao)
{
    DadosLancamento d = dados();
    d.codMov = "PUB";
    // With an empty description there is nothing to overwrite, so the first two calls need no
    // answer from the user.
    d.movDescricao.clear();
    ContextoLancamento c;
    folders::TextoPadraoEscolhido t;
    EXPECT_FALSE(folders::SelecionaTextoPadrao(d, c, t));
    EXPECT_EQ(prompts.lastText(), "Nenhum texto padrão encontrado!");
    // The standard texts are linked by the numeric CM_Id, not by the code "PUB", so the key has to
    // be looked up first.
    const int cm = scalar("SELECT CM_Id FROM Rirod_CodMov WHERE Codigo = 'PUB'").toInt();
    db().exec("INSERT INTO Rirod_CodMov_Textos (CM_Id, texto, explicacao) VALUES (:c, 'Texto padrão', '')", {{"c", cm}});
    ASSERT_TRUE(folders::SelecionaTextoPadrao(d, c, t));
    EXPECT_EQ(t.descricao, "Texto padrão");
    EXPECT_TRUE(t.explicacao.isEmpty()); // the explanation stays as it is
    // An existing description asks first; No keeps it.
    d.movDescricao = "já escrita";
    // Queued before the call, because the question is asked and answered inside it.
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(folders::SelecionaTextoPadrao(d, c, t));
    // A published movement is refused under the publisher lock.
    c.bloqueiaMoviPublicadores = true;
    // Both conditions are needed: the lock in the context and the origin on the movement. No
    // answer is queued, and the last prompt must be the refusal rather than the question about the
    // existing description.
    d.origemMov = "publicacao";
    EXPECT_FALSE(folders::SelecionaTextoPadrao(d, c, t));
    EXPECT_EQ(prompts.lastText(), "Não é possível alterar uma movimentação originada de uma publicação ou Vigilo!");
}

// Reports a base folder chosen by the test and notes the file names it is asked to generate. It
// writes no file, so the checks look at the name and the database.
class GeradorFalso : public core::DigitalizacaoMovimento {
public:
    QString base;
    QStringList arquivos;
    QString pastaBase() const override { return base; }
    bool gera(const core::PedidoDigitalizacao& p) override
    {
        arquivos << p.arquivo;
        return true;
    }
};

TEST_P(LancamentosTest, DigitalizacaoSoAbaixoDaPastaBase)
{
    QTemporaryDir raiz;
    // "fora" is created beside "base", so a path into it exists and can only be refused for its
    // location.
    QDir(raiz.path()).mkpath("base/docs");
    QDir(raiz.path()).mkpath("fora");
    DadosLancamento d = daPasta();
    d.leMovimento(db(), movimento("PUB", "2026-03-04", 0));
    ContextoLancamento c;
    c.perfil = "Gorsk";
    d.movDocumento = raiz.path() + "/base/docs/peticao.pdf";
    // No generator is installed at this point. A valid document path must then stop with the "not
    // available" message instead of failing.
    EXPECT_EQ(folders::Digitaliza(d, c, pai), folders::ResultadoDigitalizacao::Parada);
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    auto gerador = std::make_shared<GeradorFalso>();
    gerador->base = raiz.path() + "/base";
    core::installService<core::DigitalizacaoMovimento>(gerador);
    struct Caso {
        QString documento;
        folders::ResultadoDigitalizacao resultado;
        const char* mensagem;
    };
    // The fourth path begins with the base folder as text but resolves to "fora", so comparing
    // prefixes without resolving ".." would accept it. The second names a directory that does not
    // exist; its null message means the text is not compared.
    const Caso casos[] = {
        {"", folders::ResultadoDigitalizacao::FocaDocumento, "Caminho do arquivo inválido."},
        {raiz.path() + "/nada/x.pdf", folders::ResultadoDigitalizacao::FocaDocumento, nullptr},
        {raiz.path() + "/fora/x.pdf", folders::ResultadoDigitalizacao::FocaDocumento, "Caminho do arquivo inválido."},
        {raiz.path() + "/base/docs/../../fora/x.pdf", folders::ResultadoDigitalizacao::FocaDocumento,
         "Caminho do arquivo inválido."},
        {raiz.path() + "/base/docs/peticao.pdf", folders::ResultadoDigitalizacao::Criado, "Arquivo criado com sucesso."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.documento.toStdString());
        d.movDocumento = k.documento;
        // The operation asks for confirmation before it generates anything, so the answer must be
        // waiting when Digitaliza runs.
        prompts.answer(ui::Answer::Yes);
        EXPECT_EQ(folders::Digitaliza(d, c, pai), k.resultado);
        if (k.mensagem) EXPECT_EQ(prompts.lastText(), k.mensagem);
    }
    // The success message is the last prompt, so the one before it must be the confirmation.
    EXPECT_EQ(prompts.records()[prompts.records().size() - 2].text,
              "Esta operação é irreversível. Tem certeza que deseja continuar?");
    // A single entry proves that the refused paths never reached the generator. The file goes
    // beside the document and is named after the movement's Ident, not after "peticao".
    EXPECT_EQ(gerador->arquivos, QStringList({raiz.path() + "/base/docs/" + QString::number(d.mov) + ".txt"}));
    // Success is also marked on the movement's row.
    EXPECT_EQ(scalar("SELECT Documento_Criado FROM Rirod_ProcMov WHERE Ident = :i", {{"i", d.mov}}).toInt(), 1);
}

TEST_P(LancamentosTest, DestaqueFinanceiroComSaldo)
{
    // Balances build up from the oldest: -100, then -100 + 250 = 150, then 150 + 5 = 155. The two
    // movements on the same day fix the order between equal dates, and the publication must not
    // enter the sum.
    const int debito = movimento("FIN", "2026-01-10", -100);
    const int credito = movimento("FIN", "2026-01-20", 250);
    const int mesmoDia = movimento("FIN", "2026-01-20", 5);
    movimento("PUB", "2026-01-15", 0);
    folders::Tpastas& p = registro();
    p.abrePasta("F01");
    ContextoFalso ctx(p);
    folders::AbaMovDestaque aba(ctx);
    // Selected before the tab is loaded, so the load itself has to respect the chosen sub-tab.
    aba.subAbas()->setCurrentIndex(2); // "Movimentação financeira"
    ctx.carrega("Mov.Destaque");
    // Held by reference and read again after the sub-tab changes, so both sub-tabs must fill this
    // same record set.
    db::RecordSet& l = aba.lista();
    ASSERT_EQ(l.recordCount(), 3);
    struct Linha {
        int ident;
        double saldo, cred, deb;
    };
    // Newest first, and on the same day the later insert comes first. That is why the row of 5,
    // with the final balance of 155, is at the top.
    const Linha linhas[] = {{mesmoDia, 155, 5, 0}, {credito, 150, 250, 0}, {debito, -100, 0, -100}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.valueAt(i, "Ident").toInt(), linhas[i].ident);
        EXPECT_DOUBLE_EQ(valor(l.valueAt(i, "Saldo")), linhas[i].saldo);
        EXPECT_DOUBLE_EQ(valor(l.valueAt(i, "ValorCred")), linhas[i].cred);
        EXPECT_DOUBLE_EQ(valor(l.valueAt(i, "ValorDeb")), linhas[i].deb);
        // One of the two columns is zero in each row, so their sum is the signed amount: 250 + 0
        // or 0 + -100.
        EXPECT_DOUBLE_EQ(valor(l.valueAt(i, "ValorCorrigido")), linhas[i].cred + linhas[i].deb);
    }
    // The publications sub-tab lists its own kind without balance.
    aba.subAbas()->setCurrentIndex(0);
    ASSERT_EQ(l.recordCount(), 1);
    EXPECT_EQ(valor(l.valueAt(0, "Saldo")), 0.0);
}

TEST_P(LancamentosTest, DestaqueDoClienteSoMostraOQueEleVe)
{
    movimento("FIN", "2026-01-10", -100, "", 0);
    movimento("FIN", "2026-01-20", 250, "", 1);
    // Set before the folder is opened and the tab is built, so both work under the client's
    // access.
    core::session().access = "V1";
    folders::Tpastas& p = registro();
    p.abrePasta("F01");
    ContextoFalso ctx(p);
    folders::AbaMovDestaque aba(ctx);
    aba.subAbas()->setCurrentIndex(2);
    ctx.carrega("Mov.Destaque");
    // Only the movement stored with MCliente = 1 is listed.
    ASSERT_EQ(aba.lista().recordCount(), 1);
    // The balance still counts the folder's movements of the kind.
    EXPECT_DOUBLE_EQ(valor(aba.lista().valueAt(0, "Saldo")), 150);
}

TEST_P(LancamentosTest, PesquisaDoDisplayComAspas)
{
    instalacao("Brisco");
    // Listed newest first, so the rows are this one, "Outra coisa", and the older one in capitals.
    const int a = movimento("PUB", "2026-01-30", 0, "Caixa d'água");
    movimento("PUB", "2026-01-20", 0, "Outra coisa");
    const int c = movimento("PUB", "2026-01-10", 0, "CAIXA D'ÁGUA antiga");
    folders::Tpastas& p = registro();
    p.abrePasta("F01");
    ContextoFalso ctx(p);
    folders::AbaMovDisplay aba(ctx);
    ctx.carrega("Movimentação (Display)");
    ASSERT_EQ(aba.lista().recordCount(), 3);
    EXPECT_FALSE(aba.barraPesquisa()->isHidden());
    // The typed text has an apostrophe and no accent. It must match both "d'água" and "D'ÁGUA",
    // and the apostrophe must not break the search.
    type(aba.barraPesquisa(), "edtPesquisaDisplay", "d'agua");
    // The search starts on the first row, a, and moves on before it compares. It finds c, wraps
    // round to a, then finds c again, passing over "Outra coisa" each time.
    const int esperados[] = {c, a, c};
    for (int e : esperados) {
        aba.Proximo();
        EXPECT_EQ(aba.lista().value("Ident").toInt(), e);
    }
    // From c the search goes back over the row that does not match and stops on a.
    aba.Anterior();
    EXPECT_EQ(aba.lista().value("Ident").toInt(), a);
    // Neither the apostrophe nor the wrap at the end of the list may raise a message.
    EXPECT_TRUE(prompts.records().isEmpty());
}

// Writes each call as one line of text: "aberta" for the shared window and "nova" for an
// additional one. Empty arguments remain visible as doubled or trailing blanks, which the expected
// strings below reproduce.
class AgendaFalsa : public core::AgendaPrazos {
public:
    QStringList chamadas;
    void IniciaExt(const QString&, const QString& advogado, int, int indice, const QString& mov, int prazo,
                   const QString& modo, const QString& pasta) override
    {
        chamadas << QString("aberta %1 %2 %3 %4 %5 %6").arg(advogado).arg(indice).arg(mov).arg(prazo).arg(modo, pasta);
    }
    void IniciaExtNovaJanela(const QString&, const QString&, int, int, const QString&, int prazo, const QString& modo,
                             const QString&) override
    {
        chamadas << QString("nova %1 %2").arg(prazo).arg(modo);
    }
    void LimpaFiltros(bool) override {}
};

TEST_P(LancamentosTest, PrazosDaPastaEDoMovimento)
{
    auto agenda = std::make_shared<AgendaFalsa>();
    core::installService<core::AgendaPrazos>(agenda);
    const int mov = movimento("PUB", "2026-01-10", 0);
    const QDate hoje = QDate::currentDate();
    // Two deadlines belong to the movement: one open and due today, the other fulfilled (Status 1)
    // and dated three days ago. The third has a NULL Mov and belongs to the folder alone.
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Mov, Data_Prazo, Status, Aviso_dias) VALUES "
              "('F01', :m, :a, 0, 5), ('F01', :m, :b, 1, 0), ('F01', NULL, :c, 0, 0)",
              {{"m", mov}, {"a", QDateTime(hoje, QTime(0, 0))}, {"b", QDateTime(hoje.addDays(-3), QTime(0, 0))},
               {"c", QDateTime(hoje.addDays(9), QTime(0, 0))}});
    folders::PrazosMovimento prazos;
    prazos.setMovimento("F01", mov);
    // The deadline without a movement is left out here, though the folder's tab lists it further
    // down.
    ASSERT_EQ(prazos.prazos().recordCount(), 2);
    EXPECT_EQ(prazos.prazos().valueAt(0, "Flag").toString(), "->");
    // The row with Status 1 gets this flag instead of the arrow, although its date has passed.
    EXPECT_EQ(prazos.prazos().valueAt(1, "Flag").toString(), "INAT");
    prazos.NumClick();
    // Lawyer, mode and folder arrive empty. The index is 3, and the movement and the current
    // deadline's Ident identify what to open.
    EXPECT_EQ(agenda->chamadas.last(),
              QString("aberta  3 %1 %2  ").arg(mov).arg(prazos.prazos().value("Ident").toInt()));
    prazos.setMovimento("F01", 0); // a movement being inserted
    // Ident 0 closes the list, so the deadlines of the movement shown before do not stay on
    // screen.
    EXPECT_FALSE(prazos.prazos().isActive());

    folders::Tpastas& p = registro();
    p.abrePasta("F01");
    ContextoFalso ctx(p);
    folders::AbaPrazos aba(ctx);
    ctx.carrega("Prazos");
    ASSERT_EQ(aba.prazos().recordCount(), 3);
    EXPECT_EQ(aba.prazos().valueAt(1, "Cumpriu").toString(), "");
    // The fulfilled deadline is the last row; the row before it has an empty text because it is
    // still open.
    EXPECT_EQ(aba.prazos().valueAt(2, "Cumpriu").toString(), "Cumprido");
    const int primeiro = aba.prazos().valueAt(0, "Ident").toInt();
    aba.abrePrazo();
    // From the folder's tab the movement is empty, the index is -1, and the mode "prazoPasta"
    // tells the agenda where the call came from.
    EXPECT_EQ(agenda->chamadas.last(), QString("aberta  -1  %1 prazoPasta ").arg(primeiro));
    // Switched on with the tab already built, so abrePrazo has to notice the new value without a
    // reload.
    parametro("PermiteVariosPrazos", true);
    aba.abrePrazo();
    aba.abrePrazo();
    // Opening the same deadline twice must ask for two new windows. The slice takes the last two
    // calls, leaving the earlier "aberta" ones aside.
    EXPECT_EQ(agenda->chamadas.mid(agenda->chamadas.size() - 2),
              QStringList({QString("nova %1 prazoPasta").arg(primeiro), QString("nova %1 prazoPasta").arg(primeiro)}));
}

LAVRIX_INSTANTIATE_DB_TEST(LancamentosTest);

} // namespace
