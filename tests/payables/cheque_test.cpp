// Cheques on pre-printed forms: the lines of each bank's form per
// installation group, written here from the forms' column tables; the
// dialog's printing to a raw target and through the preview.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/numeros.h"
#include "core/session.h"
#include "payables/registerpayables.h"
#include "payables/rules/linhascheque.h"
#include "payables/screens/tform_cheque.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::payables;
using ui::Answer;

namespace {

QString b(int n) { return QString(n, QLatin1Char(' ')); }
QString vazio() { return QString(); }
QString valor(double v) { return core::FormataValor(12, 2, v); }
QString nominal(const char* t) { return QString::fromLatin1(t).leftJustified(55, QLatin1Char(' ')); }
QString cidade() { return QStringLiteral("BELO HORIZONTE "); } // 14 characters and the blank after them

DadosCheque cheque(BancoCheque banco, GrupoCheque grupo, const char* quantia = "1000")
{
    DadosCheque c;
    c.nominal = QStringLiteral("FULANO DE TAL");
    c.valor = *Currency::parse(QString::fromLatin1(quantia));
    c.data = QDate(2026, 3, 5);
    c.autorizacao = QStringLiteral("AUT1");
    c.cidade = QStringLiteral("BELO HORIZONTE");
    c.banco = banco;
    c.grupo = grupo;
    return c;
}

// "HUM MIL  REAIS" (14 characters), a blank and asterisks to 57.
const QString kMil = QStringLiteral("HUM MIL  REAIS ") + QString(42, QLatin1Char('*'));

TEST(LinhasCheque, GoldenFormsByBankAndGroup)
{
    using B = BancoCheque;
    using G = GrupoCheque;
    const QString fulano = nominal("FULANO DE TAL");
    struct Caso {
        const char* nome;
        DadosCheque cheque;
        QStringList linhas;
    };
    QList<Caso> casos;
    {
        QStringList l{b(46) + valor(1000), vazio(), b(10) + kMil, vazio(), vazio(), b(3) + fulano, vazio(),
                      b(29) + cidade() + "5" + b(4) + "MARCO    " + b(6) + "26"};
        for (int i = 0; i < 7; ++i) l << vazio();
        l << b(47) + "AUT1" << vazio() << vazio();
        casos.append({"others, Rural", cheque(B::Rural, G::O), l});
    }
    {
        QStringList l{vazio(), b(105) + valor(1000), vazio(), b(30) + kMil, vazio(), b(15) + fulano,
                      b(70) + cidade() + b(11) + "5" + b(4) + "MARCO    " + b(20) + "26", vazio(), b(47) + "AUT1",
                      vazio(), vazio()};
        casos.append({"Q, Bradesco", cheque(B::Bradesco, G::Q), l});
    }
    {
        QStringList l{b(60) + valor(1000), vazio(), b(18) + kMil, vazio(), vazio(), b(8) + fulano,
                      b(42) + cidade() + b(3) + "5" + b(4) + "MARCO     " + b(7) + "26"};
        for (int i = 0; i < 9; ++i) l << vazio();
        l << vazio() << vazio();
        casos.append({"D, Santander", cheque(B::Santander, G::D), l});
    }
    {
        QStringList l{b(46) + valor(1000), vazio(), b(22) + kMil, vazio(), b(15) + fulano,
                      b(26) + cidade() + "5" + b(4) + "MARCO     " + b(3) + "26"};
        for (int i = 0; i < 6; ++i) l << vazio();
        l << vazio() << vazio();
        casos.append({"N, Boston", cheque(B::Boston, G::N), l});
    }
    {
        QStringList l{b(60) + valor(1000), vazio(), b(18) + kMil, vazio(), vazio(), b(3) + fulano, vazio(),
                      b(29) + cidade() + "5" + b(6) + "MARCO     " + b(3) + "26"};
        for (int i = 0; i < 6; ++i) l << vazio();
        l << vazio() << vazio();
        casos.append({"U, Itau", cheque(B::Itau, G::U), l});
    }
    {
        QStringList l{b(46) + valor(1000), vazio(), b(10) + kMil, vazio(), vazio(), b(3) + fulano,
                      b(24) + cidade() + "5" + b(4) + "MARCO    " + b(9) + "26"};
        for (int i = 0; i < 9; ++i) l << vazio();
        l << b(47) + "AUT1" << vazio() << vazio();
        casos.append({"H, Bemge", cheque(B::Bemge, G::H), l});
    }
    {
        QStringList l{b(46) + valor(1000), vazio(), b(10) + kMil, vazio(), vazio(), b(3) + fulano, vazio(),
                      b(29) + cidade() + "5" + b(4) + "MARCO    " + b(6) + "6"};
        for (int i = 0; i < 6; ++i) l << vazio();
        l << b(47) + "AUT1" << vazio() << vazio();
        casos.append({"others, Bamerindus: one-digit year", cheque(B::Bamerindus, G::O), l});
    }
    {
        // 57 characters: one line, no asterisks.
        QStringList l{b(46) + valor(134.99), vazio(),
                      b(10) + "CENTO E TRINTA E QUATRO  REAIS E NOVENTA E NOVE CENTAVOS.", vazio(), vazio(),
                      b(3) + fulano, vazio(), b(29) + cidade() + "5" + b(4) + "MARCO    " + b(6) + "26"};
        for (int i = 0; i < 7; ++i) l << vazio();
        l << b(47) + "AUT1" << vazio() << vazio();
        casos.append({"57 characters", cheque(B::Rural, G::O, "134.99"), l});
    }
    {
        // 58 characters: cut at the last blank by 56, the first part widened
        // to 57 by doubling its first nine blanks, the rest to 67.
        QStringList l{b(46) + valor(225.99), vazio(),
                      b(10) + "DUZENTOS  E  VINTE  E  CINCO    REAIS  E  NOVENTA  E NOVE", vazio(),
                      " CENTAVOS. " + QString(56, QLatin1Char('*')), b(3) + fulano, vazio(),
                      b(29) + cidade() + "5" + b(4) + "MARCO    " + b(6) + "26"};
        for (int i = 0; i < 7; ++i) l << vazio();
        l << b(47) + "AUT1" << vazio() << vazio();
        casos.append({"58 characters", cheque(B::Rural, G::O, "225.99"), l});
    }
    {
        DadosCheque semAutorizacao = cheque(B::Rural, G::O);
        semAutorizacao.autorizacao.clear();
        const QStringList l = LinhasCheque(semAutorizacao);
        EXPECT_EQ(l.value(l.size() - 3), b(47)) << "no authorisation: a line of 47 blanks";
    }
    for (const Caso& c : casos) {
        const QStringList obtidas = LinhasCheque(c.cheque);
        EXPECT_EQ(obtidas.size(), c.linhas.size()) << c.nome;
        for (int i = 0; i < qMin(obtidas.size(), c.linhas.size()); ++i)
            EXPECT_EQ(obtidas[i], c.linhas[i]) << c.nome << ", line " << i;
    }
    EXPECT_EQ(LinhasCheque(cheque(B::Rural, G::O, "225.99"))[2].size(), 10 + 57);
}

TEST(LinhasCheque, GroupsByInstallation)
{
    EXPECT_EQ(AjusteChequeDoPerfil("QuillonSP").grupo, GrupoCheque::Q);
    EXPECT_TRUE(AjusteChequeDoPerfil("QuillonSP").envioDiretoDesmarcado);
    EXPECT_FALSE(AjusteChequeDoPerfil("QuillonBH").envioDiretoDesmarcado);
    EXPECT_EQ(AjusteChequeDoPerfil("QuelvoV").grupo, GrupoCheque::D);
    EXPECT_EQ(AjusteChequeDoPerfil("Tessar").grupo, GrupoCheque::N);
    EXPECT_EQ(AjusteChequeDoPerfil("Ulmo-SP").grupo, GrupoCheque::U);
    EXPECT_EQ(AjusteChequeDoPerfil("Harlen").grupo, GrupoCheque::H);
    EXPECT_EQ(AjusteChequeDoPerfil("Mervot").grupo, GrupoCheque::O);
}

class ChequeTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        payables::registerPayables();
        ASSERT_TRUE(pasta.isValid());
        // The machine's settings file lives under the temporary folder.
        core::log::setTempFolderForTesting(pasta.path());
    }
    void TearDown() override
    {
        core::log::setTempFolderForTesting({});
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }
    TForm_cheque* abre()
    {
        auto* w = qobject_cast<TForm_cheque*>(ui_common::createScreen(QStringLiteral("TForm_cheque"), nullptr));
        show(w);
        w->preenche(QStringLiteral("FULANO DE TAL"), Currency(1000), QDate(2026, 3, 5), QStringLiteral("AUT1"));
        return w;
    }
    QTemporaryDir pasta;
};

TEST_P(ChequeTest, DirectPrintRetriesAnUnreadyPrinterAndWritesTheLines)
{
    TForm_cheque* w = abre();
    EXPECT_EQ(w->ChequeBox->currentText(), "RURAL");
    EXPECT_TRUE(w->chbDireto->isChecked());
    EXPECT_EQ(w->valor->text(), "1.000,00");
    // No queue and a file in a missing folder: not ready.
    const QString arquivo = pasta.filePath("falta/cheque.txt");
    core::GravaConfigLocal("Cheque", "Arquivo", arquivo);
    prompts.answer(Answer::Yes);
    prompts.answer(Answer::No);
    click(w, "btnImprime");
    EXPECT_EQ(prompts.texts(), QStringList({"Impressora não esta Pronta, Tentar novamente?",
                                            "Impressora não esta Pronta, Tentar novamente?"}));
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(core::LeConfigLocal("Cheque", "Draft12cpi"), "0");

    prompts.clear();
    core::GravaConfigLocal("Cheque", "Arquivo", pasta.filePath("cheque.txt"));
    w->Chq_Fonte_Draft->setChecked(true);
    click(w, "btnImprime");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(core::LeConfigLocal("Cheque", "Draft12cpi"), "-1");
    QFile f(pasta.filePath("cheque.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList impressas = QString::fromLatin1(f.readAll()).split("\r\n");
    const QStringList esperadas = LinhasCheque(*w->cheque());
    EXPECT_EQ(impressas.mid(0, esperadas.size()), esperadas);
}

TEST_P(ChequeTest, InvalidDateIsRefusedAndThePreviewPrintsTheLines)
{
    core::datamGer().setInstalacao(QStringLiteral("QuillonSP"));
    TForm_cheque* w = abre();
    EXPECT_FALSE(w->chbDireto->isChecked()) << "QuillonSP prints through the preview";
    EXPECT_FALSE(w->Chq_Fonte_Draft->isHidden());
    QString texto;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) {
        QTemporaryDir dir;
        const QString pdf = ui_common::ExportaPDF(r, dir.filePath("cheque.pdf"));
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    });
    w->Pracai->setText("BELO HORIZONTE");
    w->Data->setText("31/02/2026");
    click(w, "btnImprime");
    EXPECT_EQ(prompts.lastText(), "Data inválida !");
    EXPECT_TRUE(texto.isEmpty());
    w->Data->setText("05/03/2026");
    click(w, "btnImprime");
    ui_common::setExibeRelatorio({});
    EXPECT_TRUE(texto.contains("HUM MIL REAIS")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("FULANO DE TAL")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("BELO HORIZONTE 5 MARCO 26")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("1.000,00")) << "the amount at column 105 is on the page";
}

LAVRIX_INSTANTIATE_DB_TEST(ChequeTest);

} // namespace
