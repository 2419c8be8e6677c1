// Every save of an invoice row, on both engines: the checks before the write,
// the counter's advance in the write's transaction, the observation's lines
// kept once, and the questions and error texts of "&Gravar".
#include "invoices/rules/gravacaonotaf.h"

#include "boletosnotaduble.h"
#include "core/services/boletos.h"
#include "invoices/data/registronotaf.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>
#include <memory>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;

} // namespace

// Runs without a database: the three functions are given plain values, so each counter or
// observation rule can be checked apart from a save.
TEST(GravacaoNotaF, CounterAndObservationTexts)
{
    // The counter moves only when the number is exactly one above it, compared as numbers: "0041"
    // is followed by 42. An empty counter counts as 0, so 1 moves it and 2 does not. Text such as
    // "abc" is not taken as 0, so 1 leaves it alone. Eighteen nines plus one needs a nineteenth
    // digit, and the counter restarts at "0".
    const struct {
        const char *contador, *numero;
        const char* novo;  // nullptr: the counter stays
    } contadores[] = {{"41", "43", nullptr}, {"41", "42", "42"}, {"", "1", "1"}, {"", "2", nullptr},
                      {"0041", "42", "42"}, {"abc", "1", nullptr}, {"999999999999999999", "1000000000000000000", "0"}};
    for (const auto& c : contadores) {
        const std::optional<QString> r = NovoContadorNotaFiscal(s(c.contador), s(c.numero));
        EXPECT_EQ(r.has_value(), c.novo != nullptr) << c.contador << " " << c.numero;
        // EXPECT_EQ does not stop the loop, so both sides are tested here before either the
        // optional or the pointer is dereferenced.
        if (r && c.novo) {
            EXPECT_EQ(*r, s(c.novo)) << c.contador;
        }
    }

    // 13.45% of 10000 is 1345, written with a decimal comma and a thousands dot. With the flag off
    // the result is an empty string, which ObservacaoNotaF then treats as nothing to add.
    EXPECT_EQ(TextoIBPT(true, 13.45, s("Tributos"), Currency(10000)), s("Tributos - 13,45%: 1.345,00"));
    EXPECT_EQ(TextoIBPT(false, 13.45, s("Tributos"), Currency(10000)), QString());

    const QString adv = s("Advogado: Ana CPF: ANA OAB: 1");
    // Lines are joined by a bare \r. A line in linhas already present is not added again, and an
    // older line that starts with the message "T" is replaced where it stands, so a new percentage
    // does not pile up under the old one. The last row shows that replacement keeps the \r\n and
    // the text after it; the third shows that the trailing space is dropped.
    const struct {
        const char* obs;
        QStringList linhas;
        const char* ibpt;
        const char* esperada;
    } obs[] = {
        {"", {}, "", ""},
        {"Serviços", {}, "", "Serviços"},  // nothing to add: no line break
        {"", {}, "T - 1,00%: 1,00 ", "T - 1,00%: 1,00"},
        {"Serviços", {adv}, "T - 1,00%: 1,00", "Serviços\rAdvogado: Ana CPF: ANA OAB: 1\rT - 1,00%: 1,00"},
        {"Serviços\rAdvogado: Ana CPF: ANA OAB: 1\rT - 1,00%: 1,00", {adv}, "T - 2,00%: 4,00",
         "Serviços\rAdvogado: Ana CPF: ANA OAB: 1\rT - 2,00%: 4,00"},
        {"T - 1,00%: 1,00\r\nfim", {}, "T - 3,00%: 3,00", "T - 3,00%: 3,00\r\nfim"},
    };
    for (const auto& c : obs)
        EXPECT_EQ(ObservacaoNotaF(s(c.obs), c.linhas, s("T"), s(c.ibpt)), s(c.esperada)) << c.obs;
}

// Gives each database test a small registry, helpers that open an invoice already bound to the
// save rules, and scripted answers in place of dialogs. A test changes contexto to switch a rule
// on.
class GravacaoNotaFDb : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // U1 has all its own rates but a NULL rate for foreign clients, so it passes for C1 and is
        // refused for EXT. U2 lacks only the PIS rate. Only U1 has the IBPT text active.
        db().exec(s("INSERT INTO Rirod_Unidade (Codigo, aliquota_iss_padrao, aliquota_irrf_padrao, aliquota_csll_padrao, "
                    "aliquota_cofins_padrao, aliquota_pis_padrao, aliquota_inss_padrao, CliExtrAliqtISSPadrao, "
                    "IBPTAtivo, IBPTPercentual, IBPTMensagem) VALUES "
                    "('U1', 5, 1.5, 1, 3, 0.65, 0, NULL, 1, 13.45, 'Tributos aprox.'), "
                    "('U2', 5, 1.5, 1, 3, NULL, 0, NULL, 0, NULL, NULL)"));
        // Only C1 has an address and registrations to copy to an invoice. EXT is the one marked
        // foreign through Ing, and C2 serves as the other client.
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Bairro, Cidade, UF, Cep, Inscricao, "
                    "InscricaoM, TipoCF, Status, Ing) VALUES "
                    "('C1', 'Um', 'Um Ltda', 'Rua A', 'Centro', 'BH', 'MG', '30000-000', 'IE1', 'IM1', 'C', 'Ativo', 0), "
                    "('EXT', 'Ext', 'Ext Inc', '', '', '', '', '', '', '', 'C', 'Ativo', 1), "
                    "('C2', 'Dois', 'Dois SA', '', '', '', '', '', '', '', 'C', 'Ativo', 0)"));
        // BIA is inactive on purpose: RepeatedSavesKeepOneLineEach selects both lawyers and
        // expects a line for ANA alone.
        db().exec(s("INSERT INTO Rirod_Advogado (Codigo, Nome, OAB, Status) VALUES "
                    "('ANA', 'Ana', '123', 'Ativo'), ('BIA', 'Bia', '456', 'Inativo')"));
        contexto.usuario = s("TESTE");
    }
    // An invalid QVariant stores NULL, which the getter below reads back as an empty string.
    void contador(const QVariant& valor)
    {
        db().exec(s("UPDATE Rirod_Default_ SET UltimaNotaFiscal = :v"), {{s("v"), valor}});
    }
    QString contador() { return db().scalar(s("SELECT UltimaNotaFiscal FROM Rirod_Default_")).toString(); }

    // A new invoice in insert, bound to the save rules.
    std::unique_ptr<db::RecordSet> nova(const QString& numero, const QString& cliente = s("C1"))
    {
        // No test stores an invoice numbered "-", so the set opens without a row and append()
        // starts the new one.
        auto rs = AbreNotaF(db(), s("-"), {});
        // The lambda captures the fixture and returns contexto as it stands at the moment of the
        // call, so the record set must not outlive the fixture.
        LigaGravacaoNotaF(*rs, [this] { return contexto; });
        rs->append();
        rs->setValue(s("Numero"), numero);
        rs->setValue(s("Cliente"), cliente);
        // Differs from every registry name, so a test can tell whether the save replaced the typed
        // name or kept it.
        rs->setValue(s("Nome"), s("Digitado"));
        rs->setValue(s("Data"), QDate::currentDate().startOfDay());
        rs->setValue(s("Status"), 0);
        return rs;
    }
    // The number must already be stored, since edit() needs a row to work on.
    std::unique_ptr<db::RecordSet> existente(const QString& numero)
    {
        auto rs = AbreNotaF(db(), numero, {});
        LigaGravacaoNotaF(*rs, [this] { return contexto; });
        rs->edit();
        return rs;
    }
    int notas(const char* numero)
    {
        return db().scalar(s("SELECT COUNT(*) FROM Rirod_NotaF WHERE Numero = :n"), {{s("n"), s(numero)}}).toInt();
    }

    ContextoGravacaoNotaF contexto;
    test::ScriptedPrompts prompts;
};

// Each case saves one new invoice and checks the result, the stored row and the message together,
// so a refusal that still wrote something would fail.
TEST_P(GravacaoNotaFDb, ChecksBeforeTheWrite)
{
    // The refusals come in pairs with a near case that saves: Simples with regime 1 against regime
    // 6, and no unit with unit mode on against off. A unit that is not stored has no rates to find
    // invalid, so U9 saves.
    const struct {
        const char* nome;
        bool porUnidade;
        const char *unidade, *cliente;
        QVariant simples, regime, retido;
        const char* recusa;  // nullptr: saved
    } casos[] = {
        {"Simples with regime 1", false, "U1", "C1", 1, 1, 0, "Se a empresa é optante pelo Simples Nacional"},
        {"Simples with regime 6", false, "U1", "C1", 1, 6, 0, nullptr},
        {"MEI withholding ISS", false, "U1", "C1", 0, 5, 1, "Não é possível reter ISS para empresa simples nacional MEI"},
        {"no unit", true, "", "C1", 0, QVariant(), 0, "Favor selecionar a unidade da nota fiscal !"},
        {"a unit with a NULL rate", true, "U2", "C1", 0, QVariant(), 0, "Existe alguma alíquota inválida"},
        {"a foreign client's NULL rate", true, "U1", "EXT", 0, QVariant(), 0, "Existe alguma alíquota inválida"},
        {"a unit not stored", true, "U9", "C1", 0, QVariant(), 0, nullptr},
        {"no unit, unit mode off", false, "", "C1", 0, QVariant(), 0, nullptr},
    };
    int n = 100;
    for (const auto& c : casos) {
        contexto.usaNFSePorUnidade = c.porUnidade;
        // The number grows for refused cases too, so the first case is 101 and the second, which
        // saves, is the 102 read back below.
        const QString numero = QString::number(++n);
        auto rs = nova(numero, s(c.cliente));
        // An empty literal becomes NULL rather than an empty string, which is how the cases
        // without a unit are built.
        rs->setValue(s("Unidade"), *c.unidade ? QVariant(s(c.unidade)) : QVariant());
        rs->setValue(s("rps_optante_simples"), c.simples);
        rs->setValue(s("rps_regime_tributacao"), c.regime);
        rs->setValue(s("IssRetidoCliente"), c.retido);
        // Without this, a message left by the previous case could satisfy the check on lastText().
        prompts.clear();
        const bool gravou = GravaNotaF(*rs);
        EXPECT_EQ(gravou, c.recusa == nullptr) << c.nome;
        EXPECT_EQ(notas(qPrintable(numero)), c.recusa ? 0 : 1) << c.nome;
        if (c.recusa) {
            EXPECT_TRUE(prompts.lastText().startsWith(s(c.recusa))) << c.nome << ": " << prompts.lastText().toStdString();
            // After a refusal the row must still be in insert, so the user can correct it and save
            // again.
            EXPECT_EQ(rs->state(), db::DataSetState::Insert) << c.nome;
        }
    }

    // The taker comes from the client registry; a client not there keeps what was typed.
    auto q = db().select(s("SELECT Nome, Endereco, CEP, IE, rps_CNAE FROM Rirod_NotaF WHERE Numero = '102'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(s("Nome")), s("Um Ltda"));
    EXPECT_EQ(q.text(s("CEP")), s("30000-000"));
    EXPECT_EQ(q.text(s("IE")), s("IE1"));
    // Nothing in the test supplies a CNAE, so the column must stay NULL and not turn into empty
    // text.
    EXPECT_TRUE(q.isNull(s("rps_CNAE")));
    auto sem = nova(s("200"), s("NINGUEM"));
    ASSERT_TRUE(GravaNotaF(*sem));
    EXPECT_EQ(db().scalar(s("SELECT Nome FROM Rirod_NotaF WHERE Numero = '200'")).toString(), s("Digitado"));
}

// Follows one counter through a gap, the next number, NULL, the upper limit, an edit and a failed
// write; the steps build on the rows saved before them.
TEST_P(GravacaoNotaFDb, TheCounterMovesOnlyInSequence)
{
    contador(s("41"));
    // 43 skips 42, so it is saved but the counter stays at 41. Saving 42 then moves it to 42, not
    // on to the 43 already stored.
    ASSERT_TRUE(GravaNotaF(*nova(s("43"))));
    EXPECT_EQ(contador(), s("41"));
    ASSERT_TRUE(GravaNotaF(*nova(s("42"))));
    EXPECT_EQ(contador(), s("42"));
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF' AND Operacao = 'Inserir'")).toInt(), 2);

    contador(QVariant());
    ASSERT_TRUE(GravaNotaF(*nova(s("1"))));
    EXPECT_EQ(contador(), s("1"));
    contador(s("999999999999999999"));
    ASSERT_TRUE(GravaNotaF(*nova(s("1000000000000000000"))));
    EXPECT_EQ(contador(), s("0"));

    // An edit writes its audit row; the counter follows it only in sequence.
    contador(s("50"));
    // 43 does not follow 50, so the edit leaves the counter as it was and adds one audit row with
    // the operation 'Gravar'.
    auto rs = existente(s("43"));
    rs->setValue(s("Valor"), 10);
    ASSERT_TRUE(GravaNotaF(*rs));
    EXPECT_EQ(contador(), s("50"));
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Gravar' AND par1 = '43'")).toInt(), 1);

    // A counter that cannot be written undoes the save.
    db().exec(s("ALTER TABLE Rirod_Default_ RENAME TO Rirod_Default_x"));
    prompts.clear();
    // With the table renamed, the counter is out of reach. 44 would not have moved it from 50, yet
    // the save must still fail and leave no row.
    auto falha = nova(s("44"));
    // EXPECT rather than ASSERT: the test has to go on and rename the table back even when this
    // check fails.
    EXPECT_FALSE(GravaNotaF(*falha));
    db().exec(s("ALTER TABLE Rirod_Default_x RENAME TO Rirod_Default_"));
    EXPECT_EQ(notas("44"), 0);
    EXPECT_TRUE(prompts.lastText().startsWith(s("O parâmetro \"Última Nota Fiscal\" não foi atualizado corretamente.\n")))
        << prompts.lastText().toStdString();
    EXPECT_EQ(falha->state(), db::DataSetState::Insert);
}

// Saves the same invoice three times, reopening it each time, so the observation is rebuilt from
// the text the previous save stored.
TEST_P(GravacaoNotaFDb, RepeatedSavesKeepOneLineEach)
{
    contexto.advNF = true;
    contexto.advogados = {s("ANA"), s("BIA")};
    auto rs = nova(s("50"));
    rs->setValue(s("Unidade"), s("U1"));
    rs->setValue(s("OBS"), s("Serviços"));
    rs->setValue(s("ValorF"), 1000);
    ASSERT_TRUE(GravaNotaF(*rs));
    // At 13.45% the three values give 134,50, then 269,00, then 403,50. Only the last may remain
    // in the text, next to a single lawyer line.
    for (int valor : {2000, 3000}) {
        auto e = existente(s("50"));
        e->setValue(s("ValorF"), valor);
        ASSERT_TRUE(GravaNotaF(*e));
    }
    EXPECT_EQ(db().scalar(s("SELECT OBS FROM Rirod_NotaF WHERE Numero = '50'")).toString(),
              s("Serviços\rAdvogado: Ana CPF: ANA OAB: 123\rTributos aprox. - 13,45%: 403,50"));
}

TEST_P(GravacaoNotaFDb, ItemsFollowAChangedUnit)
{
    ASSERT_TRUE(GravaNotaF(*nova(s("60"))));
    // Written straight to the table so that the save rules do not run and the items below start
    // from a known unit.
    db().exec(s("UPDATE Rirod_NotaF SET Unidade = 'U1' WHERE Numero = '60'"));
    // Only the item holding the invoice's old unit, U1, moves to U3. The one without a unit stays
    // NULL and the one on U2 keeps its own, hence one U3 and one NULL afterwards.
    db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Unidade) VALUES ('60', 'U1'), ('60', NULL), ('60', 'U2')"));
    auto rs = existente(s("60"));
    rs->setValue(s("Unidade"), s("U3"));
    ASSERT_TRUE(GravaNotaF(*rs));
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Unidade = 'U3'")).toInt(), 1);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Unidade IS NULL")).toInt(), 1);
}

// PerguntasGravacaoNotaF only asks and answers whether the save may go on; these blocks never call
// GravaNotaF. Invoice 7 is inserted directly and shared by several of them.
TEST_P(GravacaoNotaFDb, QuestionsOfTheSaveButton)
{
    auto boletos = std::make_shared<test::BoletosNotaDuble>(77);
    // The service is installed globally, so the test takes the double out again at its end.
    core::installService<core::ServicoBoletos>(boletos);
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, IssRetidoCliente) VALUES ('7', 'C1', 100, 0)"));
    const core::RegrasDataPassada regras;

    // No client: refused with the register's own message before anything else.
    {
        auto rs = nova(s("9"), QString());
        prompts.clear();
        EXPECT_FALSE(PerguntasGravacaoNotaF(db(), *rs, {}, regras));
        EXPECT_EQ(prompts.lastText(), s("Favor selecionar o cliente !"));
    }
    // A number already stored: asked, renumbered on Yes, nothing stored.
    {
        // Even after Yes the result is false: the callback supplies a new number and the current
        // save stops there.
        auto rs = nova(s("7"));
        bool renumerou = false;
        prompts.answer(ui::Answer::Yes);
        EXPECT_FALSE(PerguntasGravacaoNotaF(db(), *rs, [&] { renumerou = true; }, regras));
        EXPECT_TRUE(renumerou);
        // ASSERT, because back() on an empty list would be invalid.
        ASSERT_FALSE(prompts.records().isEmpty());
        EXPECT_EQ(prompts.records().back().caption, s("Número"));
    }
    // Another client's receivable among the items, answered No.
    {
        // RETURNING hands back the generated key, which ties the item of invoice 8, made out to
        // C1, to a receivable of C2.
        const int cpr = db().scalar(s("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo) VALUES ('D', 'C2', 'R') "
                                      "RETURNING Cpr_Ident")).toInt();
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident) VALUES ('8', :c)"), {{s("c"), cpr}});
        auto rs = nova(s("8"));
        prompts.clear();
        prompts.answer(ui::Answer::No);
        EXPECT_FALSE(PerguntasGravacaoNotaF(db(), *rs, {}, regras));
        EXPECT_EQ(prompts.lastText(), s("ALERTA! A nota nº 8 possui itens de outros clientes. Favor verificar.\r"
                                        "Confirma gravação da nota com itens de outro cliente?"));
        // Leftover items could raise their own questions in the blocks that follow.
        db().exec(s("DELETE FROM Rirod_NotaFDet"));
    }
    // A live slip and a changed net value.
    boletos->nota = s("7");
    {
        auto rs = existente(s("7"));
        rs->setValue(s("Valor"), 120);
        prompts.clear();
        EXPECT_FALSE(PerguntasGravacaoNotaF(db(), *rs, {}, regras));
        EXPECT_EQ(prompts.lastText(), s("NF está associado a um boleto bancário com ID ( 77 ) \r"
                                        "Favor cancelar o boleto primeiro antes de altera o valor."));
        // Putting 100 back in the same record set lets the save through, so it is the value
        // compared with the stored one that counts, not the field having been touched.
        rs->setValue(s("Valor"), 100);
        EXPECT_TRUE(PerguntasGravacaoNotaF(db(), *rs, {}, regras));
    }
    // From here on no invoice has a live slip, so only the ISS questions can stop the cases below.
    boletos->nota.clear();

    // Withheld ISS: rate 0, no municipal registration, and the items both ways; each answered No.
    db().exec(s("UPDATE Rirod_CliFor SET InscricaoM = '' WHERE Codigo = 'C2'"));
    // Each row trips one question and satisfies the others: C2 has rate 5, so only its missing
    // registration is asked about, while C1 with rate 5 and no withholding is stopped only by an
    // item whose R_ISS is 2. The last row is the reverse, a withholding invoice over an item with
    // 0.
    const struct {
        const char* nome;
        const char* cliente;
        int retido;
        int aliquota;
        QVariant itemRetem;  // null: no item
        const char* pergunta;
    } casos[] = {
        {"rate 0", "C1", 1, 0, QVariant(), "Para clientes com ISS retido, a alíquota deve ser maior que zero."},
        {"no municipal registration", "C2", 1, 5, QVariant(), "Para clientes com ISS retido, a Inscrição Municipal"},
        {"items withhold", "C1", 0, 5, 2, "Deseja continuar a gravação da NF ?"},
        {"items do not withhold", "C1", 1, 5, 0, "Deseja continuar a gravação da NF ?"},
    };
    for (const auto& c : casos) {
        db().exec(s("DELETE FROM Rirod_NotaFDet"));
        if (!c.itemRetem.isNull())
            db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, R_ISS) VALUES ('7', :r)"), {{s("r"), c.itemRetem}});
        // The client is changed in the stored row before it is opened, so the edit itself differs
        // only in the ISS fields.
        db().exec(s("UPDATE Rirod_NotaF SET Cliente = :c WHERE Numero = '7'"), {{s("c"), s(c.cliente)}});
        auto rs = existente(s("7"));
        rs->setValue(s("IssRetidoCliente"), c.retido);
        rs->setValue(s("nfse_aliquota_iss"), c.aliquota);
        prompts.clear();
        // Answering No ends the questions, so lastText() is the question that was refused.
        prompts.answer(ui::Answer::No);
        EXPECT_FALSE(PerguntasGravacaoNotaF(db(), *rs, {}, regras)) << c.nome;
        EXPECT_TRUE(prompts.lastText().startsWith(s(c.pergunta))) << c.nome << ": " << prompts.lastText().toStdString();
        EXPECT_EQ(prompts.records().back().caption, s("Emissão de NFSe")) << c.nome;
    }
    core::installService<core::ServicoBoletos>(nullptr);
}

// The save is called without the questions that would have found the number, so the duplicate is
// met only at the write. The error must be recognised as a duplicate and told in its own words.
TEST_P(GravacaoNotaFDb, ADuplicateNumberIsToldByItsKind)
{
    auto rs = nova(s("9"));
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES ('9', 'C2')"));
    EXPECT_FALSE(GravaNotaF(*rs));
    EXPECT_EQ(prompts.lastText(), s("Não foi possível cadastrar a Nota Fiscal pois já existe uma nota com este número.\r"
                                    "O parâmetro \"Última Nota Fiscal\" pode não ter sido atualizado corretamente"));
    // The row remains in insert, so another number can be typed and the save repeated.
    EXPECT_EQ(rs->state(), db::DataSetState::Insert);
}

// TEST_P bodies run only once instantiated; this line gives the fixture its database parameters.
LAVRIX_INSTANTIATE_DB_TEST(GravacaoNotaFDb);
