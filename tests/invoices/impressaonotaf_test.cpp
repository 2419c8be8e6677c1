// The invoice on its pre-printed form: a template with the placeholders'
// edge cases printed through the file target and compared byte for byte,
// the description wrapping of three installations, the retentions of an
// invoice of value 0, and the print's questions (printer refused, issued
// NFS-e, missing template) on both engines.
#include "invoices/rules/formularioimpresso.h"
#include "invoices/rules/impressaonotaf.h"

#include "platform/text/texthelpers.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;
using ::lavrix::text::s;

namespace {

// Plain letters without accents, so the expected bytes can be cut straight from this text. Its
// 44th character is a blank, which is where the first printed line of 43 characters ends.
const QString kObsFormulario = s("Servicos prestados conforme contrato 123 de assessoria juridica empresarial no periodo "
                                 "de janeiro");

// Fixture with one invoice of 13 items, a unit that has a template and one that has none, and a
// print target that is a file. The tests script the answers to the questions and then look at the
// file, the audit and the status.
class ImpressaoNotaF : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        modelo = pasta.filePath(s("modelo.txt"));
        saida = pasta.filePath(s("impressora.prn"));
        db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Pathnotaf) VALUES ('U1', :p), ('U2', NULL)"), {{s("p"), modelo}});
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Dup, Status, Unidade, OBS) VALUES "
                    "('1234567', 'C1', :nome, 1500, 'D1', 0, 'U1', :obs)"),
                  {{s("nome"), s("Conceição Ltda")}, {s("obs"), kObsFormulario}});
        // One item more than the form has variables for. Each withholds 1 of PIS, so a total of
        // 13,00 shows that the last item is counted although it cannot be printed.
        for (int i = 1; i <= 13; ++i)
            db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Quantidade, Descricao, Valor_Unit, Valor, R_PIS) VALUES "
                        "('1234567', 1, :d, 100, 100, 1)"),
                      {{s("d"), s("Item %1").arg(i)}});
        impressora.file = saida;
    }
    void escreveModelo(const QStringList& linhas)
    {
        // Written with CRLF line ends and in UTF-8, so the accents in a template line reach the
        // print code intact.
        QFile f(modelo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((linhas.join(s("\r\n")) + s("\r\n")).toUtf8());
    }
    // An empty result can also mean that nothing was printed; tests that need to tell the two
    // apart check whether the file exists.
    QByteArray impresso()
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int conta(const char* sql) { return db().scalar(s(sql)).toInt(); }

    QTemporaryDir pasta;
    QString modelo, saida;
    print::TextPrinterTarget impressora;
    test::ScriptedPrompts prompts;
};

// Covers how a placeholder is filled: it prints as many characters as stand between its brackets,
// so texts are cut or padded to that width and the columns of the form stay in place.
TEST_P(ImpressaoNotaF, TheTemplatePrintsByteForByte)
{
    // 45 characters with the brackets, 43 printed. Used twice, the second continues the text of
    // the first.
    const QString obs38 = s("[NOBSV") + QString(38, QLatin1Char(' ')) + s("]");
    // The placeholder of the first line has room for 5 characters, so 1234567 prints as 12345.
    // DEI13 has no value and leaves 10 blanks, and [VLIQU has no closing bracket and is printed as
    // it stands.
    escreveModelo({s("[NNOTA]"), obs38, obs38, s("Valor: [VNOTA   ] [VNOTA   ]"), s("[DEI12     ]|[DEI13     ]|"),
                   s("PIS [R_PIS   ] [P_PIS]"), s("Endereço: [RAZAO          ]"), s("Total [VLIQU")});
    // Yes to printing, No to whether it came out well. The answers are used up in this order.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    EXPECT_EQ(ImprimeNotaF(db(), s("1234567"), s("Ulmo"), impressora, s("TESTE")), ResultadoImpressaoNotaF::Impressa);
    // The second line of the observation starts at 44 because the blank at the break is skipped.
    // The PIS share is 13 of 1500, or 0,87 %. Accents are dropped from the values and from the
    // template's own words alike.
    const QByteArray esperado = QByteArray("12345\r\n") + kObsFormulario.left(43).toLatin1() + "\r\n" +
                                kObsFormulario.mid(44, 43).toLatin1() + "\r\n" +
                                "Valor: 1.500,00 1.500,00\r\n"
                                "Item 12   |          |\r\n"
                                "PIS 13,00    0,87 \r\n"
                                "Endereco: Conceicao Ltda \r\n"
                                "Total [VLIQU\r\n";
    EXPECT_EQ(impresso(), esperado);
    EXPECT_EQ(prompts.texts(), QStringList({s("Deseja imprimir a nota Fiscal?"), s("A nota foi impressa com sucesso?")}));
    // The audit row is written even though the user said the print failed. That answer affects the
    // status, which stays 0.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF' AND Operacao = 'Impressa' AND par1 = '1234567'"),
              1);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_NotaF WHERE Numero = '1234567'"), 0);
}

// Goes through the ways a print can stop and checks at the end that none of them left a file, an
// audit row or a changed status.
TEST_P(ImpressaoNotaF, NothingIsSentWhenThePrintStops)
{
    escreveModelo({s("[NNOTA]")});
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Status, Unidade, protocolo_numero, Numero_NFSE) VALUES "
                "('9', 'C1', 10, 1, 'U1', 'P1', '900'), ('8', 'C1', 10, 0, 'U2', NULL, NULL)"));
    // The printer refused twice, the user gives up.
    print::TextPrinterTarget ausente;
    // The folder does not exist, so the target cannot be opened, which stands in for a printer
    // that is not ready.
    ausente.file = pasta.filePath(s("naoexiste/impressora.prn"));
    // Yes to printing, Yes to the first retry, No to the second, hence the question counted twice.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No);
    EXPECT_EQ(ImprimeNotaF(db(), s("1234567"), s("Ulmo"), ausente, s("TESTE")), ResultadoImpressaoNotaF::Parou);
    EXPECT_EQ(prompts.texts().count(s("Impressora não esta Pronta, Tentar novamente?")), 2);
    // An issued NFS-e never reaches the printer.
    prompts.answer(ui::Answer::Yes);
    // One answer is enough: an invoice with an NFS-e is sent to the other print after the first
    // question.
    EXPECT_EQ(ImprimeNotaF(db(), s("9"), s("Ulmo"), impressora, s("TESTE")), ResultadoImpressaoNotaF::ViaNFSe);
    // A unit without template and no template in the installation folder.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(ImprimeNotaF(db(), s("8"), s("Ulmo"), impressora, s("TESTE")), ResultadoImpressaoNotaF::Parou);
    EXPECT_EQ(prompts.lastText(),
              s("Houve um erro ao Abrir o arquivo Notaf.txt, cheque se ele existe e se o Path esta correto."));
    // No at the first question.
    prompts.answer(ui::Answer::No);
    EXPECT_EQ(ImprimeNotaF(db(), s("1234567"), s("Ulmo"), impressora, s("TESTE")), ResultadoImpressaoNotaF::Parou);
    EXPECT_FALSE(QFile::exists(saida));
    EXPECT_FALSE(QFile::exists(ausente.file));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF'"), 0);
    // The 1 is what invoice 9 was inserted with; the other two invoices are still at 0.
    EXPECT_EQ(conta("SELECT SUM(Status) FROM Rirod_NotaF"), 1);
}

// The percentages divide by the value of the invoice, so 0 and NULL need care: the share prints as
// 0,00 while the amount withheld keeps its 5,00.
TEST_P(ImpressaoNotaF, RetentionsOfAnInvoiceOfValueZero)
{
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor) VALUES ('2', 'C1', 0), ('3', 'C1', NULL)"));
    db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Valor, R_PIS, R_ISS) VALUES ('2', 0, 5, 2), ('3', 0, 5, 2)"));
    for (const char* numero : {"2", "3"}) {
        const VariaveisNotaF v = Poe_Variaveis(*LeNotaFormulario(db(), s(numero)));
        EXPECT_EQ(v.value(s("R_PIS")), s("5,00")) << numero;
        EXPECT_EQ(v.value(s("P_PIS")), s("0,00")) << numero;
        EXPECT_EQ(v.value(s("P_ISS")), s("0,00")) << numero;
    }
    const VariaveisNotaF v = Poe_Variaveis(*LeNotaFormulario(db(), s("1234567")));
    EXPECT_EQ(v.value(s("R_PIS")), s("13,00"));  // every item, the thirteenth too
    // Item variables stop at DEI12, but the retention totals run over all the items.
    EXPECT_TRUE(v.contains(s("DEI12")));
    EXPECT_FALSE(v.contains(s("DEI13")));
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoNotaF);

// The same text and template go through the three ways of continuing a description over several
// lines, to pin down where each one resumes.
TEST(FormularioNotaFDescricao, ContinuationLinesOfTheThreeInstallations)
{
    VariaveisNotaF v;
    v[s("DEI01")] = s("Serviços advocaticios prestados no mes de janeiro");
    // On the template's first line the marker follows six characters, so its "]" is the 26th
    // character. The text has 49 characters: in the Normal case the second line resumes at the
    // 26th and the third would start past the end, which leaves blanks.
    const QString marcador = s("[DEI01") + QString(13, QLatin1Char(' ')) + s("]");  // 20 characters, 18 printed
    const QStringList modelo = {s("Desc: ") + marcador + s(" fim"), s("      ") + marcador, s("      ") + marcador,
                                s("      ") + marcador, s("      ") + marcador, s("      ") + marcador};
    const QString seis(6, QLatin1Char(' '));
    // Merrow breaks the first line at a word and then repeats the same 18 characters on each
    // further line. ErlumPirk wraps by words throughout and leaves the unused lines without
    // padding. Normal cuts at the width, in the middle of a word if need be.
    const struct {
        const char* nome;
        DescricaoFormulario descricao;
        QStringList esperado;
    } casos[] = {
        {"Merrow", DescricaoFormulario::Merrow,
         {s("Desc: Servicos           fim"), seis + s("advocaticios prest"), seis + s("advocaticios prest"),
          seis + s("advocaticios prest"), seis + s("advocaticios prest"), seis + s("advocaticios prest")}},
        {"Erlum and Pirk", DescricaoFormulario::ErlumPirk,
         {s("Desc: Servicos           fim"), seis + s("advocaticios"), seis + s("prestados no mes"), seis + s("de janeiro"),
          seis, seis}},
        // Elsewhere a line holding the placeholder alone is replaced as any
        // other: the continuation offset grows by the "]" position (26).
        {"other installations", DescricaoFormulario::Normal,
         {s("Desc: Servicos advocatic fim"), seis + s("stados no mes de j"), seis + QString(18, QLatin1Char(' ')),
          seis + QString(18, QLatin1Char(' ')), seis + QString(18, QLatin1Char(' ')), seis + QString(18, QLatin1Char(' '))}},
    };
    for (const auto& c : casos) {
        // A new form for each case, so no position reached in the text carries over from the one
        // before.
        FormularioNotaF f(v, c.descricao);
        EXPECT_EQ(f.imprime(modelo), c.esperado) << c.nome;
    }
}

} // namespace
