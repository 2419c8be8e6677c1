// The remittance screen headless on both engines, opened by its registered
// name through the manager's entry: a Bradesco file generated and read back,
// the stops that keep it open, the operation change and a past remittance.
#include "remessateste.h"
#include "support/screentest.h"

#include "bankslips/data/remessadados.h"
#include "bankslips/registerbankslips.h"
#include "bankslips/screens/painelboletosremessa.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_remessa.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaremessaboleto.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace lavrix::bankslips::telaremessa_test {

using bancosteste::campo;
using remessateste::u;

// Fixture for the remittance screen, which the tests obtain from the screen registry and not by
// constructing it. Registry, service and session are global, so whatever SetUp puts there TearDown
// has to take out.
class TelaRemessa : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The bank accounts come first because the slips, the screen's account label and the
        // numbering of the files all refer to the BRA account.
        remessateste::preparaContas(db());
        core::session().userCode = u("ANA");
        registerBankslips();
    }
    void TearDown() override
    {
        // The registered screen and the installed service would otherwise stay behind for the next
        // test, so they are removed before the base fixture is torn down.
        ui_common::unregisterScreen(u("TFrm_Gerenciador_Boleto_Remessa"));
        core::installService<core::ServicoBoletos>(nullptr);
        core::session().userCode.clear();
        ScreenTest::TearDown();
    }

    int boleto(const remessateste::Boleto& b) { return remessateste::insereBoleto(db(), b); }
    // Makes a slip look already sent by recording an earlier remittance that holds it with the
    // given due date. When that date differs from the slip's present one, the screen proposes a
    // due date change in place of a first sending.
    void jaEnviado(int id, const QDate& vencimento)
    {
        const std::optional<RemessaNumerada> r = GeraNumeroRemessa(db(), u("BRA"), QString(), 1, remessateste::reais("1"), u("X"));
        ASSERT_TRUE(r && GravaBoletoRemessaLista(db(), r->codigo, id, vencimento, remessateste::reais("1")));
        // Generating a remittance number moves the bank's sequence on, so it is set back to a
        // known 15 for the file the test is about to generate.
        db().exec(u("UPDATE Rirod_Banco SET seq_remessa_boleto = 15"));
    }

    // The screen as the manager opens it: by name, listed, then shown.
    TFrm_Gerenciador_Boleto_Remessa* abre(const QList<int>& ids)
    {
        ui_common::TelaRemessaBoleto* entrada = nullptr;
        // The call returns the widget and fills entrada with the interface the manager talks to.
        // Both refer to the same screen, which has no parent yet.
        QWidget* w = ui_common::createScreenWith(u("TFrm_Gerenciador_Boleto_Remessa"), nullptr, entrada);
        EXPECT_TRUE(entrada);
        // ASSERT macros work only in functions returning void, so a missing entry is reported by
        // EXPECT and passed on as null. The callers assert on the returned pointer.
        if (!entrada) return nullptr;
        EXPECT_TRUE(entrada->ListarBoletos(ids, u("BRA")));
        // The static_cast relies on the name being registered for this very class; nothing checks
        // it at run time.
        auto* tela = show(static_cast<TFrm_Gerenciador_Boleto_Remessa*>(w));
        // Shown on the screen of the Xvfb run that asks for a picture.
        if (const QByteArray foto = qgetenv("LAVRIX_FOTO_REMESSA"); !foto.isEmpty()) tela->grab().save(QString::fromLocal8Bit(foto));
        return tela;
    }

    QTreeWidget* lista(QWidget* w) { return find<QTreeWidget>(w, u("Lst_Boletos")); }
    QString texto(QWidget* w, const char* nome) { return find<QLabel>(w, u(nome))->text(); }
    // Texts of the prompts raised since the last clear, oldest first, questions and messages
    // alike. The tests index into this list, so one extra prompt shifts the positions after it.
    QStringList avisos() const
    {
        QStringList r;
        for (const ui::PromptRecord& p : prompts.records()) r << p.text;
        return r;
    }

    QTemporaryDir pasta;
};

TEST_P(TelaRemessa, GeneratesTheBradescoFileAndCloses)
{
    // One slip for each operation: A was never sent, B was sent with another due date, and C is
    // cancelled (situacao 2).
    const int a = boleto({.nossoNumero = "51", .vencimento = QDate(2027, 5, 20), .valor = "1000"});
    const int b = boleto({.nossoNumero = "52", .vencimento = QDate(2027, 5, 25), .valor = "234.5"});
    const int c = boleto({.nossoNumero = "53", .situacao = 2, .vencimento = QDate(2027, 6, 1), .valor = "50"});
    // The recorded due date is 22/05 while the slip now says 25/05; this difference is what turns
    // B's row into ENV.ALT.VENCIMENTO.
    jaEnviado(b, QDate(2027, 5, 22));
    auto* w = abre({a, b, c});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u("Gerador de arquivo remessa ->"));
    EXPECT_EQ(texto(w, "lblConta"), u("Conta Bancária : 1234 - 98765"));
    QTreeWidget* l = lista(w);
    ASSERT_EQ(l->topLevelItemCount(), 3);
    // Expected action and image go together: 0 for a sending, 1 for a cancellation, 2 for a
    // changed due date.
    const struct {
        int id;
        const char* valor;
        const char* acao;
        int imagem;
    } linhas[] = {{a, "1000,00", "ENV.REMESSA", 0}, {b, "234,50", "ENV.ALT.VENCIMENTO", 2}, {c, "50,00", "ENV.CANCELAMENTO", 1}};
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* it = l->topLevelItem(i);
        EXPECT_EQ(it->text(0), QString::number(linhas[i].id)) << i;
        EXPECT_EQ(it->text(6), u(linhas[i].valor)) << i;
        EXPECT_EQ(it->text(7), u(linhas[i].acao)) << i;
        EXPECT_EQ(it->data(0, PainelBoletosRemessa::PapelImagem).toInt(), linhas[i].imagem) << i;
        EXPECT_EQ(it->checkState(0), Qt::Checked) << i;
    }
    EXPECT_EQ(texto(w, "lblQtd"), u("3"));
    // All three rows start checked, so the total is 1.000,00 + 234,50 + 50,00. It has a thousands
    // separator, unlike the values in the rows.
    EXPECT_EQ(texto(w, "lblValorTotal"), u("1.284,50"));

    prompts.answerFile(pasta.path());
    ASSERT_TRUE(click(w, u("btnPasta")));
    EXPECT_EQ(find<QLineEdit>(w, u("edtPasta"))->text(), pasta.path());
    type(w, u("edtJuros"), u("0a,0333"));  // the letter is not taken
    type(w, u("edtMulta"), u("2"));
    // Leaving the field is what formats it: "2" becomes "2,0000" only once Tab moves the focus
    // away.
    press(w, u("edtMulta"), Qt::Key_Tab);
    EXPECT_EQ(find<QLineEdit>(w, u("edtJuros"))->text(), u("0,0333"));
    EXPECT_EQ(find<QLineEdit>(w, u("edtMulta"))->text(), u("2,0000"));

    prompts.answer(ui::Answer::Yes);  // send B's new due date
    ASSERT_TRUE(click(w, u("Btn_Gerar")));
    ASSERT_FALSE(prompts.records().isEmpty());
    // The prompts since the opening are all still recorded. The last one announces the file, so
    // the question about B's date is the one just before it.
    const ui::PromptRecord& pergunta = prompts.records().at(prompts.records().size() - 2);
    EXPECT_EQ(pergunta.caption, u("Alteração de vencimento"));
    EXPECT_TRUE(pergunta.text.startsWith(u("Foi identificado uma alteração no vencimento do boleto \nID : ") + QString::number(b)));
    const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_EQ(prompts.records().last().text,
              u("Arquivo gerado com sucesso em ") + pasta.path() + QDir::separator() + arquivos.first());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(w->atualizaGerenciador());

    // A and B go (C, cancelled and never sent, is dropped), with the typed
    // interest and fine.
    const QStringList r = remessateste::leArquivo(QDir(pasta.path()).filePath(arquivos.first()));
    // One header, one trailer and two lines for each of the two slips make six. A therefore starts
    // at r[1] and B at r[3].
    ASSERT_EQ(r.size(), 2 + 2 * 2);
    // The header carries the bank's sequence as it stood before generating, 15, padded with zeros
    // to seven digits.
    EXPECT_EQ(campo(r[0], 111, 7), u("0000015"));
    EXPECT_EQ(campo(r[1], 38, 25).trimmed(), QString::number(a));
    EXPECT_EQ(campo(r[1], 109, 2), u("01"));
    // 1.000,00 x 0,0333 % is 0,333, kept as 0,33 and written as 33 cents in thirteen digits.
    EXPECT_EQ(campo(r[1], 161, 13), u("0000000000033"));  // 0,0333 % a day of 1.000,00
    // The fine is written as a percentage with two implied decimals, so 2,0000 becomes 0200.
    EXPECT_EQ(campo(r[1], 67, 4), u("0200"));
    EXPECT_EQ(campo(r[3], 38, 25).trimmed(), QString::number(b));
    // The operation code follows the row's action: 01 above for A's first sending, 06 here for B's
    // new due date.
    EXPECT_EQ(campo(r[3], 109, 2), u("06"));
    // The sequence moves from 15 to 16 only with the file generated, so the next remittance cannot
    // repeat the number.
    EXPECT_EQ(scalar(u("SELECT seq_remessa_boleto FROM Rirod_Banco WHERE Codigo = 'BRA'")).toInt(), 16);
    // Filtering on number 15 leaves out the remittance jaEnviado recorded for B, so the two rows
    // counted are A and B of this file.
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_Boleto_Remessa_Lista l JOIN Rirod_Boleto_Remessa r ON r.codigo = "
                       "l.codigo_remessa WHERE r.num_remessa_banco = 15"))
                  .toInt(),
              2);
    // The stored total is that of the checked rows, 1.284,50, and so includes C's 50,00 although C
    // has no line in the file.
    EXPECT_EQ(scalar(u("SELECT valor_total FROM Rirod_Boleto_Remessa WHERE num_remessa_banco = 15")).toDouble(), 1284.5);
}

TEST_P(TelaRemessa, AStopOrARefusalKeepsItOpenWithNothingWritten)
{
    const int a = boleto({.nossoNumero = "61"});
    const int longo = boleto({.nossoNumero = "123456789012"});
    // The cases share one database and their order matters: the second sets the sequence to 0 and
    // the third has to restore 15 to get past that stop and reach the field that is too long.
    const struct {
        const char* caso;
        // In the third case the valid slip comes before the long one, so the failure strikes after
        // a good slip, and still nothing may remain of it.
        QList<int> boletos;
        const char* preparo;
        bool pastaExiste;
        const char* aviso;
    } casos[] = {
        {"folder missing", {a}, "", false, "Diretório onde será salvo o arquivo não existe !"},
        {"no number", {a}, "UPDATE Rirod_Banco SET seq_remessa_boleto = 0", true,
         "Número da remessa não configurado no cadastro de banco !"},
        {"field too long", {a, longo}, "UPDATE Rirod_Banco SET seq_remessa_boleto = 15", true, "boleto ID"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.preparo) db().exec(u(c.preparo));
        auto* w = abre(c.boletos);
        ASSERT_TRUE(w);
        // Drops whatever was raised while opening or in earlier cases, so avisos() holds only what
        // this attempt says.
        prompts.clear();
        prompts.answerFile(c.pastaExiste ? pasta.path() : pasta.path() + u("/nenhuma"));
        click(w, u("btnPasta"));
        ASSERT_TRUE(click(w, u("Btn_Gerar")));
        ASSERT_FALSE(avisos().isEmpty());
        EXPECT_TRUE(avisos().last().contains(u(c.aviso))) << avisos().last().toStdString();
        EXPECT_FALSE(avisos().join(u("|")).contains(u("Arquivo gerado com sucesso")));
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->atualizaGerenciador());
        // Hidden files are listed too, so that a partly written file under a hidden name would
        // also make the test fail.
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_Boleto_Remessa")).toInt(), 0);
        w->close();
    }
}

TEST_P(TelaRemessa, TheOperationOfARowChangesUnlessItIsACancellation)
{
    const int aberto = boleto({.nossoNumero = "71", .vencimento = QDate(2027, 5, 20)});
    const int cancelado = boleto({.nossoNumero = "72", .situacao = 2, .vencimento = QDate(2027, 6, 20)});
    auto* w = abre({aberto, cancelado});
    ASSERT_TRUE(w);
    auto* acao = find<QComboBox>(w, u("Cb_Acao"));
    QTreeWidget* l = lista(w);
    l->setCurrentItem(nullptr);
    // Qt sends activated only when a user picks an entry, never from setCurrentIndex, so the
    // signal is emitted by hand. No row is current here, hence the request to select one.
    emit acao->activated(1);
    // value() returns an empty string when the index is out of range, so a missing prompt fails
    // the comparison and does not crash. Prompts are not cleared in this test, and the indexes run
    // on from 0 to 2.
    EXPECT_EQ(avisos().value(0), u("Favor selecionar um boleto !"));

    // Row 1 is the cancelled slip: its operation is fixed, and a double click only explains what
    // will be sent to the bank.
    l->setCurrentItem(l->topLevelItem(1));
    emit acao->activated(1);
    EXPECT_EQ(avisos().value(1), u("Não é possível alterar este tipo de ação !"));
    emit l->itemDoubleClicked(l->topLevelItem(1), 0);
    EXPECT_EQ(avisos().value(2), u("Este boleto será gerado como cancelado\\baixado para o banco.\nTenha certeza desta operação "
                                   "antes de enviar para o banco."));

    l->setCurrentItem(l->topLevelItem(0));
    // Entry 1 of the combo is the due date change and entry 0 the plain sending; both apply to the
    // current row without asking.
    emit acao->activated(1);
    EXPECT_EQ(l->topLevelItem(0)->text(7), u("ENV.ALT.VENCIMENTO"));
    EXPECT_EQ(l->topLevelItem(0)->data(0, PainelBoletosRemessa::PapelImagem).toInt(), 0);  // the image stays
    emit acao->activated(0);
    EXPECT_EQ(l->topLevelItem(0)->text(7), u("ENV.REMESSA"));
    // Still the three earlier prompts: the two accepted changes raised none.
    EXPECT_EQ(avisos().size(), 3);

    // Unchecking by hand recounts.
    l->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // Only the cancelled slip stays checked, worth 100,00. The change of the item itself triggers
    // the recount, with no button involved.
    EXPECT_EQ(texto(w, "lblQtd"), u("1"));
    EXPECT_EQ(texto(w, "lblValorTotal"), u("100,00"));
    // Inverting flips each row on its own: the unchecked first row becomes checked and the checked
    // second one is cleared.
    ASSERT_TRUE(click(w, u("btnInverter")));
    EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(l->topLevelItem(1)->checkState(0), Qt::Unchecked);
    ASSERT_TRUE(click(w, u("btnDesmarcarTodos")));
    EXPECT_EQ(texto(w, "lblQtd"), u("0"));
}

TEST_P(TelaRemessa, APastRemittanceIsShownInItsDetailTab)
{
    const int a = boleto({.nossoNumero = "81", .valor = "1500"});
    // The full path is stored with the remittance; the screen splits it again into the file name
    // and the folder checked below.
    const std::optional<RemessaNumerada> r =
        GeraNumeroRemessa(db(), u("BRA"), u("/srv/remessas/CB2005.REM"), 1, remessateste::reais("1500"), u("ANA"));
    ASSERT_TRUE(r && GravaBoletoRemessaLista(db(), r->codigo, a, QDate(2027, 5, 20), remessateste::reais("1500")));
    ui_common::TelaRemessaBoleto* entrada = nullptr;
    QWidget* w = ui_common::createScreenWith(u("TFrm_Gerenciador_Boleto_Remessa"), nullptr, entrada);
    ASSERT_TRUE(entrada);
    // This is the other way into the screen, used in place of ListarBoletos. It is called before
    // show, so the screen appears already on its detail tab.
    entrada->CarregarDetalheRemessa(r->codigo);
    show(w);
    auto* abas = find<QTabWidget>(w, u("pgcRemessa"));
    EXPECT_EQ(abas->currentWidget()->objectName(), u("tsDetalhe"));
    EXPECT_FALSE(abas->isTabVisible(0));
    // The number shown is the code of the remittance row, not the bank's own sequence.
    EXPECT_EQ(find<QLineEdit>(w, u("edtNumero"))->text(), QString::number(r->codigo));
    EXPECT_EQ(find<QLineEdit>(w, u("edtNomeArquivo"))->text(), u("CB2005.REM"));
    EXPECT_EQ(find<QLineEdit>(w, u("edtDiretorio"))->text(), u("/srv/remessas"));
    EXPECT_EQ(find<QLineEdit>(w, u("edtConta"))->text(), u("1234 - 98765"));
    EXPECT_EQ(find<QLineEdit>(w, u("edtValor"))->text(), u("1.500,00"));
    auto* d = find<QTreeWidget>(w, u("Lst_Detalhe"));
    ASSERT_EQ(d->topLevelItemCount(), 1);
    EXPECT_EQ(d->topLevelItem(0)->text(0), QString::number(a));
    EXPECT_EQ(d->topLevelItem(0)->text(4), u("1.500,00"));
}

// Supplies the engines to the TEST_P cases above; without it they would be declared and never run.
LAVRIX_INSTANTIATE_DB_TEST(TelaRemessa);

} // namespace lavrix::bankslips::telaremessa_test
