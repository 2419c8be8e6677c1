// The value, account and contract controls of the folder's complement page:
// the objects' corrected sum in each of its modes, the corrected cause value
// and risks, the account exit check and picker, the contract's folder-limit
// question with its audit rows, the contract information, the contract
// screen's search and creation and the Ulmo-BH value click; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "core/services/estadomenu.h"
#include "core/services/telacontratos.h"
#include "folders/screen/telacustomizacaoulmo.h"
#include "folders/tabs/valorescomplemento.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/teladesccontrato.h"
#include "ui_common/telainfocontrato.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

const QString kPasta = QStringLiteral("00042-000001");

// The picker answering one code and recording what it was asked.
class SeletorGravado : public ui_common::Seletores {
public:
    QStringList respostas;
    QStringList pedidos; // "operation|argument|text"
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao + "|" + p.argumento + "|" + p.texto;
        return respostas.isEmpty() ? p.atual : respostas.takeFirst();
    }
};

// The fee-contract screen: finds the numbers it holds and records what it is
// asked, each call with the objectName of the screen it went to.
class TelaContratosFalsa : public core::TelaContratos {
public:
    QStringList existentes;
    QStringList chamadas;
    bool gravaOk = true;
    QList<QPointer<QWidget>> novas;
    ~TelaContratosFalsa() override { qDeleteAll(novas); }
    QWidget* cria() override
    {
        chamadas << "cria";
        auto* w = new QWidget;
        w->setObjectName("nova");
        novas << w;
        return w;
    }
    bool Abrecpr(QWidget* tela, const QString& numero) override
    {
        chamadas << "Abrecpr(" + tela->objectName() + "," + numero + ")";
        return existentes.contains(numero);
    }
    bool insereContrato(QWidget* tela, const core::NovoContrato& c) override
    {
        chamadas << "insere(" + tela->objectName() + "," + QStringList{c.numero, c.cliente, c.conta, c.descricao, c.pasta}.join('|') + ")";
        return gravaOk;
    }
};

// The main menu with the contract item disabled or not, and its open screen.
class MenuFalso : public core::EstadoMenu {
public:
    bool habilitado = true;
    QWidget aberta;
    QStringList chamadas;
    MenuFalso() { aberta.setObjectName("aberta"); }
    bool itemHabilitado(const QString&) const override { return habilitado; }
    QWidget* mostraTelaAberta(const QString& tela) const override
    {
        const_cast<MenuFalso*>(this)->chamadas << "frente " + tela;
        return &const_cast<MenuFalso*>(this)->aberta;
    }
    void mostraTela(const QString& item, const QString& tela, QWidget* w) override
    {
        chamadas << "mostra " + item + " " + tela;
        w->show();
    }
};

class ValoresComplementoTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::installService<core::CorrecaoMonetaria>(nullptr);
        // IDX is worth 100 from 01/01/2024 and 150 from 01/07/2024.
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Periodo_correcao) VALUES (1, 'Índice', 'IDX', 1)");
        db().exec("INSERT INTO Rirod_ValorMoeda (CodigoM, Data, Valor) VALUES ('IDX', :a, 100), ('IDX', :b, 150)",
                  {{"a", QDateTime(QDate(2024, 1, 1), {})}, {"b", QDateTime(QDate(2024, 7, 1), {})}});
        seletor = std::make_shared<SeletorGravado>();
        core::installService<ui_common::Seletores>(seletor);
    }
    void TearDown() override
    {
        fecha();
        core::installService<ui_common::Seletores>(nullptr);
        core::installService<core::TelaContratos>(nullptr);
        core::installService<core::EstadoMenu>(nullptr);
        for (const char* t : {"Tform_InfoContrato", "TfrmCustomizacaoUlmo", "TForm_Contratos", "TDescContrato"})
            ui_common::unregisterScreen(t);
        PastaTest::TearDown();
    }

    // The controls gone, before the record they show is made again.
    void fecha()
    {
        valores.reset();
        ctx.reset();
        for (QWidget** w : {&pnlValores, &pnlConta, &pnlRiscos}) {
            delete *w;
            *w = nullptr;
        }
    }
    // The controls over the record that is open now.
    void abre()
    {
        fecha();
        const auto painel = [] {
            auto* w = new QWidget;
            auto* l = new QVBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            return w;
        };
        pnlValores = painel();
        pnlConta = painel();
        pnlRiscos = painel();
        ctx = std::make_unique<ContextoFalso>(*pastas);
        valores = std::make_unique<folders::ValoresComplemento>(*ctx, pnlValores, pnlConta, pnlRiscos);
        for (QWidget* w : {pnlValores, pnlConta, pnlRiscos}) show(w);
    }
    void define(const char* nome, bool ligado)
    {
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :n", {{"n", QString::fromLatin1(nome)}});
        parametro(nome, ligado);
    }
    void atualizaPasta(const QString& sets, const db::Params& p = {})
    {
        db().exec("UPDATE Rirod_Pastas SET " + sets + " WHERE Codigo_Comp = :pasta",
                  [&] {
                      db::Params q = p;
                      q.insert("pasta", kPasta);
                      return q;
                  }());
        pastas->abrePasta(kPasta);
    }
    int objeto(const char* valor, const QDate& ref, const QVariant& indice, int percentual = 0)
    {
        return scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj, Dt_RefValor, moeda_correcao, ValorPercent) "
                      "VALUES (:p, :v, :r, :m, :pc) RETURNING Id_ObjetoMov",
                      {{"p", kPasta},
                       {"v", QString::fromLatin1(valor)},
                       {"r", ref.isValid() ? QVariant(QDateTime(ref, {})) : QVariant()},
                       {"m", indice},
                       {"pc", percentual}})
            .toInt();
    }
    QString caixa(QWidget* painel, const char* nome) { return find<QLineEdit>(painel, nome)->text(); }
    QStringList textos()
    {
        QStringList r;
        for (const auto& m : prompts.records()) r << m.text;
        return r;
    }

    std::shared_ptr<SeletorGravado> seletor;
    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::ValoresComplemento> valores;
    QWidget* pnlValores = nullptr;
    QWidget* pnlConta = nullptr;
    QWidget* pnlRiscos = nullptr;
};

TEST_P(ValoresComplementoTest, TheObjectsCorrectedSumFollowsItsMode)
{
    existente(kPasta);
    atualizaPasta("Moeda_Correcao = 'IDX'");
    // A dated object without an index and an undated one with it; entries
    // of two value kinds.
    const int a = objeto("1000", QDate(2024, 1, 15), QVariant());
    objeto("200", QDate(), QStringLiteral("IDX"));
    db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor, valor_corrigido) VALUES "
              "(:a, 'ValorObj', 250, 300), (:a, 'ValorPObj', 900, 999)",
              {{"a", a}});
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status) "
              "VALUES ('00042-000002', '00042', '000002', 'CLI', '01', 'Ativa')");
    struct Caso {
        const char* instalacao;
        bool correcaoAutomaticaObj, usaValoresObjetoDet;
        const char* pasta;
        const char* esperado;
    };
    const Caso casos[] = {
        {"", false, false, "00042-000001", "1.500,00"}, // the dated objects by the folder's index
        {"", true, false, "00042-000001", "1.200,00"},  // each object by its own index
        {"", false, true, "00042-000001", "300,00"},    // the value entries' corrected values
        {"", true, true, "00042-000001", "300,00"},
        {"Merrow", false, false, "00042-000001", "0,00"}, // fees of the value kind, without entries in use
        {"", false, false, "00042-000002", "0,00"},       // a folder without objects
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        instalacao(c.instalacao);
        define("CorrecaoAutomaticaObj", c.correcaoAutomaticaObj);
        define("UsaValoresObjetoDet", c.usaValoresObjetoDet);
        pastas->abrePasta(QString::fromLatin1(c.pasta));
        abre();
        ASSERT_TRUE(click(pnlValores, "btnValorTributos"));
        EXPECT_EQ(caixa(pnlValores, "edtValorTributos"), c.esperado);
        // The value kind it sums is offered to Merrow only.
        EXPECT_EQ(find<QComboBox>(pnlValores, "cbxTipoValorObj")->isVisible(), QLatin1String(c.instalacao) == "Merrow");
    }
}

TEST_P(ValoresComplementoTest, TheComplementPageComputesTheObjectsSumOnlyWhenAsked)
{
    existente(kPasta);
    objeto("1000", QDate(2024, 1, 15), QStringLiteral("IDX"));
    struct Caso {
        bool correcaoAutomaticaObj, usaValorCorrigidoTributos;
        const char* esperado;
    };
    for (const Caso& c : {Caso{true, true, "1.500,00"}, Caso{true, false, ""}, Caso{false, true, ""}}) {
        SCOPED_TRACE(c.esperado);
        define("CorrecaoAutomaticaObj", c.correcaoAutomaticaObj);
        define("UsaValorCorrigidoTributos", c.usaValorCorrigidoTributos);
        abre();
        EXPECT_TRUE(ctx->carrega("Complemento"));
        EXPECT_EQ(caixa(pnlValores, "edtValorTributos"), c.esperado);
    }
}

TEST_P(ValoresComplementoTest, TheCauseValueAndRisksAreCorrectedByTheFolderIndex)
{
    existente(kPasta);
    atualizaPasta("ValorCausa = 1000, risco1 = 200, Dt_RefValor = :r, Moeda_Correcao = 'IDX'",
                  {{"r", QDateTime(QDate(2024, 1, 15), {})}});
    abre();
    ASSERT_TRUE(click(pnlValores, "btnValorCorrigido"));
    ASSERT_TRUE(click(pnlRiscos, "btnRisco1"));
    ASSERT_TRUE(click(pnlRiscos, "btnRisco2"));
    EXPECT_EQ(caixa(pnlValores, "edtValorCorrigido"), "1.500,00");
    EXPECT_EQ(caixa(pnlRiscos, "edtRisco1Corrigido"), "300,00");
    EXPECT_EQ(caixa(pnlRiscos, "edtRisco2Corrigido"), "");
    // Without an index there is nothing to correct.
    atualizaPasta("Moeda_Correcao = NULL");
    ASSERT_TRUE(click(pnlValores, "btnValorCorrigido"));
    EXPECT_EQ(caixa(pnlValores, "edtValorCorrigido"), "1.000,00");
}

TEST_P(ValoresComplementoTest, AnAccountTheClientDoesNotHaveIsEmptiedOnExit)
{
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente) VALUES ('C1', 'CLI'), ('C9', 'OUTRO')");
    existente(kPasta);
    abre();
    pastas->edit();
    for (const char* conta : {"C9", "C1"}) {
        SCOPED_TRACE(conta);
        prompts.clear();
        type(pnlConta, "PRConta", conta);
        valores->saiConta();
        const bool cadastrada = QLatin1String(conta) == QLatin1String("C1");
        EXPECT_EQ(pastas->value("PRConta").toString(), cadastrada ? QString(conta) : QString());
        EXPECT_EQ(textos(), cadastrada ? QStringList{} : QStringList{"Conta/Ident. Cliente não cadastrada."});
    }
}

TEST_P(ValoresComplementoTest, TheAccountPickerNeedsAClientUnlessAccountsComeFirst)
{
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente) VALUES ('C1', 'CLI')");
    existente(kPasta);
    abre();
    // With the client: its accounts.
    seletor->respostas = {"C1"};
    ASSERT_TRUE(click(pnlConta, "btnPRConta"));
    EXPECT_EQ(seletor->pedidos, QStringList{"IniciaCon|CLI|01"});
    EXPECT_EQ(pastas->value("PRConta").toString(), "C1");
    // Without a client nothing is asked or changed.
    pastas->setValue("Cliente", QVariant());
    seletor->pedidos.clear();
    ASSERT_TRUE(click(pnlConta, "btnPRConta"));
    EXPECT_EQ(textos(), QStringList{"É necessário selecionar um cliente"});
    EXPECT_TRUE(seletor->pedidos.isEmpty());
    EXPECT_EQ(pastas->value("PRConta").toString(), "C1");
    // Accounts before the client: the active accounts, and the account's only client.
    define("PesquisarCtaIdentAntesCliente", true);
    prompts.clear();
    seletor->respostas = {"C1"};
    ASSERT_TRUE(click(pnlConta, "btnPRConta"));
    EXPECT_EQ(seletor->pedidos, QStringList{"IniciaConAtivaSetor||01"});
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(pastas->value("Cliente").toString(), "CLI");
    // An account of two active clients: one of them is chosen.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('CL2', 'Outro', 'Outro', 'C', 'Ativo')");
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente) VALUES ('C2', 'CLI'), ('C2', 'CL2')");
    pastas->setValue("Cliente", QVariant());
    seletor->pedidos.clear();
    seletor->respostas = {"C2", "CL2"};
    ASSERT_TRUE(click(pnlConta, "btnPRConta"));
    ASSERT_EQ(seletor->pedidos.size(), 2);
    EXPECT_TRUE(seletor->pedidos.at(1).startsWith("IniciaCliAtivosPRConta|"));
    EXPECT_TRUE(seletor->pedidos.at(1).contains("'CL2'"));
    EXPECT_EQ(pastas->value("PRConta").toString(), "C2");
    EXPECT_EQ(pastas->value("Cliente").toString(), "CL2");
}

TEST_P(ValoresComplementoTest, TobrinTakesTheContractAndSectorOfTheAccount)
{
    instalacao("Tobrin");
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Contrato, Setor_Custo) VALUES ('C1', 'CLI', '55', '02')");
    existente(kPasta);
    abre();
    pastas->edit();
    struct Caso {
        const char* conta;
        const char* contrato;
        const char* setor;
    };
    for (const Caso& c : {Caso{"C1", "55", "02"}, Caso{"C7", "", "02"}, Caso{"", "", "02"}}) {
        SCOPED_TRACE(c.conta);
        pastas->setValue("PRConta", QString::fromLatin1(c.conta));
        EXPECT_EQ(pastas->value("Contrato").toString(), c.contrato);
        EXPECT_EQ(pastas->value("Setor").toString(), c.setor);
    }
}

TEST_P(ValoresComplementoTest, TheContractLimitQuestionLeavesAnAuditRowForEitherAnswer)
{
    // Contract 77 allows one active folder, which another folder holds.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, NumLimitePastas) VALUES (77, 'CLI', 1)");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Status, Contrato) "
              "VALUES ('00042-000009', '00042', '000009', 'CLI', '01', 'Ativa', '77')");
    struct Caso {
        bool inserindo;
        Answer resposta;
        const char* operacao;
        const char* par5;
    };
    const Caso casos[] = {
        {false, Answer::No, "Alterar", "Limite de pastas por contrato ultrapassado. Operação cancelada pelo usuário"},
        {false, Answer::Yes, "Alterar", "Limite de pastas por contrato ultrapassado. Usuário prossegue alterando"},
        {true, Answer::No, "Cancelar", "Limite de pastas por contrato ultrapassado. Operação cancelada pelo usuário"},
        {true, Answer::Yes, "Incluir", "Limite de pastas por contrato ultrapassado. Usuário prosseguirá com a operação"},
    };
    existente(kPasta);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.par5);
        db().exec("DELETE FROM Rirod_AUDIT");
        fecha();
        if (c.inserindo) nova(QStringLiteral("00042"), QStringLiteral("000005"));
        else pastas->abrePasta(kPasta);
        abre();
        if (!c.inserindo) pastas->edit();
        pastas->setValue("Contrato", "77");
        prompts.clear();
        prompts.answer(c.resposta);
        valores->saiContrato();
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records().first().text,
                  "Atenção!\rFoi ultrapassado o limite de inclusão de pastas para este contrato.\r\rDeseja continuar?");
        EXPECT_EQ(pastas->value("Contrato").toString(), c.resposta == Answer::Yes ? "77" : "");
        // The folder's own edit row aside, the row of the answer.
        db::Query q = db().select("SELECT Arquivo, Operacao, par1, par2, par5 FROM Rirod_AUDIT WHERE par5 IS NOT NULL");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text("Arquivo"), "TPastas");
        EXPECT_EQ(q.text("Operacao"), c.operacao);
        EXPECT_EQ(q.text("par1"), c.inserindo ? "00042-000005" : kPasta);
        EXPECT_EQ(q.text("par2"), "77");
        EXPECT_EQ(q.text("par5"), c.par5);
        EXPECT_FALSE(q.next());
        // A contract kept is not asked about again while leaving its edit.
        prompts.clear();
        valores->saiContrato();
        EXPECT_TRUE(prompts.records().isEmpty());
        pastas->cancel();
    }
    // The stored contract is not asked about again.
    pastas->abrePasta(QStringLiteral("00042-000009"));
    abre();
    pastas->edit();
    prompts.clear();
    valores->saiContrato();
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(ValoresComplementoTest, ContractInformationShowsOnlyAContractThatExists)
{
    struct InfoFalsa : QDialog, ui_common::TelaInfoContrato {
        explicit InfoFalsa(QStringList& e) : entradas(e) { QTimer::singleShot(0, this, &QDialog::reject); }
        void abre(const QString& numero) override { entradas << numero; }
        QStringList& entradas;
    };
    QStringList entradas;
    ui_common::registerScreen("Tform_InfoContrato", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new InfoFalsa(entradas);
    });
    existente(kPasta);
    folders::ConsultaContratoPasta(*pastas, nullptr);
    EXPECT_TRUE(entradas.isEmpty());
    EXPECT_TRUE(prompts.records().isEmpty());
    atualizaPasta("Contrato = '77'");
    folders::ConsultaContratoPasta(*pastas, nullptr);
    EXPECT_EQ(entradas, QStringList{"77"});
}

TEST_P(ValoresComplementoTest, TheContractScreenSearchesTheContractOrTheFolderCode)
{
    struct DescricaoFalsa : QDialog, ui_common::TelaDescContrato {
        explicit DescricaoFalsa(QStringList& e) : entradas(e) { QTimer::singleShot(0, this, &QDialog::reject); }
        void abre(const QString& contrato, const QString& cliente) override
        {
            entradas << "TDescContrato " + contrato + "," + cliente;
        }
        QStringList& entradas;
    };
    QStringList entradas;
    ui_common::registerScreen("TDescContrato", [&entradas](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new DescricaoFalsa(entradas);
    });
    auto contratos = std::make_shared<TelaContratosFalsa>();
    contratos->existentes = QStringList{kPasta, "77"};
    core::installService<core::TelaContratos>(contratos);
    bool permitido = false;
    ui_common::setAccessCheck([&](const QString&, bool) { return permitido; });
    existente(kPasta);
    abre();
    // Refused rights open nothing.
    ASSERT_TRUE(click(pnlConta, "btnAbreContrato"));
    ASSERT_TRUE(click(pnlConta, "btnDescContrato"));
    EXPECT_TRUE(entradas.isEmpty());
    EXPECT_TRUE(contratos->chamadas.isEmpty());
    permitido = true;
    ASSERT_TRUE(click(pnlConta, "btnAbreContrato"));
    atualizaPasta("Contrato = '77'");
    ASSERT_TRUE(click(pnlConta, "btnAbreContrato"));
    ASSERT_TRUE(click(pnlConta, "btnDescContrato"));
    EXPECT_EQ(contratos->chamadas,
              (QStringList{"cria", "Abrecpr(nova," + kPasta + ")", "cria", "Abrecpr(nova,77)"}));
    EXPECT_EQ(entradas, QStringList{"TDescContrato 77,CLI"});
    // A contract found is shown with no question.
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_EQ(contratos->novas.size(), 2);
    for (const auto& w : contratos->novas) EXPECT_TRUE(w && w->isVisible());
}

TEST_P(ValoresComplementoTest, AContractNotFoundIsCreatedOnlyWhenTheUserAsks)
{
    struct Caso {
        const char* nome;
        QVariant contrato; // the folder's contract
        Answer resposta;
        QString contratoDepois;
        QStringList insercoes;
    };
    const QString obs = "Obs da pasta";
    const QList<Caso> casos = {
        {"recusada", QVariant(), Answer::No, "", {}},
        {"sem contrato", QVariant(), Answer::Yes, kPasta,
         {"insere(nova," + kPasta + "|CLI|C1|" + obs + "|" + kPasta + ")"}},
        {"com contrato", "88", Answer::Yes, "88", {"insere(nova,88|CLI|C1|" + obs + "|" + kPasta + ")"}},
    };
    existente(kPasta);
    for (const Caso& c : casos) {
        auto contratos = std::make_shared<TelaContratosFalsa>();
        core::installService<core::TelaContratos>(contratos);
        atualizaPasta("Contrato = :c, PRConta = 'C1', Obs = :o", {{"c", c.contrato}, {"o", obs}});
        abre();
        prompts.clear();
        prompts.answer(c.resposta);
        ASSERT_TRUE(click(pnlConta, "btnAbreContrato")) << c.nome;
        EXPECT_EQ(textos(), QStringList{"Não existem detalhes de contratos associados, deseja criar?"}) << c.nome;
        EXPECT_EQ(contratos->chamadas.filter("insere"), c.insercoes) << c.nome;
        EXPECT_EQ(scalar("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPasta}}).toString(),
                  c.contratoDepois)
            << c.nome;
        EXPECT_FALSE(pastas->isEditing()) << c.nome;
        ASSERT_EQ(contratos->novas.size(), 1) << c.nome;
        EXPECT_TRUE(contratos->novas[0] && contratos->novas[0]->isVisible()) << c.nome;
    }
}

TEST_P(ValoresComplementoTest, AFailedSaveAbandonsTheContractScreen)
{
    struct Caso {
        const char* nome;
        bool pastaGrava;
        bool contratoGrava;
        QString contratoDepois;
        int insercoes;
    };
    const QList<Caso> casos = {
        {"pasta recusada", false, true, "", 0},
        {"contrato recusado", true, false, kPasta, 1},
    };
    for (const Caso& c : casos) {
        fecha();
        db().exec("DELETE FROM Rirod_Pastas");
        existente(kPasta);
        auto contratos = std::make_shared<TelaContratosFalsa>();
        contratos->gravaOk = c.contratoGrava;
        core::installService<core::TelaContratos>(contratos);
        tela.obrigatoriosOk = c.pastaGrava;
        abre();
        prompts.clear();
        prompts.answer(Answer::Yes);
        ASSERT_TRUE(click(pnlConta, "btnAbreContrato")) << c.nome;
        EXPECT_EQ(contratos->chamadas.filter("insere").size(), c.insercoes) << c.nome;
        EXPECT_EQ(scalar("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPasta}}).toString(),
                  c.contratoDepois)
            << c.nome;
        // The screen this click made went with it.
        ASSERT_EQ(contratos->novas.size(), 1) << c.nome;
        EXPECT_TRUE(contratos->novas[0].isNull()) << c.nome;
    }
}

TEST_P(ValoresComplementoTest, TheOpenContractScreenIsUsedWhileItsMenuItemIsDisabled)
{
    auto contratos = std::make_shared<TelaContratosFalsa>();
    contratos->existentes = QStringList{kPasta};
    core::installService<core::TelaContratos>(contratos);
    auto menu = std::make_shared<MenuFalso>();
    core::installService<core::EstadoMenu>(menu);
    existente(kPasta);
    abre();
    ASSERT_TRUE(click(pnlConta, "btnAbreContrato"));
    EXPECT_EQ(menu->chamadas, QStringList{"mostra N0Contratos1 TForm_Contratos"});
    menu->habilitado = false;
    menu->chamadas.clear();
    ASSERT_TRUE(click(pnlConta, "btnAbreContrato"));
    EXPECT_EQ(contratos->chamadas, (QStringList{"cria", "Abrecpr(nova," + kPasta + ")", "Abrecpr(aberta," + kPasta + ")"}));
    EXPECT_TRUE(menu->chamadas.contains("frente TForm_Contratos"));
}

TEST_P(ValoresComplementoTest, WithoutTheContractServiceTheScreenIsNotAvailable)
{
    existente(kPasta);
    abre();
    ASSERT_TRUE(click(pnlConta, "btnAbreContrato"));
    EXPECT_EQ(textos(), QStringList{core::notAvailableMessage()});
    EXPECT_FALSE(pastas->isEditing());
    EXPECT_TRUE(scalar("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPasta}}).isNull());
}

TEST_P(ValoresComplementoTest, UlmoBhAsksToSaveANewFolderBeforeItsValue)
{
    instalacao("Ulmo-BH");
    struct ComposicaoFalsa : QDialog, folders::TelaCustomizacaoUlmo {
        explicit ComposicaoFalsa(QStringList& e) : entradas(e) { QTimer::singleShot(0, this, &QDialog::reject); }
        void inicia(const QString& pasta) override { entradas << "inicia(" + pasta + ")"; }
        QStringList& entradas;
    };
    QStringList entradas;
    ui_common::registerScreen("TfrmCustomizacaoUlmo", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new ComposicaoFalsa(entradas);
    });
    nova();
    abre();
    valores->clicaValorCausa();
    EXPECT_EQ(textos(), QStringList{"ATENÇÃO!\rFavor salvar a pasta antes de inserir o valor."});
    EXPECT_TRUE(entradas.isEmpty());
    pastas->cancel();
    fecha();
    existente(kPasta);
    abre();
    prompts.clear();
    valores->clicaValorCausa();
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(entradas, QStringList{"inicia(" + kPasta + ")"});
}

LAVRIX_INSTANTIATE_DB_TEST(ValoresComplementoTest);

} // namespace
