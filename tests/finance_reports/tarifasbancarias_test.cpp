// The bank fees on both engines: the number taken from the settings row's
// counter (also when the posting then fails, leaving no row), two
// connections taking two numbers, the rows written column by column, the
// refused launch types and accounts, the day's list and the screen.
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "finance_reports/data/tarifasbancarias.h"
#include "finance_reports/rules/geracaotarifa.h"
#include "finance_reports/screens/tform_tarifas.h"
#include "platform/db/query.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// The trigger refuses the insert into the payment table, so a posting breaks at that row and
// everything it wrote besides has to be undone. Install it before calling GeraTarifa; it stays in
// place for the rest of the test.
void criaFalhaNaBaixaTarifa(db::Database& db)
{
    if (db.engine() == db::Engine::PostgreSQL) {
        // PostgreSQL keeps a trigger's body in a function of its own, which must exist before the
        // CREATE TRIGGER that names it.
        db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION falha_bx_tarifa() RETURNS trigger AS $$ BEGIN "
                               "RAISE EXCEPTION 'falha na baixa'; END $$ LANGUAGE plpgsql"));
        db.exec(QStringLiteral("CREATE TRIGGER trg_falha_bx_tarifa BEFORE INSERT ON Rirod_ContPrBx FOR EACH ROW "
                               "EXECUTE FUNCTION falha_bx_tarifa()"));
    } else {
        // SQLite takes the body inline. RAISE(ABORT) undoes just the failing statement and leaves
        // an open transaction running, so earlier rows of the posting disappear only if the
        // posting itself rolls back.
        db.exec(QStringLiteral("CREATE TRIGGER trg_falha_bx_tarifa BEFORE INSERT ON Rirod_ContPrBx "
                               "BEGIN SELECT RAISE(ABORT, 'falha na baixa'); END"));
    }
}

class TarifasBancarias : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // GoogleTest's skip and fatal assertions return only from the function they stand in, so a
        // skip or failure in the base SetUp still comes back here. Without this line the seeding
        // would run on a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        // Seeding the counter with 41 makes the first fee take 41 and leave 42. The UPDATE needs
        // the settings row to exist already, since it inserts none.
        db().exec("UPDATE Rirod_Default_ SET Numdoc = 41");
        // Only B.TAR is an acceptable fee. "B." is the group itself, B.EST lies under the group
        // but has Tipo R, and HON lies outside it. The refusal cases and the list of offered types
        // both rely on this set.
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('B.', 'Bancos', 'P', 'F'), "
                  "('B.TAR', 'Tarifa bancária', 'P', 'F'), ('B.EST', 'Estorno de tarifa', 'R', 'F'), "
                  "('HON', 'Honorários', 'R', 'F')");
        // B2 is a real account, so refusing it can only come from the request's account list,
        // while B9 is left out on purpose to be unknown.
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa) VALUES ('B1', 'Banco Um', 0), ('B2', 'Banco Dois', 0)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, TipoCF) VALUES ('60701190000104', 'Banco Um SA', 'F')");
    }

    // Builds a request that passes every check, so each refusal case needs to spoil just one
    // thing. The moment is fixed because its time is printed in the payable's history text.
    PedidoTarifa pedido(const char* tipo = "B.TAR", const char* conta = "B1")
    {
        PedidoTarifa p;
        p.data = QDate(2026, 3, 18);
        p.conta = QString::fromLatin1(conta);
        p.tipoLan = QString::fromLatin1(tipo);
        p.fornecedor = QStringLiteral("60701190000104");
        // Currency::parse reads a decimal point here, whereas the screen is given "12,35". The
        // result is dereferenced unchecked, so the literal must be one that parses.
        p.valor = *Currency::parse(QStringLiteral("12.35"));
        p.usuario = QStringLiteral("ANA");
        p.momento = QDateTime(QDate(2026, 3, 18), QTime(9, 30, 5));
        return p;
    }
    int contador() { return scalar("SELECT Numdoc FROM Rirod_Default_").toInt(); }
    int linhas(const char* tabela) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt(); }
};

TEST_P(TarifasBancarias, TheFeeTakesTheCounterAndWritesTheSettledPayableAndItsPayment)
{
    const ResultadoTarifa r = GeraTarifa(db(), pedido());
    ASSERT_TRUE(r.gravada) << r.mensagem.toStdString();
    // The number handed out is the counter's value before the increment: 41 is used and 42 waits
    // for the next fee.
    EXPECT_EQ(r.numero, "41");
    EXPECT_EQ(contador(), 42);
    EXPECT_TRUE(r.limpaValor);

    db::Query c = db().select("SELECT * FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", r.cprIdent}});
    ASSERT_TRUE(c.next());
    // The request carries a plain date but the columns hold date-times. A valid date with a null
    // QTime becomes midnight, which is what the four date columns must contain.
    const QDateTime dia(QDate(2026, 3, 18), QTime());
    const Currency v = *Currency::parse(QStringLiteral("12.35"));
    EXPECT_EQ(c.text("Tipodoc"), "TR.BAN");
    EXPECT_EQ(c.text("Numdoc"), "41");
    EXPECT_EQ(c.text("Tipolan"), "B.TAR");
    EXPECT_EQ(c.text("Tipo"), "P");
    EXPECT_EQ(c.toInt("Baixado"), 1);
    EXPECT_EQ(c.toInt("Status"), 4);
    EXPECT_EQ(c.text("Moeda"), "R$");
    // Face value and paid value are both 12.35, so the payable is born with nothing left to pay.
    for (const char* col : {"Valor", "Valor_Or", "Valor_pg"}) EXPECT_EQ(c.money(col), v) << col;
    for (const char* col : {"Dt_aceite", "Dt_Vencim", "Dt_Progr", "Dt_baixa"}) EXPECT_EQ(c.dateTime(col), dia) << col;
    EXPECT_EQ(c.text("Cliente"), "60701190000104");
    EXPECT_EQ(c.text("Centro"), "E.ADM");
    EXPECT_EQ(c.text("Historico"), "- Tarifa Bancaria gerada e Baixada em 18/03/2026 09:30:05 por: ANA");
    // The account is not written on the payable; it appears as Portador of the payment row,
    // checked below.
    EXPECT_TRUE(c.text("Portador").isEmpty());

    db::Query b = db().select("SELECT * FROM Rirod_ContPrBx WHERE Tipodoc = 'TR.BAN'");
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.text("Numdoc"), "41");
    // The payment points back to its payable twice: by document type and number here, and by
    // identity through Ident_Cpr.
    EXPECT_EQ(b.text("TipodocOr"), "TR.BAN");
    EXPECT_EQ(b.text("NumDocOr"), "41");
    EXPECT_EQ(b.money("Valor"), v);
    EXPECT_EQ(b.money("Juros"), Currency());
    EXPECT_EQ(b.dateTime("Dt_baixa"), dia);
    EXPECT_EQ(b.text("Portador"), "B1");
    EXPECT_EQ(b.text("Cliente"), "60701190000104");
    EXPECT_EQ(b.text("Tipo"), "P");
    EXPECT_EQ(b.text("Centro"), "E.ADM");
    EXPECT_EQ(b.text("Tipolan"), "B.TAR");
    EXPECT_EQ(b.toInt("Ident_Cpr"), r.cprIdent);
    // A second row would mean the fee had been paid twice.
    EXPECT_FALSE(b.next());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Inserir' AND par2 = '41' AND "
                     "Arquivo IN ('TCpr', 'TBaixa')")
                  .toInt(),
              2);

    // The day's list.
    const QList<LinhaTarifa> dia18 = TarifasDoDia(db(), QDate(2026, 3, 18));
    ASSERT_EQ(dia18.size(), 1);
    EXPECT_EQ(dia18[0].numdoc, "41");
    EXPECT_TRUE(TarifasDoDia(db(), QDate(2026, 3, 19)).isEmpty());
}

TEST_P(TarifasBancarias, AFailedPostingSpendsTheNumberAndLeavesNeitherRow)
{
    criaFalhaNaBaixaTarifa(db());
    const ResultadoTarifa r = GeraTarifa(db(), pedido());
    EXPECT_FALSE(r.gravada);
    EXPECT_EQ(r.mensagem, QString::fromUtf8(MsgTarifaErro));
    // The number survives the failure although both rows are gone: the counter stays at 42, so the
    // next fee gets 42 and 41 remains a gap. The increment must therefore not be rolled back
    // together with the posting.
    EXPECT_EQ(r.numero, "41");
    // The amount is to be cleared even though nothing was recorded; a request refused by the
    // checks leaves it standing instead.
    EXPECT_TRUE(r.limpaValor);
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(linhas("Rirod_ContaPR"), 0);
    EXPECT_EQ(linhas("Rirod_ContPrBx"), 0);
}

TEST_P(TarifasBancarias, TheChecksRefuseBeforeANumberIsTaken)
{
    struct Caso {
        const char* nome;
        PedidoTarifa p;
        const char* mensagem;
    };
    PedidoTarifa semValor = pedido();
    semValor.valor = Currency();
    PedidoTarifa semFornecedor = pedido();
    semFornecedor.fornecedor.clear();
    PedidoTarifa outraUnidade = pedido("B.TAR", "B2");
    // The other requests leave this list untouched and B1 passes, so the list restricts accounts
    // only once it is filled.
    outraUnidade.contas = QStringList{"B1"};
    const Caso casos[] = {
        {"sem valor", semValor, MsgTarifaObrigatorios},
        {"sem fornecedor", semFornecedor, MsgTarifaObrigatorios},
        {"sem tipo", pedido(""), MsgTarifaObrigatorios},
        {"tipo R", pedido("B.EST"), MsgTarifaTipoNaoEncontrado},
        {"o grupo", pedido("B."), MsgTarifaTipoNaoEncontrado},
        {"fora das tarifas", pedido("HON"), MsgTarifaTipoNaoEncontrado},
        {"conta inexistente", pedido("B.TAR", "B9"), "Banco não Cadastrado."},
        {"conta de outra unidade", outraUnidade, "Banco não Cadastrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoTarifa r = GeraTarifa(db(), c.p);
        EXPECT_FALSE(r.gravada);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(r.limpaValor);
    }
    // Checked once after the loop, this covers all eight cases: a single number taken by any of
    // them would have moved the counter off 41.
    EXPECT_EQ(contador(), 41);
    EXPECT_EQ(linhas("Rirod_ContaPR"), 0);
    // The offered types: the fee expenses only.
    const QList<TipoTarifa> tipos = TiposTarifa(db());
    ASSERT_EQ(tipos.size(), 1);
    EXPECT_EQ(tipos[0].codigo, "B.TAR");
}

TEST_P(TarifasBancarias, TwoConnectionsTakeTwoNumbers)
{
    db::Database outra = secondConnection();
    const std::optional<int> a = TomaNumeroTarifa(db());
    const std::optional<int> b = TomaNumeroTarifa(outra);
    // Both optionals must hold a value before they are dereferenced below.
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    // The calls run one after the other, so the order is fixed: the first connection gets 41 and
    // the second, seeing the stored increment, gets 42.
    EXPECT_EQ(QList<int>({*a, *b}), QList<int>({41, 42}));
    EXPECT_EQ(contador(), 43);
}

TEST_P(TarifasBancarias, TheScreenPostsListsAndSendsAWrongAccountBack)
{
    auto* w = show(new TForm_tarifas);
    EXPECT_EQ(find<QTableWidget>(w, "DBGrid1")->rowCount(), 0);
    auto* tipo = find<QComboBox>(w, "TipoBox");
    ASSERT_EQ(tipo->count(), 1);
    tipo->setCurrentIndex(0);
    type(w, "EditData", "18/03/2026");
    type(w, "EditBanco", "B1");
    type(w, "Edit2", "60701190000104");
    type(w, "Edit1", "12,35");
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_TRUE(find<QLineEdit>(w, "Edit1")->text().isEmpty());
    // The grid is read only after this button, which lists the day typed in EditData.
    ASSERT_TRUE(click(w, "Button2"));
    auto* grade = find<QTableWidget>(w, "DBGrid1");
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 1)->text(), "41");
    EXPECT_EQ(grade->item(0, 2)->text(), "12,35");

    // A wrong account: leaving the supplier field sends the focus back.
    type(w, "EditBanco", "B9");
    // The focus has to enter the supplier field first, because the account is checked on leaving
    // it. Events are processed after each move so that the focus change has been handled before
    // the next step.
    find<QLineEdit>(w, "Edit2")->setFocus();
    QApplication::processEvents();
    find<QLineEdit>(w, "Edit1")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(w, "EditBanco"));
    EXPECT_TRUE(prompts.texts().contains("Banco não Cadastrado.")) << prompts.texts().join('|').toStdString();
}

// TEST_P bodies do not run until the suite is instantiated, so every parameterised suite needs
// such a line.
LAVRIX_INSTANTIATE_DB_TEST(TarifasBancarias);

} // namespace
} // namespace lavrix::test
