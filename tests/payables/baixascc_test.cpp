// The current-account entry of a transfer: its checks in order, the entry
// type's kind against the operation, and the one payment it writes.
#include "core/datamodule/modulofinanceiro.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "payables/registerpayables.h"
#include "payables/rules/lancamentocontacorrente.h"
#include "payables/screens/tfrm_baixascc.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telabaixascc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

TEST(LancamentoContaCorrente, ChecksInOrder)
{
    struct Caso {
        const char* portador;
        const char* tipolan;
        const char* centro;
        const char* recusa;
    };
    // Each of the first three rows fills one field more than the last, which fixes the order of
    // the checks. A trailing point marks a group, and it is refused in any of the three codes:
    // "1.", "DESP." and "01.". The empty text in the last row means accepted.
    const Caso casos[] = {
        {"", "", "", "Nenhum portador foi selecionado."},
        {"1.01", "", "", "Nenhum tipo de lancamento foi selecionado."},
        {"1.01", "DESP", "", "Nenhum centro foi selecionado."},
        {"1.01", "transf", "S1", "Tipo de lancamento invalido."},
        {"1.", "DESP", "S1", "Grupos nao podem ser selecionados para Contas,Tipos de lancamentos e Centros."},
        {"1.01", "DESP.", "S1", "Grupos nao podem ser selecionados para Contas,Tipos de lancamentos e Centros."},
        {"1.01", "DESP", "01.", "Grupos nao podem ser selecionados para Contas,Tipos de lancamentos e Centros."},
        {"1.01", "DESP", "S1", ""},
    };
    for (const Caso& c : casos) {
        LancamentoContaCorrente l;
        l.portador = QString::fromLatin1(c.portador);
        l.tipolan = QString::fromLatin1(c.tipolan);
        l.centro = QString::fromLatin1(c.centro);
        EXPECT_EQ(RecusaLancamentoContaCorrente(l), QString::fromLatin1(c.recusa)) << c.portador << c.tipolan << c.centro;
    }
    LancamentoContaCorrente l;
    l.referencia = QStringLiteral(" das Fichas tempo numero(s) 7,8,");
    l.operacao = QStringLiteral("R");
    // R gives a credit for an export, P a debit for an import. The reference is joined untrimmed:
    // its own leading space is one of the three before "das".
    EXPECT_EQ(ObservacaoLancamentoContaCorrente(l), "Credito relativo a exportacao   das Fichas tempo numero(s) 7,8,");
    l.operacao = QStringLiteral("P");
    EXPECT_EQ(ObservacaoLancamentoContaCorrente(l), "Debito relativo a importacao   das Fichas tempo numero(s) 7,8,");
    EXPECT_TRUE(TipoCompativelComOperacao("P", "P"));
    EXPECT_FALSE(TipoCompativelComOperacao("R", "P"));
}

// Runs the dialog against a real database, with one entry type of each kind and both a group and
// an account among the portadores.
class BaixasCCTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base may skip the test or fail, and a return from it does not stop this function.
        // The inserts below need the database it prepares.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("U1");
        // The dialog is created by name through the registry, so the module has to be registered
        // before a test opens it.
        payables::registerPayables();
        // REC is of kind R and DESP of kind P, the values compared with the operation. The code
        // "1." is the group of the account "1.01".
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('REC', 'Recebimento', 'R'), ('DESP', 'Despesas', 'P');"
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1);"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Status) VALUES ('1.', 'Bancos', 1), ('1.01', 'Conta', 1);"));
        // Started only once the tables are filled, and closed in TearDown before the base class
        // takes down what it runs on.
        core::service<core::ModuloFinanceiro>()->Inicia();
    }
    void TearDown() override
    {
        core::service<core::ModuloFinanceiro>()->Fecha();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // The registry returns the widget and fills in the interface through which the dialog gets its
    // data. That happens before it is shown. A wrong widget type gives null, which the caller must
    // check. The amount must parse, since value() throws otherwise.
    TFrm_baixasCC* abre(const QString& tipo, const QString& texto, const char* valor, const QString& cliente)
    {
        ui_common::TelaBaixasCC* tela = nullptr;
        auto* w = qobject_cast<TFrm_baixasCC*>(ui_common::createScreenWith(QStringLiteral("TFrm_baixasCC"), nullptr, tela));
        if (!w) return nullptr;
        tela->inicia(tipo, texto, cliente, Currency::parse(QString::fromLatin1(valor)).value());
        show(w);
        return w;
    }
    // Fills all that the checks demand except the type, so a refusal can be traced to the type or
    // account passed in.
    void preenche(QWidget* w, const char* tipolan, const char* portador = "1.01")
    {
        type(w, "edtNumero", "77");
        type(w, "edtTipolan", tipolan);
        type(w, "edtCentro", "S1");
        type(w, "edtPortador", portador);
    }
    int pagamentos() { return db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx").toInt(); }
};

TEST_P(BaixasCCTest, ImportWithAReceivableTypeIsRefusedThenTheDebitIsWritten)
{
    // The guarded pointer turns null when the dialog is destroyed, which is how the test sees it
    // close. A plain pointer would be left dangling.
    QPointer<TFrm_baixasCC> w = abre(QStringLiteral("P"), QStringLiteral(" das Fichas Tempo numero(s) 4,5,"), "150.25", QStringLiteral("C1"));
    ASSERT_TRUE(w);
    preenche(w, "REC");
    w->edtTipolan->setFocus();
    // Moving the focus away triggers the exit check of edtTipolan: REC is of kind R while the
    // dialog was opened for P.
    w->edtPortador->setFocus(); // leaving the entry type
    EXPECT_EQ(prompts.lastText(), MensagemTipoIncompativel());
    // Cleared so that the same message, expected again after the click, can only come from the
    // click.
    prompts.clear();
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), MensagemTipoIncompativel()) << "refused on Gerar too";
    EXPECT_EQ(pagamentos(), 0);
    ASSERT_TRUE(w);

    type(w, "edtTipolan", "DESP");
    // Day, month, year: 31 February 2026 does not exist, so the entry is refused although the type
    // is now right.
    type(w, "Data", "31022026");
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), "Data inválida !");
    type(w, "Data", "10032026");
    prompts.clear();
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), "Credito/Debito gerado com sucesso. ") << prompts.lastText().toStdString();
    // The payment is written on its own, with no Ident_Cpr.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr IS NULL OR Ident_Cpr = 0").toInt(), 1);
    db::Query q = db().query("SELECT Tipodoc, TipoDocOR, Numdoc, NumDocOr, Tipolan, Centro, Portador, Cliente, Valor, Tipo, Obs "
                             "FROM Rirod_ContPrBx");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Tipodoc"), q.text("TipoDocOR"));
    EXPECT_EQ(q.text("Numdoc"), "77");
    EXPECT_EQ(q.text("NumDocOr"), "77");
    // Five columns joined into one text, so a mismatch shows them all at once.
    EXPECT_EQ(q.text("Tipolan") + "|" + q.text("Centro") + "|" + q.text("Portador") + "|" + q.text("Cliente") + "|" +
                  q.text("Tipo"),
              "DESP|S1|1.01|C1|P");
    // Compared as Currency, which keeps the cents exact and does not depend on how the database
    // formats the number.
    EXPECT_EQ(q.money("Valor"), *Currency::parse(QStringLiteral("150.25")));
    EXPECT_EQ(q.text("Obs"), "Debito relativo a importacao   das Fichas Tempo numero(s) 4,5,");
    EXPECT_FALSE(w) << "the dialog closes";
}

TEST_P(BaixasCCTest, GroupAccountRefusedAndAZeroExportClosesSilently)
{
    ui_common::TelaBaixasCC* tela = nullptr;
    QWidget* criada = ui_common::createScreenWith(QStringLiteral("TFrm_baixasCC"), nullptr, tela);
    ASSERT_TRUE(criada && tela);
    QPointer<QWidget> w = show(criada);
    // A default Currency is zero, the amount this test is about.
    tela->inicia(QStringLiteral("R"), QStringLiteral(" dos debites numero(s) 9,"), QStringLiteral("C1"), Currency());
    // REC suits the operation R, so the kind check passes and the group account "1." is the only
    // reason left to refuse.
    preenche(w, "REC", "1.");
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), "Grupos nao podem ser selecionados para Contas,Tipos de lancamentos e Centros.");
    ASSERT_TRUE(w);
    // Only the account is corrected; the other fields keep what was typed.
    type(w, "edtPortador", "1.01");
    prompts.clear();
    click(w, "BtOk");
    // With a zero amount the dialog accepts and closes, but shows no message and writes no row.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(pagamentos(), 0);
    EXPECT_FALSE(w);
}

// TEST_P only defines the tests; without an instantiation for the suite none of them would run.
LAVRIX_INSTANTIATE_DB_TEST(BaixasCCTest);

} // namespace
