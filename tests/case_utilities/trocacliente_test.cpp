// The client swap on both engines: which folders, expenses and time sheets
// move for each origin, the screen's checks in their order with the
// remembered origin, the result box and the audit row, and a failure that
// leaves everything on the origin.
#include "trocasfixture.h"

#include "case_utilities/data/trocaclientedados.h"
#include "case_utilities/rules/trocacliente.h"
#include "case_utilities/screens/tform_trocacli.h"
#include "core/serviceregistry.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Follows three tables, folders, expenses and time sheets, through a change of client, each read
// as one string of "folder:client/account" entries. The table-driven test calls the write function
// inside a transaction and rolls it back; the screen tests fill the fields through preenche, queue
// answers and click the swap button. The screen remembers the origin of its last attempt, so the
// order of clicks within a test matters. One test replaces the registered picker service and takes
// it out again, and the last one needs no database.
class TrocaClienteTest : public TrocasFixture {
protected:
    // "Cliente/PRConta" of the folders P1, P2, P3, P9.
    QString pastas()
    {
        // COALESCE is needed because joining text to a NULL gives NULL, which would lose the whole
        // entry; P3 has no account and reads "P3:C1/".
        return coluna("SELECT Codigo_Comp || ':' || Cliente || '/' || COALESCE(PRConta, '') FROM Rirod_Pastas "
                      "WHERE Codigo_Comp LIKE 'P%' ORDER BY Codigo_Comp");
    }
    QString debites()
    {
        return coluna("SELECT Pasta || ':' || Cliente || '/' || COALESCE(PRConta, '') FROM Rirod_Debite ORDER BY Pasta");
    }
    QString fichas()
    {
        return coluna("SELECT Pasta || ':' || Cliente || '/' || COALESCE(PRConta, '') FROM Rirod_FichaT ORDER BY Pasta");
    }
    // Fills the screen's fields as a user does, leaving each one.
    void preenche(TForm_TrocaCli* w, const QString& origem, const QString& conta, const QString& pasta,
                  const QString& destino, const QString& contaDestino, bool fichas)
    {
        // Return after each field makes the screen run that field's look-up, as leaving it does.
        // The origin goes in before its account and folder, and the destination before its
        // account.
        for (const auto& [nome, texto] : {std::pair{"Edit1", origem}, std::pair{"Edit2", conta}, std::pair{"Edit5", pasta},
                                          std::pair{"Edit3", destino}, std::pair{"Edit4", contaDestino}}) {
            type(w, QString::fromLatin1(nome), texto);
            press(w, QString::fromLatin1(nome), Qt::Key_Return);
        }
        w->trocaFTD->setChecked(fichas);
    }
};

TEST_P(TrocaClienteTest, EachOriginMovesItsFoldersAndOnRequestTheirExpensesAndTimeSheets)
{
    struct Caso {
        const char* nome;
        PedidoTrocaCliente pedido;
        ResultadoTrocaCliente contagem;
        const char* pastas;
        const char* debites;
        const char* fichas;
    };
    // The counts are folders, expenses and time sheets. With the account A1 only P1 matches, and
    // it has one of each: {1, 1, 1}. P2 has an expense but no time sheet, hence {1, 1, 0}. Without
    // a destination account the old account stays on the moved rows, as in "P1:C2/A1"; with B1 it
    // is written on all of them, even on P3, which had none. Without the box expenses and time
    // sheets keep C1.
    const Caso casos[] = {
        {"todas as pastas", {"C1", "", "", "C2", "", false}, {3, 0, 0},
         "P1:C2/A1,P2:C2/A2,P3:C2/,P9:C3/", "P1:C1/A1,P2:C1/A2", "P1:C1/A1,P3:C1/"},
        {"só a conta de origem", {"C1", "A1", "", "C2", "", true}, {1, 1, 1},
         "P1:C2/A1,P2:C1/A2,P3:C1/,P9:C3/", "P1:C2/A1,P2:C1/A2", "P1:C2/A1,P3:C1/"},
        {"uma pasta com conta de destino", {"C1", "", "P2", "C2", "B1", true}, {1, 1, 0},
         "P1:C1/A1,P2:C2/B1,P3:C1/,P9:C3/", "P1:C1/A1,P2:C2/B1", "P1:C1/A1,P3:C1/"},
        {"uma pasta sem a caixa", {"C1", "", "P3", "C2", "", false}, {1, 0, 0},
         "P1:C1/A1,P2:C1/A2,P3:C2/,P9:C3/", "P1:C1/A1,P2:C1/A2", "P1:C1/A1,P3:C1/"},
        {"todas com conta de destino", {"C1", "", "", "C2", "B1", true}, {3, 2, 2},
         "P1:C2/B1,P2:C2/B1,P3:C2/B1,P9:C3/", "P1:C2/B1,P2:C2/B1", "P1:C2/B1,P3:C2/B1"},
        {"nada encontrado", {"C2", "", "", "C3", "", true}, {0, 0, 0},
         "P1:C1/A1,P2:C1/A2,P3:C1/,P9:C3/", "P1:C1/A1,P2:C1/A2", "P1:C1/A1,P3:C1/"},
    };
    for (const Caso& c : casos) {
        // The rollback at the end of the loop gives the next case the same starting rows and an
        // empty audit for this operation.
        db().begin();
        const ResultadoTrocaCliente r = GravaTrocaCliente(db(), c.pedido, QStringLiteral("ANA"));
        EXPECT_EQ(r.pastas, c.contagem.pastas) << c.nome;
        EXPECT_EQ(r.debites, c.contagem.debites) << c.nome;
        EXPECT_EQ(r.fichas, c.contagem.fichas) << c.nome;
        EXPECT_EQ(pastas(), c.pastas) << c.nome;
        EXPECT_EQ(debites(), c.debites) << c.nome;
        EXPECT_EQ(fichas(), c.fichas) << c.nome;
        // The audit names the narrowest origin: the folder when one was given, otherwise the
        // client. The case for P2 expects "ANA|C2|P2|Alterar|0", destination before origin, and
        // the case that finds nothing still writes its row.
        const QString cliente = c.pedido.pasta.isEmpty() ? c.pedido.origem : c.pedido.pasta;
        EXPECT_EQ(auditoria("Troca_Cliente"), QStringList{"ANA|" + c.pedido.destino + '|' + cliente + "|Alterar|0"}) << c.nome;
        db().rollback();
    }
}

TEST_P(TrocaClienteTest, AFailedTimeSheetUpdateLeavesFoldersAndExpensesOnTheOrigin)
{
    // The trigger makes an update of a time sheet fail inside the database, so the test sees the
    // real error path. SQLite can raise from the trigger body; PostgreSQL needs a separate
    // function, hence the batch of two statements.
    if (engine() == Engine::SQLite) {
        db().exec("CREATE TRIGGER TR_Falha_FichaT BEFORE UPDATE ON Rirod_FichaT BEGIN SELECT RAISE(ABORT, 'ficha travada'); END");
    } else {
        db().execBatch("CREATE FUNCTION fn_falha_fichat() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                       "RAISE EXCEPTION 'ficha travada'; END $$;"
                       "CREATE TRIGGER TR_Falha_FichaT BEFORE UPDATE ON Rirod_FichaT FOR EACH ROW "
                       "EXECUTE FUNCTION fn_falha_fichat()");
    }
    auto* w = show(new TForm_TrocaCli);
    // The box must be ticked, or the time sheets would not be touched and the trigger would never
    // fire.
    preenche(w, "C1", "", "", "C2", "", true);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    // The confirmation comes first and the error second; the database's own text is expected
    // inside the error.
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_TRUE(prompts.lastText().startsWith("Atenção: ")) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains("ficha travada")) << prompts.lastText().toStdString();
    // The folders and expenses belong to the same unit of work as the failed table, so they must
    // read as they did at the start, and no audit row may claim the swap.
    EXPECT_EQ(pastas(), "P1:C1/A1,P2:C1/A2,P3:C1/,P9:C3/");
    EXPECT_EQ(debites(), "P1:C1/A1,P2:C1/A2");
    EXPECT_TRUE(auditoria("Troca_Cliente").isEmpty());
}

TEST_P(TrocaClienteTest, TheScreenLooksUpNamesConfirmsAndShowsTheResultWithTheAuditRow)
{
    auto* w = show(new TForm_TrocaCli);
    EXPECT_EQ(w->windowTitle(), "Troca Clientes nos Processos");
    // The folder label shows only once a folder has been typed.
    EXPECT_TRUE(w->LPasta->isHidden());
    preenche(w, "C1", "A1", "", "C2", "", true);
    // The names are filled by the look-ups that run when the code fields are left.
    EXPECT_EQ(w->EdtCliEsta->text(), "Ana Souza");
    EXPECT_EQ(w->EdtCliVai->text(), "Bia Lima");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    ASSERT_EQ(prompts.records().size(), 2) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(prompts.records()[0].text, "Tem certeza que deseja trocar os processos do cliente C1 para o cliente C2?");
    EXPECT_EQ(prompts.records()[1].kind, ui::PromptKind::Information);
    EXPECT_EQ(prompts.records()[1].text, "Resultado da troca de dados de cliente:\n"
                                         "- Dados em PASTAS trocados com sucesso\n"
                                         "- Dados em DEBITES trocados com sucesso\n"
                                         "- Dados em FICHAS-TEMPO trocados com sucesso");
    EXPECT_EQ(auditoria("Troca_Cliente"), QStringList{"ANA|C2|C1|Alterar|0"});

    // The same origin again is refused before anything else.
    prompts.clear();
    // The fields still hold the origin just swapped. The single text proves that the repeat check
    // comes before the confirmation.
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.texts(),
              QStringList{"Atenção! Troca de processos já realizada para o cliente origem selecionado, verifique."});

    // A folder origin that matches nothing, without the box: the folder line only.
    prompts.clear();
    // P9 belongs to C3, so with C1 as the origin no folder matches. The origin now differs from
    // the swapped one by its folder and account, so the repeat check lets it pass.
    preenche(w, "C1", "", "P9", "C2", "", false);
    EXPECT_EQ(w->LPasta->text(), "Pasta OK");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    // Expenses and time sheets have no line of their own because the box is not ticked.
    EXPECT_EQ(prompts.lastText(), "Resultado da troca de dados de cliente:\n- Nenhum registro em PASTAS foi alterado\n");
    // A swap that changed nothing is audited as well, with the folder in the origin's place.
    EXPECT_EQ(auditoria("Troca_Cliente").last(), "ANA|C2|P9|Alterar|0");
}

TEST_P(TrocaClienteTest, TheChecksRefuseInOrderAndTheRememberedOriginOutlivesARefusal)
{
    auto* w = show(new TForm_TrocaCli);
    struct Caso {
        const char *origem, *conta, *pasta, *destino, *contaDestino, *mensagem, *foco;
    };
    // Each row fails one check while the earlier ones pass, which fixes their order: in the third
    // row A9 is also wrong, but the destination client is reported first. B1 is refused as an
    // account of C1 although the swaps above use it for C2. Each origin differs from that of the
    // click before it, or the repeat warning would answer instead.
    const Caso casos[] = {
        {"C1", "", "NOPE", "C2", "", "Pasta inválida !\nFavor selecionar uma pasta válida ou deixar o campo em branco.", ""},
        {"CX", "", "", "C2", "", "Cliente de origem não encontrado.", "Edit1"},
        {"C1", "A9", "", "CX", "", "Cliente de destino não encontrado.", "Edit3"},
        {"C1", "B1", "", "C2", "", "Conta identificadora ( origem ) não encontrada.", "Edit2"},
        {"C1", "A2", "", "C2", "Z9", "Conta identificadora ( destino ) não encontrada.", "Edit4"},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        preenche(w, c.origem, c.conta, c.pasta, c.destino, c.contaDestino, false);
        ASSERT_TRUE(click(w, "BitBtn1"));
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.mensagem;
        EXPECT_EQ(prompts.records().value(0).kind, ui::PromptKind::Warning);
        // An empty foco means that the case makes no demand on the focus.
        if (*c.foco) EXPECT_EQ(w->focusWidget() ? w->focusWidget()->objectName() : QString(), c.foco) << c.mensagem;
    }
    // The label changes on leaving the field, without a click, so these two fills do not alter the
    // remembered origin.
    preenche(w, "C1", "", "NOPE", "C2", "", false);
    EXPECT_EQ(w->LPasta->text(), "Pasta Não Encontrada");
    preenche(w, "C1", "", "", "C2", "", false);
    EXPECT_TRUE(w->LPasta->isHidden());

    // The origin of the last refusal stays remembered: the same origin with
    // a good destination now gets the repeated-origin warning.
    prompts.clear();
    // C1 with A2 is the origin of the last row in the table above, which was refused over its
    // destination account.
    preenche(w, "C1", "A2", "", "C2", "", false);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.texts(),
              QStringList{"Atenção! Troca de processos já realizada para o cliente origem selecionado, verifique."});
    EXPECT_EQ(pastas(), "P1:C1/A1,P2:C1/A2,P3:C1/,P9:C3/");
}

TEST_P(TrocaClienteTest, AMissingNameAsksAndNoRaisesTheSwapError)
{
    // C4 has a Razao but no Nome, so the code exists while the name look-up comes back empty. That
    // leads to a question and not to the "não encontrado" refusal.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao) VALUES ('C4', 'Sem nome')");
    // Gives C4 a folder, so the final swap has something to move.
    db().exec("UPDATE Rirod_Pastas SET Cliente = 'C4' WHERE Codigo_Comp = 'P9'");
    auto* w = show(new TForm_TrocaCli);
    preenche(w, "C4", "", "", "C2", "", false);
    EXPECT_TRUE(w->EdtCliEsta->text().isEmpty());
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn1"));
    // Answering No ends the attempt with the error box, so two prompts are expected and the swap
    // confirmation is not among them.
    ASSERT_EQ(prompts.records().size(), 2) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(prompts.records()[0].text, "Descrição do Cliente de origem não encontrada. Deseja Continuar?");
    EXPECT_EQ(prompts.records()[1].kind, ui::PromptKind::Error);
    EXPECT_EQ(prompts.records()[1].text, "Cliente de Origem não encontrado");

    // Going on without the name, then declining the confirmation: nothing
    // moves; confirming moves the folder.
    prompts.clear();
    preenche(w, "C4", "", "P9", "C2", "", false);
    // Yes goes on without the name, No declines the swap itself.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.texts().last(), "Tem certeza que deseja trocar os processos do cliente C4 para o cliente C2?");
    EXPECT_EQ(pastas(), "P1:C1/A1,P2:C1/A2,P3:C1/,P9:C4/");
    EXPECT_TRUE(auditoria("Troca_Cliente").isEmpty());
    prompts.clear();
    // The folder is left empty this time; P9 still moves because it is the one folder of C4.
    preenche(w, "C4", "", "", "C2", "", false);
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(pastas(), "P1:C1/A1,P2:C1/A2,P3:C1/,P9:C2/");
}

// A picker that answers by operation and keeps what it was asked.
class SeletorTrocaCli : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        // Records the argument, or the field's current value when there is no argument, which
        // shows what the screen handed to the picker.
        pedidos << p.operacao + ' ' + (p.argumento.isEmpty() ? p.atual : p.argumento);
        if (p.operacao == QLatin1String("Iniciacli")) return QStringLiteral("C2");
        if (p.operacao == QLatin1String("IniciaCon")) return QStringLiteral("B1");
        return QStringLiteral("P2");
    }
    QStringList pedidos;
};

TEST_P(TrocaClienteTest, ThePickersFillTheFieldsAndRunTheirLookUps)
{
    auto seletor = std::make_shared<SeletorTrocaCli>();
    // Installed before the screen opens, so that its buttons find this picker.
    core::installService<ui_common::Seletores>(seletor);
    auto* w = show(new TForm_TrocaCli);
    type(w, "Edit1", "C1");
    press(w, "Edit1", Qt::Key_Return);
    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_EQ(w->Edit5->text(), "P2");
    EXPECT_EQ(w->LPasta->text(), "Pasta OK");
    // The destination client has to be picked before its account, because the account picker is
    // asked with that client.
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(w->Edit3->text(), "C2");
    EXPECT_EQ(w->EdtCliVai->text(), "Bia Lima");
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(w->Edit4->text(), "B1");
    // The folder picker receives the origin client, the client picker nothing at all, and the
    // account picker the destination just chosen.
    EXPECT_EQ(seletor->pedidos, QStringList({"IniciaPasta C1", "Iniciacli ", "IniciaCon C2"}));
    // Takes the test's picker out of the registry, so that later tests do not get its fixed
    // answers.
    core::installService<ui_common::Seletores>(nullptr);
}

TEST(TrocaClienteRegras, TheRequiredClientsRaiseTheirErrors)
{
    CamposTrocaCliente c;
    c.destino = QStringLiteral("C2");
    // The inner catch checks the message and throws again, so that the outer macro can still check
    // the type; without the rethrow it would report that nothing was thrown.
    EXPECT_THROW(
        {
            try {
                ExigeClientesTroca(c);
            } catch (const ETroClienteError& e) {
                EXPECT_STREQ(e.what(), "Necessário preencher o cliente de origem");
                throw;
            }
        },
        ETroClienteError);
    c.origem = QStringLiteral(" C1 ");
    // A destination of spaces only counts as missing.
    c.destino = QStringLiteral("  ");
    EXPECT_THROW(ExigeClientesTroca(c), ETroClienteError);
}

LAVRIX_INSTANTIATE_DB_TEST(TrocaClienteTest);

} // namespace
} // namespace lavrix::test
