// The payment wizard's CNAB branch driven through its controls on both
// engines: an Itaú account shows the CNAB group with its lists, the manual
// box enables them and "Próximo passo" asks for what is missing; then a slip
// of Itaú, one of another bank and a TED leave in one file, read back by the
// layout's positions; a manual file offers to start over.
#include "bancosteste.h"
#include "support/screentest.h"

#include "bankslips/screens/tfrm_cnab_remessa.h"
#include "core/routines/codigosfebraban.h"
#include "core/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace lavrix::bankslips::tfrm_cnab_remessa_cnab240_test {

using bancosteste::reais;
using bancosteste::u;

// Both ends are 1-based and included, as in the layout's tables: columns 9 to 13 become five bytes
// from index 8.
QString campo(const QByteArray& linha, int de, int ate) { return QString::fromLatin1(linha.mid(de - 1, ate - de + 1)); }

// Makes a typeable line that agrees with the payable's due date and value, so that a slip is not
// refused for a mismatch between them.
QString linhaDoBanco(const char* banco, const QDate& vencimento, const char* valor)
{
    const QString fator = QStringLiteral("%1").arg(core::FatorVencimento(vencimento), 4, 10, QLatin1Char('0'));
    // The raw amount counts ten-thousandths, so dividing by 100 gives centavos: 150.25 is 1502500
    // raw and becomes 0000015025.
    const QString centavos = QStringLiteral("%1").arg(reais(valor).raw() / 100, 10, 10, QLatin1Char('0'));
    const QString semDv = u(banco) + u("9") + fator + centavos + u("9876543210987654321098765");
    // The check digit is worked out over the 43 digits without it and put in fifth place, after
    // bank and currency. The 44 digits are then turned into the typeable line.
    return core::ConverteCodigoBarrasLinhaDigitavel(semDv.left(4) +
                                                     QString::number(core::DigitoGeralCodigoBarras(semDv)) +
                                                     semDv.mid(4));
}

class TelaRemessaCnab240 : public test::ScreenTest {
protected:
    QTemporaryDir pasta;
    QList<int> chaves;
    // The screen gets no clock from the test, so the due date is counted from today to stay in the
    // future whenever the test runs.
    const QDate venc = QDate::currentDate().addDays(10);

    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session().userCode = u("ANA");
        // The account belongs to bank 341 and has 30 as its last file number, so the next file
        // must be 31. The supplier has an account at bank 001, which the TED needs as its
        // destination.
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao, Endereco, Cidade, UF, Cep, num_endereco) "
            "VALUES ('U1', 'Matriz', '12345678000195', 'Advocacia Exemplo', 'Av Central', 'Belo Horizonte', 'MG', "
            "'30110-010', '500');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, b_conta, b_conta_dv, "
            "ger_CNABPagFor, cnpj_empresa, seq_remessa_pagfor) VALUES ('ITA', 'Itau Pagamentos', 'R$', 'U1', '341', "
            "1234, '56789', 3, 1, '12345678000195', 30);"
            "INSERT INTO Rirod_Tipodoc (Codigo, Descricao, Transferencia, FormaLancamento) VALUES "
            "('TED', 'TED', 1, 'TED_OUTRA');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Endereco, Numero, Cep, b_numerobanco, "
            "b_agencia, b_agencia_dv, b_conta, b_conta_dv) VALUES ('11222333000181', 'Papelaria', "
            "'Papelaria Central Ltda', 'Ativo', 'F', 'Rua A', '10', '30100-000', '001', 321, 4, '5555', 1);");
        // One payable for each way of paying: a slip of the account's own bank, a slip of another
        // bank and a TED, which has no line and relies on the supplier's account.
        const struct {
            const char* numdoc;
            const char* valor;
            QString linha;
            const char* tipodoc;
        } pagaveis[] = {{"BOL-ITA", "150.25", linhaDoBanco("341", venc, "150.25"), "NF"},
                        {"BOL-BRA", "99.90", linhaDoBanco("237", venc, "99.90"), "NF"},
                        {"TED-1", "300.00", QString(), "TED"}};
        // The keys are made by the database and returned by the insertion; they are kept for the
        // screen, which takes its candidates by key.
        for (const auto& p : pagaveis)
            chaves << db().scalar(u("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Tipodoc, Valor, Dt_Vencim, "
                                    "Dt_Progr, Status, Moeda, Historico, codigo_barras) VALUES (:n, '11222333000181', "
                                    "'P', :t, :v, :d, :d, 2, 'R$', '', :cb) RETURNING Cpr_ident"),
                                  {{u("n"), u(p.numdoc)},
                                   {u("t"), u(p.tipodoc)},
                                   {u("v"), reais(p.valor).toVariant()},
                                   {u("d"), venc.startOfDay()},
                                   {u("cb"), p.linha}})
                          .toInt();
    }

    TFrm_CNAB_Remessa* abre()
    {
        auto* w = new TFrm_CNAB_Remessa;
        // The candidates are given before the screen is shown, so it opens with them already in
        // place.
        w->defineCandidatas(chaves);
        return show(w);
    }
};

TEST_P(TelaRemessaCnab240, GroupListsAndTheManualChecks)
{
    auto* w = abre();
    // The bank of the account decides the group: with 341 the CNAB one is shown and the PagFor one
    // stays hidden.
    EXPECT_TRUE(find<QWidget>(w, u("grpCnab"))->isVisible());
    EXPECT_FALSE(find<QWidget>(w, u("grpPagFor"))->isVisible());
    auto* servico = find<QComboBox>(w, u("Cb_Tipo_Servico"));
    ASSERT_EQ(servico->count(), 2);
    EXPECT_EQ(servico->itemText(1), u("22 - Tributos"));
    // The list is filled but nothing is chosen, so a manual file cannot go out with a service the
    // user did not pick.
    EXPECT_EQ(servico->currentIndex(), -1);
    EXPECT_FALSE(servico->isEnabled());
    find<QCheckBox>(w, u("Chq_Config_Envio_Manual"))->setChecked(true);
    EXPECT_TRUE(servico->isEnabled());
    EXPECT_EQ(find<QComboBox>(w, u("Cb_Operacao"))->currentText(), u("C - Crédito"));
    EXPECT_EQ(find<QComboBox>(w, u("Cb_Tipo_Movimento"))->currentText(), u("0 - Inclusão"));
    // Operation and movement have a default and the service has none, so it is the first thing
    // missing.
    ASSERT_TRUE(click(w, u("Btn_Proximo")));
    EXPECT_EQ(prompts.lastText(), u("Favor selecionar o tipo de serviço !"));
    // The choice of a service fills the list of entry forms and selects its first item.
    servico->setCurrentIndex(0);
    auto* lancamento = find<QComboBox>(w, u("Cb_Tipo_Lancamento"));
    ASSERT_EQ(lancamento->count(), 2);
    EXPECT_EQ(lancamento->currentText(), u("30 - Liquidação de títulos em carteira de cobrança próprio Itaú"));
    // Leaving the manual mode drops the choices, so they cannot slip into an automatic file.
    find<QCheckBox>(w, u("Chq_Config_Envio_Manual"))->setChecked(false);
    EXPECT_EQ(servico->currentIndex(), -1);
    EXPECT_FALSE(lancamento->isEnabled());
}

TEST_P(TelaRemessaCnab240, SlipsAndTedInOneItauFile)
{
    auto* w = abre();
    type(w, u("Edt_PastaCnab"), pasta.path());
    // No manual choice is made, so the screen itself has to sort the three payables into batches.
    ASSERT_TRUE(click(w, u("Btn_Proximo")));
    ASSERT_EQ(find<QTreeWidget>(w, u("Lst_SelContas"))->topLevelItemCount(), 3);
    ASSERT_TRUE(click(w, u("Btn_GerarArquivo")));
    ASSERT_EQ(prompts.lastText(), u("Arquivo gerado com sucesso !\r") + pasta.path());
    const QString nome = QDir(pasta.path()).filePath(u("CB") + QDate::currentDate().toString(u("ddMM")) + u("1.SEQ"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    QList<QByteArray> linhas = f.readAll().split('\n');
    // The piece after the last LF must be empty, which proves that the last record is closed like
    // the others. It is taken out so that the list holds records alone.
    ASSERT_TRUE(linhas.takeLast().isEmpty());
    for (QByteArray& l : linhas) {
        // The CR is required and removed before measuring; the positions read below hold only for
        // records of exactly 240.
        ASSERT_TRUE(l.endsWith('\r'));
        l.chop(1);
        ASSERT_EQ(l.size(), 240);
    }
    QStringList lotes;
    // Column 8 is the record type and 1 marks a batch header. Columns 9 to 13 join operation,
    // service and entry form.
    for (const QByteArray& l : linhas)
        if (campo(l, 8, 8) == u("1")) lotes << campo(l, 9, 13);
    // Each way of paying needs its own batch: form 30 for the slip of the same bank, 31 for that
    // of another and 41 for the TED.
    EXPECT_EQ(lotes, (QStringList{u("C2030"), u("C2031"), u("C2041")}));
    // The file header carries the stored number plus one, 30 to 31.
    EXPECT_EQ(campo(linhas[0], 158, 163), u("000031"));
    // The file trailer counts three batches in columns 18 to 23 and, in 24 to 29, the records of
    // the file with header and trailer included.
    EXPECT_EQ(campo(linhas.last(), 18, 29), u("000003") + QStringLiteral("%1").arg(linhas.size(), 6, 10, QLatin1Char('0')));
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1")).toInt(), 3);
    // The number used is saved, so that the next file does not repeat it.
    EXPECT_EQ(scalar(u("SELECT seq_remessa_pagfor FROM Rirod_Banco WHERE Codigo = 'ITA'")).toInt(), 31);
}

TEST_P(TelaRemessaCnab240, ManualFileOffersAnotherAndInconsistenciesShowTheErrorsPage)
{
    auto* w = abre();
    type(w, u("Edt_PastaCnab"), pasta.path());
    find<QCheckBox>(w, u("Chq_Config_Envio_Manual"))->setChecked(true);
    // The first service is picked and the entry form is left at what the screen then selects.
    find<QComboBox>(w, u("Cb_Tipo_Servico"))->setCurrentIndex(0);
    ASSERT_TRUE(click(w, u("Btn_Proximo")));
    // Accepts the offer to make another file, which is what leads back to the first page.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u("Btn_GerarArquivo")));
    EXPECT_EQ(prompts.lastText(), u("Deseja gerar outro arquivo remessa ?"));
    EXPECT_TRUE(QFile::exists(
        QDir(pasta.path()).filePath(u("cb") + QDate::currentDate().toString(u("ddMM")) + u("1.seq"))));
    // Back on the configuration page; the slips went, the TED stays.
    EXPECT_EQ(find<QTabWidget>(w, u("pgcPaginas"))->currentIndex(), 0);
    // The two slips are marked as sent and the TED is not, so it is the one payable left for the
    // second round.
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1")).toInt(), 2);

    // Changed behind the open screen, so the error can appear only if the value is read from the
    // database again. A zero value is what the check refuses.
    db().exec(u("UPDATE Rirod_ContaPR SET Valor = 0 WHERE Numdoc = 'TED-1'"));
    // Back to the automatic mode, as the manual choices above did not take in the TED.
    find<QCheckBox>(w, u("Chq_Config_Envio_Manual"))->setChecked(false);
    ASSERT_TRUE(click(w, u("Btn_Proximo")));
    ASSERT_TRUE(click(w, u("Btn_GerarArquivo")));
    EXPECT_EQ(prompts.lastText(), u("Inconsistências na(s) CPR(s)"));
    auto* paginas = find<QTabWidget>(w, u("pgcPaginas"));
    // The third page opens by itself, and its text names the payable by its document number so
    // that the user can find it.
    EXPECT_EQ(paginas->currentIndex(), 2);
    EXPECT_TRUE(find<QPlainTextEdit>(w, u("mmoErros"))
                    ->toPlainText()
                    .contains(u("| Valor do documento inválido ( > 0 ) para CPR TED-1")));
}

LAVRIX_INSTANTIATE_DB_TEST(TelaRemessaCnab240);

} // namespace lavrix::bankslips::tfrm_cnab_remessa_cnab240_test
