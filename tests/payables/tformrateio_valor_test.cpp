// The apportionment by value, the contract shares and the " Reembolso "
// group headless on both engines: lines typed and refused, the closing
// questions and refusals, the contract picker and the shares' closing rule,
// and the expense a payable's folder line proposes and generates.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/debiterateio.h"
#include "payables/rules/rateiocontrato.h"
#include "payables/rules/rateiovalor.h"
#include "payables/screens/paineldadosrateio.h"
#include "payables/screens/painelreembolsorateio.h"
#include "payables/screens/tformrateio_valor.h"
#include "payables/screens/tfrmrateiocontrato.h"
#include "payables/screens/tfrmrateiocusteio.h"
#include "support/screentest.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Drives the by-value apportionment dialog, the contract shares window and the reimbursement group
// as a user would, then compares labels, prompts and stored rows. The fixture writes a record
// straight to the database, a screen is prepared from that record's id, and clicks and typed text
// do the rest. Answers to questions are queued on the shared prompt recorder before the click or
// close that raises them, so that order must be kept. The selector defined first stands in for the
// contract picker: it keeps each request it receives and gives back a preset text.
class SeletorContratoRateio : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        return resposta;
    }
    QString resposta;
    QList<ui_common::PedidoSeletor> pedidos;
};

class TelaRateioValor : public test::ScreenTest {
protected:
    // The base set-up runs first because db() is used right after it. S9 is inserted as inactive
    // so that a test can prove the sector list leaves it out.
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session().userCode = QStringLiteral("U1");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1), ('S2', 'Trabalhista', 1), "
                  "('S9', 'Antigo', 0)");
    }
    // Inserting the row is followed by AtualizarParametros so that the setting is in force for the
    // screen; call this before opening the screen that depends on it.
    void parametro(const char* sigla)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, 'V')", {{"s", sigla}});
        core::datamGer().AtualizarParametros();
    }
    // Returns the id by which the record is found as Cpr_ident. The text must parse as an amount,
    // since the result is dereferenced unchecked. Valor and Valor_Or get the same amount and
    // nothing is paid, so the whole value is there to be apportioned.
    int registro(const char* valor, const char* tipo = "R", int identRate = 0)
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},
                                {"Numdoc", "10"},
                                {"Cliente", "C1"},
                                {"Tipo", tipo},
                                {"Tipolan", "DESP"},
                                {"Centro", "S1"},
                                {"Valor", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                {"Valor_Or", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                {"Valor_pg", 0},
                                {"Moeda", "R$"},
                                {"Status", 2},
                                {"Ident_Rate", identRate}});
    }
    // Stores a line without going through a screen, so a test can start from an existing
    // apportionment. It leaves the record's Ident_Rate alone; a test that needs the flag set
    // passes it to registro.
    int linha(int origem, const char* setor, const char* valor, int tipoCusteio = 0, const char* cod = "")
    {
        return GravaLinhaRateio(db(), 0, origem, {0, setor, {}, {}, tipoCusteio, cod, *Currency::parse(QString::fromLatin1(valor))});
    }
    // The request is read from the stored record, so the record must exist before this call. The
    // dialog is prepared before it is shown.
    TFormRateio_Valor* abre(int id)
    {
        auto* w = new TFormRateio_Valor;
        w->prepara(*PedidoDaOrigem(db(), 0, id));
        return show(w);
    }
    // Changing the index from code does not emit activated, which Qt keeps for picks by the user,
    // so it is emitted by hand. A missing code ends this helper but not the test that called it.
    void escolhe(QComboBox* c, const char* codigo)
    {
        const int i = c->findData(QString::fromLatin1(codigo));
        ASSERT_GE(i, 0) << codigo;
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    int identRate(int id)
    {
        return scalar("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", id}}).toInt();
    }
};

TEST_P(TelaRateioValor, LinesAreTypedOnePerSectorAndClosingWantsTheWholeValue)
{
    const int r = registro("100");
    auto* w = abre(r);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rateio para a Conta FAT-10"));
    EXPECT_EQ(w->lblValorConta->text(), QStringLiteral("100,00"));
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_EQ(w->cmbSetor->findData(QStringLiteral("S9")), -1);
    escolhe(w->cmbSetor, "S2");
    type(w, "edtValor", "60");
    ASSERT_TRUE(click(w, "btnGravar"));
    ASSERT_TRUE(click(w, "btnInserir"));
    escolhe(w->cmbSetor, "S2");
    // The refused line stays in the edit with its 39,99, which is why picking S1 below and saving
    // again is enough.
    type(w, "edtValor", "39,99");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Já existe um lançamento para o setor de custo Trabalhista "));
    escolhe(w->cmbSetor, "S1");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(w->lblTotalInserido->text(), QStringLiteral("99,99"));
    // The sign is inserted minus expected: 60 + 39,99 = 99,99 against 100 gives -0,01. The
    // contract window shows its difference the other way round.
    EXPECT_EQ(w->lblDiferenca->text(), QStringLiteral("-0,01"));
    EXPECT_TRUE(w->lblDiferenca->styleSheet().contains(QStringLiteral("red")));
    // A cent short: the difference refuses every close.
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgNaoTotalizaValor));
    // The 40 is typed over the 39,99 of S1 and not saved with btnGravar. The sum of 100 read at
    // the end shows that btnOK stores the pending edit before it checks the total.
    type(w, "edtValor", "40");
    ASSERT_TRUE(click(w, "btnOK"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->resultado());
    EXPECT_EQ(identRate(r), 1);
    EXPECT_EQ(SomaRateio(db(), 0, r), Currency(100));
}

TEST_P(TelaRateioValor, ClosingOffersTheLinesToTheLinkedCommissions)
{
    const int r = registro("100");
    const int comissao = registro("10", "P");
    // The commission is tied to its source record by Tipodoc 'COM' together with Origem_Cpr;
    // without this update closing would have no commission to offer.
    db().exec("UPDATE Rirod_ContaPR SET Tipodoc = 'COM', Origem_Cpr = :r WHERE Cpr_ident = :c", {{"r", r}, {"c", comissao}});
    auto* w = abre(r);
    ASSERT_TRUE(click(w, "btnInserir"));
    escolhe(w->cmbSetor, "S2");
    type(w, "edtValor", "100");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnOK"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja atualizar o rateio das comissões relacionadas a essa CPR?"));
    EXPECT_EQ(scalar("SELECT Setor FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c", {{"c", comissao}}).toString(),
              QStringLiteral("S2"));
    // The share is scaled to the commission's own value: S2 holds 100 of 100, so it receives the
    // full 10 and not the 100 typed on the source record.
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c",
                                           {{"c", comissao}})),
              Currency(10));
    EXPECT_EQ(identRate(comissao), 1);
}

TEST_P(TelaRateioValor, DeletingEveryLineAsksWhetherTheRecordHasNoApportionment)
{
    // The record starts flagged as apportioned, so the 0 read at the end proves that closing
    // without lines resets Ident_Rate.
    const int r = registro("100", "R", 1);
    linha(r, "S1", "100");
    auto* w = abre(r);
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagarTodas"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgApagarTodasValor));
    EXPECT_EQ(w->lblTotalInserido->text(), QStringLiteral("0,00"));
    ASSERT_TRUE(click(w, "btnInserirFormula"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Nenhuma fórmula de rateio foi escolhida."));
    // "No" must leave the window open with the record untouched; the same question answered "Yes"
    // below lets it close.
    prompts.answer(ui::Answer::No);
    w->close();
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgSemRateioValor));
    EXPECT_TRUE(w->isVisible());
    prompts.answer(ui::Answer::Yes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(identRate(r), 0);
}

TEST_P(TelaRateioValor, TheGeneralModeWithoutFreeTypingOnlyTakesFormulas)
{
    const int r = registro("100");
    core::PedidoRateio p = *PedidoDaOrigem(db(), 0, r);
    // The flag is set on the request before prepara reads it, which is why this test does not use
    // abre. No parameter allowing free typing is inserted here.
    p.geral = true;
    auto* w = new TFormRateio_Valor;
    w->prepara(p);
    show(w);
    EXPECT_FALSE(w->btnInserir->isVisible());
    EXPECT_TRUE(w->edtValor->isReadOnly());
    EXPECT_FALSE(w->cmbSetor->isEnabled());
}

TEST_P(TelaRateioValor, ContractSharesCloseOnlyWhenTheyMatchTheRecord)
{
    // Installed before the window opens so that its contract button reaches this object. The
    // shared pointer kept here lets the test set the reply and read the requests.
    auto seletor = std::make_shared<SeletorContratoRateio>();
    core::installService<ui_common::Seletores>(seletor);
    parametro("IniciaContrato");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Descricao) VALUES ('K-1', 'C1', 'Um'), ('K-2', 'C1', 'Dois'), "
              "('K-9', 'C9', 'Outro')");
    const int r = registro("1000");
    auto* w = show(new TfrmRateioContrato);
    // Unlike prepara on the value dialog, Inicia is called here on a window already shown. It
    // receives the client, the record's id and the amount the shares must add up to.
    w->Inicia(QStringLiteral("C1"), r, Currency(1000));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rateio por Contratos"));
    EXPECT_FALSE(w->isModal());
    seletor->resposta = QStringLiteral("K-1");
    ASSERT_TRUE(click(w, "btnContrato"));
    ASSERT_EQ(seletor->pedidos.size(), 1);
    EXPECT_EQ(seletor->pedidos[0].operacao, QStringLiteral("IniciaContratoAtivo"));
    // The client goes along as the argument, so the picker can limit its contracts to that client.
    EXPECT_EQ(seletor->pedidos[0].argumento, QStringLiteral("C1"));
    type(w, "edtValor", "600");
    ASSERT_TRUE(click(w, "btnGravar"));
    // Another client's contract is refused.
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtContrato", "K-9");
    type(w, "edtValor", "399,99");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgContratoDoCliente));
    // Just the contract is retyped, because the refused save left 399,99 in the edit.
    type(w, "edtContrato", "K-2");
    ASSERT_TRUE(click(w, "btnGravar"));
    // Expected minus inserted: 1000 - (600 + 399,99) = 0,01. One cent is enough to refuse the
    // close here.
    EXPECT_EQ(w->lblDiferenca->text(), QStringLiteral("0,01"));
    // The window is destroyed after it closes, so the plain pointer cannot tell whether it still
    // exists. QPointer turns null on destruction and can be tested afterwards.
    QPointer<TfrmRateioContrato> vivo(w);
    w->close();
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgContratoNaoFecha));
    ASSERT_TRUE(vivo && w->isVisible());
    // K-2 is still the line being edited, so saving replaces 399,99 with 400 and the sum becomes
    // 1000.
    type(w, "edtValor", "400");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT SUM(Valor) FROM Rirod_RateioCPRContrato WHERE CPRIdent = :c", {{"c", r}}).toInt(), 1000);
    // Deleting every share lets it close whatever the value.
    type(w, "edtValor", "1");
    ASSERT_TRUE(click(w, "btnGravar"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagarTodos"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_RateioCPRContrato").toInt(), 0);
    w->close();
    // A deferred delete waits for the event loop, which the test does not run, so it is delivered
    // explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vivo);
    // The service outlives the test, so it is removed to keep later tests from reaching this
    // selector.
    core::installService<ui_common::Seletores>(nullptr);
}

TEST_P(TelaRateioValor, APayablesFolderLineProposesItsExpenseWithTheSurcharge)
{
    parametro("UsarPerctEncTipoLan");
    // The 10 percent belongs to the same Tipolan as the record, 'DESP', and is what turns 200 into
    // the proposed 220,00.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Perc_Encargos) VALUES ('DESP', 'Despesas', 'P', 10)");
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao) VALUES ('1.', 'Grupo'), ('1.01', 'Cópias')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ANA', 'Ana Souza')");
    // The folder's client is C2 while the record's is C1, so the assertion on the generated
    // expense can tell which of the two was used.
    db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, Descricao) VALUES (1, '1', 'P-1', 'C2', 'Pasta')");
    const int receber = registro("200");
    // The same folder line on a receivable leaves the group disabled, which shows that the
    // record's type matters and not just the line.
    linha(receber, "S1", "200", 2, "P-1");
    auto* tela = show(new TfrmRateioCusteio);
    tela->Prepara(*PedidoDaOrigem(db(), 0, receber));
    PainelReembolsoRateio* g = tela->gbReembolso;
    EXPECT_EQ(g->title(), QStringLiteral(" Reembolso "));
    EXPECT_FALSE(g->btnGerarDebite->isEnabled());
    EXPECT_FALSE(g->cmbTipoDebite->isEnabled());

    const int pagar = registro("200", "P");
    linha(pagar, "S1", "200", 2, "P-1");
    auto* w = show(new TfrmRateioCusteio);
    w->Prepara(*PedidoDaOrigem(db(), 0, pagar));
    g = w->gbReembolso;
    ASSERT_TRUE(g->btnGerarDebite->isEnabled());
    EXPECT_EQ(g->edtValorCliente->text(), QStringLiteral("220,00"));
    // Two expense types exist but one is offered: the group '1.' is left out and '1.01' stays.
    EXPECT_EQ(g->cmbTipoDebite->count(), 1);
    // The type is asked for before the lawyer, so each refusal is provoked by filling one field at
    // a time.
    ASSERT_TRUE(click(g, "btnGerarDebite"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgInformeTipoDebite));
    escolhe(g->cmbTipoDebite, "1.01");
    ASSERT_TRUE(click(g, "btnGerarDebite"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgInformeAdvogado));
    escolhe(g->cmbAdvogado, "ANA");
    ASSERT_TRUE(click(g, "btnGerarDebite"));
    const int numero = scalar("SELECT Numero FROM Rirod_Debite").toInt();
    EXPECT_EQ(g->edtNumeroDebite->text(), QString::number(numero));
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Debite").toString(), QStringLiteral("C2"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'qDebite' AND Par2 = '220.00'").toInt(), 1);
    EXPECT_TRUE(g->btnEditarDebite->isEnabled());
    // The expense is marked billed behind the open screen. The edit button remains clickable and
    // the refusal comes from the click, so the current status is what counts.
    db().exec("UPDATE Rirod_Debite SET Status = 1");
    ASSERT_TRUE(click(g, "btnEditarDebite"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgDebiteFaturado));
    EXPECT_FALSE(g->btnGravarDebite->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(TelaRateioValor);

} // namespace
